// Page 1 "schwingkreis": resonant frequency of an LC circuit, with the band scale.

#include "view/pages/Pages.h"

#include "view/bind/Binding.h"
#include "view/style/Colours.h"
#include "view/pages/CircuitActions.h"
#include "view/widgets/ScalePaintBox.h"
#include "view/widgets/ValueLabel.h"
#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/pages/Rows.h"
#include "view/pages/WishDialog.h"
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
        MakeValuePanel(page, SpokenOf(r, ResonanceCalculator::Results, &ResonanceCalculator::skFPanel),
                       {284, 164, 70, 21}, Colours::Result);
    OfferWish(b, frequency, Wish::CapacitanceForFrequency, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    OfferWish(b, frequency, Wish::InductanceForFrequency, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    // With a capacitor's tuning range shown: the inductance for a band (B), then its turns (W).
    CircuitActions::OfferBandInductance(b, frequency, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));

    // Rows inside ResonanceInputPanel; the sliders sit one pixel below their row.
    QFrame* rows = MakePanel(page, "ResonanceInputPanel", {12, 212, 657, 97}, Colours::Panel, true);
    const RowColumns columns{12, 76, 61, 148, 168, 285, 456};
    const RangedRow inputRows[] = {
        {RowOf(r, &ResonanceCalculator::skCTrack, 16, "skCLabel", 1),
         {RangeOf(r, &ResonanceCalculator::sk60, {544, 15, 49, 22}),
          RangeOf(r, &ResonanceCalculator::sk600, {600, 15, 49, 22})}},
        {RowOf(r, &ResonanceCalculator::skLTrack, 52, "skLLabel", 1),
         {RangeOf(r, &ResonanceCalculator::sk10, {488, 51, 49, 22}),
          RangeOf(r, &ResonanceCalculator::sk100, {544, 51, 49, 22}),
          RangeOf(r, &ResonanceCalculator::sk1000, {600, 51, 49, 22})}},
    };
    ValueLabel* inductance = nullptr;
    for (const RangedRow& row : inputRows)
        inductance = MakeRangedRow(b, rows, columns, row, DefaultFont(), Colours::Input); // the last: L
    CircuitActions::OfferTurnsForCircuit(b, {frequency, inductance}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
}
