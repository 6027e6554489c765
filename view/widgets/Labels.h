#pragma once
// Labels and panels of the window's fixed layout, each made as one named widget at its designed
// place (pixels at 96 dpi, relative to the parent).

#include "view/widgets/Fonts.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace Widgets {

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font = DefaultFont(),
                  const QColor& colour = Qt::black);
// A panel on `colour` (no colour: the parent's shows through): flat, or lowered (a one-pixel sunken
// bevel) like the value panels' frames.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour, bool lowered);

} // namespace Widgets
