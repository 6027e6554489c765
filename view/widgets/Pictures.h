#pragma once

#include <QRect>
#include <QString>

class QWidget;
class VectorPicture;

namespace Widgets {

// A picture from a vector resource (":/tirafon/<name>"), drawn into the given rectangle. One that
// says something (a formula, a circuit) reads as a graphic called `spoken`, its content in words as
// its description (both UTF-8); one without is the page's decoration.
VectorPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource,
                           const char* spoken = nullptr, const char* described = nullptr);

} // namespace Widgets
