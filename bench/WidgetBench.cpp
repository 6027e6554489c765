// The same user moves through the real window on the offscreen platform: a key press on the
// focused slider, then the event loop runs until the changed widgets have repainted. A second
// variant also repaints the whole window every time, as an upper bound.
#include "view/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

namespace {

// Notes which widgets received a paint event.
class PaintLog : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(object->objectName());
        return false;
    }
    QSet<QString> painted;
};

struct Move {
    const char* pageButton;                     // navigation button of the page
    const char* slider;                         // the focused slider the key goes to
    std::initializer_list<const char*> changed; // must repaint after one move
};

enum class Repaint { ChangedWidgets, WholeWindow };

void keyMove(benchmark::State& state, const Move& move, Repaint repaint)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    auto* pageButton = window.findChild<QAbstractButton*>(QString::fromLatin1(move.pageButton));
    if (pageButton)
        pageButton->click(); // the page is built when first shown
    auto* slider = window.findChild<QSlider*>(QString::fromLatin1(move.slider));
    if (!pageButton || !slider) {
        state.SkipWithError((std::string("no widget ") + move.slider + " in this window").c_str());
        return;
    }
    slider->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (!slider->hasFocus()) {
        state.SkipWithError("the slider did not take the focus");
        return;
    }

    // One move before timing: everything that changed must have repainted by then.
    PaintLog log;
    qApp->installEventFilter(&log);
    QTest::keyClick(slider, Qt::Key_Right);
    QApplication::processEvents();
    qApp->removeEventFilter(&log);
    for (const char* name : move.changed) {
        if (!log.painted.contains(QString::fromLatin1(name))) {
            state.SkipWithError((std::string(name) + " did not repaint after the move").c_str());
            return;
        }
    }

    bool right = false;
    for (auto _ : state) {
        QTest::keyClick(slider, right ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents();
        if (repaint == Repaint::WholeWindow)
            window.repaint();
        right = !right;
    }
}

const Move anzMove{"SpuleButton", "AnzTrack", {"AnzTrack", "AnzPanel", "LngTrack", "LngPanel", "InduktPanel"}};
const Move skLMove{"ResonanceButton", "skLTrack", {"skLTrack", "skLPanel", "skFPanel", "Client"}};

// Each move with either repaint.
const bool registered = [] {
    struct Case {
        const char* name;
        const Move& move;
        Repaint repaint;
    };
    for (const Case& c : {Case{"Widgets/AnzTrack key, changed widgets repainted", anzMove, Repaint::ChangedWidgets},
                          Case{"Widgets/skLTrack key, changed widgets repainted", skLMove, Repaint::ChangedWidgets},
                          Case{"Widgets/AnzTrack key, whole window repainted", anzMove, Repaint::WholeWindow},
                          Case{"Widgets/skLTrack key, whole window repainted", skLMove, Repaint::WholeWindow}})
        benchmark::RegisterBenchmark(c.name, keyMove, c.move, c.repaint)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
