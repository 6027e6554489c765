// The window as a screen reader and a keyboard user meet it: walked through Qt's accessibility
// interfaces, and operated with Tab and the arrow keys only.

#include "support/WindowDriver.h"
#include "view/access/TabOrder.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

// Every accessible object of the window by objectName, as assistive technology reaches it: from
// the window's interface down through child().
std::map<QString, QAccessibleInterface*> Walk(QWidget* window)
{
    std::map<QString, QAccessibleInterface*> found;
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(window)};
    while (!open.empty()) {
        QAccessibleInterface* iface = open.back();
        open.pop_back();
        if (QObject* object = iface->object(); object && !object->objectName().isEmpty())
            found.emplace(object->objectName(), iface);
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i))
                open.push_back(child);
    }
    return found;
}

// What the user operates or reads: sliders, buttons, radio groups and items, note boxes, and the
// value panels (the labels named "…Panel…").
bool MustBeNamed(QObject* object)
{
    if (qobject_cast<QLabel*>(object))
        return object->objectName().contains(QStringLiteral("Panel"));
    return qobject_cast<QSlider*>(object) || qobject_cast<QAbstractButton*>(object) ||
           qobject_cast<QLineEdit*>(object) || qobject_cast<QGroupBox*>(object);
}

QStringList Announced(QAccessibleInterface* iface)
{
    return {iface->text(QAccessible::Name), iface->text(QAccessible::Value)};
}

struct EventLog {
    static inline QList<QPair<QObject*, QAccessible::Event>> events;
    static void Record(QAccessibleEvent* event) { events.append({event->object(), event->type()}); }
};

} // namespace

class AccessibilityTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { Close(); }

    void tableNames_data();
    void tableNames();
    void everyControlIsNamed();
    void valuePanelReadsItsText();
    void readingOrderFollowsPlaces();
    void tabOrder_data();
    void tabOrder();
    void tabThenArrowsDriveTheCoil();
    void reactivationFocusesNoSlider();
    void altDigitsOpenPages();
    void focusedSliderLooksFocused();
    void screenReaderToggleOpensThePage();
    void picturesReadAsGraphics_data();
    void picturesReadAsGraphics();
    void coveredNotesAreNotShown();

private:
    QStringList tabStops(int presses);
};

void AccessibilityTest::initTestCase()
{
    // The log takes the events in place of the platform: the window sends change events only
    // while a screen reader has switched accessibility on, which the offscreen platform never
    // does. Run under tests/support/screen-reader-session.sh (TIRAFON_SCREEN_READER set), the AT-SPI
    // bridge is on, and the window must know it.
    QAccessible::installUpdateHandler(&EventLog::Record);
    if (qEnvironmentVariableIsSet("TIRAFON_SCREEN_READER"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void AccessibilityTest::init()
{
    QVERIFY(Open());
    EventLog::events.clear();
}

QStringList AccessibilityTest::tabStops(int presses)
{
    QStringList stops;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        stops << (focus ? focus->objectName() : QStringLiteral("<none>"));
    }
    return stops;
}

void AccessibilityTest::tableNames_data()
{
    QTest::addColumn<QString>("page"); // the navigation button that shows it; empty: the frame
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    // A slider row: slider and value panel are named after the quantity, the step buttons say which
    // way they move it.
    const struct {
        const char* page;
        const char* quantity;
        const char* slider;
        const char* panel;
        const char* down;
        const char* up;
    } rows[] = {
        {"SpuleButton", "Windungszahl", "AnzTrack", "AnzPanel", "AnzDownButton", "AnzUpButton"},
        {"SpuleButton", "Abstand", "AbstTrack", "AbstPanel", "AbstDownButton", "AbstUpButton"},
        {"SpuleButton", "Länge", "LngTrack", "LngPanel", "LngDownButton", "LngUpButton"},
        {"SpuleButton", "Durchmesser", "DiamTrack", "DiamPanel", "DiamDownButton", "DiamUpButton"},
        {"ResonanceButton", "Kapazität", "skCTrack", "skCPanel", "skCDownButton", "skCUpButton"},
        {"ResonanceButton", "Induktivität", "skLTrack", "skLPanel", "skLDownButton", "skLUpButton"},
        {"VarCapButton", "Min. Kapazität", "cMinTrack", "cMinPanel", nullptr, nullptr},
        {"VarCapButton", "Max. Kapazität", "cMaxTrack", "cMaxPanel", nullptr, nullptr},
        {"VarCapButton", "C1", "cSerTrack", "cSerPanel", "cSerDownButton", "cSerUpButton"},
        {"VarCapButton", "C2", "cParTrack", "cParPanel", "cParDownButton", "cParUpButton"},
    };
    auto add = [](const char* page, const char* objectName, const QString& name) {
        QTest::addRow("%s → %s", objectName, qPrintable(name))
            << QString::fromLatin1(page) << QString::fromLatin1(objectName) << name;
    };
    for (const auto& row : rows) {
        const QString quantity = QString::fromUtf8(row.quantity);
        add(row.page, row.slider, quantity);
        add(row.page, row.panel, quantity);
        if (row.down) {
            add(row.page, row.down, quantity + QStringLiteral(" verringern"));
            add(row.page, row.up, quantity + QStringLiteral(" erhöhen"));
        }
    }
    // Results, range buttons (their captions abbreviate the quantity), radio groups, navigation
    // and note boxes.
    const struct {
        const char* page;
        const char* objectName;
        const char* name;
    } singles[] = {
        {"SpuleButton", "InduktPanel", "Induktivität"},
        {"SpuleButton", "RatioWarningPanel", "Warnung"},
        {"SpuleButton", "ModusRadio", "Modus"},
        {"SpuleButton", "QuellenRadio", "Algorithmus nach"},
        {"ResonanceButton", "skFPanel", "Frequenz"},
        {"ResonanceButton", "sk60", "Kapazitätsbereich 60 pF"},
        {"ResonanceButton", "sk600", "Kapazitätsbereich 600 pF"},
        {"ResonanceButton", "sk10", "Induktivitätsbereich 10 µH"},
        {"ResonanceButton", "sk100", "Induktivitätsbereich 100 µH"},
        {"ResonanceButton", "sk1000", "Induktivitätsbereich 1 mH"},
        {"VarCapButton", "cMinResPanel", "Min. Kapazität gesamt"},
        {"VarCapButton", "cMaxResPanel", "Max. Kapazität gesamt"},
        {"VarCapButton", "cDiffPanel", "Differenz"},
        {"VarCapButton", "ser1", "C1-Bereich 200 pF"},
        {"VarCapButton", "ser2", "C1-Bereich 2 nF"},
        {"VarCapButton", "par1", "C2-Bereich 50 pF"},
        {"VarCapButton", "par2", "C2-Bereich 500 pF"},
        {"", "ResonanceButton", "Schwingkreis"},
        {"", "VarCapButton", "Drehkondensator"},
        {"", "SpuleButton", "Spule"},
        {"", "FormelButton", "Formeln"},
        {"", "InfoButton", "Info"},
        {"SpuleButton", "NoteBox1", "Notiz 1"},
        {"SpuleButton", "NoteBox2", "Notiz 2"},
        {"SpuleButton", "NoteBox3", "Notiz 3"},
        {"SpuleButton", "NoteBox4", "Notiz 4"},
    };
    for (const auto& single : singles)
        add(single.page, single.objectName, QString::fromUtf8(single.name));
}

// Every control of the table is there on its page and says what it is.
void AccessibilityTest::tableNames()
{
    QFETCH(QString, page);
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    if (!page.isEmpty())
        click(qPrintable(page));
    const auto found = Walk(window);
    const auto it = found.find(objectName);
    QVERIFY2(it != found.end(), qPrintable(objectName + QStringLiteral(" is not reached from the window")));
    QCOMPARE(it->second->text(QAccessible::Name), name);
    if (auto* label = qobject_cast<QLabel*>(it->second->object()))
        QCOMPARE(it->second->text(QAccessible::Value), label->text());
}

// Nothing the user operates or reads is left unnamed, the radio items included (by their text).
void AccessibilityTest::everyControlIsNamed()
{
    for (const char* page : {"SpuleButton", "ResonanceButton", "VarCapButton", "FormelButton", "InfoButton"})
        click(page);
    int checked = 0;
    for (const auto& [objectName, iface] : Walk(window)) {
        if (!MustBeNamed(iface->object()))
            continue;
        ++checked;
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(objectName + QStringLiteral(" has no name")));
    }
    QVERIFY(checked > 0);
}

// A value panel reads "Induktivität" with its current text as value, and tells when it changes.
void AccessibilityTest::valuePanelReadsItsText()
{
    click("SpuleButton");
    QAccessibleInterface* induct = Walk(window).at(QStringLiteral("InduktPanel"));
    QCOMPARE(induct->role(), QAccessible::StaticText);
    QCOMPARE(Announced(induct), QStringList({QStringLiteral("Induktivität"), QStringLiteral("0,69  uH")}));
    QAccessibleTextInterface* text = induct->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("0,69  uH"));

    EventLog::events.clear();
    QTest::mouseClick(find<QWidget>("AnzUpButton"), Qt::LeftButton);
    QCOMPARE(Announced(induct), QStringList({QStringLiteral("Induktivität"), QStringLiteral("0,79  uH")}));
    QObject* inductPanel = find<QWidget>("InduktPanel");
    QObject* diamPanel = find<QWidget>("DiamPanel");
    const auto told = [](QObject* panel, QAccessible::Event type) {
        return EventLog::events.contains(qMakePair(panel, type));
    };
    if (QAccessible::isActive()) {
        QVERIFY(told(inductPanel, QAccessible::ValueChanged));
        QVERIFY(told(inductPanel, QAccessible::TextUpdated));
        // A panel whose text stays the same ("10  mm" for the diameter) tells nothing.
        QVERIFY(!told(diamPanel, QAccessible::ValueChanged));
        QVERIFY(!told(diamPanel, QAccessible::TextUpdated));
    } else {
        // Without a screen reader the panels send nothing (and cost nothing).
        QVERIFY(!told(inductPanel, QAccessible::ValueChanged));
        QVERIFY(!told(inductPanel, QAccessible::TextUpdated));
    }

    // A tuning range shown tells the frequency panel's new description, whose last line names it.
    click("VarCapButton");
    EventLog::events.clear();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("schwingkreis"));
    QAccessibleInterface* frequency = Walk(window).at(QStringLiteral("skFPanel"));
    QVERIFY(frequency->text(QAccessible::Description).endsWith(QStringLiteral("\nAbstimmbereich 9,19 … 9,27 MHz")));
    // Without a screen reader the program tells nothing; Qt 6.8 tells a widget's changed
    // description itself even then, so that case is not checked here.
    if (QAccessible::isActive())
        QVERIFY(told(find<QWidget>("skFPanel"), QAccessible::DescriptionChanged));
}

// Made in scrambled order: the lower slider first, the right-hand group before the left-hand one,
// a label that takes no focus. Read top to bottom, left to right, each group as one block.
void AccessibilityTest::readingOrderFollowsPlaces()
{
    QWidget page;
    auto make = [](QWidget* w, const char* name, QRect place) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(place);
        return w;
    };
    make(new QSlider(Qt::Horizontal, &page), "lower", {10, 100, 200, 24});
    make(new QLabel(QStringLiteral("Text"), &page), "label", {10, 5, 50, 20});
    auto* right = make(new QGroupBox(&page), "right", {300, 200, 100, 60});
    make(new QRadioButton(QStringLiteral("r0"), right), "right0", {8, 30, 80, 20});
    make(new QRadioButton(QStringLiteral("r1"), right), "right1", {8, 4, 80, 20});
    auto* left = make(new QGroupBox(&page), "left", {10, 200, 100, 60});
    make(new QRadioButton(QStringLiteral("l0"), left), "left0", {8, 4, 80, 20});
    make(new QSlider(Qt::Horizontal, &page), "upper", {10, 40, 200, 24});
    make(new QLineEdit(&page), "besideUpper", {250, 40, 80, 20});

    QStringList order;
    for (QWidget* w : ReadingOrder(&page))
        order << w->objectName();
    QCOMPARE(order, QStringList({"upper", "besideUpper", "lower", "left0", "right0", "right1"}));
}

void AccessibilityTest::tabOrder_data()
{
    QTest::addColumn<QString>("navigationButton");
    QTest::addColumn<QStringList>("stops");
    const QStringList notes{"NoteBox1", "NoteBox2", "NoteBox3", "NoteBox4"};
    QTest::newRow("coil: rows, mode, method, notes")
        << "SpuleButton"
        << QStringList{"AnzTrack", "AbstTrack", "LngTrack", "DiamTrack", "ModusRadioItem0", "QuellenRadioItem0"} +
               notes;
    QTest::newRow("resonance: C and its ranges, L and its ranges, notes")
        << "ResonanceButton" << QStringList{"skCTrack", "sk60", "sk600", "skLTrack", "sk10", "sk100", "sk1000"} + notes;
    QTest::newRow("capacitor: min, max, C1 and its ranges, C2 and its ranges, notes")
        << "VarCapButton"
        << QStringList{"cMinTrack", "cMaxTrack", "cSerTrack", "ser1", "ser2", "cParTrack", "par1", "par2"} + notes;
}

// From the window, Tab walks the shown page top to bottom, left to right, then the note boxes,
// and comes round to the first again. No slider holds the focus after the page switch.
void AccessibilityTest::tabOrder()
{
    QFETCH(QString, navigationButton);
    QFETCH(QStringList, stops);
    click(qPrintable(navigationButton));
    QVERIFY(!qobject_cast<QSlider*>(QApplication::focusWidget()));
    QStringList expected = stops;
    expected << stops.first();
    QCOMPARE(tabStops(int(expected.size())), expected);
}

// The keyboard alone: Tab to the turns slider, an arrow key moves it, and since it holds the
// focus the whole coil is recomputed.
void AccessibilityTest::tabThenArrowsDriveTheCoil()
{
    QVERIFY(!qobject_cast<QSlider*>(QApplication::focusWidget())); // not after start-up either
    click("SpuleButton");
    QCOMPARE(tabStops(1), QStringList{QStringLiteral("AnzTrack")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(qobject_cast<QLabel*>(find<QWidget>("AnzPanel"))->text(), QStringLiteral("11"));
    QCOMPARE(qobject_cast<QLabel*>(find<QWidget>("LngPanel"))->text(), QStringLiteral("11  mm"));
    QCOMPARE(qobject_cast<QLabel*>(find<QWidget>("InduktPanel"))->text(), QStringLiteral("0,79  uH"));
}

// Coming back to the window from another one, Qt refocuses the window's last focus, or else the
// first focusable widget: never a slider the user did not choose.
void AccessibilityTest::reactivationFocusesNoSlider()
{
    click("SpuleButton");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(!qobject_cast<QSlider*>(QApplication::focusWidget()));
    QCOMPARE(tabStops(1), QStringList{QStringLiteral("AnzTrack")});
}

// Alt+1 … Alt+5 press the navigation buttons top to bottom, the cover following as after a click;
// a screen reader reads the key in the button's description.
void AccessibilityTest::altDigitsOpenPages()
{
    auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("register"));
    const struct {
        Qt::Key key;
        const char* button;
        const char* page;
        bool covered;
    } cases[] = {{Qt::Key_3, "SpuleButton", "spule", false},
                 {Qt::Key_5, "InfoButton", "info", true},
                 {Qt::Key_1, "ResonanceButton", "schwingkreis", false},
                 {Qt::Key_2, "VarCapButton", "drehko", false},
                 {Qt::Key_4, "FormelButton", "formeln", false}};
    for (const auto& c : cases) {
        QTest::keyClick(window, c.key, Qt::AltModifier);
        QTRY_COMPARE(pages->currentWidget()->objectName(), QString::fromLatin1(c.page));
        QVERIFY(qobject_cast<QToolButton*>(find<QWidget>(c.button))->isChecked());
        QCOMPARE(find<QWidget>("Deckpanel")->isVisible(), c.covered);
        QAccessibleInterface* button = Walk(window).at(QString::fromLatin1(c.button));
        QVERIFY(button->text(QAccessible::Description).endsWith(QKeySequence(Qt::ALT | c.key).toString() + ")"));
        // The switch takes the focus off the slider tabbed to on the page before.
        QVERIFY(!qobject_cast<QSlider*>(QApplication::focusWidget()));
        tabStops(1);
    }
}

// A focused slider is drawn differently from the same slider without the focus.
void AccessibilityTest::focusedSliderLooksFocused()
{
    click("SpuleButton");
    auto* turns = qobject_cast<QSlider*>(find<QWidget>("AnzTrack"));
    const QImage unfocused = turns->grab().toImage();
    turns->setFocus(Qt::MouseFocusReason); // a click shows it too, not only a Tab
    QVERIFY(turns->hasFocus());
    const QImage focused = turns->grab().toImage();
    QVERIFY(focused != unfocused);
}

// A screen reader presses a navigation button with its "toggle" action, which latches the button
// without a click: the page opens all the same, and a range button changes the range.
void AccessibilityTest::screenReaderToggleOpensThePage()
{
    auto toggle = [this](const char* name) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(find<QWidget>(name));
        QVERIFY(button && button->actionInterface());
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("register"));
    toggle("ResonanceButton");
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("schwingkreis"));
    QVERIFY(window->Form().ResonanceButton.Down());
    toggle("sk10");
    QTRY_COMPARE(qobject_cast<QLabel*>(find<QWidget>("skLPanel"))->text(), QStringLiteral("2,00  uH"));
    QVERIFY(window->Form().resonance.sk10.Down() && !window->Form().resonance.sk1000.Down());
}

void AccessibilityTest::picturesReadAsGraphics_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Lorbeck's formula")
        << "FormelButton"
        << "LorbeckFormula"
        << "Formel nach Lorbeck"
        << "L gleich Pi Quadrat mal d Quadrat mal N Quadrat, geteilt durch l, mal K mal 10 hoch minus 9";
    QTest::newRow("Dahmke's formula")
        << "FormelButton"
        << "DahmkeFormula"
        << "Formel nach Dahmke"
        << "L gleich Pi Quadrat mal d Quadrat mal N Quadrat, geteilt durch l mal, in Klammern, 1 plus 0,45 mal d "
           "durch l minus 0,003 mal d Quadrat durch l Quadrat";
    QTest::newRow("Thomson's formula") << "FormelButton"
                                       << "ThomsonFormula"
                                       << "Thomsonsche Schwingungsformel"
                                       << "f gleich 1 geteilt durch 2 Pi mal Wurzel aus L mal C";
    QTest::newRow("nomogram: the table it is drawn through")
        << "FormelButton"
        << "LorbeckNomogram"
        << "Nomogramm des Korrekturfaktors K"
        << "K über d durch l: 1,00 bei 0; 0,70 bei 1; 0,50 bei 2; 0,41 bei 3; 0,35 bei 4; 0,30 bei 5; dazwischen "
           "geradlinig";
    QTest::newRow("variable capacitor's circuit") << "VarCapButton"
                                                  << "VarCapCircuit"
                                                  << "Schaltbild"
                                                  << "Drehkondensator mit C1 in Reihe, C2 parallel zu beiden";
}

// The formula pictures, the nomogram and the circuit read as graphics with a name, and with what
// they show in words a screen reader speaks.
void AccessibilityTest::picturesReadAsGraphics()
{
    QFETCH(QString, page);
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(QString, description);
    click(qPrintable(page));
    const auto found = Walk(window);
    const auto it = found.find(objectName);
    QVERIFY2(it != found.end(), qPrintable(objectName + QStringLiteral(" is not reached from the window")));
    QCOMPARE(it->second->role(), QAccessible::Graphic);
    QCOMPARE(it->second->text(QAccessible::Name), name);
    QCOMPARE(it->second->text(QAccessible::Description), description);
}

// Under the cover (start and info pages) the notes strip is not reported as showing; on a
// calculator page it is.
void AccessibilityTest::coveredNotesAreNotShown()
{
    const struct {
        const char* button; // nullptr: the start page as launched
        bool covered;
    } pages[] = {{nullptr, true}, {"SpuleButton", false}, {"InfoButton", true}, {"FormelButton", false}};
    for (const auto& p : pages) {
        if (p.button)
            click(p.button);
        for (const char* name : {"NoteBox1", "NoteBox2", "NoteBox3", "NoteBox4", "NotesLabel"}) {
            if (!p.button) { // made when the cover first hides: nothing for a reader to find at start
                QVERIFY2(!window->findChild<QWidget*>(QString::fromLatin1(name)), name);
                continue;
            }
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(find<QWidget>(name));
            QVERIFY2(iface->state().invisible == p.covered,
                     qPrintable(QStringLiteral("%1 on %2")
                                    .arg(QLatin1String(name), QLatin1String(p.button ? p.button : "start"))));
        }
    }
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
