#include "view/access/AccessibilityBus.h"

#include <QAccessible>
#include <QCoreApplication>

#ifdef TIRAFON_ACCESSIBILITY_BUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#endif

namespace AccessibilityBus {

#ifdef TIRAFON_ACCESSIBILITY_BUS

namespace {

// Where Qt's bridge connects to the accessibility bus, and where its adaptor serves every
// accessible object (the application's root and each object below it).
const QString connectionName = QStringLiteral("a11y");
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Stands at the adaptor's place on the bus and hands it every call it can answer.
class PropertiesGuard : public QDBusVirtualObject {
public:
    explicit PropertiesGuard(QDBusVirtualObject* adaptor) : QDBusVirtualObject(adaptor), adaptor_(adaptor) {}

    QString introspect(const QString& path) const override { return adaptor_->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Get names an interface and a property, Set both and a value; GetAll only an interface.
        if (message.interface() == propertiesInterface && message.arguments().size() < 2) {
            connection.send(
                message.createErrorReply(QDBusError::NotSupported,
                                         QStringLiteral(
                                             "Properties.%1 is not offered here; Properties.Get gives each property")
                                             .arg(message.member())));
            return true;
        }
        return adaptor_->handleMessage(message, connection);
    }

private:
    QDBusVirtualObject* adaptor_;
};

// Runs after Qt's bridge has registered its adaptor; nothing where the bridge is not connected.
void standInFront()
{
    QDBusConnection bus(connectionName);
    if (!bus.isConnected())
        return;
    auto* adaptor = dynamic_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath));
    if (!adaptor || dynamic_cast<PropertiesGuard*>(adaptor))
        return;
    bus.unregisterObject(objectsPath);
    bus.registerVirtualObject(objectsPath, new PropertiesGuard(adaptor), QDBusConnection::SubPath);
}

// The bridge switches accessibility on before it registers its adaptor, in the same call: the
// guard stands in front once that call has returned, before the next bus message is read.
class Activation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &standInFront, Qt::QueuedConnection);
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
