#pragma once
// The user's hand on the window model: where the keyboard focus is, and what mouse and keys do to a
// slider (it takes the focus, then moves). The window model's focus port in the Qt-free tests.

#include "model/Controls.h"
#include "window/Form1.h"

class UserHand : public FocusPort {
public:
    UserHand() = default;
    explicit UserHand(TForm1& form) { form.SetFocusPort(*this); }

    // For sliders without a window.
    void Attach(Slider& slider) { slider.SetFocusPort(this); }

    const Slider* Holder() const override { return holder_; }
    void Clear() override { holder_ = nullptr; }

    void MoveTo(Slider& s, int v)
    {
        holder_ = &s;
        s.SetPosition(v);
    }
    void LineStep(Slider& s, int direction) { MoveTo(s, s.Position() + direction); }
    void PageStep(Slider& s, int direction) { MoveTo(s, s.Position() + direction * s.PageSize()); }
    void Home(Slider& s) { MoveTo(s, s.Min()); }
    void End(Slider& s) { MoveTo(s, s.Max()); }

private:
    const Slider* holder_ = nullptr;
};

// A window model driven by a user's hand.
struct TestForm : TForm1 {
    TestForm() { SetFocusPort(user); }
    UserHand user;
};
