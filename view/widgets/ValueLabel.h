#pragma once
// A value panel's label that never shows a cut number. A text wider than the box is drawn in a
// smaller font, down to a legible minimum; beyond that it is elided (the binder then puts the whole
// text into the tooltip; the accessible value always is the whole text, see Accessibility). Either
// way the text's ink keeps Clearance pixels from the frame on both sides. How the text is drawn is
// decided when the text, the size or the font changes; painting only draws it.

#include <QFont>
#include <QLabel>

class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    static constexpr int MinimumPixelSize = 7;
    static constexpr int Clearance = 2;

    // Hides QLabel::setText, which would leave the fitting undecided: a value panel's text is set
    // through this one.
    void setText(const QString& text);

    // The font and the text as they are drawn in the current box, centred.
    QFont FittedFont() const { return fitted_; }
    QString ShownText() const { return shown_; }
    bool Elided() const { return shown_ != text(); }

signals:
    // The box now shows all of its text where it showed only part, or the other way round, after a
    // change of its size or font.
    void ElisionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QFont fitted_;
    QString shown_;
};
