// Page 2 "drehko": tuning range of a variable capacitor with C1 in series and C2 across the pair.

#include "view/Pages.h"

#include "view/Binding.h"
#include "view/Colours.h"

#include "window/Form1.h"
#include "view/Binder.h"
#include "view/Widgets.h"

#include <QFrame>
#include <QLabel>

using namespace Widgets;

namespace {


// The capacitor's own minimum and maximum inside Panel11, without step buttons.
const RowColumns rangeColumns{16, 108, 65, 0, 204, 270, 0};
const SliderRow rangeRows[] = {
    {52, "Label33", "Min. Kapazität", "cMinPanel", nullptr, "cMinTrack", nullptr},
    {84, "Label34", "Max. Kapazität", "cMaxPanel", nullptr, "cMaxTrack", nullptr},
};

// C1 and C2 inside Panel13, each with two range buttons; the captions are bold.
const RowColumns fixedColumns{20, 44, 61, 124, 148, 273, 424};
struct FixedRow {
    SliderRow row;
    const char* lowRange;
    GroupButton VarCapCalculator::*lowModel; // the range buttons' captions come from the model
    const char* highRange;
    GroupButton VarCapCalculator::*highModel;
};
const FixedRow fixedRows[] = {
    {{40, "Label6", "C1", "cSerPanel", "SpeedButton6", "cSerTrack", "SpeedButton1"}, "ser1", &VarCapCalculator::ser1,
     "ser2", &VarCapCalculator::ser2},
    {{72, "StaticText1", "C2", "cParPanel", "SpeedButton7", "cParTrack", "SpeedButton4"}, "par1",
     &VarCapCalculator::par1, "par2", &VarCapCalculator::par2},
};

} // namespace

QWidget* BuildVarCapPage(Binding& b)
{
    TForm1& form = b.form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("drehko"));
    const QFont bold = Font(Family::SansSerif, 11, true);

    MakeLabel(page, "Label31", {172, 16}, QStringLiteral("Einstellbereich von Drehkondensatoren"),
              Font(Family::Arial, 16, true), Colours::Heading);
    MakePicture(page, "Image5", {16, 48, 131, 136}, QStringLiteral(":/tirafon/circuit-varcap.svg"));

    QFrame* capacitor = MakePanel(page, "Panel11", {164, 48, 501, 137}, Colours::Panel, true);
    MakeLabel(capacitor, "Label32", {16, 12}, QStringLiteral("Daten des Drehkondensators (ohne Zusatzbeschaltung)"),
              bold);
    for (const SliderRow& row : rangeRows)
        MakeSliderRow(capacitor, rangeColumns, row, DefaultFont(), Colours::Input);

    MakeLabel(page, "Label8", {180, 204}, QStringLiteral("Min. Kapazität"));
    MakeValuePanel(page, "cMinResPanel", {272, 200, 65, 21}, Colours::Result);
    MakeLabel(page, "Label40", {180, 236}, QStringLiteral("Max. Kapazität"));
    MakeValuePanel(page, "cMaxResPanel", {272, 232, 65, 21}, Colours::Result);
    MakeLabel(page, "Label7", {368, 220}, QStringLiteral("Differenz"));
    MakeValuePanel(page, "cDiffPanel", {424, 216, 65, 21}, Colours::Difference);

    VarCapCalculator& varcap = form.varcap;
    QFrame* fixed = MakePanel(page, "Panel13", {16, 284, 649, 109}, Colours::Panel, true);
    MakeLabel(fixed, "Label43", {20, 12}, QStringLiteral("Serien- und Parallelkapazität"), bold);
    for (const FixedRow& row : fixedRows) {
        MakeSliderRow(fixed, fixedColumns, row.row, bold, Colours::Input);
        const int y = row.row.y;
        MakeRangeButton(fixed, row.lowRange, {464, y, 45, 22},
                        QString::fromStdString((varcap.*row.lowModel).Caption()));
        MakeRangeButton(fixed, row.highRange, {516, y, 45, 22},
                        QString::fromStdString((varcap.*row.highModel).Caption()));
    }

    Binder::Pairing(b, page)
        (varcap.cMinTrack, "cMinTrack")(varcap.cMaxTrack, "cMaxTrack")
        (varcap.cSerTrack, "cSerTrack")(varcap.cParTrack, "cParTrack")
        (varcap.SpeedButton6, "SpeedButton6")(varcap.SpeedButton1, "SpeedButton1")
        (varcap.SpeedButton7, "SpeedButton7")(varcap.SpeedButton4, "SpeedButton4")
        (varcap.ser1, "ser1")(varcap.ser2, "ser2")(varcap.par1, "par1")(varcap.par2, "par2")
        (varcap.cMinPanel, "cMinPanel")(varcap.cMaxPanel, "cMaxPanel")
        (varcap.cSerPanel, "cSerPanel")(varcap.cParPanel, "cParPanel")
        (varcap.cMinResPanel, "cMinResPanel")(varcap.cMaxResPanel, "cMaxResPanel")(varcap.cDiffPanel, "cDiffPanel");
    return page;
}
