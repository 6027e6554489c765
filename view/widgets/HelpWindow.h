#pragma once
// The user guide inside the program: docs/anleitung.md and its screenshots, compiled in as
// resources, shown in a modeless window of the program's own. Nothing of it is read or parsed
// before the user asks for it (F1 or the info page's link), so the start pays nothing for it.

#include <QString>

class QTextBrowser;
class QWidget;

// Where the guide opens: the section of the page the user is on, or its beginning.
enum class GuideSection { Top, Coil, Resonance, VarCap, Formulas };

// Opens the guide at `section` in the help window of `window` (made on first use, a window of
// its own that closes with Escape and with `window`), and brings it to the front.
void ShowGuide(QWidget* window, GuideSection section);

namespace HelpWindow {

// The heading a section opens at (empty for the top), as the guide spells it.
QString Heading(GuideSection section);

// The help window's text of `window`, or nullptr while the guide was not opened.
QTextBrowser* Find(QWidget* window);

} // namespace HelpWindow
