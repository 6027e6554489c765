// Page 5 "info": the program's name and version, its owners and licence, and where its guide is.

#include "view/pages/Pages.h"

#include "view/style/Colours.h"

#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/widgets/GuideLink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QWidget>

using namespace Widgets;

// Both come from the build: the project's version, and the guide's address (by default the
// installed docs/anleitung.md; on Windows, its place beside the program).
#ifndef TIRAFON_VERSION
#error "TIRAFON_VERSION is set by the build"
#endif
#ifndef TIRAFON_GUIDE_URL
#error "TIRAFON_GUIDE_URL is set by the build"
#endif
#ifndef TIRAFON_LICENSE_FILE
#error "TIRAFON_LICENSE_FILE is set by the build"
#endif

namespace {

QString guideAddress()
{
#ifdef TIRAFON_GUIDE_BESIDE_PROGRAM
    // Installed beside the program, wherever the user put it.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/" TIRAFON_GUIDE_BESIDE_PROGRAM))
        .toString();
#else
    return QStringLiteral(TIRAFON_GUIDE_URL);
#endif
}

} // namespace

void BuildInfoPage(Binding&, QWidget* page)
{
    MakeLabel(page, "InfoVersion", {36, 24}, QStringLiteral("tirafon " TIRAFON_VERSION), Font(Family::Arial, 24, true),
              Colours::Version);
    MakeLabel(page, "InfoLicence", {172, 36},
              QStringLiteral(
                  "© 2026 die tirafon-Entwickler\nFreie Software unter der MIT-Lizenz (siehe " TIRAFON_LICENSE_FILE
                  ")"));
    MakeLabel(page, "GuidePrompt", {36, 308},
              QStringLiteral("Eine kurze Bedienungsanleitung finden Sie auf meiner Internetseite:"),
              Font(Family::Arial, 13));
    QLabel* address = MakeLabel(page, "GuideAddress", {36, 332}, guideAddress(), Font(Family::Arial, 13, true));
    // The address names where the guide is installed; the program itself opens no file, so the
    // line opens the guide compiled into it instead, as F1 does.
    MakeGuideLink(address, QStringLiteral("Öffnet die Kurzanleitung im Programm (F1)"));
}
