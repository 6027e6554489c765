#pragma once
// What a page's widgets are bound to: the window model, which does all the work, and the window's
// focus port, which tells the model's sliders whether their widget holds the keyboard focus.

class TForm1;
class WidgetFocus;

struct Binding {
    TForm1& form;
    WidgetFocus& focus;
};
