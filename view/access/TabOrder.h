#pragma once
// The keyboard's path through a page: line by line from the top, each line left to right, by the
// widgets' places; a radio group is one block, its items following each other at the group's place.

#include <QList>

class QWidget;

// A widget that a click must not focus but Tab must reach (Qt::NoFocus, focused by the window's
// Tab itself).
void MarkTabStop(QWidget* widget);

// The widgets of `area` that Tab reaches, in reading order: those with tab focus and the marked.
QList<QWidget*> ReadingOrder(QWidget* area);

// The widget after (or before) `from` in `order`, coming round at the ends; the first (or last)
// when `from` is not in it; nullptr when `order` is empty.
QWidget* NextStop(const QList<QWidget*>& order, QWidget* from, bool next);
