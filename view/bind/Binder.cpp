#include "view/bind/Binder.h"

#include "model/Controls.h"
#include "window/WindowModel.h"
#include "view/access/Accessibility.h"
#include "view/bind/Binding.h"
#include "view/widgets/ValueLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <utility>

namespace Binder {

void Bind(Binding& b, Slider& model, QSlider* widget)
{
    {
        QSignalBlocker block(widget);
        widget->setRange(model.Min(), model.Max());
        widget->setSingleStep(1);
        widget->setPageStep(model.PageSize());
        widget->setValue(model.Position());
    }
    b.sliders.insert(&model, widget); // a page's widgets live as long as the window
    model.OnPositionShown = [widget](int v) {
        QSignalBlocker block(widget);
        widget->setValue(v);
    };
    // The program's moves reach the widget with its signals blocked: every change it reports is the
    // user's (mouse, wheel, keys, a screen reader), whether or not the slider holds the focus.
    QObject::connect(widget, &QSlider::valueChanged, widget,
                     [&form = b.form, &model](int v) { form.Deliver([&model, v] { model.Move(v); }); });
}

void Bind(Binding& b, GroupButton& model, QAbstractButton* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    if (model.GroupIndex() != 0) {
        widget->setCheckable(true);
        QWidget* parent = widget->parentWidget();
        const QString groupName = QStringLiteral("latch-group-%1").arg(model.GroupIndex());
        auto* group = parent->findChild<QButtonGroup*>(groupName, Qt::FindDirectChildrenOnly);
        if (!group) {
            group = new QButtonGroup(parent);
            group->setObjectName(groupName);
            group->setExclusive(true);
        }
        group->addButton(widget);
    }
    widget->setChecked(model.Down());
    model.OnDownShown = [widget](bool down) {
        QSignalBlocker block(widget);
        // Released buttons of an exclusive set are released by their group when another latches.
        if (down || !widget->group())
            widget->setChecked(down);
        else if (widget->isChecked()) {
            widget->group()->setExclusive(false);
            widget->setChecked(false);
            widget->group()->setExclusive(true);
        }
    };
    // `clicked`, not `toggled`: a click on the latched button runs its handler again.
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [&form = b.form, &model] { form.Deliver([&model] { model.Click(); }); });
    // A screen reader's "toggle" latches the button without a click. Looked at once the event is
    // over (a click toggles first and is clicked after): a latch the model did not make is a click.
    if (model.GroupIndex() != 0)
        QObject::connect(
            widget, &QAbstractButton::toggled, widget,
            [&form = b.form, &model, widget] {
                if (widget->isChecked() && !model.Down())
                    form.Deliver([&model] { model.Click(); });
            },
            Qt::QueuedConnection);
}

void Bind(Binding& b, ChoiceGroup& model, QGroupBox* widget)
{
    auto* group = new QButtonGroup(widget);
    group->setExclusive(true);
    int id = 0;
    for (const std::string& item : model.Items()) {
        auto* radio = new QRadioButton(QString::fromStdString(item), widget);
        radio->setObjectName(widget->objectName() + QStringLiteral("Item%1").arg(id));
        widget->layout()->addWidget(radio);
        group->addButton(radio, id++);
    }
    auto show = [group](int i) {
        if (QAbstractButton* radio = group->button(i)) {
            QSignalBlocker block(radio);
            radio->setChecked(true);
        }
    };
    show(model.ItemIndex());
    model.OnItemIndexShown = show;
    QObject::connect(group, &QButtonGroup::idClicked, widget,
                     [&form = b.form, &model](int i) { form.Deliver([&model, i] { model.Click(i); }); });
}

void Bind(ValuePanel& model, ValueLabel* widget)
{
    // The one place that writes the panel's tip and description.
    auto describe = [&model, widget] {
        const QString description = QString::fromStdString(model.Description());
        QStringList tip;
        if (widget->Elided())
            tip << widget->text();
        if (!description.isEmpty())
            tip << description;
        if (const QString joined = tip.join(QLatin1Char('\n')); widget->toolTip() != joined)
            widget->setToolTip(joined);
        if (widget->accessibleDescription() != description) {
            widget->setAccessibleDescription(description);
            Accessibility::DescriptionChanged(widget);
        }
    };
    auto show = [&model, widget, describe] {
        const QString before = widget->text();
        widget->setText(QString::fromStdString(model.Caption()));
        describe();
        if (widget->text() != before)
            Accessibility::TextChanged(widget, before);
        widget->setVisible(model.Visible());
    };
    show();
    model.OnShown = show;
    QObject::connect(widget, &ValueLabel::ElisionChanged, widget, describe);
}

void BindCover(ValuePanel& model, QWidget* cover, std::function<QList<QWidget*>()> makeCovered)
{
    auto show = [&model, cover, make = std::move(makeCovered), covered = QList<QWidget*>()]() mutable {
        if (make && !model.Visible()) {
            covered = std::exchange(make, nullptr)();
            cover->raise(); // made after the cover, they would lie above it once it shows again
        }
        cover->setVisible(model.Visible());
        // What lies under the cover takes no focus, and a screen reader is not told it shows.
        for (QWidget* w : covered) {
            w->setEnabled(!model.Visible());
            w->setVisible(!model.Visible());
        }
    };
    show();
    model.OnShown = std::move(show);
}

void Bind(PageBook& model, QStackedWidget* widget, std::function<void(int)> prepare)
{
    // The page the model holds now is shown (and prepared) only when the model shows a page.
    model.OnPageShown = [widget, prepare = std::move(prepare)](int i) {
        prepare(i);
        widget->setCurrentIndex(i);
    };
}

} // namespace Binder
