#pragma once

class QLabel;
class QString;

namespace Widgets {

// Makes `label` a link to the guide inside the program: a click, or Enter or Space after Tab,
// opens the help window at its top. The tip, also the screen reader's description, says so. It is
// underlined like a link and framed while it has the keyboard focus.
void MakeGuideLink(QLabel* label, const QString& tip);

} // namespace Widgets
