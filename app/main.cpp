#include "view/MainWindow.h"
#include "view/access/AccessibilityBus.h"

#include <QApplication>

#ifndef Q_OS_WIN
#include <unistd.h>

namespace {

// Where no session bus is given (a plain remote X session, a kiosk), the D-Bus library would start
// one of its own ("autolaunch": dbus-launch writes below ~/.dbus and leaves its daemon running
// after the program ends, one more for every start). The address named instead is the place a
// session's bus has, the runtime folder's "bus", where the library looks first anyway: a bus there
// is used, and where there is none every connection fails at once (an empty address would count as
// none given). Screen readers lose nothing: they find programs through the desktop's session bus,
// and a bus started for the program alone would have been out of their reach as well.
void StartNoSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=%1/bus").arg(runtime).toLocal8Bit());
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The letters rendered by FreeType, as on Linux, for which the layout's boxes are measured:
    // Windows' own renderer hints the shipped fonts wider at 11 px and would cut the longest texts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    StartNoSessionBus();
#endif
    QApplication app(argc, argv);
    AccessibilityBus::Guard();
    // The name of the installed menu entry: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tirafon"));
    MainWindow window;
    window.show();
    return app.exec();
}
