// Every way a user moves a slider, on a real X server: the wheel over the window while another
// window is active, a screen reader setting the value of a slider that has no focus, a wished
// value, a step button while another slider holds the focus, and the keys. After each the page
// is true to the state: every panel, the inductance's tooltip, what each slider speaks and the
// line Ctrl+C copies, and the capacitor's minimum never stands above its maximum. Run under Xvfb
// only (the wheel comes from the X server, through xdotool).

#include "support/PageInvariants.h"
#include "support/WindowDriver.h"
#include "view/access/RunningText.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

using namespace PageInvariants;

namespace {

enum class Route { Wheel, Reader, Wish, Step, Keys };

// The widget texts of `panels` next to what the state gives them.
QString widgetMismatch(QWidget* window, const Panels& panels, const std::vector<std::string>& due)
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(panels[i].first));
        if (label && label->text().toStdString() != due[i])
            return QStringLiteral("%1 shows \"%2\", the state gives \"%3\"")
                .arg(QLatin1String(panels[i].first), label->text(), QString::fromStdString(due[i]));
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Route)

class MoveRouteTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void everyRouteLeavesThePageTrue_data();
    void everyRouteLeavesThePageTrue();

private:
    // Empty when every page, as the model holds it and as far as its widgets are built, is what the
    // state gives.
    QString pageAgrees() const;
    void wheel(QSlider* slider, int button);
};

void MoveRouteTest::everyRouteLeavesThePageTrue_data()
{
    QTest::addColumn<QString>("page");      // the navigation button that opens it
    QTest::addColumn<QStringList>("setup"); // user moves "slider=position", each slider focused first
    QTest::addColumn<QString>("focus");     // the slider that holds the focus meanwhile; none if empty
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("control"); // slider, step button or wish
    QTest::addColumn<QString>("value");   // position told, wish typed, wheel button (4 up, 5 down)
    QTest::addColumn<QString>("moved");   // the slider the route moves
    QTest::addColumn<int>("position");    // where it ends; -1: anywhere but where it stood

    const QString coil = QStringLiteral("SpuleButton"), circuit = QStringLiteral("ResonanceButton"),
                  capacitor = QStringLiteral("VarCapButton");
    QTest::newRow("wheel, coil") << coil << QStringList{} << QString() << Route::Wheel << "AnzTrack"
                                 << "4"
                                 << "AnzTrack" << -1;
    QTest::newRow("wheel, resonance") << circuit << QStringList{} << QString() << Route::Wheel << "skCTrack"
                                      << "5"
                                      << "skCTrack" << -1;
    QTest::newRow("wheel, capacitor") << capacitor << QStringList{} << QString() << Route::Wheel << "cMinTrack"
                                      << "4"
                                      << "cMinTrack" << -1;
    QTest::newRow("screen reader, coil") << coil << QStringList{} << QString() << Route::Reader << "AnzTrack"
                                         << "19"
                                         << "AnzTrack" << 19;
    QTest::newRow("screen reader, resonance") << circuit << QStringList{} << QString() << Route::Reader << "skLTrack"
                                              << "500"
                                              << "skLTrack" << 500;
    // The minimum (32) follows the maximum down.
    QTest::newRow("screen reader, capacitor") << capacitor << QStringList{} << QString() << Route::Reader << "cMaxTrack"
                                              << "10"
                                              << "cMinTrack" << 10;
    QTest::newRow("wish, coil") << coil << QStringList{} << QString() << Route::Wish << "TurnsForInductance"
                                << "5"
                                << "AnzTrack" << 54;
    QTest::newRow("wish, resonance") << circuit << QStringList{} << QString() << Route::Wish
                                     << "CapacitanceForFrequency"
                                     << "1 MHz"
                                     << "skCTrack" << -1;
    // Pitch 0.30 mm, 21 turns, 6 mm (rounded from 6.3) with the length slider focused: +1 turn is
    // 22 turns and 6.6 mm, whatever slider the length's move reaches.
    QTest::newRow("step button, coil, another slider focused")
        << coil << QStringList{"AbstTrack=30", "AnzTrack=21"} << "LngTrack" << Route::Step << "AnzUpButton" << QString()
        << "AnzTrack" << 22;
    QTest::newRow("step button, resonance")
        << circuit << QStringList{} << "skLTrack" << Route::Step << "skCDownButton" << QString() << "skCTrack" << 499;
    QTest::newRow("step button, capacitor")
        << capacitor << QStringList{} << "cMaxTrack" << Route::Step << "cSerUpButton" << QString() << "cSerTrack" << 2;
    QTest::newRow("keys, coil") << coil << QStringList{} << "DiamTrack" << Route::Keys << "DiamTrack"
                                << "Right"
                                << "DiamTrack" << 11;
}

void MoveRouteTest::everyRouteLeavesThePageTrue()
{
    QFETCH(QString, page);
    QFETCH(QStringList, setup);
    QFETCH(QString, focus);
    QFETCH(Route, route);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, moved);
    QFETCH(int, position);

    click(page.toLatin1());
    for (const QString& step : setup) {
        const QStringList move = step.split(QLatin1Char('='));
        QSlider* s = find<QSlider>(move[0].toLatin1());
        s->setFocus(Qt::MouseFocusReason);
        s->setValue(move[1].toInt());
    }
    if (focus.isEmpty())
        window->setFocus(Qt::OtherFocusReason);
    else
        find<QSlider>(focus.toLatin1())->setFocus(Qt::MouseFocusReason);
    QVERIFY2(pageAgrees().isEmpty(), qPrintable(QStringLiteral("before: ") + pageAgrees()));
    QSlider* target = find<QSlider>(moved.toLatin1());
    const int before = target->value();

    switch (route) {
    case Route::Wheel: {
        // Another program's window is active, the pointer rests on the slider, the wheel turns.
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.setGeometry(900, 700, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window->isActiveWindow());
        wheel(find<QSlider>(control.toLatin1()), value.toInt());
        QTRY_VERIFY(target->value() != before);
        QVERIFY(!target->hasFocus());
        break;
    }
    case Route::Reader: {
        QSlider* s = find<QSlider>(control.toLatin1());
        QVERIFY(!s->hasFocus());
        QAccessible::queryAccessibleInterface(s)->valueInterface()->setCurrentValue(value.toInt());
        break;
    }
    case Route::Wish: {
        auto* wish = window->findChild<QAction*>(control);
        QVERIFY(wish);
        wish->trigger();
        QLineEdit* entry = nullptr;
        QTRY_VERIFY((entry = window->findChild<QLineEdit*>(QStringLiteral("WishEntry"))));
        entry->setText(value);
        QTest::keyClick(entry, Qt::Key_Return);
        if (auto* dialog = window->findChild<QDialog*>(QStringLiteral("WishDialog")); dialog && dialog->isVisible())
            dialog->reject(); // beyond reach: the nearest value is set
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        break;
    }
    case Route::Step:
        click(control.toLatin1());
        break;
    case Route::Keys:
        QTest::keyClick(find<QSlider>(control.toLatin1()), Qt::Key_Right);
        break;
    }

    if (position < 0)
        QVERIFY(target->value() != before);
    else
        QCOMPARE(target->value(), position);
    QVERIFY2(pageAgrees().isEmpty(), qPrintable(pageAgrees()));
}

void MoveRouteTest::wheel(QSlider* slider, int button)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xdotool.isEmpty(), "xdotool is not installed (tools/test.sh installs it)");
    const QPoint at = slider->mapToGlobal(slider->rect().center());
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                         QString::number(at.y()), QStringLiteral("click"), QString::number(button)}),
             0);
}

QString MoveRouteTest::pageAgrees() const
{
    WindowModel& f = window->Form();
    const CoilTexts coil = CoilTextsOf(f.coil);
    const std::vector<std::string> coilDue = PanelTexts(coil), capacitorDue = VarCapTextsOf(f.varcap),
                                   circuitDue = ResonanceTextsOf(f.resonance);
    const struct {
        const char* page;
        Panels panels;
        const std::vector<std::string>& due;
    } pages[] = {{"spule", CoilPanels(f.coil), coilDue},
                 {"drehko", VarCapPanels(f.varcap), capacitorDue},
                 {"schwingkreis", ResonancePanels(f.resonance), circuitDue}};
    for (const auto& p : pages) {
        if (std::string e = Mismatch(
                p.page, p.panels, [&](std::size_t i) { return p.panels[i].second->Caption(); }, [&] { return p.due; });
            !e.empty())
            return QString::fromStdString(e);
        if (QString e = widgetMismatch(window, p.panels, p.due); !e.isEmpty())
            return e;
    }

    // Each slider's widget stands where its model does and speaks its panel's value.
    const Controls controls[] = {CoilControls(f.coil), VarCapControls(f.varcap), ResonanceControls(f.resonance)};
    for (const Controls& c : controls)
        for (const auto& [name, model] : c.sliders) {
            auto* widget = window->findChild<QSlider*>(QString::fromLatin1(name));
            if (!widget)
                continue; // its page is not built yet
            if (widget->value() != model->Position())
                return QStringLiteral("%1 stands at %2, its model at %3")
                    .arg(name)
                    .arg(widget->value())
                    .arg(model->Position());
            const QString panel = QString::fromLatin1(name).replace(QStringLiteral("Track"), QStringLiteral("Panel"));
            const QString spoken = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
            if (spoken != RunningText(find<QLabel>(panel.toLatin1())->text()))
                return QStringLiteral("%1 speaks \"%2\" beside \"%3\"")
                    .arg(name, spoken, find<QLabel>(panel.toLatin1())->text());
        }

    if (auto* induct = window->findChild<QLabel*>(QStringLiteral("InduktPanel"));
        induct && !induct->toolTip().endsWith(QString::fromStdString(coil.InduktDescription)))
        return QStringLiteral("the inductance's tip says \"%1\", the state gives \"%2\"")
            .arg(induct->toolTip(), QString::fromStdString(coil.InduktDescription));

    std::string line;
    switch (f.Register.PageIndex()) {
    case WindowModel::spule:
        line = CoilCopyLine(coil, f.coil.QuellenRadio.Items().at(f.coil.QuellenRadio.ItemIndex()));
        break;
    case WindowModel::schwingkreis:
        line = ResonanceCopyLine(ResonanceDisplay(f.resonance.State(), f.Format.separator));
        break;
    case WindowModel::drehko:
        line = VarCapCopyLine(VarCapDisplay(f.varcap.State(), f.Format.separator));
        break;
    default:
        break;
    }
    if (f.CopyLine() != line)
        return QStringLiteral("Ctrl+C copies \"%1\", the state gives \"%2\"")
            .arg(QString::fromStdString(f.CopyLine()), QString::fromStdString(line));

    if (!(f.varcap.CMin <= f.varcap.CMax) || f.varcap.cMinTrack.Position() > f.varcap.cMaxTrack.Position())
        return QStringLiteral("the capacitor's minimum %1 stands above its maximum %2")
            .arg(f.varcap.CMin)
            .arg(f.varcap.CMax);
    return {};
}

QTEST_MAIN(MoveRouteTest)
#include "MoveRouteTest.moc"
