#include "calculators/Coil.h"
#include "common/Arithmetic.h"
#include "support/UserHand.h"
#include "window/Form1.h"
#include "support/GermanText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KCase {
    double d, l, k;
};

TEST(CorrectionFactor, FollowsTheNomogramTableAndTheLineBeyond)
{
    const KCase cases[] = {
        {10, 10, 0.7},   {25, 10, 0.455}, {50, 10, 0.3},   {5, 10, 0.85},  {1, 1000, 1.0 - 0.001 * 0.3},
        {40, 10, 0.35},  {75, 10, 0.25},  {100, 10, 0.2},  {100, 5, 0.2},  {50.1, 10, 0.3 - 0.01 * 0.1 / 5},
        {0, 10, 0},      {10, 0, 0},      {-1, 10, 0},     {10, -1, 0},
    };
    for (const KCase& c : cases)
        EXPECT_NEAR(CorrectionFactor(c.d, c.l), c.k, 1e-12) << "d = " << c.d << ", l = " << c.l;
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(CorrectionFactor(i * 10.0, 10), i == 0 ? 0.0 : KTable[i]) << "d/l = " << i;
}

class Coil : public GermanText {
protected:
    void SetUp() override
    {
        GermanText::SetUp();
        form.FormCreate();
        form.FormShow();
    }

    std::vector<std::string> panels() const
    {
        return {c.AnzPanel.Caption(), c.AbstPanel.Caption(), c.LngPanel.Caption(), c.DiamPanel.Caption(),
                c.InduktPanel.Caption()};
    }

    void fixedLength() { c.ModusRadio.UserClick(1); }
    void closedForm() { c.QuellenRadio.UserClick(1); }

    TestForm form;
    CoilCalculator& c = form.coil;
};

TEST_F(Coil, DefaultsByBothMethods)
{
    EXPECT_EQ(panels(), (std::vector<std::string>{"10", "1,00  mm", "10  mm", "10  mm", "0,69  uH"}));
    EXPECT_NEAR(c.Indukt, 0.6909, 1e-12);
    EXPECT_FALSE(c.ErrPanel1.Visible());
    closedForm();
    EXPECT_NEAR(c.Indukt, 9.87 * 100 * 100 / 10 / 1.447 / 10000, 1e-12);
    EXPECT_EQ(c.InduktPanel.Caption(), "0,68  uH");
}

TEST_F(Coil, WarningOnlyAboveFiveAndOnlyForTheNomogramMethod)
{
    c.CoilInductance(10, 50, 10);
    EXPECT_FALSE(c.ErrPanel1.Visible()) << "exactly 5";
    c.CoilInductance(10, 50.1, 10);
    EXPECT_TRUE(c.ErrPanel1.Visible()) << "5.01";
    closedForm();
    c.CoilInductance(10, 200, 10);
    EXPECT_FALSE(c.ErrPanel1.Visible()) << "the closed form never warns";
}

TEST_F(Coil, WideShortCoilByBothMethods)
{
    // d = 100, l = 10, N = 50: K = 0.2 at d/l = 10
    fixedLength();
    form.user.MoveTo(c.AnzTrack, 50); // the length stays 10
    form.user.End(c.DiamTrack);
    EXPECT_DOUBLE_EQ(c.Lng, 10);
    EXPECT_EQ(c.InduktPanel.Caption(), "493,50  uH");
    EXPECT_TRUE(c.ErrPanel1.Visible());
    closedForm();
    EXPECT_EQ(c.InduktPanel.Caption(), "474,52  uH");
    EXPECT_FALSE(c.ErrPanel1.Visible());
}

TEST_F(Coil, FixedPitchStepButtonDerivesTheLength)
{
    c.SpeedButton13.Click();
    EXPECT_EQ(c.AnzTrack.Position(), 11);
    EXPECT_DOUBLE_EQ(c.Lng, 11);
    EXPECT_EQ(c.LngTrack.Position(), 11);
    EXPECT_NEAR(c.Indukt, 0.7896, 5e-5);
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
    EXPECT_DOUBLE_EQ(c.Indukt, InductanceByCorrectionFactor(10, 10, 10.5));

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
    c.SpeedButton23.Click();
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
    c.ModusRadio.UserClick(0);
    form.user.Clear();
    c.SpeedButton13.Click(); // the turns slider cannot move, the length is derived all the same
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
    user([&] { form.user.End(c.AbstTrack); });  // N = Round(0.12) = 0, the turns slider rests at 2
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

    // The program runs on: a turns move mends the state.
    EXPECT_TRUE(user([&] { form.user.MoveTo(c.AnzTrack, 6); }));
    EXPECT_DOUBLE_EQ(c.Abst, 100);
    EXPECT_EQ(c.AnzPanel.Caption(), "6");
}

} // namespace
