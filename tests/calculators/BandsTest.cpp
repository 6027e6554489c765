// The band the resonance figures name: what the frequency is used for today in ITU Region 1, checked
// at every edge against the allocation table as the Radio Regulations (Article 5) give it, in kHz.

#include "calculators/Bands.h"
#include "calculators/Resonance.h"
#include "support/Region1Bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// The names the figure gives for a frequency: what follows "Wellenlänge … m, ", split at " und ".
std::set<std::string> named(double mhz)
{
    const std::string text = ResonanceBuilderText(mhz, ",");
    std::string rest = text.substr(text.find(" m, ") + 4);
    std::set<std::string> names;
    if (rest == "zwischen den Bändern")
        return names;
    for (std::size_t at; (at = rest.find(" und ")) != std::string::npos; rest = rest.substr(at + 5))
        names.insert(rest.substr(0, at));
    names.insert(rest);
    return names;
}

std::set<std::string> allocatedAt(double kHz)
{
    std::set<std::string> names;
    for (const Allocated& a : Region1)
        if (a.startKHz <= kHz && kHz <= a.endKHz)
            names.insert(a.name);
    return names;
}

// Each edge belongs to its band, a tenth of a kHz beyond it does not (unless the next band begins
// there: 7 200 and 21 450 kHz name both).
TEST(TodaysBands, EveryEdgeNamesItsRegion1Band)
{
    for (const Allocated& a : Region1) {
        SCOPED_TRACE(a.name);
        for (double kHz : {a.startKHz, a.endKHz, (a.startKHz + a.endKHz) / 2})
            EXPECT_EQ(named(kHz / 1000), allocatedAt(kHz)) << kHz << " kHz";
        for (double kHz : {a.startKHz - 0.1, a.endKHz + 0.1}) {
            EXPECT_EQ(named(kHz / 1000), allocatedAt(kHz)) << kHz << " kHz";
            EXPECT_EQ(named(kHz / 1000).count(a.name), 0u) << kHz << " kHz";
        }
    }
    EXPECT_EQ(named(7.2), (std::set<std::string>{"40-m-Amateurfunkband", "41-m-Rundfunkband"}));
    EXPECT_EQ(ResonanceBuilderText(7.2, ","), "Wellenlänge 41,6 m, 40-m-Amateurfunkband und 41-m-Rundfunkband");
}

// Over every frequency the page reaches (0,205 ... 129,8 MHz), in steps of 0,1 %: no band named that
// the regulations do not give, none left out.
TEST(TodaysBands, NoOtherBandAnywhereOnThePage)
{
    for (double mhz = 0.2; mhz < 130; mhz *= 1.001)
        ASSERT_EQ(named(mhz), allocatedAt(mhz * 1000)) << mhz << " MHz";
}

// What the old scale table named wrongly: 7,10 ... 7,20 MHz is the 40-m amateur band, 7,30 ...
// 7,45 MHz the 41-m broadcasting band; the 30-, 20- and 15-m amateur bands get their names.
TEST(TodaysBands, TheFormerFortyOneMetreBand)
{
    EXPECT_EQ(ResonanceBuilderText(7.15, ","), "Wellenlänge 41,9 m, 40-m-Amateurfunkband");
    EXPECT_EQ(ResonanceBuilderText(7.4, ","), "Wellenlänge 40,5 m, 41-m-Rundfunkband");
    EXPECT_EQ(ResonanceBuilderText(14.2, ","), "Wellenlänge 21,1 m, 20-m-Amateurfunkband");
}

TEST(TodaysBands, OneNamePerBandAndItsRangeText)
{
    const std::vector<NamedBand> bands = NamedBands();
    ASSERT_EQ(bands.size(), std::size(Region1) - 1); // the tropical 60-m band once
    EXPECT_EQ(bands[7].name, "60-m-Tropenband");
    EXPECT_EQ(RangeText(bands[7].start, bands[7].end, ","), "4,75 … 5,06 MHz");
    EXPECT_EQ(RangeText(bands[0].start, bands[0].end, ","), "148,5 … 283,5 kHz");
    EXPECT_EQ(RangeText(bands[1].start, bands[1].end, ","), "526,5 … 1606,5 kHz");
    EXPECT_EQ(RangeText(3.5, 3.8, ","), "3,5 … 3,8 MHz");
    EXPECT_EQ(RangeText(18.068, 18.168, "."), "18.068 … 18.168 MHz");
    EXPECT_EQ(RangeText(5.3515, 5.3665, ","), "5,3515 … 5,3665 MHz");
    EXPECT_EQ(RangeText(87.5, 108, ","), "87,5 … 108,0 MHz");
}

} // namespace
