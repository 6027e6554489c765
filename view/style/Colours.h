#pragma once
// The window's colours, each defined once, by what it paints (RGB as laid out), and the rules for
// the text on them. "Face" is the desktop's button face in the design; here it is fixed like the
// rest, so the window looks the same under every desktop theme.

#include "canvas/ScaleColour.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace Colours {
inline const QColor Face{0xF0, 0xF0, 0xF0};
inline const QColor Banner{0x99, 0x00, 0x00};
inline const QColor BannerRule{0xD1, 0x6B, 0x2E}; // orange rule under the banner
inline const QColor Body{0x66, 0x66, 0x66};       // the body and the navigation bar
inline const QColor Content{0xCC, 0xCC, 0xCC};    // content area, and the cover over the notes
inline const QColor Panel{0xDD, 0xDD, 0xDD};      // lowered panels holding rows, the notes strip
inline const QColor Rule{0x8D, 0x8D, 0x8D};       // rule above the notes; nomogram frame
// Value panels of the input rows; the band scale's lane shows the same face and is erased with it.
inline const QColor Input = QColor::fromRgb(ScaleColour::Lane);
inline const QColor Result{0xFF, 0xFF, 0x00}; // yellow result panels
inline const QColor Difference{0xE8, 0xE8, 0xE8};
inline const QColor Warning{0xFF, 0x80, 0x40};
inline const QColor Heading{0x00, 0x00, 0xA0};  // calculator page headings
inline const QColor Formula{0xB7, 0x00, 0x00};  // formulas page heading, nomogram curve
inline const QColor Version{0x82, 0x82, 0x82};  // info page title
inline const QColor Title{0xE1, 0xE1, 0xE1};    // start page "tirafon"
inline const QColor Subtitle{0x80, 0x80, 0x80}; // start page "elektronik-rechner"
inline const QColor Entry{0xFF, 0xFF, 0xFF};    // the note boxes

// Contrast of two colours from their relative luminance, 1 (same) to 21 (black on white); text
// needs 4.5 to be read comfortably.
double Contrast(const QColor& a, const QColor& b);
// The text that goes with a fixed ground: black, or white where white stands out more (the
// navigation bar's grey).
QColor TextOn(const QColor& ground);
// Every role of every colour group for controls on `ground`: its text, the bevels of lowered
// panels, the note boxes' white, selection. Set in full, so that neither the desktop's palette nor
// its style's reaches this widget or anything inside it that sets no colour of its own.
QPalette PaletteOn(const QColor& ground);
// Gives `widget` that palette, text included (what is inside inherits it), and fills its
// background with the ground.
void Fill(QWidget* widget, const QColor& ground);
// The bevels of lowered panels and buttons, the same on every ground and under every desktop
// theme: white light edge, grey shadow, dark grey outer shadow.
inline const QColor BevelLight{0xFF, 0xFF, 0xFF};
inline const QColor BevelMidlight{0xE3, 0xE3, 0xE3};
inline const QColor BevelDark{0xA0, 0xA0, 0xA0}; // also the nomogram's grid at whole values
inline const QColor BevelShadow{0x69, 0x69, 0x69};
// Selected text (white on blue, 4.5 : 1 or more) and the keyboard focus frame.
inline const QColor Selection{0x00, 0x66, 0xCC};
} // namespace Colours
