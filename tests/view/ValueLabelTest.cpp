// No value panel shows a cut number. The coil's derived values are stored unclamped, so mode swaps
// make texts far wider than their panels ("985074,88  mm" in 71 px); each is drawn whole in a
// smaller font, or, past the legible minimum, elided with the whole text in the tooltip. Checked
// on the panels of the real window, with the longest texts the calculators can produce, by the
// pixels drawn: nothing of the text may touch the panel's inner edge.

#include "support/WindowDriver.h"
#include "view/widgets/ValueLabel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <cfloat>
#include <climits>

class ValueLabelTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Open());
        // Pages are built when first shown.
        for (const char* page : {"SpeedButton2", "SpeedButton3", "SpuleButton"})
            click(page);
    }
    void cleanupTestCase() { Close(); }

    void longTextsAreShownWholeOrElidedNeverCut_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("text");
        auto row = [](const char* panel, const std::string& text) {
            QTest::addRow("%s %s", panel, text.c_str()) << QString::fromLatin1(panel) << QString::fromStdString(text);
        };
        // Turns are an int; pitch and length grow 100-fold with each pair of mode swaps, up to
        // the end of double, where the inductance, 12 integer digits earlier, went scientific.
        row("AnzPanel", std::to_string(INT_MAX));
        row("AnzPanel", "106667200");
        row("AbstPanel", "985074,88  mm");
        row("AbstPanel", FormatFixed(123456789012.0, 2) + "  mm");
        row("AbstPanel", FormatFixed(DBL_MAX / 100, 2) + "  mm");
        row("LngPanel", "985074  mm");
        row("LngPanel", FormatFixed(DBL_MAX, 0) + "  mm");
        row("InduktPanel", "5,5307646405649e+12  uH");
        row("InduktPanel", FormatFixed(999999999999.99, 2) + "  uH");
        row("InduktPanel", FormatFixed(DBL_MAX, 2) + "  uH");
        row("DiamPanel", "100  mm");
        row("skFPanel", "129,82  MHz");
        row("cMaxResPanel", FormatFixed(600.0 * 2000 / 2600 + 500, 1) + "  pF");
    }

    void longTextsAreShownWholeOrElidedNeverCut()
    {
        QFETCH(QString, panel);
        QFETCH(QString, text);
        auto* label = qobject_cast<ValueLabel*>(find<QLabel>(panel.toLatin1().constData()));
        QVERIFY2(label, "a value panel is a ValueLabel");
        const QString before = label->text();
        label->setText(text);
        label->parentWidget()->show(); // the panel's page need not be the one shown

        const QFont font = label->FittedFont();
        QVERIFY(font.pixelSize() >= ValueLabel::MinimumPixelSize);
        const QString shown = label->ShownText();
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) < label->contentsRect().width());
        if (shown == text) {
            // Made smaller only as far as the text needs: one pixel larger it would not fit.
            QFont larger = font;
            larger.setPixelSize(font.pixelSize() + 1);
            QVERIFY(font.pixelSize() == label->font().pixelSize() ||
                    QFontMetrics(larger).horizontalAdvance(text) > label->contentsRect().width() - 2);
        } else {
            QCOMPARE(font.pixelSize(), ValueLabel::MinimumPixelSize); // smaller first, elided only then
            QVERIFY(shown.endsWith(QChar(0x2026)));
        }

        // What is drawn: no text pixel on the panel's inner edge, left or right.
        const QImage image = label->grab().toImage();
        const qreal ratio = image.devicePixelRatio(); // device pixels on a high-DPI screen
        const QRect inside(label->contentsRect().topLeft() * ratio, label->contentsRect().size() * ratio);
        const QRgb face = image.pixel(inside.left(), inside.top());
        for (int x : {inside.left(), inside.right()})
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                QVERIFY2(image.pixel(x, y) == face, qPrintable(QStringLiteral("text touches column %1").arg(x)));

        // The whole text where the box shows less: in the tooltip, and always as accessible value.
        QCOMPARE(label->toolTip(), shown == text ? QString() : text);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Value), text);
        label->setText(before);
    }
};

QTEST_MAIN(ValueLabelTest)
#include "ValueLabelTest.moc"
