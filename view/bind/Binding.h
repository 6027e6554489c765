#pragma once
// What a page's widgets are bound to: the window model, which does all the work, and each bound
// slider's widget, for what must reach a widget from its model (the focus after a wished value).

#include <QHash>

class QSlider;
class Slider;
class WindowModel;

struct Binding {
    WindowModel& form;
    QHash<const Slider*, QSlider*> sliders;
};
