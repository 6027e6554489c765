#include "view/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QSlider>

namespace Accessibility {

namespace {

// A value panel is marked by a property; a slider and the panel it speaks name each other.
constexpr const char* valuePanelProperty = "tirafonValuePanel";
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

// A value panel reads as what it shows: its name says what it is ("Induktivität"), its value is
// the text ("0,69  uH"), also offered as read-only text for readers that review text.
class ValuePanelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValuePanelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = 0;
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
};

// The window's own interfaces, for the widgets marked for them; Qt's for any other.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(valuePanelProperty).toBool())
        return new ValuePanelInterface(label);
    if (auto* slider = qobject_cast<QSlider*>(object); slider && linked<QLabel>(slider, spokenPanelProperty))
        return new SpeakingSlider(slider);
    return nullptr;
}

// Once `widget` is marked for an interface of ours: the factory is installed (with the first such
// widget), and a plain interface Qt made for it before (a screen reader or a test asked early) is
// dropped so that the next query makes ours.
template <class Own>
void adopt(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<Own*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void NameValuePanel(QLabel* panel, const QString& name)
{
    panel->setProperty(valuePanelProperty, true);
    panel->setAccessibleName(name);
    adopt<ValuePanelInterface>(panel);
}

void SpeakPanel(QSlider* slider, QLabel* panel)
{
    slider->setProperty(spokenPanelProperty, QVariant::fromValue<QObject*>(panel));
    panel->setProperty(speakingSliderProperty, QVariant::fromValue<QObject*>(slider));
    adopt<SpeakingSlider>(slider);
}

QString Spoken(const QString& panelText)
{
    return panelText.simplified();
}

void TextChanged(QLabel* panel, const QString& before)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent value(panel, panel->text());
    QAccessible::updateAccessibility(&value);
    QAccessibleTextUpdateEvent text(panel, 0, before, panel->text());
    QAccessible::updateAccessibility(&text);
    // The slider of its row speaks it.
    if (QSlider* slider = linked<QSlider>(panel, speakingSliderProperty)) {
        QAccessibleEvent event(slider, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace Accessibility
