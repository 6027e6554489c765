#include "calculators/Coil.h"

#include "calculators/CurrentSheet.h"
#include "calculators/Resonance.h"
#include "common/Arithmetic.h"
#include "common/Nearest.h"
#include "common/NumberEntry.h"
#include "common/UStandard.h"

#include <cmath>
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
            const double ratio = Divide(coil.Diam, coil.Lng);
            r.warning = ratio > ClosedFormLimit;
            // The denominator as the formula computes it: not positive from d/l = 152.2 on (NaN
            // where both d/l terms overflow, which only happens far beyond).
            const double q = Divide(0.45 * coil.Diam, coil.Lng) + 1 -
                             Divide(Divide(0.003 * coil.Diam * coil.Diam, coil.Lng), coil.Lng);
            if (q > 0)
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

InductanceTexts InductanceDisplay(const CoilState& coil, std::optional<double> Indukt, std::string_view separator)
{
    InductanceTexts t;
    t.panel = Indukt ? FormatFixed(*Indukt, 2, separator) + "  uH" : std::string(NoInductance);
    t.figures = CoilBuilderText(coil, Indukt, separator);
    t.description = DeviationText(CurrentSheetDeviation(coil, Indukt), separator) + "\n" + t.figures;
    return t;
}

CoilTexts CoilDisplay(const CoilState& coil, std::string_view separator)
{
    auto inUnit = [](Slider CoilCalculator::*slider, std::string figures) {
        return InUnitOf(*TrackOf(CoilCalculator::Tracks, slider), std::move(figures));
    };
    CoilTexts t;
    t.AnzPanel = inUnit(&CoilCalculator::AnzTrack, std::to_string(coil.Anz));
    t.AbstPanel = inUnit(&CoilCalculator::AbstTrack, FormatFixed(coil.Abst / 100, 2, separator));
    t.LngPanel = inUnit(&CoilCalculator::LngTrack, FormatFixed(coil.Lng, 0, separator));
    t.DiamPanel = inUnit(&CoilCalculator::DiamTrack, FormatFixed(coil.Diam, 0, separator));
    t.result = CoilInductance(coil);
    if (t.result.fault.empty()) {
        InductanceTexts shown = InductanceDisplay(coil, t.result.Indukt, separator);
        t.InduktPanel = std::move(shown.panel);
        t.InduktFigures = std::move(shown.figures);
        t.InduktDescription = std::move(shown.description);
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

double WireLength(int n, double d, double l)
{
    if (n <= 0)
        return 0;
    const double turn = std::hypot(std::numbers::pi * d, l / n); // mm
    return n * turn / 1000;
}

std::optional<double> KnightCapacitance(double d, double l)
{
    if (!(d > 0) || !(l > 0))
        return std::nullopt;
    const double shape = l / d;
    if (!(shape >= KnightLeast && shape <= KnightGreatest))
        return std::nullopt;
    const double ratio = d / l;
    const double kc = 0.717439 * ratio + 0.933048 * std::pow(ratio, 1.5) + 0.106 * ratio * ratio;
    constexpr double eps0 = 8.8541878128e-12;                          // F/m
    return 4 * eps0 / std::numbers::pi * (l / 1000) * (1 + kc) * 1e12; // pF
}

std::string CoilBuilderText(const CoilState& coil, std::optional<double> Indukt, std::string_view separator)
{
    std::string text = "Drahtlänge " + FormatFixed(WireLength(coil.Anz, coil.Diam, coil.Lng), 2, separator) + " m";
    if (!(coil.Diam > 0) || !(coil.Lng > 0))
        return text; // a length of 0: a fault on the page
    const std::optional<double> c = KnightCapacitance(coil.Diam, coil.Lng);
    if (!c)
        return text + "; Eigenkapazität nicht geschätzt: l/D außerhalb " + FormatFixed(KnightLeast, 1, separator) +
               " … " + FormatFixed(KnightGreatest, 0, separator);
    text += "; nach Knight (Luftspule): Eigenkapazität " + FormatFixed(*c, 2, separator) + " pF";
    if (Indukt && *Indukt > 0) {
        const double f = ThomsonFrequency(*Indukt, *c); // as the resonance page would give it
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
    const std::string& unit = n->unit;
    if (unit.empty() || unit == "uH" || unit == "UH" || unit == "µH" || unit == "μH") // micro sign, Greek mu
        return n->value;
    if (unit == "nH")
        return n->value / 1000;
    if (unit == "mH")
        return n->value * 1000;
    return std::nullopt;
}

std::optional<TurnsWish> TurnsForInductance(const CoilCalculator& coil, double wanted)
{
    CoilCalculator trial(coil.Format());
    std::optional<TurnsWish> best;
    for (int n = coil.AnzTrack.Min(); n <= coil.AnzTrack.Max(); ++n) {
        trial.Take(coil);
        try {
            trial.AnzTrack.Move(n); // the position the page has already changes nothing
        } catch (const ArithmeticFault&) {
            continue; // a move that faults is no answer
        }
        if (!trial.Indukt)
            continue; // nor one that leaves no value
        const double l = *trial.Indukt;
        if (!best || Nearer(l, best->inductance, wanted))
            best = TurnsWish{n, l, false};
    }
    if (best) // the panel's two decimals; the separator makes no difference to the comparison
        best->reached = FormatFixed(best->inductance, 2, ".") == FormatFixed(wanted, 2, ".");
    return best;
}

// The pitch's slider counts hundredths of a millimetre; its panel shows millimetres.
const std::array<TrackRow<CoilCalculator>, 4> CoilCalculator::Tracks = {{
    {MEMBER(CoilCalculator, AnzTrack), MEMBER(CoilCalculator, AnzPanel), "Windungszahl", "", "Windungszahl"},
    {MEMBER(CoilCalculator, AbstTrack), MEMBER(CoilCalculator, AbstPanel), "Abstand", "mm", "Abstand"},
    {MEMBER(CoilCalculator, LngTrack), MEMBER(CoilCalculator, LngPanel), "Länge", "mm", "Länge"},
    {MEMBER(CoilCalculator, DiamTrack), MEMBER(CoilCalculator, DiamPanel), "Durchmesser", "mm", "Durchmesser"},
}};

const std::array<SpokenRow<CoilCalculator, ValuePanel>, 2> CoilCalculator::Results = {{
    {MEMBER(CoilCalculator, InduktPanel), "Induktivität"},
    {MEMBER(CoilCalculator, RatioWarningPanel), "Warnung"},
}};

const std::array<SpokenRow<CoilCalculator, ChoiceGroup>, 2> CoilCalculator::Choices = {{
    {MEMBER(CoilCalculator, ModusRadio), "Modus"},
    {MEMBER(CoilCalculator, QuellenRadio), "Algorithmus nach"},
}};

// The user's move by one couples, and the coupling runs once more, also at the slider's bound.
const std::array<StepRow<CoilCalculator>, 8> CoilCalculator::Steps = {{
    {MEMBER(CoilCalculator, AnzDownButton), &CoilCalculator::AnzTrack, -1, &CoilCalculator::CoupleFromAnz},
    {MEMBER(CoilCalculator, AnzUpButton), &CoilCalculator::AnzTrack, +1, &CoilCalculator::CoupleFromAnz},
    {MEMBER(CoilCalculator, AbstDownButton), &CoilCalculator::AbstTrack, -1, &CoilCalculator::CoupleFromAbst},
    {MEMBER(CoilCalculator, AbstUpButton), &CoilCalculator::AbstTrack, +1, &CoilCalculator::CoupleFromAbst},
    {MEMBER(CoilCalculator, LngDownButton), &CoilCalculator::LngTrack, -1, &CoilCalculator::CoupleFromLng},
    {MEMBER(CoilCalculator, LngUpButton), &CoilCalculator::LngTrack, +1, &CoilCalculator::CoupleFromLng},
    {MEMBER(CoilCalculator, DiamDownButton), &CoilCalculator::DiamTrack, -1, &CoilCalculator::ShowCoil},
    {MEMBER(CoilCalculator, DiamUpButton), &CoilCalculator::DiamTrack, +1, &CoilCalculator::ShowCoil},
}};

CoilCalculator::CoilCalculator(const NumberFormat& format) : format_(format)
{
    AnzTrack.OnChange = [this](MoveOrigin origin) { AnzTrackChange(origin); };
    AbstTrack.OnChange = [this](MoveOrigin origin) { AbstTrackChange(origin); };
    LngTrack.OnChange = [this](MoveOrigin origin) { LngTrackChange(origin); };
    DiamTrack.OnChange = [this](MoveOrigin origin) { DiamTrackChange(origin); };
    QuellenRadio.OnClick = [this] { QuellenRadioClick(); };
    BindSteps(*this, Steps);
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
    static_cast<CoilFields&>(*this) = page;
    for (const TrackRow<CoilCalculator>& track : Tracks) {
        (this->*track.slider).PlaceQuietly((page.*track.slider).Position());
        (this->*track.panel).ShowAs(page.*track.panel);
    }
    ModusRadio.SetItemIndex(page.ModusRadio.ItemIndex());
    QuellenRadio.SetItemIndex(page.QuellenRadio.ItemIndex());
    InduktPanel.ShowAs(page.InduktPanel);
    RatioWarningPanel.ShowAs(page.RatioWarningPanel);
}

void CoilCalculator::show(CoilTexts& t)
{
    AnzPanel.SetCaption(std::move(t.AnzPanel));
    AbstPanel.SetCaption(std::move(t.AbstPanel));
    LngPanel.SetCaption(std::move(t.LngPanel));
    DiamPanel.SetCaption(std::move(t.DiamPanel));
    if (t.result.warning)
        RatioWarningPanel.SetVisible(*t.result.warning);
    InductanceTexts shown = InductanceDisplay(State(), Indukt, format_.separator);
    InduktPanel.SetCaption(std::move(shown.panel), std::move(shown.description));
}

void CoilCalculator::ShowCoil()
{
    CoilTexts t = CoilDisplay(State(), format_.separator);
    // A fault in the inductance leaves Indukt as it was; the panels follow the stored values, and
    // the inductance's tooltip describes the value kept for the coil now set.
    const bool faulted = !t.result.fault.empty();
    if (!faulted)
        Indukt = t.result.Indukt;
    show(t);
    if (faulted)
        throw ArithmeticFault(t.result.fault);
}

std::string CoilCalculator::CopyLine() const
{
    // The figures go with the inductance shown, Indukt, which a fault leaves as it was: the same
    // the tooltip tells.
    CoilTexts shown;
    shown.AnzPanel = AnzPanel.Caption();
    shown.AbstPanel = AbstPanel.Caption();
    shown.LngPanel = LngPanel.Caption();
    shown.DiamPanel = DiamPanel.Caption();
    shown.InduktPanel = InduktPanel.Caption();
    shown.InduktFigures = InductanceDisplay(State(), Indukt, format_.separator).figures;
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
// keeps the last inductance computed, Indukt, which the fault left unchanged; its tooltip and the
// copy line describe it for the coil now set.
void CoilCalculator::couple(void (CoilCalculator::*derive)())
{
    try {
        (this->*derive)();
    } catch (...) {
        CoilTexts stored = CoilDisplay(State(), format_.separator);
        show(stored);
        throw;
    }
    ShowCoil();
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

void CoilCalculator::QuellenRadioClick()
{
    ShowCoil();
}
