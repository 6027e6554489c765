#pragma once
// The band scale's colours (FrequencyScale); the window paints the panel around the scale's lane
// with the lane's face.

#include "canvas/Canvas.h"

namespace ScaleColour {
inline constexpr Colour Strip = 0xDDDDDD;
inline constexpr Colour Ink = 0x666666; // ticks and text
inline constexpr Colour Bar = 0x5555EE;
inline constexpr Colour Marker = 0xFF0000;
inline constexpr Colour Lane = 0xEEEEEE; // the panel's face, which the marker is erased with
// A variable capacitor's tuning range in the lane: dark green, 4,6 : 1 on the lane, apart from the
// bars' blue and the marker's red.
inline constexpr Colour Range = 0x1E7B34;
} // namespace ScaleColour
