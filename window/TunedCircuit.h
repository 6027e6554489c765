#pragma once
// The three pages as one chain, the way a radio builder works: a variable capacitor (with C1 in
// series and C2 across) should cover a band; which inductance does that take, and how many turns
// on the former? Values are carried from one page to the next, the capacitor's tuning range is
// shown on the resonance page's scale with its L, and the inductance for a band is found there.
// Every slider is moved as the wishes move it (window/Wishes.h): the same click and user's move.

#include "window/Wishes.h"

#include <string>
#include <string_view>
#include <vector>

// What is carried to the resonance page: the coil's inductance, or one of the capacitor
// combination's results.
enum class Carry { Inductance, LeastCapacitance, GreatestCapacitance };

// After a carry: `reached` when the resonance page shows the carried value (to its panel's
// digits); otherwise `line` names the nearest value it reaches, which is set. Nothing is set after
// a fault (reported by the window).
struct Carried {
    bool moved;
    bool reached;
    std::string line;
};
// Shows the resonance page and sets its L (or C) slider and range to the value nearest the carried
// one, as the wishes compare them; of two as near, the range latched now.
Carried CarryToResonance(WindowModel& form, Carry what);
// The slider a carry moves: the window gives it the keyboard focus afterwards.
Slider& CarriedSlider(WindowModel& form, Carry what);

// The value nearest `wanted` (uH or pF) that the slider reaches in any of its ranges,
// tried on a scratch copy of the page as a click on the range and a move of the slider. Reached:
// the panel would show the wanted value as it shows the one found.
struct RangeValue {
    GroupButton ResonanceCalculator::*range;
    int position;
    double value;
    bool reached;
};
RangeValue PositionForValue(const ResonanceCalculator& page, const TunedSlider& tuned, double wanted);

// Shows (and then follows) the tuning range of the capacitor combination on the variable-capacitor
// page on the resonance page, which it shows; or hides it again. Nothing of it is kept after the run.
void ShowTuningRange(WindowModel& form, bool shown);
bool TuningRangeShown(const WindowModel& form);

// The bands the resonance page offers to find the inductance for: today's bands by name (Bands.h),
// each with its range: "Mittelwellenband (MW): 526,5 … 1606,5 kHz".
std::vector<std::string> BandChoices(std::string_view separator);

// The inductance for a band, chosen from BandChoices or typed as a range ("3,5 … 3,8 MHz"), with
// the tuning range shown: L is set to the reachable value nearest the one that centres the band in
// the tuning range on the log scale and for which the range covers the whole band. Where the
// capacitor's ratio is too small, `line` says by how much and which C1 and C2 on the capacitor page
// fit the band best, or that none does, and nothing moves; also where no reachable L covers it.
WishAnswer InductanceForBand(WindowModel& form, std::string_view typed);

// Shows the coil page for its turns wish, asked with the resonance page's inductance as the
// starting text (in uH, as the wish reads it).
WishQuestion TurnsForCircuit(WindowModel& form);
