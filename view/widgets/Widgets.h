#pragma once
// Building blocks of the window's fixed layout. Each call makes one named widget at its designed
// place (pixels at 96 dpi, relative to the parent); those for a model control also bind it to its
// model and give it the name a screen reader says. So a page reads like its layout table, one row
// per control, and a control's objectName is written once: it is its model member's name.

#include "view/style/Colours.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <type_traits>
#include <vector>

class ChoiceGroup;
class GroupButton;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSlider;
class QToolButton;
class QWidget;
class Slider;
class VectorPicture;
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

// The window's fonts: the families the layout was designed with, mapped to the metric-compatible
// ones installed here (Liberation Sans for Arial and MS Sans Serif, DejaVu Sans for Verdana).
enum class Family { SansSerif, Arial, Verdana };
QFont Font(Family family, int pixelSize, bool bold = false);
QFont DefaultFont(); // MS Sans Serif, 11 px

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font = DefaultFont(),
                  const QColor& colour = Qt::black);
// A panel on `colour` (no colour: the parent's shows through): flat, or lowered (a one-pixel sunken
// bevel) like the value panels' frames.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour, bool lowered);
// A lowered read-only panel with centred caption showing `panel`; a screen reader calls it
// `spoken` and reads its text as its value.
ValueLabel* MakeValuePanel(QWidget* parent, Named<ValuePanel> panel, const QRect& rect, const QColor& colour,
                           const QString& spoken);
// A latching range button of its model's set, captioned by the model; the caption abbreviates the
// quantity, so a screen reader gets the whole of it.
struct RangeButton {
    Named<GroupButton> button;
    QRect rect;
    const char* spoken; // UTF-8
};
QToolButton* MakeRangeButton(Binding& b, QWidget* parent, const RangeButton& range);
// Makes `label` a link to the guide inside the program: a click, or Enter or Space after Tab,
// opens the help window at its top. The tip, also the screen reader's description, says so. It is
// underlined like a link and framed while it has the keyboard focus.
void MakeGuideLink(QLabel* label, const QString& tip);
// A picture from a vector resource (":/tirafon/<name>"), drawn into the given rectangle. One that
// says something (a formula, a circuit) reads as a graphic called `spoken`, its content in words as
// its description (both UTF-8); one without is the page's decoration.
VectorPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource,
                           const char* spoken = nullptr, const char* described = nullptr);
// A scroll box without border over `content`, showing its parent's colour; the vertical bar
// scrolls as it is dragged. Framed while it has the keyboard focus.
QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content);
// A radio group without caption, one radio button per item of its model.
QGroupBox* MakeRadioGroup(Binding& b, QWidget* parent, Named<ChoiceGroup> group, const QRect& rect,
                          const QString& spoken);

// A row of a calculator's input panel: label, value panel, -1 button, slider, +1 button. The
// columns are the page's; the label sits 4 px below the row's top. A screen reader calls the slider
// and the panel by the row's quantity, the step buttons "… verringern" and "… erhöhen".
struct RowColumns {
    int label, panel, panelWidth, down, slider, sliderWidth, up;
};
struct SliderRow {
    int y;
    const char* label;
    const char* labelText; // UTF-8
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
