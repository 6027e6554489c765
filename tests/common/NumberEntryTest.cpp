#include "common/NumberEntry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ReadTypedNumber, InTheUsersSeparatorWithAnOptionalUnit)
{
    struct Row {
        const char* typed;
        const char* separator;
        std::optional<double> value;
        const char* unit;
    };
    for (const Row& row : {
             Row{"200", ",", 200, ""},
             Row{"0,5", ",", 0.5, ""},
             Row{"0.5", ".", 0.5, ""},
             Row{" 1,5 MHz ", ",", 1.5, "MHz"},
             Row{"530kHz", ",", 530, "kHz"},
             Row{",25", ",", 0.25, ""},
             Row{"12,50 µH", ",", 12.5, "µH"},
             Row{"0", ",", 0, ""},
             // refused: the other locale's separator, grouping, signs, exponents, a second number
             Row{"0.5", ",", std::nullopt, ""},
             Row{"0,5", ".", std::nullopt, ""},
             Row{"1.000,5", ",", std::nullopt, ""},
             Row{"-5", ",", std::nullopt, ""},
             Row{"+5", ",", std::nullopt, ""},
             Row{"1e3", ",", std::nullopt, ""},
             Row{"5,", ",", std::nullopt, ""},
             Row{",", ",", std::nullopt, ""},
             Row{"", ",", std::nullopt, ""},
             Row{"uH", ",", std::nullopt, ""},
             Row{"5 5", ",", std::nullopt, ""},
             Row{"1,2,3", ",", std::nullopt, ""},
             Row{"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                 "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                 "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                 "9999999999999999999999999",
                 ",", std::nullopt, ""},
         }) {
        SCOPED_TRACE(row.typed);
        std::optional<TypedNumber> n = ReadTypedNumber(row.typed, row.separator);
        ASSERT_EQ(n.has_value(), row.value.has_value());
        if (n) {
            EXPECT_EQ(n->value, *row.value);
            EXPECT_EQ(n->unit, row.unit);
        }
    }
}

} // namespace
