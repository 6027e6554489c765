#pragma once
// Number text for every value the program shows.

#include <string>
#include <string_view>

// Fixed-point text with `digits` decimals, halves rounded away from zero on the decimal digits
// (1.25 with one decimal is "1,3", not the "1,2" that printf's binary half-to-even gives), no
// grouping, never "-0". Past 12 integer digits (also where rounding carries into a 13th) the value is
// written in scientific notation with 12 significant digits, rounded the same way: "1,00000000000e+12".
std::string FormatFixed(double value, int digits, std::string_view separator);

// How the window writes its numbers: with the decimal separator of the user's locale ("," on a
// German desktop). The window model holds one and hands it to whatever writes numbers.
struct NumberFormat {
    std::string separator = ".";
};

// Text as it leaves the program (the clipboard, a screen reader): a panel's text is laid out with
// its unit two spaces off; running text sets every gap to one space and none at the ends
// ("0,69  uH" -> "0,69 uH").
std::string SingleSpaced(std::string_view panelText);
