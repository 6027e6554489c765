// One user move of a slider through the window model alone: focus, position, handler, coupling
// and the page's Show… routine, as WindowModel::Deliver runs it for the real window. The slider
// alternates between two neighbouring positions, one key press each.
#include "support/UserHand.h"
#include "window/WindowModel.h"
#include "window/Wishes.h"
#include "view/widgets/QtCanvas.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Alternates `slider` between a and b through Deliver; before timing, checks that one move
// really ran the full handler, by `effect`.
template <class Effect>
void alternate(benchmark::State& state, TestForm& form, Slider& slider, int a, int b, Effect effect)
{
    form.Deliver([&] { form.user.MoveTo(slider, b); });
    if (const std::string fault = effect(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    bool toB = false;
    for (auto _ : state) {
        form.Deliver([&] { form.user.MoveTo(slider, toB ? b : a); });
        toB = !toB;
    }
}

void anzTrack(benchmark::State& state)
{
    TestForm form;
    form.FormCreate();
    form.FormShow();
    CoilCalculator& coil = form.coil;
    // Fixed pitch: N 10 -> 11 derives l = 11 mm and moves LngTrack, then ShowCoil.
    alternate(state, form, coil.AnzTrack, 10, 11, [&coil]() -> std::string {
        if (coil.LngTrack.Position() != 11 || coil.LngPanel.Caption().rfind("11", 0) != 0)
            return "AnzTrack move did not couple the length";
        return {};
    });
}

void skLTrack(benchmark::State& state)
{
    TestForm form;
    // The band scale draws on the window's image canvas, at the paint box's size 647 x 88.
    QtCanvas canvas(QSize(647, 88), 1.0);
    ResonanceCalculator& resonance = form.resonance;
    resonance.Scale.SetCanvas(&canvas);
    form.FormCreate();
    form.FormShow();
    resonance.ClientPaint();
    // "1 mH" range: 200 -> 201 uH; ShowResonance writes the panels and redraws the marker.
    alternate(state, form, resonance.skLTrack, 200, 201, [&resonance]() -> std::string {
        if (resonance.SkL != 201 || resonance.skLPanel.Caption().rfind("201", 0) != 0 || resonance.Scale.MarkerX == 0)
            return "skLTrack move did not reach ShowResonance";
        return {};
    });
}

// What every paint of the scale strip costs: the whole scale, then the marker.
void clientPaint(benchmark::State& state)
{
    WindowModel form;
    QtCanvas canvas(QSize(647, 88), 1.0);
    form.resonance.Scale.SetCanvas(&canvas);
    form.FormCreate();
    form.FormShow();
    for (auto _ : state)
        form.Deliver([&form] { form.resonance.ClientPaint(); });
}

// What a wish typed into the dialog costs before the page moves: every position tried on a
// scratch copy of the page (199 turns counts; 2 x 571 capacitance and 3 x 951 inductance
// positions and ranges).
void search(benchmark::State& state, Wish wish)
{
    TestForm form;
    form.FormCreate();
    form.FormShow();
    for (auto _ : state) {
        if (wish == Wish::TurnsForInductance)
            benchmark::DoNotOptimize(TurnsForInductance(form.coil, 5.0));
        else
            benchmark::DoNotOptimize(
                PositionForFrequency(form.resonance,
                                     wish == Wish::CapacitanceForFrequency ? CapacitanceSlider : InductanceSlider,
                                     1.5));
    }
}

} // namespace

BENCHMARK_CAPTURE(search, turns, Wish::TurnsForInductance)
    ->Name("Wish/turns for an inductance (199 tries)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, capacitance, Wish::CapacitanceForFrequency)
    ->Name("Wish/capacitance for a frequency (1142 tries)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, inductance, Wish::InductanceForFrequency)
    ->Name("Wish/inductance for a frequency (2853 tries)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(anzTrack)->Name("Model/AnzTrack move (coupling, ShowCoil)");
BENCHMARK(skLTrack)->Name("Model/skLTrack move (ShowResonance, marker on image)");
BENCHMARK(clientPaint)->Name("Model/ClientPaint (band scale and marker on image)")->Unit(benchmark::kMicrosecond);
