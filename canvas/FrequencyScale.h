#pragma once
// The logarithmic band scale of the resonance page, 0.1 MHz to just above 20 MHz, with the broadcast
// bands and a red marker at the resonant frequency. It draws on any Canvas and keeps only where its
// marker stands. No Qt here: the calculators and the tests use it as it is.

#include "canvas/Canvas.h"
#include "canvas/ScaleColour.h"
#include "common/UStandard.h"

#include <array>
#include <optional>
#include <string_view>

struct Band {
    std::string_view name; // metre figure or band name; empty: a bar without label
    double start;          // MHz
    double end;            // MHz
};

inline constexpr std::array<Band, 10> Bands = {{
    {"LW", 0.1485, 0.2835},
    {"MW", 0.526, 1.606},
    {"75", 3.9, 4.0},
    {"49", 5.95, 6.2},
    {"41", 7.1, 7.3},
    {"31", 9.5, 9.9},
    {"25", 11.65, 12.05},
    {"", 13.6, 13.8},
    {"19", 15.1, 15.6},
    {"16", 17.55, 17.9},
}};

// The scale's rows, top to bottom; a span covers its first row up to, not including, its end. Row 0
// and the lane between the strips stay unpainted: that is where the marker goes.
namespace ScaleRows {
inline constexpr int TickStrip = 1, TickStripEnd = 30; // the upper strip: tick labels, then ticks
inline constexpr int TickLabels = 4;                   // the tick labels' top
inline constexpr int Ticks = 20;                       // ticks reach down to the strip's end
inline constexpr int Lane = TickStripEnd, LaneEnd = 55;
inline constexpr int Marker = 32, MarkerEnd = 53; // inside the lane, clear of both strips
inline constexpr int BandStrip = LaneEnd;         // the lower strip, down to the bottom
inline constexpr int Bars = BandStrip, BarsEnd = 68;
inline constexpr int BandLabels = 70; // the band labels' top
// A tuning range in the lane, behind the marker: a thin bar between two end ticks.
inline constexpr int RangeEnds = 35, RangeEndsEnd = 50;
inline constexpr int RangeBar = 40, RangeBarEnd = 45;
} // namespace ScaleRows

// x of frequency f (MHz): 1 MHz at 270, a decade about 253 pixels.
int FreqToX(double f);

class FrequencyScale {
public:
    // The tick labels are written in `format`, which outlives the scale.
    explicit FrequencyScale(const NumberFormat& format) : format_(format) {}

    // No canvas: the scale still keeps track of its marker but draws nothing.
    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }

    int MarkerX = 0; // x of the marker now drawn; 0: none

    void DrawScale();
    void DrawMarker(double f);
    void EraseMarker();

    // The tuning range drawn, from the x of its lowest to that of its highest frequency, both
    // included; none while no range is shown, and then nothing here draws or erases anything more.
    struct RangeX {
        int from, to;
    };
    std::optional<RangeX> Range;
    // Moves the range to low ... high (MHz) in the lane; the marker stays on top of it.
    void DrawRange(double low, double high);
    void EraseRange();

private:
    void markerLines(int x);
    void rangeBlocks(Colour c); // the range's bar and ends in colour c, cut to the canvas

    const NumberFormat& format_;
    Canvas* canvas_ = nullptr;
};
