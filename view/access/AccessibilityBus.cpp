#include "view/access/AccessibilityBus.h"

#include <QAccessible>
#include <QCoreApplication>

#ifdef TIRAFON_ACCESSIBILITY_BUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QXmlStreamReader>
#endif

namespace AccessibilityBus {

#ifdef TIRAFON_ACCESSIBILITY_BUS

namespace {

// Where Qt's bridge connects to the accessibility bus, where it registers itself (as the device
// event controller), and where its adaptor serves every accessible object: the application's root
// and each object below it by its accessible id.
const QString connectionName = QStringLiteral("a11y");
const QString bridgePath = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString peerInterface = QStringLiteral("org.freedesktop.DBus.Peer");

// "interface.method" → the types of the arguments it takes, as Qt's adaptor describes an object.
using Signatures = QHash<QString, QString>;

Signatures readSignatures(const QString& introspection)
{
    Signatures methods;
    QXmlStreamReader xml(QStringLiteral("<node>") + introspection + QStringLiteral("</node>"));
    QString interface, method;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("interface")) {
            interface = a.value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("method")) {
            method = interface + QLatin1Char('.') + a.value(QLatin1String("name")).toString();
            methods.insert(method, QLatin1String("")); // not null: a method without arguments
        } else if (xml.name() == QLatin1String("arg") && !method.isEmpty() &&
                   a.value(QLatin1String("direction")) != QLatin1String("out")) {
            methods[method] += a.value(QLatin1String("type"));
        } else if (xml.name() == QLatin1String("property")) {
            method.clear();
        }
    }
    return methods;
}

// The same few descriptions come back for every object of a kind.
const Signatures& signaturesOf(const QString& introspection)
{
    static QHash<QString, Signatures> known;
    auto it = known.find(introspection);
    if (it == known.end())
        it = known.insert(introspection, readSignatures(introspection));
    return *it;
}

QAccessibleInterface* objectAt(const QString& path)
{
    if (path == rootPath)
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    bool number = false;
    const uint id = path.mid(objectsPath.size() + 1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// The arguments of the text methods that name a place in the text or one of its selections.
enum class Place { Offset, End, Selection }; // End: an offset, or -1 for the text's end
struct TextArgument {
    const char* method;
    int argument;
    Place place;
};
constexpr TextArgument textArguments[] = {
    {"Text.GetText", 0, Place::Offset},
    {"Text.GetText", 1, Place::End},
    {"Text.SetCaretOffset", 0, Place::Offset},
    {"Text.GetTextBeforeOffset", 0, Place::Offset},
    {"Text.GetTextAtOffset", 0, Place::Offset},
    {"Text.GetTextAfterOffset", 0, Place::Offset},
    {"Text.GetStringAtOffset", 0, Place::Offset},
    {"Text.GetCharacterAtOffset", 0, Place::Offset},
    {"Text.GetAttributeValue", 0, Place::Offset},
    {"Text.GetAttributes", 0, Place::Offset},
    {"Text.GetAttributeRun", 0, Place::Offset},
    {"Text.GetCharacterExtents", 0, Place::Offset},
    {"Text.GetRangeExtents", 0, Place::Offset},
    {"Text.GetRangeExtents", 1, Place::Offset},
    {"Text.ScrollSubstringTo", 0, Place::Offset},
    {"Text.ScrollSubstringTo", 1, Place::Offset},
    {"Text.ScrollSubstringToPoint", 0, Place::Offset},
    {"Text.ScrollSubstringToPoint", 1, Place::Offset},
    {"Text.GetSelection", 0, Place::Selection},
    {"Text.RemoveSelection", 0, Place::Selection},
    {"Text.SetSelection", 0, Place::Selection},
    {"Text.SetSelection", 1, Place::Offset},
    {"Text.SetSelection", 2, Place::Offset},
    {"Text.AddSelection", 0, Place::Offset},
    {"Text.AddSelection", 1, Place::Offset},
    {"EditableText.InsertText", 0, Place::Offset},
    {"EditableText.CopyText", 0, Place::Offset},
    {"EditableText.CopyText", 1, Place::Offset},
    {"EditableText.CutText", 0, Place::Offset},
    {"EditableText.CutText", 1, Place::Offset},
    {"EditableText.DeleteText", 0, Place::Offset},
    {"EditableText.DeleteText", 1, Place::Offset},
    {"EditableText.PasteText", 0, Place::Offset},
};

// An index or offset beyond the object: Qt takes a child's index unchecked from some of its
// accessible classes (a scroll area's); a text position beyond the end makes Qt's line edit pad
// its text with spaces up to it, and InsertText's length is the size Qt allocates.
QString outOfRange(const QString& method, const QList<QVariant>& arguments, const QString& path)
{
    QAccessibleInterface* object = objectAt(path);
    if (!object)
        return {}; // Qt's adaptor answers that there is no such object
    if (method == QLatin1String("org.a11y.atspi.Accessible.GetChildAtIndex")) {
        const int index = arguments.constFirst().toInt();
        if (index < 0 || index >= object->childCount())
            return QStringLiteral("no child %1: the object has %2").arg(index).arg(object->childCount());
        return {};
    }
    QAccessibleTextInterface* text = object->textInterface();
    if (!text)
        return {};
    const QString name = method.mid(int(qstrlen("org.a11y.atspi.")));
    for (const TextArgument& a : textArguments) {
        if (name != QLatin1String(a.method))
            continue;
        const int at = arguments.at(a.argument).toInt();
        const int count = a.place == Place::Selection ? text->selectionCount() : text->characterCount();
        const bool inside = a.place == Place::Selection
                                ? at >= 0 && at < count
                                : (at >= 0 && at <= count) || (a.place == Place::End && at == -1);
        if (!inside)
            return QStringLiteral("%1: %2 is beyond the text (%3)").arg(method).arg(at).arg(count);
    }
    if (name == QLatin1String("EditableText.InsertText")) {
        const int length = arguments.at(2).toInt();
        if (length < 0 || length > arguments.at(1).toString().toUtf8().size())
            return QStringLiteral("%1: a length of %2 for a text of %3 bytes")
                .arg(method)
                .arg(length)
                .arg(arguments.at(1).toString().toUtf8().size());
    }
    return {};
}

// Why Qt's adaptor must not see `message`, or nothing where it may. The adaptor reads each
// argument without looking whether it is there or of its type: a call without them, or with
// others, ends the program.
QString refusal(const QDBusMessage& message, const QString& introspection)
{
    const QString interface = message.interface();
    const QString member = message.member();
    const QString signature = message.signature();
    if (interface == introspectableInterface || interface == peerInterface)
        return signature.isEmpty() ? QString() : QStringLiteral("%1 takes no arguments").arg(member);
    if (interface == propertiesInterface) {
        if ((member == QLatin1String("Get") && signature == QLatin1String("ss")) ||
            (member == QLatin1String("Set") && signature == QLatin1String("ssv")))
            return {};
        if (member == QLatin1String("GetAll"))
            return QStringLiteral("Properties.GetAll is not offered here; Properties.Get gives each property");
        return QStringLiteral("Properties.%1 takes (ss) to get and (ssv) to set, not (%2)").arg(member, signature);
    }
    const QString method = interface + QLatin1Char('.') + member;
    // Qt's adaptor answers this with an empty list of a type it never registered: the reply is never
    // sent, and the caller waits for its timeout.
    if (method == QLatin1String("org.a11y.atspi.Text.GetBoundedRanges"))
        return QStringLiteral("%1 is not implemented").arg(method);
    const QString takes = signaturesOf(introspection).value(method);
    if (takes.isNull())
        return QStringLiteral("%1 is not offered at %2").arg(method, message.path());
    if (signature != takes)
        return QStringLiteral("%1 takes (%2), not (%3)").arg(method, takes, signature);
    return outOfRange(method, message.arguments(), message.path());
}

// Stands at the adaptor's place on the bus before the adaptor gets there, and hands it every
// call it can answer. The adaptor's own registration then fails, so no message ever reaches it
// but through here.
class CallGuard : public QDBusVirtualObject {
public:
    using QDBusVirtualObject::QDBusVirtualObject;

    QString introspect(const QString& path) const override
    {
        QDBusVirtualObject* qt = adaptor();
        return qt ? qt->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QDBusVirtualObject* qt = adaptor();
        if (!qt) { // the bridge is still starting (it makes the adaptor right after switching on)
            connection.send(message.createErrorReply(QDBusError::UnknownObject,
                                                     QStringLiteral("the program's objects are not there yet")));
            return true;
        }
        if (const QString why = refusal(message, qt->introspect(message.path())); !why.isEmpty()) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, why));
            return true;
        }
        return qt->handleMessage(message, connection);
    }

private:
    // Qt's adaptor is the bridge's one virtual object.
    QDBusVirtualObject* adaptor() const
    {
        if (!adaptor_)
            if (QObject* bridge = QDBusConnection(connectionName).objectRegisteredAt(bridgePath))
                adaptor_ = bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly);
        return adaptor_;
    }

    mutable QPointer<QDBusVirtualObject> adaptor_;
};

// The bridge switches accessibility on (this call) once it is connected to the accessibility
// bus, and then, in the same call, registers its adaptor: the guard takes the place first.
class Activation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        QDBusConnection bus(connectionName);
        if (!active || !bus.isConnected())
            return;
        static CallGuard* guard = new CallGuard(QCoreApplication::instance());
        QObject* there = bus.objectRegisteredAt(objectsPath);
        if (there == guard)
            return;
        if (there) // registered while the bus was not yet connected here (not seen with Qt 6.4 to 6.8)
            bus.unregisterObject(objectsPath);
        bus.registerVirtualObject(objectsPath, guard, QDBusConnection::SubPath);
    }
};

} // namespace

void Guard()
{
    static Activation activation;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&activation);
        return true;
    }();
    Q_UNUSED(installed);
    if (QAccessible::isActive())
        activation.accessibilityActiveChanged(true);
}

#else

void Guard() {} // no D-Bus, no accessibility bus

#endif

} // namespace AccessibilityBus
