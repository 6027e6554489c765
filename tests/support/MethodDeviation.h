#pragma once
// How far the coil page's two methods lie from the exact current sheet over a range of shapes: the
// sweep behind the accuracy tables of the guide and the README, for the tests and tools.

#include "calculators/Coil.h"

// The deviation of a method (NomogramMethod, ClosedFormMethod) at diameter / length = ratio, as
// the inductance panel's tooltip gives it.
double MethodDeviation(int method, double ratio);

struct WorstDeviation {
    double ratio;     // d/l where the deviation is largest in magnitude
    double deviation; // signed, as a fraction
};

// The largest deviation in magnitude of a method over from <= d/l <= to, sampled every step
// (both ends included).
WorstDeviation FindWorstDeviation(int method, double from, double to, double step);
