#pragma once
// The keyboard's path through a page: top to bottom, then left to right, by the widgets' places; a
// radio group is one block, its items following each other at the group's place.

#include <QList>

class QWidget;

// The widgets of `area` that Tab reaches, in reading order.
QList<QWidget*> ReadingOrder(QWidget* area);

// Tab goes from each widget to the next, in this order.
void ChainTabs(const QList<QWidget*>& order);
