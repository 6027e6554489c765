#include "view/widgets/HelpWindow.h"

#include "view/access/Accessibility.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// The guide as compiled in (view/CMakeLists.txt); its pictures lie beside it, so the relative
// links of the Markdown ("spule.png") resolve inside the resources.
const QUrl guideSource{QStringLiteral("qrc:/tirafon/anleitung/anleitung.md")};

constexpr const char* windowName = "HelpWindow";

// The screenshots are 792 px wide, the size of the main window's client area: the text is as
// wide as they are, so they show at their own size, and tall enough for a good part of a section.
constexpr int pictureWidth = 792;
constexpr int readingHeight = 680;

// The document position of the first line shown, which begins a margin's height below the top.
int topPosition(const QTextBrowser* browser)
{
    return browser->cursorForPosition(QPoint(0, int(browser->document()->documentMargin()))).position();
}

// Scrolls so that the line holding document position `position` is the first line shown, a
// margin's height below the top as the text's beginning is.
void scrollToPosition(QTextBrowser* browser, int position)
{
    const QTextBlock block = browser->document()->findBlock(position);
    // Laying the block out first: a resized document is laid out again only as it is shown.
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(block);
    qreal top = place.top();
    if (const QTextLayout* layout = block.layout())
        if (const QTextLine line = layout->lineForTextPosition(position - block.position()); line.isValid())
            top += line.y();
    browser->verticalScrollBar()->setValue(std::max(0, int(top - browser->document()->documentMargin())));
}

// A new width lays the text out again into other lines; the line the reader was at stays on top
// instead of whatever lies at the old scroll offset, a section or two away.
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const bool shown = isVisible() && document()->characterCount() > 1;
        const int reading = shown ? topPosition(this) : 0;
        QTextBrowser::resizeEvent(event);
        if (shown)
            scrollToPosition(this, reading);
    }
};

// The guide is a window without a parent: a child made a window of its own turns the main window's
// other children into native windows once it gets a native window itself (on X11 the banner and
// the page area became X windows of their own after F1). This holder, a child of the main window,
// owns it instead: the guide closes with the main window and goes with it, and never keeps the
// program running alone.
class GuideHolder : public QObject {
public:
    explicit GuideHolder(QWidget* window) : QObject(window)
    {
        setObjectName(QString::fromLatin1(windowName));
        window->installEventFilter(this);
    }
    ~GuideHolder() override { delete browser_; }

    // The holder of `window`, made on first use.
    static GuideHolder* Of(QWidget* window, bool make)
    {
        auto* holder = dynamic_cast<GuideHolder*>(
            window->findChild<QObject*>(QString::fromLatin1(windowName), Qt::FindDirectChildrenOnly));
        return holder || !make ? holder : new GuideHolder(window);
    }

    QTextBrowser* Browser() const { return browser_; }
    void Hold(QTextBrowser* browser) { browser_ = browser; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && browser_)
            browser_->close();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QTextBrowser> browser_;
};

// Beside the main window where the screen has room for it (right, else left), else over it; on
// the screen's available area in any case, so that its title bar, close button and scroll bar can
// be reached.
QPoint placeBeside(const QRect& main, QSize size, const QRect& screen)
{
    QPoint at(main.right() + 1, main.top());
    if (at.x() + size.width() > screen.right() + 1)
        at.setX(main.left() - size.width() >= screen.left() ? main.left() - size.width() : main.left());
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return at;
}

QTextBrowser* makeHelpWindow(QWidget* window)
{
    auto* browser = new GuideBrowser;
    GuideHolder::Of(window, true)->Hold(browser);
    browser->setObjectName(QString::fromLatin1(windowName));
    browser->setAttribute(Qt::WA_DeleteOnClose); // the parsed guide is freed when it is closed
    browser->setAttribute(Qt::WA_QuitOnClose, false);
    browser->setWindowTitle(QStringLiteral("tirafon – Kurzanleitung"));
    browser->setAccessibleName(QStringLiteral("Kurzanleitung"));
    Accessibility::ReadAsText(browser);
    browser->setOpenExternalLinks(false);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser);
    QObject::connect(escape, &QShortcut::activated, browser, &QWidget::close);

    browser->setSource(guideSource, QTextDocument::MarkdownResource);

    const int frame = 2 * browser->frameWidth();
    const int margin = 2 * int(browser->document()->documentMargin());
    QSize size(pictureWidth + margin + frame + browser->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2,
               readingHeight);
    // The rest of the screen is left for the title bar and frame the desktop adds.
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    browser->resize(size);
    return browser;
}

// Scrolls so that the section's heading is the first line shown, with the text cursor on it,
// so keyboard reading starts there too. Needs the window's final width, hence after show().
void scrollToSection(QTextBrowser* browser, GuideSection section)
{
    const QString heading = HelpWindow::Heading(section);
    QTextBlock target = browser->document()->begin();
    if (!heading.isEmpty())
        for (QTextBlock b = target; b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() > 0 && b.text() == heading) {
                target = b;
                break;
            }
    browser->setTextCursor(QTextCursor(target));
    scrollToPosition(browser, target.position());
}

} // namespace

void ShowGuide(QWidget* window, GuideSection section)
{
    QTextBrowser* browser = HelpWindow::Find(window);
    const bool made = !browser;
    if (made)
        browser = makeHelpWindow(window);
    // A minimised guide comes back as it was before, in front and with the focus.
    browser->setWindowState(browser->windowState() & ~Qt::WindowMinimized);
    browser->show();
    // Placed once shown, when the size of the frame round it is known; where the user moves it, it stays.
    if (const QScreen* screen = window->screen(); made && screen)
        browser->move(
            placeBeside(window->frameGeometry(), browser->frameGeometry().size(), screen->availableGeometry()));
    scrollToSection(browser, section);
    browser->raise();
    browser->activateWindow();
}

namespace HelpWindow {

QString Heading(GuideSection section)
{
    switch (section) {
    case GuideSection::Coil:
        return QStringLiteral("Induktivität von einlagigen Zylinderspulen");
    case GuideSection::Resonance:
        return QStringLiteral("Resonanzfrequenz eines Schwingkreises");
    case GuideSection::VarCap:
        return QStringLiteral("Einstellbereich von Drehkondensatoren");
    case GuideSection::Formulas:
        return QStringLiteral("Formeln");
    case GuideSection::Top:
        break;
    }
    return {};
}

QTextBrowser* Find(QWidget* window)
{
    const GuideHolder* holder = GuideHolder::Of(window, false);
    return holder ? holder->Browser() : nullptr;
}

} // namespace HelpWindow
