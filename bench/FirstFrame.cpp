// Preloaded into any Qt Widgets program (LD_PRELOAD): when FIRST_FRAME_T0_NS is set, it prints
// "first-frame-ms <ms>" to stderr once the first window has been painted, measured from that clock
// value, and then quits the program. With FIRST_FRAME_VISIT_PAGES=1 it first clicks every
// navigation button there is (tirafon's; the floor has none) and paints each page, so the peak
// memory is that of a window whose pages have all been shown; a comma-separated list of button
// names clicks only those.
//
// The first paint event of any widget starts the frame (a top-level widget that its opaque
// children cover entirely gets none itself); the report is queued behind it, so it runs after the
// whole widget tree has been painted into the backing store and the backing store has been
// flushed to the window system. The program itself is not changed.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(long long t0) : QObject(QCoreApplication::instance()), t0_(t0) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType()) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        std::fprintf(stderr, "first-frame-ms %.3f\n", (ns - t0_) / 1e6);
        std::fflush(stderr);
        if (const char* pages = std::getenv("FIRST_FRAME_VISIT_PAGES"))
            visitPages(QString::fromLatin1(pages));
        QCoreApplication::quit();
    }

    // `names`: the buttons to click, separated by commas; "1" for all five.
    static void visitPages(const QString& names)
    {
        const QStringList buttons =
            names == QLatin1String("1")
                ? QStringList{"ResonanceButton", "VarCapButton", "SpuleButton", "FormelButton", "InfoButton"}
                : names.split(QLatin1Char(','));
        for (QWidget* window : QApplication::topLevelWidgets())
            for (const QString& name : buttons)
                if (auto* button = window->findChild<QAbstractButton*>(name)) {
                    button->click();
                    window->repaint();
                    QApplication::processEvents();
                }
    }

    long long t0_;
    bool seen_ = false;
};

void install()
{
    const char* t0 = std::getenv("FIRST_FRAME_T0_NS");
    if (!t0)
        return;
    QCoreApplication::instance()->installEventFilter(new FirstFrame(std::atoll(t0)));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
