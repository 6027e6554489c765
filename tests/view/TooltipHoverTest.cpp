// The inductance's tooltip as a user meets it on a real X server: the page painted, the mouse
// resting on the panel, the tip shown with the method's accuracy. Run under Xvfb only (tooltips
// need real mouse tracking, which the offscreen platform and other systems' test runs lack).

#include "support/WindowDriver.h"

#include <QCursor>
#include <QTest>
#include <QToolTip>

class TooltipHoverTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup()
    {
        QToolTip::hideText();
        Close();
    }

    void inductanceTipShowsOnHover();
};

void TooltipHoverTest::inductanceTipShowsOnHover()
{
    click("SpuleButton");
    QLabel* induct = find<QLabel>("InduktPanel");
    QTRY_VERIFY(induct->isVisible());
    induct->repaint(); // painted on the screen before the mouse comes
    QCOMPARE(induct->toolTip(),
             QStringLiteral("Abweichung vom exakten Wert (Nagaoka, ideale Stromschicht): +1,7 %\n"
                            "%1")
                 .arg(QStringLiteral(
                     "Drahtlänge 0,31 m; nach Knight (Luftspule): Eigenkapazität 0,31 pF, Eigenresonanz 343,15 MHz")));

    // The pointer comes from outside and rests on the panel, as a hand moves it.
    const QPoint centre = induct->rect().center();
    QCursor::setPos(window->mapToGlobal(QPoint(2, 2)));
    QTest::mouseMove(window, QPoint(2, 2));
    QCursor::setPos(induct->mapToGlobal(centre));
    QTest::mouseMove(induct, centre);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
    QCOMPARE(QToolTip::text(), induct->toolTip());
}

QTEST_MAIN(TooltipHoverTest)
#include "TooltipHoverTest.moc"
