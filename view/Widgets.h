#pragma once
// Building blocks of the window's fixed layout: each call makes one named widget at its designed
// place (pixels at 96 dpi, relative to the parent), so a page reads like its layout table.

#include "view/Colours.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSlider;
class QToolButton;
class QWidget;
class SvgPicture;

namespace Widgets {

// The window's fonts: the families the layout was designed with, mapped to the metric-compatible
// ones installed here (Liberation Sans for Arial and MS Sans Serif, DejaVu Sans for Verdana).
enum class Family { SansSerif, Arial, Verdana };
QFont Font(Family family, int pixelSize, bool bold = false);
QFont DefaultFont(); // MS Sans Serif, 11 px

// Fills its background with `colour` (no colour: the parent's shows through).
void Paint(QWidget* widget, const QColor& colour);

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font = DefaultFont(),
              const QColor& colour = Qt::black);
// A panel: flat, or lowered (a one-pixel sunken bevel) like the value panels' frames.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour, bool lowered);
// A lowered read-only panel with centred caption.
QLabel* MakeValuePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour);
QSlider* MakeSlider(QWidget* parent, const char* name, QPoint at, int width);
enum class Arrow { Left, Right };
QToolButton* MakeStepButton(QWidget* parent, const char* name, QPoint at, Arrow arrow);
QToolButton* MakeRangeButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption);
// A picture from a vector resource (":/tirafon/….svg"), drawn into the given rectangle.
SvgPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource);
// A scroll box without border over `content`, showing its parent's colour; the vertical bar
// scrolls as it is dragged.
QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content);
// A radio group without caption; its items come from the model when it is bound.
QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const QRect& rect);

// A row of a calculator's input panel: label, value panel, -1 button, slider, +1 button. The
// columns are the page's; the label sits 4 px below the row's top.
struct RowColumns {
    int label, panel, panelWidth, down, slider, sliderWidth, up;
};
struct SliderRow {
    int y;
    const char* label;
    const char* labelText; // UTF-8
    const char* panel;
    const char* down; // no step buttons: nullptr
    const char* slider;
    const char* up;
    int sliderDrop = 0; // some sliders sit a pixel below their row
};
void MakeSliderRow(QWidget* parent, const RowColumns& columns, const SliderRow& row, const QFont& labelFont,
                   const QColor& panelColour);

} // namespace Widgets
