#include "view/access/Accessibility.h"

#include "view/access/SliderAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace Accessibility {

namespace {

constexpr const char* valuePanelProperty = "tirafonValuePanel";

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

QAccessibleInterface* valuePanelFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(valuePanelProperty).toBool())
        return new ValuePanelInterface(label);
    return nullptr;
}

} // namespace

void NameValuePanel(QLabel* panel, const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(valuePanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    panel->setProperty(valuePanelProperty, true);
    panel->setAccessibleName(name);
    // With a screen reader running, the label may already have its plain interface; drop it so
    // the next query makes the value panel's.
    if (QAccessible::isActive()) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(panel);
        if (made && !dynamic_cast<ValuePanelInterface*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void TextChanged(QLabel* panel, const QString& before)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent value(panel, panel->text());
    QAccessible::updateAccessibility(&value);
    QAccessibleTextUpdateEvent text(panel, 0, before, panel->text());
    QAccessible::updateAccessibility(&text);
    SliderAccessible::PanelChanged(panel); // the slider of its row speaks it
}

} // namespace Accessibility
