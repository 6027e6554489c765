#include "window/TunedCircuit.h"

#include "calculators/Bands.h"
#include "calculators/TuningRange.h"
#include "common/Nearest.h"
#include "common/UStandard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const TunedSlider& tuned(Carry what)
{
    return what == Carry::Inductance ? InductanceSlider : CapacitanceSlider;
}

// How far apart two positive values lie on the log scale: 1 against 2 as far as 100 against 200.
double apart(double value, double wanted)
{
    return std::abs(std::log(value / wanted));
}

// The latched range first, so that a tie keeps it.
std::vector<GroupButton ResonanceCalculator::*> rangesOf(const ResonanceCalculator& page, const TunedSlider& slider)
{
    std::vector<GroupButton ResonanceCalculator::*> ranges = slider.Ranges();
    std::stable_partition(ranges.begin(), ranges.end(), [&page](auto range) { return (page.*range).Down(); });
    return ranges;
}

// Every value the slider reaches, as the page gets it after the click and the move: `visit(range,
// position, value)` for each in the order of rangesOf.
template <class Visit> void eachValue(const ResonanceCalculator& page, const TunedSlider& slider, Visit visit)
{
    ResonanceCalculator trial(page.Format());
    Slider& s = trial.*slider.slider;
    const bool inductance = slider.slider == InductanceSlider.slider;
    for (auto range : rangesOf(page, slider))
        for (int p = s.Min(); p <= s.Max(); ++p) {
            trial.Take(page);
            trial.Tuning.reset(); // no ranges drawn or texts made for a try
            (trial.*range).Click();
            s.SetPosition(p); // its handler stores the value
            visit(range, p, inductance ? trial.SkL : trial.SkC);
        }
}

std::string valuePanel(const ResonanceCalculator& page, const TunedSlider& slider, double value)
{
    ResonanceState s = page.State();
    (slider.slider == InductanceSlider.slider ? s.SkL : s.SkC) = value;
    const ResonanceTexts t = ResonanceDisplay(s, page.Format().separator);
    return slider.slider == InductanceSlider.slider ? t.skLPanel : t.skCPanel;
}

// None where the coil has no inductance (the closed form beyond its range).
std::optional<double> carried(const WindowModel& form, Carry what)
{
    switch (what) {
    case Carry::Inductance:
        return form.coil.Indukt;
    case Carry::LeastCapacitance:
        return form.varcap.CMinRes;
    case Carry::GreatestCapacitance:
        break;
    }
    return form.varcap.CMaxRes;
}

std::string carriedText(const WindowModel& form, Carry what)
{
    switch (what) {
    case Carry::Inductance:
        return SingleSpaced(form.coil.InduktPanel.Caption());
    case Carry::LeastCapacitance:
        return SingleSpaced(form.varcap.cMinResPanel.Caption());
    case Carry::GreatestCapacitance:
        break;
    }
    return SingleSpaced(form.varcap.cMaxResPanel.Caption());
}

std::string ratioText(double ratio, std::string_view separator)
{
    return "1 : " + FormatFixed(ratio, 2, separator);
}

// The C1 and C2 the capacitor page reaches, each as its page stores it after a click on the range
// and a move of the slider (its own page is left alone).
struct Fixed {
    std::vector<double> series, parallel;
};
Fixed reachableFixed(const NumberFormat& format)
{
    Fixed f;
    VarCapCalculator trial(format);
    trial.ApplyDefaults();
    trial.LatchDefaults();
    for (GroupButton* range : {&trial.ser1, &trial.ser2})
        for (int p = trial.cSerTrack.Min(); p <= trial.cSerTrack.Max(); ++p) {
            trial.cSerTrack.SetPosition(trial.cSerTrack.Min());
            range->Click();
            trial.cSerTrack.SetPosition(p);
            f.series.push_back(trial.CSer);
        }
    for (GroupButton* range : {&trial.par1, &trial.par2})
        for (int p = trial.cParTrack.Min(); p <= trial.cParTrack.Max(); ++p) {
            trial.cParTrack.SetPosition(trial.cParTrack.Min());
            range->Click();
            trial.cParTrack.SetPosition(p);
            f.parallel.push_back(trial.CPar);
        }
    return f;
}

// Why the capacitor cannot cover the band, and the C1 and C2 that would: of those whose ratio is
// enough, the least ratio, which spreads the band widest over the capacitor's turn.
std::string tooLittleRatio(const WindowModel& form, double have, double needed)
{
    const std::string& separator = form.Format.separator;
    std::string line = "Der Drehkondensator stimmt " + ratioText(have, separator) + " ab, das Band braucht " +
                       ratioText(needed, separator) + ": es fehlt der Faktor " +
                       FormatFixed(needed / have, 2, separator) + ".";
    const VarCapCalculator& v = form.varcap;
    const Fixed fixed = reachableFixed(form.Format);
    std::optional<VarCapState> best, widest;
    double bestRatio = std::numeric_limits<double>::infinity(), widestRatio = 0;
    for (double c1 : fixed.series)
        for (double c2 : fixed.parallel) {
            const double ratio = TuningRatio(SeriesParallel(v.CMin, c1, c2), SeriesParallel(v.CMax, c1, c2));
            if (ratio >= needed && ratio < bestRatio) {
                best = VarCapState{v.CMin, v.CMax, c1, c2};
                bestRatio = ratio;
            }
            if (ratio > widestRatio) {
                widest = VarCapState{v.CMin, v.CMax, c1, c2};
                widestRatio = ratio;
            }
        }
    auto named = [&separator](const VarCapState& s) {
        const VarCapTexts t = VarCapDisplay(s, separator);
        return "C1 = " + SingleSpaced(t.cSerPanel) + " und C2 = " + SingleSpaced(t.cParPanel);
    };
    if (best)
        return line + " Am besten passen " + named(*best) + " (" + ratioText(bestRatio, separator) + ").";
    return line + " Keine Serien- oder Parallelkapazität der Drehkondensator-Seite reicht; am weitesten kommen " +
           named(*widest) + " (" + ratioText(widestRatio, separator) + ").";
}

std::optional<FrequencyRange> readBand(std::string_view typed, std::string_view separator)
{
    const std::vector<NamedBand> bands = NamedBands();
    for (const NamedBand& band : bands)
        if (typed.substr(0, band.name.size()) == band.name &&
            (typed.size() == band.name.size() || typed[band.name.size()] == ':'))
            return FrequencyRange{band.start, band.end};
    return ReadBand(typed, separator);
}

} // namespace

RangeValue PositionForValue(const ResonanceCalculator& page, const TunedSlider& slider, double wanted)
{
    std::optional<RangeValue> best;
    eachValue(page, slider, [&](auto range, int p, double value) {
        if (!best || Nearer(value, best->value, wanted))
            best = RangeValue{range, p, value, false};
    });
    // The page with the range latched shows the value's digits.
    ResonanceCalculator shown(page.Format());
    shown.Take(page);
    (shown.*best->range).SetDown(true);
    best->reached = valuePanel(shown, slider, best->value) == valuePanel(shown, slider, wanted);
    return *best;
}

Carried CarryToResonance(WindowModel& form, Carry what)
{
    const std::optional<double> wanted = carried(form, what);
    const TunedSlider& slider = tuned(what);
    if (!wanted || !(*wanted > 0) || !std::isfinite(*wanted))
        return {false, false, "Die Spule hat hier keine Induktivität zum Übernehmen"};
    const RangeValue found = PositionForValue(form.resonance, slider, *wanted);
    form.ResonanceButton.Click(); // as the navigation button's click, which latches it
    if (!SetTunedSlider(form, slider, found.range, found.position))
        return {true, true, {}};
    if (found.reached)
        return {true, true, {}};
    return {true, false,
            "Nächster erreichbarer Wert: " + SingleSpaced((form.resonance.*slider.panel).Caption()) + " statt " +
                carriedText(form, what)};
}

Slider& CarriedSlider(WindowModel& form, Carry what)
{
    return form.resonance.*tuned(what).slider;
}

void ShowTuningRange(WindowModel& form, bool shown)
{
    ResonanceCalculator& r = form.resonance;
    if (shown) {
        r.Tuning = CapacitorRange{form.varcap.CMinRes, form.varcap.CMaxRes};
        form.ResonanceButton.Click(); // as the navigation button's click, which latches it
    } else {
        r.Tuning.reset();
    }
    form.Deliver([&r] { r.ShowResonance(); });
}

bool TuningRangeShown(const WindowModel& form)
{
    return form.resonance.Tuning.has_value();
}

std::vector<std::string> BandChoices(std::string_view separator)
{
    std::vector<std::string> choices;
    for (const NamedBand& band : NamedBands())
        choices.push_back(std::string(band.name) + ": " + RangeText(band.start, band.end, separator));
    return choices;
}

WishAnswer InductanceForBand(WindowModel& form, std::string_view typed)
{
    const std::string& separator = form.Format.separator;
    ResonanceCalculator& r = form.resonance;
    if (!r.Tuning)
        return {false, false, "Zuerst auf der Drehkondensator-Seite den Abstimmbereich zeigen."};
    const std::optional<FrequencyRange> band = readBand(typed, separator);
    if (!band)
        return {false, false,
                "Bitte ein Band der Liste wählen oder einen Bereich eingeben, z. B. 3" + separator + "5 … 3" +
                    separator + "8 MHz."};
    const CapacitorRange c = *r.Tuning;
    const double have = TuningRatio(c.cMin, c.cMax), needed = BandRatio(*band);
    if (have < needed)
        return {false, false, tooLittleRatio(form, have, needed)};

    const double centring = CentringInductance(*band, c);
    std::optional<RangeValue> best;
    eachValue(r, InductanceSlider, [&](auto range, int p, double l) {
        const FrequencyRange tunes = TuningRangeOf(l, c);
        if (tunes.low <= band->low && band->high <= tunes.high &&
            (!best || apart(l, centring) < apart(best->value, centring)))
            best = RangeValue{range, p, l, true};
    });
    if (!best)
        return {false, false,
                "Keine Induktivität der Seite deckt das Band mit diesem Drehkondensator ab; es bräuchte " +
                    FormatFixed(centring, 2, separator) + " uH."};
    SetTunedSlider(form, InductanceSlider, best->range, best->position); // a fault is reported
    return {true, true, {}};
}

WishQuestion TurnsForCircuit(WindowModel& form)
{
    WishQuestion q = Question(form, Wish::TurnsForInductance);
    q.start = FormatFixed(form.resonance.SkL, 2, form.Format.separator);
    form.SpuleButton.Click();
    return q;
}
