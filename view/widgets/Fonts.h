#pragma once
// The window's fonts: the families the layout was designed with, mapped to the metric-compatible
// ones installed here (Liberation Sans for Arial and MS Sans Serif, DejaVu Sans for Verdana).

#include <QFont>

namespace Widgets {

enum class Family { SansSerif, Arial, Verdana };
QFont Font(Family family, int pixelSize, bool bold = false);
QFont DefaultFont(); // MS Sans Serif, 11 px

} // namespace Widgets
