// The chain between the pages in the real window, by keyboard: the panels' entries and shortcuts,
// the tuning range on the band scale (this test also runs at QT_SCALE_FACTOR 1.5), what a carry
// and a band wish set, and the turns wish they lead to.

#include "canvas/FrequencyScale.h"
#include "support/WindowDriver.h"
#include "view/style/Colours.h"
#include "view/widgets/ScalePaintBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>

namespace {

Colour colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// A number as a German panel writes it; a capacitance in pF ("2,00  nF" is 2000).
double number(const QString& panel)
{
    QString n = panel.section(QLatin1Char(' '), 0, 0);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble() * (panel.contains(QLatin1String("nF")) ? 1000 : 1);
}

} // namespace

class TunedCircuitPageTest : public QObject, protected WindowDriver {
    Q_OBJECT

    QString page() const { return find<QStackedWidget>("register")->currentWidget()->objectName(); }
    void shortcut(Qt::Key k) { QTest::keyClick(window, k, Qt::ControlModifier | Qt::ShiftModifier); }
    QImage scale() { return find<ScalePaintBox>("Client")->grab().toImage(); }
    // The user moves a slider: it takes the focus, then the value changes.
    void drag(const char* slider, int position)
    {
        QSlider* s = find<QSlider>(slider);
        s->setFocus(Qt::MouseFocusReason);
        s->setValue(position);
    }
    QString description(const char* panel) const { return find<QLabel>(panel)->accessibleDescription(); }

    // The capacitor of the guide's example: 32 ... 365 pF with C1 = 2 nF.
    void guidesCapacitor()
    {
        click("VarCapButton");
        drag("cMaxTrack", 365);
        click("ser2");
        key("cSerTrack", Qt::Key_End);
        QCOMPARE(text("cSerPanel"), QStringLiteral("2,00  nF"));
    }
    // The combination's least and greatest capacitance by the series and parallel rule over the
    // capacitor page's input panels.
    std::pair<double, double> combination() const
    {
        const double c1 = number(text("cSerPanel")), c2 = number(text("cParPanel"));
        auto rule = [&](double c) { return c * c1 / (c + c1) + c2; };
        return {rule(number(text("cMinPanel"))), rule(number(text("cMaxPanel")))};
    }
    QStringList menuOf(const char* panel, QList<QKeySequence>* keys = nullptr)
    {
        QLabel* label = find<QLabel>(panel);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {10, 10}, label->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(label, &rightClick);
        auto* menu = label->findChild<QMenu*>(QStringLiteral("PanelMenu"));
        QStringList entries;
        if (!menu)
            return entries;
        for (QAction* a : menu->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("—") : a->text());
            if (keys)
                *keys << a->shortcut();
        }
        menu->close();
        delete menu;
        return entries;
    }

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void entriesAndShortcuts()
    {
        click("SpuleButton");
        QList<QKeySequence> keys;
        QCOMPARE(menuOf("InduktPanel", &keys), (QStringList{"Kopieren", "—", "Windungszahl für Induktivität …",
                                                            "Induktivität in den Schwingkreis übernehmen"}));
        QCOMPARE(keys.last(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        click("VarCapButton");
        keys.clear();
        QCOMPARE(menuOf("cMinResPanel", &keys),
                 (QStringList{"Kopieren", "—", "Kapazität in den Schwingkreis übernehmen",
                              "Abstimmbereich im Schwingkreis zeigen"}));
        QCOMPARE(keys.mid(2), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+K")),
                                                   QKeySequence(QStringLiteral("Ctrl+Shift+A"))}));
        keys.clear();
        QCOMPARE(menuOf("cMaxResPanel", &keys),
                 (QStringList{"Kopieren", "—", "Kapazität in den Schwingkreis übernehmen",
                              "Abstimmbereich im Schwingkreis zeigen"}));
        QCOMPARE(keys.at(2), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
        // The band entry waits for a range to be shown.
        click("ResonanceButton");
        auto* band = window->findChild<QAction*>(QStringLiteral("InductanceForBand"));
        QVERIFY(band);
        QVERIFY(!band->isEnabled());
        auto* shown = window->findChild<QAction*>(QStringLiteral("ShowTuningRange"));
        QVERIFY(shown->isCheckable() && !shown->isChecked());
    }

    // Shown, the range lies in the lane between its two frequencies' x; every other pixel is what the
    // scale shows without it (ticks, bars, labels, the marker); with the marker on the range's low end
    // the marker is whole and the range runs on from it. Hidden again, the lane holds only the marker,
    // and the frequency panel's tip and description are as before.
    void tuningRangeOnTheScale()
    {
        click("ResonanceButton");
        QTest::qWait(50);
        const QImage plain = scale();
        const QString tipBefore = find<QLabel>("skFPanel")->toolTip();
        guidesCapacitor();
        const auto [cMin, cMax] = combination();
        shortcut(Qt::Key_A);
        QCOMPARE(page(), QStringLiteral("schwingkreis"));
        QTest::qWait(50);
        const QImage with = scale();
        const double l = number(text("skLPanel"));
        const double low = 159 / std::sqrt(l * cMax), high = 159 / std::sqrt(l * cMin);
        const QString line = QStringLiteral("Abstimmbereich 0,64 … 1,99 MHz; teilweise: Mittelwellenband (MW), "
                                            "160-m-Amateurfunkband");
        QCOMPARE(QString::number(low, 'f', 2) + QLatin1Char(' ') + QString::number(high, 'f', 2),
                 QStringLiteral("0.64 1.99"));
        QVERIFY(find<QLabel>("skFPanel")->toolTip().endsWith(QLatin1Char('\n') + line));
        QCOMPARE(description("skFPanel"), find<QLabel>("skFPanel")->toolTip());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("; ") + line));

        const qreal r = with.devicePixelRatio();
        const double from = FreqToX(low) * r, to = (FreqToX(high) + 1) * r;
        int green = 0, leftmost = with.width(), rightmost = -1;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (colourAt(with, x, y) != ScaleColour::Range) {
                    QVERIFY2(colourAt(with, x, y) == colourAt(plain, x, y),
                             qPrintable(QStringLiteral("%1, %2 changed").arg(x).arg(y)));
                    continue;
                }
                QCOMPARE(colourAt(plain, x, y), ScaleColour::Lane);
                QVERIFY(y >= ScaleRows::RangeEnds * r - 1 && y < ScaleRows::RangeEndsEnd * r + 1);
                ++green;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        QVERIFY(green > 100);
        QVERIFY2(std::abs(leftmost - from) <= 1 && std::abs(rightmost + 1 - to) <= 1.5,
                 qPrintable(QStringLiteral("range at %1 … %2, frequencies at %3 … %4")
                                .arg(leftmost)
                                .arg(rightmost)
                                .arg(from)
                                .arg(to)));

        // The greatest capacitance to the circuit: the marker on the range's low end.
        click("VarCapButton");
        shortcut(Qt::Key_G);
        QCOMPARE(text("skCPanel"), QStringLiteral("309  pF"));
        QTest::qWait(50);
        const QImage onEnd = scale();
        const int markerX = window->Form().resonance.Scale.MarkerX;
        QCOMPARE(markerX, FreqToX(low));
        const int barRow = int((ScaleRows::RangeBar + 2.5) * r);
        for (int x = 0; x < onEnd.width(); ++x) {
            const Colour c = colourAt(onEnd, x, barRow);
            const bool marker = x >= (markerX - 1) * r - 1 && x < (markerX + 2) * r + 1;
            const bool range = x >= from - 1 && x < to + 1;
            if (c == ScaleColour::Marker)
                QVERIFY2(marker, qPrintable(QStringLiteral("red at %1").arg(x)));
            else if (c == ScaleColour::Range)
                QVERIFY2(range, qPrintable(QStringLiteral("green at %1").arg(x)));
            else
                QVERIFY2(c == ScaleColour::Lane && (!range || x < from + 1 || x >= to - 1),
                         qPrintable(QStringLiteral("gap at %1").arg(x)));
        }
        for (int y = int(ScaleRows::Marker * r + 1); y < int(ScaleRows::MarkerEnd * r - 1); ++y)
            QCOMPARE(colourAt(onEnd, int((markerX + 0.5) * r), y), ScaleColour::Marker);

        click("VarCapButton");
        shortcut(Qt::Key_A);
        QCOMPARE(page(), QStringLiteral("drehko")); // hiding leaves the page as it is
        click("ResonanceButton");
        QTest::qWait(50);
        const QImage hidden = scale();
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x) {
                const Colour c = colourAt(hidden, x, y);
                QVERIFY(c != ScaleColour::Range);
                if (c != ScaleColour::Marker && colourAt(plain, x, y) != ScaleColour::Marker)
                    QVERIFY2(c == colourAt(plain, x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("ShowTuningRange"))->isChecked());
        drag("skCTrack", 500); // back to the start's circuit, in the range the carry left latched
        QCOMPARE(text("skCPanel"), QStringLiteral("500  pF"));
        QCOMPARE(find<QLabel>("skFPanel")->toolTip(), tipBefore);
        QTest::qWait(50);
        QCOMPARE(scale(), plain);
    }

    // Under a dark palette the scale keeps its own colours, and the range stands out from the lane
    // as a graphic must (3 : 1 at least).
    void tuningRangeUnderADarkPalette()
    {
        Close();
        const QPalette before = QApplication::palette();
        QApplication::setPalette(QPalette(QColor(0x35, 0x35, 0x35), QColor(0x2D, 0x2D, 0x2D)));
        QVERIFY(Open());
        click("VarCapButton");
        shortcut(Qt::Key_A);
        QTest::qWait(50);
        const QImage image = scale();
        const qreal r = image.devicePixelRatio();
        const FrequencyScale::RangeX range = *window->Form().resonance.Scale.Range;
        const int middle = int(((range.from + range.to) / 2 + 0.5) * r);
        QCOMPARE(colourAt(image, middle, int((ScaleRows::RangeBar + 1.5) * r)), ScaleColour::Range);
        QCOMPARE(colourAt(image, middle, int((ScaleRows::Lane + 1.5) * r)), ScaleColour::Lane);
        QVERIFY(Colours::Contrast(QColor::fromRgb(ScaleColour::Range), QColor::fromRgb(ScaleColour::Lane)) >= 3);
        QApplication::setPalette(before);
    }

    // A carried value the page reaches leaves the focus on the moved slider; one beyond it is set to
    // the nearest, which a message says.
    void carries()
    {
        click("SpuleButton");
        shortcut(Qt::Key_S);
        QCOMPARE(page(), QStringLiteral("schwingkreis"));
        QCOMPARE(text("skLPanel"), QStringLiteral("0,69  uH"));
        QVERIFY(find<QToolButton>("sk10")->isChecked());
        QVERIFY(find<QToolButton>("ResonanceButton")->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), find<QSlider>("skLTrack"));
        QVERIFY(!window->findChild<QMessageBox*>(QStringLiteral("CarryMessage")));

        click("VarCapButton");
        shortcut(Qt::Key_K);
        QCOMPARE(page(), QStringLiteral("schwingkreis"));
        QCOMPARE(text("skCPanel"), QStringLiteral("3,0  pF"));
        QVERIFY(find<QToolButton>("sk60")->isChecked());
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = window->findChild<QMessageBox*>(QStringLiteral("CarryMessage"))));
        QCOMPARE(box->text(), QStringLiteral("Nächster erreichbarer Wert: 3,0 pF statt 1,5 pF."));
        box->close();
    }

    // Return grants the band the dialog opens with, as it grants one picked or typed: with the
    // default capacitor that is a band it cannot cover, so the dialog stays and says why.
    void bandShownAtFirst()
    {
        QTest::keyClick(window, Qt::Key_2, Qt::AltModifier); // the capacitor page
        shortcut(Qt::Key_A);
        QCOMPARE(page(), QStringLiteral("schwingkreis"));
        shortcut(Qt::Key_B);
        QDialog* d = dialog();
        QVERIFY(d);
        auto* choices = d->findChild<QComboBox*>(QStringLiteral("WishChoices"));
        QCOMPARE(choices->currentText(), QStringLiteral("Langwellenband (LW): 148,5 … 283,5 kHz"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* line = d->findChild<QLabel*>(QStringLiteral("WishLine"));
        QVERIFY(line->text().startsWith(
            QStringLiteral("Der Drehkondensator stimmt 1 : 1,01 ab, das Band braucht 1 : 1,91")));
        QVERIFY(d->isVisible());
        // A band's name begun: the list offers the bands it begins, and Return still grants what
        // the entry shows rather than taking a completion in silence.
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("WishEntry"));
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, QStringLiteral("Mittel"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(entry->text(), QStringLiteral("Mittel"));
        QVERIFY(line->text().startsWith(QStringLiteral("Bitte ein Band der Liste wählen")));
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
    }

    // The guide's example by keyboard: the band from the list, then the turns for its inductance.
    void bandAndTurns()
    {
        guidesCapacitor();
        shortcut(Qt::Key_A);
        auto* band = window->findChild<QAction*>(QStringLiteral("InductanceForBand"));
        QVERIFY(band->isEnabled());
        shortcut(Qt::Key_B);
        QDialog* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Induktivität für Band"));
        auto* choices = d->findChild<QComboBox*>(QStringLiteral("WishChoices"));
        QVERIFY(choices);
        QCOMPARE(choices->itemText(1), QStringLiteral("Mittelwellenband (MW): 526,5 … 1606,5 kHz"));
        QTest::keyClick(choices, Qt::Key_Down); // from the first to the second band
        QCOMPARE(choices->currentText(), choices->itemText(1));
        QTest::keyClick(choices, Qt::Key_Return);
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        QCOMPARE(text("skLPanel"), QStringLiteral("301  uH"));
        QVERIFY(description("skFPanel")
                    .endsWith(QStringLiteral("Abstimmbereich 0,52 … 1,62 MHz; ganz: "
                                             "Mittelwellenband (MW)")));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // A range the capacitor cannot cover: the dialog stays and says why.
        shortcut(Qt::Key_B);
        d = dialog();
        QVERIFY(d);
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("WishEntry"));
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, QStringLiteral("0,15 - 1,6 MHz"));
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(d->findChild<QLabel*>(QStringLiteral("WishLine"))
                    ->text()
                    .startsWith(QStringLiteral("Der Drehkondensator stimmt 1 : 3,11 ab, das Band braucht 1 : 10,67")));
        QCOMPARE(entry->accessibleDescription(), d->findChild<QLabel*>(QStringLiteral("WishLine"))->text());
        QCOMPARE(text("skLPanel"), QStringLiteral("301  uH"));
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("WishDialog")));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        shortcut(Qt::Key_W);
        QCOMPARE(page(), QStringLiteral("spule"));
        QVERIFY(find<QToolButton>("SpuleButton")->isChecked());
        d = dialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Windungszahl für Induktivität"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("WishEntry"))->text(), QStringLiteral("301,00"));
        QTest::keyClick(d, Qt::Key_Escape);
    }
};

QTEST_MAIN(TunedCircuitPageTest)
#include "TunedCircuitPageTest.moc"
