#include "calculators/Coil.h"

#include "common/Arithmetic.h"
#include "common/UStandard.h"

#include <cmath>
#include <exception>
#include <string>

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

double CoilCalculator::CoilInductance(int n, double d, double l)
{
    if (QuellenRadio.ItemIndex() == 1) {
        ErrPanel1.SetVisible(false);
        return InductanceClosedForm(n, d, l);
    }
    ErrPanel1.SetVisible(Divide(d, l) > NomogramLimit);
    return InductanceByCorrectionFactor(n, d, l);
}

namespace {

void showStored(CoilCalculator& c)
{
    c.AnzPanel.SetCaption(std::to_string(c.Anz));
    c.AbstPanel.SetCaption(FormatFixed(c.Abst / 100, 2) + "  mm");
    c.LngPanel.SetCaption(FormatFixed(c.Lng, 0) + "  mm");
    c.DiamPanel.SetCaption(FormatFixed(c.Diam, 0) + "  mm");
}

// A fault abandons the coupling where it happened, and what it stored before stays. On the way
// out the panels of the stored values follow them, so that the page never shows a turns count,
// pitch or length the coil no longer has (200 turns beside a slider at 2). The inductance panel
// keeps the last inductance computed, Indukt, which the fault left unchanged.
class StoredShownOnFault {
public:
    explicit StoredShownOnFault(CoilCalculator& c) : c_(c) {}
    ~StoredShownOnFault()
    {
        if (std::uncaught_exceptions() > pending_)
            showStored(c_);
    }

private:
    CoilCalculator& c_;
    int pending_ = std::uncaught_exceptions();
};

} // namespace

void CoilCalculator::ShowCoil()
{
    showStored(*this);
    Indukt = Checked(CoilInductance(Anz, Diam, Lng));
    InduktPanel.SetCaption(FormatFixed(Indukt, 2) + "  uH");
}

// Each derived value is stored before its slider moves. The moved slider has no focus, so its
// handler stores the integer position only if the position changed: a derived value that rounds to
// the current position, or lies beyond the slider's range, stays as computed.

void CoilCalculator::CoupleFromAnz()
{
    const StoredShownOnFault onFault(*this);
    if (fixedLength()) {
        Abst = Checked(Divide(Lng * 100, Anz));
        AbstTrack.SetPosition(Round(Abst));
    } else {
        Lng = Checked(Anz * Abst / 100);
        LngTrack.SetPosition(Round(Lng));
    }
    ShowCoil();
}

void CoilCalculator::CoupleFromAbst()
{
    const StoredShownOnFault onFault(*this);
    if (fixedLength()) {
        Anz = Round(Divide(Lng * 100, Abst));
        AnzTrack.SetPosition(Anz);
    } else {
        Lng = Checked(Abst * Anz / 100);
        LngTrack.SetPosition(Round(Lng));
    }
    ShowCoil();
}

void CoilCalculator::CoupleFromLng()
{
    const StoredShownOnFault onFault(*this);
    if (fixedLength()) {
        Abst = Checked(Divide(Lng * 100, Anz));
        AbstTrack.SetPosition(Round(Abst));
    } else {
        Anz = Round(Divide(Lng * 100, Abst));
        AnzTrack.SetPosition(Anz);
    }
    ShowCoil();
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
