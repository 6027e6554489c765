// The resonance page in the real window: the band scale as the user sees it, at the screen's
// resolution (this test also runs with QT_SCALE_FACTOR 1.25, 1.5, 1.75 and 2), and what a marker
// move repaints.

#include "common/UStandard.h"
#include "canvas/FrequencyScale.h"
#include "support/PixelRuns.h"
#include "support/WindowDriver.h"
#include "view/MainWindow.h"
#include "view/widgets/ScalePaintBox.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

using Run = Span; // device pixels

Colour colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}
std::vector<Run> runsInRow(const QImage& image, int y, Colour c)
{
    return PixelRuns(image.width(), [&](int x) { return colourAt(image, x, y) == c; });
}
std::vector<Run> runsInColumn(const QImage& image, int x, Colour c)
{
    return PixelRuns(image.height(), [&](int y) { return colourAt(image, x, y) == c; });
}

// A device edge or width within half a device pixel of its logical place (a far edge: 3/4, since
// both its start and its width are rounded).
bool near(int device, double logical, qreal ratio, double within = 0.5)
{
    return std::abs(device - logical * ratio) <= within;
}

// The device run of a block from logical x (or y) over n pixels.
bool runIsAt(const Run& run, int logical, int n, qreal ratio)
{
    return near(run.start, logical, ratio) && near(run.length, n, ratio) &&
           near(run.start + run.length, logical + n, ratio, 0.75);
}

} // namespace

class ResonancePageTest : public QObject, protected WindowDriver {
    Q_OBJECT

    int clientPaints = 0;  // paint events of the box
    int scaleDrawings = 0; // runs of its paint handler, ClientPaint
    QRegion painted;       // what the box's paint events covered

    ScalePaintBox* client() { return find<ScalePaintBox>("Client"); }
    qreal ratio() { return client()->devicePixelRatioF(); }

    // The resonance page shown, and the box watched from then on.
    void showPage()
    {
        click("ResonanceButton");
        QCOMPARE(find<QStackedWidget>("register")->currentWidget()->objectName(), QStringLiteral("schwingkreis"));
        client()->installEventFilter(this);
        auto handler = client()->OnPaint;
        client()->OnPaint = [this, handler] {
            ++scaleDrawings;
            handler();
        };
    }

    // The device pixel under the centre of logical pixel (x, y): each logical pixel covers one
    // or two device pixels at a fractional ratio; which ones is checked by the width tests below.
    static Colour at(const QImage& image, int x, int y)
    {
        const qreal r = image.devicePixelRatio();
        return colourAt(image, int((x + 0.5) * r), int((y + 0.5) * r));
    }
    static bool columnIs(const QImage& image, int x, int y1, int y2, Colour c) // on logical centres
    {
        for (int y = y1; y < y2; ++y)
            if (at(image, x, y) != c)
                return false;
        return true;
    }
    QImage grabScale() { return client()->grab().toImage(); }

    // The device rows of the lane, found on the image: below the upper strip, above the lower.
    static std::pair<int, int> laneRows(const QImage& scale)
    {
        const std::vector<Run> strips = runsInColumn(scale, 0, ScaleColour::Strip);
        return {strips.at(0).start + strips.at(0).length, strips.at(1).start};
    }

    // The lane holds only its colour and, unless x lies beyond the strip, exactly one red bar:
    // columns x-1..x+1, the marker's rows, in every row the same device columns. `width` keeps
    // the bar's device width from one call to the next (0: not known yet).
    void verifyMarkerAt(const QImage& scale, int x, int* width = nullptr)
    {
        const qreal r = scale.devicePixelRatio();
        const auto [top, bottom] = laneRows(scale);
        QVERIFY(near(top, ScaleRows::Lane, r));
        QVERIFY(near(bottom, ScaleRows::LaneEnd, r));
        std::vector<int> barRows;
        Run bar{0, 0};
        for (int y = top; y < bottom; ++y) {
            const std::vector<Run> red = runsInRow(scale, y, ScaleColour::Marker);
            int covered = 0;
            for (Colour c : {ScaleColour::Marker, ScaleColour::Lane})
                for (const Run& run : runsInRow(scale, y, c))
                    covered += run.length;
            QVERIFY2(covered == scale.width(), qPrintable(QStringLiteral("lane row %1 holds another colour").arg(y)));
            QVERIFY2(red.size() <= 1, qPrintable(QStringLiteral("lane row %1: %2 red bars").arg(y).arg(red.size())));
            if (red.empty())
                continue;
            if (barRows.empty())
                bar = red[0];
            QCOMPARE(red[0].start, bar.start);
            QCOMPARE(red[0].length, bar.length);
            if (!barRows.empty())
                QCOMPARE(y, barRows.back() + 1); // one block of rows
            barRows.push_back(y);
        }
        if (x - 1 >= 647) {
            QVERIFY(barRows.empty());
            return;
        }
        QVERIFY2(!barRows.empty(), qPrintable(QStringLiteral("no marker at %1").arg(x)));
        QVERIFY2(runIsAt(bar, x - 1, 3, r),
                 qPrintable(QStringLiteral("marker at %1: device %2 + %3").arg(x).arg(bar.start).arg(bar.length)));
        QVERIFY(runIsAt(Run{barRows.front(), int(barRows.size())}, ScaleRows::Marker,
                        ScaleRows::MarkerEnd - ScaleRows::Marker, r));
        if (width) {
            if (*width == 0)
                *width = bar.length;
            QCOMPARE(bar.length, *width);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Client")) {
            ++clientPaints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private slots:
    void init()
    {
        QVERIFY(Open());
        clientPaints = scaleDrawings = 0;
        painted = QRegion();
    }
    void cleanup() { Close(); }

    void scaleFillsItsPanelAtDevicePixels()
    {
        showPage();
        QCOMPARE(client()->parentWidget()->objectName(), QStringLiteral("ScalePanel"));
        QCOMPARE(client()->geometry(), QRect(1, 1, 647, 88)); // inside the panel's one-pixel bevel
        QTRY_VERIFY(clientPaints > 0);
        const qreal r = ratio();
        QCOMPARE(client()->Surface().Image().devicePixelRatio(), r);
        QCOMPARE(client()->Surface().Image().size(), QSize(647, 88) * r);

        // One image pixel per device pixel: what the box shows is its image, unscaled and unblurred.
        const QImage scale = grabScale();
        QCOMPARE(scale.size(), client()->Surface().Image().size());
        QCOMPARE(scale.convertToFormat(QImage::Format_RGB32), client()->Surface().Image());

        for (int x : {0, 300, 646}) {
            QCOMPARE(at(scale, x, 0), ScaleColour::Lane);
            QVERIFY(columnIs(scale, x, ScaleRows::Lane, ScaleRows::Marker, ScaleColour::Lane));
        }
        // The "75" bar covers exactly x 420 and 421, the bars' rows.
        const Run bar75 = runsInRow(scale, int((ScaleRows::Bars + 5.5) * r), ScaleColour::Bar).at(2);
        QVERIFY(runIsAt(bar75, 420, 2, r));
        const std::vector<Run> barRows = runsInColumn(scale, bar75.start, ScaleColour::Bar);
        QCOMPARE(int(barRows.size()), 1);
        QVERIFY(runIsAt(barRows[0], ScaleRows::Bars, ScaleRows::BarsEnd - ScaleRows::Bars, r));
    }

    // Ticks, all one logical pixel, and bars of equal logical width come out equally wide in
    // device pixels wherever they fall, each edge on the device pixel nearest its logical place.
    void ticksAndBarsKeepOneDeviceWidth()
    {
        showPage();
        QTRY_VERIFY(clientPaints > 0);
        const QImage scale = grabScale();
        const qreal r = ratio();

        std::vector<int> ticks;
        for (int i = 1; i <= 9; ++i)
            ticks.push_back(FreqToX(i * 0.1));
        for (int i = 1; i <= 9; ++i)
            ticks.push_back(FreqToX(i));
        ticks.push_back(FreqToX(10));
        ticks.push_back(FreqToX(20));
        const int tickRow = int((ScaleRows::Ticks + 5.5) * r);
        const std::vector<Run> inked = runsInRow(scale, tickRow, ScaleColour::Ink);
        QCOMPARE(inked.size(), ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            QVERIFY2(runIsAt(inked[i], ticks[i], 1, r), qPrintable(QString::number(ticks[i])));
            QCOMPARE(inked[i].length, inked[0].length);
            // Upright: down to where the strip ends.
            for (const Run& rows : runsInColumn(scale, inked[i].start, ScaleColour::Ink))
                if (rows.start <= tickRow && tickRow < rows.start + rows.length)
                    QVERIFY2(runIsAt(rows, ScaleRows::Ticks, ScaleRows::TickStripEnd - ScaleRows::Ticks, r) &&
                                 rows.start + rows.length == laneRows(scale).first,
                             qPrintable(QString::number(ticks[i])));
            QCOMPARE(colourAt(scale, inked[i].start - 1, tickRow), ScaleColour::Strip);
            QCOMPARE(colourAt(scale, inked[i].start + inked[i].length, tickRow), ScaleColour::Strip);
        }

        const std::vector<Run> bars = runsInRow(scale, int((ScaleRows::Bars + 5.5) * r), ScaleColour::Bar);
        QCOMPARE(bars.size(), Bands.size());
        std::map<int, int> deviceWidthOf; // by logical width
        for (std::size_t i = 0; i < Bands.size(); ++i) {
            const int x1 = FreqToX(Bands[i].start), width = FreqToX(Bands[i].end) - x1;
            QVERIFY2(runIsAt(bars[i], x1, width, r), Bands[i].name.data());
            auto [known, fresh] = deviceWidthOf.emplace(width, bars[i].length);
            QCOMPARE(bars[i].length, known->second);
        }
        QCOMPARE(deviceWidthOf.at(2), bars[2].length); // "75", band 8 and "16": two pixels each
    }

    // Outside the texts every device pixel has one of the scale's own colours: nothing blended by
    // scaling. The texts are antialiased at device resolution: greys between ink and strip.
    void coloursAreExactAndTextIsAntialiased()
    {
        showPage();
        QTRY_VERIFY(clientPaints > 0);
        const QImage scale = grabScale();
        const qreal r = ratio();
        const QList<Colour> own{ScaleColour::Strip, ScaleColour::Ink, ScaleColour::Bar, ScaleColour::Marker,
                                ScaleColour::Lane};
        int greys = 0;
        for (int y = 0; y < scale.height(); ++y) {
            // the labels' rows: 14 from the top of the tick labels, all below the band labels' top
            const bool textRow = (y >= int(ScaleRows::TickLabels * r) && y < int((ScaleRows::TickLabels + 14) * r)) ||
                                 y >= int(ScaleRows::BandLabels * r);
            for (int x = 0; x < scale.width(); ++x) {
                const Colour c = colourAt(scale, x, y);
                if (own.contains(c))
                    continue;
                QVERIFY2(textRow,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(c, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
                const int red = c >> 16, green = (c >> 8) & 0xFF, blue = c & 0xFF;
                QVERIFY2(red == green && green == blue && red > 0x66 && red < 0xDD,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(c, 6, 16, QLatin1Char('0')).arg(x).arg(y)));
                ++greys;
            }
        }
        QVERIFY2(greys > 100, "the labels' edges are antialiased");
    }

    void markerFollowsTheSlider()
    {
        showPage();
        QCOMPARE(text("skFPanel"), QStringLiteral("503  kHz"));
        QTRY_VERIFY(clientPaints > 0); // the page's first showing
        verifyMarkerAt(grabScale(), 194);
        QTest::qWait(50);

        const int paintsBefore = clientPaints;
        key("skCTrack", Qt::Key_Home); // 30 pF
        QCOMPARE(text("skCPanel"), QStringLiteral("30  pF"));
        QCOMPARE(text("skFPanel"), QStringLiteral("2,05  MHz"));
        QTRY_VERIFY2(clientPaints > paintsBefore, "a marker move shows without other help");
        const int x = FreqToX(window->Form().resonance.SkF);
        QCOMPARE(x, 349);
        verifyMarkerAt(grabScale(), x); // and nothing left at 194

        click("sk10"); // 2 uH at 30 pF: 20.5 MHz, near the right end
        QCOMPARE(text("skLPanel"), QStringLiteral("2,00  uH"));
        verifyMarkerAt(grabScale(), FreqToX(window->Form().resonance.SkF));
    }

    // Drawn and erased over and over, at every step of the slider and in every range: one bar of
    // one device width, and not a stray column of red or of anything else in the lane.
    void markerMovesLeaveOneBarOfOneWidth()
    {
        showPage();
        QTRY_VERIFY(clientPaints > 0);
        WindowModel& form = window->Form();
        int barWidth = 0;
        auto check = [&] {
            QTest::qWait(1);
            verifyMarkerAt(grabScale(), form.resonance.Scale.MarkerX, &barWidth);
        };
        check();
        for (const char* range : {"sk600", "sk60"}) {
            click(range);
            check();
            key("skCTrack", Qt::Key_Home);
            check();
            for (int step = 0; step < 30; ++step) {
                key("skCTrack", step % 4 == 3 ? Qt::Key_Left : Qt::Key_PageUp);
                if (QTest::currentTestFailed())
                    return;
                check();
            }
        }
        for (const char* range : {"sk10", "sk100", "sk1000"}) {
            click(range);
            check();
            for (Qt::Key k : {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp}) {
                key("skLTrack", k);
                check();
            }
        }
        QVERIFY(barWidth > 0);
    }

    // The scale with its labels is drawn when the box first shows and again only for a new size;
    // a marker move repaints its old and new columns and runs no ClientPaint.
    void markerMoveRepaintsOnlyItsColumns()
    {
        showPage();
        QTRY_VERIFY(clientPaints > 0);
        QCOMPARE(scaleDrawings, 1);
        client()->repaint(); // a repaint of the whole box shows the image as it is
        QCOMPARE(scaleDrawings, 1);
        QTest::qWait(20);

        painted = QRegion();
        const int paintsBefore = clientPaints;
        key("skCTrack", Qt::Key_Right); // the marker moves a few pixels to the left
        QTRY_VERIFY(clientPaints > paintsBefore);
        QCOMPARE(scaleDrawings, 1);
        for (const QRect& rect : painted)
            QVERIFY2(rect.width() <= 12 && rect.top() >= ScaleRows::Lane - 1 && rect.bottom() <= ScaleRows::LaneEnd,
                     qPrintable(QStringLiteral("painted %1, %2, %3 x %4")
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height())));
        const QImage scale = grabScale();
        verifyMarkerAt(scale, window->Form().resonance.Scale.MarkerX);
        QCOMPARE(scale.convertToFormat(QImage::Format_RGB32), client()->Surface().Image());

        // A new size needs a new image: the whole scale is drawn again, marker included.
        find<QFrame>("ScalePanel")->resize(600, 90);
        QTRY_COMPARE(scaleDrawings, 2);
        QCOMPARE(client()->Surface().Image().size(), QSize(598, 88) * ratio());
        QTest::qWait(20);
        verifyMarkerAt(grabScale(), window->Form().resonance.Scale.MarkerX);
    }

    // Before the page was ever shown (its scale is built on first show), and while it is hidden
    // again after that: the page shows the marker where the frequency now puts it.
    void markerMovedWhilePageHiddenShowsAtItsNewPlace()
    {
        WindowModel& form = window->Form();
        form.Deliver([&form] { form.resonance.sk10.Click(); }); // the start page is shown
        QCOMPARE(form.resonance.Scale.MarkerX, 448);
        showPage();
        QVERIFY(find<QAbstractButton>("sk10")->isChecked());
        QCOMPARE(text("skFPanel"), QStringLiteral("5,03  MHz"));
        QTRY_VERIFY(clientPaints > 0);
        verifyMarkerAt(grabScale(), 448); // and nothing at 194

        click("SpuleButton");
        QVERIFY(!client()->isVisible());
        form.Deliver([&form] { form.resonance.sk1000.Click(); }); // drawn on the hidden page's image
        QCOMPARE(form.resonance.Scale.MarkerX, 194);
        const int paintsBefore = clientPaints;
        click("ResonanceButton");
        QTRY_VERIFY(clientPaints > paintsBefore);
        QCOMPARE(scaleDrawings, 1); // the image was kept, marker and all
        verifyMarkerAt(grabScale(), 194);
    }

    void frequencyBeyondTheRightEdgeShowsNoMarker()
    {
        showPage();
        click("sk10");
        click("sk60");
        key("skLTrack", Qt::Key_Home);
        key("skCTrack", Qt::Key_Home); // 0.5 uH, 3 pF: 129.82 MHz
        QCOMPARE(text("skFPanel"), QStringLiteral("129,82  MHz"));
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("FaultMessage")));
        verifyMarkerAt(grabScale(), 805);
    }

    void textsFitTheirBoxes()
    {
        showPage();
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
