#pragma once
// Resonant frequency of an LC circuit by Thomson's formula: C in pF, L in uH, f in MHz.

#include "canvas/FrequencyScale.h"
#include "model/Controls.h"

#include <array>

// f = 1 / (2 pi sqrt(L C)); 159 stands for 10^3 / 2 pi (159.15) on purpose.
double ThomsonFrequency(double lMicrohenry, double cPicofarad);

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

    void ShowResonance();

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
