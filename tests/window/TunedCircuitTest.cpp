// The three pages as one chain on the window model: a capacitor combination's tuning range on the
// resonance page, the inductance for a band, values carried between the pages. Every check reads
// what the panels show and computes from it here, by f = 159 / sqrt(L C) and the series and
// parallel rule, never by the program's own functions.

#include "support/Region1Bands.h"
#include "support/RowName.h"
#include "support/UserHand.h"
#include "window/TunedCircuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A number as a German panel writes it: "2,00", "1606,5".
double number(const std::string& text)
{
    std::string s = text.substr(0, text.find(' '));
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::stod(s);
}

// A capacitance panel's value in pF: "2,00  nF", "200  pF".
double picofarads(const std::string& panel)
{
    return panel.find("nF") != std::string::npos ? number(panel) * 1000 : number(panel);
}

// The capacitor page as a user sets it up: the capacitor's own range, C1's and C2's range buttons
// and sliders.
struct Capacitor {
    const char* name;
    int cMin, cMax;
    bool ser2;
    int ser;
    bool par2;
    int par;
};

std::unique_ptr<TestForm> capacitorPage(const Capacitor& c)
{
    auto f = std::make_unique<TestForm>();
    f->FormCreate();
    f->FormShow();
    f->VarCapButtonClick();
    VarCapCalculator& v = f->varcap;
    f->user.MoveTo(v.cMaxTrack, c.cMax);
    f->user.MoveTo(v.cMinTrack, c.cMin);
    (c.ser2 ? v.ser2 : v.ser1).Click();
    f->user.MoveTo(v.cSerTrack, c.ser);
    (c.par2 ? v.par2 : v.par1).Click();
    f->user.MoveTo(v.cParTrack, c.par);
    return f;
}

// The combination's least and greatest capacitance from the input panels (which show their values
// exactly): C1 in series with the capacitor, C2 across the pair.
struct Shown {
    double cMin, cMax;
};
Shown combination(const VarCapCalculator& v)
{
    const double c1 = picofarads(v.cSerPanel.Caption()), c2 = picofarads(v.cParPanel.Caption());
    auto rule = [&](double c) { return c * c1 / (c + c1) + c2; };
    return {rule(picofarads(v.cMinPanel.Caption())), rule(picofarads(v.cMaxPanel.Caption()))};
}

double thomson(double l, double c)
{
    return 159 / std::sqrt(l * c);
}

// The frequency panel's tuning line, "" when none.
std::string tuningLine(const ResonanceCalculator& r)
{
    const std::string& d = r.skFPanel.Description();
    const std::size_t at = d.find("\nAbstimmbereich ");
    return at == std::string::npos ? "" : d.substr(at + 1);
}

struct Band {
    std::string name;
    double low, high; // MHz
};
// Today's bands by name, from the test's own table: the tropical 60-m band once, end to end.
std::vector<Band> bandsByName()
{
    std::vector<Band> bands;
    for (const Allocated& a : Region1) {
        if (!bands.empty() && bands.back().name == a.name)
            bands.back().high = a.endKHz / 1000;
        else
            bands.push_back({a.name, a.startKHz / 1000, a.endKHz / 1000});
    }
    return bands;
}

// The line as it must read for the range low ... high: both ends to two decimals, then the bands
// covered wholly, then those covered in part, in frequency order.
std::string expectedLine(double low, double high)
{
    auto twoDecimals = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100);
        std::string s = text;
        s[s.find('.')] = ',';
        return s;
    };
    std::string whole, part;
    for (const Band& b : bandsByName()) {
        if (b.high < low || high < b.low)
            continue;
        std::string& list = (low <= b.low && b.high <= high) ? whole : part;
        list += (list.empty() ? "" : ", ") + b.name;
    }
    return "Abstimmbereich " + twoDecimals(low) + " … " + twoDecimals(high) + " MHz" +
           (whole.empty() ? "" : "; ganz: " + whole) + (part.empty() ? "" : "; teilweise: " + part);
}

// Every inductance the resonance page reaches, by its ranges: 0,50 ... 10,00, 5,0 ... 100,0 and
// 50 ... 1000 uH.
std::vector<double> reachableInductances()
{
    std::vector<double> l;
    for (int p = 50; p <= 1000; ++p) {
        l.push_back(p / 100.0);
        l.push_back(p / 10.0);
        l.push_back(p);
    }
    return l;
}

// The wishes offered, each as the menu lists it: a band of the table with its range.
std::vector<std::string> BandChoicesOf()
{
    return BandChoices(",");
}

// The band a wish names, with the edges of the test's own table, or the typed range.
Band bandOf(const std::string& wish)
{
    for (const Band& b : bandsByName())
        if (wish.rfind(b.name + ": ", 0) == 0)
            return b;
    const std::map<std::string, Band> typed{{"3,5 … 3,8 MHz", {"", 3.5, 3.8}}, {"7000 - 7200 kHz", {"", 7.0, 7.2}}};
    return typed.at(wish);
}

// The advice after "Am besten passen" or "am weitesten kommen": the C1 and C2 it names give, by the
// series and parallel rule over the capacitor's own panels, the least ratio that is enough, or
// where none is the greatest there is, over every C1 and C2 the capacitor page reaches.
void verifyFixedAdvice(const std::string& line, const VarCapCalculator& v, double needed)
{
    const bool fits = line.find("Am besten passen C1 = ") != std::string::npos;
    const std::size_t c1At = line.find("C1 = ") + 5, c2At = line.find("C2 = ") + 5;
    ASSERT_NE(line.find(fits ? "Am besten passen" : "Keine Serien- oder Parallelkapazität"), std::string::npos) << line;
    const double c1 = picofarads(line.substr(c1At, line.find(" und", c1At) - c1At));
    const double c2 = picofarads(line.substr(c2At, line.find(" (", c2At) - c2At));
    const double cMin = picofarads(v.cMinPanel.Caption()), cMax = picofarads(v.cMaxPanel.Caption());
    auto ratio = [&](double s, double p) {
        return std::sqrt((cMax * s / (cMax + s) + p) / (cMin * s / (cMin + s) + p));
    };
    std::vector<double> series, parallel;
    for (int p = 1; p <= 200; ++p) {
        series.push_back(p);
        series.push_back(p * 10);
    }
    for (int p = 1; p <= 100; ++p) {
        parallel.push_back(p / 2.0);
        parallel.push_back(p * 5);
    }
    double least = INFINITY, greatest = 0;
    for (double s : series)
        for (double p : parallel) {
            const double r = ratio(s, p);
            greatest = std::max(greatest, r);
            if (r >= needed)
                least = std::min(least, r);
        }
    EXPECT_EQ(fits, least < INFINITY) << line;
    EXPECT_NEAR(ratio(c1, c2), fits ? least : greatest, 1e-9) << line;
}

const Capacitor capacitors[] = {
    {"the page's defaults", 32, 320, false, 1, false, 1},
    {"32 to 320 pF with C1 2 nF", 32, 320, true, 200, false, 1},
    {"32 to 365 pF with C1 2 nF", 32, 365, true, 200, false, 1},
    {"12 to 500 pF with C1 2 nF and C2 1 pF", 12, 500, true, 200, false, 2},
    {"20 to 60 pF with C1 200 pF and C2 10 pF: a bandspread", 20, 60, false, 200, false, 20},
    {"10 to 600 pF with C1 500 pF and C2 50 pF", 10, 600, true, 50, true, 10},
};

class TuningRanges : public testing::Test, public testing::WithParamInterface<Capacitor> {};

// Shown with every range of L, the line follows each move of L and each change on the capacitor page.
TEST_P(TuningRanges, TheLineIsThomsonsFormulaOverTheShownValuesAndNamesTheBandsCovered)
{
    auto f = capacitorPage(GetParam());
    ResonanceCalculator& r = f->resonance;
    ShowTuningRange(*f, true);
    EXPECT_EQ(f->Register.PageIndex(), WindowModel::schwingkreis);
    const Shown c = combination(f->varcap);
    struct L {
        GroupButton ResonanceCalculator::*range;
        int position;
    };
    for (L l :
         {L{&ResonanceCalculator::sk10, 50}, L{&ResonanceCalculator::sk10, 250}, L{&ResonanceCalculator::sk100, 500},
          L{&ResonanceCalculator::sk1000, 200}, L{&ResonanceCalculator::sk1000, 1000}}) {
        (r.*l.range).Click();
        f->user.MoveTo(r.skLTrack, l.position);
        const double shownL = number(r.skLPanel.Caption());
        SCOPED_TRACE(r.skLPanel.Caption());
        EXPECT_EQ(tuningLine(r), expectedLine(thomson(shownL, c.cMax), thomson(shownL, c.cMin)));
        EXPECT_NE(r.CopyLine().find("; " + tuningLine(r)), std::string::npos);
        // the figures before it stay as they were
        EXPECT_EQ(r.skFPanel.Description().substr(0, r.skFPanel.Description().find('\n')),
                  ResonanceBuilderText(r.SkF, ","));
    }
    // C1 one step up on the capacitor page: the range follows.
    f->VarCapButtonClick();
    f->varcap.cSerDownButton.Click();
    const Shown moved = combination(f->varcap);
    const double shownL = number(r.skLPanel.Caption());
    EXPECT_EQ(tuningLine(r), expectedLine(thomson(shownL, moved.cMax), thomson(shownL, moved.cMin)));

    // Hidden again, the frequency panel says what it said before.
    ShowTuningRange(*f, false);
    EXPECT_FALSE(TuningRangeShown(*f));
    EXPECT_EQ(tuningLine(r), "");
    EXPECT_EQ(r.skFPanel.Description(), ResonanceBuilderText(r.SkF, ","));
    EXPECT_FALSE(r.Scale.Range);
}

// What a band wish gives, for every capacitor and band: L set so that the range, computed here from
// the shown values, covers the band, and no reachable L nearer the centring one does; or the ratio
// that is missing with the best C1 and C2; or that no reachable L covers it.
TEST_P(TuningRanges, TheInductanceForEachBandCoversItCentredOrSaysWhyNot)
{
    const std::vector<double> inductances = reachableInductances();
    std::vector<std::string> wishes = BandChoicesOf();
    wishes.push_back("3,5 … 3,8 MHz");
    wishes.push_back("7000 - 7200 kHz");
    for (const std::string& wish : wishes) {
        SCOPED_TRACE(wish);
        auto f = capacitorPage(GetParam());
        ShowTuningRange(*f, true);
        ResonanceCalculator& r = f->resonance;
        const Shown c = combination(f->varcap);
        const Band band = bandOf(wish);
        const WishAnswer answer = InductanceForBand(*f, wish);
        const double have = std::sqrt(c.cMax / c.cMin), needed = band.high / band.low;
        const double centring = 159.0 * 159.0 / (band.low * band.high * std::sqrt(c.cMin * c.cMax));
        auto covers = [&](double l) { return thomson(l, c.cMax) <= band.low && band.high <= thomson(l, c.cMin); };
        if (have < needed) {
            EXPECT_FALSE(answer.moved);
            EXPECT_EQ(answer.line.rfind("Der Drehkondensator stimmt", 0), 0u) << answer.line;
            verifyFixedAdvice(answer.line, f->varcap, needed);
            continue;
        }
        std::optional<double> best;
        for (double l : inductances)
            if (covers(l) && (!best || std::abs(std::log(l / centring)) < std::abs(std::log(*best / centring))))
                best = l;
        if (!best) {
            EXPECT_FALSE(answer.moved);
            EXPECT_EQ(answer.line.rfind("Keine Induktivität der Seite deckt das Band", 0), 0u) << answer.line;
            continue;
        }
        EXPECT_TRUE(answer.done);
        const double shownL = number(r.skLPanel.Caption());
        EXPECT_NEAR(shownL, *best, 1e-9);
        EXPECT_TRUE(covers(shownL));
        EXPECT_EQ(tuningLine(r), expectedLine(thomson(shownL, c.cMax), thomson(shownL, c.cMin)));
        // The frequency panel shows 159 / sqrt(L C) of the shown values.
        const double shownF = r.skFPanel.Caption().find("kHz") != std::string::npos
                                  ? number(r.skFPanel.Caption()) / 1000
                                  : number(r.skFPanel.Caption());
        EXPECT_NEAR(shownF, thomson(shownL, number(r.skCPanel.Caption())), 0.0051);
    }
}

INSTANTIATE_TEST_SUITE_P(Capacitors, TuningRanges, testing::ValuesIn(capacitors), RowName{});

// A value carried to the resonance page: set to the reachable value nearest it (over the test's own
// list of reachable values), as the same click on the range and move by hand
// set it, on the resonance page; where the panel cannot show the value, the nearest is named.
struct CarryRow {
    const char* name;
    Carry what;
    void (*setUp)(TestForm& f);
    bool reached;
};

std::vector<std::string> resonancePanels(const ResonanceCalculator& r)
{
    std::vector<std::string> shown{r.skCPanel.Caption(),
                                   r.skLPanel.Caption(),
                                   r.skFPanel.Caption(),
                                   r.skFPanel.Description(),
                                   std::to_string(r.skCTrack.Position()),
                                   std::to_string(r.skLTrack.Position()),
                                   std::to_string(r.Scale.MarkerX)};
    for (const GroupButton* b : {&r.sk60, &r.sk600, &r.sk10, &r.sk100, &r.sk1000})
        shown.push_back(b->Down() ? "down" : "up");
    return shown;
}

class Carries : public testing::Test, public testing::WithParamInterface<CarryRow> {};

TEST_P(Carries, TheNearestReachableValueAsByHand)
{
    const CarryRow& row = GetParam();
    auto page = [&row] {
        auto f = std::make_unique<TestForm>();
        f->FormCreate();
        f->FormShow();
        row.setUp(*f);
        return f;
    };
    auto f = page();
    const bool inductance = row.what == Carry::Inductance;
    const double wanted = inductance                            ? *f->coil.Indukt
                          : row.what == Carry::LeastCapacitance ? f->varcap.CMinRes
                                                                : f->varcap.CMaxRes;
    const std::string source = inductance                            ? f->coil.InduktPanel.Caption()
                               : row.what == Carry::LeastCapacitance ? f->varcap.cMinResPanel.Caption()
                                                                     : f->varcap.cMaxResPanel.Caption();
    const Carried carried = CarryToResonance(*f, row.what);
    ResonanceCalculator& r = f->resonance;
    EXPECT_EQ(f->Register.PageIndex(), WindowModel::schwingkreis);
    EXPECT_TRUE(carried.moved);
    EXPECT_EQ(carried.reached, row.reached);

    std::vector<double> reachable;
    if (inductance)
        reachable = reachableInductances();
    else
        for (int p = 30; p <= 600; ++p) {
            reachable.push_back(p / 10.0);
            reachable.push_back(p);
        }
    double nearest = reachable.front();
    for (double v : reachable)
        if (std::abs(v - wanted) < std::abs(nearest - wanted))
            nearest = v;
    const double shown = number((inductance ? r.skLPanel : r.skCPanel).Caption());
    EXPECT_NEAR(shown, nearest, 1e-9);
    EXPECT_NEAR(r.SkF, thomson(number(r.skLPanel.Caption()), number(r.skCPanel.Caption())), 1e-9);

    // By hand: to the resonance page, the range latched now clicked, the slider moved there.
    auto twin = page();
    twin->ResonanceButtonClick();
    ResonanceCalculator& t = twin->resonance;
    for (auto range : {&ResonanceCalculator::sk60, &ResonanceCalculator::sk600, &ResonanceCalculator::sk10,
                       &ResonanceCalculator::sk100, &ResonanceCalculator::sk1000})
        if ((r.*range).Down() && !(t.*range).Down())
            (t.*range).Click();
    twin->user.MoveTo(inductance ? t.skLTrack : t.skCTrack, (inductance ? r.skLTrack : r.skCTrack).Position());
    EXPECT_EQ(resonancePanels(r), resonancePanels(t));
    if (row.reached) {
        EXPECT_EQ(carried.line, "");
    } else {
        EXPECT_EQ(carried.line,
                  "Nächster erreichbarer Wert: " + SingleSpaced((inductance ? r.skLPanel : r.skCPanel).Caption()) +
                      " statt " + SingleSpaced(source));
    }
    EXPECT_EQ(&CarriedSlider(*f, row.what), inductance ? &r.skLTrack : &r.skCTrack);
}

INSTANTIATE_TEST_SUITE_P(CoilAndCapacitor, Carries,
                         testing::Values(CarryRow{"the coil's defaults, 0,69 uH", Carry::Inductance,
                                                  [](TestForm& f) { f.SpuleButtonClick(); }, true},
                                         CarryRow{"200 turns, 19,44 uH into the 100 uH range", Carry::Inductance,
                                                  [](TestForm& f) {
                                                      f.SpuleButtonClick();
                                                      f.user.End(f.coil.AnzTrack);
                                                  },
                                                  true},
                                         CarryRow{"a coil of some mH, beyond 1 mH", Carry::Inductance,
                                                  [](TestForm& f) {
                                                      f.SpuleButtonClick();
                                                      f.user.Home(f.coil.AbstTrack);
                                                      f.user.End(f.coil.DiamTrack);
                                                      f.user.End(f.coil.AnzTrack);
                                                  },
                                                  false},
                                         CarryRow{"the capacitor's defaults, 1,5 pF below 3 pF",
                                                  Carry::LeastCapacitance, [](TestForm& f) { f.VarCapButtonClick(); },
                                                  false},
                                         CarryRow{"32 to 320 pF with C1 2 nF, its least", Carry::LeastCapacitance,
                                                  [](TestForm& f) {
                                                      f.VarCapButtonClick();
                                                      f.varcap.ser2.Click();
                                                      f.user.End(f.varcap.cSerTrack);
                                                  },
                                                  true},
                                         CarryRow{"32 to 320 pF with C1 2 nF, its greatest", Carry::GreatestCapacitance,
                                                  [](TestForm& f) {
                                                      f.VarCapButtonClick();
                                                      f.varcap.ser2.Click();
                                                      f.user.End(f.varcap.cSerTrack);
                                                  },
                                                  true}),
                         RowName{});

// Without a range shown the band wish asks for one; a text that is neither a band nor a range
// changes nothing.
TEST(TunedCircuit, TheBandWishNeedsARangeAndABand)
{
    auto f = capacitorPage(capacitors[2]);
    f->ResonanceButtonClick();
    const std::vector<std::string> before = resonancePanels(f->resonance);
    EXPECT_EQ(InductanceForBand(*f, "Mittelwellenband (MW)").line,
              "Zuerst auf der Drehkondensator-Seite den Abstimmbereich zeigen.");
    ShowTuningRange(*f, true);
    const std::vector<std::string> shown = resonancePanels(f->resonance);
    for (const char* typed : {"", "MW", "3,5", "3,5 … 3,5 MHz", "3.5 … 3.8 MHz", "3,5 MHz … 3800 kHz", "1 … 2 pF"}) {
        SCOPED_TRACE(typed);
        const WishAnswer a = InductanceForBand(*f, typed);
        EXPECT_FALSE(a.moved);
        EXPECT_EQ(a.line, "Bitte ein Band der Liste wählen oder einen Bereich eingeben, z. B. 3,5 … 3,8 MHz.");
        EXPECT_EQ(resonancePanels(f->resonance), shown);
    }
    EXPECT_NE(before, shown); // the range line was added
}

// The worked example of the guide: a 365-pF capacitor with C1 = 2 nF covers the medium-wave band,
// the one of the page's defaults does not; the coil for it on a 50-mm former with 0,30 mm pitch.
TEST(TunedCircuit, TheGuidesWorkedExample)
{
    TestForm f;
    f.FormCreate();
    f.FormShow();
    f.VarCapButtonClick();
    ShowTuningRange(f, true);
    ResonanceCalculator& r = f.resonance;
    EXPECT_EQ(tuningLine(r), "Abstimmbereich 9,19 … 9,27 MHz");
    EXPECT_EQ(InductanceForBand(f, "Mittelwellenband (MW)").line,
              "Der Drehkondensator stimmt 1 : 1,01 ab, das Band braucht 1 : 3,05: es fehlt der Faktor 3,02. Keine "
              "Serien- oder Parallelkapazität der Drehkondensator-Seite reicht; am weitesten kommen C1 = 2,00 nF und "
              "C2 = 0,5 pF (1 : 2,94).");
    f.VarCapButtonClick();
    f.varcap.ser2.Click();
    f.user.End(f.varcap.cSerTrack);
    f.user.MoveTo(f.varcap.cMaxTrack, 365);
    EXPECT_EQ(f.varcap.cMinResPanel.Caption(), "32,0  pF");
    EXPECT_EQ(f.varcap.cMaxResPanel.Caption(), "309,2  pF");
    EXPECT_EQ(tuningLine(r), "Abstimmbereich 0,64 … 1,99 MHz; teilweise: Mittelwellenband (MW), 160-m-Amateurfunkband");
    f.ResonanceButtonClick();
    EXPECT_TRUE(InductanceForBand(f, "Mittelwellenband (MW): 526,5 … 1606,5 kHz").done);
    EXPECT_EQ(r.skLPanel.Caption(), "301  uH");
    EXPECT_EQ(tuningLine(r), "Abstimmbereich 0,52 … 1,62 MHz; ganz: Mittelwellenband (MW)");

    f.SpuleButtonClick();
    f.user.MoveTo(f.coil.DiamTrack, 50);
    f.user.Home(f.coil.AbstTrack);
    f.ResonanceButtonClick();
    const WishQuestion q = TurnsForCircuit(f);
    EXPECT_EQ(f.Register.PageIndex(), WindowModel::spule);
    EXPECT_EQ(q.title, "Windungszahl für Induktivität");
    EXPECT_EQ(q.start, "301,00");
    EXPECT_EQ(Grant(f, Wish::TurnsForInductance, q.start).line,
              "Nächster erreichbarer Wert: 300,13 uH bei 76 Windungen");
    EXPECT_EQ(f.coil.AnzPanel.Caption(), "76");
    EXPECT_EQ(f.coil.LngPanel.Caption(), "23  mm");
    EXPECT_EQ(f.coil.InduktPanel.Caption(), "300,13  uH");
    EXPECT_NE(f.coil.CopyLine().find("Drahtlänge 11,94 m; nach Knight (Luftspule): Eigenkapazität 1,57 pF, "
                                     "Eigenresonanz 7,33 MHz"),
              std::string::npos);
    // and back: the coil's inductance carried to the circuit
    EXPECT_TRUE(CarryToResonance(f, Carry::Inductance).reached);
    EXPECT_EQ(r.skLPanel.Caption(), "300  uH");
    EXPECT_EQ(tuningLine(r), "Abstimmbereich 0,52 … 1,62 MHz; ganz: Mittelwellenband (MW)");
}

} // namespace
