#pragma once
// Where Qt's painter fills: on the thread that paints, not spread over a pool of threads.

// Once, before anything is painted (the program and the benchmarks call it first thing).
void PaintOnTheWindowThread();
