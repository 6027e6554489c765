// Derived coil values are stored unclamped, so alternating the coupling mode scales the pitch or
// the length by up to 100 with every round. These sessions push that to the ends of double.

#include "common/UStandard.h"
#include "support/RowName.h"
#include "support/UserHand.h"
#include "window/WindowModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Escalation {
    const char* name;
    std::function<void(TestForm&)> setup;
    std::vector<std::function<void(TestForm&)>> round; // repeated
    const char* fault;                                 // the first one reported
};

void PrintTo(const Escalation& e, std::ostream* os)
{
    *os << e.name;
}

class CoilOverflow : public testing::TestWithParam<Escalation> {
protected:
    CoilOverflow()
    {
        form.OnFault = [this](const std::string& message) { faults.push_back(message); };
        form.FormCreate();
        form.FormShow();
        form.SpuleButton.Click();
    }

    TestForm form;
    std::vector<std::string> faults;
};

bool showsNonNumber(const ValuePanel& p)
{
    std::string t = p.Caption();
    for (char& ch : t)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t.find("nan") != std::string::npos || t.find("inf") != std::string::npos;
}

TEST_P(CoilOverflow, EndsInAReportedOverflowNeverInNanOrInf)
{
    const Escalation& e = GetParam();
    CoilCalculator& c = form.coil;
    form.Deliver([&] { e.setup(form); });
    for (int i = 0; i < 400; ++i) {
        for (const auto& step : e.round) {
            const std::string inductance = c.InduktPanel.Caption();
            if (!form.Deliver([&] { step(form); })) {
                // The fault left the stored values standing: the panels show them, and the
                // inductance computed last (seen: 200 turns shown beside a turns slider at 2).
                ASSERT_EQ(c.AnzPanel.Caption(), std::to_string(c.Anz)) << "round " << i;
                ASSERT_EQ(c.AbstPanel.Caption(), FormatFixed(c.Abst / 100, 2, c.Format().separator) + "  mm")
                    << "round " << i;
                ASSERT_EQ(c.LngPanel.Caption(), FormatFixed(c.Lng, 0, c.Format().separator) + "  mm") << "round " << i;
                ASSERT_EQ(c.InduktPanel.Caption(), inductance) << "round " << i;
            }
            // a refresh, so the panels show whatever the state now holds
            form.Deliver([&] { form.user.LineStep(c.DiamTrack, i % 2 ? +1 : -1); });
            ASSERT_TRUE(std::isfinite(c.Abst) && std::isfinite(c.Lng) && std::isfinite(c.Indukt.value_or(0)))
                << "round " << i << ": pitch " << c.Abst << ", length " << c.Lng << ", inductance "
                << c.Indukt.value_or(0);
            for (const ValuePanel* p : {&c.AnzPanel, &c.AbstPanel, &c.LngPanel, &c.InduktPanel})
                ASSERT_FALSE(showsNonNumber(*p)) << "round " << i << ": \"" << p->Caption() << "\"";
        }
    }
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), e.fault);
}

INSTANTIATE_TEST_SUITE_P(
    ModeSwaps, CoilOverflow,
    testing::Values(
        // Fixed length at 2 turns makes the pitch 50 x the length, fixed pitch at 200 turns the
        // length 2 x the pitch: the length grows 100-fold a round, past every int (each of those
        // rounds is a reported fault, since the slider cannot take the value) up to double's end.
        Escalation{"GrowingLength",
                   [](TestForm& f) { f.user.End(f.coil.AbstTrack); },
                   {[](TestForm& f) { f.coil.ModusRadio.Click(1); }, [](TestForm& f) { f.user.Home(f.coil.AnzTrack); },
                    [](TestForm& f) { f.coil.ModusRadio.Click(0); }, [](TestForm& f) { f.user.End(f.coil.AnzTrack); }},
                   "Gleitkommaüberlauf"},
        // The same swaps the other way round shrink length and pitch 100-fold a round without any
        // fault on the way (from d/l 152 on the closed form has no value, and says so) until the
        // length is too small for a double and d/l divides by 0.
        Escalation{"ShrinkingLength",
                   [](TestForm& f) {
                       f.coil.QuellenRadio.Click(1);
                       f.user.Home(f.coil.AbstTrack);
                   },
                   {[](TestForm& f) { f.coil.ModusRadio.Click(1); }, [](TestForm& f) { f.user.End(f.coil.AnzTrack); },
                    [](TestForm& f) { f.coil.ModusRadio.Click(0); }, [](TestForm& f) { f.user.Home(f.coil.AnzTrack); }},
                   "Division durch Null"}),
    RowName());

// Fourteen plain actions, no fault: 106 667 200 turns on 200 mm, whose inductance needs 13 integer
// digits, so it is written in scientific notation. The value is the formula's for that state;
// only its magnitude is absurd.
TEST_F(CoilOverflow, TurnsPastTwelveDigitsShowTheInductanceInScientificNotation)
{
    CoilCalculator& c = form.coil;
    auto user = [&](const std::function<void()>& action) { ASSERT_TRUE(form.Deliver(action)); };
    user([&] { form.user.Home(c.AnzTrack); });  // 2 turns pull the length to its bound 5
    user([&] { form.user.Home(c.AbstTrack); }); // pitch 0.30: length 0.6 while its slider rests at 5
    user([&] { c.ModusRadio.Click(1); });
    user([&] { form.user.End(c.AnzTrack); }); // pitch 0.6 x 100 / 200 = 0.3 hundredths
    for (int i = 0; i < 3; ++i) {
        user([&] { c.ModusRadio.Click(0); });
        user([&] { form.user.End(c.LngTrack); }); // turns = 200 x 100 / pitch
        if (i == 2)
            break;
        user([&] { c.ModusRadio.Click(1); });
        user([&] { form.user.Home(c.LngTrack); }); // pitch = 5 x 100 / turns
    }
    EXPECT_EQ(c.Anz, 106667200);
    EXPECT_EQ(c.InduktPanel.Caption(), "5,53076464056e+12  uH");
    EXPECT_TRUE(faults.empty());
}

} // namespace
