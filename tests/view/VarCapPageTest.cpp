// The variable-capacitor page in the real window: keyboard moves on the sliders and a range
// button click reach the model and come back as panel texts.

#include "support/WindowDriver.h"

#include <QStackedWidget>
#include <QToolButton>

class VarCapPageTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }
    void minimumPastMaximumThenC1Range();
};

void VarCapPageTest::minimumPastMaximumThenC1Range()
{
    click("VarCapButton");
    QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("drehko"));
    QCOMPARE(text("cMinResPanel"), QStringLiteral("1,5  pF"));
    auto* ser1 = find<QToolButton>("ser1");
    auto* ser2 = find<QToolButton>("ser2");
    auto* minTrack = find<QSlider>("cMinTrack");
    auto* maxTrack = find<QSlider>("cMaxTrack");
    QVERIFY(ser1->isChecked());

    // Lowering the maximum to 1 drags the minimum down with it.
    key("cMaxTrack", Qt::Key_Home);
    QCOMPARE(minTrack->value(), 1);
    QCOMPARE(text("cMinPanel"), QStringLiteral("1  pF"));

    // The minimum to its end at 120, past the maximum: the maximum follows.
    key("cMinTrack", Qt::Key_End);
    QCOMPARE(minTrack->value(), 120);
    QCOMPARE(maxTrack->value(), 120);
    QCOMPARE(text("cMinPanel"), QStringLiteral("120  pF"));
    QCOMPARE(text("cMaxPanel"), QStringLiteral("120  pF"));

    // A page step on the maximum is 1 pF; raising it leaves the minimum alone.
    key("cMaxTrack", Qt::Key_PageUp);
    QCOMPARE(maxTrack->value(), 121);
    key("cMaxTrack", Qt::Key_End);
    QCOMPARE(minTrack->value(), 120);
    QCOMPARE(text("cMaxPanel"), QStringLiteral("600  pF"));

    // "2 nF": C1 = 10 × slider 1; the button leaves the focus on the slider.
    click("ser2");
    QVERIFY(ser2->isChecked());
    QVERIFY(!ser1->isChecked());
    QVERIFY(maxTrack->hasFocus());
    QCOMPARE(text("cSerPanel"), QStringLiteral("10  pF"));
    // 120·10/130 + 0.5 = 9.73; 600·10/610 + 0.5 = 10.34
    QCOMPARE(text("cMinResPanel"), QStringLiteral("9,7  pF"));
    QCOMPARE(text("cMaxResPanel"), QStringLiteral("10,3  pF"));
    QCOMPARE(text("cDiffPanel"), QStringLiteral("0,6  pF"));
}

QTEST_MAIN(VarCapPageTest)
#include "VarCapPageTest.moc"
