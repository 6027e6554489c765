// What the window offers beyond its pages, in the real window: the guide on F1 and from the info
// page, the copy of a page's line and of a panel, the range buttons by keyboard, sliders that say
// their panel's value, and the inductance's accuracy.

#include "support/WindowDriver.h"
#include "common/Arithmetic.h"
#include "view/access/RunningText.h"
#include "view/widgets/HelpWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

class UserAidsTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Close(); }

    void f1OpensThePageSection_data();
    void f1OpensThePageSection();
    void infoAddressOpensTheGuide();
    void ctrlCCopiesThePageLine_data();
    void ctrlCCopiesThePageLine();
    void noteBoxKeepsItsCopy();
    void panelMenuCopiesItsText();
    void rangeButtonsByKeyboard();
    void slidersSpeakTheirPanels();
    void resonanceAndRangeTellTheirFigures();
    void inductanceTellsItsAccuracy();
    void faultMessageKeepsF1AndCopy();
    void focusShownOnLinkAndScrollBox_data();
    void focusShownOnLinkAndScrollBox();

private:
    QString tab()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    QString guideAt() const
    {
        QTextBrowser* guide = HelpWindow::Find(window);
        return guide ? guide->textCursor().block().text() : QStringLiteral("<no guide>");
    }
};

void UserAidsTest::init()
{
    QVERIFY(Open());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void UserAidsTest::f1OpensThePageSection_data()
{
    QTest::addColumn<QString>("navigationButton"); // empty: the start page
    QTest::addColumn<QString>("heading");
    QTest::newRow("coil") << "SpuleButton"
                          << "Induktivität von einlagigen Zylinderspulen";
    QTest::newRow("resonance") << "ResonanceButton"
                               << "Resonanzfrequenz eines Schwingkreises";
    QTest::newRow("variable capacitor") << "VarCapButton"
                                        << "Einstellbereich von Drehkondensatoren";
    QTest::newRow("formulas") << "FormelButton"
                              << "Formeln";
    QTest::newRow("info: the top") << "InfoButton"
                                   << "tirafon – Kurzanleitung";
    QTest::newRow("start: the top") << ""
                                    << "tirafon – Kurzanleitung";
}

// Nothing of the guide exists before F1; F1 opens it at the page's section.
void UserAidsTest::f1OpensThePageSection()
{
    QFETCH(QString, navigationButton);
    QFETCH(QString, heading);
    if (!navigationButton.isEmpty())
        click(qPrintable(navigationButton));
    for (QWidget* w : QApplication::allWidgets())
        QVERIFY2(!qobject_cast<QTextBrowser*>(w), "the guide was made before it was asked for");
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(guideAt(), heading);
    QVERIFY(HelpWindow::Find(window)->isVisible());
}

// The info page's address opens the same guide, by click or by Tab and Enter, and says so.
void UserAidsTest::infoAddressOpensTheGuide()
{
    click("InfoButton");
    QLabel* address = find<QLabel>("GuideAddress");
    QCOMPARE(address->toolTip(), QStringLiteral("Öffnet die Kurzanleitung im Programm (F1)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(address)->text(QAccessible::Description), address->toolTip());
    QTest::mouseClick(address, Qt::LeftButton);
    QCOMPARE(guideAt(), QStringLiteral("tirafon – Kurzanleitung"));

    HelpWindow::Find(window)->close();
    QTRY_VERIFY(!HelpWindow::Find(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(tab(), QStringLiteral("GuideAddress"));
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(guideAt(), QStringLiteral("tirafon – Kurzanleitung"));
}

void UserAidsTest::ctrlCCopiesThePageLine_data()
{
    QTest::addColumn<QString>("navigationButton");
    QTest::addColumn<QString>("line"); // empty: nothing copied
    QTest::newRow("coil") << "SpuleButton"
                          << "Spule: N = 10, Abstand 1,00 mm, Länge 10 mm, Durchmesser 10 mm, L = 0,69 uH "
                             "(Ewald Lorbeck: Das Spulenbuch); Drahtlänge 0,31 m; nach Knight (Luftspule): "
                             "Eigenkapazität 0,31 pF, Eigenresonanz 343,15 MHz";
    QTest::newRow("resonance") << "ResonanceButton"
                               << "Schwingkreis: C = 500 pF, L = 200 uH, f = 503 kHz; Wellenlänge 596 m, zwischen den "
                                  "Bändern";
    QTest::newRow("variable capacitor")
        << "VarCapButton"
        << "Drehkondensator: Cmin 32 pF, Cmax 320 pF, C1 1 pF, C2 0,5 pF, Ergebnis 1,5 … 1,5 pF, Differenz 0,0 pF; "
           "Abstimmbereich 1 : 1,0";
    QTest::newRow("formulas: nothing") << "FormelButton"
                                       << "";
    QTest::newRow("info: nothing") << "InfoButton"
                                   << "";
}

// Ctrl+C puts the page's line, and only it, on the clipboard; pages without results copy nothing.
void UserAidsTest::ctrlCCopiesThePageLine()
{
    QFETCH(QString, navigationButton);
    QFETCH(QString, line);
    click(qPrintable(navigationButton));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, line.isEmpty() ? QStringLiteral("before") : line);
}

// In a note box Ctrl+C copies its selected text, not the page's line.
void UserAidsTest::noteBoxKeepsItsCopy()
{
    click("SpuleButton");
    auto* note = find<QLineEdit>("NoteBox1");
    note->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(note, QStringLiteral("3,3 uH"));
    note->selectAll();
    QTest::keyClick(note, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3,3 uH"));
}

// A right click on a value panel offers "Kopieren" for its text, and leaves the slider's focus.
void UserAidsTest::panelMenuCopiesItsText()
{
    click("SpuleButton");
    QSlider* turns = find<QSlider>("AnzTrack");
    turns->setFocus(Qt::TabFocusReason);
    QLabel* induct = find<QLabel>("InduktPanel");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {10, 10}, induct->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(induct, &rightClick);
    auto* menu = induct->findChild<QMenu*>(QStringLiteral("PanelMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("Kopieren")); // first, before its own entries
    menu->actions().front()->trigger();
    menu->close();
    // as running text, as Ctrl+C's line has it
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,69 uH"));
    QTRY_COMPARE(QApplication::focusWidget(), turns);
}

// Tab reaches the range buttons beside their slider, Space and Enter press them, the focused one
// looks focused; a click still leaves the focus on the slider.
void UserAidsTest::rangeButtonsByKeyboard()
{
    click("ResonanceButton");
    QCOMPARE(tab(), QStringLiteral("skCTrack"));
    QCOMPARE(tab(), QStringLiteral("sk60"));
    auto* sk60 = find<QToolButton>("sk60");
    auto* sk600 = find<QToolButton>("sk600");
    QVERIFY(sk600->isChecked());
    const QString before = text("skCPanel");
    QTest::keyClick(sk60, Qt::Key_Space);
    QVERIFY(sk60->isChecked());
    QVERIFY(text("skCPanel") != before);
    const QImage focused = sk60->grab().toImage();
    QCOMPARE(tab(), QStringLiteral("sk600"));
    QVERIFY(sk60->grab().toImage() != focused); // the frame went with the focus
    QTest::keyClick(sk600, Qt::Key_Return);
    QVERIFY(sk600->isChecked());
    QCOMPARE(text("skCPanel"), before);
    QCOMPARE(tab(), QStringLiteral("skLTrack"));

    QSlider* capacitance = find<QSlider>("skCTrack");
    capacitance->setFocus(Qt::TabFocusReason);
    click("sk600");
    QCOMPARE(QApplication::focusWidget(), capacitance);
}

// Every slider says its panel's text as value and description ("1,00 mm", not "100").
void UserAidsTest::slidersSpeakTheirPanels()
{
    const std::pair<const char*, const char*> rows[] = {
        {"AnzTrack", "AnzPanel"},   {"AbstTrack", "AbstPanel"}, {"LngTrack", "LngPanel"},   {"DiamTrack", "DiamPanel"},
        {"skCTrack", "skCPanel"},   {"skLTrack", "skLPanel"},   {"cMinTrack", "cMinPanel"}, {"cMaxTrack", "cMaxPanel"},
        {"cSerTrack", "cSerPanel"}, {"cParTrack", "cParPanel"},
    };
    for (const char* page : {"SpuleButton", "ResonanceButton", "VarCapButton"})
        click(page);
    for (const auto& [slider, panel] : rows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(find<QSlider>(slider));
        const QString spoken = RunningText(text(panel));
        QCOMPARE(iface->text(QAccessible::Value), spoken);
        QCOMPARE(iface->text(QAccessible::Description), spoken);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(find<QSlider>("AbstTrack"))->text(QAccessible::Value),
             QStringLiteral("1,00 mm"));
}

// The inductance's tooltip and description give its deviation from the exact value, renewed with
// every change and for both methods, and kept by the panel's paint (that it shows on hover is
// TooltipHoverTest's, under Xvfb); a second line gives the builder's figures.
void UserAidsTest::inductanceTellsItsAccuracy()
{
    click("SpuleButton");
    QLabel* induct = find<QLabel>("InduktPanel");
    auto accuracy = [induct] {
        induct->grab(); // a real paint first
        const QString tip = induct->toolTip();
        if (QAccessible::queryAccessibleInterface(induct)->text(QAccessible::Description) != tip)
            return QStringLiteral("<description differs>");
        return tip.section(QLatin1Char('\n'), 0, 0);
    };
    auto figures = [induct] { return induct->toolTip().section(QLatin1Char('\n'), 1); };
    const QString prefix = QStringLiteral("Abweichung vom exakten Wert (Nagaoka, ideale Stromschicht): ");
    QCOMPARE(accuracy(), prefix + QStringLiteral("+1,7 %"));
    QCOMPARE(figures(),
             QStringLiteral(
                 "Drahtlänge 0,31 m; nach Knight (Luftspule): Eigenkapazität 0,31 pF, Eigenresonanz 343,15 MHz"));
    click("QuellenRadioItem1"); // Dahmke
    QCOMPARE(accuracy(), prefix + QStringLiteral("+0,4 %"));
    for (int i = 0; i < 10; ++i) // a diameter of 20 mm: d/l = 2
        click("DiamUpButton");
    QCOMPARE(text("DiamPanel"), QStringLiteral("20  mm"));
    QCOMPARE(accuracy(), prefix + QStringLiteral("+0,8 %"));
    click("QuellenRadioItem0"); // Lorbeck
    QCOMPARE(accuracy(), prefix + QStringLiteral("−4,9 %"));
    // 10 turns of 62.84 mm; l/D = 0.5: 4 eps0 / pi x 1 cm x (1 + kc(2)) = 0.6198 pF; 159 / sqrt(1.974 x 0.6198)
    QCOMPARE(figures(), QStringLiteral("Drahtlänge 0,63 m; nach Knight (Luftspule): Eigenkapazität 0,62 pF, "
                                       "Eigenresonanz 143,75 MHz"));
}

// The frequency's and the tuning range's figures, as tooltip and as a screen reader's description,
// renewed with every change.
void UserAidsTest::resonanceAndRangeTellTheirFigures()
{
    auto figures = [this](const char* panel) {
        QLabel* label = find<QLabel>(panel);
        const QString tip = label->toolTip();
        if (QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description) != tip)
            return QStringLiteral("<description differs>");
        return tip;
    };
    click("ResonanceButton");
    QCOMPARE(figures("skFPanel"), QStringLiteral("Wellenlänge 596 m, zwischen den Bändern"));
    click("sk10"); // 2.00 uH with 500 pF: 5.03 MHz, tropical broadcasting
    QCOMPARE(figures("skFPanel"), QStringLiteral("Wellenlänge 59,6 m, 60-m-Tropenband"));
    click("sk100"); // 20.0 uH: 1.59 MHz
    QCOMPARE(figures("skFPanel"), QStringLiteral("Wellenlänge 189 m, Mittelwellenband (MW)"));
    click("VarCapButton");
    QCOMPARE(figures("cDiffPanel"), QStringLiteral("Abstimmbereich 1 : 1,0"));
    click("ser2"); // C1 10 pF: 8.12 ... 10.20 pF
    QCOMPARE(figures("cDiffPanel"), QStringLiteral("Abstimmbereich 1 : 1,1"));
}

// While the fault message is open, F1 still opens the guide at the page's section, above the
// message and usable (Escape closes it); Ctrl+C copies the message's text.
void UserAidsTest::faultMessageKeepsF1AndCopy()
{
    click("SpuleButton");
    window->Form().Deliver([] { Divide(1.0, 0.0); });
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = window->findChild<QMessageBox*>(QStringLiteral("FaultMessage"))));
    box->activateWindow(); // as a window manager activates a new dialog
    QTRY_COMPARE(QApplication::activeWindow(), box);

    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Division durch Null."));

    QTest::keyClick(box, Qt::Key_F1);
    QCOMPARE(guideAt(), QStringLiteral("Induktivität von einlagigen Zylinderspulen"));
    QTextBrowser* guide = HelpWindow::Find(window);
    // The message does not keep it from the focus (offscreen, the platform's own activations of
    // the windows shown may still arrive after the first request).
    QTRY_VERIFY((guide->activateWindow(), guide->isActiveWindow()));
    QTest::keyClick(guide->windowHandle(), Qt::Key_Escape); // as the platform delivers it
    QTRY_VERIFY(!HelpWindow::Find(window));
    QVERIFY(box->isVisible());
    box->close();
}

void UserAidsTest::focusShownOnLinkAndScrollBox_data()
{
    QTest::addColumn<QString>("navigationButton");
    QTest::addColumn<QString>("stop");
    QTest::newRow("info page's address") << "InfoButton"
                                         << "GuideAddress";
    QTest::newRow("formulas page's scroll box") << "FormelButton"
                                                << "FormelScroll";
}

// The two tab stops that are neither button nor slider show the focus: the widget looks
// otherwise while it has it, framed in the selection's blue; the address also looks like a link.
void UserAidsTest::focusShownOnLinkAndScrollBox()
{
    QFETCH(QString, navigationButton);
    QFETCH(QString, stop);
    click(qPrintable(navigationButton));
    QWidget* widget = find<QWidget>(qPrintable(stop));
    const QImage unfocused = widget->grab().toImage();
    QString reached;
    for (int i = 0; i < 40 && reached != stop; ++i)
        reached = tab();
    QCOMPARE(reached, stop);
    const QImage focused = widget->grab().toImage();
    QVERIFY(focused != unfocused);
    const QColor edge = focused.pixelColor(focused.width() / 2, 0);
    QVERIFY2(edge.blue() > 2 * edge.red(), qPrintable(edge.name()));
    if (auto* label = qobject_cast<QLabel*>(widget))
        QVERIFY(label->font().underline());
}

QTEST_MAIN(UserAidsTest)
#include "UserAidsTest.moc"
