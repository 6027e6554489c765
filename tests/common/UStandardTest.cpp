#include "common/UStandard.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

struct Case {
    const char* name;
    double value;
    int digits;
    const char* comma; // with "," as separator
};

// Halves go away from zero on the decimal digits, unlike printf's half-to-even on the binary value.
const Case cases[] = {
    {"1.0, 2 digits -> 1,00", 1.0, 2, "1,00"},
    {"3.0, 0 digits -> 3 without separator", 3.0, 0, "3"},
    {"1.25, 1 digit -> 1,3", 1.25, 1, "1,3"},
    {"2.5, 0 digits -> 3", 2.5, 0, "3"},
    {"-1.25, 1 digit -> -1,3", -1.25, 1, "-1,3"},
    {"0.5, 0 digits -> 1", 0.5, 0, "1"},
    {"0.125, 2 digits -> 0,13", 0.125, 2, "0,13"},
    {"0.004, 2 digits -> 0,00", 0.004, 2, "0,00"},
    {"0.006, 2 digits -> 0,01", 0.006, 2, "0,01"},
    {"0.0006, 2 digits -> 0,00", 0.0006, 2, "0,00"},
    {"0.0, 1 digit -> 0,0", 0.0, 1, "0,0"},
    {"-0.0, 1 digit -> 0,0 without sign", -0.0, 1, "0,0"},
    {"-0.004, 2 digits -> 0,00 without sign", -0.004, 2, "0,00"},
    {"-0.4, 0 digits -> 0 without sign", -0.4, 0, "0"},
    {"9.996, 2 digits -> 10,00 (carry)", 9.996, 2, "10,00"},
    {"99.96, 1 digit -> 100,0 (carry)", 99.96, 1, "100,0"},
    {"999.5, 0 digits -> 1000 (carry)", 999.5, 0, "1000"},
    {"0.6909, 2 digits -> 0,69", 0.6909, 2, "0,69"},
    {"474.519, 2 digits -> 474,52", 474.519, 2, "474,52"},
    {"502.80, 0 digits -> 503", 502.80, 0, "503"},
    {"1.005, 2 digits -> 1,00 (binary value below the half)", 1.005, 2, "1,00"},
    {"0.1 + 0.2, 1 digit -> 0,3", 0.1 + 0.2, 1, "0,3"},
    {"123456789012, 2 digits: 12 digits kept, decimals dropped", 123456789012.0, 2, "123456789012,00"},
    {"12345678901.26, 2 digits: rounded at the 12th digit", 12345678901.26, 2, "12345678901,30"},
    // past 12 integer digits: the same 12 significant digits, the same rounding, in scientific notation
    {"999999999999.4, 1 digit: 12 digits, no carry", 999999999999.4, 1, "999999999999,0"},
    {"999999999999.5, 1 digit: the carry makes it scientific", 999999999999.5, 1, "1,00000000000e+12"},
    {"-999999999999.5, 2 digits: the same with a sign", -999999999999.5, 2, "-1,00000000000e+12"},
    {"1234567890125000, 0 digits: a half goes away from zero", 1234567890125e3, 0, "1,23456789013e+15"},
    {"1234567890124999, 2 digits: below the half", 1234567890124999.0, 2, "1,23456789012e+15"},
    {"7e200, 2 digits: a three-digit exponent", 7e200, 2, "7,00000000000e+200"},
};

class FormatFixedTable : public testing::TestWithParam<Case> {};

TEST_P(FormatFixedTable, BothSeparators)
{
    const Case& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.digits, ","), c.comma);
    std::string point = c.comma;
    for (char& ch : point)
        if (ch == ',')
            ch = '.';
    EXPECT_EQ(FormatFixed(c.value, c.digits, "."), point);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFixedTable, testing::ValuesIn(cases), RowName());

TEST(FormatFixed, PastTwelveIntegerDigitsIsScientific)
{
    std::string text = FormatFixed(1.5e13, 2, ",");
    EXPECT_NE(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // 999999999999.6 carries into a thirteenth digit
    EXPECT_NE(FormatFixed(999999999999.6, 0, ",").find('e'), std::string::npos);
    EXPECT_EQ(FormatFixed(999999999999.4, 0, ","), "999999999999");
}

TEST(FormatFixed, AMultiByteSeparatorIsKeptWhole)
{
    EXPECT_EQ(FormatFixed(0.5, 1, "٫"), "0٫5");
}

TEST(FormatFixed, NonFiniteValuesHaveTheirOwnTexts)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2, ","), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::quiet_NaN(), 0, ","), "NaN");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2, ","), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 1, "."), "-INF");
}

// The digit string is read back from a buffer on the stack that earlier calls have used; its
// exponent must be read from this call's text only.
TEST(FormatFixed, AnExponentOfThreeDigitsLeavesNoTraceInTheNextCall)
{
    // 1e-100 is written "1.00000000000000000e-100", 83 "8.30000000000000000e+01": read past its
    // end, the second would see "e+010" and show 83 as 830000000000.
    for (double tiny : {1e-100, 2.5e-304, 7e+200}) {
        SCOPED_TRACE(tiny);
        std::string first = FormatFixed(tiny, 2, ",");
        EXPECT_EQ(FormatFixed(83, 0, ","), "83");
        EXPECT_EQ(FormatFixed(0.5, 1, ","), "0,5");
    }
}

} // namespace

// Text leaving the program: each gap one space, none at the ends; nothing else changes.
TEST(SingleSpaced, EveryGapOneSpaceNoneAtTheEnds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0,69  uH", "0,69 uH"},
        {"10", "10"},
        {"1,5  …  1,5  pF", "1,5 … 1,5 pF"},
        {"  500  pF  ", "500 pF"},
        {"Division durch Null.", "Division durch Null."},
        {"", ""},
    };
    for (const auto& [shown, running] : cases)
        EXPECT_EQ(SingleSpaced(shown), running) << '"' << shown << '"';
}
