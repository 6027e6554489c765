#include "calculators/Resonance.h"

#include "calculators/Bands.h"

#include "common/Arithmetic.h"
#include "common/Nearest.h"
#include "common/NumberEntry.h"
#include "common/UStandard.h"

#include <algorithm>
#include <cctype>

#include <cmath>
#include <utility>

double ThomsonFrequency(double lMicrohenry, double cPicofarad)
{
    return Divide(159, std::sqrt(lMicrohenry * cPicofarad));
}

namespace {

// A frequency in the unit and decimals the panel shows `shown` in.
std::string frequencyTextAs(double mhz, double shown, std::string_view separator)
{
    return shown >= 1 ? FormatFixed(mhz, 2, separator) + "  MHz" : FormatFixed(mhz * 1000, 0, separator) + "  kHz";
}

std::string capacitanceText(const ResonanceState& s, std::string_view separator)
{
    return FormatFixed(s.SkC, s.cDecimals, separator) + "  pF";
}

std::string inductanceText(const ResonanceState& s, std::string_view separator)
{
    return FormatFixed(s.SkL, s.lDecimals, separator) + "  uH";
}

} // namespace

std::string FrequencyText(double mhz, std::string_view separator)
{
    return frequencyTextAs(mhz, mhz, separator);
}

ResonanceTexts ResonanceDisplay(const ResonanceState& circuit, std::string_view separator,
                                const std::optional<CapacitorRange>& tuning)
{
    double f = ThomsonFrequency(circuit.SkL, circuit.SkC);
    std::string figures = ResonanceBuilderText(f, separator);
    if (tuning) {
        figures += '\n';
        figures += TuningRangeText(TuningRangeOf(circuit.SkL, *tuning), separator);
    }
    return {capacitanceText(circuit, separator), inductanceText(circuit, separator), FrequencyText(f, separator), f,
            figures};
}

std::string ResonanceCopyLine(const ResonanceTexts& shown)
{
    std::string figures = shown.skFFigures;
    for (std::size_t at; (at = figures.find('\n')) != std::string::npos;)
        figures.replace(at, 1, "; ");
    return "Schwingkreis: C = " + SingleSpaced(shown.skCPanel) + ", L = " + SingleSpaced(shown.skLPanel) +
           ", f = " + SingleSpaced(shown.skFPanel) + (shown.skFFigures.empty() ? "" : "; " + figures);
}

double Wavelength(double mhz)
{
    return Divide(299.792458, mhz); // the speed of light in 10^6 m/s
}

std::string WavelengthText(double metres, std::string_view separator)
{
    // The decimals of three significant digits, decided on the rounded text: 99.96 m is "100 m",
    // not "100,0 m", and 9.996 m "10,0 m".
    int digits = 2;
    std::string text = FormatFixed(metres, digits, separator);
    while (digits > 0 && text.find(separator) > static_cast<std::size_t>(3 - digits)) {
        --digits;
        text = FormatFixed(metres, digits, separator);
    }
    return text + " m";
}

std::string ResonanceBuilderText(double mhz, std::string_view separator)
{
    std::string text = "Wellenlänge " + WavelengthText(Wavelength(mhz), separator) + ", ";
    const std::vector<const Allocation*> bands = BandsAt(mhz);
    if (bands.empty())
        return text + "zwischen den Bändern";
    for (std::size_t i = 0; i < bands.size(); ++i)
        text += (i ? " und " : "") + std::string(bands[i]->name);
    return text;
}

std::optional<double> ReadFrequency(std::string_view typed, std::string_view separator)
{
    std::optional<TypedNumber> n = ReadTypedNumber(typed, separator);
    if (!n || !(n->value > 0))
        return std::nullopt;
    std::string unit = n->unit;
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::tolower(c); });
    if (unit.empty() || unit == "khz")
        return n->value / 1000;
    if (unit == "hz")
        return n->value / 1e6;
    if (unit == "mhz")
        return n->value;
    if (unit == "ghz")
        return n->value * 1000;
    return std::nullopt;
}

const TunedSlider CapacitanceSlider{&ResonanceCalculator::skCTrack, &ResonanceCalculator::skCPanel};
const TunedSlider InductanceSlider{&ResonanceCalculator::skLTrack, &ResonanceCalculator::skLPanel};

std::vector<GroupButton ResonanceCalculator::*> TunedSlider::Ranges() const
{
    std::vector<GroupButton ResonanceCalculator::*> buttons;
    for (const RangeRow<ResonanceCalculator>& row : ResonanceCalculator::Ranges)
        if (row.slider == slider)
            buttons.push_back(row.button);
    return buttons;
}

std::optional<RangeWish> PositionForFrequency(const ResonanceCalculator& circuit, const TunedSlider& tuned,
                                              double wanted)
{
    // The latched range first, so that a tie keeps it.
    std::vector<GroupButton ResonanceCalculator::*> ranges = tuned.Ranges();
    std::stable_partition(ranges.begin(), ranges.end(), [&circuit](auto range) { return (circuit.*range).Down(); });

    ResonanceCalculator trial(circuit.Format());
    Slider& slider = trial.*tuned.slider;
    std::optional<RangeWish> best;
    for (auto range : ranges) {
        for (int p = slider.Min(); p <= slider.Max(); ++p) {
            trial.Take(circuit);
            try {
                (trial.*range).Click();
                slider.Move(p);
            } catch (const ArithmeticFault&) {
                continue; // a click or move that faults is no answer
            }
            const double f = trial.SkF;
            if (!best || Nearer(f, best->frequency, wanted))
                best = RangeWish{range, p, f, false};
        }
    }
    // The wish in the panel's unit and decimals for the value set: 999,62 kHz shows "1000  kHz", and
    // so does a wish of 1 MHz. The separator makes no difference to the comparison.
    if (best)
        best->reached = FrequencyText(best->frequency, ".") == frequencyTextAs(wanted, best->frequency, ".");
    return best;
}

// The units are the latched ranges' (pF or uH), so the captions name none; the panels' texts write
// them, beside the frequency's kHz/MHz rule.
const std::array<TrackRow<ResonanceCalculator>, 2> ResonanceCalculator::Tracks = {{
    {MEMBER(ResonanceCalculator, skCTrack), MEMBER(ResonanceCalculator, skCPanel), "Kapazität", "", "Kapazität"},
    {MEMBER(ResonanceCalculator, skLTrack), MEMBER(ResonanceCalculator, skLPanel), "Induktivität", "", "Induktivität"},
}};

const std::array<SpokenRow<ResonanceCalculator, ValuePanel>, 1> ResonanceCalculator::Results = {{
    {MEMBER(ResonanceCalculator, skFPanel), "Frequenz"},
}};

// The user's move by one, and a refresh, also at the slider's bound.
const std::array<StepRow<ResonanceCalculator>, 4> ResonanceCalculator::Steps = {{
    {MEMBER(ResonanceCalculator, skCDownButton), &ResonanceCalculator::skCTrack, -1,
     &ResonanceCalculator::ShowResonance},
    {MEMBER(ResonanceCalculator, skCUpButton), &ResonanceCalculator::skCTrack, +1, &ResonanceCalculator::ShowResonance},
    {MEMBER(ResonanceCalculator, skLDownButton), &ResonanceCalculator::skLTrack, -1,
     &ResonanceCalculator::ShowResonance},
    {MEMBER(ResonanceCalculator, skLUpButton), &ResonanceCalculator::skLTrack, +1, &ResonanceCalculator::ShowResonance},
}};

// The value at the slider's maximum is what the caption says.
const std::array<RangeRow<ResonanceCalculator>, 5> ResonanceCalculator::Ranges = {{
    {MEMBER(ResonanceCalculator, sk60), &ResonanceCalculator::skCTrack, &ResonanceCalculator::SkC, 1, 10, 1,
     "Kapazitätsbereich 60 pF"},
    {MEMBER(ResonanceCalculator, sk600), &ResonanceCalculator::skCTrack, &ResonanceCalculator::SkC, 1, 1, 0,
     "Kapazitätsbereich 600 pF"},
    {MEMBER(ResonanceCalculator, sk10), &ResonanceCalculator::skLTrack, &ResonanceCalculator::SkL, 1, 100, 2,
     "Induktivitätsbereich 10 µH"},
    {MEMBER(ResonanceCalculator, sk100), &ResonanceCalculator::skLTrack, &ResonanceCalculator::SkL, 1, 10, 1,
     "Induktivitätsbereich 100 µH"},
    {MEMBER(ResonanceCalculator, sk1000), &ResonanceCalculator::skLTrack, &ResonanceCalculator::SkL, 1, 1, 0,
     "Induktivitätsbereich 1 mH"},
}};

ResonanceCalculator::ResonanceCalculator(const NumberFormat& format) : Scale(format), format_(format)
{
    skCTrack.OnChange = [this](MoveOrigin origin) { skCTrackChange(origin); };
    skLTrack.OnChange = [this](MoveOrigin origin) { skLTrackChange(origin); };
    BindSteps(*this, Steps);
    BindRanges(*this, Ranges, &ResonanceCalculator::ShowResonance);
}

void ResonanceCalculator::ApplyDefaults()
{
    // No range button is latched yet, so the values stay as set, which agrees with the "1 mH" and
    // "600 pF" ranges latched at first showing.
    SkL = 200;
    skLTrack.SetPosition(200);
    SkC = 500;
    skCTrack.SetPosition(500);
}

void ResonanceCalculator::LatchDefaults()
{
    sk1000.SetDown(true);
    sk600.SetDown(true);
}

void ResonanceCalculator::Take(const ResonanceCalculator& page)
{
    static_cast<ResonanceFields&>(*this) = page;
    for (const TrackRow<ResonanceCalculator>& track : Tracks) {
        (this->*track.slider).PlaceQuietly((page.*track.slider).Position());
        (this->*track.panel).ShowAs(page.*track.panel);
    }
    for (const RangeRow<ResonanceCalculator>& range : Ranges)
        (this->*range.button).SetDown((page.*range.button).Down());
    skFPanel.ShowAs(page.skFPanel);
    Scale.MarkerX = page.Scale.MarkerX;
}

ResonanceState ResonanceCalculator::State() const
{
    auto decimals = [this](Slider ResonanceCalculator::*slider) {
        const RangeRow<ResonanceCalculator>* range = LatchedRange(*this, Ranges, slider);
        return range ? range->decimals : 0;
    };
    return {SkC, SkL, decimals(&ResonanceCalculator::skCTrack), decimals(&ResonanceCalculator::skLTrack)};
}

void ResonanceCalculator::ShowResonance()
{
    const std::string& separator = format_.separator;
    ResonanceTexts t;
    try {
        t = ResonanceDisplay(State(), separator, Tuning);
        FreqToX(t.SkF); // a frequency the scale cannot place faults here, before anything is written
    } catch (const ArithmeticFault&) {
        // The frequency, its panel, tooltip and marker stay as they were, together; the values'
        // panels follow what is stored, as the copy line made from them does.
        skCPanel.SetCaption(capacitanceText(State(), separator));
        skLPanel.SetCaption(inductanceText(State(), separator));
        throw;
    }
    skCPanel.SetCaption(std::move(t.skCPanel));
    skLPanel.SetCaption(std::move(t.skLPanel));
    SkF = t.SkF;
    skFPanel.SetCaption(std::move(t.skFPanel), std::move(t.skFFigures));
    showTuning();
    Scale.DrawMarker(SkF);
}

std::string ResonanceCalculator::CopyLine() const
{
    return ResonanceCopyLine({skCPanel.Caption(), skLPanel.Caption(), skFPanel.Caption(), SkF, skFPanel.Description()});
}

void ResonanceCalculator::skCTrackChange(MoveOrigin origin)
{
    ReadRange(*this, Ranges, &ResonanceCalculator::skCTrack);
    if (origin == MoveOrigin::User)
        ShowResonance();
}

void ResonanceCalculator::skLTrackChange(MoveOrigin origin)
{
    ReadRange(*this, Ranges, &ResonanceCalculator::skLTrack);
    if (origin == MoveOrigin::User)
        ShowResonance();
}

void ResonanceCalculator::showTuning()
{
    if (Tuning) {
        const FrequencyRange range = TuningRangeOf(SkL, *Tuning);
        Scale.DrawRange(range.low, range.high);
    } else {
        Scale.EraseRange();
    }
}

void ResonanceCalculator::ClientPaint()
{
    Scale.DrawScale();
    if (Tuning)
        showTuning();
    Scale.DrawMarker(SkF);
}
