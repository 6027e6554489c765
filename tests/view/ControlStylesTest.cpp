// The sliders' style draws a slider exactly as the desktop's style does, in every colour group
// (window active, inactive, slider disabled), whatever slider of the same colours it drew before:
// it hands the desktop's style one palette object per set of colours, so that equal sliders share
// what that style keeps of them, and the colour group must stay the slider's own.

#include "view/style/ControlStyles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

class ControlStylesTest : public QObject {
    Q_OBJECT

private slots:
    void sliderDrawnAsTheDesktopStyleDraws_data();
    void sliderDrawnAsTheDesktopStyleDraws();
};

namespace {

// The window's slider colours, each group told apart, so that a slider drawn in the wrong one shows.
QPalette colours()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Inactive, QPalette::Button, QColor(0xd0, 0x60, 0x60));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x20, 0xa0, 0x20));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x60, 0x60, 0xd0));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xa0, 0x20, 0xa0));
    return palette;
}

QImage draw(QStyle* style, const QSlider& slider, const QPalette& palette, QPalette::ColorGroup group)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.state = QStyle::State_Horizontal;
    if (group != QPalette::Disabled)
        option.state |= QStyle::State_Enabled;
    if (group == QPalette::Active)
        option.state |= QStyle::State_Active;
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    option.sliderPosition = option.sliderValue = 40;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    QImage image(slider.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    style->drawComplexControl(QStyle::CC_Slider, &option, &painter, &slider);
    return image;
}

} // namespace

void ControlStylesTest::sliderDrawnAsTheDesktopStyleDraws_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::newRow("window active") << QPalette::Active;
    QTest::newRow("window inactive") << QPalette::Inactive;
    QTest::newRow("slider disabled") << QPalette::Disabled;
}

void ControlStylesTest::sliderDrawnAsTheDesktopStyleDraws()
{
    QFETCH(QPalette::ColorGroup, group);
    QSlider slider(Qt::Horizontal);
    slider.resize(285, 24);
    // Another slider with the same colours, a palette object of its own, drawn first in each group.
    const QPalette other = colours();
    for (const QPalette::ColorGroup first : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        draw(SliderStyle(), slider, other, first);

    const QPalette own = colours();
    QCOMPARE(draw(SliderStyle(), slider, own, group), draw(QApplication::style(), slider, own, group));
}

// Fusion as the desktop's style on every platform (the slider style draws over the desktop's
// style as the platform names it, or as QT_STYLE_OVERRIDE does): the style that keeps a slider's
// pictures by its palette. Windows' own draws through the system's theme, and under wine it drew
// the same slider twice in a row differently.
int main(int argc, char* argv[])
{
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
    QApplication app(argc, argv);
    ControlStylesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ControlStylesTest.moc"
