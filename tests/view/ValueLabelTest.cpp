// No value panel shows a cut number, and none touches its frame. The coil's derived values are
// stored unclamped, so mode swaps make texts far wider than their panels ("985074,88  mm" in
// 71 px); each is drawn whole in a smaller font, or, past the legible minimum, elided with the
// whole text in the tooltip. Checked on the panels of the real window, with the longest texts the
// calculators can produce, set through the panel's model as the program sets them, by the pixels
// drawn: the text's ink keeps two pixels from the panel's inner edge on both sides.

#include "calculators/Resonance.h"
#include "calculators/VarCap.h"
#include "support/WindowDriver.h"
#include "view/widgets/ValueLabel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <cfloat>
#include <climits>
#include <string>

class ValueLabelTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Open());
        // Pages are built when first shown.
        for (const char* page : {"ResonanceButton", "VarCapButton", "SpuleButton"})
            click(page);
    }
    void cleanupTestCase() { Close(); }

    void longTextsKeepClearOfTheFrame_data();
    void longTextsKeepClearOfTheFrame();
    void tipFollowsTheBoxSize();
    void runawayKeepsClearOfTheFrame();

private:
    // Empty when what the panel draws leaves the Clearance columns inside its frame, left and
    // right, untouched; else where it touches them.
    static QString clearOfFrame(ValueLabel* label)
    {
        const QImage image = label->grab().toImage();
        const qreal ratio = image.devicePixelRatio(); // device pixels on a high-DPI screen
        // The device pixels inside the frame, found on the panel drawn empty: from each side
        // through the middle, past the frame's lines to the first pixel of the face. At a
        // fractional scale where the frame's lines fall (one may leave a device pixel of face
        // outside it) depends on the Qt version's drawing.
        const QString whole = label->text();
        label->setText(QString());
        const QImage empty = label->grab().toImage();
        label->setText(whole);
        const QPoint middle(empty.width() / 2, empty.height() / 2);
        const QRgb face = empty.pixel(middle);
        auto innerEdge = [&](QPoint p, QPoint step) {
            while (p != middle && empty.pixel(p) == face) // outside the frame
                p += step;
            while (p != middle && empty.pixel(p) != face) // the frame
                p += step;
            return p;
        };
        const QRect inside(QPoint(innerEdge({0, middle.y()}, {1, 0}).x(), innerEdge({middle.x(), 0}, {0, 1}).y()),
                           QPoint(innerEdge({empty.width() - 1, middle.y()}, {-1, 0}).x(),
                                  innerEdge({middle.x(), empty.height() - 1}, {0, -1}).y()));
        const int clear = qCeil(ValueLabel::Clearance * ratio);
        for (int i = 0; i < clear; ++i)
            for (int x : {inside.left() + i, inside.right() - i})
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    if (image.pixel(x, y) != face)
                        return QStringLiteral("\"%1\" touches column %2 of %3")
                            .arg(label->ShownText())
                            .arg(x)
                            .arg(inside.width());
        return {};
    }

    ValuePanel& model(const QString& name)
    {
        WindowModel& f = window->Form();
        ValuePanel* panels[] = {
            &f.coil.AnzPanel,     &f.coil.AbstPanel,         &f.coil.LngPanel,       &f.coil.DiamPanel,
            &f.coil.InduktPanel,  &f.coil.RatioWarningPanel, &f.varcap.cMinPanel,    &f.varcap.cMaxPanel,
            &f.varcap.cSerPanel,  &f.varcap.cParPanel,       &f.varcap.cMinResPanel, &f.varcap.cMaxResPanel,
            &f.varcap.cDiffPanel, &f.resonance.skCPanel,     &f.resonance.skLPanel,  &f.resonance.skFPanel,
        };
        const char* names[] = {"AnzPanel",   "AbstPanel", "LngPanel",  "DiamPanel", "InduktPanel",  "RatioWarningPanel",
                               "cMinPanel",  "cMaxPanel", "cSerPanel", "cParPanel", "cMinResPanel", "cMaxResPanel",
                               "cDiffPanel", "skCPanel",  "skLPanel",  "skFPanel"};
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (name == QLatin1String(names[i]))
                return *panels[i];
        qFatal("no value panel %s", qPrintable(name));
    }
};

void ValueLabelTest::longTextsKeepClearOfTheFrame_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("text");
    auto row = [](const char* panel, const std::string& text) {
        QTest::addRow("%s %s", panel, text.c_str()) << QString::fromLatin1(panel) << QString::fromStdString(text);
    };
    // Turns are an int; pitch and length grow 100-fold with each pair of mode swaps, up to the end
    // of double, where the inductance, 12 integer digits earlier, went scientific.
    row("AnzPanel", std::to_string(INT_MAX));
    row("AnzPanel", "106667200");
    row("AbstPanel", "985074,88  mm");
    row("AbstPanel", FormatFixed(123456789012.0, 2, ",") + "  mm");
    row("AbstPanel", FormatFixed(DBL_MAX / 100, 2, ",") + "  mm");
    // Fixed length with the length at its end, turns to the end and back, the modes swapped twice.
    row("LngPanel", "1970150  mm");
    row("LngPanel", "985074  mm");
    row("LngPanel", FormatFixed(DBL_MAX, 0, ",") + "  mm");
    row("InduktPanel", "5,53076464056e+12  uH");
    row("InduktPanel", FormatFixed(999999999999.99, 2, ",") + "  uH");
    row("InduktPanel", FormatFixed(DBL_MAX, 2, ",") + "  uH");
    row("DiamPanel", "100  mm");
    row("RatioWarningPanel", "Ungenau: Verhältnis Durchmesser / Länge ist zu groß");
    // The other pages at the ends of their sliders and ranges.
    const VarCapTexts v = VarCapDisplay({120, 600, 2000, 500}, ",");
    for (const auto& [panel, text] : {std::pair{"cMinPanel", v.cMinPanel},
                                      {"cMaxPanel", v.cMaxPanel},
                                      {"cSerPanel", v.cSerPanel},
                                      {"cParPanel", v.cParPanel},
                                      {"cMinResPanel", v.cMinResPanel},
                                      {"cMaxResPanel", v.cMaxResPanel},
                                      {"cDiffPanel", v.cDiffPanel}})
        row(panel, text);
    for (const ResonanceState& s : {ResonanceState{600, 1000, 0, 0}, {60, 10, 1, 2}, {3, 5, 1, 2}}) {
        const ResonanceTexts r = ResonanceDisplay(s, ",");
        row("skCPanel", r.skCPanel);
        row("skLPanel", r.skLPanel);
        row("skFPanel", r.skFPanel);
    }
}

void ValueLabelTest::longTextsKeepClearOfTheFrame()
{
    QFETCH(QString, panel);
    QFETCH(QString, text);
    auto* label = qobject_cast<ValueLabel*>(find<QLabel>(panel.toLatin1().constData()));
    QVERIFY2(label, "a value panel is a ValueLabel");
    ValuePanel& m = model(panel);
    const std::string caption = m.Caption(), description = m.Description();
    m.SetCaption(text.toStdString(), description); // the inductance's keeps its accuracy
    label->parentWidget()->show();                 // the panel's page need not be the one shown

    const QFont font = label->FittedFont();
    QVERIFY(font.pixelSize() >= ValueLabel::MinimumPixelSize);
    const QString shown = label->ShownText();
    QCOMPARE(label->Elided(), shown != text);
    if (label->Elided()) {
        QCOMPARE(font.pixelSize(), ValueLabel::MinimumPixelSize); // smaller first, elided only then
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    QVERIFY2(clearOfFrame(label).isEmpty(), qPrintable(clearOfFrame(label)));

    // After that paint: the whole text where the box shows less, then the description, in the tip;
    // the description for a screen reader, which always gets the whole text as value.
    QStringList tip;
    if (label->Elided())
        tip << text;
    if (!description.empty())
        tip << QString::fromStdString(description);
    QCOMPARE(label->toolTip(), tip.join(QLatin1Char('\n')));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
    QVERIFY(access);
    QCOMPARE(access->text(QAccessible::Value), text);
    if (!description.empty())
        QCOMPARE(access->text(QAccessible::Description), QString::fromStdString(description));
    m.SetCaption(caption, description);
}

// A box made narrower than its text elides it and puts the whole text into the tip, and wide
// again drops it, the accuracy staying; painting in between changes neither.
void ValueLabelTest::tipFollowsTheBoxSize()
{
    auto* induct = qobject_cast<ValueLabel*>(find<QLabel>("InduktPanel"));
    QVERIFY(induct);
    click("SpuleButton");
    const QString accuracy = QString::fromStdString(window->Form().coil.InduktPanel.Description());
    QVERIFY(accuracy.startsWith(QStringLiteral("Abweichung vom exakten Wert")));
    const QRect designed = induct->geometry();
    induct->grab();
    QCOMPARE(induct->toolTip(), accuracy);

    induct->resize(24, designed.height());
    induct->grab();
    QVERIFY(induct->Elided());
    QCOMPARE(induct->toolTip(), induct->text() + QLatin1Char('\n') + accuracy);

    induct->setGeometry(designed);
    induct->grab();
    QVERIFY(!induct->Elided());
    QCOMPARE(induct->toolTip(), accuracy);
    QCOMPARE(induct->accessibleDescription(), accuracy);
}

// A user's runaway: the pitch at its end, then fixed length at 2 turns and fixed pitch at 200 turns
// in turn, which grows the pitch and the length 100-fold a round, far past what their panels hold at
// the designed size. After every move each panel keeps clear of its frame.
void ValueLabelTest::runawayKeepsClearOfTheFrame()
{
    click("SpuleButton");
    const char* const panels[] = {"AnzPanel", "AbstPanel", "LngPanel", "DiamPanel", "InduktPanel"};
    auto check = [&] {
        for (const char* panel : panels) {
            const QString fault = clearOfFrame(qobject_cast<ValueLabel*>(find<QLabel>(panel)));
            if (!fault.isEmpty())
                return QString::fromLatin1(panel) + QLatin1Char(' ') + fault;
        }
        return QString();
    };
    key("AbstTrack", Qt::Key_End);
    for (int round = 0; round < 4; ++round)
        for (const auto& [mode, end] : {std::pair{"ModusRadioItem1", Qt::Key_Home}, {"ModusRadioItem0", Qt::Key_End}}) {
            QTest::mouseClick(find<QAbstractButton>(mode), Qt::LeftButton);
            key("AnzTrack", end);
            QVERIFY2(check().isEmpty(), qPrintable(check()));
        }
    QVERIFY2(text("LngPanel").size() > 10, qPrintable(text("LngPanel"))); // it did run away
}

QTEST_MAIN(ValueLabelTest)
#include "ValueLabelTest.moc"
