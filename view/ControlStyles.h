#pragma once
// How the window's own controls are drawn where the desktop's style would not do.

class QStyle;

// Sliders: the keyboard user is to see which slider the arrow keys move, so a focused slider gets
// a frame.
QStyle* SliderStyle();

// Flat buttons (navigation, step and range buttons), alike under every desktop style, which would
// draw a latched tool button in colours of its own (a dark one near-black) that no palette reaches:
// without edge, the caption in the text that goes with the ground it sits on; raised while the
// mouse is over it; lowered on the face, with the face's text, while held or latched; framed in the
// selection's blue while it has the keyboard focus.
QStyle* FlatButtonStyle();
