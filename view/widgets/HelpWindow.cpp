#include "view/widgets/HelpWindow.h"

#include "view/access/Accessibility.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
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

QTextBrowser* makeHelpWindow(QWidget* window)
{
    auto* browser = new GuideBrowser(window);
    browser->setObjectName(QString::fromLatin1(windowName));
    // A window of its own, but owned by the main window: it closes with it and never keeps the
    // program running alone.
    browser->setWindowFlag(Qt::Window);
    browser->setAttribute(Qt::WA_DeleteOnClose); // the parsed guide is freed when it is closed
    browser->setWindowTitle(QStringLiteral("tirafon – Kurzanleitung"));
    browser->setAccessibleName(QStringLiteral("Kurzanleitung"));
    Accessibility::ReadAsText(browser);
    browser->setOpenExternalLinks(false);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser);
    QObject::connect(escape, &QShortcut::activated, browser, &QWidget::close);

    browser->setSource(guideSource, QTextDocument::MarkdownResource);
    // Not the main window's transient: a window-modal message over the main window would block
    // the guide too, which F1 opens beside it to be read.
    browser->winId();
    browser->windowHandle()->setTransientParent(nullptr);

    const int frame = 2 * browser->frameWidth();
    const int margin = 2 * int(browser->document()->documentMargin());
    QSize size(pictureWidth + margin + frame + browser->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2,
               readingHeight);
    if (const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen())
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
    if (!browser)
        browser = makeHelpWindow(window);
    // A minimised guide comes back as it was before, in front and with the focus.
    browser->setWindowState(browser->windowState() & ~Qt::WindowMinimized);
    browser->show();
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
    return window->findChild<QTextBrowser*>(QString::fromLatin1(windowName), Qt::FindDirectChildrenOnly);
}

} // namespace HelpWindow
