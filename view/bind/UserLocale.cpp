#include "view/bind/UserLocale.h"

#include <QLocale>

std::string UserDecimalSeparator()
{
    // QLocale reads the locale variables itself, with its own data, so the separator does not
    // depend on which C library locales are installed. An unknown name gives the C locale's point.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator.empty() ? std::string(".") : separator;
}
