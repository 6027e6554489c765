#include "canvas/FrequencyScale.h"

#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <algorithm>
#include <cmath>

int FreqToX(double f)
{
    return Round(std::log(f) * 110 + 270);
}

void FrequencyScale::DrawScale()
{
    if (!canvas_)
        return;
    using namespace ScaleRows;
    Canvas& c = *canvas_;
    const int w = c.Width(), h = c.Height();

    // Upper strip for ticks and labels, lower strip for the bands; the lane between stays unpainted.
    c.SetPenColour(ScaleColour::Strip);
    c.SetBrushColour(ScaleColour::Strip);
    c.Rectangle(0, TickStrip, w, TickStripEnd);
    c.Rectangle(0, BandStrip, w, h);

    c.SetPenColour(ScaleColour::Ink);
    c.SetFontColour(ScaleColour::Ink);
    auto tick = [&c](double v) {
        int x = FreqToX(v);
        c.MoveTo(x, Ticks);
        c.LineTo(x, TickStripEnd);
        return x;
    };
    for (int i = 1; i <= 9; ++i) {
        double v = i * 0.1;
        int x = tick(v);
        if (i <= 4 || i == 6 || i == 8)
            c.TextOut(x - 8, TickLabels, FormatFixed(v, 1, format_.separator));
    }
    for (int i = 1; i <= 9; ++i) {
        int x = tick(i);
        if (i <= 4 || i == 6 || i == 8)
            c.TextOut(x - 3, TickLabels, FormatFixed(i, 0, format_.separator));
    }
    for (double v : {10.0, 20.0})
        c.TextOut(tick(v) - 5, TickLabels, FormatFixed(v, 0, format_.separator));
    c.TextOut(FreqToX(20) + 15, TickLabels, "MHz");

    c.SetPenColour(ScaleColour::Bar);
    c.SetFontColour(ScaleColour::Ink);
    int labelX = 0;
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        const Band& b = Bands[i];
        c.SetBrushColour(ScaleColour::Bar);
        c.Rectangle(FreqToX(b.start), Bars, FreqToX(b.end), BarsEnd);
        c.SetBrushColour(ScaleColour::Strip);
        // LW and MW are wide enough to carry their name inside; metre figures start just before.
        labelX = FreqToX(b.start) + (i < 2 ? 30 : -5);
        c.TextOut(labelX, BandLabels, std::string(b.name));
    }
    c.TextOut(labelX + 25, BandLabels, "m"); // "16 m"
}

void FrequencyScale::markerLines(int x)
{
    for (int dx = -1; dx <= 1; ++dx) {
        canvas_->MoveTo(x + dx, ScaleRows::Marker);
        canvas_->LineTo(x + dx, ScaleRows::MarkerEnd);
    }
}

void FrequencyScale::EraseMarker()
{
    if (MarkerX == 0)
        return;
    if (canvas_) {
        canvas_->SetPenColour(ScaleColour::Lane);
        markerLines(MarkerX);
        if (Range)
            rangeBlocks(ScaleColour::Range); // what the marker covered of it, on the same device pixels
    }
    MarkerX = 0;
}

void FrequencyScale::rangeBlocks(Colour c)
{
    using namespace ScaleRows;
    const int from = std::max(Range->from, 0), to = std::min(Range->to, canvas_->Width() - 1);
    if (from > to)
        return; // beyond either edge of the strip
    canvas_->SetPenColour(c);
    canvas_->SetBrushColour(c);
    canvas_->Rectangle(from, RangeBar, to + 1, RangeBarEnd);
    if (from == Range->from)
        canvas_->Rectangle(from, RangeEnds, from + 1, RangeEndsEnd);
    if (to == Range->to)
        canvas_->Rectangle(to, RangeEnds, to + 1, RangeEndsEnd);
}

void FrequencyScale::EraseRange()
{
    if (!Range)
        return;
    if (canvas_) {
        rangeBlocks(ScaleColour::Lane);
        if (MarkerX != 0) {
            canvas_->SetPenColour(ScaleColour::Marker);
            markerLines(MarkerX);
        }
    }
    Range.reset();
}

void FrequencyScale::DrawRange(double low, double high)
{
    EraseRange();
    Range = RangeX{FreqToX(low), FreqToX(high)};
    if (canvas_) {
        rangeBlocks(ScaleColour::Range);
        if (MarkerX != 0) {
            canvas_->SetPenColour(ScaleColour::Marker);
            markerLines(MarkerX);
        }
    }
}

void FrequencyScale::DrawMarker(double f)
{
    EraseMarker();
    int x = FreqToX(f);
    MarkerX = x;
    if (canvas_) {
        canvas_->SetPenColour(ScaleColour::Marker);
        markerLines(x);
    }
}
