#include "view/QtCanvas.h"

#include "view/Colours.h"
#include "view/Widgets.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// What lies under the scale's unpainted rows: the face of the panel the paint box fills.
const QColor ground = Colours::Input;

QColor rgb(Colour c)
{
    return QColor::fromRgb(static_cast<QRgb>(c));
}

} // namespace

QtCanvas::QtCanvas(QSize size, qreal devicePixelRatio) : font_(Widgets::DefaultFont())
{
    Resize(size, devicePixelRatio);
}

void QtCanvas::Resize(QSize size, qreal devicePixelRatio)
{
    if (size == size_ && devicePixelRatio == image_.devicePixelRatio() && !image_.isNull())
        return;
    size_ = size;
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(ground);
    texts_.clear(); // laid out for the old image
    if (OnDrawn)
        OnDrawn();
}

// Every line and outline arrives here as a block of whole logical pixels, so QPainter's own rules
// for pens (end points included, outlines one pixel larger) never come into play.
void QtCanvas::Fill(int x, int y, int w, int h, Colour c)
{
    if (image_.isNull())
        return;
    // At a whole-number pixel ratio a block is plain rows of device pixels, written directly: a
    // painter costs about a microsecond to set up, and the marker alone is six blocks on every
    // move. Other ratios leave the rounding of the edges to QPainter.
    const qreal ratio = image_.devicePixelRatio();
    if (const int scale = qRound(ratio); scale == ratio) {
        const QRect device = QRect(x * scale, y * scale, w * scale, h * scale) & image_.rect();
        const QRgb pixel = 0xFF000000u | c;
        const qsizetype stride = image_.bytesPerLine();
        uchar* row = image_.bits() + device.top() * stride; // once: bits() may copy a shared image
        for (int n = device.height(); n > 0; --n, row += stride)
            std::fill_n(reinterpret_cast<QRgb*>(row) + device.left(), device.width(), pixel);
    } else {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(x, y, w, h), rgb(c));
    }
    if (OnDrawn)
        OnDrawn();
}

void QtCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty() || image_.isNull())
        return;
    // The scale repaints the same two dozen labels on every paint; laying each one out once
    // spares the text shaping, which costs more than all the rest of the scale.
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        const QString s = QString::fromStdString(text);
        const QFontMetrics metrics(font_, &image_);
        LaidOut laidOut{QStaticText(s), QSize(metrics.horizontalAdvance(s), metrics.height())};
        laidOut.text.setTextFormat(Qt::PlainText);
        laidOut.text.prepare(QTransform(), font_);
        found = texts_.emplace(text, laidOut).first;
    }
    const LaidOut& laidOut = found->second;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    // Top-left at (x, y) on an opaque block of the brush colour.
    painter.fillRect(QRect(QPoint(x, y), laidOut.box), rgb(BrushColour()));
    painter.setPen(rgb(FontColour()));
    painter.drawStaticText(x, y, laidOut.text);
    if (OnDrawn)
        OnDrawn();
}
