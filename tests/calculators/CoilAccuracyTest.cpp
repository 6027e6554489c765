// The exact current sheet, checked against values that do not come from its code, and both coil
// methods held against it. The bounds are what the user guide promises, measured with
// tools/coil_accuracy and rounded up a little.
#include "calculators/Coil.h"
#include "calculators/CurrentSheet.h"
#include "support/MethodDeviation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(NagaokaCoefficient, MatchesPublishedCoefficients)
{
    struct Row {
        const char* name;
        double ratio, published; // four decimals, so 5e-5 is the rounding of the table itself
    };
    for (const Row& row :
         {Row{"square coil, d/l = 1 → 0.6884", 1, 0.6884}, Row{"d/l = 2 → 0.5255", 2, 0.5255},
          Row{"short coil, d/l = 5 → 0.3198", 5, 0.3198}, Row{"flat coil, d/l = 10 → 0.2033", 10, 0.2033}}) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(NagaokaCoefficient(row.ratio), row.published, 5e-5);
    }
}

// Nagaoka's closed form evaluated with 50 significant digits (mpmath's elliptic integrals), on
// both sides of where the coefficient changes from its closed form to its series.
TEST(NagaokaCoefficient, MatchesAHighPrecisionEvaluation)
{
    struct Row {
        const char* name;
        double ratio, exact;
    };
    for (const Row& row :
         {Row{"long coil, d/l = 1e-5", 1e-5, 0.99999575588068422}, Row{"d/l = 0.01", 0.01, 0.99576836802797101},
          Row{"d/l = 0.5", 0.5, 0.81813575193470316}, Row{"d/l = 30", 30, 0.090998245959688851},
          Row{"d/l = 1000", 1000, 0.0049618467876171734}, Row{"flat coil, d/l = 1e5", 1e5, 7.8935885033257313e-5}}) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(NagaokaCoefficient(row.ratio) / row.exact, 1, 1e-10);
    }
}

// The two ends where the current sheet has simple limits: a check that does not lean on tables,
// catches a modulus passed where the elliptic integrals want its square, and reaches the shapes
// the page's derived lengths can take, up to the ends of double.
TEST(NagaokaCoefficient, ApproachesLongAndFlatCoilLimits)
{
    const double pi = std::numbers::pi;
    // long coil: K = 1 - 4/(3 pi) d/l + O((d/l)^2)
    for (double thin : {0.001, 1e-9, 1e-300})
        EXPECT_NEAR(NagaokaCoefficient(thin), 1 - 4 / (3 * pi) * thin, thin * thin + 1e-15) << "d/l = " << thin;
    // flat ring of current: K = 2 l / (pi d) (ln(4 d / l) - 1/2) + O((l/d)^3 ln)
    for (double flat : {1000.0, 1e9, 1e300}) {
        double ring = 2 / (pi * flat) * (std::log(4.0) + std::log(flat) - 0.5);
        EXPECT_NEAR(NagaokaCoefficient(flat) / ring, 1, 1 / (flat * flat) + 1e-14) << "d/l = " << flat;
    }
}

TEST(CurrentSheetInductance, InMillimetresAndMicrohenries)
{
    // 1000 turns on 1 m of 1 mm diameter: the long solenoid's mu0 A N^2 / l = pi^2 * 1e-7 H, i.e.
    // 0.98696 uH, times K(0.001) = 0.999576.
    EXPECT_NEAR(CurrentSheetInductance(1000, 1, 1000), 0.986542, 1e-6);
    // Same shape at twice the size: L grows with the size, not its square; N enters squared.
    double small = CurrentSheetInductance(10, 10, 10);
    EXPECT_DOUBLE_EQ(CurrentSheetInductance(10, 20, 20), 2 * small);
    EXPECT_DOUBLE_EQ(CurrentSheetInductance(20, 10, 10), 4 * small);
}

// Sampled every 0.001 of d/l, fine enough to find the peaks between the nomogram's knots.
constexpr double sweepStep = 0.001;

TEST(CoilAccuracy, MethodsStayWithinWhatTheGuideSays)
{
    struct Row {
        const char* name;
        int method;
        double from, to, bound;
    };
    for (const Row& row : {
             Row{"closed form, 0.1 ≤ d/l ≤ 4.4: within 1 %", ClosedFormMethod, 0.1, 4.4, 0.010},
             Row{"closed form, 0.1 ≤ d/l ≤ 5: within 1.55 %", ClosedFormMethod, 0.1, 5, 0.0155},
             Row{"closed form, 5 ≤ d/l ≤ 20: within 8.1 %", ClosedFormMethod, 5, 20, 0.081},
             Row{"nomogram, 0.1 ≤ d/l ≤ 1.9: within 4.05 %", NomogramMethod, 0.1, 1.9, 0.0405},
             Row{"nomogram, 0.1 ≤ d/l ≤ 10: within 6.5 %", NomogramMethod, 0.1, 10, 0.065},
             Row{"nomogram, 6 ≤ d/l ≤ 10.2: within 2 %", NomogramMethod, 6, 10.2, 0.020},
         }) {
        SCOPED_TRACE(row.name);
        WorstDeviation worst = FindWorstDeviation(row.method, row.from, row.to, sweepStep);
        EXPECT_LE(std::abs(worst.deviation), row.bound) << "at d/l = " << worst.ratio;
    }
}

TEST(CoilAccuracy, MethodsDriftOffWhereTheGuideWarns)
{
    struct Row {
        const char* name;
        int method;
        double ratio;
        double beyond; // the deviation lies at least this far out, on the same side
    };
    for (const Row& row : {
             // K stays at 0.2 above d/l = 10 while the true K keeps falling
             Row{"nomogram, d/l = 12: over 10 % high", NomogramMethod, 12, +0.10},
             Row{"nomogram, d/l = 15: over 30 % high", NomogramMethod, 15, +0.30},
             Row{"nomogram, d/l = 20: over 50 % high", NomogramMethod, 20, +0.50},
             // the page shows no warning for the closed form, yet it falls behind too
             Row{"closed form, d/l = 10: over 5 % low", ClosedFormMethod, 10, -0.05},
             Row{"closed form, d/l = 20: over 8 % low", ClosedFormMethod, 20, -0.08},
         }) {
        SCOPED_TRACE(row.name);
        double deviation = MethodDeviation(row.method, row.ratio);
        if (row.beyond > 0)
            EXPECT_GE(deviation, row.beyond);
        else
            EXPECT_LE(deviation, row.beyond);
    }
}

} // namespace
