/*
 * Turns a coil and a capacitor's range into the frequencies they tune, and names the bands lying
 * inside. CoveredBands sorts the bands into whole and partial, and TuningRangeText prints that
 * result. In the other direction, ReadBand parses a typed band into MHz, the unit in which
 * CentringInductance and BandRatio take it. The functions share no state.
 */
#include "calculators/TuningRange.h"

#include "calculators/Bands.h"
#include "calculators/Resonance.h"
#include "common/NumberEntry.h"
#include "common/UStandard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

FrequencyRange TuningRangeOf(double lMicrohenry, const CapacitorRange& c)
{
    // Frequency falls as capacitance rises, so cMax gives the low end.
    return {ThomsonFrequency(lMicrohenry, c.cMax), ThomsonFrequency(lMicrohenry, c.cMin)};
}

std::vector<CoveredBand> CoveredBands(const FrequencyRange& range)
{
    std::vector<CoveredBand> covered;
    for (const NamedBand& band : NamedBands()) {
        // Strict comparisons: a band that only touches the range at one edge still counts, as
        // partly covered.
        if (band.end < range.low || range.high < band.start)
            continue;
        covered.push_back({band.name, range.low <= band.start && band.end <= range.high});
    }
    return covered;
}

std::string TuningRangeText(const FrequencyRange& range, std::string_view separator)
{
    std::string text = "Abstimmbereich " + FormatFixed(range.low, 2, separator) + " … " +
                       FormatFixed(range.high, 2, separator) + " MHz";
    const std::vector<CoveredBand> covered = CoveredBands(range);
    for (bool whole : {true, false}) {
        std::string names;
        for (const CoveredBand& band : covered)
            if (band.whole == whole)
                names += (names.empty() ? "" : ", ") + std::string(band.name);
        if (!names.empty())
            text += (whole ? "; ganz: " : "; teilweise: ") + names;
    }
    return text;
}

double CentringInductance(const FrequencyRange& band, const CapacitorRange& c)
{
    // The range's middle is 159 / sqrt(L) / (cMin cMax)^(1/4); set equal to sqrt(start end).
    return 159.0 * 159.0 / (band.low * band.high * std::sqrt(c.cMin * c.cMax));
}

double BandRatio(const FrequencyRange& band)
{
    return band.high / band.low;
}

std::optional<FrequencyRange> ReadBand(std::string_view typed, std::string_view separator)
{
    std::size_t at = std::string_view::npos, width = 0;
    // The earliest separator in the text wins, whatever its place in this list; width counts
    // bytes, as the non-ASCII dashes take several.
    for (std::string_view dash : {"…", "...", "-", "–", "bis"})
        if (std::size_t found = typed.find(dash); found != std::string_view::npos && found < at) {
            at = found;
            width = dash.size();
        }
    if (at == std::string_view::npos)
        return std::nullopt;
    std::optional<TypedNumber> from = ReadTypedNumber(typed.substr(0, at), separator);
    std::optional<TypedNumber> to = ReadTypedNumber(typed.substr(at + width), separator);
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (!from || !to || !(from->value > 0) || !(to->value > 0))
        return std::nullopt;
    auto lower = [](std::string unit) {
        std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::tolower(c); });
        return unit;
    };
    const std::string first = lower(from->unit), unit = lower(to->unit);
    // The second number's unit governs both, so a unit on the first alone is refused too.
    if (!first.empty() && first != unit)
        return std::nullopt; // "3,5 MHz … 3800 kHz": say one unit
    double scale = 1;
    if (unit == "khz")
        scale = 0.001;
    else if (!unit.empty() && unit != "mhz")
        return std::nullopt;
    const double a = from->value * scale, b = to->value * scale;
    // Equal edges are no band, so a returned range has low < high.
    if (a == b)
        return std::nullopt;
    return FrequencyRange{std::min(a, b), std::max(a, b)};
}
