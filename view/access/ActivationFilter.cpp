#include "view/access/ActivationFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

ActivationFilter::ActivationFilter(QObject* parent, Kind kind, std::function<void(QWidget*)> activate)
    : QObject(parent), kind_(kind), activate_(std::move(activate))
{
}

bool ActivationFilter::eventFilter(QObject* watched, QEvent* event)
{
    bool activates = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        activates = key == Qt::Key_Return || key == Qt::Key_Enter || (kind_ == Link && key == Qt::Key_Space);
    } else if (event->type() == QEvent::MouseButtonRelease && kind_ == Link) {
        activates = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    }
    if (activates)
        activate_(static_cast<QWidget*>(watched));
    return activates;
}

void PressOnEnter(QAbstractButton* button)
{
    // shared, gone with the application
    static auto* filter = new ActivationFilter(qApp, ActivationFilter::Button,
                                               [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); });
    button->installEventFilter(filter);
}
