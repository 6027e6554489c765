#include "common/NumberEntry.h"

#include <cctype>
#include <charconv>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The no-break spaces a number and its unit are set apart with (U+00A0, and U+202F, the narrow one
// some keyboards and word processors put there), in UTF-8.
constexpr std::string_view noBreakSpaces[] = {"\u00A0", "\u202F"};

std::size_t spaceAtFront(std::string_view s)
{
    if (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        return 1;
    for (std::string_view space : noBreakSpaces)
        if (s.starts_with(space))
            return space.size();
    return 0;
}

std::size_t spaceAtBack(std::string_view s)
{
    if (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        return 1;
    for (std::string_view space : noBreakSpaces)
        if (s.ends_with(space))
            return space.size();
    return 0;
}

std::string_view trimmed(std::string_view s)
{
    while (std::size_t n = spaceAtFront(s))
        s.remove_prefix(n);
    while (std::size_t n = spaceAtBack(s))
        s.remove_suffix(n);
    return s;
}

} // namespace

std::optional<TypedNumber> ReadTypedNumber(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        separator = ".";
    text = trimmed(text);
    // Digits, then the separator and more digits; the number is rewritten with a point for
    // from_chars, which reads no locale.
    std::string number;
    std::size_t at = 0;
    while (at < text.size() && isDigit(text[at]))
        number += text[at++];
    if (text.substr(at).starts_with(separator)) {
        at += separator.size();
        number += '.';
        const std::size_t fraction = at;
        while (at < text.size() && isDigit(text[at]))
            number += text[at++];
        if (at == fraction)
            return std::nullopt; // "5," is unfinished
    }
    if (number.empty() || number == ".")
        return std::nullopt;
    std::string_view unit = trimmed(text.substr(at));
    // What follows must be a unit: letters (and "µ"), not a second number, sign or separator.
    for (char c : unit)
        if (!std::isalpha(static_cast<unsigned char>(c)) && !(static_cast<unsigned char>(c) & 0x80))
            return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return TypedNumber{value, std::string(unit)};
}
