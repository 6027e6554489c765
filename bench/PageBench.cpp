// Showing a page for the first time: the navigation click builds the page's widgets, binds them to
// the model and paints them. Each iteration opens a fresh window (not timed), so every click is a
// first showing.
#include "view/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void firstShow(benchmark::State& state, const char* pageButton, const char* page)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was not shown");
            return;
        }
        QApplication::processEvents();
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(pageButton));
        auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("register"));
        state.ResumeTiming();

        button->click();
        pages->currentWidget()->repaint(); // painted, as the next frame would show it

        state.PauseTiming();
        if (pages->currentWidget()->objectName() != QLatin1String(page)) {
            state.SkipWithError((std::string("not on page ") + page).c_str());
            return;
        }
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

const bool registered = [] {
    const struct {
        const char* name;
        const char* button;
        const char* page;
    } pages[] = {
        {"Pages/first show of the coil page", "SpuleButton", "spule"},
        {"Pages/first show of the resonance page", "ResonanceButton", "schwingkreis"},
        {"Pages/first show of the capacitor page", "VarCapButton", "drehko"},
        {"Pages/first show of the formulas page", "FormelButton", "formeln"},
        {"Pages/first show of the info page", "InfoButton", "info"},
    };
    for (const auto& p : pages)
        benchmark::RegisterBenchmark(p.name, firstShow, p.button, p.page)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(30);
    return true;
}();

} // namespace
