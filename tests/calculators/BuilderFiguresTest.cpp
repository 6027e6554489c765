// The figures a builder needs next, beside the pages' results: hand-computed values and one
// published example each.

#include "calculators/Coil.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(WireLength, EachTurnAHelix)
{
    // 10 turns of 10 mm at 1 mm: 10 x sqrt((10 pi)^2 + 1^2) mm
    EXPECT_NEAR(WireLength(10, 10, 100), 0.31431838, 1e-8);
    // no pitch: plain circles; pitch alone: a straight wire
    EXPECT_NEAR(WireLength(1, 10, 0), std::numbers::pi / 100, 1e-15);
    EXPECT_DOUBLE_EQ(WireLength(4, 0, 250), 0.01);
    // A turn of 30 mm diameter at a pitch of 40 mm is sqrt(94.2478^2 + 40^2) = 102.3848 mm long.
    EXPECT_NEAR(WireLength(1, 30, 4000), 0.1023848, 1e-7);
}

TEST(MedhurstCapacitance, TheFitAndMedhurstsMeasurements)
{
    // H(1) = 0.1126 + 0.08 + 0.27 = 0.4626 pF per cm of diameter
    EXPECT_NEAR(MedhurstCapacitance(10, 10), 0.4626, 1e-12);
    // l/d = 5, d = 2 cm: 2 x (0.563 + 0.08 + 0.27 / sqrt 5)
    EXPECT_NEAR(MedhurstCapacitance(20, 100), 1.52749534, 1e-8);
    EXPECT_EQ(MedhurstCapacitance(0, 10), 0);
    EXPECT_EQ(MedhurstCapacitance(10, 0), 0);
    // Medhurst's table (Wireless Engineer 24, 1947): H = 0.46 at l/d = 1, 0.50 at 2, 0.81 at 5. The
    // fit lies within 1 % of the first two and 6 % below the third.
    for (auto [shape, h, within] : {std::tuple{1.0, 0.46, 0.01}, {2.0, 0.50, 0.01}, {5.0, 0.81, 0.06}}) {
        SCOPED_TRACE(shape);
        const double fit = MedhurstCapacitance(10, 10 * shape); // d = 1 cm: C in pF is H
        EXPECT_NEAR(fit / h - 1, 0, within);
    }
}

TEST(CoilBuilderText, WireSelfCapacitanceAndSelfResonance)
{
    const CoilState defaults{10, 100, 10, 10, NomogramMethod};
    // 0.6909 uH with 0.4626 pF: 159 / sqrt(0.31961) = 281.25 MHz
    EXPECT_EQ(CoilBuilderText(defaults, 0.6909, ","),
              "Drahtlänge 0,31 m; geschätzt nach Medhurst: Eigenkapazität 0,46 pF, Eigenresonanz 281,25 MHz");
    EXPECT_EQ(CoilBuilderText(defaults, std::nullopt, "."),
              "Drahtlänge 0.31 m; geschätzt nach Medhurst: Eigenkapazität 0.46 pF");
    // A length of 0 (a fault on the page) leaves the wire alone.
    EXPECT_EQ(CoilBuilderText({10, 100, 0, 10, NomogramMethod}, std::nullopt, ","), "Drahtlänge 0,31 m");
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

TEST(ReadWishes, InductanceInMicrohenriesAndFrequencyInKilohertzOrMegahertz)
{
    EXPECT_EQ(ReadInductance("200", ","), 200);
    EXPECT_EQ(ReadInductance("0,5 uH", ","), 0.5);
    EXPECT_EQ(ReadInductance("0.5µH", "."), 0.5);
    EXPECT_EQ(ReadInductance("0", ","), std::nullopt);
    EXPECT_EQ(ReadInductance("5 mH", ","), std::nullopt);
    EXPECT_EQ(ReadFrequency("1,5 MHz", ","), 1.5);
    EXPECT_EQ(ReadFrequency("530 kHz", ","), 0.53);
    EXPECT_EQ(ReadFrequency("530", ","), 0.53);
    EXPECT_EQ(ReadFrequency("6.49 mhz", "."), 6.49);
    EXPECT_EQ(ReadFrequency("0 kHz", ","), std::nullopt);
    EXPECT_EQ(ReadFrequency("5 Hz", ","), std::nullopt);
}

} // namespace
