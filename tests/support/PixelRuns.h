#pragma once
// Runs of matching pixels along one row or column of an image, for checking where blocks landed on
// a grid of device pixels: the memory canvas's and the window's alike.

#include "canvas/RasterCanvas.h"

#include <vector>

// The runs of positions 0..count-1 for which matches(i) holds, in order.
template <class Matches> std::vector<Span> PixelRuns(int count, Matches matches)
{
    std::vector<Span> runs;
    for (int i = 0; i < count; ++i) {
        if (!matches(i))
            continue;
        if (!runs.empty() && runs.back().start + runs.back().length == i)
            ++runs.back().length;
        else
            runs.push_back({i, 1});
    }
    return runs;
}
