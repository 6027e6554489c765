// The pixel rules every canvas of the program follows, checked on the memory canvas, which shares
// them with the window's image canvas.

#include "support/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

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
    EXPECT_EQ(pixelsOf(canvas, Pen), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
                                             {8, 8}, {9, 8}, {8, 9}}));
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
    EXPECT_EQ(std::make_tuple(t.x, t.y, t.text, t.font, t.background), std::make_tuple(3, 4, std::string("MHz"), Pen, Brush));
    EXPECT_EQ(canvas.Count(Ground), 100);
}

} // namespace
