// FormatFixed against the standard library's fixed-point formatting on the same values: the
// numbers and decimals the calculators show (inductances, pitches, frequencies, scale labels).
// The baselines round the binary value (half to even) and are there for scale, not as a
// replacement. Each result is returned as a std::string, like FormatFixed's.
#include "common/UStandard.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

namespace {

struct Shown {
    double value;
    int digits;
};

constexpr std::array<Shown, 8> values = {{
    {0.6909, 2},
    {1.0, 2},
    {493.5, 2},
    {333.0 / 100, 2},
    {11.0, 0},
    {502.8, 0},
    {6.4911, 2},
    {0.1, 1},
}};

std::string viaToChars(double value, int digits)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
    return std::string(buf, res.ptr);
}

std::string viaSnprintf(double value, int digits)
{
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*f", digits, value);
    return std::string(buf, static_cast<std::size_t>(n));
}

template <std::string (*Format)(double, int)> void formatEach(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Shown& v = values[i++ % values.size()];
        benchmark::DoNotOptimize(Format(v.value, v.digits));
    }
}

std::string formatFixed(double value, int digits)
{
    return FormatFixed(value, digits, ",");
}

} // namespace

BENCHMARK(formatEach<formatFixed>)->Name("FormatFixed");
BENCHMARK(formatEach<viaToChars>)->Name("FormatFixed/baseline:std::to_chars");
BENCHMARK(formatEach<viaSnprintf>)->Name("FormatFixed/baseline:snprintf");
