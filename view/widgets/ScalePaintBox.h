#pragma once
// The paint box `Client` of the resonance page. It draws nothing by itself: its OnPaint handler (the
// calculator's ClientPaint) draws the whole scale on the image canvas whenever the image must be
// made again (first paint, new size, new screen resolution), and every paint shows the image.
// Drawing at other times (the marker follows every change, also on a hidden page) marks only the
// changed part of the box for repainting, so a marker move does not redraw the labels.

#include "view/widgets/QtCanvas.h"

#include <QWidget>

#include <functional>

class ScalePaintBox : public QWidget {
    Q_OBJECT
public:
    explicit ScalePaintBox(QWidget* parent = nullptr);

    // What the scale draws on.
    QtCanvas& Surface() { return canvas_; }
    std::function<void()> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QtCanvas canvas_;
    bool painting_ = false;
    bool drawn_ = false; // the image holds the whole scale
};
