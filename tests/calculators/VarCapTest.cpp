#include "calculators/VarCap.h"

#include "common/UStandard.h"
#include "support/StartedForm.h"
#include "window/WindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VarCapTest : public StartedForm {
protected:
    void SetUp() override
    {
        StartedForm::SetUp();
        for (ValuePanel* panel : Panels())
            panel->Watch([this] { ++refreshes; });
    }

    std::vector<ValuePanel*> Panels()
    {
        return {&v.cMinPanel,    &v.cMaxPanel,    &v.cSerPanel, &v.cParPanel,
                &v.cMinResPanel, &v.cMaxResPanel, &v.cDiffPanel};
    }
    // Every panel's caption, in page order: own min, own max, C1, C2, result min, result max, difference.
    std::vector<std::string> Captions()
    {
        std::vector<std::string> captions;
        for (const ValuePanel* panel : Panels())
            captions.push_back(panel->Caption());
        return captions;
    }
    // Counts the refreshes of any panel from now on in `refreshes`.
    void CountRefreshes() { refreshes = 0; }

    VarCapCalculator& v = form.varcap;
    int refreshes = 0; // the panels' changes since the last CountRefreshes
};

TEST_F(VarCapTest, DefaultsAfterStartUp)
{
    EXPECT_EQ(v.cMinTrack.Position(), 32);
    EXPECT_EQ(v.cMaxTrack.Position(), 320);
    // C1 and C2 stand at 1.0 and 0.5 pF while both sliders stay at 1.
    EXPECT_EQ(v.cSerTrack.Position(), 1);
    EXPECT_EQ(v.cParTrack.Position(), 1);
    EXPECT_DOUBLE_EQ(v.CSer, 1.0);
    EXPECT_DOUBLE_EQ(v.CPar, 0.5);
    EXPECT_TRUE(v.ser1.Down());
    EXPECT_FALSE(v.ser2.Down());
    EXPECT_TRUE(v.par1.Down());
    EXPECT_FALSE(v.par2.Down());

    EXPECT_NEAR(v.CMinRes, 1.4697, 1e-4);
    EXPECT_NEAR(v.CMaxRes, 1.4969, 1e-4);
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"32  pF", "320  pF", "1  pF", "0,5  pF", "1,5  pF", "1,5  pF", "0,0  pF"}));
    EXPECT_EQ(v.CopyLine(),
              "Drehkondensator: Cmin 32 pF, Cmax 320 pF, C1 1 pF, C2 0,5 pF, Ergebnis 1,5 … 1,5 pF, Differenz 0,0 pF; "
              "Abstimmbereich 1 : 1,0");
    EXPECT_EQ(v.cDiffPanel.Description(), "Abstimmbereich 1 : 1,0");
}

// The copy line from the display texts, in either separator, with C1 in pF and in nF.
TEST(VarCapCopyLine, InputsRangeAndDifference)
{
    struct Row {
        const char* name;
        VarCapState capacitor;
        const char* separator;
        const char* line;
    };
    for (const Row& row : {
             Row{"C1 1000 pF in nF, German",
                 {32, 320, 1000, 0.5},
                 ",",
                 "Drehkondensator: Cmin 32 pF, Cmax 320 pF, C1 1,00 nF, C2 0,5 pF, Ergebnis 31,5 … 242,9 pF, "
                 "Differenz 211,4 pF; Abstimmbereich 1 : 2,8"}, // sqrt(242.92 / 31.51)
             Row{"C1 990 pF, C2 500 pF, English",
                 {3, 600, 990, 500},
                 ".",
                 "Drehkondensator: Cmin 3 pF, Cmax 600 pF, C1 990 pF, C2 500.0 pF, Ergebnis 503.0 … 873.6 pF, "
                 "Differenz 370.6 pF; Abstimmbereich 1 : 1.3"},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VarCapCopyLine(VarCapDisplay(row.capacitor, row.separator)), row.line);
    }
}

TEST_F(VarCapTest, C1SwitchesToNanofaradsFrom1000pF)
{
    struct Row {
        const char* name;
        bool rangeFirst; // latch "2 nF" before moving the slider, or after
        int position;
        double pF;
        const char* shown;
    };
    const Row rows[] = {
        {"2 nF, then slider to 100 → 1,00 nF", true, 100, 1000, "1,00  nF"},
        {"slider to 100, then 2 nF → 1,00 nF", false, 100, 1000, "1,00  nF"},
        {"2 nF, slider 99 → 990 pF", true, 99, 990, "990  pF"},
        {"2 nF, slider 200 → 2,00 nF", true, 200, 2000, "2,00  nF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestForm fresh;
        fresh.FormCreate();
        fresh.FormShow();
        VarCapCalculator& c = fresh.varcap;
        if (row.rangeFirst)
            c.ser2.Click();
        fresh.user.MoveTo(c.cSerTrack, row.position);
        if (!row.rangeFirst)
            c.ser2.Click();
        EXPECT_DOUBLE_EQ(c.CSer, row.pF);
        EXPECT_EQ(c.cSerPanel.Caption(), row.shown);
    }
}

TEST_F(VarCapTest, C2RangesScaleTheSlider)
{
    struct Row {
        const char* name;
        int position;
        GroupButton VarCapCalculator::*range;
        double pF;
        const char* shown;
    };
    const Row rows[] = {
        {"50 pF at 40 → 20,0", 40, &VarCapCalculator::par1, 20, "20,0  pF"},
        {"500 pF at 40 → 200,0", 40, &VarCapCalculator::par2, 200, "200,0  pF"},
        {"50 pF at 100 → 50,0", 100, &VarCapCalculator::par1, 50, "50,0  pF"},
        {"500 pF at 100 → 500,0", 100, &VarCapCalculator::par2, 500, "500,0  pF"},
        {"back to 50 pF at 1 → 0,5", 1, &VarCapCalculator::par1, 0.5, "0,5  pF"},
    };
    // One session: each row moves the slider, then switches the range, so every switch starts
    // from the other range's value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.user.MoveTo(v.cParTrack, row.position);
        (v.*row.range).Click();
        EXPECT_DOUBLE_EQ(v.CPar, row.pF);
        EXPECT_EQ(v.cParPanel.Caption(), row.shown);
    }
}

TEST_F(VarCapTest, ExactHalfRoundsAwayFromZero)
{
    form.user.MoveTo(v.cMaxTrack, 600);
    form.user.MoveTo(v.cMinTrack, 3);
    // 3 × 1 / (3 + 1) + 0.5 is exactly 1.25
    EXPECT_EQ(v.CMinRes, 1.25);
    EXPECT_EQ(v.cMinResPanel.Caption(), "1,3  pF");
    EXPECT_EQ(v.cMaxResPanel.Caption(), "1,5  pF");
    EXPECT_EQ(v.cDiffPanel.Caption(), "0,2  pF");
}

TEST_F(VarCapTest, MinimumAndMaximumDragEachOther)
{
    form.user.MoveTo(v.cMaxTrack, 80);
    form.user.MoveTo(v.cMinTrack, 100);
    EXPECT_EQ(v.cMaxTrack.Position(), 100);
    EXPECT_EQ(v.CMax, 100);
    EXPECT_EQ(v.cMinPanel.Caption(), "100  pF");
    EXPECT_EQ(v.cMaxPanel.Caption(), "100  pF");
    EXPECT_EQ(v.cDiffPanel.Caption(), "0,0  pF");

    // Raising the maximum again leaves the minimum where it is.
    form.user.MoveTo(v.cMaxTrack, 300);
    EXPECT_EQ(v.cMinTrack.Position(), 100);

    form.user.MoveTo(v.cMaxTrack, 50);
    EXPECT_EQ(v.cMinTrack.Position(), 50);
    EXPECT_EQ(v.CMin, 50);
    EXPECT_EQ(v.cMinPanel.Caption(), "50  pF");
    EXPECT_EQ(v.cMaxPanel.Caption(), "50  pF");

    // The minimum stops at 120, so the maximum can always follow it.
    form.user.End(v.cMinTrack);
    EXPECT_EQ(v.cMinTrack.Position(), 120);
    EXPECT_EQ(v.cMaxTrack.Position(), 120);
}

TEST_F(VarCapTest, MinimumAndMaximumMovedByTheProgramOnlyStore)
{
    // The program's moves: the values are stored, nothing is derived or shown.
    const std::vector<std::string> before = Captions();
    v.cMaxTrack.SetPosition(10);
    EXPECT_EQ(v.CMax, 10);
    EXPECT_EQ(v.cMinTrack.Position(), 32);
    v.cMinTrack.SetPosition(100);
    EXPECT_EQ(v.CMin, 100);
    EXPECT_EQ(v.cMaxTrack.Position(), 10);
    EXPECT_EQ(Captions(), before);
}

TEST_F(VarCapTest, StepButtonsRefreshThroughTheirSlider)
{
    // C1's and C2's handlers refresh.
    v.cSerUpButton.Click();
    EXPECT_EQ(v.cSerTrack.Position(), 2);
    EXPECT_EQ(v.cSerPanel.Caption(), "2  pF");
    v.cParUpButton.Click();
    EXPECT_EQ(v.cParTrack.Position(), 2);
    EXPECT_EQ(v.cParPanel.Caption(), "1,0  pF");
    v.cParDownButton.Click();
    EXPECT_EQ(v.cParPanel.Caption(), "0,5  pF");
    v.cSerDownButton.Click();
    EXPECT_EQ(v.cSerPanel.Caption(), "1  pF");
}

TEST_F(VarCapTest, StepAtTheBoundChangesAndRefreshesNothing)
{
    struct Row {
        const char* name;
        Slider VarCapCalculator::*slider;
        int bound;
        GroupButton VarCapCalculator::*button;
    };
    const Row rows[] = {
        {"C1 −1 at 1", &VarCapCalculator::cSerTrack, 1, &VarCapCalculator::cSerDownButton},
        {"C1 +1 at 200", &VarCapCalculator::cSerTrack, 200, &VarCapCalculator::cSerUpButton},
        {"C2 −1 at 1", &VarCapCalculator::cParTrack, 1, &VarCapCalculator::cParDownButton},
        {"C2 +1 at 100", &VarCapCalculator::cParTrack, 100, &VarCapCalculator::cParUpButton},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.user.MoveTo((v.*row.slider), row.bound);
        const double cSer = v.CSer, cPar = v.CPar;
        const std::vector<std::string> before = Captions();
        CountRefreshes();
        (v.*row.button).Click();
        EXPECT_EQ((v.*row.slider).Position(), row.bound);
        EXPECT_EQ(v.CSer, cSer);
        EXPECT_EQ(v.CPar, cPar);
        EXPECT_EQ(refreshes, 0);
        EXPECT_EQ(Captions(), before);
    }
}

} // namespace
