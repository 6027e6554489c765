#pragma once
// Keys that activate what a keyboard user reaches: Enter and Return press a button as Space already
// does; a link also takes Space and a left click.

#include <QObject>

#include <functional>

class QAbstractButton;
class QEvent;
class QWidget;

// Enter and Return activate the watched widget (a button, as Space already does); a link also
// Space and a left click: `activate` runs instead of the event.
class ActivationFilter : public QObject {
public:
    enum Kind { Button, Link };
    ActivationFilter(QObject* parent, Kind kind, std::function<void(QWidget*)> activate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kind kind_;
    std::function<void(QWidget*)> activate_;
};

// Enter and Return press `button`, as Space does.
void PressOnEnter(QAbstractButton* button);
