#include "calculators/Bands.h"

#include "common/UStandard.h"

#include <algorithm>
#include <cmath>

std::vector<const Allocation*> BandsAt(double mhz)
{
    std::vector<const Allocation*> in;
    for (const Allocation& band : TodaysBands)
        if (band.start <= mhz && mhz <= band.end)
            in.push_back(&band);
    return in;
}

std::vector<NamedBand> NamedBands()
{
    std::vector<NamedBand> named;
    for (const Allocation& band : TodaysBands) {
        if (!named.empty() && named.back().name == band.name)
            named.back().end = band.end;
        else
            named.push_back({band.name, band.start, band.end});
    }
    return named;
}

namespace {

// The fewest decimals (up to 4) that write v exactly: 3,5 and 18,068, 5,3515.
int decimalsOf(double v)
{
    for (int d = 0; d < 4; ++d) {
        const double scaled = v * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return d;
    }
    return 4;
}

} // namespace

std::string RangeText(double startMHz, double endMHz, std::string_view separator)
{
    const bool kHz = startMHz < 1;
    const double scale = kHz ? 1000 : 1;
    const double a = startMHz * scale, b = endMHz * scale;
    const int digits = std::max(decimalsOf(a), decimalsOf(b));
    return FormatFixed(a, digits, separator) + " … " + FormatFixed(b, digits, separator) + (kHz ? " kHz" : " MHz");
}
