#pragma once
// The window model's focus port in the real window: a slider model has the focus exactly while its
// widget holds Qt's keyboard focus. Sliders of pages not built yet have no widget and no focus.

#include "model/Controls.h"

#include <QHash>

class QSlider;
class QWidget;

class WidgetFocus : public FocusPort {
public:
    explicit WidgetFocus(QWidget* window) : window_(window) {}

    void Add(const Slider& model, QSlider* widget);
    // The notebook: a focus inside it would be moved by Qt to the next page's first widget.
    void SetPages(QWidget* pages) { pages_ = pages; }

    const Slider* Holder() const override;
    // Gives the keyboard focus to the model's widget, as a user's move does; in an inactive window
    // (a dialog is open) it takes it when the window is active again.
    void Give(const Slider& model);
    // The window itself takes the focus from a slider, from a page, or when nothing holds it yet
    // (Qt would otherwise focus the first slider when the window is activated). A note box keeps it.
    void Clear() override;

private:
    QWidget* window_;
    QWidget* pages_ = nullptr;
    QHash<QWidget*, const Slider*> sliders_;
};
