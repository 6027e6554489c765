#include "window/Form1.h"

#include "common/Arithmetic.h"

TForm1::TForm1()
{
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    SpuleButton.OnClick = [this] { SpuleButtonClick(); };
    FormelButton.OnClick = [this] { FormelButtonClick(); };
    InfoButton.OnClick = [this] { EnterButtonClick(); };
}

void TForm1::FormCreate()
{
    Left = 0;
    Top = 0;
    coil.ApplyDefaults();
    varcap.ApplyDefaults();
    resonance.ApplyDefaults();
}

void TForm1::FormShow()
{
    resonance.LatchDefaults();
    varcap.LatchDefaults();
    Register.SetPageIndex(eingang);
    Deckpanel.SetVisible(true);
    coil.ShowCoil();
    varcap.ShowVarCap();
    resonance.ShowResonance();
}

void TForm1::showPage(Page page, bool covered)
{
    Register.SetPageIndex(page);
    Deckpanel.SetVisible(covered);
}

void TForm1::SpeedButton2Click()
{
    showPage(schwingkreis, false);
}
void TForm1::SpeedButton3Click()
{
    showPage(drehko, false);
}
void TForm1::SpuleButtonClick()
{
    showPage(spule, false);
}
void TForm1::FormelButtonClick()
{
    showPage(formeln, false);
}
void TForm1::EnterButtonClick()
{
    showPage(info, true);
}

std::string TForm1::CopyLine() const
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

bool TForm1::Deliver(const std::function<void()>& action)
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
