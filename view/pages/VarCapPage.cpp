// Page 2 "drehko": tuning range of a variable capacitor with C1 in series and C2 across the pair.

#include "view/pages/Pages.h"

#include "view/bind/Binding.h"
#include "view/style/Colours.h"
#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/widgets/Pictures.h"
#include "view/pages/Rows.h"
#include "view/pages/CircuitActions.h"
#include "view/widgets/ValueLabel.h"
#include "window/WindowModel.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>

using namespace Widgets;

void BuildVarCapPage(Binding& b, QWidget* page)
{
    VarCapCalculator& v = b.form.varcap;
    const QFont bold = Font(Family::SansSerif, 11, true);

    MakeLabel(page, "VarCapHeading", {172, 16}, QStringLiteral("Einstellbereich von Drehkondensatoren"),
              Font(Family::Arial, 16, true), Colours::Heading);
    MakePicture(page, "VarCapCircuit", {16, 48, 131, 136}, QStringLiteral(":/tirafon/circuit-varcap"), "Schaltbild",
                "Drehkondensator mit C1 in Reihe, C2 parallel zu beiden");

    // The capacitor's own minimum and maximum, without step buttons.
    QFrame* capacitor = MakePanel(page, "CapacitorPanel", {164, 48, 501, 137}, Colours::Panel, true);
    MakeLabel(capacitor, "CapacitorCaption", {16, 12},
              QStringLiteral("Daten des Drehkondensators (ohne Zusatzbeschaltung)"), bold);
    const RowColumns rangeColumns{16, 108, 65, 0, 204, 270, 0};
    const SliderRow rangeRows[] = {
        RowOf(v, &VarCapCalculator::cMinTrack, 52, "cMinLabel"),
        RowOf(v, &VarCapCalculator::cMaxTrack, 84, "cMaxLabel"),
    };
    for (const SliderRow& row : rangeRows)
        MakeSliderRow(b, capacitor, rangeColumns, row, DefaultFont(), Colours::Input);

    MakeLabel(page, "cMinResLabel", {180, 204}, QStringLiteral("Min. Kapazität"));
    ValueLabel* least = MakeValuePanel(page, SpokenOf(v, VarCapCalculator::Results, &VarCapCalculator::cMinResPanel),
                                       {272, 200, 65, 21}, Colours::Result);
    MakeLabel(page, "cMaxResLabel", {180, 236}, QStringLiteral("Max. Kapazität"));
    ValueLabel* greatest = MakeValuePanel(page, SpokenOf(v, VarCapCalculator::Results, &VarCapCalculator::cMaxResPanel),
                                          {272, 232, 65, 21}, Colours::Result);
    // The results carried to the resonance page (K: kleinste, G: größte), and their range shown there
    // (A: Abstimmbereich).
    CircuitActions::OfferCarry(b, least, Carry::LeastCapacitance, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    CircuitActions::OfferCarry(b, greatest, Carry::GreatestCapacitance, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    CircuitActions::OfferTuningRange(b, {least, greatest}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    MakeLabel(page, "cDiffLabel", {368, 220}, QStringLiteral("Differenz"));
    MakeValuePanel(page, SpokenOf(v, VarCapCalculator::Results, &VarCapCalculator::cDiffPanel), {424, 216, 65, 21},
                   Colours::Difference);

    // C1 and C2, each with two range buttons; their captions are bold.
    QFrame* fixed = MakePanel(page, "SerParPanel", {16, 284, 649, 109}, Colours::Panel, true);
    MakeLabel(fixed, "SerParCaption", {20, 12}, QStringLiteral("Serien- und Parallelkapazität"), bold);
    const RowColumns fixedColumns{20, 44, 61, 124, 148, 273, 424};
    const RangedRow fixedRows[] = {
        {RowOf(v, &VarCapCalculator::cSerTrack, 40, "cSerLabel"),
         {RangeOf(v, &VarCapCalculator::ser1, {464, 40, 45, 22}),
          RangeOf(v, &VarCapCalculator::ser2, {516, 40, 45, 22})}},
        {RowOf(v, &VarCapCalculator::cParTrack, 72, "cParLabel"),
         {RangeOf(v, &VarCapCalculator::par1, {464, 72, 45, 22}),
          RangeOf(v, &VarCapCalculator::par2, {516, 72, 45, 22})}},
    };
    for (const RangedRow& row : fixedRows)
        MakeRangedRow(b, fixed, fixedColumns, row, bold, Colours::Input);
}
