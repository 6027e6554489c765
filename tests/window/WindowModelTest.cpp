/*
 * Checks the window model around its calculator pages: the state after start-up, the page and
 * cover each navigation button brings, the line offered for copying, and what happens when a
 * delivered action throws. The tests work on the fixture's form, whose panels are already filled.
 * The one exception builds its own model and stops after FormCreate, to separate setting the
 * defaults from computing with them.
 */
#include "common/Arithmetic.h"
#include "support/UserHand.h"
#include "window/WindowModel.h"
#include "support/StartedForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class StartUp : public StartedForm {};

TEST_F(StartUp, ShowsTheStartPageCoveredWithEveryPageFilled)
{
    EXPECT_EQ(form.Left, 0);
    EXPECT_EQ(form.Top, 0);
    EXPECT_EQ(form.Register.PageIndex(), WindowModel::eingang);
    EXPECT_EQ(form.Register.PageNames()[form.Register.PageIndex()], "eingang");
    EXPECT_TRUE(form.Deckpanel.Visible());
    for (const GroupButton* b :
         {&form.ResonanceButton, &form.VarCapButton, &form.SpuleButton, &form.FormelButton, &form.InfoButton})
        EXPECT_FALSE(b->Down());

    EXPECT_EQ(form.coil.InduktPanel.Caption(), "0,69  uH");
    // The defaults nearly cancel the tuning: 32 and 320 pF, each in series with 1 pF and with 0,5
    // pF across, give 1,470 and 1,497 pF, a difference of 0,03 pF that rounds to 0,0.
    EXPECT_EQ(form.varcap.cDiffPanel.Caption(), "0,0  pF");
    // 200 uH with 500 pF: 159 / sqrt(200 * 500) = 0,503 MHz.
    EXPECT_EQ(form.resonance.skFPanel.Caption(), "503  kHz");
    EXPECT_TRUE(form.resonance.sk1000.Down());
    EXPECT_TRUE(form.resonance.sk600.Down());
    EXPECT_TRUE(form.varcap.ser1.Down());
    EXPECT_TRUE(form.varcap.par1.Down());
}

TEST_F(StartUp, DefaultsComputeNothingBeforeTheFirstShowing)
{
    WindowModel fresh;
    // FormShow is left out on purpose: the sliders must already hold their defaults while the
    // result panels are still empty.
    fresh.FormCreate();
    EXPECT_EQ(fresh.coil.AnzTrack.Position(), 10);
    EXPECT_EQ(fresh.varcap.cMaxTrack.Position(), 320);
    EXPECT_EQ(fresh.resonance.skLTrack.Position(), 200);
    EXPECT_EQ(fresh.coil.InduktPanel.Caption(), "") << "the defaults are the program's moves";
    EXPECT_EQ(fresh.resonance.skFPanel.Caption(), "");
}

struct Navigation {
    GroupButton WindowModel::*button;
    WindowModel::Page page;
    bool covered;
};

TEST_F(StartUp, NavigationButtonsShowTheirPageAndCoverOnlyForInfo)
{
    // The order matters: a page without cover follows the first Info row, so the cover must also
    // go away again, and the last row must bring it back.
    const Navigation table[] = {
        {&WindowModel::ResonanceButton, WindowModel::schwingkreis, false},
        {&WindowModel::InfoButton, WindowModel::info, true},
        {&WindowModel::VarCapButton, WindowModel::drehko, false},
        {&WindowModel::SpuleButton, WindowModel::spule, false},
        {&WindowModel::FormelButton, WindowModel::formeln, false},
        {&WindowModel::InfoButton, WindowModel::info, true},
    };
    for (const Navigation& n : table) {
        (form.*n.button).Click();
        EXPECT_EQ(form.Register.PageIndex(), n.page);
        EXPECT_EQ(form.Deckpanel.Visible(), n.covered);
        EXPECT_TRUE((form.*n.button).Down());
    }
    // Clicked first in the table, so a later click must have released it.
    EXPECT_FALSE(form.ResonanceButton.Down()) << "one exclusive set";
}

// Ctrl+C copies the line of the page the notebook shows, whichever control chose it; the pages
// without results copy nothing.
TEST_F(StartUp, CopyLineIsThatOfThePageShown)
{
    EXPECT_EQ(form.CopyLine(), "") << "the start page";
    // The expected lines are read before any click, so a page change that altered a result would
    // show as a difference.
    const std::pair<GroupButton WindowModel::*, std::string> table[] = {
        {&WindowModel::SpuleButton, form.coil.CopyLine()},
        {&WindowModel::ResonanceButton, form.resonance.CopyLine()},
        {&WindowModel::VarCapButton, form.varcap.CopyLine()},
        {&WindowModel::FormelButton, ""},
        {&WindowModel::InfoButton, ""},
    };
    for (const auto& [button, line] : table) {
        (form.*button).Click();
        EXPECT_EQ(form.CopyLine(), line) << form.Register.PageNames()[form.Register.PageIndex()];
    }
    form.SpuleButton.Click();
    form.coil.AnzUpButton.Click(); // 11 turns
    // Fourteen characters reach the comma after 11, so 110 turns would not pass. The default is 10
    // turns, and one step up must show in the line at once.
    EXPECT_EQ(form.CopyLine().substr(0, 14), "Spule: N = 11,");
}

TEST_F(StartUp, DeliverReportsAnArithmeticFaultAndRunsOn)
{
    std::string reported;
    form.OnFault = [&](const std::string& m) { reported = m; };
    // The exception must not leave Deliver: it returns false and hands the message to OnFault, and
    // the next delivery still runs and returns true.
    EXPECT_FALSE(form.Deliver([] { throw ArithmeticFault("Division durch Null"); }));
    EXPECT_EQ(reported, "Division durch Null");
    EXPECT_TRUE(form.Deliver([&] { form.SpuleButton.Click(); }));
    EXPECT_EQ(form.Register.PageIndex(), WindowModel::spule);
}

} // namespace
