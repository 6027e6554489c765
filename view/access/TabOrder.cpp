#include "view/access/TabOrder.h"

#include <QGroupBox>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* tabStopProperty = "tirafonTabStop";

QWidget* readingBlock(QWidget* widget, QWidget* area)
{
    for (QWidget* w = widget; w && w != area; w = w->parentWidget())
        if (qobject_cast<QGroupBox*>(w))
            return w;
    return widget;
}

} // namespace

// Blocks whose heights overlap stand on one line and are read left to right, so a slider comes
// before the range buttons beside it even where those sit a pixel higher. Widgets of one block
// keep the order they were made in.
QList<QWidget*> ReadingOrder(QWidget* area)
{
    struct Stop {
        QWidget* widget;
        QRect block; // in area's coordinates
    };
    QList<Stop> stops;
    for (QWidget* w : area->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) || w->property(tabStopProperty).toBool()) {
            QWidget* block = readingBlock(w, area);
            stops.push_back({w, QRect(block->mapTo(area, QPoint(0, 0)), block->size())});
        }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.block.top() < b.block.top(); });

    QList<QWidget*> order;
    for (qsizetype first = 0; first < stops.size();) {
        // A line: every block that starts above the bottom of the line's topmost one.
        qsizetype end = first + 1;
        while (end < stops.size() && stops[end].block.top() <= stops[first].block.bottom())
            ++end;
        std::stable_sort(stops.begin() + first, stops.begin() + end,
                         [](const Stop& a, const Stop& b) { return a.block.left() < b.block.left(); });
        for (qsizetype i = first; i < end; ++i)
            order << stops[i].widget;
        first = end;
    }
    return order;
}

void MarkTabStop(QWidget* widget)
{
    widget->setProperty(tabStopProperty, true);
}

QWidget* NextStop(const QList<QWidget*>& order, QWidget* from, bool next)
{
    if (order.isEmpty())
        return nullptr;
    const qsizetype at = order.indexOf(from);
    if (at < 0)
        return next ? order.first() : order.last();
    const qsizetype n = order.size();
    return order[(at + (next ? 1 : n - 1)) % n];
}
