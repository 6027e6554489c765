// Page 0 "spule": inductance of single-layer cylindrical coils.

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

// Rows inside Panel7; the diameter slider sits one pixel below its row.
const RowColumns columns{24, 140, 71, 228, 250, 300, 552};
const SliderRow inputRows[] = {
    {16, "Label3", "Windungszahl", "AnzPanel", "SpeedButton12", "AnzTrack", "SpeedButton13"},
    {52, "Label4", "Abstand [mm]", "AbstPanel", "SpeedButton18", "AbstTrack", "SpeedButton19"},
    {88, "Label2", "Länge [mm]", "LngPanel", "SpeedButton20", "LngTrack", "SpeedButton21"},
    {124, "Label1", "Durchmesser [mm]", "DiamPanel", "SpeedButton22", "DiamTrack", "SpeedButton23", 1},
};

} // namespace

QWidget* BuildCoilPage(Binding& b)
{
    TForm1& form = b.form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("spule"));

    MakeLabel(page, "Label10", {144, 16}, QStringLiteral("Induktivität von einlagigen Zylinderspulen"),
          Font(Family::Arial, 16, true), Colours::Heading);
    MakeLabel(page, "Label5", {208, 57}, QStringLiteral("Induktivität"));
    MakeValuePanel(page, "InduktPanel", {276, 53, 73, 21}, Colours::Result);

    QFrame* rows = MakePanel(page, "Panel7", {28, 96, 617, 165}, Colours::Panel, true);
    for (const SliderRow& row : inputRows)
        MakeSliderRow(rows, columns, row, DefaultFont(), Colours::Input);

    MakeLabel(page, "Label13", {244, 288}, QStringLiteral("Algorithmus nach:"), Font(Family::Arial, 13));
    MakeRadioGroup(page, "ModusRadio", {29, 276, 168, 61});
    MakeRadioGroup(page, "QuellenRadio", {360, 276, 281, 61});
    QLabel* warning = MakeValuePanel(page, "ErrPanel1", {160, 360, 297, 29}, Colours::Warning);
    warning->setFrameStyle(QFrame::Box | QFrame::Plain);

    CoilCalculator& coil = form.coil;
    Binder::Pairing(b, page)
        (coil.AnzTrack, "AnzTrack")(coil.AbstTrack, "AbstTrack")(coil.LngTrack, "LngTrack")(coil.DiamTrack, "DiamTrack")
        (coil.SpeedButton12, "SpeedButton12")(coil.SpeedButton13, "SpeedButton13")
        (coil.SpeedButton18, "SpeedButton18")(coil.SpeedButton19, "SpeedButton19")
        (coil.SpeedButton20, "SpeedButton20")(coil.SpeedButton21, "SpeedButton21")
        (coil.SpeedButton22, "SpeedButton22")(coil.SpeedButton23, "SpeedButton23")
        (coil.AnzPanel, "AnzPanel")(coil.AbstPanel, "AbstPanel")(coil.LngPanel, "LngPanel")
        (coil.DiamPanel, "DiamPanel")(coil.InduktPanel, "InduktPanel")(coil.ErrPanel1, "ErrPanel1")
        (coil.ModusRadio, "ModusRadio")(coil.QuellenRadio, "QuellenRadio");
    return page;
}
