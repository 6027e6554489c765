#include "window/Form1.h"

#include "common/Arithmetic.h"

TForm1::TForm1()
{
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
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

void TForm1::SetFocusPort(FocusPort& port)
{
    focus_ = &port;
    auto attach = [&port](auto sliders) {
        for (Slider* s : sliders)
            s->SetFocusPort(&port);
    };
    attach(coil.Sliders());
    attach(varcap.Sliders());
    attach(resonance.Sliders());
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
    if (focus_)
        focus_->Clear(); // nothing is focused before the user picks a control
}

void TForm1::showPage(Page page, bool covered)
{
    // No slider may keep the focus across a page switch, or a later program move of it would run its
    // full handler and re-derive what the user just set. Cleared before the switch, so that the focus
    // leaves the old page once, to where it ends, and a control the user picks afterwards keeps it.
    if (focus_)
        focus_->Clear();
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

void TForm1::MoveAsUser(Slider& slider, int position)
{
    const HeldFocus hand(slider);
    struct GivenBack {
        Slider& slider;
        const FocusPort* port;
        ~GivenBack() { slider.SetFocusPort(port); } // also when the move faults
    } givenBack{slider, focus_};
    slider.SetFocusPort(&hand);
    slider.SetPosition(position);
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
