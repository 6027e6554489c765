// Page 1 "schwingkreis": resonant frequency of an LC circuit, with the band scale.

#include "view/Pages.h"

#include "view/Binding.h"
#include "view/Colours.h"

#include "window/Form1.h"
#include "view/Binder.h"
#include "view/ScalePaintBox.h"
#include "view/Widgets.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

using namespace Widgets;

namespace {

using Calculator = ResonanceCalculator;

// Rows inside Panel15; the sliders sit one pixel below their row.
const RowColumns columns{12, 76, 61, 148, 168, 285, 456};
const SliderRow inputRows[] = {
    {16, "StaticText2", "Kapazität", "skCPanel", "SpeedButton14", "skCTrack", "SpeedButton15", 1},
    {52, "StaticText3", "Induktivität", "skLPanel", "SpeedButton16", "skLTrack", "SpeedButton17", 1},
};

struct RangeButton {
    const char* name;
    QPoint at;
    GroupButton Calculator::*model;
};

const RangeButton rangeButtons[] = {
    {"sk60", {544, 15}, &Calculator::sk60},
    {"sk600", {600, 15}, &Calculator::sk600},
    {"sk10", {488, 51}, &Calculator::sk10},
    {"sk100", {544, 51}, &Calculator::sk100},
    {"sk1000", {600, 51}, &Calculator::sk1000},
};

// The band scale fills the lowered panel inside its bevel (647 x 88).
void buildScale(TForm1& form, QFrame* panel)
{
    auto* client = new ScalePaintBox(panel);
    client->setObjectName(QStringLiteral("Client"));
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(client);
    client->OnPaint = [&form] { form.Deliver([&form] { form.resonance.ClientPaint(); }); };
    form.resonance.Scale.SetCanvas(&client->GetCanvas());
}

} // namespace

QWidget* BuildResonancePage(Binding& b)
{
    TForm1& form = b.form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("schwingkreis"));

    MakeLabel(page, "Label11", {168, 12}, QStringLiteral("Resonanzfrequenz eines Schwingkreises"),
              Font(Family::Arial, 16, true), Colours::Heading);
    buildScale(form, MakePanel(page, "Panel12", {16, 48, 649, 90}, Colours::Input, true));
    MakeLabel(page, "Label9", {212, 168}, QStringLiteral("Frequenz"));
    MakeValuePanel(page, "skFPanel", {284, 164, 70, 21}, Colours::Result);

    Calculator& res = form.resonance;
    QFrame* rows = MakePanel(page, "Panel15", {12, 212, 657, 97}, Colours::Panel, true);
    for (const SliderRow& row : inputRows)
        MakeSliderRow(rows, columns, row, DefaultFont(), Colours::Input);
    Binder::Pairing pairing(b, page);
    for (const RangeButton& button : rangeButtons) {
        GroupButton& model = res.*button.model;
        MakeRangeButton(rows, button.name, {button.at, QSize(49, 22)}, QString::fromStdString(model.Caption()));
        pairing(model, button.name);
    }

    pairing(res.skCTrack, "skCTrack")(res.skLTrack, "skLTrack")
        (res.SpeedButton14, "SpeedButton14")(res.SpeedButton15, "SpeedButton15")
        (res.SpeedButton16, "SpeedButton16")(res.SpeedButton17, "SpeedButton17")
        (res.skCPanel, "skCPanel")(res.skLPanel, "skLPanel")(res.skFPanel, "skFPanel");
    return page;
}
