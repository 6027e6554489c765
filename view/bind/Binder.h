#pragma once
// Binds each model control to its widget, one function per kind. The model is the only truth: a
// program move reaches the widget with its signals blocked, a user move reaches the model once,
// through WindowModel::Deliver. No arithmetic or text is made here.

#include <functional>

class ChoiceGroup;
class GroupButton;
class PageBook;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QSlider;
class QStackedWidget;
class QWidget;
template <class T> class QList;
class Slider;
struct Binding;
class ValueLabel;
class ValuePanel;

namespace Binder {

void Bind(Binding& b, Slider& model, QSlider* widget);
// Latching buttons (group index > 0) join one exclusive group per parent widget and group index.
void Bind(Binding& b, GroupButton& model, QAbstractButton* widget);
// Creates one radio button per item.
void Bind(Binding& b, ChoiceGroup& model, QGroupBox* widget);
// The panel shows the model's caption; its tooltip is the whole caption where the box shows only
// part of it, then the model's description; a screen reader gets the description.
void Bind(ValuePanel& model, ValueLabel* widget);
// `prepare` runs before a page is shown (the window builds the page there the first time).
void Bind(PageBook& model, QStackedWidget* widget, std::function<void(int)> prepare);
// A cover panel that is only shown or hidden; while it shows, the widgets under it can be neither
// seen nor used, so they are disabled (no focus, no typing) but keep their text. `makeCovered`
// makes them the first time the cover hides: until then nothing could see or use them, and the
// start page, which shows the cover, needs neither their widgets nor their fonts for its frame.
void BindCover(ValuePanel& model, QWidget* cover, std::function<QList<QWidget*>()> makeCovered);

} // namespace Binder
