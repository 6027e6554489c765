#include "view/MainWindow.h"
#include "view/access/AccessibilityBus.h"
#include "view/bind/QtTexts.h"
#include "view/widgets/PaintThreads.h"

#include <QApplication>

#ifndef Q_OS_WIN
#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace {

// A value in a D-Bus address: every byte but the few the address syntax leaves alone is written
// %xx, so that a folder's ';' ',' '=' or '%' cannot end the value or add another address (such as
// "autolaunch:", which would start a bus that outlives the program).
QByteArray AddressValue(const QByteArray& text)
{
    // Letters, digits and "-_/.\*" may stand as they are; percent-encoding keeps "-._~" and what
    // it is told to exclude.
    return text.toPercentEncoding("/\\*", "~");
}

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
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + AddressValue(QFile::encodeName(runtime + QStringLiteral("/bus"))));
}

// Where Qt's platform start-up looks for a sandbox's files: the runtime folder, which it creates
// when it is missing, or, with none named, one of its own in the temporary folder.
QStringList RuntimeFolders()
{
    QStringList folders;
    if (const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR"); !named.isEmpty())
        folders << named;
    const passwd* user = ::getpwuid(::geteuid());
    folders << QDir::tempPath() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user ? user->pw_name : "");
    return folders;
}

// The program writes nothing but what the user copies: a runtime folder that was not there
// before the application object was made is removed again (it is empty; Qt only looked into it).
class NoNewRuntimeFolder {
public:
    NoNewRuntimeFolder()
    {
        for (const QString& folder : RuntimeFolders())
            if (!QFileInfo::exists(folder))
                missing_ << folder;
    }
    void Remove() const
    {
        for (const QString& folder : missing_)
            QDir().rmdir(folder); // only if empty
    }

private:
    QStringList missing_;
};

} // namespace
#endif

int main(int argc, char* argv[])
{
    PaintOnTheWindowThread();
#ifdef Q_OS_WIN
    // The letters rendered by FreeType, as on Linux, for which the layout's boxes are measured:
    // Windows' own renderer hints the shipped fonts wider at 11 px and would cut the longest texts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    QApplication app(argc, argv);
#else
    StartNoSessionBus();
    const NoNewRuntimeFolder runtimeFolder;
    QApplication app(argc, argv);
    runtimeFolder.Remove();
#endif
    AccessibilityBus::Guard();
    TranslateQtTexts();
    // The name of the installed menu entry: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tirafon"));
    MainWindow window;
    window.show();
    return app.exec();
}
