#include "view/style/Colours.h"

#include <QHash>
#include <QWidget>

#include <cmath>

namespace Colours {

namespace {

// sRGB channel to linear light (WCAG 2 relative luminance).
double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

const QColor link{0x00, 0x00, 0xCC};
const QColor placeholder{0x76, 0x76, 0x76}; // the lightest grey that still reads on white
const QColor toolTip{0xFF, 0xFF, 0xE1};

QColor mix(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextOn(const QColor& ground)
{
    const QColor black(Qt::black), white(Qt::white);
    return Contrast(black, ground) >= Contrast(white, ground) ? black : white;
}

QPalette PaletteOn(const QColor& ground)
{
    // One palette per ground, shared by every widget on it (a palette is shared until changed;
    // made anew each time, each of the window's widgets would hold its own sixty brushes).
    static QHash<QRgb, QPalette> made;
    if (const auto it = made.constFind(ground.rgb()); it != made.constEnd())
        return *it;
    const QColor text = TextOn(ground);
    const QColor black(Qt::black), white(Qt::white);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Switched-off controls show their text faded towards the ground (no contrast is asked of them).
        const bool off = group == QPalette::Disabled;
        const QColor onGround = off ? mix(text, ground) : text;
        const QColor onEntry = off ? mix(black, Entry) : black;
        const auto set = [&](QPalette::ColorRole role, const QColor& colour) { palette.setColor(group, role, colour); };
        set(QPalette::Window, ground);
        set(QPalette::WindowText, onGround);
        set(QPalette::Button, ground);
        set(QPalette::ButtonText, onGround);
        set(QPalette::Base, Entry);
        set(QPalette::AlternateBase, Entry);
        set(QPalette::Text, onEntry);
        set(QPalette::PlaceholderText, placeholder);
        set(QPalette::BrightText, white);
        set(QPalette::Light, BevelLight);
        set(QPalette::Midlight, BevelMidlight);
        set(QPalette::Mid, BevelDark);
        set(QPalette::Dark, BevelDark);
        set(QPalette::Shadow, BevelShadow);
        set(QPalette::Highlight, Selection);
        set(QPalette::HighlightedText, white);
        set(QPalette::Link, link);
        set(QPalette::LinkVisited, link);
        set(QPalette::ToolTipBase, toolTip);
        set(QPalette::ToolTipText, black);
    }
    made.insert(ground.rgb(), palette);
    return palette;
}

void Fill(QWidget* widget, const QColor& ground)
{
    widget->setPalette(PaletteOn(ground));
    widget->setAutoFillBackground(true);
}

} // namespace Colours
