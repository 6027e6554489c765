#include "window/WindowModel.h"

#include "common/Arithmetic.h"

WindowModel::WindowModel()
{
    ResonanceButton.OnClick = [this] { ResonanceButtonClick(); };
    VarCapButton.OnClick = [this] { VarCapButtonClick(); };
    SpuleButton.OnClick = [this] { SpuleButtonClick(); };
    FormelButton.OnClick = [this] { FormelButtonClick(); };
    InfoButton.OnClick = [this] { EnterButtonClick(); };
    // A tuning range shown on the resonance page follows the capacitor page; its difference panel
    // is the last that page writes, after both results.
    varcap.cDiffPanel.Watch([this] {
        if (resonance.Tuning) {
            resonance.Tuning = CapacitorRange{varcap.CMinRes, varcap.CMaxRes};
            resonance.ShowResonance();
        }
    });
}

void WindowModel::FormCreate()
{
    Left = 0;
    Top = 0;
    coil.ApplyDefaults();
    varcap.ApplyDefaults();
    resonance.ApplyDefaults();
}

void WindowModel::FormShow()
{
    resonance.LatchDefaults();
    varcap.LatchDefaults();
    Register.SetPageIndex(eingang);
    Deckpanel.SetVisible(true);
    coil.ShowCoil();
    varcap.ShowVarCap();
    resonance.ShowResonance();
}

void WindowModel::showPage(Page page, bool covered)
{
    Register.SetPageIndex(page);
    Deckpanel.SetVisible(covered);
}

void WindowModel::ResonanceButtonClick()
{
    showPage(schwingkreis, false);
}
void WindowModel::VarCapButtonClick()
{
    showPage(drehko, false);
}
void WindowModel::SpuleButtonClick()
{
    showPage(spule, false);
}
void WindowModel::FormelButtonClick()
{
    showPage(formeln, false);
}
void WindowModel::EnterButtonClick()
{
    showPage(info, true);
}

std::string WindowModel::CopyLine() const
{
    switch (Register.PageIndex()) {
    case spule:
        return coil.CopyLine();
    case schwingkreis:
        return resonance.CopyLine();
    case drehko:
        return varcap.CopyLine();
    default:
        return {};
    }
}

bool WindowModel::Deliver(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const ArithmeticFault& fault) {
        if (OnFault)
            OnFault(fault.what());
        return false;
    }
}
