#include "calculators/VarCap.h"

#include "common/Arithmetic.h"
#include "common/UStandard.h"

double SeriesParallel(double c, double c1, double c2)
{
    return Divide(c * c1, c + c1) + c2;
}

VarCapCalculator::VarCapCalculator()
{
    cMinTrack.OnChange = [this] { cMinTrackChange(); };
    cMaxTrack.OnChange = [this] { cMaxTrackChange(); };
    cSerTrack.OnChange = [this] { cSerTrackChange(); };
    cParTrack.OnChange = [this] { cParTrackChange(); };
    ser1.OnClick = [this] { ser1Click(); };
    ser2.OnClick = [this] { ser2Click(); };
    par1.OnClick = [this] { par1Click(); };
    par2.OnClick = [this] { par2Click(); };
    SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton7.OnClick = [this] { SpeedButton7Click(); };
    SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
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
    cMinPanel.SetCaption(FormatFixed(CMin, 0) + "  pF");
    cMaxPanel.SetCaption(FormatFixed(CMax, 0) + "  pF");
    if (CSer >= 1000)
        cSerPanel.SetCaption(FormatFixed(CSer / 1000, 2) + "  nF");
    else
        cSerPanel.SetCaption(FormatFixed(CSer, 0) + "  pF");
    cParPanel.SetCaption(FormatFixed(CPar, 1) + "  pF");
    CMinRes = SeriesParallel(CMin, CSer, CPar);
    CMaxRes = SeriesParallel(CMax, CSer, CPar);
    cMinResPanel.SetCaption(FormatFixed(CMinRes, 1) + "  pF");
    cMaxResPanel.SetCaption(FormatFixed(CMaxRes, 1) + "  pF");
    cDiffPanel.SetCaption(FormatFixed(CMaxRes - CMinRes, 1) + "  pF");
}

// The minimum and maximum sliders keep minimum <= maximum by dragging the other along; the one
// dragged along has no focus, so its handler only stores the value.
void VarCapCalculator::cMinTrackChange()
{
    CMin = cMinTrack.Position();
    if (!cMinTrack.HasFocus())
        return;
    if (!(CMax >= CMin)) {
        CMax = CMin;
        cMaxTrack.SetPosition(Round(CMax));
    }
    ShowVarCap();
}

void VarCapCalculator::cMaxTrackChange()
{
    CMax = cMaxTrack.Position();
    if (!cMaxTrack.HasFocus())
        return;
    if (CMin > CMax) {
        CMin = CMax;
        cMinTrack.SetPosition(Round(CMin));
    }
    ShowVarCap();
}

// C1 and C2 refresh on every change, focused or not, so their step buttons need not.
void VarCapCalculator::cSerTrackChange()
{
    int p = cSerTrack.Position();
    if (ser1.Down())
        CSer = p;
    else if (ser2.Down())
        CSer = p * 10;
    ShowVarCap();
}

void VarCapCalculator::cParTrackChange()
{
    int p = cParTrack.Position();
    if (par1.Down())
        CPar = p / 2.0;
    else if (par2.Down())
        CPar = p * 5;
    ShowVarCap();
}

void VarCapCalculator::ser1Click() { CSer = cSerTrack.Position(); ShowVarCap(); }
void VarCapCalculator::ser2Click() { CSer = cSerTrack.Position() * 10; ShowVarCap(); }
void VarCapCalculator::par1Click() { CPar = cParTrack.Position() / 2.0; ShowVarCap(); }
void VarCapCalculator::par2Click() { CPar = cParTrack.Position() * 5; ShowVarCap(); }

void VarCapCalculator::SpeedButton6Click() { cSerTrack.SetPosition(cSerTrack.Position() - 1); }
void VarCapCalculator::SpeedButton1Click() { cSerTrack.SetPosition(cSerTrack.Position() + 1); }
void VarCapCalculator::SpeedButton7Click() { cParTrack.SetPosition(cParTrack.Position() - 1); }
void VarCapCalculator::SpeedButton4Click() { cParTrack.SetPosition(cParTrack.Position() + 1); }
