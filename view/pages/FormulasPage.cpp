// Page 4 "formeln": the formulas the calculators use, with their pictures and the nomogram.

#include "view/pages/Pages.h"

#include "view/style/Colours.h"

#include "view/widgets/Nomogram.h"
#include "view/widgets/Fonts.h"
#include "view/widgets/Labels.h"
#include "view/widgets/Pictures.h"
#include "view/widgets/ScrollBox.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>

#include <initializer_list>

using namespace Widgets;

namespace {

struct Line {
    const char* name;
    int y;
    const char* text;
};

// A column of plain lines at one x: the legends and notes beside the pictures.
void column(QWidget* panel, int x, std::initializer_list<Line> lines)
{
    for (const Line& line : lines)
        MakeLabel(panel, line.name, {x, line.y}, QString::fromUtf8(line.text));
}

void heading(QWidget* parent, const char* name, QPoint at, const char* text)
{
    MakeLabel(parent, name, at, QString::fromUtf8(text), Font(Family::SansSerif, 13, true));
}

struct Caption {
    const char* name;
    QPoint at;
    const char* text;
};

struct Picture {
    const char* name;
    QRect place;
    const char* resource;
    const char* spoken;    // what it is
    const char* described; // the formula in words a screen reader speaks
};

// One lowered panel of the page: its bold caption and its formula picture; the legends follow.
QFrame* formulaPanel(QWidget* content, const char* name, const QRect& place, const Caption& caption,
                     const Picture& picture)
{
    QFrame* panel = MakePanel(content, name, place, Colours::Panel, true);
    MakeLabel(panel, caption.name, caption.at, QString::fromUtf8(caption.text), Font(Family::SansSerif, 11, true));
    MakePicture(panel, picture.name, picture.place, QString::fromLatin1(picture.resource), picture.spoken,
                picture.described);
    return panel;
}

} // namespace

void BuildFormulasPage(Binding&, QWidget* page)
{

    auto* content = new QWidget;
    MakeLabel(content, "FormulasHeading", {16, 12}, QStringLiteral("Im Programm verwendete Formeln"),
              Font(Family::Arial, 16, true), Colours::Formula);
    heading(content, "CoilFormulasHeading", {16, 48}, "Berechnung der Induktivität einlagiger Zylinderspulen");

    QFrame* lorbeck =
        formulaPanel(content, "LorbeckPanel", {16, 76, 621, 334}, {"LorbeckCaption", {24, 24}, "nach Lorbeck:"},
                     {"LorbeckFormula",
                      {166, 16, 175, 40},
                      ":/tirafon/formula-lorbeck",
                      "Formel nach Lorbeck",
                      "L gleich Pi Quadrat mal d Quadrat mal N Quadrat, geteilt durch l, mal K mal 10 hoch "
                      "minus 9"});
    auto* nomogram = new Nomogram(lorbeck);
    nomogram->setObjectName(QStringLiteral("LorbeckNomogram"));
    nomogram->setGeometry(21, 71, 320, 250);
    column(lorbeck, 384,
           {{"LorbeckInductanceLegend", 28, "L = Induktivität in H"},
            {"LorbeckDiameterLegend", 48, "d = Durchmesser in cm"},
            {"LorbeckLengthLegend", 68, "l = Wicklungslänge in cm"},
            {"LorbeckFactorLegend", 88, "K = Korrekturfaktor"},
            {"LorbeckTurnsLegend", 108, "N = Windungszahl"}});
    column(lorbeck, 372,
           {{"LorbeckNoteLine1", 240, "Der Korrekturfaktor K, der sich aus dem "},
            {"LorbeckNoteLine2", 256, "Quotienten d / l ergibt, wird dem Nomogramm"},
            {"LorbeckNoteLine3", 272, "entnommen."}});

    QFrame* dahmke =
        formulaPanel(content, "DahmkePanel", {16, 428, 621, 159}, {"DahmkeCaption", {28, 12}, "nach Dahmke:"},
                     {"DahmkeFormula",
                      {24, 36, 197, 55},
                      ":/tirafon/formula-dahmke",
                      "Formel nach Dahmke",
                      "L gleich Pi Quadrat mal d Quadrat mal N Quadrat, geteilt durch l mal, in Klammern, 1 "
                      "plus 0,45 mal d durch l minus 0,003 mal d Quadrat durch l Quadrat"});
    column(dahmke, 340,
           {{"DahmkeInductanceLegend", 16, "L = Induktivität in nH"},
            {"DahmkeDiameterLegend", 36, "d = Durchmesser in cm"},
            {"DahmkeLengthLegend", 56, "l = Wicklungslänge in cm"},
            {"DahmkeTurnsLegend", 76, "N = Windungszahl"}});
    column(dahmke, 28,
           {{"DahmkeNoteLine1", 116,
             "Die Formel gilt mit guter Genauigkeit für das Verhältnis d / l zwischen 0 und 30. Der Korrekturfaktor K "
             "wird"},
            {"DahmkeNoteLine2", 132, "hier näherungsweise mit einem mathematischen Term berücksichtigt."}});

    heading(content, "ResonanceFormulasHeading", {24, 614}, "Berechnung der Resonanzfrequenz eines Schwingkreises");
    QFrame* thomson = formulaPanel(content, "ThomsonPanel", {16, 640, 621, 85},
                                   {"ThomsonCaption", {20, 16}, "Thomsonsche Schwingungsformel"},
                                   {"ThomsonFormula",
                                    {260, 16, 120, 50},
                                    ":/tirafon/formula-thomson",
                                    "Thomsonsche Schwingungsformel",
                                    "f gleich 1 geteilt durch 2 Pi mal Wurzel aus L mal C"});
    column(thomson, 408,
           {{"ThomsonFrequencyLegend", 16, "f = Frequenz in Hz"},
            {"ThomsonInductanceLegend", 36, "L = Induktivität in H"},
            {"ThomsonCapacitanceLegend", 56, "C = Kapazität in F"}});
    // The empty spacer far below is what makes the page scroll down to y = 1690.
    MakePanel(content, "FormulasSpacer", {448, 1649, 185, 41}, {}, false);
    QRect used = content->childrenRect();
    content->setMinimumSize(used.right() + 1, used.bottom() + 1);

    QScrollArea* scroll = MakeScrollBox(page, "FormelScroll", content);
    scroll->setWidgetResizable(true); // wider windows widen the content, the height stays
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}
