#pragma once

class QScrollArea;
class QWidget;

namespace Widgets {

// A scroll box without border over `content`, showing its parent's colour; the vertical bar
// scrolls as it is dragged. Framed while it has the keyboard focus.
QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content);

} // namespace Widgets
