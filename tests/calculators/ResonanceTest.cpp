// The resonance page through the window model, from start-up on, as a user drives it.

#include "calculators/Resonance.h"

#include "support/UserHand.h"
#include "window/WindowModel.h"
#include "support/StartedForm.h"

#include <gtest/gtest.h>

namespace {

// The copy line from the display texts, in either separator; every range's digits and both
// frequency units.
TEST(ResonanceCopyLine, CapacitanceInductanceAndFrequency)
{
    struct Row {
        const char* name;
        ResonanceState circuit;
        const char* separator;
        const char* line;
    };
    for (const Row& row : {
             Row{"defaults, German → 503 kHz",
                 {500, 200, 0, 0},
                 ",",
                 "Schwingkreis: C = 500 pF, L = 200 uH, f = 503 kHz; Wellenlänge 596 m, zwischen den Bändern"},
             Row{"60 pF and 10 uH ranges, English → 45.90 MHz",
                 {6, 2, 1, 2},
                 ".",
                 "Schwingkreis: C = 6.0 pF, L = 2.00 uH, f = 45.90 MHz; Wellenlänge 6.53 m, zwischen den Bändern"},
             Row{"100 uH range, German → 1,59 MHz",
                 {500, 20, 0, 1},
                 ",",
                 "Schwingkreis: C = 500 pF, L = 20,0 uH, f = 1,59 MHz; Wellenlänge 189 m, Mittelwellenband (MW)"},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResonanceCopyLine(ResonanceDisplay(row.circuit, row.separator)), row.line);
    }
}

class ResonanceTest : public StartedForm {
protected:
    void SetUp() override
    {
        StartedForm::SetUp();
        form.ResonanceButtonClick();
    }
    void expectShown(const char* c, const char* l, const char* f) const
    {
        EXPECT_EQ(res.skCPanel.Caption(), c);
        EXPECT_EQ(res.skLPanel.Caption(), l);
        EXPECT_EQ(res.skFPanel.Caption(), f);
    }

    ResonanceCalculator& res = form.resonance;
};

TEST_F(ResonanceTest, DefaultsShow503Kilohertz)
{
    EXPECT_EQ(res.skCTrack.Position(), 500);
    EXPECT_EQ(res.skLTrack.Position(), 200);
    EXPECT_TRUE(res.sk600.Down());
    EXPECT_TRUE(res.sk1000.Down());
    EXPECT_NEAR(res.SkF, 0.50280, 5e-6);
    expectShown("500  pF", "200  uH", "503  kHz");
    EXPECT_EQ(res.CopyLine(),
              "Schwingkreis: C = 500 pF, L = 200 uH, f = 503 kHz; Wellenlänge 596 m, zwischen den Bändern");
    EXPECT_EQ(res.skFPanel.Description(), "Wellenlänge 596 m, zwischen den Bändern");
    EXPECT_EQ(res.Scale.MarkerX, 194);
}

struct Circuit {
    const char* name;
    GroupButton ResonanceCalculator::*cRange;
    int cPosition;
    GroupButton ResonanceCalculator::*lRange;
    int lPosition;
    double f; // MHz
    const char* c;
    const char* l;
    const char* shown;
    int markerX;
};

TEST_F(ResonanceTest, FrequencyForEveryRange)
{
    using R = ResonanceCalculator;
    const Circuit cases[] = {
        {"10 uH at 1000, 60 pF at 600 → 6,49 MHz", &R::sk60, 600, &R::sk10, 1000, 6.4911, "60,0  pF", "10,00  uH",
         "6,49  MHz", 476},
        {"smallest: 10 uH at 50, 60 pF at 30 → 129,82 MHz", &R::sk60, 30, &R::sk10, 50, 129.82, "3,0  pF", "0,50  uH",
         "129,82  MHz", 805},
        {"largest: 1 mH at 1000, 600 pF at 600 → 205 kHz", &R::sk600, 600, &R::sk1000, 1000, 0.20527, "600  pF",
         "1000  uH", "205  kHz", 96},
        {"100 uH with 253 pF: 0,9996 MHz → 1000 kHz", &R::sk600, 253, &R::sk100, 1000, 0.99962, "253  pF", "100,0  uH",
         "1000  kHz", 270},
    };
    for (const Circuit& c : cases) {
        SCOPED_TRACE(c.name);
        (res.*c.cRange).Click();
        form.user.MoveTo(res.skCTrack, c.cPosition);
        (res.*c.lRange).Click();
        form.user.MoveTo(res.skLTrack, c.lPosition);
        EXPECT_NEAR(res.SkF, c.f, c.f * 1e-4);
        expectShown(c.c, c.l, c.shown);
        EXPECT_EQ(res.Scale.MarkerX, c.markerX);
    }
}

TEST_F(ResonanceTest, RangeButtonRereadsTheSliderWhereItStands)
{
    res.sk10.Click(); // from "1 mH" at position 200
    EXPECT_EQ(res.skLTrack.Position(), 200);
    EXPECT_DOUBLE_EQ(res.SkL, 2.0);
    expectShown("500  pF", "2,00  uH", "5,03  MHz");
    EXPECT_EQ(res.Scale.MarkerX, 448);

    res.sk60.Click();
    expectShown("50,0  pF", "2,00  uH", "15,90  MHz");

    res.sk1000.Click(); // the latched range again: back to 200 uH
    res.sk600.Click();
    res.sk600.Click(); // a latched button runs its handler again
    EXPECT_TRUE(res.sk600.Down());
    EXPECT_FALSE(res.sk60.Down());
    expectShown("500  pF", "200  uH", "503  kHz");
}

TEST_F(ResonanceTest, ProgramMoveOnlyStores)
{
    res.skCTrack.SetPosition(30);
    EXPECT_DOUBLE_EQ(res.SkC, 30);
    expectShown("500  pF", "200  uH", "503  kHz");
    EXPECT_EQ(res.Scale.MarkerX, 194);
}

TEST_F(ResonanceTest, StepButtonsMoveByOneAndRefresh)
{
    res.skCDownButton.Click();
    res.skLUpButton.Click();
    EXPECT_EQ(res.skCTrack.Position(), 499);
    EXPECT_EQ(res.skLTrack.Position(), 201);
    expectShown("499  pF", "201  uH", "502  kHz");
}

TEST_F(ResonanceTest, PlusOneAtTheMaximumStillRefreshes)
{
    form.user.End(res.skCTrack);
    // A value stored but not yet shown: only a refresh brings it to the panels.
    res.skLTrack.SetPosition(1000);
    expectShown("600  pF", "200  uH", "459  kHz");

    res.skCUpButton.Click();
    EXPECT_EQ(res.skCTrack.Position(), 600);
    expectShown("600  pF", "1000  uH", "205  kHz");
    EXPECT_EQ(res.Scale.MarkerX, 96);
}

} // namespace
