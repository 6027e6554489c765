#include "view/widgets/ScalePaintBox.h"

#include <QPaintEvent>
#include <QPainter>

ScalePaintBox::ScalePaintBox(QWidget* parent)
    : QWidget(parent), canvas_(parent ? parent->contentsRect().size() : QSize(), devicePixelRatioF())
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the image covers the whole box
    // What the paint handler draws is shown by this very paint; asking for another would never end.
    canvas_.OnDrawn = [this](const QRect& changed) {
        if (!painting_)
            update(changed);
    };
}

void ScalePaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (canvas_.Resize(size(), devicePixelRatioF())) {
        drawn_ = false;
        update();
    }
}

void ScalePaintBox::paintEvent(QPaintEvent* event)
{
    // The window may have moved to a screen of another resolution.
    if (canvas_.Resize(size(), devicePixelRatioF()))
        drawn_ = false;
    if (!drawn_) {
        painting_ = true;
        if (OnPaint)
            OnPaint();
        painting_ = false;
        drawn_ = true;
        // A paint of part of the box that found the image gone shows the rest at once too.
        if (!QRegion(rect()).subtracted(event->region()).isEmpty())
            update();
    }
    // The painter is clipped to the event's region: only that part of the image is copied.
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}
