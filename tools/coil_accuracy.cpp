// Prints, as Markdown, how far the coil page's two methods lie from the exact current sheet, for
// the user guide (argument "de": German headings and decimal comma) and the README (default).
// Usage: coil_accuracy [de|en]

#include "calculators/Coil.h"
#include "calculators/CurrentSheet.h"
#include "common/UStandard.h"
#include "support/MethodDeviation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct Texts {
    std::string_view separator;
    std::string_view table;   // heading row of the deviation table
    std::string_view worst;   // heading row of the summary
    std::string_view warning; // in the column for the nomogram's warning panel
    std::string_view at;      // "-6.20 % at 5"
};

constexpr Texts english{
    ".",
    "| d/l | K exact | K nomogram | nomogram method | closed form | warning |",
    "| range | nomogram method, largest deviation | closed form, largest deviation |",
    "yes",
    "at",
};

constexpr Texts german{
    ",",
    "| d/l | K exakt | K Nomogramm | Nomogramm-Verfahren | Näherungsformel | Warnung |",
    "| Bereich | Nomogramm-Verfahren, größte Abweichung | Näherungsformel, größte Abweichung |",
    "ja",
    "bei",
};

// Denser where the nomogram's kinks and the peaks between them lie; 0.6, 2, 5 and 8 are the
// peaks of the nomogram method's deviation.
constexpr std::array ratios{0.1, 0.2, 0.3, 0.5, 0.6, 0.8,  1.0,  1.5,  2.0,  2.5, 3.0,
                            4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 15.0, 18.0, 20.0};

// Where the guide draws its lines: no warning, warning with the sloped K, warning with K = 0.2.
struct Range {
    double from, to;
    bool withFrom; // the lower end belongs to the range
};
constexpr std::array ranges{Range{0.1, 5, true}, Range{5, 10, false}, Range{10, 20, false}};
constexpr double sweepStep = 0.001;

// The fewest decimals, up to three, that show the ratio exactly (0.1, 2.5, 10, 5.001).
std::string Ratio(double ratio, const Texts& t)
{
    int digits = 0;
    for (double scaled = ratio; digits < 3 && std::abs(scaled - std::round(scaled)) > 1e-9; scaled *= 10)
        ++digits;
    return FormatFixed(ratio, digits, t.separator);
}

std::string Percent(double fraction, const Texts& t)
{
    std::string text = FormatFixed(100 * fraction, 2, t.separator);
    return (fraction > 0 ? "+" : "") + text + " %";
}

std::string Worst(int method, Range range, const Texts& t)
{
    double from = range.withFrom ? range.from : range.from + sweepStep;
    WorstDeviation worst = FindWorstDeviation(method, from, range.to, sweepStep);
    return Percent(worst.deviation, t) + " " + std::string(t.at) + " " + Ratio(worst.ratio, t);
}

void Print(const Texts& t)
{
    std::printf("%.*s\n|---:|---:|---:|---:|---:|:---:|\n", static_cast<int>(t.table.size()), t.table.data());
    for (double ratio : ratios) {
        std::string warning = ratio > NomogramLimit ? std::string(t.warning) : "";
        std::printf("| %s | %s | %s | %s | %s | %s |\n", Ratio(ratio, t).c_str(),
                    FormatFixed(NagaokaCoefficient(ratio), 4, t.separator).c_str(),
                    FormatFixed(CorrectionFactor(ratio, 1), 4, t.separator).c_str(),
                    Percent(MethodDeviation(NomogramMethod, ratio), t).c_str(),
                    Percent(MethodDeviation(ClosedFormMethod, ratio), t).c_str(), warning.c_str());
    }
    std::printf("\n%.*s\n|---|---:|---:|\n", static_cast<int>(t.worst.size()), t.worst.data());
    for (Range range : ranges)
        std::printf("| %s %s d/l ≤ %s | %s | %s |\n", Ratio(range.from, t).c_str(), range.withFrom ? "≤" : "<",
                    Ratio(range.to, t).c_str(), Worst(NomogramMethod, range, t).c_str(),
                    Worst(ClosedFormMethod, range, t).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::string_view language = argc > 1 ? argv[1] : "en";
    if (argc > 2 || (language != "de" && language != "en")) {
        std::fprintf(stderr, "usage: coil_accuracy [de|en]\n");
        return 2;
    }
    Print(language == "de" ? german : english);
    return 0;
}
