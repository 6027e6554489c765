// Page 1 "schwingkreis": resonant frequency of an LC circuit, with the band scale.

#include "view/pages/Pages.h"

#include "view/bind/Binding.h"
#include "view/style/Colours.h"
#include "view/widgets/ScalePaintBox.h"
#include "view/widgets/ValueLabel.h"
#include "view/widgets/Widgets.h"
#include "view/widgets/WishDialog.h"
#include "window/WindowModel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>

using namespace Widgets;

namespace {

// The band scale fills the lowered panel inside its bevel (647 x 88).
void buildScale(WindowModel& form, QFrame* panel)
{
    auto* client = new ScalePaintBox(panel);
    client->setObjectName(QStringLiteral("Client"));
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(client);
    client->OnPaint = [&form] { form.Deliver([&form] { form.resonance.ClientPaint(); }); };
    form.resonance.Scale.SetCanvas(&client->Surface());
}

} // namespace

void BuildResonancePage(Binding& b, QWidget* page)
{
    ResonanceCalculator& r = b.form.resonance;

    MakeLabel(page, "ResonanceHeading", {168, 12}, QStringLiteral("Resonanzfrequenz eines Schwingkreises"),
              Font(Family::Arial, 16, true), Colours::Heading);
    buildScale(b.form, MakePanel(page, "ScalePanel", {16, 48, 649, 90}, Colours::Input, true));
    MakeLabel(page, "skFLabel", {212, 168}, QStringLiteral("Frequenz"));
    ValueLabel* frequency =
        MakeValuePanel(page, NAMED(r, skFPanel), {284, 164, 70, 21}, Colours::Result, QStringLiteral("Frequenz"));
    OfferWish(b, frequency, Wish::CapacitanceForFrequency, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    OfferWish(b, frequency, Wish::InductanceForFrequency, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));

    // Rows inside ResonanceInputPanel; the sliders sit one pixel below their row. The range buttons' captions
    // abbreviate the quantity, so a screen reader names it.
    QFrame* rows = MakePanel(page, "ResonanceInputPanel", {12, 212, 657, 97}, Colours::Panel, true);
    const RowColumns columns{12, 76, 61, 148, 168, 285, 456};
    const RangedRow inputRows[] = {
        {{16, "skCLabel", "Kapazität", "Kapazität", NAMED(r, skCPanel), NAMED(r, skCDownButton), NAMED(r, skCTrack),
          NAMED(r, skCUpButton), 1},
         {{NAMED(r, sk60), {544, 15, 49, 22}, "Kapazitätsbereich 60 pF"},
          {NAMED(r, sk600), {600, 15, 49, 22}, "Kapazitätsbereich 600 pF"}}},
        {{52, "skLLabel", "Induktivität", "Induktivität", NAMED(r, skLPanel), NAMED(r, skLDownButton),
          NAMED(r, skLTrack), NAMED(r, skLUpButton), 1},
         {{NAMED(r, sk10), {488, 51, 49, 22}, "Induktivitätsbereich 10 µH"},
          {NAMED(r, sk100), {544, 51, 49, 22}, "Induktivitätsbereich 100 µH"},
          {NAMED(r, sk1000), {600, 51, 49, 22}, "Induktivitätsbereich 1 mH"}}},
    };
    for (const RangedRow& row : inputRows)
        MakeRangedRow(b, rows, columns, row, DefaultFont(), Colours::Input);
}
