#pragma once
// What a screen reader meets besides the controls' own interfaces: value panels read as what they
// show. Each control gets its accessible name where it is made (view/Widgets, the main window).

#include <QString>

class QLabel;

namespace Accessibility {

// The panel's name says what it is ("Induktivität"), its value is its text ("0,69  uH").
void NameValuePanel(QLabel* panel, const QString& name);

// Tells assistive technology that a value panel's text has changed from `before`.
void TextChanged(QLabel* panel, const QString& before);

} // namespace Accessibility
