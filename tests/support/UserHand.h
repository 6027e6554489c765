#pragma once
// The user's hand on the window model: what mouse and keys do to a slider, each a user's move.

#include "model/Controls.h"
#include "window/WindowModel.h"

struct UserHand {
    void MoveTo(Slider& s, int v) { s.Move(v); }
    void LineStep(Slider& s, int direction) { MoveTo(s, s.Position() + direction); }
    void PageStep(Slider& s, int direction) { MoveTo(s, s.Position() + direction * s.PageSize()); }
    void Home(Slider& s) { MoveTo(s, s.Min()); }
    void End(Slider& s) { MoveTo(s, s.Max()); }
};

// A window model driven by a user's hand, writing its numbers as a German user sees them.
struct TestForm : WindowModel {
    TestForm() { Format = NumberFormat{","}; }
    UserHand user;
};
