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
            s.CSer >= 1000 ? FormatFixed(s.CSer / 1000, 2, separator) + "  nF" : pF(s.CSer, 0),
            pF(s.CPar, 1),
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

// The user's move by one; C1's and C2's handlers refresh, so a step at the bound changes nothing.
const std::array<StepRow<VarCapCalculator>, 4> VarCapCalculator::Steps = {{
    {&VarCapCalculator::cSerDownButton, &VarCapCalculator::cSerTrack, -1, nullptr},
    {&VarCapCalculator::cSerUpButton, &VarCapCalculator::cSerTrack, +1, nullptr},
    {&VarCapCalculator::cParDownButton, &VarCapCalculator::cParTrack, -1, nullptr},
    {&VarCapCalculator::cParUpButton, &VarCapCalculator::cParTrack, +1, nullptr},
}};

VarCapCalculator::VarCapCalculator(const NumberFormat& format) : format_(format)
{
    cMinTrack.OnChange = [this](MoveOrigin origin) { cMinTrackChange(origin); };
    cMaxTrack.OnChange = [this](MoveOrigin origin) { cMaxTrackChange(origin); };
    cSerTrack.OnChange = [this](MoveOrigin) { cSerTrackChange(); };
    cParTrack.OnChange = [this](MoveOrigin) { cParTrackChange(); };
    ser1.OnClick = [this] { ser1Click(); };
    ser2.OnClick = [this] { ser2Click(); };
    par1.OnClick = [this] { par1Click(); };
    par2.OnClick = [this] { par2Click(); };
    BindSteps(*this, Steps);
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

// Slider position to value under the latched range; each range button names the value at the
// slider's maximum. With no range latched yet the value stays as it is.
double VarCapCalculator::series() const
{
    int p = cSerTrack.Position();
    if (ser1.Down())
        return p;
    if (ser2.Down())
        return p * 10;
    return CSer;
}

double VarCapCalculator::parallel() const
{
    int p = cParTrack.Position();
    if (par1.Down())
        return p / 2.0;
    if (par2.Down())
        return p * 5;
    return CPar;
}

// C1 and C2 refresh on every change, whoever made it, so their step buttons need not.
void VarCapCalculator::cSerTrackChange()
{
    CSer = series();
    ShowVarCap();
}
void VarCapCalculator::cParTrackChange()
{
    CPar = parallel();
    ShowVarCap();
}

// A range button keeps the slider where it is and re-reads the value under the new range.
void VarCapCalculator::ser1Click()
{
    CSer = series();
    ShowVarCap();
}
void VarCapCalculator::ser2Click()
{
    CSer = series();
    ShowVarCap();
}
void VarCapCalculator::par1Click()
{
    CPar = parallel();
    ShowVarCap();
}
void VarCapCalculator::par2Click()
{
    CPar = parallel();
    ShowVarCap();
}
