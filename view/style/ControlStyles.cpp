#include "view/style/ControlStyles.h"

#include "view/style/Colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The focus frame, in the selection's blue, one pixel inside the edge.
void drawFocusFrame(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Colours::Selection, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

// The desktop's style marks a slider's focus only by a tinted outline, and only after a Tab.
class FrameStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_Slider || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
        painter->restore();
    }
};

// Over Qt's own Fusion style, which draws captions and icons from the palette alone; only the
// panel, the focus frame and the caption's colour are the window's.
class FixedLook : public QProxyStyle {
public:
    FixedLook() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        switch (element) {
        case PE_PanelButtonTool: {
            // Raised while the mouse is over it; lowered on the face while held or latched.
            const bool down = option->state & (State_Sunken | State_On);
            painter->save();
            if (down)
                painter->fillRect(option->rect, Colours::Face);
            painter->setPen(down ? Colours::BevelDark : Colours::BevelLight);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(down ? Colours::BevelLight : Colours::BevelDark);
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->restore();
            return;
        }
        case PE_FrameFocusRect:
            drawFocusFrame(painter, option->rect);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (control != CC_ToolButton || !button)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The focus frame goes round the whole button, where a keyboard user looks for it.
        QStyleOptionToolButton look = *button;
        const bool focused = look.state & State_HasFocus;
        look.state &= ~State_HasFocus;
        // The caption in the text of the ground it is drawn on.
        const bool down = look.state & (State_Sunken | State_On);
        const QColor text = Colours::TextOn(down ? Colours::Face : look.palette.color(QPalette::Window));
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
            look.palette.setColor(QPalette::Active, role, text), look.palette.setColor(QPalette::Inactive, role, text);
        QProxyStyle::drawComplexControl(control, &look, painter, widget);
        if (focused) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(*option);
            drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
        }
    }
};

// Lets the widget paint itself, then draws the focus frame over it while it has the focus; a
// change of focus repaints it.
class FocusFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            widget->update();
            return false;
        case QEvent::Paint: {
            if (painting_ || !widget->hasFocus())
                return false;
            painting_ = true; // its own paint first, passing by here
            QCoreApplication::sendEvent(widget, event);
            painting_ = false;
            QPainter painter(widget);
            drawFocusFrame(&painter, widget->rect());
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool painting_ = false;
};

// One style object of each kind for the whole program, gone with the application.
template <class Style>
QStyle* shared()
{
    static QStyle* style = [] {
        auto* s = new Style;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

QStyle* SliderStyle() { return shared<FrameStyle>(); }
QStyle* FixedLookStyle() { return shared<FixedLook>(); }

void ShowFocus(QWidget* widget)
{
    static auto* frame = new FocusFrame(qApp); // shared, gone with the application
    widget->installEventFilter(frame);
}

void MakeFlat(QAbstractButton* button, const QColor& ground)
{
    button->setPalette(Colours::PaletteOn(ground));
    button->setStyle(FixedLookStyle());
}
