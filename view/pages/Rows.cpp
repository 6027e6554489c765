#include "view/pages/Rows.h"

#include "model/Controls.h"
#include "view/access/Accessibility.h"
#include "view/access/ActivationFilter.h"
#include "view/access/RunningText.h"
#include "view/access/TabOrder.h"
#include "view/bind/Binder.h"
#include "view/style/Colours.h"
#include "view/style/ControlStyles.h"
#include "view/widgets/Labels.h"
#include "view/widgets/ValueLabel.h"
#include "view/widgets/VectorPicture.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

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

enum class Arrow { Left, Right };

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

} // namespace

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

ValueLabel* MakeValuePanel(QWidget* parent, const SpokenControl<ValuePanel>& panel, const QRect& rect,
                           const QColor& colour)
{
    return MakeValuePanel(parent, panel.control, rect, colour, QString::fromUtf8(panel.spoken));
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
    // is marked a tab stop, which the window's Tab walks through (view/access/TabOrder).
    MarkTabStop(widget);  // its flat look frames it while it has the focus
    PressOnEnter(widget); // Space presses it as any button; Enter too
    return widget;
}

QGroupBox* MakeRadioGroup(Binding& b, QWidget* parent, const SpokenControl<ChoiceGroup>& spoken, const QRect& rect)
{
    const Named<ChoiceGroup>& group = spoken.control;
    auto* box = new QGroupBox(parent);
    box->setObjectName(latin1(group.name));
    box->setGeometry(rect);
    auto* layout = new QVBoxLayout(box);
    // Narrow margins: the longest item ("Bernd Dahmke: Große Elektronik-Formelsammlung") needs 276 px of 281.
    layout->setContentsMargins(3, 2, 1, 2);
    layout->setSpacing(0);
    box->setAccessibleName(QString::fromUtf8(spoken.spoken));
    Binder::Bind(b, *group.model, box);
    // The group and its items keep the layout's sizes under any desktop style (wider margins or a
    // larger indicator would cut the longest item): drawn like the flat buttons, from the palette.
    box->setStyle(FixedLookStyle());
    for (QRadioButton* item : box->findChildren<QRadioButton*>())
        item->setStyle(FixedLookStyle());
    return box;
}

ValueLabel* MakeSliderRow(Binding& b, QWidget* parent, const RowColumns& columns, const SliderRow& row,
                          const QFont& labelFont, const QColor& panelColour)
{
    const QString quantity = QString::fromUtf8(row.quantity);
    MakeLabel(parent, row.label, {columns.label, row.y + 4}, QString::fromStdString(row.labelText), labelFont);
    ValueLabel* panel =
        MakeValuePanel(parent, row.panel, {columns.panel, row.y, columns.panelWidth, 21}, panelColour, quantity);
    if (row.down.name)
        makeStepButton(b, parent, row.down, {columns.down, row.y}, Arrow::Left,
                       quantity + QStringLiteral(" verringern"));
    QSlider* slider =
        makeSlider(b, parent, row.slider, {columns.slider, row.y + row.sliderDrop}, columns.sliderWidth, quantity);
    Accessibility::SpeakPanel(slider, panel); // a screen reader says "1,00 mm", not "100"
    if (row.up.name)
        makeStepButton(b, parent, row.up, {columns.up, row.y}, Arrow::Right, quantity + QStringLiteral(" erhöhen"));
    return panel;
}

ValueLabel* MakeRangedRow(Binding& b, QWidget* parent, const RowColumns& columns, const RangedRow& row,
                          const QFont& labelFont, const QColor& panelColour)
{
    ValueLabel* panel = MakeSliderRow(b, parent, columns, row.row, labelFont, panelColour);
    for (const RangeButton& range : row.ranges)
        MakeRangeButton(b, parent, range);
    return panel;
}

} // namespace Widgets
