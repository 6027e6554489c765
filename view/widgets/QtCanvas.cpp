#include "view/widgets/QtCanvas.h"

#include "view/style/Colours.h"
#include "view/widgets/Fonts.h"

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

bool QtCanvas::Resize(QSize size, qreal devicePixelRatio)
{
    if (size == size_ && devicePixelRatio == Ratio() && !image_.isNull())
        return false;
    size_ = size;
    SetRatio(devicePixelRatio);
    // Sized as the platform sizes the box's own device pixels (a grab of it), by the canvas's rounding.
    image_ = QImage(DeviceWidth(), DeviceHeight(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(ground);
    texts_.clear(); // laid out for the old image
    return true;
}

// Every line, outline and text background arrives here as a block of device pixels, placed by the
// canvas's one rounding rule, and is written directly: no painter, so neither QPainter's rules for
// pens (end points included, outlines one pixel larger) nor its own rounding of fractional edges
// come into play, and the marker's blocks on every move cost no painter set-up.
void QtCanvas::FillDevice(int x, int y, int w, int h, Colour c)
{
    const QRect device = QRect(x, y, w, h) & image_.rect();
    if (device.isEmpty())
        return;
    const QRgb pixel = 0xFF000000u | c;
    const qsizetype stride = image_.bytesPerLine();
    uchar* row = image_.bits() + device.top() * stride; // once: bits() may copy a shared image
    for (int n = device.height(); n > 0; --n, row += stride)
        std::fill_n(reinterpret_cast<QRgb*>(row) + device.left(), device.width(), pixel);
    drawn(device);
}

// Reports the logical pixels that cover the changed device pixels.
void QtCanvas::drawn(const QRect& device)
{
    if (!OnDrawn)
        return;
    const qreal ratio = Ratio();
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    OnDrawn(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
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
    // Top-left at (x, y) on an opaque block of the brush colour, both on the device pixel the
    // canvas's rule gives, so a label keeps its place against the ticks at any ratio.
    Fill(x, y, laidOut.box.width(), laidOut.box.height(), BrushColour());
    const qreal ratio = Ratio();
    const QPointF at(DeviceSpan(x, 1, ratio).start / ratio, DeviceSpan(y, 1, ratio).start / ratio);
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(rgb(FontColour()));
    painter.drawStaticText(at, laidOut.text);
    painter.end();
    // Glyphs may reach a pixel beyond their advance.
    drawn(QRect(QPoint(DeviceSpan(x - 1, 1, ratio).start, DeviceSpan(y - 1, 1, ratio).start),
                QSize(DeviceSpan(0, laidOut.box.width() + 2, ratio).length,
                      DeviceSpan(0, laidOut.box.height() + 2, ratio).length)));
}
