#include "calculators/CurrentSheet.h"

#include <cmath>
#include <numbers>

double NagaokaCoefficient(double ratio)
{
    const double pi = std::numbers::pi;
    // Towards both ends the closed form below cancels away its digits (at d/l = 1e4 only six are
    // left, beyond 1e8 or below 1e-8 none), and the page's derived lengths reach far beyond either.
    // There the series of the current sheet take over; at the borders, 0.01 and 30, the closed
    // form and the series both lie within 1e-11 of the exact K.
    if (ratio < 0.01) // long coil
        return 1 - 4 / (3 * pi) * ratio + ratio * ratio / 8 - std::pow(ratio, 4) / 64;
    if (ratio > 30) { // short coil, towards a flat ring; ln(4 d/l) in two parts, as 4 d/l may overflow
        double b = 1 / ratio, ln = std::log(4.0) + std::log(ratio);
        return 2 * b / pi * (ln - 0.5 + b * b / 8 * (ln + 0.25) - std::pow(b, 4) / 64 * (ln - 2.0 / 3));
    }
    // Nagaoka's closed form with the modulus k = d / sqrt(d^2 + l^2) of the complete elliptic
    // integrals K(k) and E(k) (the standard library takes the modulus, not its square).
    double k2 = ratio * ratio / (1 + ratio * ratio);
    double k = std::sqrt(k2);
    double kc2 = 1 - k2; // the complementary modulus squared, (l / sqrt(d^2 + l^2))^2
    double first = std::comp_ellint_1(k);
    double second = std::comp_ellint_2(k);
    return 4 / (3 * pi * std::sqrt(kc2)) * (kc2 / k2 * (first - second) + second - k);
}

double CurrentSheetInductance(int n, double d, double l)
{
    // In SI units, so the page's shortcut (9.87 for pi^2, /10000 for mm and uH) is not repeated
    // here. mu0 = 4 pi 1e-7 H/m; the value measured since 2019 differs by under 1e-9.
    constexpr double mu0 = 4 * std::numbers::pi * 1e-7;
    double diameter = d / 1000, length = l / 1000; // m
    double area = std::numbers::pi * diameter * diameter / 4;
    double henry = mu0 * area * n * n / length * NagaokaCoefficient(d / l);
    return henry * 1e6;
}

double RelativeDeviation(double computed, double exact)
{
    return computed / exact - 1;
}
