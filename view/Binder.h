#pragma once
// Pairs each model control with its widget. The model is the only truth: a program move reaches
// the widget with its signals blocked, a user move reaches the model once, through
// TForm1::Deliver. No arithmetic or text is made here.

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
class TForm1;
struct Binding;
class ValuePanel;

namespace Binder {

void Bind(Binding& b, Slider& model, QSlider* widget);
// Latching buttons (group index > 0) join one exclusive group per parent widget and group index.
void Bind(Binding& b, GroupButton& model, QAbstractButton* widget);
// Creates one radio button per item.
void Bind(Binding& b, ChoiceGroup& model, QGroupBox* widget);
void Bind(ValuePanel& model, QLabel* widget);
// Also takes the focus off any slider after a switch.
void Bind(PageBook& model, QStackedWidget* widget);
// A cover panel that is only shown or hidden; while it shows, the widgets under it can be neither
// seen nor used, so they are disabled (no focus, no typing) but keep their text.
void BindCover(ValuePanel& model, QWidget* cover, const QList<QWidget*>& covered);

// Pairs model controls with the widgets of one page by objectName:
//   Binder::Pairing(b, page)(coil.AnzTrack, "AnzTrack")(coil.AnzPanel, "AnzPanel");
class Pairing {
public:
    Pairing(Binding& b, QWidget* page) : b_(b), page_(page) {}
    Pairing& operator()(Slider& model, const char* name);
    Pairing& operator()(GroupButton& model, const char* name);
    Pairing& operator()(ChoiceGroup& model, const char* name);
    Pairing& operator()(ValuePanel& model, const char* name);

private:
    Binding& b_;
    QWidget* page_;
};

// The named child of `root`; a missing name is a programming error caught at start-up.
template <class W>
W* Find(QWidget* root, const char* name);

} // namespace Binder

#include "view/Binder.inl"
