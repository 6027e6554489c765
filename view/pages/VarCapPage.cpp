// Page 2 "drehko": tuning range of a variable capacitor with C1 in series and C2 across the pair.

#include "view/pages/Pages.h"

#include "view/bind/Binding.h"
#include "view/style/Colours.h"
#include "view/widgets/Widgets.h"
#include "window/WindowModel.h"

#include <QFrame>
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
        {52, "cMinLabel", "Min. Kapazität", "Min. Kapazität", NAMED(v, cMinPanel), {}, NAMED(v, cMinTrack), {}},
        {84, "cMaxLabel", "Max. Kapazität", "Max. Kapazität", NAMED(v, cMaxPanel), {}, NAMED(v, cMaxTrack), {}},
    };
    for (const SliderRow& row : rangeRows)
        MakeSliderRow(b, capacitor, rangeColumns, row, DefaultFont(), Colours::Input);

    MakeLabel(page, "cMinResLabel", {180, 204}, QStringLiteral("Min. Kapazität"));
    MakeValuePanel(page, NAMED(v, cMinResPanel), {272, 200, 65, 21}, Colours::Result,
                   QStringLiteral("Min. Kapazität gesamt"));
    MakeLabel(page, "cMaxResLabel", {180, 236}, QStringLiteral("Max. Kapazität"));
    MakeValuePanel(page, NAMED(v, cMaxResPanel), {272, 232, 65, 21}, Colours::Result,
                   QStringLiteral("Max. Kapazität gesamt"));
    MakeLabel(page, "cDiffLabel", {368, 220}, QStringLiteral("Differenz"));
    MakeValuePanel(page, NAMED(v, cDiffPanel), {424, 216, 65, 21}, Colours::Difference, QStringLiteral("Differenz"));

    // C1 and C2, each with two range buttons; their captions are bold.
    QFrame* fixed = MakePanel(page, "SerParPanel", {16, 284, 649, 109}, Colours::Panel, true);
    MakeLabel(fixed, "SerParCaption", {20, 12}, QStringLiteral("Serien- und Parallelkapazität"), bold);
    const RowColumns fixedColumns{20, 44, 61, 124, 148, 273, 424};
    const RangedRow fixedRows[] = {
        {{40, "cSerLabel", "C1", "C1", NAMED(v, cSerPanel), NAMED(v, cSerDownButton), NAMED(v, cSerTrack),
          NAMED(v, cSerUpButton)},
         {{NAMED(v, ser1), {464, 40, 45, 22}, "C1-Bereich 200 pF"},
          {NAMED(v, ser2), {516, 40, 45, 22}, "C1-Bereich 2 nF"}}},
        {{72, "cParLabel", "C2", "C2", NAMED(v, cParPanel), NAMED(v, cParDownButton), NAMED(v, cParTrack),
          NAMED(v, cParUpButton)},
         {{NAMED(v, par1), {464, 72, 45, 22}, "C2-Bereich 50 pF"},
          {NAMED(v, par2), {516, 72, 45, 22}, "C2-Bereich 500 pF"}}},
    };
    for (const RangedRow& row : fixedRows)
        MakeRangedRow(b, fixed, fixedColumns, row, bold, Colours::Input);
}
