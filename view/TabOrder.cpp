#include "view/TabOrder.h"

#include <QGroupBox>
#include <QWidget>

#include <algorithm>

namespace {

QWidget* readingBlock(QWidget* widget, QWidget* area)
{
    for (QWidget* w = widget; w && w != area; w = w->parentWidget())
        if (qobject_cast<QGroupBox*>(w))
            return w;
    return widget;
}

} // namespace

// Widgets of one block keep the order they were made in.
QList<QWidget*> ReadingOrder(QWidget* area)
{
    QList<QWidget*> focusable;
    for (QWidget* w : area->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            focusable << w;
    auto place = [area](QWidget* w) {
        const QPoint p = readingBlock(w, area)->mapTo(area, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    std::stable_sort(focusable.begin(), focusable.end(),
                     [&place](QWidget* a, QWidget* b) { return place(a) < place(b); });
    return focusable;
}

void ChainTabs(const QList<QWidget*>& order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
