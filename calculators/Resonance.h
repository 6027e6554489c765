#pragma once
// Resonant frequency of an LC circuit by Thomson's formula: C in pF, L in uH, f in MHz.

#include "canvas/FrequencyScale.h"
#include "model/Controls.h"

#include <array>
#include <string>
#include <string_view>

// f = 1 / (2 pi sqrt(L C)); 159 stands for 10^3 / 2 pi (159.15) on purpose.
double ThomsonFrequency(double lMicrohenry, double cPicofarad);

// What the page's texts and result are made from: the two values and the latched ranges that
// change their digits (sk60: C in tenths of a pF; sk10, sk100: L in hundredths, tenths of a uH).
struct ResonanceState {
    double SkC, SkL;
    bool sk60, sk10, sk100;
};

// The panels' texts for a state, with the frequency they show.
struct ResonanceTexts {
    std::string skCPanel, skLPanel, skFPanel;
    double SkF; // in MHz
};
ResonanceTexts ResonanceDisplay(const ResonanceState& circuit, std::string_view separator);

// The line Ctrl+C copies, made from the texts the panels show:
// "Schwingkreis: C = 500 pF, L = 200 uH, f = 503 kHz".
std::string ResonanceCopyLine(const ResonanceTexts& shown);

class ResonanceCalculator {
public:
    ResonanceCalculator();

    // state
    double SkC = 0; // capacitance in pF
    double SkL = 0; // inductance in uH
    double SkF = 0; // resonant frequency in MHz

    // controls
    ButtonParent Panel15;
    Slider skCTrack{30, 600, 3};
    Slider skLTrack{50, 1000, 3};
    ValuePanel skCPanel, skLPanel, skFPanel;
    GroupButton SpeedButton14{Panel15, 0}, SpeedButton15{Panel15, 0};
    GroupButton SpeedButton16{Panel15, 0}, SpeedButton17{Panel15, 0};
    GroupButton sk60{Panel15, 2, "60 pF"}, sk600{Panel15, 2, "600 pF"};
    GroupButton sk10{Panel15, 1, "10 uH"}, sk100{Panel15, 1, "100 uH"}, sk1000{Panel15, 1, "1 mH"};
    FrequencyScale Scale; // draws on the paint box Client

    std::array<Slider*, 2> Sliders() { return {&skCTrack, &skLTrack}; }

    void ApplyDefaults(); // at window creation
    void LatchDefaults(); // at first showing

    ResonanceState State() const { return {SkC, SkL, sk60.Down(), sk10.Down(), sk100.Down()}; }

    // Computes the state's texts and frequency, stores the frequency, writes the panels and moves
    // the marker.
    void ShowResonance();
    // The page's copy line, from what its panels show now.
    std::string CopyLine() const;

    // handlers
    void skCTrackChange();
    void skLTrackChange();
    void sk60Click();
    void sk600Click();
    void sk10Click();
    void sk100Click();
    void sk1000Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void ClientPaint();

    ResonanceCalculator(const ResonanceCalculator&) = delete;
    ResonanceCalculator& operator=(const ResonanceCalculator&) = delete;

private:
    double capacitance() const;
    double inductance() const;
};
