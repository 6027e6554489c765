#pragma once
// The nomogram of the correction factor K over the ratio d/l, painted from the very table and
// interpolation the coil calculator uses, so the picture and the arithmetic cannot disagree.
// Painted with QPainter at the screen's resolution, so it is sharp at any scale.

#include <QWidget>

class Nomogram : public QWidget {
    Q_OBJECT
public:
    explicit Nomogram(QWidget* parent = nullptr);

    // The ranges shown: d/l from 0 to 5, K from 0.3 to 1.0.
    static constexpr double MaxRatio = 5.0;
    static constexpr double MinK = 0.3, MaxK = 1.0;

    // Where the point (d/l, K) lies, in the widget's logical pixels.
    QPointF ToPixel(double ratio, double k) const;
    // The framed area the axes span.
    QRectF PlotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
