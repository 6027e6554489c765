#include "view/widgets/Widgets.h"

#include "model/Controls.h"
#include "view/access/Accessibility.h"
#include "view/bind/Binder.h"
#include "view/style/Colours.h"
#include "view/style/ControlStyles.h"
#include "view/widgets/HelpWindow.h"
#include "view/access/SliderAccessible.h"
#include "view/access/TabOrder.h"
#include "view/widgets/VectorPicture.h"
#include "view/widgets/ValueLabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

namespace Widgets {

namespace {

QString latin1(const char* name) { return QString::fromLatin1(name); }

QSlider* makeSlider(Binding& b, QWidget* parent, Named<Slider> slider, QPoint at, int width, const QString& spoken)
{
    auto* widget = new QSlider(Qt::Horizontal, parent);
    widget->setObjectName(latin1(slider.name));
    widget->setGeometry(at.x(), at.y(), width, 24);
    widget->setTickPosition(QSlider::NoTicks);
    // The wheel must focus the slider too: the handlers recompute only for a focused slider.
    widget->setFocusPolicy(Qt::WheelFocus);
    widget->setStyle(SliderStyle());
    widget->setAccessibleName(spoken);
    Binder::Bind(b, *slider.model, widget);
    return widget;
}

enum class Arrow { Left, Right };

// Enter and Return press a button that has the keyboard focus, as Space does.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// A right click offers "Kopieren", which puts the panel's text on the clipboard.
void OfferCopy(QLabel* panel)
{
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel](QPoint at) {
        auto* menu = new QMenu(panel);
        menu->setObjectName(QStringLiteral("PanelMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(menu->addAction(QStringLiteral("Kopieren")), &QAction::triggered, panel,
                         [panel] { QGuiApplication::clipboard()->setText(panel->text()); });
        menu->popup(panel->mapToGlobal(at));
    });
}

void PressOnEnter(QAbstractButton* button)
{
    static EnterPresses* filter = new EnterPresses(qApp); // shared, gone with the application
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
    Colours::MakeFlat(widget, parent->palette().color(QPalette::Window));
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

void Paint(QWidget* widget, const QColor& colour)
{
    // The whole palette of the ground, text included: what is inside inherits it.
    Colours::Fill(widget, colour);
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
        Paint(panel, colour);
    return panel;
}

QLabel* MakeValuePanel(QWidget* parent, Named<ValuePanel> panel, const QRect& rect, const QColor& colour,
                       const QString& spoken)
{
    auto* label = new ValueLabel(parent);
    label->setObjectName(latin1(panel.name));
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    Paint(label, colour);
    Accessibility::NameValuePanel(label, spoken);
    Binder::Bind(*panel.model, label);
    OfferCopy(label);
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
    Colours::MakeFlat(widget, parent->palette().color(QPalette::Window));
    widget->setAccessibleName(QString::fromUtf8(range.spoken));
    Binder::Bind(b, *range.button.model, widget);
    // Tab reaches it, a click never focuses it: a click on a range button must leave the focus on
    // the slider it was on, whose handlers run only while it holds the focus. So it keeps NoFocus
    // and is marked a tab stop, which the window's Tab walks through (view/TabOrder).
    MarkTabStop(widget); // its flat look frames it while it has the focus
    PressOnEnter(widget); // Space presses it as any button; Enter too
    return widget;
}

void MakeGuideLink(QLabel* label, const QString& tip)
{
    class OpensGuide : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            bool open = false;
            if (event->type() == QEvent::MouseButtonRelease)
                open = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            else if (event->type() == QEvent::KeyPress)
                open = QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(
                    static_cast<QKeyEvent*>(event)->key());
            if (open)
                ShowGuide(static_cast<QWidget*>(watched)->window(), GuideSection::Top);
            return open;
        }
    };
    label->installEventFilter(new OpensGuide(label));
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    label->setToolTip(tip);
    label->setAccessibleDescription(tip);
}

VectorPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource)
{
    auto* picture = new VectorPicture(resource, parent);
    picture->setObjectName(latin1(name));
    picture->setGeometry(rect);
    return picture;
}

QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(latin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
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

void MakeSliderRow(Binding& b, QWidget* parent, const RowColumns& columns, const SliderRow& row,
                   const QFont& labelFont, const QColor& panelColour)
{
    const QString quantity = QString::fromUtf8(row.quantity);
    MakeLabel(parent, row.label, {columns.label, row.y + 4}, QString::fromUtf8(row.labelText), labelFont);
    QLabel* panel =
        MakeValuePanel(parent, row.panel, {columns.panel, row.y, columns.panelWidth, 21}, panelColour, quantity);
    if (row.down.name)
        makeStepButton(b, parent, row.down, {columns.down, row.y}, Arrow::Left, quantity + QStringLiteral(" verringern"));
    QSlider* slider =
        makeSlider(b, parent, row.slider, {columns.slider, row.y + row.sliderDrop}, columns.sliderWidth, quantity);
    SliderAccessible::SpeakPanel(slider, panel); // a screen reader says "1,00 mm", not "100"
    if (row.up.name)
        makeStepButton(b, parent, row.up, {columns.up, row.y}, Arrow::Right, quantity + QStringLiteral(" erhöhen"));
}

} // namespace Widgets
