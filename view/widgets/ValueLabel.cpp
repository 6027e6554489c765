#include "view/widgets/ValueLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// A pixel clear of the frame on either side: glyphs reach past their advance by antialiasing.
int roomFor(const QLabel& label)
{
    return label.contentsRect().width() - 2;
}

} // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {}

QFont ValueLabel::FittedFont() const
{
    QFont f = font();
    const int room = roomFor(*this);
    // Pixel sizes keep the steps even on every screen; a font set in points is measured as it is.
    for (int size = f.pixelSize(); size > MinimumPixelSize && QFontMetrics(f).horizontalAdvance(text()) > room;)
        f.setPixelSize(--size);
    return f;
}

QString ValueLabel::ShownText() const
{
    const QFontMetrics metrics(FittedFont());
    const int room = roomFor(*this);
    if (metrics.horizontalAdvance(text()) <= room)
        return text();
    return metrics.elidedText(text(), Qt::ElideRight, room);
}

void ValueLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QString shown = ShownText();
    // The whole text where the box shows only part of it; no tip where it shows all.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
    painter.setFont(FittedFont());
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
