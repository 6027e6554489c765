#include "common/UStandard.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int significantDigits = 18;
constexpr int maxKeptDigits = 12;

// The digits d[0] d[1] ... (at least 13) with d[0] weighing 10^exponent, as d.ddddddddddde+xx: 12
// significant digits, rounded half away from zero like the fixed-point text, a carry out of the
// first digit raising the exponent.
std::string scientific(const char* d, int exponent, bool negative, std::string_view separator)
{
    char kept[maxKeptDigits];
    std::copy(d, d + maxKeptDigits, kept);
    if (d[maxKeptDigits] >= '5') {
        int i = maxKeptDigits - 1;
        for (; i >= 0 && kept[i] == '9'; --i)
            kept[i] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept[0] = '1'; // 9.99...95 becomes 1.00...0 times ten
            ++exponent;
        }
    }
    std::string text = negative ? "-" : "";
    text += kept[0];
    text += separator;
    text.append(kept + 1, kept + maxKeptDigits);
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string FormatFixed(double value, int digits, std::string_view separator)
{
    if (digits < 0)
        digits = 0;
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-INF" : "INF");

    // 18 significant digits of the magnitude: d.ddddddddddddddddde±x. Everything below works in
    // fixed char buffers: this runs several times on every slider move.
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significantDigits - 1);
    // One spare place in front takes a carry out of the first digit.
    char digitStore[significantDigits + 1];
    char* mantissa = digitStore + 1;
    constexpr int count = significantDigits;
    mantissa[0] = buf[0];
    std::copy(buf + 2, buf + 1 + count, mantissa + 1); // past the point
    const char* p = buf + 1 + count;                   // 'e'
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);
    if (value == 0)
        exponent = 0; // "0.00000000000000000e+00"

    // digits before the point plus the decimals, at most 12 significant in all
    int integerDigits = exponent + 1;
    if (integerDigits > maxKeptDigits)
        return scientific(mantissa, exponent, value < 0, separator);
    int keep = std::min(integerDigits + digits, maxKeptDigits);

    // Round the digit string half away from zero at `keep`.
    char* kept = mantissa;
    int keptCount = std::max(keep, 0);
    if (keep >= 0 && keep < count && mantissa[keep] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && kept[i] == '9'; --i)
            kept[i] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            *--kept = '1'; // carry out of the first digit
            ++keptCount;
            ++exponent;
        }
    }
    // keep < 0: even the first digit lies below half a unit of the last decimal shown
    bool zero = std::all_of(kept, kept + keptCount, [](char c) { return c == '0'; });
    if (!zero && exponent + 1 > maxKeptDigits) // 999999999999.6 carried into a 13th digit: 1 and 12 zeros
        return scientific(kept, exponent, value < 0, separator);

    // Place the kept digits: kept[0] has weight 10^exponent. The text is sized exactly and written
    // in place, so the usual short results stay in the string's own buffer.
    const bool negative = !zero && value < 0;
    const int integerLength = zero || exponent < 0 ? 1 : exponent + 1;
    std::string text(negative + integerLength + (digits > 0 ? separator.size() + digits : 0), '0');
    char* out = text.data();
    if (negative)
        *out++ = '-';
    auto digitAt = [&](int idx) { return idx >= 0 && idx < keptCount ? kept[idx] : '0'; };
    if (zero || exponent < 0)
        ++out; // "0"
    else
        for (int idx = 0; idx <= exponent; ++idx)
            *out++ = digitAt(idx);
    if (digits > 0) {
        out = std::copy(separator.begin(), separator.end(), out);
        if (!zero)
            for (int d = 1; d <= digits; ++d)
                *out++ = digitAt(exponent + d);
    }
    return text;
}

std::string SingleSpaced(std::string_view panelText)
{
    std::string text;
    bool gap = false;
    for (char c : panelText) {
        if (c == ' ') {
            gap = !text.empty();
            continue;
        }
        if (gap)
            text += ' ';
        gap = false;
        text += c;
    }
    return text;
}
