// Every text of the window against what is drawn behind it, measured in a grab of the window on
// every page: under the desktop's palette (the default one, or in separate runs a dark style or
// platform theme) and under a dark palette the application is given. The colours come from the
// pixels, never from a palette, so whatever a style draws on its own is measured too.

#include "support/WindowDriver.h"
#include "view/style/Colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <optional>

namespace {

// Texts whose laid-out colours are below 4.5 : 1 on their laid-out ground; for them the window
// must show exactly those colours, whatever the desktop's.
struct AsLaidOut {
    const char* name;
    QColor text, ground;
};
const AsLaidOut asLaidOut[] = {
    {"FormulasHeading", {0xB7, 0x00, 0x00}, {0xCC, 0xCC, 0xCC}}, // 4.3 : 1
    {"StartTitle", {0xE1, 0xE1, 0xE1}, {0xCC, 0xCC, 0xCC}},      // the program's name as a logo
    {"StartSubtitle", {0x80, 0x80, 0x80}, {0xCC, 0xCC, 0xCC}},
    {"InfoVersion", {0x82, 0x82, 0x82}, {0xCC, 0xCC, 0xCC}},
    {"Client", {0x66, 0x66, 0x66}, {0xDD, 0xDD, 0xDD}}, // the band scale's texts and ticks, 4.2 : 1
};

const AsLaidOut* laidOut(const QString& name)
{
    for (const AsLaidOut& a : asLaidOut)
        if (name == QLatin1String(a.name))
            return &a;
    return nullptr;
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// What a text's box shows: its most frequent colour is the ground, the colour that stands out
// most from it is the text (the full-coverage pixels of the glyphs' stems).
struct Measured {
    QColor ground, text;
    double contrast = 1;
};

Measured measure(const QImage& image, const QRect& box)
{
    std::map<QRgb, int> count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[image.pixel(x, y) | 0xFF000000u];
    Measured m;
    if (count.empty())
        return m;
    QRgb ground = count.begin()->first;
    for (const auto& [rgb, n] : count)
        if (n > count[ground])
            ground = rgb;
    m.ground = QColor::fromRgb(ground);
    m.text = m.ground;
    for (const auto& [rgb, n] : count) {
        Q_UNUSED(n);
        const double c = Colours::Contrast(QColor::fromRgb(rgb), m.ground);
        if (c > m.contrast) {
            m.contrast = c;
            m.text = QColor::fromRgb(rgb);
        }
    }
    return m;
}

// The box a widget's text occupies, in its own coordinates; empty: it shows no text.
QRect textBox(QWidget* w)
{
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        const QRect inside =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return metrics.boundingRect(inside, flags, label->text()) & inside;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return metrics.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, radio->text()) & contents;
    }
    if (auto* button = qobject_cast<QToolButton*>(w)) {
        if (button->text().isEmpty() || !button->icon().isNull())
            return {};
        // Inside the bevel a latched button draws; a latched caption may sit a pixel lower.
        const QRect inside = button->rect().adjusted(3, 3, -3, -3);
        return metrics.boundingRect(inside, Qt::AlignCenter, button->text()).adjusted(-1, -1, 1, 1) & inside;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().isEmpty())
            return {};
        const QRect inside = edit->rect().adjusted(3, 3, -3, -3);
        return metrics.boundingRect(inside, Qt::AlignLeft | Qt::AlignVCenter, edit->text()) & inside;
    }
    return {};
}

QPalette darkPalette()
{
    // window text, button, light, dark, mid, text, bright text, base, window
    return QPalette(QColor(0xEE, 0xEE, 0xEE), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                    QColor(0x10, 0x10, 0x10), QColor(0x25, 0x25, 0x25), QColor(0xF5, 0xF5, 0xF5), Qt::white,
                    QColor(0x1E, 0x1E, 0x1E), QColor(0x2D, 0x2D, 0x2D));
}

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 && palette.color(QPalette::WindowText).lightness() > 128;
}

} // namespace

class ContrastTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void contrastOfColours_data();
    void contrastOfColours();
    void everyTextOnEveryPage_data();
    void everyTextOnEveryPage();
    void cleanup();

private:
    // Measures one text-bearing widget in a fresh grab (scrolled into view first) and checks it.
    void check(QWidget* w, const QString& where);
    void checkBox(const QString& name, const QString& where, QWidget* w, const QRect& box);
    QPalette desktop_;
    QSet<QString> measured_;
};

void ContrastTest::initTestCase()
{
    desktop_ = QApplication::palette();
    // A run under a desktop theme means nothing if the theme did not load.
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        QCOMPARE(QApplication::style()->name().toLower(), qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower());
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE") || qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        QVERIFY2(isDark(desktop_), "the desktop's dark theme did not take effect");
}

void ContrastTest::contrastOfColours_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("contrast");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("#767676 on white, just readable") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("white on #666666") << QColor(Qt::white) << QColor(0x66, 0x66, 0x66) << 5.74;
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(0xFF, 0xFF, 0x00) << 19.56;
    QTest::newRow("near-white on #EEEEEE (a dark theme's text)")
        << QColor(0xFC, 0xFC, 0xFC) << QColor(0xEE, 0xEE, 0xEE) << 1.13;
}

void ContrastTest::contrastOfColours()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, contrast);
    QVERIFY2(qAbs(Colours::Contrast(a, b) - contrast) < 0.01, qPrintable(QString::number(Colours::Contrast(a, b))));
    QVERIFY(qAbs(Colours::Contrast(b, a) - contrast) < 0.01);
}

void ContrastTest::everyTextOnEveryPage_data()
{
    QTest::addColumn<bool>("darkApplicationPalette");
    QTest::newRow("the desktop's palette") << false;
    QTest::newRow("a dark palette set by the application") << true;
}

void ContrastTest::cleanup()
{
    if (window)
        Close();
    QApplication::setPalette(desktop_);
}

void ContrastTest::checkBox(const QString& name, const QString& where, QWidget* w, const QRect& box)
{
    const QImage grab = window->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QRect inWindow(w->mapTo(window, box.topLeft()), box.size());
    // whole device pixels inside the box only, so no neighbour's edge is counted
    const QRect device = QRectF(QPointF(inWindow.topLeft()) * ratio, QSizeF(inWindow.size()) * ratio)
                             .adjusted(0.5, 0.5, -0.5, -0.5)
                             .toRect() &
                         grab.rect();
    const Measured m = measure(grab, device);
    measured_ << name;
    const QString what = QStringLiteral("%1 on %2: text %3 on %4, %5 : 1")
                             .arg(name, where, m.text.name(), m.ground.name(), QString::number(m.contrast, 'f', 2));
    if (const AsLaidOut* a = laidOut(name)) {
        QVERIFY2(near(m.text, a->text) && near(m.ground, a->ground),
                 qPrintable(what + QStringLiteral(", laid out %1 on %2").arg(a->text.name(), a->ground.name())));
        return;
    }
    QVERIFY2(m.contrast >= 4.5, qPrintable(what));
}

void ContrastTest::check(QWidget* w, const QString& where)
{
    const QRect box = textBox(w);
    if (box.isEmpty())
        return;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p);
            scroll && scroll->widget() && scroll->widget()->isAncestorOf(w))
            scroll->ensureWidgetVisible(w, 0, 0);
    checkBox(w->objectName(), where, w, box);
}

void ContrastTest::everyTextOnEveryPage()
{
    QFETCH(bool, darkApplicationPalette);
    if (darkApplicationPalette)
        QApplication::setPalette(darkPalette());
    QVERIFY(Open());
    auto* pages = find<QStackedWidget>("register");
    auto* cover = find<QWidget>("Deckpanel");

    // The start page as launched, then each page through its button; the coil page also with its
    // warning shown (diameter far above the length).
    const char* const buttons[] = {nullptr,       "ResonanceButton", "VarCapButton",
                                   "SpuleButton", "FormelButton",    "InfoButton"};
    measured_.clear();
    for (const char* button : buttons) {
        if (button)
            click(button);
        if (button && qstrcmp(button, "SpuleButton") == 0) {
            key("DiamTrack", Qt::Key_End);
            key("LngTrack", Qt::Key_Home);
            QVERIFY(find<QWidget>("RatioWarningPanel")->isVisible());
        }
        QWidget* page = pages->currentWidget();
        const QString where = page->objectName();
        if (!cover->isVisible()) {
            for (const char* note : {"NoteBox1", "NoteBox2", "NoteBox3", "NoteBox4"}) {
                auto* edit = find<QLineEdit>(note);
                if (edit->text().isEmpty())
                    QTest::keyClicks(edit, QStringLiteral("3,3 uH"));
                check(edit, where);
            }
            check(find<QLabel>("NotesLabel"), where);
        }
        // latched on the info page, unlatched elsewhere
        check(find<QWidget>("InfoButton"), where);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible() || textBox(w).isEmpty())
                continue;
            check(w, where);
        }
        if (QWidget* scale = page->findChild<QWidget*>(QStringLiteral("Client"))) {
            // labels and ticks on the upper strip, band names below the bars
            checkBox(scale->objectName(), where, scale, {0, 2, scale->width(), 28});
            checkBox(scale->objectName(), where, scale, {0, 69, scale->width(), scale->height() - 69});
        }
        if (QTest::currentTestFailed())
            return;
    }
    // Each kind of text on each page was found and measured.
    for (const char* name : {"StartTitle",
                             "ResonanceHeading",
                             "skFPanel",
                             "skCLabel",
                             "sk60",
                             "sk600",
                             "Client",
                             "CapacitorCaption",
                             "cDiffPanel",
                             "ser1",
                             "cSerLabel",
                             "InduktPanel",
                             "AnzLabel",
                             "RatioWarningPanel",
                             "ModusRadioItem0",
                             "QuellenRadioItem1",
                             "QuellenLabel",
                             "FormulasHeading",
                             "ThomsonCaption",
                             "ThomsonCapacitanceLegend",
                             "InfoVersion",
                             "GuideAddress",
                             "NotesLabel",
                             "NoteBox4",
                             "InfoButton"})
        QVERIFY2(measured_.contains(QString::fromLatin1(name)), name);
}

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
