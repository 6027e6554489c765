#include "support/MethodDeviation.h"

#include <cmath>

double MethodDeviation(int method, double ratio)
{
    // The deviation depends on d/l alone; 100 mm length and 10 turns are a coil the page can show.
    const CoilState coil{10, 1000, 100, ratio * 100, method};
    return CurrentSheetDeviation(coil, CoilInductance(coil).Indukt).value();
}

WorstDeviation FindWorstDeviation(int method, double from, double to, double step)
{
    WorstDeviation worst{from, MethodDeviation(method, from)};
    // Counted steps rather than a running sum, so the far end is reached exactly.
    int steps = static_cast<int>(std::lround((to - from) / step));
    for (int i = 1; i <= steps; ++i) {
        double ratio = i == steps ? to : from + i * step;
        double deviation = MethodDeviation(method, ratio);
        if (std::abs(deviation) > std::abs(worst.deviation))
            worst = {ratio, deviation};
    }
    return worst;
}
