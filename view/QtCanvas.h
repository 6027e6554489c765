#pragma once
// The frequency scale's canvas in the window: an image that can be drawn on at any time, also while
// its page is hidden, and that the paint box only shows. Coordinates are logical pixels; the image
// itself has the screen's device pixels, so a high-DPI screen gets a sharp scale, not a blown-up one.

#include "canvas/RasterCanvas.h"

#include <QFont>
#include <QImage>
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

    // A new, empty image when the size or the screen's resolution changed; the drawing is gone then
    // and must be made again.
    void Resize(QSize size, qreal devicePixelRatio);
    const QImage& Image() const { return image_; }

    std::function<void()> OnDrawn; // something changed on the image

protected:
    void Fill(int x, int y, int w, int h, Colour c) override;

private:
    QSize size_;
    QImage image_;
    QFont font_; // the window's default, made once
    struct LaidOut {
        QStaticText text;
        QSize box; // advance and line height
    };
    std::map<std::string, LaidOut> texts_; // in font_, on this image
};
