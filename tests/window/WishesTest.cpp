// Working backwards on the window model: the search for the slider position that gives a wished
// value, and what granting the wish does to the page. The oracle moves the slider by hand on a fresh
// window for every position, so it shares no code with the search's scratch copy.

#include "common/Arithmetic.h"
#include "common/UStandard.h"
#include "support/RowName.h"
#include "support/UserHand.h"
#include "window/Wishes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A coil page as a user sets it up: mode and method clicked, then the diameter and the kept
// quantity (pitch or length) dragged.
struct CoilSetup {
    const char* name;
    int mode, method;
    int diameter;
    int kept; // AbstTrack position in fixed-pitch mode, LngTrack position in fixed-length mode
};

std::unique_ptr<TestForm> coilPage(const CoilSetup& s)
{
    auto f = std::make_unique<TestForm>();
    f->FormCreate();
    f->FormShow();
    f->SpuleButtonClick();
    CoilCalculator& c = f->coil;
    c.ModusRadio.Click(s.mode);
    c.QuellenRadio.Click(s.method);
    f->user.MoveTo(c.DiamTrack, s.diameter);
    f->user.MoveTo(s.mode == 0 ? c.AbstTrack : c.LngTrack, s.kept);
    return f;
}

// Every turns count moved to by hand: the inductance the page then holds, none after a fault.
std::map<int, std::optional<double>> byHand(const CoilSetup& s)
{
    std::map<int, std::optional<double>> l;
    for (int n = 2; n <= 200; ++n) {
        auto f = coilPage(s);
        if (f->Deliver([&] { f->user.MoveTo(f->coil.AnzTrack, n); }))
            l[n] = f->coil.Indukt;
        else
            l[n] = std::nullopt;
    }
    return l;
}

std::vector<std::string> panels(const CoilCalculator& c)
{
    return {c.AnzPanel.Caption(),
            c.AbstPanel.Caption(),
            c.LngPanel.Caption(),
            c.DiamPanel.Caption(),
            c.InduktPanel.Caption(),
            c.RatioWarningPanel.Visible() ? "warn" : "",
            std::to_string(c.AnzTrack.Position()),
            std::to_string(c.AbstTrack.Position()),
            std::to_string(c.LngTrack.Position()),
            FormatFixed(c.Abst, 9, ","),
            FormatFixed(c.Lng, 9, ",")};
}

class CoilWishes : public testing::Test, public testing::WithParamInterface<CoilSetup> {};

// Wishes far below and far above the range, and a few inside, per mode and method; shapes where
// the derived length or pitch runs past its slider's bound.
TEST_P(CoilWishes, LeastErrorOverEveryTurnsCountAndThePageAsAfterTheSameMoveByHand)
{
    const CoilSetup& s = GetParam();
    const std::map<int, std::optional<double>> hand = byHand(s);
    double least = std::numeric_limits<double>::infinity(), greatest = -least;
    for (const auto& [n, l] : hand)
        if (l) {
            least = std::min(least, *l);
            greatest = std::max(greatest, *l);
        }
    for (double wish : {1e-6, least, 0.69, 7.5, 200.0, greatest, 1e9}) {
        // as the user types it, and as the program reads it back
        const std::string typed = FormatFixed(wish, 6, ",");
        const double wanted = *ReadInductance(typed, ",");
        SCOPED_TRACE(typed);
        auto f = coilPage(s);
        std::optional<TurnsWish> found = TurnsForInductance(f->coil, wanted);
        ASSERT_TRUE(found);
        ASSERT_TRUE(hand.at(found->turns));
        EXPECT_EQ(found->inductance, *hand.at(found->turns));
        for (const auto& [n, l] : hand) {
            if (l) {
                EXPECT_LE(std::abs(found->inductance - wanted), std::abs(*l - wanted)) << n << " turns";
            }
        }
        // reached: the panel shows what the wish would show
        EXPECT_EQ(found->reached, FormatFixed(found->inductance, 2, ",") == FormatFixed(wanted, 2, ","));
        if (wanted < least) {
            EXPECT_EQ(found->inductance, least);
        }
        if (wanted > greatest) {
            EXPECT_EQ(found->inductance, greatest);
        }

        // Granted through the dialog's text, the page is what the same move by hand leaves.
        const WishAnswer answer = Grant(*f, Wish::TurnsForInductance, typed);
        auto twin = coilPage(s);
        twin->user.MoveTo(twin->coil.AnzTrack, found->turns);
        EXPECT_EQ(panels(f->coil), panels(twin->coil));
        EXPECT_EQ(answer.done, found->reached);
        if (!found->reached) {
            EXPECT_EQ(answer.line, "Nächster erreichbarer Wert: " + SingleSpaced(twin->coil.InduktPanel.Caption()) +
                                       " bei " + std::to_string(found->turns) + " Windungen");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndMethods, CoilWishes,
    testing::Values(CoilSetup{"fixed pitch, nomogram, defaults", 0, 0, 10, 100},
                    CoilSetup{"fixed pitch, closed form, 50 mm, pitch 3 mm", 0, 1, 50, 300},
                    CoilSetup{"fixed pitch, nomogram, 100 mm, pitch 5 mm: length beyond 200", 0, 0, 100, 500},
                    CoilSetup{"fixed pitch, closed form, 5 mm, pitch 0.3 mm", 0, 1, 5, 30},
                    CoilSetup{"fixed length, nomogram, 30 mm over 25 mm", 1, 0, 30, 25},
                    CoilSetup{"fixed length, closed form, 100 mm over 5 mm: pitch below 0.30", 1, 1, 100, 5},
                    CoilSetup{"fixed length, nomogram, 5 mm over 200 mm: pitch beyond 5.00", 1, 0, 5, 200}),
    RowName{});

// The resonance page as a user leaves it: ranges clicked, both sliders dragged.
struct CircuitSetup {
    GroupButton ResonanceCalculator::*cRange;
    int c;
    GroupButton ResonanceCalculator::*lRange;
    int l;
};

std::unique_ptr<TestForm> resonancePage(const CircuitSetup& s)
{
    auto f = std::make_unique<TestForm>();
    f->FormCreate();
    f->FormShow();
    f->ResonanceButtonClick();
    ResonanceCalculator& r = f->resonance;
    (r.*s.cRange).Click();
    (r.*s.lRange).Click();
    f->user.MoveTo(r.skCTrack, s.c);
    f->user.MoveTo(r.skLTrack, s.l);
    return f;
}

std::vector<std::string> panels(const ResonanceCalculator& r)
{
    std::vector<std::string> shown{r.skCPanel.Caption(),
                                   r.skLPanel.Caption(),
                                   r.skFPanel.Caption(),
                                   std::to_string(r.skCTrack.Position()),
                                   std::to_string(r.skLTrack.Position()),
                                   std::to_string(r.Scale.MarkerX),
                                   FormatFixed(r.SkF, 12, ",")};
    for (const GroupButton* b : {&r.sk60, &r.sk600, &r.sk10, &r.sk100, &r.sk1000})
        shown.push_back(b->Down() ? "down" : "up");
    return shown;
}

struct FrequencyRow {
    const char* name;
    Wish wish;
    CircuitSetup setup;
};

class FrequencyWishes : public testing::Test, public testing::WithParamInterface<FrequencyRow> {};

TEST_P(FrequencyWishes, LeastErrorOverEveryPositionInEveryRangeAndThePageAsAfterTheSameClickAndMove)
{
    const FrequencyRow& row = GetParam();
    const TunedSlider& tuned = row.wish == Wish::CapacitanceForFrequency ? CapacitanceSlider : InductanceSlider;
    std::map<std::pair<int, int>, double> hand; // (range index, position) -> f
    double least = std::numeric_limits<double>::infinity(), greatest = -least;
    for (std::size_t i = 0; i < tuned.Ranges().size(); ++i) {
        const TestForm probe;
        const Slider& bounds = probe.resonance.*tuned.slider;
        for (int p = bounds.Min(); p <= bounds.Max(); ++p) {
            auto f = resonancePage(row.setup);
            (f->resonance.*tuned.Ranges()[i]).Click();
            f->user.MoveTo(f->resonance.*tuned.slider, p);
            hand[{int(i), p}] = f->resonance.SkF;
            least = std::min(least, f->resonance.SkF);
            greatest = std::max(greatest, f->resonance.SkF);
        }
    }
    for (double wish : {1e-4, least, 0.53, 1.5, 7.2, 45.0, greatest, 1e4}) {
        const std::string typed = FormatFixed(wish * 1000, 4, ",") + " kHz";
        const double wanted = *ReadFrequency(typed, ",");
        SCOPED_TRACE(typed);
        auto f = resonancePage(row.setup);
        const std::optional<RangeWish> search = PositionForFrequency(f->resonance, tuned, wanted);
        ASSERT_TRUE(search);
        const RangeWish& found = *search;
        int range = 0;
        while (tuned.Ranges()[range] != found.range)
            ++range;
        EXPECT_EQ(found.frequency, hand.at({range, found.position}));
        for (const auto& [at, fr] : hand)
            EXPECT_LE(std::abs(found.frequency - wanted), std::abs(fr - wanted)) << at.first << "/" << at.second;
        if (wanted < least) {
            EXPECT_EQ(found.frequency, least);
        }
        if (wanted > greatest) {
            EXPECT_EQ(found.frequency, greatest);
        }

        const WishAnswer answer = Grant(*f, row.wish, typed);
        auto twin = resonancePage(row.setup);
        (twin->resonance.*found.range).Click();
        twin->user.MoveTo(twin->resonance.*tuned.slider, found.position);
        EXPECT_EQ(panels(f->resonance), panels(twin->resonance));
        // reached: the panel shows the wish in the panel's own unit and decimals
        const std::string& shown = twin->resonance.skFPanel.Caption();
        const std::string wishShown = shown.ends_with("kHz") ? FormatFixed(wanted * 1000, 0, ",") + "  kHz"
                                                             : FormatFixed(wanted, 2, ",") + "  MHz";
        EXPECT_EQ(found.reached, shown == wishShown);
        EXPECT_EQ(answer.done, found.reached);
        if (!found.reached) {
            EXPECT_EQ(answer.line, "Nächster erreichbarer Wert: " + SingleSpaced(twin->resonance.skFPanel.Caption()) +
                                       " bei " + SingleSpaced((twin->resonance.*tuned.panel).Caption()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SlidersAndRanges, FrequencyWishes,
    testing::Values(FrequencyRow{"capacitance, defaults",
                                 Wish::CapacitanceForFrequency,
                                 {&ResonanceCalculator::sk600, 500, &ResonanceCalculator::sk1000, 200}},
                    FrequencyRow{"capacitance, 10 uH at 50",
                                 Wish::CapacitanceForFrequency,
                                 {&ResonanceCalculator::sk60, 300, &ResonanceCalculator::sk10, 50}},
                    FrequencyRow{"inductance, defaults",
                                 Wish::InductanceForFrequency,
                                 {&ResonanceCalculator::sk600, 500, &ResonanceCalculator::sk1000, 200}},
                    FrequencyRow{"inductance, 60 pF at 30",
                                 Wish::InductanceForFrequency,
                                 {&ResonanceCalculator::sk60, 30, &ResonanceCalculator::sk100, 700}}),
    RowName{});

// 30 pF is position 300 under "60 pF" and 30 under "600 pF": the range latched now is kept.
TEST(Wishes, AFrequencyTwoRangesGiveAlikeKeepsTheLatchedRange)
{
    for (auto [latched, position] : {std::pair{&ResonanceCalculator::sk60, 300}, {&ResonanceCalculator::sk600, 30}}) {
        auto f = resonancePage({latched, position, &ResonanceCalculator::sk1000, 200});
        const std::optional<RangeWish> found = PositionForFrequency(f->resonance, CapacitanceSlider, f->resonance.SkF);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->range, latched);
        EXPECT_EQ(found->position, position);
        EXPECT_TRUE(found->reached);
    }
}

// A text that is no positive value changes nothing and says what to type.
TEST(Wishes, ATextThatIsNoValueChangesNothing)
{
    auto coil = coilPage({"defaults", 0, 0, 10, 100});
    auto circuit = resonancePage({&ResonanceCalculator::sk600, 500, &ResonanceCalculator::sk1000, 200});
    const std::vector<std::string> coilBefore = panels(coil->coil), circuitBefore = panels(circuit->resonance);
    for (const char* typed : {"", "abc", "0", "0,0", "-5", "0.5", "1,2,3", "5 H", "5 MHz", "1e3", ",", "5,"}) {
        SCOPED_TRACE(typed);
        const WishAnswer a = Grant(*coil, Wish::TurnsForInductance, typed);
        EXPECT_FALSE(a.done);
        EXPECT_EQ(a.line, "Bitte die Induktivität als positive Zahl in uH eingeben, z. B. 200 oder 0,5.");
        EXPECT_EQ(panels(coil->coil), coilBefore);
    }
    for (const char* typed : {"", "MHz", "0 kHz", "-1 MHz", "1.5 MHz", "5 THz", "5 pF", "5 uH"}) {
        SCOPED_TRACE(typed);
        for (Wish w : {Wish::CapacitanceForFrequency, Wish::InductanceForFrequency}) {
            const WishAnswer a = Grant(*circuit, w, typed);
            EXPECT_FALSE(a.done);
            EXPECT_EQ(a.line, "Bitte eine Frequenz eingeben, z. B. 1,5 MHz, 530 kHz oder 530 (kHz).");
            EXPECT_EQ(panels(circuit->resonance), circuitBefore);
        }
    }
}

// The dialogs' questions start from what the page shows.
TEST(Wishes, TheQuestionsStartFromTheShownValues)
{
    auto f = coilPage({"defaults", 0, 0, 10, 100});
    f->ResonanceButtonClick();
    const WishQuestion turns = Question(*f, Wish::TurnsForInductance);
    EXPECT_EQ(turns.title, "Windungszahl für Induktivität");
    EXPECT_EQ(turns.prompt, "Gewünschte Induktivität in uH:");
    EXPECT_EQ(turns.start, "0,69");
    EXPECT_EQ(Question(*f, Wish::CapacitanceForFrequency).title, "Kapazität für Frequenz");
    EXPECT_EQ(Question(*f, Wish::InductanceForFrequency).title, "Induktivität für Frequenz");
    EXPECT_EQ(Question(*f, Wish::InductanceForFrequency).start, "503 kHz");
    // The starting text, granted, leaves the page as it is.
    auto circuit = resonancePage({&ResonanceCalculator::sk600, 500, &ResonanceCalculator::sk1000, 200});
    const std::vector<std::string> before = panels(circuit->resonance);
    EXPECT_TRUE(Grant(*circuit, Wish::CapacitanceForFrequency, "503 kHz").done);
    EXPECT_EQ(panels(circuit->resonance), before);
}

// The wished turns count couples as a user's move does: in fixed-pitch mode the length slider
// follows to turns x pitch, in fixed-length mode the pitch slider to length / turns.
TEST(Wishes, TheCouplingRunsForTheWishedTurns)
{
    auto pitch = coilPage({"fixed pitch", 0, 0, 20, 150});
    EXPECT_TRUE(Grant(*pitch, Wish::TurnsForInductance, "3").moved);
    EXPECT_NE(pitch->coil.Anz, 10);
    EXPECT_EQ(pitch->coil.LngTrack.Position(), Round(pitch->coil.Anz * 1.5));

    auto length = coilPage({"fixed length", 1, 0, 20, 40});
    EXPECT_TRUE(Grant(*length, Wish::TurnsForInductance, "3").moved);
    EXPECT_NE(length->coil.Anz, 10);
    EXPECT_EQ(length->coil.AbstTrack.Position(), Round(4000.0 / length->coil.Anz));
}

} // namespace

namespace {

// A pitch far beyond its slider (where alternating the modes can drive it): from 18 turns on, the
// derived length no longer fits a slider position, and the move faults. Those moves are no answer,
// and the move made never faults.
TEST(Wishes, MovesThatFaultAreNoAnswer)
{
    auto f = coilPage({"fixed pitch", 0, 0, 10, 100});
    std::vector<std::string> faults;
    f->OnFault = [&faults](const std::string& m) { faults.push_back(m); };
    f->coil.Abst = 1.2e10;
    int faulting = 0;
    for (int n = 2; n <= 200; ++n) {
        auto twin = coilPage({"fixed pitch", 0, 0, 10, 100});
        twin->coil.Abst = 1.2e10;
        faulting += !twin->Deliver([&] { twin->user.MoveTo(twin->coil.AnzTrack, n); });
    }
    EXPECT_EQ(faulting, 183); // 18 ... 200
    for (double wanted : {1e-12, 1e-9, 1e6}) {
        std::optional<TurnsWish> found = TurnsForInductance(f->coil, wanted);
        ASSERT_TRUE(found);
        EXPECT_LT(found->turns, 18) << wanted;
    }
    const WishAnswer a = Grant(*f, Wish::TurnsForInductance, "0,000000001");
    EXPECT_TRUE(a.moved);
    EXPECT_TRUE(faults.empty());
    EXPECT_LT(f->coil.AnzTrack.Position(), 18);
}

} // namespace
