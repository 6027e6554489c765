#include "calculators/VarCap.h"

#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <cmath>
#include <utility>

double SeriesParallel(double c, double c1, double c2)
{
    return Divide(c * c1, c + c1) + c2;
}

VarCapTexts VarCapDisplay(const VarCapState& capacitor, std::string_view separator)
{
    auto pF = [separator](double value, int digits) { return FormatFixed(value, digits, separator) + "  pF"; };
    const VarCapState& s = capacitor;
    double lo = SeriesParallel(s.CMin, s.CSer, s.CPar), hi = SeriesParallel(s.CMax, s.CSer, s.CPar);
    return {pF(s.CMin, 0),
            pF(s.CMax, 0),
            s.CSer >= 1000 ? FormatFixed(s.CSer / 1000, 2, separator) + "  nF" : pF(s.CSer, s.serDecimals),
            pF(s.CPar, s.parDecimals),
            pF(lo, 1),
            pF(hi, 1),
            pF(hi - lo, 1),
            lo,
            hi,
            TuningRatioText(lo, hi, separator)};
}

std::string VarCapCopyLine(const VarCapTexts& shown)
{
    // Both results are always in pF, so the range names the unit once.
    std::string lowest = shown.cMinResPanel.substr(0, shown.cMinResPanel.find("  "));
    return "Drehkondensator: Cmin " + SingleSpaced(shown.cMinPanel) + ", Cmax " + SingleSpaced(shown.cMaxPanel) +
           ", C1 " + SingleSpaced(shown.cSerPanel) + ", C2 " + SingleSpaced(shown.cParPanel) + ", Ergebnis " + lowest +
           " … " + SingleSpaced(shown.cMaxResPanel) + ", Differenz " + SingleSpaced(shown.cDiffPanel) +
           (shown.cDiffFigures.empty() ? "" : "; " + shown.cDiffFigures);
}

double TuningRatio(double cMinRes, double cMaxRes)
{
    return std::sqrt(Divide(cMaxRes, cMinRes));
}

std::string TuningRatioText(double cMinRes, double cMaxRes, std::string_view separator)
{
    return "Abstimmbereich 1 : " + FormatFixed(TuningRatio(cMinRes, cMaxRes), 1, separator);
}

// All in pF; the captions name no unit, the panels do, where C1's switches to nF above 1000 pF.
const std::array<TrackRow<VarCapCalculator>, 4> VarCapCalculator::Tracks = {{
    {MEMBER(VarCapCalculator, cMinTrack), MEMBER(VarCapCalculator, cMinPanel), "Min. Kapazität", "", "Min. Kapazität"},
    {MEMBER(VarCapCalculator, cMaxTrack), MEMBER(VarCapCalculator, cMaxPanel), "Max. Kapazität", "", "Max. Kapazität"},
    {MEMBER(VarCapCalculator, cSerTrack), MEMBER(VarCapCalculator, cSerPanel), "C1", "", "C1"},
    {MEMBER(VarCapCalculator, cParTrack), MEMBER(VarCapCalculator, cParPanel), "C2", "", "C2"},
}};

const std::array<SpokenRow<VarCapCalculator, ValuePanel>, 3> VarCapCalculator::Results = {{
    {MEMBER(VarCapCalculator, cMinResPanel), "Min. Kapazität gesamt"},
    {MEMBER(VarCapCalculator, cMaxResPanel), "Max. Kapazität gesamt"},
    {MEMBER(VarCapCalculator, cDiffPanel), "Differenz"},
}};

// The user's move by one; C1's and C2's handlers refresh, so a step at the bound changes nothing.
const std::array<StepRow<VarCapCalculator>, 4> VarCapCalculator::Steps = {{
    {MEMBER(VarCapCalculator, cSerDownButton), &VarCapCalculator::cSerTrack, -1, nullptr},
    {MEMBER(VarCapCalculator, cSerUpButton), &VarCapCalculator::cSerTrack, +1, nullptr},
    {MEMBER(VarCapCalculator, cParDownButton), &VarCapCalculator::cParTrack, -1, nullptr},
    {MEMBER(VarCapCalculator, cParUpButton), &VarCapCalculator::cParTrack, +1, nullptr},
}};

// The value at the slider's maximum is what the caption says; C1 shows whole pF (from 1 nF on in nF
// with two decimals), C2 tenths of a pF.
const std::array<RangeRow<VarCapCalculator>, 4> VarCapCalculator::Ranges = {{
    {MEMBER(VarCapCalculator, ser1), &VarCapCalculator::cSerTrack, &VarCapCalculator::CSer, 1, 1, 0,
     "C1-Bereich 200 pF"},
    {MEMBER(VarCapCalculator, ser2), &VarCapCalculator::cSerTrack, &VarCapCalculator::CSer, 10, 1, 0,
     "C1-Bereich 2 nF"},
    {MEMBER(VarCapCalculator, par1), &VarCapCalculator::cParTrack, &VarCapCalculator::CPar, 1, 2, 1,
     "C2-Bereich 50 pF"},
    {MEMBER(VarCapCalculator, par2), &VarCapCalculator::cParTrack, &VarCapCalculator::CPar, 5, 1, 1,
     "C2-Bereich 500 pF"},
}};

VarCapCalculator::VarCapCalculator(const NumberFormat& format) : format_(format)
{
    cMinTrack.OnChange = [this](MoveOrigin origin) { cMinTrackChange(origin); };
    cMaxTrack.OnChange = [this](MoveOrigin origin) { cMaxTrackChange(origin); };
    cSerTrack.OnChange = [this](MoveOrigin) { cSerTrackChange(); };
    cParTrack.OnChange = [this](MoveOrigin) { cParTrackChange(); };
    BindSteps(*this, Steps);
    BindRanges(*this, Ranges, &VarCapCalculator::ShowVarCap);
}

VarCapState VarCapCalculator::State() const
{
    VarCapState s{CMin, CMax, CSer, CPar};
    if (const RangeRow<VarCapCalculator>* ser = LatchedRange(*this, Ranges, &VarCapCalculator::cSerTrack))
        s.serDecimals = ser->decimals;
    if (const RangeRow<VarCapCalculator>* par = LatchedRange(*this, Ranges, &VarCapCalculator::cParTrack))
        s.parDecimals = par->decimals;
    return s;
}

void VarCapCalculator::ApplyDefaults()
{
    CMin = 32;
    cMinTrack.SetPosition(32);
    CMax = 320;
    cMaxTrack.SetPosition(320);
    // C1 and C2 start at 1.0 and 0.5 pF while their sliders stay at 1, so their handlers do not run.
    CSer = 1.0;
    CPar = 0.5;
    cSerTrack.SetPosition(1);
    cParTrack.SetPosition(1);
}

void VarCapCalculator::LatchDefaults()
{
    ser1.SetDown(true);
    par1.SetDown(true);
}

void VarCapCalculator::ShowVarCap()
{
    VarCapTexts t = VarCapDisplay(State(), format_.separator);
    cMinPanel.SetCaption(std::move(t.cMinPanel));
    cMaxPanel.SetCaption(std::move(t.cMaxPanel));
    cSerPanel.SetCaption(std::move(t.cSerPanel));
    cParPanel.SetCaption(std::move(t.cParPanel));
    CMinRes = t.CMinRes;
    CMaxRes = t.CMaxRes;
    cMinResPanel.SetCaption(std::move(t.cMinResPanel));
    cMaxResPanel.SetCaption(std::move(t.cMaxResPanel));
    cDiffPanel.SetCaption(std::move(t.cDiffPanel), std::move(t.cDiffFigures));
}

std::string VarCapCalculator::CopyLine() const
{
    return VarCapCopyLine({cMinPanel.Caption(), cMaxPanel.Caption(), cSerPanel.Caption(), cParPanel.Caption(),
                           cMinResPanel.Caption(), cMaxResPanel.Caption(), cDiffPanel.Caption(), CMinRes, CMaxRes,
                           cDiffPanel.Description()});
}

// The minimum and maximum sliders keep minimum <= maximum by dragging the other along; that move is
// the program's, so the handler of the one dragged along only stores the value.
void VarCapCalculator::cMinTrackChange(MoveOrigin origin)
{
    CMin = cMinTrack.Position();
    if (origin != MoveOrigin::User)
        return;
    if (!(CMax >= CMin)) {
        CMax = CMin;
        cMaxTrack.SetPosition(Round(CMax));
    }
    ShowVarCap();
}

void VarCapCalculator::cMaxTrackChange(MoveOrigin origin)
{
    CMax = cMaxTrack.Position();
    if (origin != MoveOrigin::User)
        return;
    if (CMin > CMax) {
        CMin = CMax;
        cMinTrack.SetPosition(Round(CMin));
    }
    ShowVarCap();
}

// C1 and C2 refresh on every change, whoever made it, so their step buttons need not.
void VarCapCalculator::cSerTrackChange()
{
    ReadRange(*this, Ranges, &VarCapCalculator::cSerTrack);
    ShowVarCap();
}
void VarCapCalculator::cParTrackChange()
{
    ReadRange(*this, Ranges, &VarCapCalculator::cParTrack);
    ShowVarCap();
}

// A range button keeps the slider where it is and re-reads the value under the new range.
