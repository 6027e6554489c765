#pragma once
// A drawing surface with the few operations the frequency scale needs. Coordinates are pixels with
// (0, 0) at the top-left; end points are exclusive (a line from 20 to 30 covers rows 20..29), which
// is what the scale's coordinates are laid out for.

#include <cstdint>
#include <string>

using Colour = std::uint32_t; // 0xRRGGBB

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColour(Colour c) = 0;
    virtual void SetBrushColour(Colour c) = 0;
    virtual void SetFontColour(Colour c) = 0;

    // Filled with the brush and outlined with the pen, covering x1..x2-1 and y1..y2-1.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // With the pen from the current point up to, but not including, (x, y); (x, y) becomes current.
    virtual void LineTo(int x, int y) = 0;
    // Text with its top-left at (x, y), on an opaque background of the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
