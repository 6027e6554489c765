// A slider that speaks its row's value panel: what Qt's accessibility interfaces give a screen
// reader for it, on a small row of a slider and its panel.

#include "view/access/Accessibility.h"
#include "view/access/RunningText.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWidget>

class SliderAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void spokenText_data();
    void spokenText();
    void speaksThePanelLive();
    void replacesAnInterfaceMadeBefore();
    void otherSlidersUnchanged();
};

void SliderAccessibleTest::spokenText_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("pitch") << "1,00  mm"
                           << "1,00 mm";
    QTest::newRow("capacitance") << "500  pF"
                                 << "500 pF";
    QTest::newRow("inductance") << "200  uH"
                                << "200 uH";
    QTest::newRow("turns, no unit") << "10"
                                    << "10";
}

void SliderAccessibleTest::spokenText()
{
    QFETCH(QString, panel);
    QFETCH(QString, spoken);
    QCOMPARE(RunningText(panel), spoken);
}

// Value text and description follow the panel as it changes; name, role and the numeric value
// (position, range and step, settable) stay the slider's.
void SliderAccessibleTest::speaksThePanelLive()
{
    QWidget row;
    auto* slider = new QSlider(Qt::Horizontal, &row);
    slider->setRange(1, 500);
    slider->setValue(100);
    slider->setAccessibleName(QStringLiteral("Abstand"));
    auto* panel = new QLabel(QStringLiteral("1,00  mm"), &row);
    Accessibility::SpeakPanel(slider, panel);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Abstand"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1,00 mm"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("1,00 mm"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 100);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 500);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    value->setCurrentValue(101);
    QCOMPARE(slider->value(), 101);
    panel->setText(QStringLiteral("1,01  mm"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1,01 mm"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("1,01 mm"));
}

// A slider whose interface was made before it was told its panel (a screen reader looked first)
// speaks the panel from then on.
void SliderAccessibleTest::replacesAnInterfaceMadeBefore()
{
    QWidget row;
    auto* slider = new QSlider(Qt::Horizontal, &row);
    slider->setValue(60);
    auto* panel = new QLabel(QStringLiteral("60  pF"), &row);
    QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value), QStringLiteral("60"));
    Accessibility::SpeakPanel(slider, panel);
    QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value), QStringLiteral("60 pF"));
}

// A slider without a panel keeps Qt's own interface.
void SliderAccessibleTest::otherSlidersUnchanged()
{
    QWidget row;
    auto* spoken = new QSlider(Qt::Horizontal, &row);
    Accessibility::SpeakPanel(spoken, new QLabel(QStringLiteral("5  pF"), &row));
    auto* plain = new QSlider(Qt::Horizontal, &row);
    plain->setValue(7);
    QCOMPARE(QAccessible::queryAccessibleInterface(plain)->text(QAccessible::Value), QStringLiteral("7"));
}

QTEST_MAIN(SliderAccessibleTest)
#include "SliderAccessibleTest.moc"
