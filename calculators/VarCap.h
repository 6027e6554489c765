#pragma once
// Tuning range of a variable capacitor with a fixed capacitor C1 in series and C2 across the pair.
// All capacitances in pF.

#include "common/UStandard.h"
#include "model/Controls.h"

#include <array>
#include <string>
#include <string_view>

// The resulting capacitance of c in series with c1, with c2 across the pair.
double SeriesParallel(double c, double c1, double c2);

// What the page's texts and results are made from: the four values, and the digits C1 (in pF) and
// C2 are shown with under their latched ranges (VarCapCalculator::Ranges).
struct VarCapState {
    double CMin, CMax, CSer, CPar;
    int serDecimals = 0, parDecimals = 1;
};

// The panels' texts for a state, with the results they show; cDiffFigures, the difference panel's
// description, is the tuning ratio the range gives (TuningRatioText).
struct VarCapTexts {
    std::string cMinPanel, cMaxPanel, cSerPanel, cParPanel, cMinResPanel, cMaxResPanel, cDiffPanel;
    double CMinRes, CMaxRes;
    std::string cDiffFigures;
};
VarCapTexts VarCapDisplay(const VarCapState& capacitor, std::string_view separator);

// The line Ctrl+C copies, made from the texts the panels show, then the tuning ratio:
// "Drehkondensator: Cmin 32 pF, Cmax 320 pF, C1 1 pF, C2 0,5 pF, Ergebnis 1,5 … 1,5 pF,
// Differenz 0,0 pF; Abstimmbereich 1 : 1,0".
std::string VarCapCopyLine(const VarCapTexts& shown);

// How far the resulting range tunes a circuit with any coil: f varies as 1 / sqrt(C), so the
// frequency ratio is sqrt(Cmax / Cmin).
double TuningRatio(double cMinRes, double cMaxRes);
// "Abstimmbereich 1 : 3,1", one decimal.
std::string TuningRatioText(double cMinRes, double cMaxRes, std::string_view separator);

class VarCapCalculator {
public:
    // Its numbers are written in `format`, which outlives the calculator.
    explicit VarCapCalculator(const NumberFormat& format);
    const NumberFormat& Format() const { return format_; }

    // state
    double CMin = 0;    // the capacitor's own minimum
    double CMax = 0;    // the capacitor's own maximum
    double CSer = 0;    // C1
    double CPar = 0;    // C2
    double CMinRes = 0; // resulting minimum
    double CMaxRes = 0; // resulting maximum

    // controls
    ButtonParent SerParPanel;
    Slider cMinTrack{1, 120, 1};
    Slider cMaxTrack{1, 600, 1};
    Slider cSerTrack{1, 200, 3};
    Slider cParTrack{1, 100, 3};
    ValuePanel cMinPanel, cMaxPanel, cSerPanel, cParPanel;
    ValuePanel cMinResPanel, cMaxResPanel, cDiffPanel;
    GroupButton cSerDownButton{SerParPanel, 0}, cSerUpButton{SerParPanel, 0};
    GroupButton cParDownButton{SerParPanel, 0}, cParUpButton{SerParPanel, 0};
    GroupButton ser1{SerParPanel, 6, "200 pF"}, ser2{SerParPanel, 6, "2 nF"};
    GroupButton par1{SerParPanel, 7, "50 pF"}, par2{SerParPanel, 7, "500 pF"};

    void ApplyDefaults(); // at window creation
    void LatchDefaults(); // at first showing

    VarCapState State() const;

    // Computes the state's texts and results, stores the results and writes the panels.
    void ShowVarCap();
    // The page's copy line, from what its panels show now.
    std::string CopyLine() const;

    // The input rows, each slider with its panel, caption and quantity.
    static const std::array<TrackRow<VarCapCalculator>, 4> Tracks;
    static const std::array<SpokenRow<VarCapCalculator, ValuePanel>, 3> Results;
    // The step buttons, each with its slider and direction.
    static const std::array<StepRow<VarCapCalculator>, 4> Steps;
    // The range buttons, each with its slider and what a position is worth under it.
    static const std::array<RangeRow<VarCapCalculator>, 4> Ranges;

    // handlers
    void cMinTrackChange(MoveOrigin origin);
    void cMaxTrackChange(MoveOrigin origin);
    void cSerTrackChange();
    void cParTrackChange();

    VarCapCalculator(const VarCapCalculator&) = delete;
    VarCapCalculator& operator=(const VarCapCalculator&) = delete;

private:
    const NumberFormat& format_;
};
