#pragma once
// How the window's own controls are drawn where the desktop's style would not do.

class QAbstractButton;
class QColor;
class QStyle;
class QWidget;

// Sliders: the keyboard user is to see which slider the arrow keys move, so a focused slider gets
// a frame.
QStyle* SliderStyle();

// Flat buttons (navigation, step and range buttons) and radio groups, alike under every desktop
// style: a desktop style draws a latched tool button in colours of its own (a dark one near-black)
// that no palette reaches, and gives radio groups margins and indicators that cut the layout's
// longest item. Drawn over Qt's Fusion style from the palette alone. A flat button is without edge,
// its caption in the text that goes with the ground it sits on; raised while the mouse is over it;
// lowered on the face, with the face's text, while held or latched; framed in the selection's blue
// while it has the keyboard focus.
QStyle* FixedLookStyle();

// A widget that takes the keyboard focus but draws no sign of it (a label that acts as a link, a
// scroll box) gets the flat buttons' focus frame round its edge while it has the focus.
void ShowFocus(QWidget* widget);

// Makes `button` such a flat button on `ground`: the ground's palette (also while it is not yet
// inside its window) and the fixed look.
void MakeFlat(QAbstractButton* button, const QColor& ground);
