#include "view/widgets/ValueLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Whether `text`, centred in a box `width` wide, keeps its ink Clearance pixels clear of either
// side: glyphs may reach past their advance (the first digit's bearing, antialiasing), so the
// ink's whole pixels are measured, not the advance alone.
bool clearOfFrame(const QFontMetricsF& metrics, const QString& text, int width)
{
    const qreal advance = metrics.horizontalAdvance(text);
    const qreal start = (width - advance) / 2; // where centring puts the pen
    auto clear = [&](qreal inkLeft, qreal inkRight) {
        return std::floor(start + std::min<qreal>(inkLeft, 0)) >= ValueLabel::Clearance &&
               std::ceil(start + std::max(inkRight, advance)) <= width - ValueLabel::Clearance;
    };
    // The font's furthest reach past any glyph's advance answers most texts; measuring the ink
    // itself is slow, so only a text near the frame is measured.
    if (clear(metrics.minLeftBearing(), advance - metrics.minRightBearing()))
        return true;
    const QRectF ink = metrics.tightBoundingRect(text);
    return clear(ink.left(), ink.right());
}

} // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent)
{
    fit();
}

void ValueLabel::setText(const QString& text)
{
    if (text == this->text())
        return; // most refreshes leave most panels as they were
    QLabel::setText(text);
    fit();
}

void ValueLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    const bool elided = Elided();
    fit();
    if (Elided() != elided)
        emit ElisionChanged();
}

void ValueLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    const bool elided = Elided();
    fit();
    if (Elided() != elided)
        emit ElisionChanged();
}

void ValueLabel::fit()
{
    const QString whole = text();
    const int width = contentsRect().width();
    QFont f = font();
    // Pixel sizes keep the steps even on every screen; a font set in points is measured as it is.
    for (int size = f.pixelSize(); size > MinimumPixelSize && !clearOfFrame(QFontMetricsF(f, this), whole, width);)
        f.setPixelSize(--size);
    fitted_ = f;
    const QFontMetricsF metrics(f, this);
    shown_ = whole;
    for (qreal room = width - 2 * Clearance; room > 0 && !clearOfFrame(metrics, shown_, width); --room)
        shown_ = metrics.elidedText(whole, Qt::ElideRight, room);
}

void ValueLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted_);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown_, foregroundRole());
}
