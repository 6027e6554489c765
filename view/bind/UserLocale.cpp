#include "view/bind/UserLocale.h"

#include "common/UStandard.h"

#include <QLocale>

void UseUserDecimalSeparator()
{
    // QLocale reads the locale variables itself, with its own data, so the separator does not
    // depend on which C library locales are installed. An unknown name gives the C locale's point.
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}
