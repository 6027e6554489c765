#pragma once
// Number text as the user types it into a dialog: the reverse of FormatFixed.

#include <optional>
#include <string>
#include <string_view>

// A typed quantity: its number and the unit written after it (trimmed, as typed; empty when none).
struct TypedNumber {
    double value;
    std::string unit;
};

// Reads "200", "0,5", " 1,5 MHz", "530kHz", "1,5\u00A0MHz" (a no-break space before the unit): digits with at most one
// decimal separator, which must be the user's (`separator`), then an optional unit. Nothing else is read as a number:
// no sign, no exponent, no digit grouping, so "0.5" under a comma locale is refused rather than read as 5.
std::optional<TypedNumber> ReadTypedNumber(std::string_view text, std::string_view separator);
