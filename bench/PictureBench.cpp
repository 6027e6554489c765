// Drawing the pictures of the first frame (the start page's collage, the banner's logo and the four
// navigation faces) from their compiled tables into an image, as the window's paint does, at
// device pixel ratios 1 and 2.
#include "view/widgets/VectorPicture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char* const startPictures[] = {":/tirafon/collage",    ":/tirafon/logo",     ":/tirafon/nav-resonance",
                                     ":/tirafon/nav-varcap", ":/tirafon/nav-coil", ":/tirafon/nav-formula"};

void drawStartPictures(benchmark::State& state)
{
    const qreal ratio = qreal(state.range(0));
    std::vector<QImage> images;
    for (const char* name : startPictures) {
        QImage image((QSizeF(PictureSize(QString::fromLatin1(name))) * ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        images.push_back(image);
    }
    const auto drawAll = [&] {
        for (size_t i = 0; i < images.size(); ++i) {
            images[i].fill(Qt::transparent);
            QPainter painter(&images[i]);
            DrawPicture(painter, QString::fromLatin1(startPictures[i]),
                        QRectF(QPointF(0, 0), images[i].deviceIndependentSize()));
        }
    };
    // Before timing: every picture drew something.
    drawAll();
    for (const QImage& image : images) {
        QImage blank(image.size(), image.format());
        blank.setDevicePixelRatio(ratio);
        blank.fill(Qt::transparent);
        if (image.isNull() || image == blank) {
            state.SkipWithError("a picture drew nothing");
            return;
        }
    }
    for (auto _ : state) {
        drawAll();
        benchmark::DoNotOptimize(images.front().constBits());
    }
}

BENCHMARK(drawStartPictures)
    ->Name("Pictures/the first frame's pictures drawn, at ratio")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

} // namespace
