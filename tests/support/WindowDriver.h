#pragma once
// Drives the real window the way a user does, finding every widget by its objectName.

#include "common/UStandard.h"
#include "view/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSlider>
#include <QTest>

// A Qt test class derives from it: `class FooTest : public QObject, protected WindowDriver`.
class WindowDriver {
protected:
    MainWindow* window = nullptr;

    // A fresh window as a German user starts it, shown and active (the sliders' keys need the
    // focus); false when it never became active. Use it as QVERIFY(Open()).
    [[nodiscard]] bool Open()
    {
        window = new MainWindow;
        window->Form().Format = NumberFormat{","}; // in any locale the tests run in
        window->show();
        window->activateWindow(); // on X11 without a window manager nobody else does
        return QTest::qWaitForWindowActive(window);
    }
    void Close()
    {
        delete window;
        window = nullptr;
    }

    template <class W> W* find(const char* name) const
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString text(const char* panel) const { return find<QLabel>(panel)->text(); }
    void click(const char* button) const { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    // The wish dialog once it is open and active (the window system says so: its entry then holds
    // the focus); nullptr when it never became both.
    QDialog* dialog() const
    {
        QDialog* d = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (d = window->findChild<QDialog*>(QStringLiteral("WishDialog"))) != nullptr; }))
            return nullptr;
        if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
            return nullptr;
        return d;
    }
    // The user focuses the slider, then presses a key on it.
    void key(const char* slider, Qt::Key k) const
    {
        QSlider* s = find<QSlider>(slider);
        s->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s, k);
    }
};
