#pragma once
// The page building blocks for the model's controls. Each call makes one named widget at its
// designed place (pixels at 96 dpi, relative to the parent), binds it to its model and gives it the
// name a screen reader says. So a page reads like its layout table, one row per control, and a
// control's objectName is written once: it is its model member's name. The plain widgets (labels,
// panels, pictures, the scroll box, the guide link) are made in view/widgets.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <type_traits>
#include <vector>

class ChoiceGroup;
class GroupButton;
class QGroupBox;
class QToolButton;
class QWidget;
class Slider;
class ValueLabel;
class ValuePanel;
struct Binding;

namespace Widgets {

// A model control with its widget's objectName, which is the member's name: NAMED(coil, AnzTrack).
template <class M> struct Named {
    const char* name = nullptr; // nullptr: no such control in this row
    M* model = nullptr;
};
#define NAMED(owner, member)                                                                                           \
    (::Widgets::Named<std::remove_reference_t<decltype((owner).member)>>{#member, &(owner).member})

// A model control with what a screen reader calls it, as its page's table has it (SpokenOf).
template <class M> struct SpokenControl {
    Named<M> control;
    const char* spoken = nullptr; // UTF-8
};

// A lowered read-only panel with centred caption showing `panel`; a screen reader calls it
// `spoken` (or as its page's table has it) and reads its text as its value.
ValueLabel* MakeValuePanel(QWidget* parent, Named<ValuePanel> panel, const QRect& rect, const QColor& colour,
                           const QString& spoken);
ValueLabel* MakeValuePanel(QWidget* parent, const SpokenControl<ValuePanel>& panel, const QRect& rect,
                           const QColor& colour);
// A latching range button of its model's set, captioned by the model; the caption abbreviates the
// quantity, so a screen reader gets the whole of it.
struct RangeButton {
    Named<GroupButton> button;
    QRect rect;
    const char* spoken; // UTF-8
};
QToolButton* MakeRangeButton(Binding& b, QWidget* parent, const RangeButton& range);
// A radio group without caption, one radio button per item of its model.
QGroupBox* MakeRadioGroup(Binding& b, QWidget* parent, const SpokenControl<ChoiceGroup>& group, const QRect& rect);

// A row of a calculator's input panel: label, value panel, -1 button, slider, +1 button. The
// columns are the page's; the label sits 4 px below the row's top. A screen reader calls the slider
// and the panel by the row's quantity, the step buttons "… verringern" and "… erhöhen".
struct RowColumns {
    int label, panel, panelWidth, down, slider, sliderWidth, up;
};
struct SliderRow {
    int y;
    const char* label;
    std::string labelText; // UTF-8
    const char* quantity;  // UTF-8
    Named<ValuePanel> panel;
    Named<GroupButton> down; // no step buttons: {}
    Named<Slider> slider;
    Named<GroupButton> up;
    int sliderDrop = 0; // some sliders sit a pixel below their row
};
// Returns the row's value panel.
ValueLabel* MakeSliderRow(Binding& b, QWidget* parent, const RowColumns& columns, const SliderRow& row,
                          const QFont& labelFont, const QColor& panelColour);
// A slider row with the latching range buttons of its quantity beside it.
struct RangedRow {
    SliderRow row;
    std::vector<RangeButton> ranges;
};
ValueLabel* MakeRangedRow(Binding& b, QWidget* parent, const RowColumns& columns, const RangedRow& row,
                          const QFont& labelFont, const QColor& panelColour);

} // namespace Widgets
