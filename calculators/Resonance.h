#pragma once
// Resonant frequency of an LC circuit by Thomson's formula: C in pF, L in uH, f in MHz.

#include "calculators/TuningRange.h"
#include "canvas/FrequencyScale.h"
#include "model/Controls.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// f = 1 / (2 pi sqrt(L C)); 159 stands for 10^3 / 2 pi (159.15) on purpose.
double ThomsonFrequency(double lMicrohenry, double cPicofarad);

// A frequency as the page shows it: from 1 MHz on in MHz with two decimals ("6,49  MHz"), below
// in kHz without decimals ("503  kHz").
std::string FrequencyText(double mhz, std::string_view separator);

// What the page's texts and result are made from: the two values and the digits their latched
// ranges show them with (ResonanceCalculator::Ranges).
struct ResonanceState {
    double SkC, SkL;
    int cDecimals, lDecimals;
};

// The panels' texts for a state, with the frequency they show; skFFigures, the frequency panel's
// description, are what a builder needs next (ResonanceBuilderText), and on a line of its own the
// range a variable capacitor tunes with the page's L, when one is shown (TuningRangeText).
struct ResonanceTexts {
    std::string skCPanel, skLPanel, skFPanel;
    double SkF; // in MHz
    std::string skFFigures;
};
ResonanceTexts ResonanceDisplay(const ResonanceState& circuit, std::string_view separator,
                                const std::optional<CapacitorRange>& tuning = std::nullopt);

// The line Ctrl+C copies, made from the texts the panels show, then the builder's figures, their
// lines joined by "; ": "Schwingkreis: C = 500 pF, L = 200 uH, f = 503 kHz; Wellenlänge 596 m,
// zwischen den Bändern".
std::string ResonanceCopyLine(const ResonanceTexts& shown);

// The wavelength in m of a frequency in MHz, c / f.
double Wavelength(double mhz);
// A wavelength in m with three significant digits, at most two decimals: "596 m", "50,0 m", "2,31 m".
std::string WavelengthText(double metres, std::string_view separator);
// What a builder needs next: the wavelength and what the frequency is used for today (Bands.h):
// "Wellenlänge 596 m, zwischen den Bändern", "Wellenlänge 50,0 m, 49-m-Rundfunkband", "Wellenlänge
// 41,6 m, 40-m-Amateurfunkband und 41-m-Rundfunkband" where one band ends as the next begins.
std::string ResonanceBuilderText(double mhz, std::string_view separator);

// A wanted frequency as the user types it: "1,5 MHz", "530 kHz", "5 Hz", "1,5 GHz", or a bare number
// meaning kHz. In MHz.
std::optional<double> ReadFrequency(std::string_view typed, std::string_view separator);

class ResonanceCalculator;

// The slider a frequency is wished for with, and its value panel.
struct TunedSlider {
    Slider ResonanceCalculator::*slider;
    ValuePanel ResonanceCalculator::*panel;
    // Its range buttons, in the order of the page's table (ResonanceCalculator::Ranges).
    std::vector<GroupButton ResonanceCalculator::*> Ranges() const;
};
extern const TunedSlider CapacitanceSlider, InductanceSlider;

// The range and position of the tuned slider whose resulting frequency is nearest the wanted one
// (MHz): every position in every range is tried on a scratch copy of `circuit`, as a click on the
// range button and then a user's move of the slider, so it agrees with what the page shows after
// the same click and move. Nearest by the exact distance (Nearer), so a wish beyond either end lands
// on that end; a tie keeps the range latched now; a try that faults is no answer. Reached: the
// frequency panel's text for the value set is the wish's in the same unit and decimals (within the
// panel's last digit: "1000  kHz" for 999,62 kHz and a wish of 1 MHz; not "6,01  MHz" for 6 MHz).
// None when every try faults.
struct RangeWish {
    GroupButton ResonanceCalculator::*range;
    int position;
    double frequency; // MHz
    bool reached;
};
std::optional<RangeWish> PositionForFrequency(const ResonanceCalculator& circuit, const TunedSlider& tuned,
                                              double wanted);

// The resonance page's state, which a copy of the page takes whole (ResonanceCalculator::Take).
struct ResonanceFields {
    double SkC = 0; // capacitance in pF
    double SkL = 0; // inductance in uH
    double SkF = 0; // resonant frequency in MHz
    // The variable capacitor whose tuning range the page shows with its L, on the scale and in the
    // frequency panel's description; none: no range shown. Part of the window's state only.
    std::optional<CapacitorRange> Tuning;
};

class ResonanceCalculator : public ResonanceFields {
public:
    // Its numbers are written in `format`, which outlives the calculator.
    explicit ResonanceCalculator(const NumberFormat& format);
    const NumberFormat& Format() const { return format_; }

    // controls
    ButtonParent ResonanceInputPanel;
    Slider skCTrack{30, 600, 3};
    Slider skLTrack{50, 1000, 3};
    ValuePanel skCPanel, skLPanel, skFPanel;
    GroupButton skCDownButton{ResonanceInputPanel, 0}, skCUpButton{ResonanceInputPanel, 0};
    GroupButton skLDownButton{ResonanceInputPanel, 0}, skLUpButton{ResonanceInputPanel, 0};
    GroupButton sk60{ResonanceInputPanel, 2, "60 pF"}, sk600{ResonanceInputPanel, 2, "600 pF"};
    GroupButton sk10{ResonanceInputPanel, 1, "10 uH"}, sk100{ResonanceInputPanel, 1, "100 uH"},
        sk1000{ResonanceInputPanel, 1, "1 mH"};
    FrequencyScale Scale; // draws on the paint box Client

    void ApplyDefaults(); // at window creation
    void LatchDefaults(); // at first showing

    ResonanceState State() const;

    // Becomes a copy of `page`: its fields, slider positions, latched ranges and panels, without
    // running a handler. For a scratch calculator that tries a move; it draws on no canvas.
    void Take(const ResonanceCalculator& page);

    // Computes the state's texts and frequency, stores the frequency, writes the panels and moves
    // the marker.
    void ShowResonance();
    // The page's copy line, from what its panels show now.
    std::string CopyLine() const;

    // The input rows, each slider with its panel, caption and quantity.
    static const std::array<TrackRow<ResonanceCalculator>, 2> Tracks;
    static const std::array<SpokenRow<ResonanceCalculator, ValuePanel>, 1> Results;
    // The step buttons, each with its slider and direction.
    static const std::array<StepRow<ResonanceCalculator>, 4> Steps;
    // The range buttons, each with its slider and what a position is worth under it.
    static const std::array<RangeRow<ResonanceCalculator>, 5> Ranges;

    // handlers
    void skCTrackChange(MoveOrigin origin);
    void skLTrackChange(MoveOrigin origin);
    void ClientPaint();

    ResonanceCalculator(const ResonanceCalculator&) = delete;
    ResonanceCalculator& operator=(const ResonanceCalculator&) = delete;

private:
    const NumberFormat& format_;

    void showTuning(); // the tuning range on the scale, or none
};
