#pragma once
// Working backwards from what the user knows: a value typed into a small dialog sets the slider
// that gives it, instead of the user hunting for it by trial. Each wish moves one slider as a user
// would (after latching its range, on the resonance page), so the page stays live afterwards.

#include "window/WindowModel.h"

#include <string>
#include <string_view>

enum class Wish {
    TurnsForInductance,      // coil page: AnzTrack for an inductance in uH
    CapacitanceForFrequency, // resonance page: skCTrack in its ranges for a frequency
    InductanceForFrequency,  // resonance page: skLTrack in its ranges for a frequency
};

// What the dialog shows: its title (also the menu entry without its "…"), the prompt above the
// entry, and the entry's starting text, the value the page shows now in the user's number format.
struct WishQuestion {
    std::string title, prompt, start;
};
WishQuestion Question(const WindowModel& form, Wish wish);

// After the user's answer: `moved` when the slider was moved (as the user's move: the window gives
// it the keyboard focus afterwards); `done` closes the dialog (set as wished, or a fault was reported); otherwise
// `line` says in one line why it stays open: the text was no value or no position gives one (nothing
// changed), or the panel cannot show the wish (beyond the range, or between two positions' values
// as the panel's digits tell them apart) and the nearest reachable value is set.
struct WishAnswer {
    bool moved;
    bool done;
    std::string line;
};
WishAnswer Grant(WindowModel& form, Wish wish, std::string_view typed);

// The slider the wish moves: the window gives it the keyboard focus afterwards, as a user's hand
// on it would leave it.
Slider& MovedSlider(WindowModel& form, Wish wish);

// Latches `range` and moves the resonance page's `slider` to `position` as one user action, the
// way a user's click on the range button and move of the slider would. False after a fault, which
// the window has reported.
bool SetTunedSlider(WindowModel& form, const TunedSlider& slider, GroupButton ResonanceCalculator::*range,
                    int position);
