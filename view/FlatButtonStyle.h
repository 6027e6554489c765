#pragma once
// How the window's flat buttons (navigation, step and range buttons) are drawn, alike under every
// desktop style: the desktop's own style draws a latched tool button in colours of its own (a dark
// one near-black), which no palette reaches. One style object for all of them.

class QStyle;

// Without edge, the caption in the text that goes with the ground it sits on; raised while the
// mouse is over it; lowered on the face, with the face's text, while held or latched; framed in
// the selection's blue while it has the keyboard focus.
QStyle* FlatButtonStyle();
