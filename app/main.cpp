#include "view/MainWindow.h"
#include "view/bind/UserLocale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The letters rendered by FreeType, as on Linux, for which the layout's boxes are measured:
    // Windows' own renderer hints the shipped fonts wider at 11 px and would cut the longest texts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QApplication app(argc, argv);
    // The name of the installed menu entry: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tirafon"));
    UseUserDecimalSeparator();
    MainWindow window;
    window.show();
    return app.exec();
}
