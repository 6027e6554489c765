#pragma once
// The window's style marks a slider's focus only by a tinted outline, and only after a Tab: the
// keyboard user is to see which slider the arrow keys move, so a focused slider gets a frame.

class QStyle;

// One style for every slider of the program, owned by the application.
QStyle* FocusFrameStyle();
