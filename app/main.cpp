#include "view/MainWindow.h"
#include "view/bind/UserLocale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name of the installed menu entry: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tirafon"));
    UseUserDecimalSeparator();
    MainWindow window;
    window.show();
    return app.exec();
}
