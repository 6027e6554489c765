// FormatFixed against an oracle written from the rule of the number text, plainly and slowly, on
// random values from the whole range of double. FormatFixed is hand-tuned (fixed buffers, its own
// carry), so its table of cases is not enough: a fault in its digit handling would otherwise only
// show where someone thought of writing a case. The seed is printed; TIRAFON_SEED=<n> replays a run.

#include "common/UStandard.h"
#include "support/Seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr long ValuesPerRun = 1'200'000;
constexpr int MaxSignificant = 12;

// Adds one to a string of decimal digits, carrying to the left; the string must start with a
// digit that can take the carry ("0999" -> "1000").
void increment(std::string& digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    ADD_FAILURE() << "carry out of " << digits;
}

// The rule, step by step:
//  1. 18 significant digits of the magnitude, the 18th rounded to nearest (printf's "%.17e"),
//     and the decimal exponent;
//  2. keep the integer digits plus `digits` decimals, at most 12 significant digits;
//  3. if the first dropped digit is 5 or more, add one to the last kept digit (half away from zero);
//  4. nothing left: zero, without a sign;
//  5. sign, integer part (at least "0"), separator and exactly `digits` decimals;
//  6. more than 12 integer digits, also by the carry of step 3: scientific notation with the 12
//     significant digits kept by steps 2 and 3.
std::string Oracle(double value, int digits, std::string_view separator)
{
    digits = std::max(digits, 0);

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string mantissa; // 18 digits; mantissa[i] has the weight 10^(exponent - i)
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa += *p;
    const int exponent = std::atoi(p + 1);
    EXPECT_EQ(mantissa.size(), 18u) << buf;

    const int keep = std::min(exponent + 1 + digits, MaxSignificant);
    // The kept digits behind a leading 0 that takes a carry out of the first one. With keep <= 0
    // nothing is kept; the first dropped digit is then a leading zero (keep < 0) or the first digit.
    std::string kept = "0" + (keep > 0 ? mantissa.substr(0, keep) : std::string());
    const char firstDropped = keep >= 0 ? mantissa[keep] : '0';
    const int lastWeight = exponent + 1 - keep; // the last kept digit counts 10^lastWeight
    if (firstDropped >= '5')
        increment(kept);

    kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size()));
    if (kept.empty()) // zero, without a sign
        return "0" + (digits > 0 ? std::string(separator) + std::string(digits, '0') : std::string());

    std::string integerPart, decimals;
    if (lastWeight >= 0) {
        integerPart = kept + std::string(lastWeight, '0');
    } else {
        const std::size_t places = -lastWeight; // never more than `digits`
        if (kept.size() <= places)
            kept.insert(0, places + 1 - kept.size(), '0');
        integerPart = kept.substr(0, kept.size() - places);
        decimals = kept.substr(kept.size() - places);
    }
    if (integerPart.size() > MaxSignificant) {
        // kept holds the 12 digits, or 1 and 12 zeros after a carry
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%+03d", static_cast<int>(integerPart.size()) - 1);
        return (value < 0 ? "-" : "") + kept.substr(0, 1) + std::string(separator) +
               kept.substr(1, MaxSignificant - 1) + exponentText;
    }
    decimals.resize(digits, '0');
    return (value < 0 ? "-" : "") + integerPart + (digits > 0 ? std::string(separator) + decimals : std::string());
}

// The oracle itself on the examples of the rule, so that a fault in it cannot pass for agreement.
TEST(FormatFixedOracle, OracleKeepsTheRuleExamples)
{
    struct Example {
        double value;
        int digits;
        const char* text;
    };
    const Example examples[] = {{1.25, 1, "1,3"},
                                {0.5, 0, "1"},
                                {0.125, 2, "0,13"},
                                {0.004, 2, "0,00"},
                                {1.0, 2, "1,00"},
                                {3.0, 0, "3"},
                                {2.5, 0, "3"},
                                {-1.25, 1, "-1,3"},
                                {0.0, 1, "0,0"},
                                {-0.0, 0, "0"},
                                {-0.004, 2, "0,00"},
                                {9.996, 2, "10,00"},
                                {99.96, 1, "100,0"},
                                {0.0096, 2, "0,01"},
                                {0.00096, 2, "0,00"},
                                {9.995, 2, "9,99"},
                                {1.005, 2, "1,00"},
                                {0.1 + 0.2, 1, "0,3"},
                                {12345678901.26, 2, "12345678901,30"},
                                {999999999999.5, 0, "1,00000000000e+12"},
                                {123456789012345.0, 1, "1,23456789012e+14"},
                                {999999999999.5, 1, "1,00000000000e+12"}, // the carry that makes it scientific is shown
                                {-999999999999.5, 2, "-1,00000000000e+12"},
                                {1234567890125e3, 0, "1,23456789013e+15"}, // half away from zero, not to even
                                {1234567890124.9, 3, "1,23456789012e+12"}};
    for (const Example& e : examples)
        EXPECT_EQ(Oracle(e.value, e.digits, ","), e.text) << e.value << " with " << e.digits << " digits";
}

// The values: every kind of double, and most of all those where the rounding is decided.
class Values {
public:
    explicit Values(std::uint64_t seed) : rng_(seed) {}

    double Next(std::string& kind)
    {
        double v = 0;
        switch (below(8)) {
        case 0:
            kind = "any bit pattern", v = anyFinite();
            break;
        case 1:
            kind = "subnormal", v = subnormal();
            break;
        case 2:
            kind = "magnitude 1e-20..1e16", v = shownRange();
            break;
        case 3:
            kind = "decimal half k.d5", v = decimalHalf();
            break;
        case 4:
            kind = "binary half k/2^n", v = binaryHalf();
            break;
        case 5:
            kind = "next to a power of ten", v = nearPowerOfTen();
            break;
        case 6:
            kind = "special", v = special();
            break;
        default:
            kind = "integer", v = integer();
            break;
        }
        // Now and then a neighbour a few steps away, on either side of a half.
        if (below(2) == 0)
            for (int steps = 1 + static_cast<int>(below(3)); steps > 0; --steps)
                v = std::nextafter(v, below(2) ? HUGE_VAL : -HUGE_VAL);
        if (!std::isfinite(v))
            v = DBL_MAX;
        return below(2) ? -v : v;
    }

    // 0, 1 and 2 most of the time, as the calculators use them; now and then below 0 (taken as 0)
    // or far more than 12, where only zeros follow the kept digits.
    int Digits()
    {
        if (below(10) < 7)
            return static_cast<int>(below(3));
        if (below(10) < 8)
            return static_cast<int>(below(24)) - 3;
        return 21 + static_cast<int>(below(80));
    }

    std::uint64_t below(std::uint64_t n) { return rng_() % n; }

private:
    double fromBits(std::uint64_t bits)
    {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    double anyFinite()
    {
        for (;;)
            if (double v = fromBits(rng_()); std::isfinite(v))
                return v;
    }
    double subnormal() { return fromBits(rng_() & ((std::uint64_t(1) << 52) - 1)); }
    double shownRange()
    {
        double m = 1 + static_cast<double>(rng_() >> 11) / 9007199254740992.0; // [1, 2)
        return std::ldexp(m, static_cast<int>(below(121)) - 67);
    }
    // (k + 0.5) / 10^d with 1 to 13 digits in k: the nearest double to a decimal half such as
    // 9.995 or 0.125, which lies just above or below it.
    double decimalHalf()
    {
        double k = std::floor(static_cast<double>(rng_() >> 11) / std::pow(10.0, below(16)));
        int d = static_cast<int>(below(15));
        return (2 * k + 1) / (2 * std::pow(10.0, d));
    }
    // Exactly a half in binary: k + 0.5, 0.125, 3/1024 …
    double binaryHalf()
    {
        double k = static_cast<double>(rng_() >> (11 + below(53)));
        return std::ldexp(2 * k + 1, -1 - static_cast<int>(below(30)));
    }
    // 9.995, 99.96, 999999999999.5: the carries into a new leading digit, and 10^12 itself.
    double nearPowerOfTen()
    {
        int n = static_cast<int>(below(30)) - 12;
        double power = std::pow(10.0, n);
        return power - power * std::pow(10.0, -static_cast<double>(below(14))) / 2;
    }
    double special()
    {
        static const double values[] = {0.0,    DBL_TRUE_MIN, DBL_MIN, DBL_MAX,    DBL_EPSILON,
                                        0.5,    1.0,          1e12,    1e12 - 0.5, 999999999999.4,
                                        1e-300, 5e-3,         5e-2,    0.05,       4.9999999999999996e-3};
        return values[below(std::size(values))];
    }
    double integer() { return static_cast<double>(rng_() >> (11 + below(53))); }

    std::mt19937_64 rng_;
};

std::string describe(double value, int digits, std::string_view separator)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.17g (%a)", value, value);
    return std::string(buf) + ", " + std::to_string(digits) + " digits, separator \"" + std::string(separator) + "\"";
}

TEST(FormatFixedOracle, AMillionRandomValuesAsTheRuleWritesThem)
{
    const std::uint64_t seed = SeedForRun();
    std::cout << "number text seed " << seed << " (replay with TIRAFON_SEED=" << seed << ")\n";
    Values values(seed);
    // A separator that is not printf's, printf's own, and one of two bytes (Arabic decimal separator).
    const std::string_view separators[] = {",", ".", "\xD9\xAB"};

    std::map<std::string, long> kinds;
    long scientific = 0, zeros = 0, disagreements = 0;
    std::ostringstream first;
    for (long i = 0; i < ValuesPerRun; ++i) {
        std::string kind;
        const double value = values.Next(kind);
        const int digits = values.Digits();
        const std::string_view separator = separators[values.below(3)];
        const std::string expected = Oracle(value, digits, separator);
        const std::string got = FormatFixed(value, digits, separator);
        ++kinds[kind];
        scientific += expected.find('e') != std::string::npos;
        zeros += expected.find_first_not_of("0.,\xD9\xAB") == std::string::npos;
        if (got != expected && ++disagreements <= 10)
            first << "\n  " << kind << ": " << describe(value, digits, separator) << ": \"" << got
                  << "\", the rule gives \"" << expected << "\"";
    }
    std::cout << ValuesPerRun << " values (";
    for (const auto& [kind, count] : kinds)
        std::cout << count << " " << kind << ", ";
    std::cout << scientific << " in scientific notation, " << zeros << " zero)\n";
    EXPECT_EQ(disagreements, 0) << "seed " << seed << " (TIRAFON_SEED=" << seed
                                << "), first disagreements:" << first.str();
}

} // namespace
