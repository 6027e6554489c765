#include "view/access/SliderAccessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QSlider>

namespace SliderAccessible {

namespace {

// The slider names the panel it speaks, the panel the slider speaking it.
constexpr const char* spokenPanelProperty = "tirafonSpokenPanel";
constexpr const char* speakingSliderProperty = "tirafonSpeakingSlider";

template <typename T>
T* linked(const QObject* from, const char* property)
{
    return qobject_cast<T*>(from->property(property).value<QObject*>());
}

// Qt's own slider interface with the panel's text as value text and description.
class SpeakingSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpeakingSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            if (const QLabel* panel = linked<QLabel>(widget(), spokenPanelProperty))
                return Spoken(panel->text());
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider && linked<QLabel>(slider, spokenPanelProperty))
        return new SpeakingSlider(slider);
    return nullptr;
}

} // namespace

void SpeakPanel(QSlider* slider, QLabel* panel)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);

    slider->setProperty(spokenPanelProperty, QVariant::fromValue<QObject*>(panel));
    panel->setProperty(speakingSliderProperty, QVariant::fromValue<QObject*>(slider));
    // With a screen reader running, the slider may already have Qt's plain interface; drop it so
    // the next query makes the speaking one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(slider);
    if (made && !dynamic_cast<SpeakingSlider*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QString Spoken(const QString& panelText)
{
    return panelText.simplified();
}

void PanelChanged(QLabel* panel)
{
    if (!QAccessible::isActive())
        return;
    if (QSlider* slider = linked<QSlider>(panel, speakingSliderProperty)) {
        QAccessibleEvent event(slider, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace SliderAccessible
