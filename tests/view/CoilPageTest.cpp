// The coil page in the real window: mouse and keyboard through Qt's own events.

#include "support/WindowDriver.h"
#include "view/MainWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

class CoilPageTest : public QObject, protected WindowDriver {
    Q_OBJECT

    bool sliderHasFocus() { return qobject_cast<QSlider*>(QApplication::focusWidget()) != nullptr; }

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void startsOnTheCoveredStartPageWithoutSliderFocus()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("  TIRAFON"));
        QCOMPARE(window->size(), MainWindow::ClientSize);
        QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("eingang"));
        QVERIFY(find<QWidget>("Deckpanel")->isVisible());
        QVERIFY(!sliderHasFocus());
        // Covered from the start, the note boxes are not made yet, so nothing can focus them.
        QVERIFY2(!window->findChild<QLineEdit*>(QStringLiteral("NoteBox1")), "covered note boxes take no focus");
        for (const char* nav : {"ResonanceButton", "VarCapButton", "SpuleButton", "FormelButton", "InfoButton"})
            QVERIFY(!find<QToolButton>(nav)->isChecked());
    }

    void keyboardStepButtonAndMethod()
    {
        click("SpuleButton");
        QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("spule"));
        QVERIFY(!find<QWidget>("Deckpanel")->isVisible());
        QCOMPARE(text("InduktPanel"), QStringLiteral("0,69  uH"));

        QSlider* turns = find<QSlider>("AnzTrack");
        turns->setFocus(Qt::TabFocusReason);
        QTest::keyClick(turns, Qt::Key_Right); // 11 turns: fixed pitch derives 11 mm
        QCOMPARE(text("AnzPanel"), QStringLiteral("11"));
        QCOMPARE(text("LngPanel"), QStringLiteral("11  mm"));
        QCOMPARE(find<QSlider>("LngTrack")->value(), 11);
        QCOMPARE(text("InduktPanel"), QStringLiteral("0,79  uH"));
        QTest::keyClick(turns, Qt::Key_PageUp); // +3
        QCOMPARE(text("AnzPanel"), QStringLiteral("14"));
        QTest::keyClick(turns, Qt::Key_End);
        QCOMPARE(text("AnzPanel"), QStringLiteral("200"));
        QTest::keyClick(turns, Qt::Key_Home);
        QCOMPARE(text("AnzPanel"), QStringLiteral("2"));
        QCOMPARE(text("LngPanel"), QStringLiteral("5  mm")); // derived 2 mm, but the slider moved to 5 and stored it
        QCOMPARE(find<QSlider>("LngTrack")->value(), 5);

        click("AnzUpButton");
        QVERIFY2(turns->hasFocus(), "step buttons leave the focus alone");
        QCOMPARE(text("AnzPanel"), QStringLiteral("3"));
        QCOMPARE(text("LngPanel"), QStringLiteral("3  mm")); // derived 3 mm, the slider stays at 5

        QRadioButton* closedForm = find<QRadioButton>("QuellenRadioItem1");
        QTest::mouseClick(closedForm, Qt::LeftButton, {}, QPoint(6, closedForm->height() / 2));
        QVERIFY(closedForm->isChecked());
        QCOMPARE(text("InduktPanel"), QStringLiteral("0,12  uH")); // 3 turns, 10 mm, 3 mm by the closed form
    }

    void programMovesDoNotLoopBack()
    {
        click("SpuleButton");
        QSlider* length = find<QSlider>("LngTrack");
        find<QSlider>("AbstTrack")->setFocus();
        QTest::keyClick(find<QSlider>("AbstTrack"), Qt::Key_Right); // pitch 1.01: length 10.1, slider stays
        QCOMPARE(length->value(), 10);
        QCOMPARE(text("LngPanel"), QStringLiteral("10  mm"));
        QCOMPARE(text("AbstPanel"), QStringLiteral("1,01  mm"));
    }

    void pageSwitchTakesTheFocusOffSlidersAndKeepsNotes()
    {
        click("SpuleButton");
        QLineEdit* note = find<QLineEdit>("NoteBox2");
        QVERIFY(note->isEnabled());
        QTest::mouseClick(note, Qt::LeftButton);
        QTest::keyClicks(note, QStringLiteral("33 Wdg."));
        find<QSlider>("AnzTrack")->setFocus();
        click("VarCapButton");
        QVERIFY(!sliderHasFocus());
        click("InfoButton");
        QVERIFY(find<QWidget>("Deckpanel")->isVisible());
        QVERIFY(!note->isEnabled());
        click("FormelButton");
        QCOMPARE(note->text(), QStringLiteral("33 Wdg."));
    }

    // Only sliders give up the focus on a page switch: the user types on in the note box.
    void noteBoxKeepsItsFocusAcrossAPageSwitch()
    {
        click("SpuleButton");
        QLineEdit* note = find<QLineEdit>("NoteBox3");
        QTest::mouseClick(note, Qt::LeftButton);
        QVERIFY(note->hasFocus());
        click("VarCapButton");
        QVERIFY(note->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5 pF"));
        QCOMPARE(note->text(), QStringLiteral("5 pF"));
    }

    // A press on the track that faults opens the message while the button is down, and the window
    // behind the message never sees the release: the slider must not go on paging by itself.
    void faultingTrackPressStopsThePaging()
    {
        click("SpuleButton");
        // 0 turns: 2 turns, the smallest pitch, fixed length, the largest pitch.
        key("AnzTrack", Qt::Key_Home);
        key("AbstTrack", Qt::Key_Home);
        QRadioButton* fixedLength = find<QRadioButton>("ModusRadioItem1");
        QTest::mouseClick(fixedLength, Qt::LeftButton, {}, QPoint(6, fixedLength->height() / 2));
        key("AbstTrack", Qt::Key_End);
        QCOMPARE(window->Form().coil.Anz, 0);

        QSlider* length = find<QSlider>("LngTrack");
        QTest::mousePress(length, Qt::LeftButton, {}, QPoint(length->width() - 4, length->height() / 2));
        auto* box = window->findChild<QMessageBox*>(QStringLiteral("FaultMessage"));
        QVERIFY(box && box->isVisible());
        const int pressed = length->value();
        QTest::qWait(1500); // past the slider's repeat delay, long enough for many repeats
        QCOMPARE(length->value(), pressed);
        QCOMPARE(window->Form().coil.LngTrack.Position(), pressed);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
};

QTEST_MAIN(CoilPageTest)
#include "CoilPageTest.moc"
