// The figures a builder needs next, beside the pages' results: hand-computed values and one
// published example each.

#include "calculators/Coil.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

TEST(WireLength, EachTurnAHelixRisingByTheLengthOverTheTurns)
{
    // 10 turns of 10 mm on 10 mm: 10 x sqrt((10 pi)^2 + 1^2) mm
    EXPECT_NEAR(WireLength(10, 10, 10), 0.31431838, 1e-8);
    // no length: plain circles; no diameter: a straight wire; no turns: no wire
    EXPECT_NEAR(WireLength(1, 10, 0), std::numbers::pi / 100, 1e-15);
    EXPECT_DOUBLE_EQ(WireLength(4, 0, 10), 0.01);
    EXPECT_EQ(WireLength(0, 10, 5), 0);
    // A turn of 30 mm diameter rising by 40 mm is sqrt(94.2478^2 + 40^2) = 102.3848 mm long.
    EXPECT_NEAR(WireLength(1, 30, 40), 0.1023848, 1e-7);
    // 200 turns of 5 mm on the 200 mm the inductance counts with: 200 x sqrt((5 pi)^2 + 1) mm,
    // whatever pitch a slider's bound left beside them
    EXPECT_NEAR(WireLength(200, 5, 200), 3.1479, 1e-4);
}

// Knight (2016) for an air-core coil: C = 4 eps0 / pi * l * (1 + kc) with kc = 0.717439 (D/l) +
// 0.933048 (D/l)^1.5 + 0.106 (D/l)^2; 4 eps0 / pi = 0.112735 pF per cm, the slope Medhurst's fit
// (0.1126 l/d) has for long coils. Knight finds Medhurst's measurements, taken on formers, 14 to 43 %
// above the air-core value over Medhurst's table (H = 0.96 at l/D = 0.1, 0.46 at 1, 0.50 at 2, 0.81 at 5).
TEST(KnightCapacitance, AirCoreFormulaAgainstMedhurstsTable)
{
    struct Row {
        double shape;  // l / D, with D = 1 cm
        double knight; // pF, worked by hand from the formula
        std::optional<double> medhurst;
        double below; // how far under Medhurst's measurement, as Knight reports
    };
    for (const Row& row : {Row{0.1, 0.5443, 0.96, 0.43}, Row{1, 0.3108, 0.46, 0.33}, Row{2, 0.3867, 0.50, 0.23},
                           Row{5, 0.6940, 0.81, 0.14}, Row{50, 5.7327, std::nullopt, 0}}) {
        SCOPED_TRACE(row.shape);
        const std::optional<double> c = KnightCapacitance(10, 10 * row.shape);
        ASSERT_TRUE(c);
        EXPECT_NEAR(*c, row.knight, 5e-5);
        if (row.medhurst) {
            EXPECT_NEAR(1 - *c / *row.medhurst, row.below, 0.01);
        }
    }
    // a long coil's capacitance per cm against the slope of Medhurst's fit
    EXPECT_NEAR(*KnightCapacitance(10, 500) / 50 / 0.1126, 1, 0.02);
    // outside l/D = 0.1 ... 50 and without a shape: no estimate
    for (auto [d, l] : {std::pair{10.0, 0.99}, {10.0, 501.0}, {100.0, 0.6}, {5.0, 1000.0}, {0.0, 10.0}, {10.0, 0.0}}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(KnightCapacitance(d, l), std::nullopt);
    }
}

TEST(CoilBuilderText, WireSelfCapacitanceAndSelfResonance)
{
    struct Row {
        CoilState coil;
        std::optional<double> inductance;
        const char* separator;
        const char* text;
    };
    for (const Row& row : {
             // 0.6909 uH with 0.31075 pF: 159 / sqrt(0.21470) = 343.15 MHz
             Row{{10, 100, 10, 10, NomogramMethod},
                 0.6909,
                 ",",
                 "Drahtlänge 0,31 m; nach Knight (Luftspule): Eigenkapazität 0,31 pF, Eigenresonanz 343,15 MHz"},
             // no inductance (the closed form's has none here): no self-resonance
             Row{{10, 100, 10, 10, NomogramMethod},
                 std::nullopt,
                 ".",
                 "Drahtlänge 0.31 m; nach Knight (Luftspule): Eigenkapazität 0.31 pF"},
             // a length of 0 (a fault on the page) leaves the wire alone
             Row{{10, 100, 0, 10, NomogramMethod}, std::nullopt, ",", "Drahtlänge 0,31 m"},
             // 2 turns, pitch 0.30, 100 mm: l/D = 0.006, far below the estimate's range
             Row{{2, 30, 0.6, 100, ClosedFormMethod},
                 std::nullopt,
                 ",",
                 "Drahtlänge 0,63 m; Eigenkapazität nicht geschätzt: l/D außerhalb 0,1 … 50"},
             // the tie broken by the length slider's bound: 200 turns at "5,00 mm" on 200 mm
             Row{{200, 500, 200, 5, NomogramMethod},
                 19.44,
                 ",",
                 "Drahtlänge 3,15 m; nach Knight (Luftspule): Eigenkapazität 2,30 pF, Eigenresonanz 23,76 MHz"},
         }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CoilBuilderText(row.coil, row.inductance, row.separator), row.text);
    }
}

TEST(Wavelength, SpeedOfLightOverFrequency)
{
    EXPECT_NEAR(Wavelength(1), 299.792458, 1e-9); // 1 MHz: about 300 m, as every table has it
    EXPECT_NEAR(Wavelength(0.5028), 596.24594, 1e-5);
    EXPECT_NEAR(Wavelength(6), 49.965410, 1e-6); // the 49-m band's name
}

TEST(ResonanceBuilderText, WavelengthAndTodaysBand)
{
    struct Row {
        double mhz;
        const char* text;
    };
    for (const Row& row : {
             Row{0.5028, "Wellenlänge 596 m, zwischen den Bändern"},
             Row{0.5265, "Wellenlänge 569 m, Mittelwellenband (MW)"}, // the band's edges belong to it
             Row{1.6065, "Wellenlänge 187 m, Mittelwellenband (MW)"},
             Row{0.2, "Wellenlänge 1499 m, Langwellenband (LW)"},
             Row{6.0, "Wellenlänge 50,0 m, 49-m-Rundfunkband"},
             // three significant digits, also where the rounding carries: not "100,0 m", "10,00 m"
             Row{2.9982, "Wellenlänge 100 m, zwischen den Bändern"},
             Row{2.9995, "Wellenlänge 99,9 m, zwischen den Bändern"},
             Row{29.985, "Wellenlänge 10,0 m, zwischen den Bändern"},
             Row{29.9, "Wellenlänge 10,0 m, zwischen den Bändern"},
             Row{30.1, "Wellenlänge 9,96 m, zwischen den Bändern"},
             Row{13.7, "Wellenlänge 21,9 m, 22-m-Rundfunkband"}, // a bar without a figure on the scale
             Row{17.9, "Wellenlänge 16,7 m, 16-m-Rundfunkband"},
             Row{129.82, "Wellenlänge 2,31 m, zwischen den Bändern"},
         }) {
        SCOPED_TRACE(row.mhz);
        EXPECT_EQ(ResonanceBuilderText(row.mhz, ","), row.text);
    }
}

TEST(TuningRatio, SquareRootOfTheCapacitanceRatio)
{
    // The textbook rule: a capacitance ratio of 9 : 1 tunes a frequency ratio of 3 : 1.
    EXPECT_DOUBLE_EQ(TuningRatio(40, 360), 3);
    EXPECT_EQ(TuningRatioText(40, 360, ","), "Abstimmbereich 1 : 3,0");
    // the page's defaults: 1.4697 ... 1.4969 pF
    EXPECT_EQ(TuningRatioText(1.4697, 1.4969, ","), "Abstimmbereich 1 : 1,0");
    EXPECT_EQ(TuningRatioText(32, 320, "."), "Abstimmbereich 1 : 3.2");
    // the guide's example: 32 ... 320 pF with C1 = 2 nF and C2 = 0.5 pF give 32.0 ... 276.4 pF
    EXPECT_EQ(TuningRatioText(SeriesParallel(32, 2000, 0.5), SeriesParallel(320, 2000, 0.5), ","),
              "Abstimmbereich 1 : 2,9");
}

// As a user types the quantity asked: the units of an inductance and of a frequency, a space or a
// no-break space before them; a bare inductance is in uH, a bare frequency in kHz.
TEST(ReadWishes, TheUnitsAUserTypesForTheQuantityAsked)
{
    struct Row {
        const char* typed;
        const char* separator;
        std::optional<double> value; // uH, or MHz
    };
    for (const Row& row : {Row{"200", ",", 200},
                           {"0,5 uH", ",", 0.5},
                           {"0.5µH", ".", 0.5},  // the micro sign U+00B5
                           {"0,5 μH", ",", 0.5}, // the Greek mu U+03BC
                           {"470 nH", ",", 0.47},
                           {"1,5 mH", ",", 1500},
                           {"2\u00A0uH", ",", 2}, // a no-break space
                           {"2\u202FuH", ",", 2}, // a narrow one
                           {"0", ",", std::nullopt},
                           {"5 MHz", ",", std::nullopt}, // a frequency, not an inductance
                           {"5 H", ",", std::nullopt}}) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(ReadInductance(row.typed, row.separator), row.value);
    }
    for (const Row& row : {Row{"1,5 MHz", ",", 1.5},
                           {"530 kHz", ",", 0.53},
                           {"530", ",", 0.53},
                           {"6.49 mhz", ".", 6.49},
                           {"5 Hz", ",", 5e-6},
                           {"1,5 GHz", ",", 1500},
                           {"1,5\u00A0MHz", ",", 1.5},
                           {"0 kHz", ",", std::nullopt},
                           {"5 uH", ",", std::nullopt}}) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(ReadFrequency(row.typed, row.separator), row.value);
    }
}

} // namespace
