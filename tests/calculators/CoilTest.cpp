#include "calculators/Coil.h"
#include "common/Arithmetic.h"
#include "support/UserHand.h"
#include "window/WindowModel.h"
#include "support/StartedForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct KCase {
    double d, l, k;
};

TEST(CorrectionFactor, FollowsTheNomogramTableAndTheLineBeyond)
{
    const KCase cases[] = {
        {10, 10, 0.7}, {20, 10, 0.5},     {25, 10, 0.455},    {30, 10, 0.41}, {40, 10, 0.35}, {50, 10, 0.3},
        {5, 10, 0.85}, {1, 1000, 0.9997}, {50.1, 10, 0.2998}, {75, 10, 0.25}, {100, 10, 0.2}, {100, 5, 0.2},
        {0, 10, 0},    {10, 0, 0},        {-1, 10, 0},        {10, -1, 0},
    };
    for (const KCase& c : cases)
        EXPECT_NEAR(CorrectionFactor(c.d, c.l), c.k, 1e-12) << "d = " << c.d << ", l = " << c.l;
}

struct DisplayRow {
    const char* name;
    CoilState coil;
    const char* separator;
    std::vector<std::string> panels; // turns, pitch, length, diameter, inductance
    std::optional<bool> warning;
    const char* fault;
};

TEST(CoilDisplay, TextsWarningAndFaultForAState)
{
    const DisplayRow rows[] = {
        {"defaults, method 0 → 0,69  uH",
         {10, 100, 10, 10, NomogramMethod},
         ",",
         {"10", "1,00  mm", "10  mm", "10  mm", "0,69  uH"},
         false,
         ""},
        {"defaults, method 1 → 0,68  uH",
         {10, 100, 10, 10, ClosedFormMethod},
         ",",
         {"10", "1,00  mm", "10  mm", "10  mm", "0,68  uH"},
         false,
         ""},
        {"defaults, English separator → 0.69  uH",
         {10, 100, 10, 10, NomogramMethod},
         ".",
         {"10", "1.00  mm", "10  mm", "10  mm", "0.69  uH"},
         false,
         ""},
        {"d/l exactly 5 → no warning",
         {10, 100, 10, 50, NomogramMethod},
         ",",
         {"10", "1,00  mm", "10  mm", "50  mm", "7,40  uH"},
         false,
         ""},
        {"d/l 5.01 → warning",
         {10, 100, 9.98, 50, NomogramMethod},
         ",",
         {"10", "1,00  mm", "10  mm", "50  mm", "7,41  uH"},
         true,
         ""},
        {"length 0, method 0 → d/l faults before the warning is known",
         {0, 100, 0, 10, NomogramMethod},
         ",",
         {"0", "1,00  mm", "0  mm", "10  mm", ""},
         std::nullopt,
         "Division durch Null"},
        {"length 0, method 1 → d/l faults before the warning is known",
         {0, 100, 0, 10, ClosedFormMethod},
         ",",
         {"0", "1,00  mm", "0  mm", "10  mm", ""},
         std::nullopt,
         "Division durch Null"},
        {"length 1e-306, method 0 → warning, then overflow",
         {10, 100, 1e-306, 100, NomogramMethod},
         ",",
         {"10", "1,00  mm", "0  mm", "100  mm", ""},
         true,
         "Gleitkommaüberlauf"},
        {"length 1e-306, method 1 → the denominator is negative: no value, the warning",
         {10, 100, 1e-306, 100, ClosedFormMethod},
         ",",
         {"10", "1,00  mm", "0  mm", "100  mm", "—"},
         true,
         ""},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(row.name);
        CoilTexts t = CoilDisplay(row.coil, row.separator);
        EXPECT_EQ((std::vector<std::string>{t.AnzPanel, t.AbstPanel, t.LngPanel, t.DiamPanel, t.InduktPanel}),
                  row.panels);
        EXPECT_EQ(t.result.warning, row.warning);
        EXPECT_EQ(t.result.fault, row.fault);
        EXPECT_EQ(t.result.Indukt.has_value(), *row.fault == '\0' && row.panels[4] != NoInductance);
    }
}

TEST(CoilCopyLine, OneGermanLineWithSingleSpacedUnits)
{
    struct Row {
        const char* name;
        CoilState coil;
        const char* separator;
        const char* method;
        const char* line;
    };
    for (const Row& row : {
             Row{"defaults, German separator",
                 {10, 100, 10, 10, NomogramMethod},
                 ",",
                 "Ewald Lorbeck: Das Spulenbuch",
                 "Spule: N = 10, Abstand 1,00 mm, Länge 10 mm, Durchmesser 10 mm, L = 0,69 uH (Ewald Lorbeck: Das "
                 "Spulenbuch); Drahtlänge 0,31 m; nach Knight (Luftspule): Eigenkapazität 0,31 pF, Eigenresonanz "
                 "343,15 MHz"},
             Row{"method 1, English separator",
                 {50, 20, 10, 100, ClosedFormMethod},
                 ".",
                 "Bernd Dahmke: Große Elektronik-Formelsammlung",
                 // 50 turns of 314.16 mm; l/D = 0.1, the estimate's lower end: 5.4428 pF; 159 / sqrt(474.519 x 5.4428)
                 "Spule: N = 50, Abstand 0.20 mm, Länge 10 mm, Durchmesser 100 mm, L = 474.52 uH (Bernd Dahmke: Große "
                 "Elektronik-Formelsammlung); Drahtlänge 15.71 m; nach Knight (Luftspule): Eigenkapazität 5.44 pF, "
                 "Eigenresonanz 3.13 MHz"},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CoilCopyLine(CoilDisplay(row.coil, row.separator), row.method), row.line);
    }
}

// Checked against README's accuracy table: + means the shown value lies above the exact one.
TEST(CoilDeviation, SignedPercentWithOneDecimal)
{
    struct Row {
        const char* name;
        CoilState coil;
        const char* separator;
        const char* text;
    };
    const std::string head = "Abweichung vom exakten Wert (Nagaoka, ideale Stromschicht): ";
    for (const Row& row : {
             Row{"defaults, method 0 → +1,7 %", {10, 100, 10, 10, NomogramMethod}, ",", "+1,7 %"},
             Row{"defaults, method 1 → +0,4 %", {10, 100, 10, 10, ClosedFormMethod}, ",", "+0,4 %"},
             Row{"d/l = 2, method 0 → −4,9 %", {10, 100, 10, 20, NomogramMethod}, ",", "−4,9 %"},
             Row{"d/l = 5, method 1, English → −1.5 %", {10, 100, 10, 50, ClosedFormMethod}, ".", "−1.5 %"},
             Row{"d/l = 3.33, method 1 → 0,0 % without a sign", {3, 333, 3, 10, ClosedFormMethod}, ",", "0,0 %"},
             Row{"100 turns, same shape as the defaults → +1,7 %", {100, 100, 100, 100, NomogramMethod}, ",", "+1,7 %"},
             Row{"no turns → nicht bestimmbar", {0, 500, 0.6, 10, NomogramMethod}, ",", "nicht bestimmbar"},
             Row{"length 0 → nicht bestimmbar", {0, 100, 0, 10, ClosedFormMethod}, ",", "nicht bestimmbar"},
             // only 9.87 for pi squared is left between the closed form and the exact value
             Row{"derived length 10 000 km, method 1 → 0,0 %", {10, 1e11, 1e10, 10, ClosedFormMethod}, ",", "0,0 %"},
         }) {
        SCOPED_TRACE(row.name);
        const std::string text = head + row.text;
        EXPECT_EQ(DeviationText(CurrentSheetDeviation(row.coil, CoilInductance(row.coil).Indukt), row.separator), text);
        // The inductance's panel carries it as its description, wherever it shows an inductance,
        // followed by the builder's figures.
        const CoilTexts t = CoilDisplay(row.coil, row.separator);
        EXPECT_EQ(t.InduktDescription,
                  t.result.Indukt ? text + "\n" + CoilBuilderText(row.coil, t.result.Indukt, row.separator) : "");
    }
}

class Coil : public StartedForm {
protected:
    std::vector<std::string> panels() const
    {
        return {c.AnzPanel.Caption(), c.AbstPanel.Caption(), c.LngPanel.Caption(), c.DiamPanel.Caption(),
                c.InduktPanel.Caption()};
    }

    void fixedLength() { c.ModusRadio.Click(1); }
    void closedForm() { c.QuellenRadio.Click(1); }

    CoilCalculator& c = form.coil;
};

TEST_F(Coil, DefaultsByBothMethods)
{
    EXPECT_EQ(panels(), (std::vector<std::string>{"10", "1,00  mm", "10  mm", "10  mm", "0,69  uH"}));
    EXPECT_NEAR(c.Indukt.value(), 0.6909, 1e-12);
    EXPECT_FALSE(c.RatioWarningPanel.Visible());
    closedForm();
    EXPECT_NEAR(c.Indukt.value(), 0.68210090, 1e-8);
    EXPECT_EQ(c.InduktPanel.Caption(), "0,68  uH");
    // 0.68210 uH with 0.31075 pF: 159 / sqrt(0.21196) = 345.35 MHz
    EXPECT_EQ(c.CopyLine(),
              "Spule: N = 10, Abstand 1,00 mm, Länge 10 mm, Durchmesser 10 mm, L = 0,68 uH (Bernd Dahmke: "
              "Große Elektronik-Formelsammlung); Drahtlänge 0,31 m; nach Knight (Luftspule): "
              "Eigenkapazität 0,31 pF, Eigenresonanz 345,35 MHz");
}

TEST_F(Coil, WideShortCoilByBothMethods)
{
    // d = 100, l = 10, N = 50: K = 0.2 at d/l = 10
    fixedLength();
    form.user.MoveTo(c.AnzTrack, 50); // the length stays 10
    form.user.End(c.DiamTrack);
    EXPECT_DOUBLE_EQ(c.Lng, 10);
    EXPECT_EQ(c.InduktPanel.Caption(), "493,50  uH");
    EXPECT_TRUE(c.RatioWarningPanel.Visible());
    closedForm();
    EXPECT_EQ(c.InduktPanel.Caption(), "474,52  uH");
    EXPECT_FALSE(c.RatioWarningPanel.Visible());
}

TEST_F(Coil, FixedPitchStepButtonDerivesTheLength)
{
    c.AnzUpButton.Click();
    EXPECT_EQ(c.AnzTrack.Position(), 11);
    EXPECT_DOUBLE_EQ(c.Lng, 11);
    EXPECT_EQ(c.LngTrack.Position(), 11);
    EXPECT_NEAR(c.Indukt.value(), 0.7896, 5e-5);
    EXPECT_EQ(panels(), (std::vector<std::string>{"11", "1,00  mm", "11  mm", "10  mm", "0,79  uH"}));
}

TEST_F(Coil, FixedLengthTurnsDerivePitchAndTheMovedSliderStoresItsPosition)
{
    fixedLength();
    form.user.MoveTo(c.AnzTrack, 3);
    EXPECT_EQ(c.AbstTrack.Position(), 333);
    EXPECT_DOUBLE_EQ(c.Abst, 333) << "the pitch slider moved, so its handler stored 333";
    EXPECT_EQ(c.AbstPanel.Caption(), "3,33  mm");
    EXPECT_DOUBLE_EQ(c.Lng, 10);
}

TEST_F(Coil, FixedLengthPitchRoundsTheTurnsHalfToEven)
{
    form.user.MoveTo(c.LngTrack, 25); // fixed pitch: N = 25
    fixedLength();
    form.user.MoveTo(c.AbstTrack, 200);
    EXPECT_EQ(c.Anz, 12) << "Round(12.5) = 12";
    EXPECT_EQ(c.AnzTrack.Position(), 12);
    form.user.MoveTo(c.AbstTrack, 180); // 25 * 100 / 180 = 13.9
    EXPECT_EQ(c.Anz, 14);
}

TEST_F(Coil, DerivedValuesStayUnroundedWhenTheSliderDoesNotMove)
{
    // Fixed pitch, 10 turns, pitch 1.05 mm: length 10.5 rounds (to even) to the slider's 10,
    // so the slider does not move and 10.5 stays; the panel rounds it away from zero.
    form.user.MoveTo(c.AbstTrack, 105);
    EXPECT_EQ(c.LngTrack.Position(), 10);
    EXPECT_DOUBLE_EQ(c.Lng, 10.5);
    EXPECT_EQ(c.LngPanel.Caption(), "11  mm");
    EXPECT_NEAR(c.Indukt.value(), 0.671428571, 1e-9);

    // Beyond the slider's range the derived value stays as computed while the slider rests at 200.
    form.user.End(c.AnzTrack);
    form.user.End(c.AbstTrack);
    EXPECT_EQ(c.LngTrack.Position(), 200);
    EXPECT_DOUBLE_EQ(c.Lng, 1000);
    EXPECT_EQ(c.LngPanel.Caption(), "1000  mm");
}

TEST_F(Coil, DiameterAndModeChangeNothingElse)
{
    auto before = panels();
    fixedLength();
    EXPECT_EQ(panels(), before) << "the mode alone changes no panel";
    form.user.MoveTo(c.DiamTrack, 40);
    c.DiamUpButton.Click();
    EXPECT_EQ(c.Anz, 10);
    EXPECT_DOUBLE_EQ(c.Abst, 100);
    EXPECT_DOUBLE_EQ(c.Lng, 10);
    EXPECT_EQ(c.DiamPanel.Caption(), "41  mm");
}

TEST_F(Coil, StepButtonAtTheBoundStillCouples)
{
    fixedLength();
    form.user.End(c.AnzTrack); // 200 turns on 10 mm: the pitch slider drops to 30 and stores it
    ASSERT_DOUBLE_EQ(c.Abst, 30);
    c.ModusRadio.Click(0);
    c.AnzUpButton.Click(); // the turns slider cannot move, the length is derived all the same
    EXPECT_EQ(c.AnzTrack.Position(), 200);
    EXPECT_DOUBLE_EQ(c.Lng, 60);
    EXPECT_EQ(c.LngTrack.Position(), 60);
    EXPECT_EQ(c.LngPanel.Caption(), "60  mm");
}

TEST_F(Coil, ZeroTurnsInFixedLengthIsReportedAndKeepsWhatWasStored)
{
    std::vector<std::string> faults;
    form.OnFault = [&](const std::string& m) { faults.push_back(m); };
    auto user = [&](auto action) { return form.Deliver(action); };

    // A tiny derived length, then a pitch so large that the turns round to 0.
    user([&] { form.user.Home(c.LngTrack); });  // fixed pitch: N = 5
    user([&] { form.user.Home(c.AnzTrack); });  // N = 2, length 2 (slider stays at 5)
    user([&] { form.user.Home(c.AbstTrack); }); // length 0.6
    user([&] { fixedLength(); });
    user([&] { form.user.End(c.AbstTrack); }); // N = Round(0.12) = 0, the turns slider rests at 2
    ASSERT_EQ(c.Anz, 0);
    EXPECT_EQ(c.AnzPanel.Caption(), "0");
    EXPECT_TRUE(faults.empty());

    auto panelsBefore = panels();
    EXPECT_FALSE(user([&] { form.user.LineStep(c.LngTrack, +1); })); // pitch = 6 * 100 / 0
    EXPECT_EQ(faults, (std::vector<std::string>{"Division durch Null"}));
    EXPECT_DOUBLE_EQ(c.Lng, 6) << "stored before the faulting division";
    EXPECT_DOUBLE_EQ(c.Abst, 500) << "the division's result is never stored";
    // Nothing after the division ran, but the panels show what is stored: the new length.
    panelsBefore[2] = "6  mm";
    EXPECT_EQ(panels(), panelsBefore);

    // Fixed pitch with 0 turns derives a length of 0 while the length slider rests at its bound 5:
    // the refresh writes the inputs, then d/l faults, so the inductance, its panel and the warning
    // stay as they were.
    EXPECT_FALSE(user([&] { form.user.LineStep(c.LngTrack, -1); })); // 5 x 100 / 0
    user([&] { c.ModusRadio.Click(0); });
    ASSERT_FALSE(c.RatioWarningPanel.Visible()); // the fault's panels follow the stored d/l = 10 / 5
    EXPECT_FALSE(user([&] { form.user.LineStep(c.AbstTrack, -1); }));
    EXPECT_EQ(faults.back(), "Division durch Null");
    EXPECT_EQ(panels(), (std::vector<std::string>{"0", "4,99  mm", "0  mm", "10  mm", "0,00  uH"}));
    EXPECT_EQ(c.Indukt, 0.0);
    EXPECT_FALSE(c.RatioWarningPanel.Visible());

    // The program runs on: a turns move mends the state (6 x 4.99 mm derives 29.94 mm, and the
    // length slider, moved to 30, stores its position).
    EXPECT_TRUE(user([&] { form.user.MoveTo(c.AnzTrack, 6); }));
    EXPECT_EQ(panels(), (std::vector<std::string>{"6", "4,99  mm", "30  mm", "10  mm", "0,11  uH"}));
}

} // namespace
