#include "calculators/Coil.h"

#include "calculators/CurrentSheet.h"
#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <cmath>
#include <string>
#include <utility>

double CorrectionFactor(double d, double l)
{
    if (!(l > 0) || !(d > 0))
        return 0;
    double r = d / l;
    if (r >= 10)
        return 0.2;
    if (r >= 5)
        return 0.3 - (r - 5) * 0.1 / 5; // straight from 0.3 at d/l = 5 to 0.2 at 10
    int i = static_cast<int>(r);        // 0..4
    double f = r - i;
    return KTable[i] + f * (KTable[i + 1] - KTable[i]);
}

double InductanceByCorrectionFactor(int n, double d, double l)
{
    double k = CorrectionFactor(d, l);
    return Divide(9.87 * d * d * n * n, l) * k / 10000;
}

double InductanceClosedForm(int n, double d, double l)
{
    double q = Divide(0.45 * d, l) + 1 - Divide(Divide(0.003 * d * d, l), l);
    return Divide(Divide(9.87 * d * d * n * n, l), q) / 10000;
}

CoilResult CoilInductance(const CoilState& coil)
{
    CoilResult r;
    try {
        if (coil.method == ClosedFormMethod) {
            r.warning = false;
            r.Indukt = Checked(InductanceClosedForm(coil.Anz, coil.Diam, coil.Lng));
        } else {
            r.warning = Divide(coil.Diam, coil.Lng) > NomogramLimit;
            r.Indukt = Checked(InductanceByCorrectionFactor(coil.Anz, coil.Diam, coil.Lng));
        }
    } catch (const ArithmeticFault& fault) {
        r.fault = fault.what();
    }
    return r;
}

CoilTexts CoilDisplay(const CoilState& coil, std::string_view separator)
{
    CoilTexts t{std::to_string(coil.Anz), FormatFixed(coil.Abst / 100, 2, separator) + "  mm",
                FormatFixed(coil.Lng, 0, separator) + "  mm", FormatFixed(coil.Diam, 0, separator) + "  mm",
                {}, CoilInductance(coil), {}};
    if (t.result.Indukt) {
        t.InduktPanel = FormatFixed(*t.result.Indukt, 2, separator) + "  uH";
        t.InduktDescription = DeviationText(CurrentSheetDeviation(coil, t.result.Indukt), separator);
    }
    return t;
}

std::string CoilCopyLine(const CoilTexts& shown, std::string_view method)
{
    return "Spule: N = " + shown.AnzPanel + ", Abstand " + SingleSpaced(shown.AbstPanel) + ", Länge " +
           SingleSpaced(shown.LngPanel) + ", Durchmesser " + SingleSpaced(shown.DiamPanel) + ", L = " +
           SingleSpaced(shown.InduktPanel) + " (" + std::string(method) + ")";
}

std::optional<double> CurrentSheetDeviation(const CoilState& coil, std::optional<double> inductance)
{
    if (!inductance)
        return std::nullopt;
    double exact = CurrentSheetInductance(coil.Anz, coil.Diam, coil.Lng);
    double deviation = RelativeDeviation(*inductance, exact);
    if (!(exact > 0) || !std::isfinite(deviation))
        return std::nullopt; // no turns, or a shape beyond double's reach
    return deviation;
}

std::string DeviationText(std::optional<double> deviation, std::string_view separator)
{
    std::string text = "Abweichung vom exakten Wert (Nagaoka, ideale Stromschicht): ";
    if (!deviation)
        return text + "nicht bestimmbar";
    std::string percent = FormatFixed(100 * *deviation, 1, separator);
    if (percent.starts_with('-'))
        text += "−" + percent.substr(1); // FormatFixed never writes "-0,0"
    else if (percent != FormatFixed(0, 1, separator))
        text += "+" + percent;
    else
        text += percent;
    return text + " %";
}

CoilCalculator::CoilCalculator()
{
    AnzTrack.OnChange = [this] { AnzTrackChange(); };
    AbstTrack.OnChange = [this] { AbstTrackChange(); };
    LngTrack.OnChange = [this] { LngTrackChange(); };
    DiamTrack.OnChange = [this] { DiamTrackChange(); };
    SpeedButton12.OnClick = [this] { SpeedButton12Click(); };
    SpeedButton13.OnClick = [this] { SpeedButton13Click(); };
    SpeedButton18.OnClick = [this] { SpeedButton18Click(); };
    SpeedButton19.OnClick = [this] { SpeedButton19Click(); };
    SpeedButton20.OnClick = [this] { SpeedButton20Click(); };
    SpeedButton21.OnClick = [this] { SpeedButton21Click(); };
    SpeedButton22.OnClick = [this] { SpeedButton22Click(); };
    SpeedButton23.OnClick = [this] { SpeedButton23Click(); };
    QuellenRadio.OnClick = [this] { QuellenRadioClick(); };
}

void CoilCalculator::ApplyDefaults()
{
    // No slider has the focus yet, so each handler only stores the value.
    ModusRadio.SetItemIndex(0);
    Anz = 10;
    AnzTrack.SetPosition(10);
    Abst = 100;
    AbstTrack.SetPosition(100);
    Lng = 10;
    LngTrack.SetPosition(10);
    Diam = 10;
    DiamTrack.SetPosition(10);
    QuellenRadio.SetItemIndex(0);
}

void CoilCalculator::showInputs(CoilTexts& t)
{
    AnzPanel.SetCaption(std::move(t.AnzPanel));
    AbstPanel.SetCaption(std::move(t.AbstPanel));
    LngPanel.SetCaption(std::move(t.LngPanel));
    DiamPanel.SetCaption(std::move(t.DiamPanel));
}

void CoilCalculator::ShowCoil()
{
    CoilTexts t = CoilDisplay(State(), DecimalSeparator());
    // The inputs' panels are written before the inductance is computed, so a fault in it leaves
    // them fresh and the result (Indukt, InduktPanel, and the warning when d/l faulted) as it was.
    showInputs(t);
    if (t.result.warning)
        ErrPanel1.SetVisible(*t.result.warning);
    if (!t.result.Indukt)
        throw ArithmeticFault(t.result.fault);
    Indukt = *t.result.Indukt;
    InduktPanel.SetCaption(std::move(t.InduktPanel), std::move(t.InduktDescription));
}

std::string CoilCalculator::CopyLine() const
{
    CoilTexts shown{AnzPanel.Caption(), AbstPanel.Caption(), LngPanel.Caption(), DiamPanel.Caption(),
                    InduktPanel.Caption(), {}, {}};
    return CoilCopyLine(shown, QuellenRadio.Items().at(QuellenRadio.ItemIndex()));
}

// Each derived value is stored before its slider moves. The moved slider has no focus, so its
// handler stores the integer position only if the position changed: a derived value that rounds to
// the current position, or lies beyond the slider's range, stays as computed.

void CoilCalculator::derivePitch()
{
    Abst = Checked(Divide(Lng * 100, Anz));
    AbstTrack.SetPosition(Round(Abst));
}

void CoilCalculator::deriveLength()
{
    Lng = Checked(Anz * Abst / 100);
    LngTrack.SetPosition(Round(Lng));
}

// The turns count is whole, so it is rounded before it is stored.
void CoilCalculator::deriveTurns()
{
    Anz = Round(Divide(Lng * 100, Abst));
    AnzTrack.SetPosition(Anz);
}

// A fault abandons the coupling where it happened, and what it stored before stays. On the way
// out the panels of the stored values follow them, so that the page never shows a turns count,
// pitch or length the coil no longer has (200 turns beside a slider at 2). The inductance panel
// keeps the last inductance computed, Indukt, which the fault left unchanged.
void CoilCalculator::couple(void (CoilCalculator::*derive)())
{
    try {
        (this->*derive)();
        ShowCoil();
    } catch (...) {
        CoilTexts stored = CoilDisplay(State(), DecimalSeparator());
        showInputs(stored);
        throw;
    }
}

void CoilCalculator::CoupleFromAnz()
{
    couple(fixedLength() ? &CoilCalculator::derivePitch : &CoilCalculator::deriveLength);
}

void CoilCalculator::CoupleFromAbst()
{
    couple(fixedLength() ? &CoilCalculator::deriveTurns : &CoilCalculator::deriveLength);
}

void CoilCalculator::CoupleFromLng()
{
    couple(fixedLength() ? &CoilCalculator::derivePitch : &CoilCalculator::deriveTurns);
}

void CoilCalculator::AnzTrackChange()
{
    Anz = AnzTrack.Position();
    if (AnzTrack.HasFocus())
        CoupleFromAnz();
}

void CoilCalculator::AbstTrackChange()
{
    Abst = AbstTrack.Position();
    if (AbstTrack.HasFocus())
        CoupleFromAbst();
}

void CoilCalculator::LngTrackChange()
{
    Lng = LngTrack.Position();
    if (LngTrack.HasFocus())
        CoupleFromLng();
}

void CoilCalculator::DiamTrackChange()
{
    Diam = DiamTrack.Position();
    if (DiamTrack.HasFocus())
        ShowCoil();
}

// A step button always runs its coupling, also when the slider stands at its bound.
void CoilCalculator::SpeedButton12Click() { AnzTrack.SetPosition(AnzTrack.Position() - 1); CoupleFromAnz(); }
void CoilCalculator::SpeedButton13Click() { AnzTrack.SetPosition(AnzTrack.Position() + 1); CoupleFromAnz(); }
void CoilCalculator::SpeedButton18Click() { AbstTrack.SetPosition(AbstTrack.Position() - 1); CoupleFromAbst(); }
void CoilCalculator::SpeedButton19Click() { AbstTrack.SetPosition(AbstTrack.Position() + 1); CoupleFromAbst(); }
void CoilCalculator::SpeedButton20Click() { LngTrack.SetPosition(LngTrack.Position() - 1); CoupleFromLng(); }
void CoilCalculator::SpeedButton21Click() { LngTrack.SetPosition(LngTrack.Position() + 1); CoupleFromLng(); }
void CoilCalculator::SpeedButton22Click() { DiamTrack.SetPosition(DiamTrack.Position() - 1); ShowCoil(); }
void CoilCalculator::SpeedButton23Click() { DiamTrack.SetPosition(DiamTrack.Position() + 1); ShowCoil(); }

void CoilCalculator::QuellenRadioClick() { ShowCoil(); }
