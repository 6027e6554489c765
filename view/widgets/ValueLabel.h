#pragma once
// A value panel's label that never shows a cut number. A text wider than the box is drawn in a
// smaller font, down to a legible minimum; beyond that it is elided, and the whole text goes into
// the tooltip (the accessible value always is the whole text, see Accessibility).

#include <QLabel>

class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    static constexpr int MinimumPixelSize = 7;

    // The font and the text as they are drawn in the current box.
    QFont FittedFont() const;
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
