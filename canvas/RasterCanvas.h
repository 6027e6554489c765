#pragma once
// A canvas on a grid of pixels. Rectangles and lines are laid out pixel by pixel here, from one
// primitive (fill an axis-parallel block), so the window's image and the tests' memory canvas cover
// exactly the same pixels: outlines inside x1..x2-1, y1..y2-1, lines without their end point.

#include "canvas/Canvas.h"

#include <cstdlib>

class RasterCanvas : public Canvas {
public:
    void SetPenColour(Colour c) override { pen_ = c; }
    void SetBrushColour(Colour c) override { brush_ = c; }
    void SetFontColour(Colour c) override { font_ = c; }

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        const int w = x2 - x1, h = y2 - y1;
        if (w <= 0 || h <= 0)
            return;
        Fill(x1, y1, w, h, brush_);
        // A one-pixel pen draws inside the covered area, not around it.
        Fill(x1, y1, w, 1, pen_);
        Fill(x1, y2 - 1, w, 1, pen_);
        Fill(x1, y1, 1, h, pen_);
        Fill(x2 - 1, y1, 1, h, pen_);
    }

    void MoveTo(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }

    void LineTo(int x, int y) override
    {
        if (x == x_ || y == y_) {
            // Upright and level lines, the only ones the scale draws, as one block.
            const int left = x < x_ ? x + 1 : x_, top = y < y_ ? y + 1 : y_;
            const int w = x == x_ ? 1 : std::abs(x - x_), h = y == y_ ? 1 : std::abs(y - y_);
            if (x != x_ || y != y_)
                Fill(left, top, w, h, pen_);
        } else {
            // Bresenham, stopping one pixel short of the end.
            const int dx = std::abs(x - x_), dy = -std::abs(y - y_);
            const int sx = x_ < x ? 1 : -1, sy = y_ < y ? 1 : -1;
            int px = x_, py = y_, err = dx + dy;
            while (px != x || py != y) {
                Fill(px, py, 1, 1, pen_);
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    px += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    py += sy;
                }
            }
        }
        MoveTo(x, y);
    }

protected:
    // Colours x..x+w-1, y..y+h-1 (w, h > 0); whatever lies outside the surface is dropped.
    virtual void Fill(int x, int y, int w, int h, Colour c) = 0;

    Colour PenColour() const { return pen_; }
    Colour BrushColour() const { return brush_; }
    Colour FontColour() const { return font_; }

private:
    Colour pen_ = 0x000000, brush_ = 0xFFFFFF, font_ = 0x000000;
    int x_ = 0, y_ = 0;
};
