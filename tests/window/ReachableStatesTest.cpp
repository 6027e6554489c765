// States a user reaches in a few moves where a figure used to be plainly wrong, and the edges of
// the ranges the figures hold in: each row is a short session on the window model and what the
// page, its tooltip and its copy line then say.

#include "calculators/Coil.h"
#include "common/UStandard.h"
#include "support/RowName.h"
#include "support/UserHand.h"
#include "window/Wishes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Session = std::function<void(TestForm&)>;

std::unique_ptr<TestForm> started(const Session& moves)
{
    auto f = std::make_unique<TestForm>();
    f->FormCreate();
    f->FormShow();
    f->SpuleButtonClick();
    moves(*f);
    return f;
}

// The closed form at the ends of its range: the warning from d/l 30 on (as the formulas page says),
// no value where its denominator 1 + 0.45 d/l - 0.003 (d/l)^2 is not positive (d/l 152.2 on).
TEST(ReachableStates, TheClosedFormWarnsBeyondThirtyAndHasNoValueBeyondItsPole)
{
    struct Row {
        double d, l;
        const char* inductance;
        bool warning;
    };
    for (const Row& row : {Row{60, 2, "0,60  uH", false},    // d/l 30: still "good"
                           Row{60.2, 2, "0,60  uH", true},   // just beyond
                           Row{91, 0.6, "225,47  uH", true}, // far off, but a value
                           Row{304, 2, "2073,06  uH", true}, // d/l 152, the denominator 0.088
                           Row{305, 2, "—", true},           // d/l 152.5: -0.15
                           Row{100, 0.6, "—", true}}) {      // d/l 167: the page's -8,97 uH
        SCOPED_TRACE(row.d / row.l);
        const CoilState coil{2, 30, row.l, row.d, ClosedFormMethod};
        const CoilTexts t = CoilDisplay(coil, ",");
        EXPECT_EQ(t.InduktPanel, row.inductance);
        EXPECT_EQ(t.result.warning, row.warning);
        EXPECT_EQ(t.result.fault, "");
        if (t.InduktPanel == "—") {
            // neither a deviation nor a self-resonance without a value
            EXPECT_NE(t.InduktDescription.find("nicht bestimmbar"), std::string::npos);
            EXPECT_EQ(t.InduktDescription.find("Eigenresonanz"), std::string::npos);
        }
    }
}

struct PageRow {
    const char* name;
    Session moves;
    const char* inductance; // InduktPanel
    bool warning;           // RatioWarningPanel
    const char* figures;    // what the tooltip's second line and the copy line's tail say
};

void PrintTo(const PageRow& r, std::ostream* os)
{
    *os << r.name;
}

class ReachedStates : public testing::Test, public testing::WithParamInterface<PageRow> {};

TEST_P(ReachedStates, PanelTooltipAndCopyLineSayTheSame)
{
    const PageRow& row = GetParam();
    auto f = started(row.moves);
    const CoilCalculator& c = f->coil;
    EXPECT_EQ(c.InduktPanel.Caption(), row.inductance);
    EXPECT_EQ(c.RatioWarningPanel.Visible(), row.warning);
    const std::string& description = c.InduktPanel.Description();
    EXPECT_EQ(description.substr(description.find('\n') + 1), row.figures);
    const std::string line = f->CopyLine();
    EXPECT_TRUE(line.ends_with("; " + std::string(row.figures))) << line;
    EXPECT_NE(line.find("L = " + SingleSpaced(row.inductance) + " ("), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    FourMoves, ReachedStates,
    testing::Values(
        // Turns Home, pitch Home, diameter End: 2 turns at 0,30 mm on a kept length of 0.6 mm, d/l 167.
        PageRow{"closed form beyond its pole: no value, the warning",
                [](TestForm& f) {
                    f.user.Home(f.coil.AnzTrack);
                    f.user.Home(f.coil.AbstTrack);
                    f.user.End(f.coil.DiamTrack);
                    f.coil.QuellenRadio.Click(ClosedFormMethod);
                },
                "—", true, "Drahtlänge 0,63 m; Eigenkapazität nicht geschätzt: l/D außerhalb 0,1 … 50"},
        PageRow{"closed form at d/l 152: a value, the warning",
                [](TestForm& f) {
                    f.user.Home(f.coil.AnzTrack);
                    f.user.Home(f.coil.AbstTrack);
                    f.user.MoveTo(f.coil.DiamTrack, 91);
                    f.coil.QuellenRadio.Click(ClosedFormMethod);
                },
                "225,47  uH", true, "Drahtlänge 0,57 m; Eigenkapazität nicht geschätzt: l/D außerhalb 0,1 … 50"},
        // Pitch End (length 50), turns End: 1000 mm would be needed, the length slider stops at 200
        // and stores it. 200 turns on 200 mm: the wire rises 1 mm a turn, whatever the pitch shows.
        PageRow{"the tie broken by the length slider's bound",
                [](TestForm& f) {
                    f.user.End(f.coil.AbstTrack);
                    f.user.End(f.coil.AnzTrack);
                    f.user.Home(f.coil.DiamTrack);
                },
                "4,90  uH", false,
                "Drahtlänge 3,15 m; nach Knight (Luftspule): Eigenkapazität 2,30 pF, Eigenresonanz 47,34 MHz"},
        // Fixed pitch at 2 turns and 0.30 mm keeps a length of 0.6 mm; fixed length at pitch 5.00
        // rounds the turns to 0, and a length move then divides by them. The fault keeps the
        // inductance; its tooltip and the copy line describe it for the length now stored (6 mm).
        PageRow{"after a division by zero",
                [](TestForm& f) {
                    f.user.Home(f.coil.DiamTrack);
                    f.user.Home(f.coil.AnzTrack);
                    f.user.Home(f.coil.AbstTrack);
                    f.coil.ModusRadio.Click(1);
                    f.user.End(f.coil.AbstTrack);
                    EXPECT_FALSE(f.Deliver([&] { f.user.LineStep(f.coil.LngTrack, +1); }));
                },
                "0,00  uH", false, "Drahtlänge 0,00 m; nach Knight (Luftspule): Eigenkapazität 0,16 pF"}),
    RowName{});

struct WishRow {
    const char* name;
    Session moves;
    Wish wish;
    const char* typed;
    bool done;
    const char* line;
};

void PrintTo(const WishRow& r, std::ostream* os)
{
    *os << r.name;
}

class GrantedWishes : public testing::Test, public testing::WithParamInterface<WishRow> {};

// A wish sets the nearest reachable value; it is reached, and the dialog closes, only where the
// panel then shows the wish in its own unit and decimals. Otherwise the dialog says the value set:
// beyond the reachable values it lands on the nearer end, and a state without a value is never the
// answer.
TEST_P(GrantedWishes, SetTheNearestValueAndSaySoUnlessThePanelShowsTheWish)
{
    const WishRow& row = GetParam();
    auto f = started(row.moves);
    const WishAnswer answer = Grant(*f, row.wish, row.typed);
    EXPECT_TRUE(answer.moved);
    EXPECT_EQ(answer.done, row.done);
    EXPECT_EQ(answer.line, row.line);
}

const Session defaults = [](TestForm&) {};
const Session valueless = [](TestForm& f) {
    f.user.Home(f.coil.AnzTrack);
    f.user.Home(f.coil.AbstTrack);
    f.user.End(f.coil.DiamTrack);
    f.coil.QuellenRadio.Click(ClosedFormMethod);
};

INSTANTIATE_TEST_SUITE_P(
    Ends, GrantedWishes,
    testing::Values(
        WishRow{"turns for 1e6 uH", defaults, Wish::TurnsForInductance, "1000000", false,
                "Nächster erreichbarer Wert: 19,44 uH bei 200 Windungen"},
        WishRow{"turns for 1e16 uH", defaults, Wish::TurnsForInductance, "10000000000000000", false,
                "Nächster erreichbarer Wert: 19,44 uH bei 200 Windungen"},
        WishRow{"turns for 1e18 uH", defaults, Wish::TurnsForInductance, "1000000000000000000", false,
                "Nächster erreichbarer Wert: 19,44 uH bei 200 Windungen"},
        WishRow{"turns for 1,5 GH", defaults, Wish::TurnsForInductance, "1500000000 mH", false,
                "Nächster erreichbarer Wert: 19,44 uH bei 200 Windungen"},
        WishRow{"turns for 0,01 uH where 2 turns have no value", valueless, Wish::TurnsForInductance, "0,01", false,
                "Nächster erreichbarer Wert: 7,07 uH bei 3 Windungen"},
        WishRow{"turns for 5 uH: the nearest, 5,03, is not what was wished", defaults, Wish::TurnsForInductance, "5",
                false, "Nächster erreichbarer Wert: 5,03 uH bei 54 Windungen"},
        WishRow{"turns for 5,03 uH", defaults, Wish::TurnsForInductance, "5,03", true, ""},
        WishRow{"capacitance for 1e18 MHz", defaults, Wish::CapacitanceForFrequency, "1000000000000000000 MHz", false,
                "Nächster erreichbarer Wert: 6,49 MHz bei 3,0 pF"},
        WishRow{"capacitance for 1,5 GHz", defaults, Wish::CapacitanceForFrequency, "1,5 GHz", false,
                "Nächster erreichbarer Wert: 6,49 MHz bei 3,0 pF"},
        WishRow{"inductance for 5 Hz", defaults, Wish::InductanceForFrequency, "5 Hz", false,
                "Nächster erreichbarer Wert: 225 kHz bei 1000 uH"},
        WishRow{"capacitance for 1,5\u00A0MHz", defaults, Wish::CapacitanceForFrequency, "1,5\u00A0MHz", true, ""}),
    RowName{});

// At the defaults (200 uH, 500 pF) the capacitance gives 459 kHz … 6,49 MHz (458,99 kHz … 6,4911 MHz),
// the inductance 225 kHz … 10,06 MHz (224,86 kHz … 10,056 MHz). Just beyond either end the panel may
// still show the wish; inside, the nearest position may show another last digit.
INSTANTIATE_TEST_SUITE_P(
    ThePanelsDigits, GrantedWishes,
    testing::Values(WishRow{"capacitance for 458,6 kHz, below the range: 459 kHz shown", defaults,
                            Wish::CapacitanceForFrequency, "458,6 kHz", true, ""},
                    WishRow{"capacitance for 6,494 MHz, above the range: 6,49 MHz shown", defaults,
                            Wish::CapacitanceForFrequency, "6,494 MHz", true, ""},
                    WishRow{"inductance for 224,6 kHz, below the range: 225 kHz shown", defaults,
                            Wish::InductanceForFrequency, "224,6 kHz", true, ""},
                    WishRow{"inductance for 10,06 MHz, above the range: 10,06 MHz shown", defaults,
                            Wish::InductanceForFrequency, "10,06 MHz", true, ""},
                    WishRow{"inductance for 1 MHz: 999,62 kHz shows 1000 kHz", defaults, Wish::InductanceForFrequency,
                            "1 MHz", true, ""},
                    WishRow{"capacitance for 6 MHz: 3,5 pF gives 6,01", defaults, Wish::CapacitanceForFrequency,
                            "6 MHz", false, "Nächster erreichbarer Wert: 6,01 MHz bei 3,5 pF"},
                    WishRow{"capacitance for 999 kHz: between 998 kHz and 1,00 MHz", defaults,
                            Wish::CapacitanceForFrequency, "999 kHz", false,
                            "Nächster erreichbarer Wert: 998 kHz bei 127 pF"},
                    WishRow{"inductance for 6 MHz: 1,40 uH gives 6,01", defaults, Wish::InductanceForFrequency, "6 MHz",
                            false, "Nächster erreichbarer Wert: 6,01 MHz bei 1,40 uH"},
                    WishRow{"inductance for 7,1 MHz: 1,00 uH gives 7,11", defaults, Wish::InductanceForFrequency,
                            "7,1 MHz", false, "Nächster erreichbarer Wert: 7,11 MHz bei 1,00 uH"}),
    RowName{});

// Where every try of a wish faults, nothing changes and the dialog says so; the search itself never
// lets a fault out (the window reports only a move's). The other slider's wish tries values that
// replace the faulting one, and is granted.
TEST(ReachableStates, AFrequencyWishWhereEveryTryFaultsChangesNothing)
{
    auto f = started([](TestForm& form) { form.ResonanceButtonClick(); });
    ResonanceCalculator& r = f->resonance;
    r.SkL = -200; // a value no slider gives, set on the model
    const std::string frequency = r.skFPanel.Caption(), capacitance = r.skCPanel.Caption();
    const int position = r.skCTrack.Position();
    WishAnswer a{};
    EXPECT_NO_THROW(a = Grant(*f, Wish::CapacitanceForFrequency, "1 MHz"));
    EXPECT_FALSE(a.moved);
    EXPECT_FALSE(a.done);
    EXPECT_EQ(a.line, "Keine Kapazität ergibt hier eine Frequenz.");
    EXPECT_EQ(r.skCTrack.Position(), position);
    EXPECT_EQ(r.skCPanel.Caption(), capacitance);
    EXPECT_EQ(r.skFPanel.Caption(), frequency);

    EXPECT_NO_THROW(a = Grant(*f, Wish::InductanceForFrequency, "1 MHz"));
    EXPECT_TRUE(a.moved);
    EXPECT_TRUE(a.done);
    EXPECT_EQ(r.skFPanel.Caption(), "1000  kHz");
}

// A fault on the resonance page keeps the frequency, its panel, tooltip and marker together, and
// never shows what the fault was about (here the root of a negative product).
TEST(ReachableStates, AResonanceFaultKeepsTheFrequencyAndItsTexts)
{
    auto f = started([](TestForm& form) { form.ResonanceButtonClick(); });
    ResonanceCalculator& r = f->resonance;
    const std::string frequency = r.skFPanel.Caption(), figures = r.skFPanel.Description();
    const double kept = r.SkF;
    const int marker = r.Scale.MarkerX;
    r.SkL = -200; // a value no slider gives, set on the model
    EXPECT_FALSE(f->Deliver([&] { r.ShowResonance(); }));
    EXPECT_EQ(r.SkF, kept);
    EXPECT_EQ(r.skFPanel.Caption(), frequency);
    EXPECT_EQ(r.skFPanel.Description(), figures);
    EXPECT_EQ(r.Scale.MarkerX, marker);
    EXPECT_EQ(r.skLPanel.Caption(), "-200  uH"); // the value stored
    EXPECT_EQ(f->CopyLine(), "Schwingkreis: C = 500 pF, L = -200 uH, f = " + SingleSpaced(frequency) + "; " + figures);
}

} // namespace
