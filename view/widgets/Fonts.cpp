#include "view/widgets/Fonts.h"

#ifdef TIRAFON_SHIPPED_FONTS
#include <QDirIterator>
#include <QFontDatabase>
#endif

namespace Widgets {

namespace {

#ifdef TIRAFON_SHIPPED_FONTS
// The faces that come with the program (where the system has none of them), registered once.
bool addShippedFonts()
{
    QDirIterator fonts(QStringLiteral(":/tirafon/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    return true;
}
#endif

} // namespace

QFont Font(Family family, int pixelSize, bool bold)
{
#ifdef TIRAFON_SHIPPED_FONTS
    [[maybe_unused]] static const bool added = addShippedFonts();
#endif
    QFont font(family == Family::Verdana ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont DefaultFont()
{
    return Font(Family::SansSerif, 11);
}

} // namespace Widgets
