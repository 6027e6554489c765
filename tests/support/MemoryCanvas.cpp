#include "support/MemoryCanvas.h"

#include <algorithm>
#include <stdexcept>

MemoryCanvas::MemoryCanvas(int width, int height, Colour ground, double ratio) : width_(width), height_(height)
{
    SetRatio(ratio);
    pixels_.assign(static_cast<std::size_t>(DeviceWidth()) * DeviceHeight(), ground);
}

void MemoryCanvas::TextOut(int x, int y, const std::string& text)
{
    texts_.push_back({x, y, text, FontColour(), BrushColour()});
}

Colour MemoryCanvas::Pixel(int x, int y) const
{
    if (x < 0 || x >= DeviceWidth() || y < 0 || y >= DeviceHeight())
        throw std::out_of_range("pixel outside the canvas");
    return pixels_[static_cast<std::size_t>(y) * DeviceWidth() + x];
}

int MemoryCanvas::Count(Colour c) const
{
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), c));
}

void MemoryCanvas::FillDevice(int x, int y, int w, int h, Colour c)
{
    const int x1 = std::max(x, 0), x2 = std::min(x + w, DeviceWidth());
    const int y1 = std::max(y, 0), y2 = std::min(y + h, DeviceHeight());
    if (x2 <= x1)
        return;
    for (int py = y1; py < y2; ++py)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(py) * DeviceWidth() + x1, x2 - x1, c);
}
