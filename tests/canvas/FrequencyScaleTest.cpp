// The band scale drawn on a memory canvas of the paint box's size, on the panel's #EEEEEE.

#include "canvas/FrequencyScale.h"

#include "support/MemoryCanvas.h"
#include "support/PixelRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace ScaleColour;
namespace Rows = ScaleRows;

struct Position {
    const char* name;
    double f;
    int x;
};

TEST(FreqToX, LogarithmicWithOneMegahertzAt270)
{
    const Position cases[] = {
        {"0.1 MHz, left end", 0.1, 17},
        {"0.2 MHz", 0.2, 93},
        {"0.5 MHz", 0.5, 194},
        {"1 MHz", 1, 270},
        {"2 MHz", 2, 346},
        {"10 MHz", 10, 523},
        {"20 MHz, last tick", 20, 600},
        {"lowest reachable 0.205 MHz", 0.20527, 96},
        {"highest reachable 129.8 MHz", 129.82, 805},
        {"100 uH, 253 pF: 269.96 rounds up", 0.99962, 270},
    };
    for (const Position& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FreqToX(c.f), c.x);
    }
}

class FrequencyScaleTest : public testing::Test {
protected:
    void SetUp() override
    {
        scale.SetCanvas(&canvas);
        scale.DrawScale();
    }

    // Rows y1..y2-1 of column x all have colour c.
    testing::AssertionResult column(int x, int y1, int y2, Colour c) const
    {
        for (int y = y1; y < y2; ++y)
            if (canvas.Pixel(x, y) != c)
                return testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << std::hex << canvas.Pixel(x, y) << ", not " << c;
        return testing::AssertionSuccess();
    }

    // The texts written on one row, in order, skipping empty ones.
    std::vector<std::string> textsAt(int y) const
    {
        std::vector<std::string> texts;
        for (const TextCall& t : canvas.Texts())
            if (t.y == y && !t.text.empty())
                texts.push_back(t.text);
        return texts;
    }

    int textX(const std::string& text) const
    {
        for (const TextCall& t : canvas.Texts())
            if (t.text == text)
                return t.x;
        return -1;
    }

    MemoryCanvas canvas{647, 88, Lane};
    const NumberFormat german{","};
    FrequencyScale scale{german};
};

TEST_F(FrequencyScaleTest, StripsLeaveRowZeroAndTheMarkerLaneUnpainted)
{
    for (int x = 0; x < canvas.Width(); ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(canvas.Pixel(x, 0), Lane);
        EXPECT_TRUE(column(x, Rows::Lane, Rows::LaneEnd, Lane));
    }
    for (int x : {0, 5, 646}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(column(x, Rows::TickStrip, Rows::TickStripEnd, Strip));
        EXPECT_TRUE(column(x, Rows::BandStrip, canvas.Height(), Strip));
    }
}

TEST_F(FrequencyScaleTest, TicksRunDownToTheStripsEnd)
{
    for (int x : {17, 93, 194, 270, 346, 523, 600}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(column(x, Rows::Ticks, Rows::TickStripEnd, Ink));
        EXPECT_EQ(canvas.Pixel(x, Rows::Ticks - 1), Strip);
        EXPECT_EQ(canvas.Pixel(x, Rows::TickStripEnd), Lane) << "a tick stops before its end point";
        EXPECT_EQ(canvas.Pixel(x - 1, Rows::Ticks), Strip);
        EXPECT_EQ(canvas.Pixel(x + 1, Rows::Ticks), Strip);
    }
}

TEST_F(FrequencyScaleTest, TickLabelsUseTheLocaleSeparator)
{
    EXPECT_EQ(textsAt(Rows::TickLabels), (std::vector<std::string>{"0,1", "0,2", "0,3", "0,4", "0,6", "0,8", "1", "2",
                                                                   "3", "4", "6", "8", "10", "20", "MHz"}));
    EXPECT_EQ(textX("0,1"), 17 - 8);
    EXPECT_EQ(textX("1"), 270 - 3);
    EXPECT_EQ(textX("10"), 523 - 5);
    EXPECT_EQ(textX("MHz"), 615);
    for (const TextCall& t : canvas.Texts()) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.font, Ink);
        EXPECT_EQ(t.background, Strip) << "text sits on the strip's colour";
    }
}

struct BandBar {
    const char* name;
    int x1, x2; // covers x1..x2-1
};

TEST_F(FrequencyScaleTest, BandBarsCoverTheirFrequencies)
{
    const BandBar bars[] = {
        {"LW", 60, 131}, {"MW", 199, 322}, {"75, two pixels", 420, 422}, {"band 8", 557, 559}, {"16", 585, 587},
    };
    for (const BandBar& b : bars) {
        SCOPED_TRACE(b.name);
        for (int x = b.x1; x < b.x2; ++x)
            EXPECT_TRUE(column(x, Rows::Bars, Rows::BarsEnd, Bar));
        EXPECT_TRUE(column(b.x1 - 1, Rows::BandStrip, canvas.Height(), Strip));
        EXPECT_TRUE(column(b.x2, Rows::BandStrip, canvas.Height(), Strip));
        EXPECT_TRUE(column(b.x1, Rows::BarsEnd, canvas.Height(), Strip));
    }
}

TEST_F(FrequencyScaleTest, BandLabelsAndTheMetreUnit)
{
    // Band 8 has a bar but no label: nothing between "25" and "19".
    EXPECT_EQ(textsAt(Rows::BandLabels),
              (std::vector<std::string>{"LW", "MW", "75", "49", "41", "31", "25", "19", "16", "m"}));
    EXPECT_EQ(textX("LW"), 90);
    EXPECT_EQ(textX("MW"), 229);
    EXPECT_EQ(textX("75"), 415);
    EXPECT_EQ(textX("16"), 580);
    EXPECT_EQ(textX("m"), 605);
}

TEST_F(FrequencyScaleTest, MarkerIsThreeRedColumnsInTheLane)
{
    scale.DrawMarker(159 / std::sqrt(200.0 * 500.0)); // the default circuit, 0.5028 MHz
    EXPECT_EQ(scale.MarkerX, 194);
    for (int x : {193, 194, 195}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(column(x, Rows::Marker, Rows::MarkerEnd, Marker));
        EXPECT_TRUE(column(x, Rows::Lane, Rows::Marker, Lane));
        EXPECT_TRUE(column(x, Rows::MarkerEnd, Rows::LaneEnd, Lane)) << "the marker stops before its end point";
    }
    EXPECT_TRUE(column(192, Rows::Lane, Rows::LaneEnd, Lane));
    EXPECT_TRUE(column(196, Rows::Lane, Rows::LaneEnd, Lane));
    EXPECT_EQ(canvas.Count(Marker), 3 * (Rows::MarkerEnd - Rows::Marker));
}

TEST_F(FrequencyScaleTest, MovingTheMarkerRestoresTheLane)
{
    scale.DrawMarker(0.5028);
    scale.DrawMarker(2);
    EXPECT_EQ(scale.MarkerX, 346);
    for (int x : {193, 194, 195})
        EXPECT_TRUE(column(x, Rows::Lane, Rows::LaneEnd, Lane));
    for (int x : {345, 346, 347})
        EXPECT_TRUE(column(x, Rows::Marker, Rows::MarkerEnd, Marker));
    EXPECT_EQ(canvas.Count(Marker), 3 * (Rows::MarkerEnd - Rows::Marker));

    scale.EraseMarker();
    EXPECT_EQ(scale.MarkerX, 0);
    EXPECT_EQ(canvas.Count(Marker), 0);
    EXPECT_TRUE(column(346, Rows::Lane, Rows::LaneEnd, Lane));
}

TEST_F(FrequencyScaleTest, MarkerBeyondTheRightEdgeDrawsNothing)
{
    MemoryCanvas before = canvas;
    EXPECT_NO_THROW(scale.DrawMarker(129.82));
    EXPECT_EQ(scale.MarkerX, 805);
    EXPECT_EQ(canvas.Count(Marker), 0);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            ASSERT_EQ(canvas.Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;

    // And back on the strip from there.
    scale.DrawMarker(0.5028);
    EXPECT_EQ(scale.MarkerX, 194);
    EXPECT_EQ(canvas.Count(Marker), 3 * (Rows::MarkerEnd - Rows::Marker));
}

// Device columns of colour c along device row y: the widths of the runs found, left to right.
std::vector<int> runWidths(const MemoryCanvas& canvas, int y, Colour c)
{
    std::vector<int> widths;
    for (const Span& run : PixelRuns(canvas.DeviceWidth(), [&](int x) { return canvas.Pixel(x, y) == c; }))
        widths.push_back(run.length);
    return widths;
}

TEST(FrequencyScaleAtScreenScale, TicksAndEqualBarsKeepOneDeviceWidth)
{
    for (double ratio : {1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        MemoryCanvas canvas(647, 88, Lane, ratio);
        const NumberFormat format;
        FrequencyScale scale(format);
        scale.SetCanvas(&canvas);
        scale.DrawScale();
        const int tick = DeviceSpan(0, 1, ratio).length;
        EXPECT_EQ(runWidths(canvas, DeviceRows(Rows::Ticks, 1, ratio).start, Ink), std::vector<int>(20, tick));
        // LW 71, MW 123, then 2, 5, 3, 4, 4, 2, 3 and 2 pixels wide.
        std::vector<int> bars;
        for (int w : {71, 123, 2, 5, 3, 4, 4, 2, 3, 2})
            bars.push_back(DeviceSpan(0, w, ratio).length);
        EXPECT_EQ(runWidths(canvas, DeviceRows(Rows::Bars, 1, ratio).start, Bar), bars);
    }
}

// Each device pixel of two canvases of one size alike; the first that differs otherwise.
testing::AssertionResult sameImage(const MemoryCanvas& a, const MemoryCanvas& b)
{
    for (int y = 0; y < a.DeviceHeight(); ++y)
        for (int x = 0; x < a.DeviceWidth(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return testing::AssertionFailure() << "device pixel " << x << ", " << y << ": " << std::hex
                                                   << a.Pixel(x, y) << " against " << b.Pixel(x, y);
    return testing::AssertionSuccess();
}

// A tuning range in the lane, at the screen's scales: everything but the range's own pixels is what
// the scale with its marker shows without it (ticks, bars, labels, marker), the range lies between
// its two frequencies' x, and the marker moving over it, onto its ends and away leaves it whole;
// hidden again, the scale is as if it had never been drawn.
TEST(FrequencyScaleRange, DrawnBehindTheMarkerAndGoneWithoutATrace)
{
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        auto drawn = [ratio](double marker, std::optional<std::pair<double, double>> range) {
            MemoryCanvas canvas(647, 88, Lane, ratio);
            const NumberFormat format;
            FrequencyScale scale(format);
            scale.SetCanvas(&canvas);
            scale.DrawScale();
            if (range)
                scale.DrawRange(range->first, range->second);
            scale.DrawMarker(marker);
            return canvas;
        };
        const double low = 0.5213, high = 1.6228; // 301 uH over 32,0 ... 309,2 pF
        const int from = FreqToX(low), to = FreqToX(high);
        const MemoryCanvas without = drawn(0.5028, std::nullopt), with = drawn(0.5028, std::pair{low, high});
        const Span across = DeviceSpan(from, to - from + 1, ratio);
        int green = 0;
        for (int y = 0; y < with.DeviceHeight(); ++y)
            for (int x = 0; x < with.DeviceWidth(); ++x) {
                if (with.Pixel(x, y) != Range) {
                    ASSERT_EQ(with.Pixel(x, y), without.Pixel(x, y)) << x << ", " << y;
                    continue;
                }
                ++green;
                ASSERT_EQ(without.Pixel(x, y), Lane) << x << ", " << y;
                ASSERT_GE(x, across.start - 1);
                ASSERT_LE(x, across.start + across.length);
            }
        EXPECT_GT(green, (to - from) * (Rows::RangeBarEnd - Rows::RangeBar) * ratio * ratio * 0.9);

        // The marker over the range's ends, inside it, beyond it, and back where it began.
        MemoryCanvas canvas(647, 88, Lane, ratio);
        const NumberFormat format;
        FrequencyScale scale(format);
        scale.SetCanvas(&canvas);
        scale.DrawScale();
        scale.DrawMarker(0.5028);
        scale.DrawRange(low, high);
        for (double f : {low, 0.52, 0.9, high, 1.61, 5.0, 0.5028})
            scale.DrawMarker(f);
        EXPECT_TRUE(sameImage(canvas, with));
        // A new range, then none.
        scale.DrawRange(2.0, 6.2);
        scale.DrawMarker(3.0);
        scale.EraseRange();
        EXPECT_FALSE(scale.Range);
        EXPECT_TRUE(sameImage(canvas, drawn(3.0, std::nullopt)));
    }
}

// A range beyond the strip's right edge draws nothing; one that runs past it, its part on the strip.
TEST(FrequencyScaleRange, CutToTheStrip)
{
    MemoryCanvas canvas(647, 88, Lane);
    const NumberFormat format;
    FrequencyScale scale(format);
    scale.SetCanvas(&canvas);
    scale.DrawScale();
    const MemoryCanvas before = canvas;
    scale.DrawRange(40, 129);
    EXPECT_EQ(canvas.Count(Range), 0);
    EXPECT_TRUE(sameImage(canvas, before));
    scale.DrawRange(10, 100);
    EXPECT_EQ(canvas.Count(Range), (647 - FreqToX(10)) * (Rows::RangeBarEnd - Rows::RangeBar) +
                                       (Rows::RangeEndsEnd - Rows::RangeEnds) - (Rows::RangeBarEnd - Rows::RangeBar));
}

} // namespace
