#include "calculators/Resonance.h"

#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <cmath>
#include <utility>

double ThomsonFrequency(double lMicrohenry, double cPicofarad)
{
    return Divide(159, std::sqrt(lMicrohenry * cPicofarad));
}

ResonanceTexts ResonanceDisplay(const ResonanceState& circuit, std::string_view separator)
{
    const ResonanceState& s = circuit;
    double f = ThomsonFrequency(s.SkL, s.SkC);
    return {FormatFixed(s.SkC, s.sk60 ? 1 : 0, separator) + "  pF",
            FormatFixed(s.SkL, s.sk10 ? 2 : s.sk100 ? 1 : 0, separator) + "  uH",
            f >= 1 ? FormatFixed(f, 2, separator) + "  MHz" : FormatFixed(f * 1000, 0, separator) + "  kHz", f};
}

std::string ResonanceCopyLine(const ResonanceTexts& shown)
{
    return "Schwingkreis: C = " + SingleSpaced(shown.skCPanel) + ", L = " + SingleSpaced(shown.skLPanel) +
           ", f = " + SingleSpaced(shown.skFPanel);
}

ResonanceCalculator::ResonanceCalculator()
{
    skCTrack.OnChange = [this] { skCTrackChange(); };
    skLTrack.OnChange = [this] { skLTrackChange(); };
    sk60.OnClick = [this] { sk60Click(); };
    sk600.OnClick = [this] { sk600Click(); };
    sk10.OnClick = [this] { sk10Click(); };
    sk100.OnClick = [this] { sk100Click(); };
    sk1000.OnClick = [this] { sk1000Click(); };
    SpeedButton14.OnClick = [this] { SpeedButton14Click(); };
    SpeedButton15.OnClick = [this] { SpeedButton15Click(); };
    SpeedButton16.OnClick = [this] { SpeedButton16Click(); };
    SpeedButton17.OnClick = [this] { SpeedButton17Click(); };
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
    ResonanceTexts t = ResonanceDisplay(State(), DecimalSeparator());
    skCPanel.SetCaption(std::move(t.skCPanel));
    skLPanel.SetCaption(std::move(t.skLPanel));
    SkF = t.SkF;
    skFPanel.SetCaption(std::move(t.skFPanel));
    Scale.DrawMarker(SkF);
}

std::string ResonanceCalculator::CopyLine() const
{
    return ResonanceCopyLine({skCPanel.Caption(), skLPanel.Caption(), skFPanel.Caption(), SkF});
}

void ResonanceCalculator::skCTrackChange()
{
    SkC = capacitance();
    if (skCTrack.HasFocus())
        ShowResonance();
}

void ResonanceCalculator::skLTrackChange()
{
    SkL = inductance();
    if (skLTrack.HasFocus())
        ShowResonance();
}

// A range button keeps the slider where it is and re-reads the value under the new range.
void ResonanceCalculator::sk60Click() { SkC = capacitance(); ShowResonance(); }
void ResonanceCalculator::sk600Click() { SkC = capacitance(); ShowResonance(); }
void ResonanceCalculator::sk10Click() { SkL = inductance(); ShowResonance(); }
void ResonanceCalculator::sk100Click() { SkL = inductance(); ShowResonance(); }
void ResonanceCalculator::sk1000Click() { SkL = inductance(); ShowResonance(); }

// Step buttons refresh even when the slider stands at its bound.
void ResonanceCalculator::SpeedButton14Click() { skCTrack.SetPosition(skCTrack.Position() - 1); ShowResonance(); }
void ResonanceCalculator::SpeedButton15Click() { skCTrack.SetPosition(skCTrack.Position() + 1); ShowResonance(); }
void ResonanceCalculator::SpeedButton16Click() { skLTrack.SetPosition(skLTrack.Position() - 1); ShowResonance(); }
void ResonanceCalculator::SpeedButton17Click() { skLTrack.SetPosition(skLTrack.Position() + 1); ShowResonance(); }

void ResonanceCalculator::ClientPaint()
{
    Scale.DrawScale();
    Scale.DrawMarker(SkF);
}
