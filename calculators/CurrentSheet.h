#pragma once
// The exact inductance of a current sheet: a single-layer coil whose turns are an infinitely thin,
// evenly spread sheet of current. It is the yardstick the page's two approximations are measured
// against (the inductance panel's tooltip says how far the shown value lies from it). Lengths in
// mm, inductance in uH.

// Nagaoka's coefficient K for the ratio diameter / length (> 0): the factor by which a coil of
// finite length falls short of the infinitely long solenoid's mu0 * A * N^2 / l. Good to about
// 1e-11 relative over the whole range of double.
double NagaokaCoefficient(double ratio);

// L in uH of a current sheet of N turns, diameter d and length l in mm.
double CurrentSheetInductance(int n, double d, double l);

// How far a computed inductance lies from the current sheet's, as a fraction (+0.02 = 2 % high).
double RelativeDeviation(double computed, double exact);
