#pragma once
// The frequency scale's canvas in the window: an image that can be drawn on at any time, also while
// its page is hidden, and that the paint box only shows. Coordinates are logical pixels; the image
// itself has the screen's device pixels, one image pixel per device pixel at any pixel ratio, so a
// high-DPI screen gets a sharp scale, not a blown-up or resampled one.

#include "canvas/RasterCanvas.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStaticText>

#include <functional>
#include <map>
#include <string>

class QtCanvas : public RasterCanvas {
public:
    QtCanvas(QSize size, qreal devicePixelRatio);

    void TextOut(int x, int y, const std::string& text) override;
    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }

    // A new, empty image when the size or the screen's resolution changed (true then): the drawing
    // is gone and must be made again.
    bool Resize(QSize size, qreal devicePixelRatio);
    const QImage& Image() const { return image_; }

    // Something changed on the image, inside this rectangle of logical pixels.
    std::function<void(const QRect&)> OnDrawn;

protected:
    void FillDevice(int x, int y, int w, int h, Colour c) override;

private:
    void drawn(const QRect& device);

    QSize size_;
    QImage image_;
    QFont font_; // the window's default, made once
    struct LaidOut {
        QStaticText text;
        QSize box; // advance and line height
    };
    std::map<std::string, LaidOut> texts_; // in font_, on this image
};
