#pragma once
// The frequencies a variable capacitor combination tunes a coil over, and what it takes to cover a
// band: the chain from the variable-capacitor page to the resonance page. Capacitances in pF,
// inductances in uH, frequencies in MHz, all by the resonance page's own 159 / sqrt(L C).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The capacitor combination's least and greatest capacitance (CMinRes, CMaxRes of its page).
struct CapacitorRange {
    double cMin, cMax;
};

// f at the greatest capacitance to f at the least.
struct FrequencyRange {
    double low, high;
};
FrequencyRange TuningRangeOf(double lMicrohenry, const CapacitorRange& c);

// What a range covers of today's bands (Bands.h), in table order, each band once: wholly, or only
// part of it.
struct CoveredBand {
    std::string_view name;
    bool whole;
};
std::vector<CoveredBand> CoveredBands(const FrequencyRange& range);

// "Abstimmbereich 0,53 … 1,62 MHz; ganz: Mittelwellenband (MW); teilweise: 160-m-Amateurfunkband",
// both ends in MHz with two decimals; the lists only where there is a band to name.
std::string TuningRangeText(const FrequencyRange& range, std::string_view separator);

// The inductance that puts the band's middle on the log scale (the geometric mean of its edges) in
// the middle of the range the capacitor tunes, sqrt(f_low f_high); the band fits when the
// capacitor's ratio sqrt(cMax / cMin) is at least the band's end over its start.
double CentringInductance(const FrequencyRange& band, const CapacitorRange& c);
double BandRatio(const FrequencyRange& band);

// A band as the user types it: "3,5 … 3,8 MHz", "3,5 - 3,8", "526,5 … 1606,5 kHz" (a bare pair
// of numbers: MHz), in either order. In MHz.
std::optional<FrequencyRange> ReadBand(std::string_view typed, std::string_view separator);
