#include "view/MainWindow.h"

#include "view/Accessibility.h"
#include "view/Binder.h"
#include "view/Binding.h"
#include "view/Colours.h"
#include "view/Pages.h"
#include "view/Widgets.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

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

struct NavigationButton {
    const char* name;
    int y;
    const char* picture; // resource; empty for a caption
    const char* caption;
    GroupButton TForm1::*model;
};

const NavigationButton navigationButtons[] = {
    {"SpeedButton2", 8, ":/tirafon/nav-resonance.svg", "f", &TForm1::SpeedButton2},
    {"SpeedButton3", 60, ":/tirafon/nav-varcap.svg", "C", &TForm1::SpeedButton3},
    {"SpuleButton", 112, ":/tirafon/nav-coil.svg", "L", &TForm1::SpuleButton},
    {"FormelButton", 164, ":/tirafon/nav-formula.svg", "L = n²d²/l · K", &TForm1::FormelButton},
    {"InfoButton", 216, "", "Info", &TForm1::InfoButton},
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(TForm1::Caption));
    setFont(DefaultFont());
    Paint(this, Colours::Face);
    form_.OnFault = [this](const std::string& message) { reportFault(QString::fromStdString(message)); };
    form_.SetFocusPort(focus_);

    buildFrame();

    form_.FormCreate();
    // The outer size 800 x 560 of the original platform is a client area of 792 x 533; frames
    // differ between desktops, so the client area is what is kept.
    resize(ClientSize);
    move(form_.Left, form_.Top);
    Accessibility::Apply(this);
}

void MainWindow::buildFrame()
{
    auto* top = dock(this, QBoxLayout::TopToBottom);

    // Banner: logo on the right, orange rule along the bottom.
    QFrame* banner = fixedPanel("Panel1", Colours::Banner, 0, 49);
    auto* bannerLayout = dock(banner, QBoxLayout::TopToBottom);
    auto* bannerRow = dock(nullptr, QBoxLayout::LeftToRight);
    bannerRow->addStretch();
    QFrame* logoPanel = fixedPanel("Panel9", Colours::Banner, 96, 0);
    MakePicture(logoPanel, "Image1", {0, 4, 78, 40}, QStringLiteral(":/tirafon/logo.svg"));
    bannerRow->addWidget(logoPanel);
    bannerLayout->addLayout(bannerRow, 1);
    bannerLayout->addWidget(fixedPanel("Panel8", Colours::BannerRule, 0, 4));
    top->addWidget(banner);

    // Body: spacer, then navigation bar and content area side by side, the status bar below.
    QFrame* body = fixedPanel("Panel2", Colours::Body, 0, 0);
    auto* bodyLayout = dock(body, QBoxLayout::TopToBottom);
    bodyLayout->addWidget(fixedPanel("Panel14", Colours::Face, 0, 12));
    auto* middle = dock(nullptr, QBoxLayout::LeftToRight);
    bodyLayout->addLayout(middle, 1);
    auto* status = new QStatusBar(body);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFixedHeight(19);
    Paint(status, Colours::Face);
    bodyLayout->addWidget(status);
    top->addWidget(body, 1);

    Binding binding{form_, focus_};
    QFrame* navigation = fixedPanel("Panel3", Colours::Body, 81, 0);
    auto* buttons = new QWidget;
    buttons->setFixedSize(81, 216 + 43 + 8);
    for (const NavigationButton& nav : navigationButtons) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(QString::fromLatin1(nav.name));
        button->setGeometry(8, nav.y, 61, 43);
        button->setAutoRaise(true);
        Colours::MakeFlat(button, Colours::Body);
        button->setText(QString::fromUtf8(nav.caption));
        if (*nav.picture) {
            button->setIcon(QIcon(QString::fromLatin1(nav.picture)));
            button->setIconSize({59, 41});
        } else {
            button->setFont(Font(Family::Arial, 13));
        }
        Binder::Bind(binding, form_.*nav.model, button);
    }
    QScrollArea* scroll = MakeScrollBox(navigation, "ScrollBox1", buttons);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its buttons never take the focus, so as a tab stop it would show nothing; the wheel still
    // scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    dock(navigation, QBoxLayout::TopToBottom)->addWidget(scroll);
    middle->addWidget(navigation);

    // Content area: the notebook above the notes strip.
    QFrame* content = fixedPanel("Panel4", Colours::Content, 0, 0);
    auto* contentLayout = dock(content, QBoxLayout::TopToBottom);
    auto* pages = new QStackedWidget(content);
    pages->setObjectName(QStringLiteral("register"));
    for (QWidget* page : {BuildCoilPage(binding), BuildResonancePage(binding), BuildVarCapPage(binding),
                          BuildStartPage(binding), BuildFormulasPage(binding), BuildInfoPage(binding)})
        pages->addWidget(page);
    Binder::Bind(form_.Register, pages);
    focus_.SetPages(pages);
    contentLayout->addWidget(pages, 1);

    QFrame* notes = fixedPanel("Panel6", Colours::Panel, 0, 41);
    MakeLabel(notes, "Label45", {28, 12}, QStringLiteral("Notizen"), Font(Family::SansSerif, 11, true));
    QList<QWidget*> noteBoxes;
    const char* editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(notes);
        edit->setObjectName(QString::fromLatin1(editNames[i]));
        edit->setGeometry(104 + 136 * i, 8, 121, 21);
        noteBoxes << edit;
    }
    auto* notesLayout = dock(notes, QBoxLayout::TopToBottom);
    notesLayout->addWidget(fixedPanel("Panel18", Colours::Rule, 0, 2));
    QFrame* cover = fixedPanel("Deckpanel", Colours::Content, 0, 0);
    notesLayout->addWidget(cover, 1);
    QSizePolicy keepPlace = cover->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true); // the rule stays on top when the cover is hidden
    cover->setSizePolicy(keepPlace);
    cover->raise();
    Binder::BindCover(form_.Deckpanel, cover, noteBoxes);
    contentLayout->addWidget(notes);
    middle->addWidget(content, 1);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    form_.Deliver([this] { form_.FormShow(); });
}

void MainWindow::reportFault(const QString& message)
{
    // Window-modal and not blocking: the event runs to its end, the program keeps running.
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), message + QStringLiteral("."),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("FaultMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}
