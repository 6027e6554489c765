// The guide inside the program: opened at the page's section, with its pictures from the
// resources, in a modeless window that Escape closes, and not made before it is asked for.

#include "view/MainWindow.h"
#include "view/widgets/HelpWindow.h"
#include "view/pages/Pages.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QWindow>

#include <memory>

#ifndef TIRAFON_SOURCE_DIR
#error "TIRAFON_SOURCE_DIR is set by the build"
#endif

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window_.reset(); }

    void opensAtPageSection_data();
    void opensAtPageSection();
    void oneWindowMovesToTheNextSection();
    void picturesComeFromTheResources();
    void modelessAndClosedByEscape();
    void nothingMadeBeforeAsked();
    void minimisedComesBack();
    void resizeKeepsTheReadingPlace();
    void readsAsRunningText();

    void closesAndGoesWithTheWindow();
    void leavesTheMainWindowWithoutNativeChildren();
    void staysOnTheScreen_data();
    void staysOnTheScreen();

private:
    static QList<QTextBrowser*> guides()
    {
        QList<QTextBrowser*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(w))
                found << browser;
        return found;
    }
    QTextBrowser* open(GuideSection section)
    {
        ShowGuide(window_.get(), section);
        QTextBrowser* browser = HelpWindow::Find(window_.get());
        if (browser && !QTest::qWaitForWindowExposed(browser))
            return nullptr;
        return browser;
    }
    // The text block at the top of the visible part of the guide.
    static QString firstShownBlock(QTextBrowser* browser) { return browser->cursorForPosition({8, 8}).block().text(); }

    std::unique_ptr<QWidget> window_;
};

void HelpWindowTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("MainWindow"));
    window_->resize(400, 300);
    window_->show();
    window_->activateWindow(); // under X without a window manager, nothing else would
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HelpWindowTest::opensAtPageSection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("coil") << int(WindowModel::spule) << "Induktivität von einlagigen Zylinderspulen";
    QTest::newRow("resonance") << int(WindowModel::schwingkreis) << "Resonanzfrequenz eines Schwingkreises";
    QTest::newRow("variable capacitor") << int(WindowModel::drehko) << "Einstellbereich von Drehkondensatoren";
    QTest::newRow("formulas") << int(WindowModel::formeln) << "Formeln";
    QTest::newRow("start page: the top") << int(WindowModel::eingang) << "tirafon – Kurzanleitung";
    QTest::newRow("info page: the top") << int(WindowModel::info) << "tirafon – Kurzanleitung";
}

// The section's heading is the first line shown and holds the text cursor, in a German-titled
// window of its own, wide enough for the screenshots where the screen allows.
void HelpWindowTest::opensAtPageSection()
{
    QFETCH(int, page);
    QFETCH(QString, heading);
    QTextBrowser* browser = open(PageTable[page].guide);
    QVERIFY(browser);
    QVERIFY(browser->isWindow());
    QCOMPARE(browser->windowTitle(), QStringLiteral("tirafon – Kurzanleitung"));
    QCOMPARE(firstShownBlock(browser), heading);
    QCOMPARE(browser->textCursor().block().text(), heading);
    QVERIFY(browser->textCursor().block().blockFormat().headingLevel() > 0);
    if (heading.startsWith(QStringLiteral("tirafon")))
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    const QSize room = browser->screen()->availableSize() * 9 / 10;
    QVERIFY(browser->width() >= std::min(792, room.width()));
    QVERIFY(browser->height() >= std::min(600, room.height()));
}

// F1 on another page while the guide is open moves the same window there.
void HelpWindowTest::oneWindowMovesToTheNextSection()
{
    QPointer<QTextBrowser> first = open(GuideSection::Formulas);
    QVERIFY(first);
    QTextBrowser* second = open(GuideSection::Coil);
    QCOMPARE(second, first.data());
    QCOMPARE(firstShownBlock(second), QStringLiteral("Induktivität von einlagigen Zylinderspulen"));
    QCOMPARE(guides().size(), 1);
}

// The guide is the one of this build, and each of its pictures loads from the resources at the
// screenshot's size.
void HelpWindowTest::picturesComeFromTheResources()
{
    QTextBrowser* browser = open(GuideSection::Top);
    QVERIFY(browser);
    QFile source(QStringLiteral(TIRAFON_SOURCE_DIR "/docs/anleitung.md"));
    QFile compiledIn(QStringLiteral(":/tirafon/anleitung/anleitung.md"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(compiledIn.open(QIODevice::ReadOnly));
    QCOMPARE(compiledIn.readAll(), source.readAll());
    QCOMPARE(browser->source().scheme(), QStringLiteral("qrc"));

    QStringList pictures;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString name = it.fragment().charFormat().toImageFormat().name();
                pictures << name;
                const QVariant data = browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
                // Once laid out, the document holds the decoded picture; before, the file's bytes.
                const QImage image =
                    data.canConvert<QPixmap>() ? data.value<QPixmap>().toImage() : QImage::fromData(data.toByteArray());
                QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" does not load")));
                QCOMPARE(image.size(), QSize(792, 533));
            }
    QCOMPARE(pictures, QStringList({"spule.png", "schwingkreis.png", "drehko.png"}));
}

// The main window stays usable while the guide is open; Escape closes the guide, and the next
// request makes it anew.
void HelpWindowTest::modelessAndClosedByEscape()
{
    auto* button = new QPushButton(QStringLiteral("x"), window_.get());
    button->setObjectName(QStringLiteral("probe"));
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QPointer<QTextBrowser> browser = open(GuideSection::Resonance);
    QVERIFY(browser);
    QCOMPARE(browser->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    browser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(browser));
    QTest::keyClick(browser, Qt::Key_Escape);
    QTRY_VERIFY(browser.isNull());
    QVERIFY(window_->isVisible());
    QVERIFY(open(GuideSection::Top));
}

// Until the guide is asked for, no help window and no text document exist.
void HelpWindowTest::nothingMadeBeforeAsked()
{
    QVERIFY(!HelpWindow::Find(window_.get()));
    QVERIFY(guides().isEmpty());
    QVERIFY(window_->findChildren<QTextDocument*>().isEmpty());
    QVERIFY(open(GuideSection::Top));
    QVERIFY(HelpWindow::Find(window_.get()));
}

// A minimised guide asked for again is shown, in front and with the focus, at the new section.
void HelpWindowTest::minimisedComesBack()
{
    QTextBrowser* browser = open(GuideSection::Top);
    QVERIFY(browser);
    browser->showMinimized();
    QTRY_VERIFY(browser->isMinimized());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    QCOMPARE(open(GuideSection::VarCap), browser);
    QVERIFY(!browser->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(browser));
    QCOMPARE(firstShownBlock(browser), QStringLiteral("Einstellbereich von Drehkondensatoren"));
}

// Narrower and wider again, the text flows into other lines; the line at the top stays there.
void HelpWindowTest::resizeKeepsTheReadingPlace()
{
    QTextBrowser* browser = open(GuideSection::Resonance);
    QVERIFY(browser);
    const QString heading = QStringLiteral("Resonanzfrequenz eines Schwingkreises");
    QCOMPARE(firstShownBlock(browser), heading);
    for (int width : {420, 300, 900, browser->width()}) {
        browser->resize(width, browser->height());
        QCOMPARE(firstShownBlock(browser), heading);
        QTest::qWait(20); // a lazily laid out rest of the document must not move it either
        QCOMPARE(firstShownBlock(browser), heading);
    }
}

// A screen reader gets the guide as running text: no marks of Qt's where table cells and frames
// begin and end, each picture as its alternative text; the caret where the section opened.
void HelpWindowTest::readsAsRunningText()
{
    QTextBrowser* browser = open(GuideSection::VarCap);
    QVERIFY(browser);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kurzanleitung"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString read = text->text(0, text->characterCount());
    for (QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ObjectReplacementCharacter)})
        QVERIFY2(!read.contains(mark),
                 qPrintable(QStringLiteral("U+%1 in the text").arg(mark.unicode(), 4, 16, QLatin1Char('0'))));
    for (const char* alternative : {"Spulenseite", "Schwingkreisseite", "Drehkondensatorseite"})
        QVERIFY2(read.contains(QLatin1String(alternative)), alternative);
    QVERIFY(read.contains(QStringLiteral("Schwingkreis mit blauem f\nResonanzfrequenz eines Schwingkreises")));

    const QString heading = QStringLiteral("Einstellbereich von Drehkondensatoren");
    QCOMPARE(read.mid(text->cursorPosition(), heading.size()), heading);
    // And back: the caret set by the reader lands in the document at the same text.
    const int picture = int(read.indexOf(QStringLiteral("Spulenseite")));
    text->setCursorPosition(picture + int(read.mid(picture).indexOf(QLatin1Char('\n'))) + 1);
    QVERIFY(!browser->textCursor().block().text().isEmpty());
    QCOMPARE(read.mid(text->cursorPosition(), browser->textCursor().block().text().size()),
             browser->textCursor().block().text());
}

// The guide closes when the main window does, so it never keeps the program running alone, and
// goes when the main window goes.
void HelpWindowTest::closesAndGoesWithTheWindow()
{
    QPointer<QTextBrowser> browser = open(GuideSection::Top);
    QVERIFY(browser);
    QVERIFY(!browser->testAttribute(Qt::WA_QuitOnClose));
    window_->close();
    QTRY_VERIFY(browser.isNull());
    window_->show();
    browser = open(GuideSection::Top);
    QVERIFY(browser);
    window_.reset();
    QVERIFY(browser.isNull());
}

// F1 opens the guide and leaves the main window as it was: no child of it becomes a native window
// (on X11, `xwininfo -tree` showed the banner and the page area as windows of their own).
void HelpWindowTest::leavesTheMainWindowWithoutNativeChildren()
{
    window_.reset();
    MainWindow main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const auto nativeChildren = [&main] {
        QStringList native;
        for (QWidget* child : main.findChildren<QWidget*>())
            if (!child->isWindow() && child->internalWinId())
                native << child->objectName();
        return native;
    };
    QCOMPARE(nativeChildren(), QStringList());
    QTest::keyClick(&main, Qt::Key_F1);
    QTextBrowser* browser = HelpWindow::Find(&main);
    QVERIFY(browser);
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    QCOMPARE(nativeChildren(), QStringList());
    QVERIFY(!browser->windowHandle()->transientParent()); // a message over the main window leaves it usable
}

void HelpWindowTest::staysOnTheScreen_data()
{
    QTest::addColumn<QString>("corner"); // where the main window stands on the screen
    for (const char* corner : {"top left", "top right", "bottom right", "centre"})
        QTest::newRow(corner) << corner;
}

// Wherever the main window stands, the whole guide is on the screen's available area, beside the
// main window where there is room, else over it; on a small screen (tested under Xvfb at 1024 x 768
// and 640 x 480) too.
void HelpWindowTest::staysOnTheScreen()
{
    QFETCH(QString, corner);
    const QRect screen = window_->screen()->availableGeometry();
    window_->resize(std::min(792, screen.width()), std::min(533, screen.height()));
    QRect main = window_->frameGeometry();
    if (corner == QLatin1String("top right"))
        main.moveTopRight(screen.topRight());
    else if (corner == QLatin1String("bottom right"))
        main.moveBottomRight(screen.bottomRight());
    else if (corner == QLatin1String("centre"))
        main.moveCenter(screen.center());
    else
        main.moveTopLeft(screen.topLeft());
    window_->move(main.topLeft());
    QTRY_COMPARE(window_->frameGeometry().topLeft(), main.topLeft());
    main = window_->frameGeometry();

    QTextBrowser* browser = open(GuideSection::Coil);
    QVERIFY(browser);
    QTRY_VERIFY(browser->frameGeometry().isValid());
    const QRect guide = browser->frameGeometry();
    QVERIFY2(screen.contains(guide), qPrintable(QStringLiteral("guide %1,%2 %3x%4 on %5x%6")
                                                    .arg(guide.x())
                                                    .arg(guide.y())
                                                    .arg(guide.width())
                                                    .arg(guide.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    // Level with the main window as far as the screen allows, and beside it or over it.
    QCOMPARE(guide.top(), std::clamp(main.top(), screen.top(), screen.bottom() + 1 - guide.height()));
    const bool beside = guide.left() == main.right() + 1 || guide.right() + 1 == main.left();
    const bool over = guide.left() == std::clamp(main.left(), screen.left(), screen.right() + 1 - guide.width());
    QVERIFY2(beside || over, "neither beside nor over the main window");
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
