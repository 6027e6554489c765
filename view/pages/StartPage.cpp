// Page 3 "eingang": the start page, shown at launch.

#include "view/pages/Pages.h"

#include "view/style/Colours.h"

#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/widgets/Pictures.h"

#include <QWidget>

using namespace Widgets;

void BuildStartPage(Binding&, QWidget* page)
{
    MakePicture(page, "StartCollage", {28, 24, 324, 364}, QStringLiteral(":/tirafon/collage"));
    MakeLabel(page, "StartTitle", {368, 20}, QStringLiteral("tirafon"), Font(Family::Verdana, 48, true),
              Colours::Title);
    MakeLabel(page, "StartSubtitle", {372, 84}, QStringLiteral("elektronik-rechner"), Font(Family::SansSerif, 24),
              Colours::Subtitle);
}
