#pragma once
// A canvas in memory for the painter tests: one colour per device pixel, and a record of every text
// written, since a test cannot know which pixels a font would cover. At ratio 1 (the default) a
// device pixel is a logical one.

#include "canvas/RasterCanvas.h"

#include <string>
#include <vector>

struct TextCall {
    int x, y;
    std::string text;
    Colour font, background;
};

class MemoryCanvas : public RasterCanvas {
public:
    MemoryCanvas(int width, int height, Colour ground, double ratio = 1);

    void TextOut(int x, int y, const std::string& text) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // Of device pixel (x, y).
    Colour Pixel(int x, int y) const;
    const std::vector<TextCall>& Texts() const { return texts_; }
    // Device pixels of the given colour; a test that finds none outside the drawing knows nothing
    // spilled.
    int Count(Colour c) const;

protected:
    void FillDevice(int x, int y, int w, int h, Colour c) override;

private:
    int width_, height_;
    std::vector<Colour> pixels_;
    std::vector<TextCall> texts_;
};
