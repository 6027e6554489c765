// The pixel rules every canvas of the program follows, checked on the memory canvas, which shares
// them with the window's image canvas.

#include "support/MemoryCanvas.h"
#include "support/PixelRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr Colour Ground = 0x000000, Pen = 0x111111, Brush = 0x222222;

using Points = std::set<std::pair<int, int>>;

Points pixelsOf(const MemoryCanvas& canvas, Colour c)
{
    Points found;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) == c)
                found.insert({x, y});
    return found;
}

TEST(RasterCanvas, RectangleCoversUpToButNotIncludingItsSecondCorner)
{
    MemoryCanvas canvas(10, 10, Ground);
    canvas.SetPenColour(Pen);
    canvas.SetBrushColour(Brush);
    canvas.Rectangle(2, 3, 6, 7);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 6;
            const bool edge = x == 2 || x == 5 || y == 3 || y == 6;
            EXPECT_EQ(canvas.Pixel(x, y), !inside ? Ground : edge ? Pen : Brush);
        }
    }
}

TEST(RasterCanvas, EmptyRectangleDrawsNothing)
{
    MemoryCanvas canvas(10, 10, Ground);
    canvas.Rectangle(4, 1, 4, 8);
    canvas.Rectangle(1, 4, 8, 4);
    EXPECT_EQ(canvas.Count(Ground), 100);
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    Points expected;
};

TEST(RasterCanvas, LineStopsBeforeItsEndPoint)
{
    const LineCase cases[] = {
        {"downwards", 1, 1, 1, 5, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"upwards", 1, 5, 1, 1, {{1, 5}, {1, 4}, {1, 3}, {1, 2}}},
        {"rightwards", 2, 7, 6, 7, {{2, 7}, {3, 7}, {4, 7}, {5, 7}}},
        {"leftwards", 6, 7, 2, 7, {{6, 7}, {5, 7}, {4, 7}, {3, 7}}},
        {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"to the start point", 3, 3, 3, 3, {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(10, 10, Ground);
        canvas.SetPenColour(Pen);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(pixelsOf(canvas, Pen), c.expected);
    }
}

TEST(RasterCanvas, LineToContinuesFromItsEndPoint)
{
    MemoryCanvas canvas(10, 10, Ground);
    canvas.SetPenColour(Pen);
    canvas.MoveTo(1, 1);
    canvas.LineTo(1, 3);
    canvas.LineTo(4, 3);
    EXPECT_EQ(pixelsOf(canvas, Pen), (Points{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST(RasterCanvas, DrawingBeyondTheEdgesIsClipped)
{
    MemoryCanvas canvas(10, 10, Ground);
    canvas.SetPenColour(Pen);
    canvas.SetBrushColour(Brush);
    canvas.MoveTo(12, -3);
    canvas.LineTo(12, 20);
    canvas.MoveTo(-4, -4);
    canvas.LineTo(20, 20);
    canvas.Rectangle(8, 8, 30, 30);
    EXPECT_EQ(pixelsOf(canvas, Pen),
              (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 8}, {8, 9}}));
    EXPECT_EQ(pixelsOf(canvas, Brush), (Points{{9, 9}}));
}

TEST(RasterCanvas, TextIsRecordedWithItsColours)
{
    MemoryCanvas canvas(10, 10, Ground);
    canvas.SetFontColour(Pen);
    canvas.SetBrushColour(Brush);
    canvas.TextOut(3, 4, "MHz");
    ASSERT_EQ(canvas.Texts().size(), 1u);
    const TextCall& t = canvas.Texts()[0];
    EXPECT_EQ(std::make_tuple(t.x, t.y, t.text, t.font, t.background),
              std::make_tuple(3, 4, std::string("MHz"), Pen, Brush));
    EXPECT_EQ(canvas.Count(Ground), 100);
}

// On a high-DPI grid: device pixels per logical pixel, as QT_SCALE_FACTOR sets them.
constexpr double Ratios[] = {1, 1.25, 1.5, 1.75, 2};

struct SpanCase {
    const char* name;
    double ratio;
    int start, length;
    Span expected;
};

TEST(DeviceSpan, StartsAtTheNearestDevicePixelAndKeepsItsWidthEverywhere)
{
    const SpanCase cases[] = {
        {"1: the same pixels", 1, 7, 2, {7, 2}},
        {"2: doubled", 2, 5, 3, {10, 6}},
        {"1.5, x 1: 1.5, halfway, goes left", 1.5, 1, 1, {1, 2}},
        {"1.5, x 2: 3, as wide", 1.5, 2, 1, {3, 2}},
        {"1.5, the marker at 194: 289.5..294 as 289..294", 1.5, 193, 3, {289, 5}},
        {"1.25, one pixel: one device pixel", 1.25, 3, 1, {4, 1}},
        {"1.25, two pixels: 2.5 rounds up", 1.25, 3, 2, {4, 3}},
        {"1.75, three pixels: 5.25", 1.75, 1, 3, {2, 5}},
        {"1.75, the last column: up to the image's edge at 1132", 1.75, 646, 1, {1130, 2}},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeviceSpan(c.start, c.length, c.ratio), c.expected);
    }
    // At every place: one width per logical width, its nearest; the start the nearest, and the far
    // edge within 3/4 of a device pixel.
    for (double ratio : Ratios) {
        for (int length = 1; length <= 8; ++length) {
            const int width = DeviceSpan(0, length, ratio).length;
            EXPECT_LE(std::abs(width - length * ratio), 0.5) << ratio << ", " << length;
            for (int start = 0; start < 700; ++start) {
                const Span s = DeviceSpan(start, length, ratio);
                ASSERT_EQ(s.length, width) << ratio << ", " << start;
                ASSERT_LE(std::abs(s.start - start * ratio), 0.5) << ratio << ", " << start;
                ASSERT_LE(std::abs(s.start + s.length - (start + length) * ratio), 0.75) << ratio << ", " << start;
            }
        }
    }
}

TEST(DeviceRows, BothEdgesGoToTheirNearestDeviceRow)
{
    const SpanCase cases[] = {
        {"1.5, the upper strip 1..29: 1.5 and 45", 1.5, 1, 29, {2, 43}},
        {"1.5, ticks 20..29: 30 and 45, where the strip ends", 1.5, 20, 10, {30, 15}},
        {"1.25, ticks 20..29: 25 and 37.5", 1.25, 20, 10, {25, 13}},
        {"1.25, the upper strip 1..29: 1.25 and 37.5", 1.25, 1, 29, {1, 37}},
        {"1.75, the lower strip 55..87: 96.25 and 154", 1.75, 55, 33, {96, 58}},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeviceRows(c.start, c.length, c.ratio), c.expected);
    }
}

// Runs of colour c along device row y, left to right.
std::vector<Span> runsInRow(const MemoryCanvas& canvas, int y, Colour c)
{
    return PixelRuns(canvas.DeviceWidth(), [&](int x) { return canvas.Pixel(x, y) == c; });
}

TEST(RasterCanvas, LinesSideBySideAreOneBarOfOneWidthAndEraseWithoutTrace)
{
    for (double ratio : Ratios) {
        SCOPED_TRACE(ratio);
        MemoryCanvas canvas(200, 10, Ground, ratio);
        const int width = DeviceSpan(0, 3, ratio).length;
        const int row = DeviceRows(5, 1, ratio).start;
        for (int x = 100; x < 140; ++x) {
            SCOPED_TRACE(x);
            for (Colour c : {Pen, Ground}) { // drawn, then drawn over in the ground's colour
                canvas.SetPenColour(c);
                for (int dx = -1; dx <= 1; ++dx) {
                    canvas.MoveTo(x + dx, 2);
                    canvas.LineTo(x + dx, 8);
                }
                if (c == Pen) {
                    ASSERT_EQ(runsInRow(canvas, row, Pen), (std::vector<Span>{DeviceSpan(x - 1, 3, ratio)}));
                }
            }
            ASSERT_EQ(canvas.Count(Ground), canvas.DeviceWidth() * canvas.DeviceHeight());
            ASSERT_EQ(width, DeviceSpan(x - 1, 3, ratio).length);
        }
    }
}

TEST(RasterCanvas, LinesAwayFromEachOtherStaySeparate)
{
    MemoryCanvas canvas(20, 10, Ground, 1.5);
    canvas.SetPenColour(Pen);
    for (int x : {3, 5, 6}) { // 5 and 6 side by side, but drawn after a line that is not
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, 9);
    }
    canvas.SetPenColour(Brush);
    canvas.MoveTo(7, 0);
    canvas.LineTo(7, 9);                                                       // beside 6, another pen: a new run
    EXPECT_EQ(runsInRow(canvas, 3, Pen), (std::vector<Span>{{4, 2}, {7, 3}})); // 4.5..6, then 7.5..10.5
    EXPECT_EQ(runsInRow(canvas, 3, Brush), (std::vector<Span>{{10, 2}}));      // 10.5..12
}

TEST(RasterCanvas, OutlineLiesOnTheFillsDevicePixelsAtAnyRatio)
{
    for (double ratio : Ratios) {
        SCOPED_TRACE(ratio);
        MemoryCanvas canvas(12, 10, Ground, ratio);
        canvas.SetPenColour(Pen);
        canvas.SetBrushColour(Brush);
        canvas.Rectangle(3, 2, 9, 7);
        // Across: the fill's first and last device columns, one pen wide; down: logical rows 2 and 6.
        const Span sx = DeviceSpan(3, 6, ratio), sy = DeviceRows(2, 5, ratio);
        const Span top = DeviceRows(2, 1, ratio), bottom = DeviceRows(6, 1, ratio);
        const int pen = DeviceSpan(0, 1, ratio).length;
        for (int y = 0; y < canvas.DeviceHeight(); ++y) {
            for (int x = 0; x < canvas.DeviceWidth(); ++x) {
                const bool inside =
                    x >= sx.start && x < sx.start + sx.length && y >= sy.start && y < sy.start + sy.length;
                const bool edge = x < sx.start + pen || x >= sx.start + sx.length - pen || y < top.start + top.length ||
                                  y >= bottom.start;
                ASSERT_EQ(canvas.Pixel(x, y), !inside ? Ground : edge ? Pen : Brush) << x << ", " << y;
            }
        }
    }
}

TEST(RasterCanvas, BlockToTheFarEdgesCoversTheLastDeviceColumnAndRow)
{
    // 647 x 88 at 1.75 is 1132.25 x 154 device pixels: the image has 1132 columns, and a strip from
    // x 1 whose own width would round to 1130 still reaches the last one.
    for (double ratio : Ratios) {
        SCOPED_TRACE(ratio);
        MemoryCanvas canvas(647, 88, Ground, ratio);
        canvas.SetPenColour(Brush);
        canvas.SetBrushColour(Brush);
        canvas.Rectangle(1, 55, 647, 88);
        const int left = DeviceSpan(1, 1, ratio).start, top = DeviceRows(55, 1, ratio).start;
        EXPECT_EQ(canvas.Count(Brush), (canvas.DeviceWidth() - left) * (canvas.DeviceHeight() - top));
        EXPECT_EQ(canvas.Pixel(canvas.DeviceWidth() - 1, canvas.DeviceHeight() - 1), Brush);
    }
}

} // namespace
