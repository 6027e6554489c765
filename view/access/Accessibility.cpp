#include "view/access/Accessibility.h"

#include "view/access/RunningText.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace Accessibility {

namespace {

// A value panel is marked by a property; a slider and the panel it speaks name each other.
constexpr const char* valuePanelProperty = "tirafonValuePanel";
constexpr const char* spokenPanelProperty = "tirafonSpokenPanel";
constexpr const char* speakingSliderProperty = "tirafonSpeakingSlider";
constexpr const char* pictureProperty = "tirafonPicture";
constexpr const char* readAsTextProperty = "tirafonReadAsText";

template <typename T> T* linked(const QObject* from, const char* property)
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
                return RunningText(panel->text());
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

// Qt gives a plain widget the role of a filler, which readers pass over.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// A document's text as a reader meets it, with the document position each character stands for
// (the text's end included), never decreasing.
struct ReadText {
    QString text;
    std::vector<int> at;

    void add(QChar c, int position)
    {
        text += c;
        at.push_back(position);
    }
};

ReadText readTextOf(const QTextDocument* document)
{
    ReadText read;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            read.add(QLatin1Char('\n'), block.position() - 1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                for (QChar c : fragment.charFormat().stringProperty(QTextFormat::ImageAltText))
                    read.add(c, fragment.position());
                continue;
            }
            const QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                if (c == QChar::LineSeparator)
                    read.add(QLatin1Char('\n'), fragment.position() + i);
                else if (c != QChar::ObjectReplacementCharacter && c != QChar(0xFDD0) && c != QChar(0xFDD1))
                    read.add(c, fragment.position() + i);
            }
        }
    }
    read.at.push_back(std::max(0, document->characterCount() - 1));
    return read;
}

// A read-only rich text view with the text interface over its read text.
class ReadAsTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadAsTextInterface(QTextEdit* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return read().text;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return read().text.mid(start, end - start); }
    int characterCount() const override { return int(read().text.size()); }
    int cursorPosition() const override { return offsetOf(view()->textCursor().position()); }
    void setCursorPosition(int offset) override { view()->setTextCursor(cursorAt(offset)); }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int, int* start, int* end) const override
    {
        const QTextCursor cursor = view()->textCursor();
        *start = offsetOf(cursor.selectionStart());
        *end = offsetOf(cursor.selectionEnd());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor = cursorAt(start);
        cursor.setPosition(cursorAt(end).position(), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        const QRect place = view()->cursorRect(cursorAt(offset));
        return QRect(view()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return offsetOf(view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position());
    }
    void scrollToSubstring(int start, int) override
    {
        view()->setTextCursor(cursorAt(start));
        view()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }

    // Made again only when the document has changed.
    const ReadText& read() const
    {
        const QTextDocument* document = view()->document();
        if (document != readOf_ || document->revision() != revision_) {
            read_ = readTextOf(document);
            readOf_ = document;
            revision_ = document->revision();
        }
        return read_;
    }
    int offsetOf(int position) const
    {
        const std::vector<int>& at = read().at;
        return int(std::lower_bound(at.begin(), at.end(), position) - at.begin());
    }
    QTextCursor cursorAt(int offset) const
    {
        const std::vector<int>& at = read().at;
        QTextCursor cursor(view()->document());
        cursor.setPosition(at[std::clamp<std::size_t>(std::size_t(std::max(offset, 0)), 0, at.size() - 1)]);
        return cursor;
    }

    mutable ReadText read_;
    mutable const QTextDocument* readOf_ = nullptr;
    mutable int revision_ = -1;
};

// The window's own interfaces, for the widgets marked for them; Qt's for any other.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(valuePanelProperty).toBool())
        return new ValuePanelInterface(label);
    if (auto* slider = qobject_cast<QSlider*>(object); slider && linked<QLabel>(slider, spokenPanelProperty))
        return new SpeakingSlider(slider);
    if (auto* view = qobject_cast<QTextEdit*>(object); view && view->property(readAsTextProperty).toBool())
        return new ReadAsTextInterface(view);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->property(pictureProperty).toBool())
        return new PictureInterface(widget);
    return nullptr;
}

// Once `widget` is marked for an interface of ours: the factory is installed (with the first such
// widget), and a plain interface Qt made for it before (a screen reader or a test asked early) is
// dropped so that the next query makes ours.
template <class Own> void adopt(QWidget* widget)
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

void NamePicture(QWidget* picture, const QString& name, const QString& description)
{
    picture->setProperty(pictureProperty, true);
    picture->setAccessibleName(name);
    picture->setAccessibleDescription(description);
    adopt<PictureInterface>(picture);
}

void ReadAsText(QTextEdit* view)
{
    view->setProperty(readAsTextProperty, true);
    adopt<ReadAsTextInterface>(view);
}

void SpeakPanel(QSlider* slider, QLabel* panel)
{
    slider->setProperty(spokenPanelProperty, QVariant::fromValue<QObject*>(panel));
    panel->setProperty(speakingSliderProperty, QVariant::fromValue<QObject*>(slider));
    adopt<SpeakingSlider>(slider);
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

void DescriptionChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace Accessibility
