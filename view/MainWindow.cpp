#include "view/MainWindow.h"

#include "view/bind/Binder.h"
#include "view/access/RunningText.h"
#include "view/bind/UserLocale.h"
#include "view/style/Colours.h"
#include "view/style/ControlStyles.h"
#include "view/widgets/DialogFrame.h"
#include "view/widgets/HelpWindow.h"
#include "view/pages/Pages.h"
#include "view/widgets/VectorPicture.h"
#include "view/access/TabOrder.h"
#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/widgets/Pictures.h"
#include "view/widgets/ScrollBox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

using namespace Widgets;

namespace {

QBoxLayout* dock(QWidget* parent, QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QFrame* fixedPanel(const char* name, const QColor& colour, int width, int height)
{
    QFrame* panel = MakePanel(nullptr, name, {}, colour, false);
    if (width > 0)
        panel->setFixedWidth(width);
    if (height > 0)
        panel->setFixedHeight(height);
    return panel;
}

// Top to bottom; Alt+1 … Alt+5 press them in this order. Each is navigationButton in size, with
// navigationMargin to the bar's left and above the first and below the last.
constexpr QSize navigationButton{61, 43};
constexpr int navigationMargin = 8;
constexpr int navigationWidth = 81;

struct NavigationButton {
    const char* name;
    int y;
    const char* picture; // resource; empty for a caption
    const char* caption;
    const char* spoken;
    GroupButton WindowModel::*model;
};

const NavigationButton navigationButtons[] = {
    {"ResonanceButton", 8, ":/tirafon/nav-resonance", "f", "Schwingkreis", &WindowModel::ResonanceButton},
    {"VarCapButton", 60, ":/tirafon/nav-varcap", "C", "Drehkondensator", &WindowModel::VarCapButton},
    {"SpuleButton", 112, ":/tirafon/nav-coil", "L", "Spule", &WindowModel::SpuleButton},
    {"FormelButton", 164, ":/tirafon/nav-formula", "L = n²d²/l · K", "Formeln", &WindowModel::FormelButton},
    {"InfoButton", 216, "", "Info", "Info", &WindowModel::InfoButton},
};

// The designed place, moved onto the screen's available area as far as the window fits there;
// where the screen is smaller than the window, its top-left (title bar, banner, navigation) is
// what stays reachable.
QPoint onScreen(QPoint at, QSize size, const QRect& screen)
{
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
    return at;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromLatin1(WindowModel::Caption));
    setFont(DefaultFont());
    Colours::Fill(this, Colours::Face);
    form_.OnFault = [this](const std::string& message) { reportFault(QString::fromStdString(message)); };
    form_.Format.separator = UserDecimalSeparator();

    buildFrame();

    addShortcuts();

    form_.FormCreate();
    // The designed outer size 800 x 560 holds a client area of 792 x 533; frames differ between
    // desktops, so the client area is what is kept.
    resize(ClientSize);
    move(onScreen({form_.Left, form_.Top}, ClientSize, screen()->availableGeometry()));
}

void MainWindow::buildFrame()
{
    auto* top = dock(this, QBoxLayout::TopToBottom);

    // Banner: logo on the right, orange rule along the bottom.
    QFrame* banner = fixedPanel("BannerPanel", Colours::Banner, 0, 49);
    auto* bannerLayout = dock(banner, QBoxLayout::TopToBottom);
    auto* bannerRow = dock(nullptr, QBoxLayout::LeftToRight);
    bannerRow->addStretch();
    QFrame* logoPanel = fixedPanel("LogoPanel", Colours::Banner, 96, 0);
    MakePicture(logoPanel, "LogoImage", {0, 4, 78, 40}, QStringLiteral(":/tirafon/logo"));
    bannerRow->addWidget(logoPanel);
    bannerLayout->addLayout(bannerRow, 1);
    bannerLayout->addWidget(fixedPanel("BannerRule", Colours::BannerRule, 0, 4));
    top->addWidget(banner);

    // Body: spacer, then navigation bar and content area side by side, the status bar below.
    QFrame* body = fixedPanel("BodyPanel", Colours::Body, 0, 0);
    // In the window before the status bar is made: the bar measures its font when made, and would
    // otherwise load the application's default font, which nothing in the window shows.
    top->addWidget(body, 1);
    auto* bodyLayout = dock(body, QBoxLayout::TopToBottom);
    bodyLayout->addWidget(fixedPanel("BodySpacer", Colours::Face, 0, 12));
    auto* middle = dock(nullptr, QBoxLayout::LeftToRight);
    bodyLayout->addLayout(middle, 1);
    auto* status = new QStatusBar(body);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setFixedHeight(19);
    status->setSizeGripEnabled(false); // always empty; the window's frame resizes it
    Colours::Fill(status, Colours::Face);
    bodyLayout->addWidget(status);

    middle->addWidget(buildNavigation());

    // Content area: the notebook above the notes strip. The pages are filled when first shown.
    QFrame* content = fixedPanel("ContentPanel", Colours::Content, 0, 0);
    auto* contentLayout = dock(content, QBoxLayout::TopToBottom);
    pages_ = new QStackedWidget(content);
    pages_->setObjectName(QStringLiteral("register"));
    for (const std::string& name : form_.Register.PageNames()) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(name));
        pages_->addWidget(page);
    }
    Binder::Bind(form_.Register, pages_, [this](int index) {
        takeFocusFromPages();
        buildPage(index);
    });
    contentLayout->addWidget(pages_, 1);
    contentLayout->addWidget(buildNotes());
    middle->addWidget(content, 1);
}

QWidget* MainWindow::buildNavigation()
{
    QFrame* navigation = fixedPanel("NavigationPanel", Colours::Body, navigationWidth, 0);
    auto* buttons = new QWidget;
    const int lastY = navigationButtons[std::size(navigationButtons) - 1].y;
    buttons->setFixedSize(navigationWidth, lastY + navigationButton.height() + navigationMargin);
    int digit = 0;
    for (const NavigationButton& nav : navigationButtons) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(QString::fromLatin1(nav.name));
        button->setGeometry({{navigationMargin, nav.y}, navigationButton});
        button->setAutoRaise(true);
        MakeFlat(button, Colours::Body);
        button->setText(QString::fromUtf8(nav.caption));
        if (*nav.picture) {
            button->setIcon(VectorIcon(QString::fromLatin1(nav.picture), {59, 41}));
            button->setIconSize({59, 41});
        } else {
            button->setFont(Font(Family::Arial, 13));
        }
        button->setAccessibleName(QString::fromUtf8(nav.spoken));
        Binder::Bind(binding_, form_.*nav.model, button);
        // The buttons never take the focus, so Tab cannot reach them; Alt+digit presses one at
        // once (a button's own shortcut would click only 100 ms later, after a click the user
        // made meanwhile). The tip tells the mouse user, and a screen reader reads it as description.
        const QKeySequence key(Qt::ALT | Qt::Key(Qt::Key_1 + digit++));
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        button->setToolTip(button->accessibleName() + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
    }
    QScrollArea* scroll = MakeScrollBox(navigation, "NavigationBox", buttons);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its buttons never take the focus, so as a tab stop it would show nothing; the wheel still
    // scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    dock(navigation, QBoxLayout::TopToBottom)->addWidget(scroll);
    return navigation;
}

QWidget* MainWindow::buildNotes()
{
    QFrame* notes = fixedPanel("NotesPanel", Colours::Panel, 0, 41);
    auto* notesLayout = dock(notes, QBoxLayout::TopToBottom);
    notesLayout->addWidget(fixedPanel("NotesRule", Colours::Rule, 0, 2));
    QFrame* cover = fixedPanel("Deckpanel", Colours::Content, 0, 0);
    notesLayout->addWidget(cover, 1);
    QSizePolicy keepPlace = cover->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true); // the rule stays on top when the cover is hidden
    cover->setSizePolicy(keepPlace);
    // The label and the boxes are made when the cover first hides (their bold and regular fonts
    // are two of the start's font matches), then kept with their text.
    Binder::BindCover(form_.Deckpanel, cover, [this, notes] {
        QList<QWidget*> covered{
            MakeLabel(notes, "NotesLabel", {28, 12}, QStringLiteral("Notizen"), Font(Family::SansSerif, 11, true))};
        for (int i = 0; i < 4; ++i) {
            auto* edit = new QLineEdit(notes);
            edit->setObjectName(QStringLiteral("NoteBox%1").arg(i + 1));
            edit->setGeometry(104 + 136 * i, 8, 121, 21);
            edit->setAccessibleName(QStringLiteral("Notiz %1").arg(i + 1));
            covered << edit;
            notes_ << edit;
        }
        return covered;
    });
    return notes;
}

void MainWindow::addShortcuts()
{
    // F1: the guide inside the program, at the section of the page shown.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &MainWindow::showGuide);
    // Ctrl+C: the calculator page's inputs and results as one line. A note box with the focus takes
    // the key itself (a line edit claims its copy key before any shortcut), so it keeps its copy.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] {
        if (const std::string line = form_.CopyLine(); !line.empty())
            CopyText(QString::fromStdString(line));
    });
}

void MainWindow::showGuide()
{
    ShowGuide(this, PageTable[form_.Register.PageIndex()].guide);
}

void MainWindow::buildPage(int index)
{
    if (built_[index])
        return;
    built_[index] = true;
    PageTable[index].build(binding_, pages_->widget(index));
}

// A page switch leaves the focus on no control of the new page: Qt would hand it to the new page's
// first slider, which the user did not choose and whose arrow keys would then move it. The window
// takes it from the old page before the switch, once, and holds it at start-up (or Qt would focus
// the first slider when the window is activated). A note box keeps it.
void MainWindow::takeFocusFromPages()
{
    // The window's own focus child counts while it is inactive too: Qt gives the focus back to it
    // when the window is activated.
    QWidget* held = focusWidget();
    if (held != this && (!held || pages_->isAncestorOf(held)))
        setFocus(Qt::OtherFocusReason);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // Tab walks the shown page in reading order, then the usable note boxes, and comes round; from
    // the window itself (after a page switch, at start-up) it enters the page. Qt's own chain would
    // skip the range buttons (no focus by click) and hold the pages in the order they were built.
    QList<QWidget*> stops;
    for (QWidget* w : ReadingOrder(pages_->currentWidget()) + notes_)
        if (w->isEnabled() && w->isVisible())
            stops << w;
    if (QWidget* to = NextStop(stops, focusWidget(), next)) {
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    form_.Deliver([this] { form_.FormShow(); });
}

namespace {

// A fault raised by a press on a slider's track opens the message while the button is down. The
// window, blocked by the message, never sees the release, so the slider would go on paging by
// itself, unfocused, storing values its page never shows. It is released here instead; a slider
// that is not pressed ignores the release.
void releasePressedSliders(QWidget* window)
{
    for (QSlider* slider : window->findChildren<QSlider*>()) {
        const QPointF at = slider->rect().center();
        // Posted: the press that faulted is still being handled and starts its repeat after this.
        QCoreApplication::postEvent(slider, new QMouseEvent(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
}

} // namespace

void MainWindow::reportFault(const QString& message)
{
    releasePressedSliders(this);
    // Window-modal and not blocking: the event runs to its end, the program keeps running.
    auto* box =
        new QMessageBox(QMessageBox::Critical, windowTitle(), message + QStringLiteral("."), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("FaultMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Qt makes a window-modal message box a sheet, which on Wayland gets neither title bar nor frame
    // (Qt decorates dialogs there, not sheets); a dialog is decorated like the main window. Its
    // button row spans the message (QMessageBox sets its own fixed size from its contents).
    FrameFixedDialog(box, box->findChild<QDialogButtonBox*>());
    // The message blocks the window's own keys, so it offers the two a user still expects: F1, the
    // guide at the page's section, above the message; Ctrl+C, the message's text, as desktop
    // message boxes copy theirs.
    connect(new QShortcut(QKeySequence::HelpContents, box), &QShortcut::activated, this, &MainWindow::showGuide);
    connect(new QShortcut(QKeySequence::Copy, box), &QShortcut::activated, box, [box] { CopyText(box->text()); });
    box->open();
}
