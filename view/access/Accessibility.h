#pragma once
// What a screen reader meets besides the controls' own interfaces: value panels read as what they
// show, and sliders say their panel's value. Each control gets its accessible name where it is made
// (view/pages/Rows, view/widgets, the main window).
//
// A slider says not its raw position ("100") but the value the panel beside it shows, with its
// unit ("1,00 mm").
//
// Qt's AT-SPI bridge (Qt 6.4) carries a slider's value only as a number (Value.CurrentValue) and
// offers no value text and no object attributes; of the texts it carries (Name, Description),
// the description is what a reader announces with the value. So the slider's accessible value
// text and its description both say the panel's text, and a change of the panel is announced as a
// description change. The numeric value stays the position, so a reader can still set it.

#include <QString>

class QLabel;
class QSlider;
class QTextEdit;
class QWidget;

namespace Accessibility {

// The panel's name says what it is ("Induktivität"), its value is its text ("0,69  uH").
void NameValuePanel(QLabel* panel, const QString& name);

// A picture (a formula, the nomogram, a circuit) reads as a graphic: `name` says what it is,
// `description` what it shows, in words a screen reader can speak ("f gleich 1 durch …").
void NamePicture(QWidget* picture, const QString& name, const QString& description);

// A rich text view (the guide) reads as running text: where a table's cells and the document's
// frames begin and end, a line break instead of Qt's marks (U+FDD0, U+FDD1); a picture as its
// alternative text instead of the object mark U+FFFC. Offsets, the caret and selections are those
// of this text, mapped onto the document.
void ReadAsText(QTextEdit* view);

// Lets `slider` speak the text of `panel`, the value panel of its row.
void SpeakPanel(QSlider* slider, QLabel* panel);

// Tells assistive technology that a value panel's text has changed from `before`, and with it the
// value its row's slider speaks.
void TextChanged(QLabel* panel, const QString& before);

// Tells assistive technology that `widget`'s description has changed (the frequency panel's, when a
// tuning range is shown); Qt 6.4 says nothing itself when it is set.
void DescriptionChanged(QWidget* widget);

} // namespace Accessibility
