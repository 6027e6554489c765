#include "view/widgets/Widgets.h"

#include "model/Controls.h"
#include "view/access/Accessibility.h"
#include "view/bind/Binder.h"
#include "view/bind/RunningText.h"
#include "view/style/Colours.h"
#include "view/style/ControlStyles.h"
#include "view/widgets/HelpWindow.h"
#include "view/access/TabOrder.h"
#include "view/widgets/VectorPicture.h"
#include "view/widgets/ValueLabel.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace Widgets {

namespace {

QString latin1(const char* name)
{
    return QString::fromLatin1(name);
}

QSlider* makeSlider(Binding& b, QWidget* parent, Named<Slider> slider, QPoint at, int width, const QString& spoken)
{
    auto* widget = new QSlider(Qt::Horizontal, parent);
    widget->setObjectName(latin1(slider.name));
    widget->setGeometry(at.x(), at.y(), width, 24);
    widget->setTickPosition(QSlider::NoTicks);
    widget->setStyle(SliderStyle());
    widget->setAccessibleName(spoken);
    Binder::Bind(b, *slider.model, widget);
    return widget;
}

enum class Arrow { Left, Right };

// Enter and Return activate the watched widget (a button, as Space already does); a link also
// Space and a left click: `activate` runs instead of the event.
class ActivationFilter : public QObject {
public:
    enum Kind { Button, Link };
    ActivationFilter(QObject* parent, Kind kind, std::function<void(QWidget*)> activate)
        : QObject(parent), kind_(kind), activate_(std::move(activate))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool activates = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            activates = key == Qt::Key_Return || key == Qt::Key_Enter || (kind_ == Link && key == Qt::Key_Space);
        } else if (event->type() == QEvent::MouseButtonRelease && kind_ == Link) {
            activates = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        }
        if (activates)
            activate_(static_cast<QWidget*>(watched));
        return activates;
    }

private:
    Kind kind_;
    std::function<void(QWidget*)> activate_;
};

// A right click offers "Kopieren", which puts the panel's text on the clipboard as running text,
// as Ctrl+C copies it in the page's line.
void offerCopy(QLabel* panel)
{
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel](QPoint at) {
        auto* menu = new QMenu(panel);
        menu->setObjectName(QStringLiteral("PanelMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The panel's own entries (working back from a value) follow "Kopieren", below a line; the
        // menu asks for them as it opens, when "Kopieren" is in place.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, panel] {
            if (!panel->actions().isEmpty()) {
                menu->addSeparator();
                menu->addActions(panel->actions());
            }
        });
        QObject::connect(menu->addAction(QStringLiteral("Kopieren")), &QAction::triggered, panel,
                         [panel] { CopyText(panel->text()); });
        menu->popup(panel->mapToGlobal(at));
    });
}

void pressOnEnter(QAbstractButton* button)
{
    // shared, gone with the application
    static auto* filter = new ActivationFilter(qApp, ActivationFilter::Button,
                                               [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); });
    button->installEventFilter(filter);
}

QToolButton* makeStepButton(Binding& b, QWidget* parent, Named<GroupButton> button, QPoint at, Arrow arrow,
                            const QString& spoken)
{
    auto* widget = new QToolButton(parent);
    widget->setObjectName(latin1(button.name));
    widget->setGeometry(at.x(), at.y(), 20, 20);
    widget->setAutoRaise(true);
    widget->setIcon(VectorIcon(arrow == Arrow::Left ? QStringLiteral(":/tirafon/arrow-left")
                                                    : QStringLiteral(":/tirafon/arrow-right"),
                               {17, 17}));
    widget->setIconSize({17, 17});
    MakeFlat(widget, parent->palette().color(QPalette::Window));
    widget->setAccessibleName(spoken);
    Binder::Bind(b, *button.model, widget);
    return widget;
}

#ifdef TIRAFON_SHIPPED_FONTS
// The faces that come with the program (where the system has none of them), registered once.
bool addShippedFonts()
{
    QDirIterator fonts(QStringLiteral(":/tirafon/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    return true;
}
#endif

} // namespace

QFont Font(Family family, int pixelSize, bool bold)
{
#ifdef TIRAFON_SHIPPED_FONTS
    [[maybe_unused]] static const bool added = addShippedFonts();
#endif
    QFont font(family == Family::Verdana ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont DefaultFont()
{
    return Font(Family::SansSerif, 11);
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font,
                  const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(latin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize(); // labels size themselves to their text
    label->move(at);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour, bool lowered)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(latin1(name));
    panel->setGeometry(rect);
    if (lowered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
    }
    if (colour.isValid())
        Colours::Fill(panel, colour);
    return panel;
}

ValueLabel* MakeValuePanel(QWidget* parent, Named<ValuePanel> panel, const QRect& rect, const QColor& colour,
                           const QString& spoken)
{
    auto* label = new ValueLabel(parent);
    label->setObjectName(latin1(panel.name));
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    Colours::Fill(label, colour);
    Accessibility::NameValuePanel(label, spoken);
    Binder::Bind(*panel.model, label);
    offerCopy(label);
    return label;
}

QToolButton* MakeRangeButton(Binding& b, QWidget* parent, const RangeButton& range)
{
    auto* widget = new QToolButton(parent);
    widget->setObjectName(latin1(range.button.name));
    widget->setGeometry(range.rect);
    widget->setText(QString::fromStdString(range.button.model->Caption()));
    widget->setAutoRaise(true);
    // on the ground of the panel it sits on (painted before its buttons are made)
    MakeFlat(widget, parent->palette().color(QPalette::Window));
    widget->setAccessibleName(QString::fromUtf8(range.spoken));
    Binder::Bind(b, *range.button.model, widget);
    // Tab reaches it, a click never focuses it: the arrow keys go on moving the slider the user
    // picked the range for. Qt::TabFocus alone would not do: a button of an exclusive group that
    // takes the focus takes Tab from the rest of its group (radio style). So it keeps NoFocus and
    // is marked a tab stop, which the window's Tab walks through (view/TabOrder).
    MarkTabStop(widget);  // its flat look frames it while it has the focus
    pressOnEnter(widget); // Space presses it as any button; Enter too
    return widget;
}

void MakeGuideLink(QLabel* label, const QString& tip)
{
    label->installEventFilter(new ActivationFilter(label, ActivationFilter::Link, [](QWidget* link) {
        ShowGuide(link->window(), GuideSection::Top);
    }));
    label->setCursor(Qt::PointingHandCursor);
    // It looks like a link, and a keyboard user sees when Enter would open it.
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->setFocusPolicy(Qt::TabFocus);
    ShowFocus(label);
    label->setToolTip(tip);
    label->setAccessibleDescription(tip);
}

VectorPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource,
                           const char* spoken, const char* described)
{
    auto* picture = new VectorPicture(resource, parent);
    picture->setObjectName(latin1(name));
    picture->setGeometry(rect);
    if (spoken)
        Accessibility::NamePicture(picture, QString::fromUtf8(spoken), QString::fromUtf8(described));
    return picture;
}

QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(latin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
    ShowFocus(scroll); // a tab stop where the arrow keys scroll
    scroll->setWidget(content);
    // setWidget fills the content's background; both stay see-through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

QGroupBox* MakeRadioGroup(Binding& b, QWidget* parent, Named<ChoiceGroup> group, const QRect& rect,
                          const QString& spoken)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(latin1(group.name));
    box->setGeometry(rect);
    auto* layout = new QVBoxLayout(box);
    // Narrow margins: the longest item ("Bernd Dahmke: Große Elektronik-Formelsammlung") needs 276 px of 281.
    layout->setContentsMargins(3, 2, 1, 2);
    layout->setSpacing(0);
    box->setAccessibleName(spoken);
    Binder::Bind(b, *group.model, box);
    // The group and its items keep the layout's sizes under any desktop style (wider margins or a
    // larger indicator would cut the longest item): drawn like the flat buttons, from the palette.
    box->setStyle(FixedLookStyle());
    for (QRadioButton* item : box->findChildren<QRadioButton*>())
        item->setStyle(FixedLookStyle());
    return box;
}

void MakeSliderRow(Binding& b, QWidget* parent, const RowColumns& columns, const SliderRow& row, const QFont& labelFont,
                   const QColor& panelColour)
{
    const QString quantity = QString::fromUtf8(row.quantity);
    MakeLabel(parent, row.label, {columns.label, row.y + 4}, QString::fromUtf8(row.labelText), labelFont);
    QLabel* panel =
        MakeValuePanel(parent, row.panel, {columns.panel, row.y, columns.panelWidth, 21}, panelColour, quantity);
    if (row.down.name)
        makeStepButton(b, parent, row.down, {columns.down, row.y}, Arrow::Left,
                       quantity + QStringLiteral(" verringern"));
    QSlider* slider =
        makeSlider(b, parent, row.slider, {columns.slider, row.y + row.sliderDrop}, columns.sliderWidth, quantity);
    Accessibility::SpeakPanel(slider, panel); // a screen reader says "1,00 mm", not "100"
    if (row.up.name)
        makeStepButton(b, parent, row.up, {columns.up, row.y}, Arrow::Right, quantity + QStringLiteral(" erhöhen"));
}

void MakeRangedRow(Binding& b, QWidget* parent, const RowColumns& columns, const RangedRow& row, const QFont& labelFont,
                   const QColor& panelColour)
{
    MakeSliderRow(b, parent, columns, row.row, labelFont, panelColour);
    for (const RangeButton& range : row.ranges)
        MakeRangeButton(b, parent, range);
}

} // namespace Widgets
