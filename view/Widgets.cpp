#include "view/Widgets.h"

#include "view/Colours.h"
#include "view/SvgPicture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Widgets {

QFont Font(Family family, int pixelSize, bool bold)
{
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
    label->setObjectName(QString::fromLatin1(name));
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
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    if (lowered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
    }
    if (colour.isValid())
        Paint(panel, colour);
    return panel;
}

QLabel* MakeValuePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    Paint(panel, colour);
    return panel;
}

QSlider* MakeSlider(QWidget* parent, const char* name, QPoint at, int width)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setGeometry(at.x(), at.y(), width, 24);
    slider->setTickPosition(QSlider::NoTicks);
    // The wheel must focus the slider too: the handlers recompute only for a focused slider.
    slider->setFocusPolicy(Qt::WheelFocus);
    return slider;
}

namespace {

// One icon per arrow for the whole program, kept by the application object: making an icon from
// an SVG file reads and parses the file, and a window has dozens of step buttons.
QIcon ArrowIcon(Arrow arrow)
{
    const char* const key = arrow == Arrow::Left ? "tirafon-arrow-left" : "tirafon-arrow-right";
    QObject* const app = QCoreApplication::instance();
    QVariant icon = app->property(key);
    if (!icon.isValid()) {
        icon = QIcon(arrow == Arrow::Left ? QStringLiteral(":/tirafon/arrow-left.svg")
                                          : QStringLiteral(":/tirafon/arrow-right.svg"));
        app->setProperty(key, icon);
    }
    return icon.value<QIcon>();
}

} // namespace

QToolButton* MakeStepButton(QWidget* parent, const char* name, QPoint at, Arrow arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at.x(), at.y(), 20, 20);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(ArrowIcon(arrow));
    button->setIconSize({17, 17});
    Colours::MakeFlat(button, parent->palette().color(QPalette::Window));
    return button;
}

QToolButton* MakeRangeButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // on the ground of the panel it sits on (painted before its buttons are made)
    Colours::MakeFlat(button, parent->palette().color(QPalette::Window));
    return button;
}

SvgPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource)
{
    auto* picture = new SvgPicture(resource, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(rect);
    return picture;
}

QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // setWidget fills the content's background; both stay see-through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const QRect& rect)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(rect);
    auto* layout = new QVBoxLayout(group);
    // Narrow margins: the longest item ("Bernd Dahmke: Große Elektronik-Formelsammlung") needs 276 px of 281.
    layout->setContentsMargins(3, 2, 1, 2);
    layout->setSpacing(0);
    return group;
}

void MakeSliderRow(QWidget* parent, const RowColumns& columns, const SliderRow& row, const QFont& labelFont,
                   const QColor& panelColour)
{
    MakeLabel(parent, row.label, {columns.label, row.y + 4}, QString::fromUtf8(row.labelText), labelFont);
    MakeValuePanel(parent, row.panel, {columns.panel, row.y, columns.panelWidth, 21}, panelColour);
    if (row.down)
        MakeStepButton(parent, row.down, {columns.down, row.y}, Arrow::Left);
    MakeSlider(parent, row.slider, {columns.slider, row.y + row.sliderDrop}, columns.sliderWidth);
    if (row.up)
        MakeStepButton(parent, row.up, {columns.up, row.y}, Arrow::Right);
}

} // namespace Widgets
