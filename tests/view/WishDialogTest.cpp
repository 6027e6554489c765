// Working backwards in the real window, by keyboard only: the value panels' menu entries and
// shortcuts open the dialog, the typed value sets the slider that gives it, and the page then shows
// what the same move by hand shows.

#include "support/WindowDriver.h"
#include "common/Arithmetic.h"
#include "view/bind/QtTexts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// A page's panels, sliders and range buttons, by objectName.
struct PageWidgets {
    QList<const char*> panels, sliders, ranges;
};
const PageWidgets coil{{"AnzPanel", "AbstPanel", "LngPanel", "DiamPanel", "InduktPanel", "RatioWarningPanel"},
                       {"AnzTrack", "AbstTrack", "LngTrack", "DiamTrack"},
                       {}};
const PageWidgets circuit{{"skCPanel", "skLPanel", "skFPanel"},
                          {"skCTrack", "skLTrack"},
                          {"sk60", "sk600", "sk10", "sk100", "sk1000"}};

} // namespace

class WishDialogTest : public QObject, protected WindowDriver {
    Q_OBJECT

    // Everything the page shows: panel texts (and whether they show), slider positions, latched
    // ranges, the marker.
    QStringList shown(const PageWidgets& page) const
    {
        QStringList all;
        for (const char* p : page.panels)
            all << text(p) << QString::number(find<QLabel>(p)->isVisible());
        for (const char* s : page.sliders)
            all << QString::number(find<QSlider>(s)->value());
        for (const char* r : page.ranges)
            all << QString::number(find<QToolButton>(r)->isChecked());
        all << QString::number(window->Form().resonance.Scale.MarkerX);
        return all;
    }

    // The user drags the slider to `position` (it takes the focus and moves), on a fresh window.
    void byHand(const char* slider, int position)
    {
        QSlider* s = find<QSlider>(slider);
        s->setFocus(Qt::MouseFocusReason);
        QVERIFY(QApplication::focusWidget() == s);
        s->setValue(position);
    }

    // Types the text into the open dialog, replacing what it shows, and presses Enter.
    void answer(QDialog* d, const QString& typed)
    {
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("WishEntry"));
        QCOMPARE(QApplication::focusWidget(), entry);
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // The window system hands the activation back once the dialog has closed (the offscreen
    // platform leaves that to the program).
    void backToTheWindow()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QString shownLine(QDialog* d) const { return d->findChild<QLabel*>(QStringLiteral("WishLine"))->text(); }

    void open(const char* separator)
    {
        window = new MainWindow;
        window->Form().Format.separator = separator;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    static void checkFrame(QDialog* d)
    {
        QVERIFY(d);
        const Qt::WindowFlags flags = d->windowFlags();
        QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)),
                 qPrintable(d->windowTitle()));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        const int title = std::max(QFontMetrics(font).horizontalAdvance(d->windowTitle()),
                                   QFontMetrics(QGuiApplication::font()).horizontalAdvance(d->windowTitle()));
        const int buttons = 3 * 18 + 2 * 5 + 8 + 5;
        QVERIFY2(d->width() >= title + 2 * buttons, qPrintable(QStringLiteral("\"%1\": %2 px wide for a title of %3 px")
                                                                   .arg(d->windowTitle())
                                                                   .arg(d->width())
                                                                   .arg(title)));
    }

private slots:
    void initTestCase() { QVERIFY2(TranslateQtTexts(), "Qt's German texts not found (qt6-translations-l10n)"); }
    void cleanup() { Close(); }

    // The wish dialogs and the fault message are dialogs of a fixed size with a close button and no
    // minimise or maximise button, wide enough that a title bar drawn as Qt draws it on Wayland
    // (the title centred, cut where its three 18-px buttons begin, 5 px apart and 8 px from the
    // edge) shows the whole title; it showed "TIRAFC".
    void dialogsFixedWithTheirWholeTitle()
    {
        open(",");
        click("SpuleButton");
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* d = dialog();
        checkFrame(d);
        click("ResonanceButton");
        for (Qt::Key key : {Qt::Key_C, Qt::Key_L}) {
            d->close();
            QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
            backToTheWindow();
            QTest::keyClick(window, key, Qt::ControlModifier | Qt::ShiftModifier);
            d = dialog();
            checkFrame(d);
            if (QTest::currentTestFailed())
                return;
        }
        d->close();
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        window->Form().Deliver([] { Divide(1.0, 0.0); });
        auto* message = window->findChild<QMessageBox*>(QStringLiteral("FaultMessage"));
        QVERIFY(message);
        QVERIFY(QTest::qWaitForWindowExposed(message));
        checkFrame(message);
        message->close();
    }

    // The text fields' own menus (the dialog's entry, a note box) speak German as the program
    // does: Qt's texts come from its German translation.
    void textFieldMenusInGerman()
    {
        open(",");
        const QStringList expected{QStringLiteral("&Rückgängig"),    QStringLiteral("Wieder&herstellen"),
                                   QStringLiteral("&Ausschneiden"),  QStringLiteral("&Kopieren"),
                                   QStringLiteral("Einf&ügen"),      QStringLiteral("Löschen"),
                                   QStringLiteral("Alles auswählen")};
        const auto menuOf = [](QLineEdit* edit) {
            QStringList texts;
            std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text().section(QLatin1Char('\t'), 0, 0);
            return texts;
        };
        click("SpuleButton"); // uncovers the note boxes, which are made then
        QCOMPARE(menuOf(find<QLineEdit>("NoteBox1")), expected);
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* d = dialog();
        QVERIFY(d);
        QCOMPARE(menuOf(d->findChild<QLineEdit*>(QStringLiteral("WishEntry"))), expected);
        QTest::keyClick(d, Qt::Key_Escape);
    }

    // The entries stand below "Kopieren" and name their shortcut; nothing of the dialog exists
    // before it is asked for.
    void panelMenusOfferTheWishes()
    {
        open(",");
        QVERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        struct {
            const char* page;
            const char* panel;
            QStringList entries;
            QList<QKeySequence> keys;
        } const rows[] = {
            {"SpuleButton",
             "InduktPanel",
             {QStringLiteral("Windungszahl für Induktivität …"),
              QStringLiteral("Induktivität in den Schwingkreis übernehmen")},
             {QKeySequence(QStringLiteral("Ctrl+Shift+N")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))}},
            {"ResonanceButton",
             "skFPanel",
             {QStringLiteral("Kapazität für Frequenz …"), QStringLiteral("Induktivität für Frequenz …"),
              QStringLiteral("Induktivität für Band …"), QStringLiteral("Windungszahl für diese Induktivität")},
             {QKeySequence(QStringLiteral("Ctrl+Shift+C")), QKeySequence(QStringLiteral("Ctrl+Shift+L")),
              QKeySequence(QStringLiteral("Ctrl+Shift+B")), QKeySequence(QStringLiteral("Ctrl+Shift+W"))}},
        };
        for (const auto& row : rows) {
            click(row.page);
            QLabel* panel = find<QLabel>(row.panel);
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {10, 10}, panel->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(panel, &rightClick);
            auto* menu = panel->findChild<QMenu*>(QStringLiteral("PanelMenu"));
            QVERIFY(menu);
            QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.takeFirst()->text(), QStringLiteral("Kopieren"));
            QVERIFY(actions.takeFirst()->isSeparator());
            QCOMPARE(actions.size(), row.entries.size());
            for (int i = 0; i < actions.size(); ++i) {
                QCOMPARE(actions[i]->text(), row.entries[i]);
                QCOMPARE(actions[i]->shortcut(), row.keys[i]);
            }
            // The entry opens the dialog as the shortcut does.
            actions.front()->trigger();
            menu->close();
            QDialog* d = dialog();
            QVERIFY(d);
            QCOMPARE(d->windowTitle() + QStringLiteral(" …"), row.entries.front());
            QTest::keyClick(d, Qt::Key_Escape);
            QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        }
    }

    // A shortcut works on its own page only.
    void shortcutsBelongToTheirPage()
    {
        open(",");
        click("SpuleButton");
        click("ResonanceButton"); // both pages built; the resonance page shown
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(50);
        QVERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Induktivität für Frequenz"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("WishEntry"))->text(), QStringLiteral("503 kHz"));
        QTest::keyClick(d, Qt::Key_Escape);
    }

    // Turns for an inductance, in a German and an English number format: reached, beyond reach,
    // and a text that is no value. After each the coil page is what the same move by hand shows,
    // and the turns slider holds the focus.
    void turnsForInductance_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("fixedLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("turns");    // 0: nothing changes
        QTest::addColumn<QString>("line"); // empty: the dialog closes
        const auto bad = [](const char* separator) {
            return QStringLiteral("Bitte die Induktivität als positive Zahl in uH eingeben, z. B. 200 oder 0") +
                   QLatin1String(separator) + QStringLiteral("5.");
        };
        // reached: the panel shows the wish; nearest but not shown as wished: the dialog says so
        QTest::newRow("German 5,03 uH") << "," << false << "5,03" << 54 << "";
        QTest::newRow("German 5 uH") << "," << false << "5" << 54
                                     << "Nächster erreichbarer Wert: 5,03 uH bei 54 Windungen";
        QTest::newRow("German 510 nH") << "," << false << "510 nH" << 8 << "";
        QTest::newRow("German fixed length 1,55 uH") << "," << true << "1,55 uH" << 15 << "";
        QTest::newRow("English 0.5 uH") << "." << false << "0.5" << 8
                                        << "Nächster erreichbarer Wert: 0.51 uH bei 8 Windungen";
        QTest::newRow("German 1000 uH, beyond reach")
            << "," << false << "1000" << 200 << "Nächster erreichbarer Wert: 19,44 uH bei 200 Windungen";
        QTest::newRow("German 0,001 uH, beyond reach")
            << "," << false << "0,001" << 2 << "Nächster erreichbarer Wert: 0,04 uH bei 2 Windungen";
        QTest::newRow("German 0.5 is no number") << "," << false << "0.5" << 0 << bad(",");
        QTest::newRow("English 0,5 is no number") << "." << false << "0,5" << 0 << bad(".");
        QTest::newRow("German -3") << "," << false << "-3" << 0 << bad(",");
        QTest::newRow("German abc") << "," << false << "abc" << 0 << bad(",");
    }
    void turnsForInductance()
    {
        QFETCH(QString, separator);
        QFETCH(bool, fixedLength);
        QFETCH(QString, typed);
        QFETCH(int, turns);
        QFETCH(QString, line);
        const auto setUp = [&] {
            open(separator.toLatin1().constData());
            click("SpuleButton");
            if (fixedLength)
                QTest::mouseClick(find<QWidget>("ModusRadioItem1"), Qt::LeftButton, {}, QPoint(5, 5));
        };
        setUp();
        const QStringList before = shown(coil);
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* d = dialog();
        QVERIFY(d);
        answer(d, typed);
        if (line.isEmpty()) {
            QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        } else {
            QCOMPARE(shownLine(d), line);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        }
        backToTheWindow();
        const QStringList after = shown(coil);
        if (turns == 0) {
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(find<QSlider>("AnzTrack")->value(), turns);
        QTRY_COMPARE(QApplication::focusWidget(), find<QSlider>("AnzTrack"));
        Close();
        setUp();
        byHand("AnzTrack", turns);
        QCOMPARE(after, shown(coil));
    }

    // The slider for a frequency, over its ranges: the range button latched as a click would, the
    // slider moved as by hand, the marker following.
    void sliderForFrequency_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("capacitance");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("range"); // empty: nothing changes
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("line");
        const auto bad = [](const char* separator) {
            return QStringLiteral("Bitte eine Frequenz eingeben, z. B. 1") + QLatin1String(separator) +
                   QStringLiteral("5 MHz, 530 kHz oder 530 (kHz).");
        };
        QTest::newRow("C for 1,5 MHz") << "," << true << "1,5 MHz"
                                       << "sk60" << 562 << "";
        QTest::newRow("C for 530 (kHz)") << "," << true << "530"
                                         << "sk600" << 450 << "";
        QTest::newRow("C, English 0.7 MHz") << "." << true << "0.7 MHz"
                                            << "sk600" << 258 << "";
        QTest::newRow("C for 1 kHz, beyond reach")
            << "," << true << "1 kHz"
            << "sk600" << 600 << "Nächster erreichbarer Wert: 459 kHz bei 600 pF";
        QTest::newRow("L for 7,2 MHz, shown 7,18 MHz")
            << "," << false << "7,2 MHz"
            << "sk10" << 98 << "Nächster erreichbarer Wert: 7,18 MHz bei 0,98 uH";
        QTest::newRow("L for 7,18 MHz") << "," << false << "7,18 MHz"
                                        << "sk10" << 98 << "";
        QTest::newRow("L for 100 MHz, beyond reach")
            << "," << false << "100 MHz"
            << "sk10" << 50 << "Nächster erreichbarer Wert: 10,06 MHz bei 0,50 uH";
        QTest::newRow("German 1.5 MHz is no frequency") << "," << true << "1.5 MHz"
                                                        << "" << 0 << bad(",");
        QTest::newRow("English 5 pF is no frequency") << "." << false << "5 pF"
                                                      << "" << 0 << bad(".");
    }
    void sliderForFrequency()
    {
        QFETCH(QString, separator);
        QFETCH(bool, capacitance);
        QFETCH(QString, typed);
        QFETCH(QString, range);
        QFETCH(int, position);
        QFETCH(QString, line);
        const auto setUp = [&] {
            open(separator.toLatin1().constData());
            click("ResonanceButton");
        };
        setUp();
        const QStringList before = shown(circuit);
        QTest::keyClick(window, capacitance ? Qt::Key_C : Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* d = dialog();
        QVERIFY(d);
        answer(d, typed);
        if (!line.isEmpty()) {
            QCOMPARE(shownLine(d), line);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        backToTheWindow();
        const QStringList after = shown(circuit);
        if (range.isEmpty()) {
            QCOMPARE(after, before);
            return;
        }
        const char* slider = capacitance ? "skCTrack" : "skLTrack";
        QVERIFY(find<QToolButton>(range.toLatin1().constData())->isChecked());
        QCOMPARE(find<QSlider>(slider)->value(), position);
        QTRY_COMPARE(QApplication::focusWidget(), find<QSlider>(slider));
        Close();
        setUp();
        click(range.toLatin1().constData());
        byHand(slider, position);
        QCOMPARE(after, shown(circuit));
    }
};

QTEST_MAIN(WishDialogTest)
#include "WishDialogTest.moc"
