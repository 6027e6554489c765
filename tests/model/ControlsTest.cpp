#include "model/Controls.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SliderCase {
    const char* name;
    int start;
    int target;
    int expected;
    bool handlerRuns;
};

const SliderCase sliderCases[] = {
    {"inside the range moves and runs the handler", 5, 7, 7, true},
    {"the current position runs nothing", 5, 5, 5, false},
    {"below Min stops at Min", 5, -40, 2, true},
    {"above Max stops at Max", 5, 400, 200, true},
    {"below Min while at Min runs nothing", 2, 1, 2, false},
    {"above Max while at Max runs nothing", 200, 201, 200, false},
};

class SetPositionTable : public testing::TestWithParam<SliderCase> {};

// The program's move and the user's clamp alike and run OnChange alike; each tells who made it.
TEST_P(SetPositionTable, ClampsAndRunsOnChangeOnlyOnARealChange)
{
    const SliderCase& c = GetParam();
    for (MoveOrigin origin : {MoveOrigin::Program, MoveOrigin::User}) {
        Slider slider(2, 200, 3);
        slider.SetPosition(c.start);
        std::vector<MoveOrigin> told;
        int seen = -1;
        slider.OnChange = [&](MoveOrigin by) {
            told.push_back(by);
            seen = slider.Position();
        };
        if (origin == MoveOrigin::User)
            slider.Move(c.target);
        else
            slider.SetPosition(c.target);
        EXPECT_EQ(slider.Position(), c.expected);
        EXPECT_EQ(told, c.handlerRuns ? std::vector<MoveOrigin>{origin} : std::vector<MoveOrigin>{});
        if (c.handlerRuns) {
            EXPECT_EQ(seen, c.expected) << "the handler runs synchronously, after the position is stored";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SetPositionTable, testing::ValuesIn(sliderCases), RowName());

TEST(Slider, StartsAtMin)
{
    Slider slider(30, 500, 3);
    EXPECT_EQ(slider.Position(), 30);
}

struct ButtonSet : testing::Test {
    ButtonParent panel, otherPanel;
    GroupButton a{panel, 1}, b{panel, 1}, c{panel, 2}, elsewhere{otherPanel, 1}, step{panel, 0};
    std::vector<std::string> log;

    void SetUp() override
    {
        auto record = [this](const char* name, GroupButton& self) {
            self.OnClick = [this, name, &self] { log.push_back(std::string(name) + (self.Down() ? " down" : " up")); };
        };
        record("a", a);
        record("b", b);
        record("c", c);
        record("step", step);
    }
};

TEST_F(ButtonSet, ClickLatchesReleasesItsSetOnlyThenRunsTheHandler)
{
    elsewhere.SetDown(true);
    c.SetDown(true);
    a.Click();
    b.Click();
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "b down"}));
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(c.Down()) << "another group index is another set";
    EXPECT_TRUE(elsewhere.Down()) << "another parent is another set";
}

TEST_F(ButtonSet, ClickOnTheLatchedButtonRunsItsHandlerAgain)
{
    a.Click();
    a.Click();
    EXPECT_TRUE(a.Down());
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a down"}));
}

TEST_F(ButtonSet, SetDownLatchesWithoutHandler)
{
    a.SetDown(true);
    b.SetDown(true);
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonSet, GroupIndexZeroNeverLatches)
{
    step.Click();
    step.Click();
    EXPECT_FALSE(step.Down());
    EXPECT_EQ(log, (std::vector<std::string>{"step up", "step up"}));
}

TEST(ChoiceGroup, ClickSelectsThenRunsHandlerAndCodeSelectsSilently)
{
    ChoiceGroup group({"eins", "zwei"});
    int seen = -1, runs = 0;
    group.OnClick = [&] {
        seen = group.ItemIndex();
        ++runs;
    };
    group.SetItemIndex(0);
    EXPECT_EQ(runs, 0);
    group.Click(1);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(runs, 1);
}

// No such item: the choice stays, and the click runs the handler as any click does.
TEST(ChoiceGroup, ClickOnNoItemKeepsTheChoice)
{
    ChoiceGroup group({"eins", "zwei"});
    group.SetItemIndex(1);
    int runs = 0, shown = 0;
    group.OnClick = [&] { ++runs; };
    group.OnItemIndexShown = [&](int) { ++shown; };
    for (int i : {2, 99, -2}) {
        SCOPED_TRACE(i);
        group.Click(i);
        EXPECT_EQ(group.ItemIndex(), 1);
    }
    EXPECT_EQ(shown, 0) << "the widget is not told of a choice that did not happen";
    EXPECT_EQ(runs, 3);
}

TEST(PageBook, ShowsOnePageByIndex)
{
    PageBook book({"a", "b", "c"});
    int shown = -1;
    book.OnPageShown = [&](int i) { shown = i; };
    book.SetPageIndex(2);
    EXPECT_EQ(book.PageIndex(), 2);
    EXPECT_EQ(shown, 2);
    book.SetPageIndex(7); // no such page
    EXPECT_EQ(book.PageIndex(), 2);
}

} // namespace

// The widget's hook and any number of watchers each hear every change, the widget first; a
// watcher added later replaces nothing.
TEST(ValuePanel, WatchersFollowWithoutReplacingTheWidgetsHook)
{
    ValuePanel panel;
    std::vector<std::string> heard;
    panel.OnShown = [&] { heard.push_back("widget: " + panel.Caption() + " / " + panel.Description()); };
    panel.Watch([&] { heard.push_back("first"); });
    panel.Watch([&] { heard.push_back("second"); });
    panel.SetCaption("0,69  uH", "+1,7 %");
    panel.SetCaption("0,68  uH");
    panel.SetVisible(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"widget: 0,69  uH / +1,7 %", "first", "second", "widget: 0,68  uH / ",
                                               "first", "second", "widget: 0,68  uH / ", "first", "second"}));
}
