#pragma once
// A canvas on a grid of pixels. Rectangles and lines are laid out pixel by pixel here, from one
// primitive (fill an axis-parallel block), so the window's image and the tests' memory canvas cover
// exactly the same pixels: outlines inside x1..x2-1, y1..y2-1, lines without their end point.
//
// The grid may be finer than the drawing's logical pixels (a high-DPI screen: `ratio` device pixels
// per logical pixel, 1.25 or 1.5 as well as 2). Every block is placed on it by the same two rules,
// DeviceSpan across and DeviceRows down, chosen here once for the window's image and the tests.

#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Device pixels start..start+length-1 of a run of `length` logical pixels from `start`.
struct Span {
    int start, length;
    bool operator==(const Span&) const = default;
};

// Halves round up: the nearest device pixel, the nearest whole count.
inline int DeviceRound(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

// The surface's extent in device pixels, as the platform sizes a grab of it.
inline int DeviceExtent(int logical, double ratio)
{
    return DeviceRound(logical * ratio);
}

// Across (x), where ticks, bars and the marker stand side by side at every position: a run starts at
// the device pixel nearest its logical start, and its width depends on its logical width alone (the
// nearest whole count), so a one-pixel tick is equally wide wherever it falls, which taking both ends
// to their nearest device pixel would not give (1 or 2 device pixels at 1.5). A start halfway between
// two device pixels takes the left one, against the width's halves going up: at 1.5, where both are
// often halfway, the far edge then stays within half a device pixel of its place, not a whole one
// (within 3/4 at 1.25 and 1.75). The price at a fractional ratio: two runs that meet in logical
// pixels may overlap or part by a device pixel, so lines side by side are joined into one block (see
// Run), and a rectangle's outline is laid on its fill's device pixels.
inline Span DeviceSpan(int start, int length, double ratio)
{
    return {static_cast<int>(std::ceil(start * ratio - 0.5)), std::max(1, DeviceRound(length * ratio))};
}

// Down (y), where every tick, bar and the marker spans the same rows as its neighbours and the
// strips must end where the ticks end: both edges go to their nearest device row, so blocks that
// meet in logical rows meet on the device too.
inline Span DeviceRows(int start, int length, double ratio)
{
    const int top = DeviceRound(start * ratio);
    return {top, DeviceRound((start + length) * ratio) - top};
}

class RasterCanvas : public Canvas {
public:
    void SetPenColour(Colour c) override { pen_ = c; }
    void SetBrushColour(Colour c) override { brush_ = c; }
    void SetFontColour(Colour c) override { font_ = c; }

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        if (x2 <= x1 || y2 <= y1)
            return;
        // Laid out in device pixels, so the outline lies on the fill's own edges at any ratio.
        run_ = {};
        const Span sx = spanX(x1, x2 - x1), sy = spanY(y1, y2 - y1);
        const Span top = spanY(y1, 1), bottom = spanY(y2 - 1, 1);
        const int px = std::min(DeviceSpan(0, 1, ratio_).length, sx.length); // a one-pixel pen
        FillDevice(sx.start, sy.start, sx.length, sy.length, brush_);
        FillDevice(sx.start, top.start, sx.length, top.length, pen_);
        FillDevice(sx.start, bottom.start, sx.length, bottom.length, pen_);
        FillDevice(sx.start, sy.start, px, sy.length, pen_);
        FillDevice(sx.start + sx.length - px, sy.start, px, sy.length, pen_);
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
                line(left, top, w, h, x == x_);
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

    double Ratio() const { return ratio_; }
    int DeviceWidth() const { return DeviceExtent(Width(), ratio_); }
    int DeviceHeight() const { return DeviceExtent(Height(), ratio_); }

protected:
    // Colours the device pixels x..x+w-1, y..y+h-1 (w, h > 0); whatever lies outside the surface is
    // dropped.
    virtual void FillDevice(int x, int y, int w, int h, Colour c) = 0;

    // Logical pixels x..x+w-1, y..y+h-1, on the device pixels DeviceSpan gives; ends any run.
    void Fill(int x, int y, int w, int h, Colour c)
    {
        run_ = {};
        cover(x, y, w, h, c);
    }

    void SetRatio(double ratio) { ratio_ = ratio; }

    Colour BrushColour() const { return brush_; }
    Colour FontColour() const { return font_; }

private:
    // Upright lines of one pen drawn one beside the other over the same rows (the marker's three)
    // make one run, filled as one block each time it grows: DeviceSpan gives a three-pixel block
    // one width wherever it falls, which three separate one-pixel lines at a fractional ratio would
    // not (they overlap or part by a device pixel as they move), and erasing it by the same three
    // lines covers exactly the same device pixels. Level lines need no such help: rows tile.
    struct Run {
        int x = 0, y = 0, w = 0, h = 0; // w == 0: none
        Colour c = 0;
    };

    void line(int x, int y, int w, int h, bool upright)
    {
        if (!upright) {
            Fill(x, y, w, h, pen_);
            return;
        }
        if (run_.w > 0 && run_.c == pen_ && y == run_.y && h == run_.h && (x == run_.x + run_.w || x + 1 == run_.x))
            run_ = {std::min(x, run_.x), y, run_.w + 1, h, pen_};
        else
            run_ = {x, y, 1, h, pen_};
        cover(run_.x, run_.y, run_.w, run_.h, pen_);
    }

    // The device pixels of logical x..x+w-1, y..y+h-1, leaving the run as it is.
    void cover(int x, int y, int w, int h, Colour c)
    {
        const Span sx = spanX(x, w), sy = spanY(y, h);
        FillDevice(sx.start, sy.start, sx.length, sy.length, c);
    }

    // A run up to (or past) the surface's right edge reaches the image's right edge, so that a strip
    // across the whole surface never leaves a device column of the ground showing beside it. (Rows
    // meet the bottom edge by their own rule.)
    Span spanX(int x, int w) const
    {
        Span s = DeviceSpan(x, w, ratio_);
        if (x + w >= Width())
            s.length = std::max(s.length, DeviceWidth() - s.start);
        return s;
    }
    Span spanY(int y, int h) const { return DeviceRows(y, h, ratio_); }

    Colour pen_ = 0x000000, brush_ = 0xFFFFFF, font_ = 0x000000;
    int x_ = 0, y_ = 0;
    double ratio_ = 1;
    Run run_;
};
