#include "calculators/Coil.h"

#include "calculators/CurrentSheet.h"
#include "calculators/Resonance.h"
#include "common/NumberEntry.h"
#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <cmath>
#include <limits>
#include <numbers>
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
    CoilTexts t;
    t.AnzPanel = std::to_string(coil.Anz);
    t.AbstPanel = FormatFixed(coil.Abst / 100, 2, separator) + "  mm";
    t.LngPanel = FormatFixed(coil.Lng, 0, separator) + "  mm";
    t.DiamPanel = FormatFixed(coil.Diam, 0, separator) + "  mm";
    t.result = CoilInductance(coil);
    if (t.result.Indukt) {
        t.InduktPanel = FormatFixed(*t.result.Indukt, 2, separator) + "  uH";
        t.InduktFigures = CoilBuilderText(coil, t.result.Indukt, separator);
        t.InduktDescription =
            DeviationText(CurrentSheetDeviation(coil, t.result.Indukt), separator) + "\n" + t.InduktFigures;
    }
    return t;
}

std::string CoilCopyLine(const CoilTexts& shown, std::string_view method)
{
    return "Spule: N = " + shown.AnzPanel + ", Abstand " + SingleSpaced(shown.AbstPanel) + ", Länge " +
           SingleSpaced(shown.LngPanel) + ", Durchmesser " + SingleSpaced(shown.DiamPanel) +
           ", L = " + SingleSpaced(shown.InduktPanel) + " (" + std::string(method) + ")" +
           (shown.InduktFigures.empty() ? "" : "; " + shown.InduktFigures);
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

double WireLength(int n, double d, double pitch)
{
    const double turn = std::hypot(std::numbers::pi * d, pitch / 100); // mm
    return n * turn / 1000;
}

double MedhurstCapacitance(double d, double l)
{
    if (!(d > 0) || !(l > 0))
        return 0;
    const double shape = l / d;
    const double h = 0.1126 * shape + 0.08 + 0.27 / std::sqrt(shape);
    return h * d / 10; // d in cm
}

std::string CoilBuilderText(const CoilState& coil, std::optional<double> Indukt, std::string_view separator)
{
    std::string text = "Drahtlänge " + FormatFixed(WireLength(coil.Anz, coil.Diam, coil.Abst), 2, separator) + " m";
    const double c = MedhurstCapacitance(coil.Diam, coil.Lng);
    if (!(c > 0) || !std::isfinite(c))
        return text;
    text += "; geschätzt nach Medhurst: Eigenkapazität " + FormatFixed(c, 2, separator) + " pF";
    if (Indukt && *Indukt > 0) {
        const double f = ThomsonFrequency(*Indukt, c); // as the resonance page would give it
        if (f > 0 && std::isfinite(f))
            text += ", Eigenresonanz " + SingleSpaced(FrequencyText(f, separator));
    }
    return text;
}

std::optional<double> ReadInductance(std::string_view typed, std::string_view separator)
{
    std::optional<TypedNumber> n = ReadTypedNumber(typed, separator);
    if (!n || !(n->value > 0))
        return std::nullopt;
    if (!n->unit.empty() && n->unit != "uH" && n->unit != "µH" && n->unit != "UH")
        return std::nullopt;
    return n->value;
}

std::optional<TurnsWish> TurnsForInductance(const CoilCalculator& coil, double wanted)
{
    CoilCalculator trial;
    std::optional<TurnsWish> best;
    double least = std::numeric_limits<double>::infinity(), greatest = -least;
    for (int n = coil.AnzTrack.Min(); n <= coil.AnzTrack.Max(); ++n) {
        trial.Take(coil);
        try {
            trial.AnzTrack.Move(n); // the position the page has already changes nothing
        } catch (const ArithmeticFault&) {
            continue; // a move that faults is no answer
        }
        const double l = trial.Indukt;
        least = std::min(least, l);
        greatest = std::max(greatest, l);
        if (!best || std::abs(l - wanted) < std::abs(best->inductance - wanted))
            best = TurnsWish{n, l, false};
    }
    if (best)
        best->reachable = least <= wanted && wanted <= greatest;
    return best;
}

CoilCalculator::CoilCalculator()
{
    AnzTrack.OnChange = [this](MoveOrigin origin) { AnzTrackChange(origin); };
    AbstTrack.OnChange = [this](MoveOrigin origin) { AbstTrackChange(origin); };
    LngTrack.OnChange = [this](MoveOrigin origin) { LngTrackChange(origin); };
    DiamTrack.OnChange = [this](MoveOrigin origin) { DiamTrackChange(origin); };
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
    // The program's moves: each handler only stores the value.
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

void CoilCalculator::Take(const CoilCalculator& page)
{
    Anz = page.Anz;
    Abst = page.Abst;
    Lng = page.Lng;
    Diam = page.Diam;
    Indukt = page.Indukt;
    AnzTrack.PlaceQuietly(page.AnzTrack.Position());
    AbstTrack.PlaceQuietly(page.AbstTrack.Position());
    LngTrack.PlaceQuietly(page.LngTrack.Position());
    DiamTrack.PlaceQuietly(page.DiamTrack.Position());
    ModusRadio.SetItemIndex(page.ModusRadio.ItemIndex());
    QuellenRadio.SetItemIndex(page.QuellenRadio.ItemIndex());
    for (auto [to, from] : {std::pair{&AnzPanel, &page.AnzPanel},
                            {&AbstPanel, &page.AbstPanel},
                            {&LngPanel, &page.LngPanel},
                            {&DiamPanel, &page.DiamPanel},
                            {&InduktPanel, &page.InduktPanel},
                            {&ErrPanel1, &page.ErrPanel1}}) {
        to->SetCaption(from->Caption(), from->Description());
        to->SetVisible(from->Visible());
    }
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
    // The figures go with the inductance shown, Indukt, which a fault leaves as it was.
    CoilTexts shown;
    shown.AnzPanel = AnzPanel.Caption();
    shown.AbstPanel = AbstPanel.Caption();
    shown.LngPanel = LngPanel.Caption();
    shown.DiamPanel = DiamPanel.Caption();
    shown.InduktPanel = InduktPanel.Caption();
    shown.InduktFigures = CoilBuilderText(State(), Indukt, DecimalSeparator());
    return CoilCopyLine(shown, QuellenRadio.Items().at(QuellenRadio.ItemIndex()));
}

// Each derived value is stored before its slider moves. The move is the program's, so the slider's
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

void CoilCalculator::AnzTrackChange(MoveOrigin origin)
{
    Anz = AnzTrack.Position();
    if (origin == MoveOrigin::User)
        CoupleFromAnz();
}

void CoilCalculator::AbstTrackChange(MoveOrigin origin)
{
    Abst = AbstTrack.Position();
    if (origin == MoveOrigin::User)
        CoupleFromAbst();
}

void CoilCalculator::LngTrackChange(MoveOrigin origin)
{
    Lng = LngTrack.Position();
    if (origin == MoveOrigin::User)
        CoupleFromLng();
}

void CoilCalculator::DiamTrackChange(MoveOrigin origin)
{
    Diam = DiamTrack.Position();
    if (origin == MoveOrigin::User)
        ShowCoil();
}

// A step button is the user's move of its slider by one, which couples; the coupling then runs once
// more, so that it runs also where the slider stands at its bound and does not move.
void CoilCalculator::SpeedButton12Click()
{
    AnzTrack.Move(AnzTrack.Position() - 1);
    CoupleFromAnz();
}
void CoilCalculator::SpeedButton13Click()
{
    AnzTrack.Move(AnzTrack.Position() + 1);
    CoupleFromAnz();
}
void CoilCalculator::SpeedButton18Click()
{
    AbstTrack.Move(AbstTrack.Position() - 1);
    CoupleFromAbst();
}
void CoilCalculator::SpeedButton19Click()
{
    AbstTrack.Move(AbstTrack.Position() + 1);
    CoupleFromAbst();
}
void CoilCalculator::SpeedButton20Click()
{
    LngTrack.Move(LngTrack.Position() - 1);
    CoupleFromLng();
}
void CoilCalculator::SpeedButton21Click()
{
    LngTrack.Move(LngTrack.Position() + 1);
    CoupleFromLng();
}
void CoilCalculator::SpeedButton22Click()
{
    DiamTrack.Move(DiamTrack.Position() - 1);
    ShowCoil();
}
void CoilCalculator::SpeedButton23Click()
{
    DiamTrack.Move(DiamTrack.Position() + 1);
    ShowCoil();
}

void CoilCalculator::QuellenRadioClick()
{
    ShowCoil();
}
