#pragma once
// The real window: the banner, the navigation bar, the content area with the notebook `register`
// and the notes strip, bound to the window model TForm1, which does all the work.

#include "view/WidgetFocus.h"
#include "window/Form1.h"

#include <QWidget>

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    TForm1& Form() { return form_; }

    // The client area the layout was designed for; the outer size is this plus the frame.
    static constexpr QSize ClientSize{792, 533};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFrame();
    void reportFault(const QString& message);

    TForm1 form_;
    WidgetFocus focus_{this};
    bool shown_ = false;
};
