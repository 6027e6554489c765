#include "view/style/ControlStyles.h"

#include "view/style/Colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <vector>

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
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option); slider && control == CC_Slider) {
            QStyleOptionSlider same = *slider;
            same.palette = samePalette(slider->palette);
            // The group it is drawn in (window inactive, slider disabled) is the slider's own: the
            // shared object keeps whichever group it was made with.
            same.palette.setCurrentColorGroup(slider->palette.currentColorGroup());
            QProxyStyle::drawComplexControl(control, &same, painter, widget);
        } else {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        if (control != CC_Slider || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
        painter->restore();
    }

private:
    // Qt gives every widget inside a panel of its own colours a palette object of its own, and the
    // desktop's style keeps the pictures of a slider it has drawn (groove, its filled part, handle)
    // by the palette object: ten sliders kept ten sets, 186 KB. Drawn with one palette object per
    // set of colours (equal colours in every group, set by the same roles), sliders of one size and
    // state share theirs.
    static const QPalette& samePalette(const QPalette& palette)
    {
        static std::vector<QPalette> palettes;
        for (const QPalette& known : palettes)
            if (known == palette && known.resolveMask() == palette.resolveMask())
                return known;
        return palettes.emplace_back(palette);
    }
};

// Fusion's frame of a group: a 98 x 38 picture drawn as a nine-patch with 6-pixel margins. Fusion
// reads it from a PNG file, and reading any picture file makes Qt load every image-format plugin
// (gif, ico, jpeg with its library, svg) on the first show of a page with a radio group. The same
// pixels are made here instead: corners of 6 x 6, edges and face of one colour along their length,
// so 13 x 13 cells say all of it (row by row, one hex digit per pixel naming its colour).
QPixmap groupFrame()
{
    static const QString key = QStringLiteral("tirafon-group-frame");
    QPixmap frame;
    if (QPixmapCache::find(key, &frame))
        return frame;
    static constexpr QRgb colours[] = {
        0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x37666666, 0x0c151515, 0x39626262,
        0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x1e5e5e5e, 0x355b5b5b, 0x09000000, 0x03000000,
    };
    static constexpr const char* cells[] = {
        "0000000000000", "0123444444356", "0789abbbba9cd", "03effffffffe3", "04affffffffa4",
        "04bffffffffb4", "04bffffffffb4", "04bffffffffb4", "04bffffffffb4", "04affffffffa4",
        "03effffffffe3", "0dc9abbbba987", "0653444444321",
    };
    constexpr int width = 98, height = 38, margin = 6;
    auto cell = [](int i, int size) {
        return i < margin ? i : i >= size - margin ? i - (size - 2 * margin - 1) : margin;
    };
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char digit = cells[cell(y, height)][cell(x, width)];
            image.setPixel(x, y, colours[digit <= '9' ? digit - '0' : digit - 'a' + 10]);
        }
    frame = QPixmap::fromImage(image);
    QPixmapCache::insert(key, frame);
    return frame;
}

// Over Qt's own Fusion style, which draws captions and icons from the palette alone; only the
// panel, the focus frame, the caption's colour and the group frame's source are the window's.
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
        case PE_FrameGroupBox: {
            // Where Fusion puts it: 3 pixels down, and below the title where there is one.
            const auto* group = qobject_cast<const QGroupBox*>(widget);
            int top = 3;
            if (!group || group->isCheckable() || !group->title().isEmpty())
                top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
            qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupFrame());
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
template <class Style> QStyle* shared()
{
    static QStyle* style = [] {
        auto* s = new Style;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

QStyle* SliderStyle()
{
    return shared<FrameStyle>();
}
QStyle* FixedLookStyle()
{
    return shared<FixedLook>();
}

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
