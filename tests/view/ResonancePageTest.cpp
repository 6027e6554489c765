// The resonance page in the real window: the band scale as the user sees it, at the screen's
// resolution (this test also runs with QT_SCALE_FACTOR=2).

#include "common/UStandard.h"
#include "canvas/FrequencyScale.h"
#include "support/WindowDriver.h"
#include "view/MainWindow.h"
#include "view/ScalePaintBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

class ResonancePageTest : public QObject, protected WindowDriver {
    Q_OBJECT

    int clientPaints = 0;

    ScalePaintBox* client() { return find<ScalePaintBox>("Client"); }

    // Every device pixel of logical pixel (x, y) of the grabbed scale has colour c: nothing blurred.
    static bool pixelIs(const QImage& image, int x, int y, Colour c)
    {
        const int scale = qRound(image.devicePixelRatio());
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if ((image.pixel(x * scale + dx, y * scale + dy) & 0xFFFFFF) != c)
                    return false;
        return true;
    }
    static bool columnIs(const QImage& image, int x, int y1, int y2, Colour c)
    {
        for (int y = y1; y < y2; ++y)
            if (!pixelIs(image, x, y, c))
                return false;
        return true;
    }
    QImage grabScale() { return client()->grab().toImage(); }

    // The three marker columns at x in red, the columns either side in the lane's colour.
    void verifyMarkerAt(const QImage& scale, int x)
    {
        for (int column = x - 1; column <= x + 1; ++column)
            QVERIFY2(columnIs(scale, column, 32, 53, ScaleColour::Marker), qPrintable(QString::number(column)));
        QVERIFY(columnIs(scale, x - 2, 30, 55, ScaleColour::Lane));
        QVERIFY(columnIs(scale, x + 2, 30, 55, ScaleColour::Lane));
        QVERIFY(columnIs(scale, x, 30, 32, ScaleColour::Lane));
        QVERIFY2(columnIs(scale, x, 53, 55, ScaleColour::Lane), "the marker stops before row 53");
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Client"))
            ++clientPaints;
        return false;
    }

private slots:
    void init()
    {
        Open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        click("SpeedButton2"); // the page and its scale are built when first shown
        client()->installEventFilter(this);
        clientPaints = 0;
    }
    void cleanup()
    {
        Close();
    }

    void scaleFillsItsPanelAtDevicePixels()
    {
        click("SpeedButton2");
        QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("schwingkreis"));
        QCOMPARE(client()->parentWidget()->objectName(), QStringLiteral("Panel12"));
        QCOMPARE(client()->geometry(), QRect(1, 1, 647, 88)); // inside the panel's one-pixel bevel
        const qreal ratio = client()->devicePixelRatioF();
        QCOMPARE(client()->Image().devicePixelRatio(), ratio);
        QCOMPARE(client()->Image().size(), QSize(647, 88) * ratio);

        const QImage scale = grabScale();
        QCOMPARE(scale.size(), QSize(647, 88) * ratio);
        for (int x : {0, 300, 646}) {
            QVERIFY(pixelIs(scale, x, 0, ScaleColour::Lane));
            QVERIFY(columnIs(scale, x, 30, 32, ScaleColour::Lane));
        }
        // Ticks stop before row 30; the "75" bar covers exactly x 420 and 421.
        for (int x : {17, 270, 600}) {
            QVERIFY(columnIs(scale, x, 20, 30, ScaleColour::Ink));
            QVERIFY(pixelIs(scale, x, 30, ScaleColour::Lane));
            QVERIFY(pixelIs(scale, x + 1, 25, ScaleColour::Strip));
        }
        QVERIFY(columnIs(scale, 420, 55, 68, ScaleColour::Bar));
        QVERIFY(columnIs(scale, 421, 55, 68, ScaleColour::Bar));
        QVERIFY(columnIs(scale, 419, 55, 68, ScaleColour::Strip));
        QVERIFY(columnIs(scale, 422, 55, 68, ScaleColour::Strip));
        QVERIFY(pixelIs(scale, 420, 68, ScaleColour::Strip));
        QVERIFY(pixelIs(scale, 60, 55, ScaleColour::Bar));
        QVERIFY(pixelIs(scale, 59, 60, ScaleColour::Strip));
        QVERIFY(pixelIs(scale, 130, 67, ScaleColour::Bar));
        QVERIFY(pixelIs(scale, 131, 60, ScaleColour::Strip));
    }

    void markerFollowsTheSlider()
    {
        click("SpeedButton2");
        QCOMPARE(text("skFPanel"), QStringLiteral("503  kHz"));
        verifyMarkerAt(grabScale(), 194);
        QTRY_VERIFY(clientPaints > 0); // the page's first showing
        QTest::qWait(50);

        const int paintsBefore = clientPaints;
        key("skCTrack", Qt::Key_Home); // 30 pF
        QCOMPARE(text("skCPanel"), QStringLiteral("30  pF"));
        QCOMPARE(text("skFPanel"), QStringLiteral("2,05  MHz"));
        QTRY_VERIFY2(clientPaints > paintsBefore, "a marker move shows without other help");
        const int x = FreqToX(window->Form().resonance.SkF);
        QCOMPARE(x, 349);
        const QImage scale = grabScale();
        verifyMarkerAt(scale, x);
        for (int old : {193, 194, 195})
            QVERIFY(columnIs(scale, old, 30, 55, ScaleColour::Lane));

        click("sk10"); // 2 uH at 30 pF: 20.5 MHz, near the right end
        QCOMPARE(text("skLPanel"), QStringLiteral("2,00  uH"));
        verifyMarkerAt(grabScale(), FreqToX(window->Form().resonance.SkF));
    }

    void markerMovedWhilePageHiddenShowsAtItsNewPlace()
    {
        TForm1& form = window->Form();
        form.Deliver([&form] { form.resonance.sk10.Click(); }); // the start page is shown
        QCOMPARE(form.resonance.Scale.MarkerX, 448);
        click("SpeedButton2");
        QVERIFY(find<QAbstractButton>("sk10")->isChecked());
        QCOMPARE(text("skFPanel"), QStringLiteral("5,03  MHz"));
        QTRY_VERIFY(clientPaints > 0);
        const QImage scale = grabScale();
        verifyMarkerAt(scale, 448);
        QVERIFY(columnIs(scale, 194, 30, 55, ScaleColour::Lane));
    }

    void frequencyBeyondTheRightEdgeShowsNoMarker()
    {
        click("SpeedButton2");
        click("sk10");
        click("sk60");
        key("skLTrack", Qt::Key_Home);
        key("skCTrack", Qt::Key_Home); // 0.5 uH, 3 pF: 129.82 MHz
        QCOMPARE(text("skFPanel"), QStringLiteral("129,82  MHz"));
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("FaultMessage")));
        const QImage scale = grabScale();
        for (int x = 0; x < 647; ++x)
            QVERIFY2(!columnIs(scale, x, 32, 33, ScaleColour::Marker), qPrintable(QString::number(x)));
    }

    void textsFitTheirBoxes()
    {
        click("SpeedButton2");
        for (const char* name : {"sk60", "sk600", "sk10", "sk100", "sk1000"}) {
            auto* button = find<QAbstractButton>(name);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 6 <= button->width(), name);
        }
        auto fits = [this](const char* name) {
            auto* panel = find<QLabel>(name);
            return panel->fontMetrics().horizontalAdvance(panel->text()) + 4 <= panel->width();
        };
        click("sk10");
        click("sk60");
        key("skLTrack", Qt::Key_End);
        key("skCTrack", Qt::Key_End);
        QCOMPARE(text("skLPanel"), QStringLiteral("10,00  uH"));
        QCOMPARE(text("skCPanel"), QStringLiteral("60,0  pF"));
        QVERIFY(fits("skLPanel"));
        QVERIFY(fits("skCPanel"));
        key("skLTrack", Qt::Key_Home);
        key("skCTrack", Qt::Key_Home);
        QCOMPARE(text("skFPanel"), QStringLiteral("129,82  MHz"));
        QVERIFY(fits("skFPanel"));
        click("sk1000");
        key("skLTrack", Qt::Key_End);
        QCOMPARE(text("skLPanel"), QStringLiteral("1000  uH"));
        QVERIFY(fits("skLPanel"));
    }
};

QTEST_MAIN(ResonancePageTest)
#include "ResonancePageTest.moc"
