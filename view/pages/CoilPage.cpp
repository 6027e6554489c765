// Page 0 "spule": inductance of single-layer cylindrical coils.

#include "view/pages/Pages.h"

#include "view/bind/Binding.h"
#include "view/style/Colours.h"
#include "view/pages/CircuitActions.h"
#include "view/widgets/ValueLabel.h"
#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/pages/Rows.h"
#include "view/pages/WishDialog.h"
#include "window/WindowModel.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>

using namespace Widgets;

void BuildCoilPage(Binding& b, QWidget* page)
{
    CoilCalculator& c = b.form.coil;

    MakeLabel(page, "CoilHeading", {144, 16}, QStringLiteral("Induktivität von einlagigen Zylinderspulen"),
              Font(Family::Arial, 16, true), Colours::Heading);
    MakeLabel(page, "InduktLabel", {208, 57}, QStringLiteral("Induktivität"));
    // Its description says how far to trust the value and what a builder needs next, as tip and for
    // a screen reader; its menu and a shortcut work back from a wished inductance to the turns.
    ValueLabel* induct = MakeValuePanel(page, SpokenOf(c, CoilCalculator::Results, &CoilCalculator::InduktPanel),
                                        {276, 53, 73, 21}, Colours::Result);
    OfferWish(b, induct, Wish::TurnsForInductance, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    // S: Schwingkreis
    CircuitActions::OfferCarry(b, induct, Carry::Inductance, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    // Rows inside CoilInputPanel; the diameter slider sits one pixel below its row.
    QFrame* rows = MakePanel(page, "CoilInputPanel", {28, 96, 617, 165}, Colours::Panel, true);
    const RowColumns columns{24, 140, 71, 228, 250, 300, 552};
    const SliderRow inputRows[] = {
        RowOf(c, &CoilCalculator::AnzTrack, 16, "AnzLabel"),
        RowOf(c, &CoilCalculator::AbstTrack, 52, "AbstLabel"),
        RowOf(c, &CoilCalculator::LngTrack, 88, "LngLabel"),
        RowOf(c, &CoilCalculator::DiamTrack, 124, "DiamLabel", 1),
    };
    for (const SliderRow& row : inputRows)
        MakeSliderRow(b, rows, columns, row, DefaultFont(), Colours::Input);

    MakeLabel(page, "QuellenLabel", {244, 288}, QStringLiteral("Algorithmus nach:"), Font(Family::Arial, 13));
    MakeRadioGroup(b, page, SpokenOf(c, CoilCalculator::Choices, &CoilCalculator::ModusRadio), {29, 276, 168, 61});
    MakeRadioGroup(b, page, SpokenOf(c, CoilCalculator::Choices, &CoilCalculator::QuellenRadio), {360, 276, 281, 61});
    ValueLabel* warning = MakeValuePanel(page, SpokenOf(c, CoilCalculator::Results, &CoilCalculator::RatioWarningPanel),
                                         {160, 360, 297, 29}, Colours::Warning);
    warning->setFrameStyle(QFrame::Box | QFrame::Plain);
}
