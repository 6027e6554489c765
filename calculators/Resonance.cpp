#include "calculators/Resonance.h"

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
    return FormatFixed(s.SkC, s.sk60 ? 1 : 0, separator) + "  pF";
}

std::string inductanceText(const ResonanceState& s, std::string_view separator)
{
    return FormatFixed(s.SkL, s.sk10 ? 2 : s.sk100 ? 1 : 0, separator) + "  uH";
}

} // namespace

std::string FrequencyText(double mhz, std::string_view separator)
{
    return frequencyTextAs(mhz, mhz, separator);
}

ResonanceTexts ResonanceDisplay(const ResonanceState& circuit, std::string_view separator)
{
    double f = ThomsonFrequency(circuit.SkL, circuit.SkC);
    return {capacitanceText(circuit, separator), inductanceText(circuit, separator), FrequencyText(f, separator), f,
            ResonanceBuilderText(f, separator)};
}

std::string ResonanceCopyLine(const ResonanceTexts& shown)
{
    return "Schwingkreis: C = " + SingleSpaced(shown.skCPanel) + ", L = " + SingleSpaced(shown.skLPanel) +
           ", f = " + SingleSpaced(shown.skFPanel) + (shown.skFFigures.empty() ? "" : "; " + shown.skFFigures);
}

double Wavelength(double mhz)
{
    return Divide(299.792458, mhz); // the speed of light in 10^6 m/s
}

const Band* BandOf(double mhz)
{
    for (const Band& band : Bands)
        if (band.start <= mhz && mhz <= band.end)
            return &band;
    return nullptr;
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
    const Band* band = BandOf(mhz);
    if (!band)
        return text + "zwischen den Bändern";
    if (band->name == "LW")
        return text + "Langwellenband (LW)";
    if (band->name == "MW")
        return text + "Mittelwellenband (MW)";
    if (band->name.empty()) // a bar the scale leaves without a figure
        return text + "Band " + FormatFixed(band->start, 1, separator) + " … " + FormatFixed(band->end, 1, separator) +
               " MHz";
    return text + std::string(band->name) + "-m-Band";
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

const TunedSlider CapacitanceSlider{&ResonanceCalculator::skCTrack,
                                    &ResonanceCalculator::skCPanel,
                                    {&ResonanceCalculator::sk60, &ResonanceCalculator::sk600}};
const TunedSlider InductanceSlider{&ResonanceCalculator::skLTrack,
                                   &ResonanceCalculator::skLPanel,
                                   {&ResonanceCalculator::sk10, &ResonanceCalculator::sk100,
                                    &ResonanceCalculator::sk1000}};

std::optional<RangeWish> PositionForFrequency(const ResonanceCalculator& circuit, const TunedSlider& tuned,
                                              double wanted)
{
    // The latched range first, so that a tie keeps it.
    std::vector<GroupButton ResonanceCalculator::*> ranges = tuned.ranges;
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

// The user's move by one, and a refresh, also at the slider's bound.
const std::array<StepRow<ResonanceCalculator>, 4> ResonanceCalculator::Steps = {{
    {&ResonanceCalculator::skCDownButton, &ResonanceCalculator::skCTrack, -1, &ResonanceCalculator::ShowResonance},
    {&ResonanceCalculator::skCUpButton, &ResonanceCalculator::skCTrack, +1, &ResonanceCalculator::ShowResonance},
    {&ResonanceCalculator::skLDownButton, &ResonanceCalculator::skLTrack, -1, &ResonanceCalculator::ShowResonance},
    {&ResonanceCalculator::skLUpButton, &ResonanceCalculator::skLTrack, +1, &ResonanceCalculator::ShowResonance},
}};

ResonanceCalculator::ResonanceCalculator(const NumberFormat& format) : Scale(format), format_(format)
{
    skCTrack.OnChange = [this](MoveOrigin origin) { skCTrackChange(origin); };
    skLTrack.OnChange = [this](MoveOrigin origin) { skLTrackChange(origin); };
    sk60.OnClick = [this] { sk60Click(); };
    sk600.OnClick = [this] { sk600Click(); };
    sk10.OnClick = [this] { sk10Click(); };
    sk100.OnClick = [this] { sk100Click(); };
    sk1000.OnClick = [this] { sk1000Click(); };
    BindSteps(*this, Steps);
}

void ResonanceCalculator::ApplyDefaults()
{
    // No range button is latched yet, so the handlers store p itself, which agrees with the
    // "1 mH" and "600 pF" ranges latched at first showing.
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
    SkC = page.SkC;
    SkL = page.SkL;
    SkF = page.SkF;
    skCTrack.PlaceQuietly(page.skCTrack.Position());
    skLTrack.PlaceQuietly(page.skLTrack.Position());
    for (auto button : {&ResonanceCalculator::sk60, &ResonanceCalculator::sk600, &ResonanceCalculator::sk10,
                        &ResonanceCalculator::sk100, &ResonanceCalculator::sk1000})
        (this->*button).SetDown((page.*button).Down());
    for (auto [to, from] :
         {std::pair{&skCPanel, &page.skCPanel}, {&skLPanel, &page.skLPanel}, {&skFPanel, &page.skFPanel}})
        to->SetCaption(from->Caption(), from->Description());
    Scale.MarkerX = page.Scale.MarkerX;
}

// Slider position to value under the latched range; each range button names the value at the
// slider's maximum.
double ResonanceCalculator::capacitance() const
{
    int p = skCTrack.Position();
    return sk60.Down() ? p / 10.0 : p;
}

double ResonanceCalculator::inductance() const
{
    int p = skLTrack.Position();
    if (sk10.Down())
        return p / 100.0;
    if (sk100.Down())
        return p / 10.0;
    return p;
}

void ResonanceCalculator::ShowResonance()
{
    const std::string& separator = format_.separator;
    ResonanceTexts t;
    try {
        t = ResonanceDisplay(State(), separator);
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
    Scale.DrawMarker(SkF);
}

std::string ResonanceCalculator::CopyLine() const
{
    return ResonanceCopyLine({skCPanel.Caption(), skLPanel.Caption(), skFPanel.Caption(), SkF, skFPanel.Description()});
}

void ResonanceCalculator::skCTrackChange(MoveOrigin origin)
{
    SkC = capacitance();
    if (origin == MoveOrigin::User)
        ShowResonance();
}

void ResonanceCalculator::skLTrackChange(MoveOrigin origin)
{
    SkL = inductance();
    if (origin == MoveOrigin::User)
        ShowResonance();
}

// A range button keeps the slider where it is and re-reads the value under the new range.
void ResonanceCalculator::sk60Click()
{
    SkC = capacitance();
    ShowResonance();
}
void ResonanceCalculator::sk600Click()
{
    SkC = capacitance();
    ShowResonance();
}
void ResonanceCalculator::sk10Click()
{
    SkL = inductance();
    ShowResonance();
}
void ResonanceCalculator::sk100Click()
{
    SkL = inductance();
    ShowResonance();
}
void ResonanceCalculator::sk1000Click()
{
    SkL = inductance();
    ShowResonance();
}

void ResonanceCalculator::ClientPaint()
{
    Scale.DrawScale();
    Scale.DrawMarker(SkF);
}
