#include "view/bind/WidgetFocus.h"

#include <QApplication>
#include <QSlider>

void WidgetFocus::Add(const Slider& model, QSlider* widget)
{
    sliders_.insert(widget, &model); // a page's widgets live as long as the window
}

const Slider* WidgetFocus::Holder() const
{
    return sliders_.value(QApplication::focusWidget(), nullptr);
}

void WidgetFocus::Give(const Slider& model)
{
    if (QWidget* widget = sliders_.key(&model, nullptr))
        widget->setFocus(Qt::OtherFocusReason);
}

void WidgetFocus::Clear()
{
    // The window's own focus child counts while the window is inactive too: it is what Qt gives
    // the focus back to when the window is activated.
    QWidget* held = window_->focusWidget();
    if (held == window_)
        return;
    if (!held || qobject_cast<QSlider*>(held) || (pages_ && pages_->isAncestorOf(held)))
        window_->setFocus(Qt::OtherFocusReason);
}
