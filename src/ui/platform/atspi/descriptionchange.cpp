#include "ui/platform/screenreader.h"

#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

namespace zelmora::platform {

// Qt's AT-SPI bridge before 6.8 (seen on Debian 12's Qt 6.4.2) sends the
// changed object itself, not its new text, as the data of the
// accessible-description (and -name) change it reports; Orca 43 takes the
// data for the text to speak, finds an object, logs "bad content sent to
// speak()" and says nothing. So the change is sent once more, on the same
// connection and object path as Qt's, carrying the text. Built only before
// Qt 6.8, whose announcement event replaces it.
void resendDescriptionChange(QWidget* control, const QString& text) {
    QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!bridge || !iface || !QAccessible::isActive()) return;
    QDBusConnection connection = bridge->dBusConnection();
    if (!connection.isConnected()) return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    // The application the object belongs to, as Qt's own events name it.
    QDBusArgument application;
    application.beginStructure();
    application << connection.baseService()
                << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(application);
    connection.send(signal);
}

}  // namespace zelmora::platform
