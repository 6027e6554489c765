// The window as laid out: every named control of the frame and of the six pages, found by its
// objectName, with its kind, parent, place, colours, font and text as designed (pixels at 96 dpi).
// Also how the frame follows a larger window, how far the formulas page scrolls, and that the
// nomogram's curve is the calculator's correction factor.

#include "calculators/Coil.h"
#include "view/MainWindow.h"
#include "view/widgets/Nomogram.h"
#include "view/widgets/VectorPicture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The kind of a row decides two things in controls(): which Qt class className() demands, and
// which extra checks the switch at the end applies. A new enumerator therefore needs an entry in
// className(), and a case in the switch if it has properties of its own.
enum class Kind {
    Page,    // a page of the notebook
    Widget,  // anything else without a table of its own (scroll boxes, the paint box)
    Panel,   // flat panel
    Lowered, // panel with a sunken bevel
    Value,   // lowered read-only panel, caption centred
    Label,   // text sized to itself
    Edit,    // note box
    Status,  // status bar
    Slider,
    Step,     // arrow button, never latching
    Latching, // range or navigation button of an exclusive set
    Picture,
    Radio,
};

// A default-constructed FontSpec has no family, which makes controls() skip size and weight too.
// The pixel size counts only together with a family.
struct FontSpec {
    const char* family = nullptr; // nullptr: not checked
    int pixelSize = 0;
    bool bold = false;
};

// The families of the design mapped to the installed metric-compatible ones.
const FontSpec sans11{"Liberation Sans", 11, false}; // MS Sans Serif, the window's font
const FontSpec sans11Bold{"Liberation Sans", 11, true};
// This holds the same values as arial13Bold, so a row passes with either of them. Changing one
// leaves the other's rows as they were.
const FontSpec sans13Bold{"Liberation Sans", 13, true};
const FontSpec sans24{"Liberation Sans", 24, false};
const FontSpec arial13{"Liberation Sans", 13, false};
const FontSpec arial13Bold{"Liberation Sans", 13, true};
const FontSpec arial16Bold{"Liberation Sans", 16, true};
const FontSpec arial24Bold{"Liberation Sans", 24, true};
const FontSpec verdana48Bold{"DejaVu Sans", 48, true};

// One row of the design table. The helpers below fill it by position, so the order of the fields
// must not change without them. The strings are kept as bare pointers, so whatever they point to
// has to outlive the table, which lives until the program ends.
struct Expect {
    int page; // the notebook page shown while checking; -1: the frame, whatever page is shown
    const char* name;
    Kind kind;
    const char* parent;  // nearest named ancestor
    // A label's rectangle is built from a point and a default QSize, which is -1 x -1. That counts
    // as empty while topLeft() still returns the point, so the place survives without a size.
    QRect geometry;      // relative to the parent; an empty size: a label, only its place counts
    QColor window;       // background; invalid: not checked
    QColor text;         // text colour; invalid: not checked
    FontSpec font;       // family nullptr: not checked
    // The empty string is not the same as nullptr: "" demands that the control shows no text,
    // while nullptr leaves the text alone.
    const char* caption; // nullptr: not checked (values shown at run time); "|" separates radio items
    const char* picture; // resource shown by a picture or a picture button
};

const QColor face{0xF0, 0xF0, 0xF0};
const QColor yellow{0xFF, 0xFF, 0x00};
const QColor heading{0x00, 0x00, 0xA0};
const QColor grey238{0xEE, 0xEE, 0xEE};
const QColor grey221{0xDD, 0xDD, 0xDD};
// A default-constructed QColor is invalid. controls() asks isValid() before comparing, so this
// value switches a colour check off.
const QColor none;

// Resource paths as well as arrow names: step() stores them as the row's picture, and
// iconsPerSize() draws an icon from this one.
const char* const left = ":/tirafon/arrow-left";
const char* const right = ":/tirafon/arrow-right";

// Only the place is fixed, because the width of a label follows its text and font. Without a
// colour the text colour stays unchecked, but the font is compared in any case, by default with
// the window's font.
Expect label(int page, const char* name, const char* parent, QPoint at, const char* text, FontSpec font = sans11,
             QColor colour = none)
{
    return {page, name, Kind::Label, parent, {at, QSize()}, none, colour, font, text, nullptr};
}
// Passing none as the colour also drops the check that the panel fills its background, as
// FormulasSpacer does.
Expect panel(int page, const char* name, const char* parent, QRect rect, QColor colour, Kind kind = Kind::Panel)
{
    return {page, name, kind, parent, rect, colour, none, {}, nullptr, nullptr};
}
// The font is fixed to sans11 and checked even where the caption is not. Panels that show a
// calculated number leave the caption null, since their text depends on the calculator's state.
Expect value(int page, const char* name, const char* parent, QRect rect, QColor colour, const char* caption = nullptr,
             QColor text = none)
{
    return {page, name, Kind::Value, parent, rect, colour, text, sans11, caption, nullptr};
}
// The height is fixed at 24 px, so a slider row gives only its corner and width. It carries no
// colours, font or text; the switch in controls() checks its orientation and ticks instead.
Expect slider(int page, const char* name, const char* parent, QPoint at, int width)
{
    return {page, name, Kind::Slider, parent, {at.x(), at.y(), width, 24}, none, none, {}, nullptr, nullptr};
}
// The button is 20 x 20 px, while controls() expects a 17 x 17 icon inside it. Both numbers have
// to change together.
Expect step(int page, const char* name, const char* parent, QPoint at, const char* arrow)
{
    return {page, name, Kind::Step, parent, {at.x(), at.y(), 20, 20}, none, none, {}, nullptr, arrow};
}
// Range buttons show text and no picture, so the icon comparison in controls() is skipped for
// them.
Expect range(int page, const char* name, const char* parent, QRect rect, const char* caption)
{
    return {page, name, Kind::Latching, parent, rect, none, none, sans11, caption, nullptr};
}
// Navigation buttons belong to the frame, hence page -1, and share one column at x = 8. The 61 x
// 43 button leaves one pixel on each side of the 59 x 41 icon that controls() expects. The font
// matters only for a button with a caption, so for a pure picture button it is left unchecked.
Expect navigation(const char* name, int y, const char* picture, const char* caption = nullptr)
{
    return {-1,
            name,
            Kind::Latching,
            "NavigationBox",
            {8, y, 61, 43},
            none,
            none,
            caption ? arial13 : FontSpec{},
            caption,
            picture};
}
Expect picture(int page, const char* name, const char* parent, QRect rect, const char* resource)
{
    return {page, name, Kind::Picture, parent, rect, none, none, {}, nullptr, resource};
}
// For rows whose only facts are kind, place and perhaps a background. Unlike panel() it takes the
// kind ahead of the parent, and its colour may be left out.
Expect widget(int page, const char* name, Kind kind, const char* parent, QRect rect, QColor colour = none)
{
    return {page, name, kind, parent, rect, colour, none, {}, nullptr, nullptr};
}
// The items are one string joined by "|", in the same form shownText() builds from the group's
// radio buttons. Both their order and their wording must match.
Expect radio(int page, const char* name, const char* parent, QRect rect, const char* items)
{
    return {page, name, Kind::Radio, parent, rect, none, none, {}, items, nullptr};
}
// The caption is "" and not nullptr, so the boxes must be empty when they are checked.
Expect edit(const char* name, int x)
{
    return {-1, name, Kind::Edit, "NotesPanel", {x, 8, 121, 21}, none, none, {}, "", nullptr};
}

// Rows of the coil, resonance and variable-capacitor pages: a label (or caption) 4 px below the
// row's top, then value panel, arrow buttons and slider.
void inputRow(std::vector<Expect>& rows, int page, const char* parent, int y, const Expect& caption,
              const char* panelName, QRect panelPlace, const char* down, int downX, const char* sliderName,
              QPoint sliderAt, int sliderWidth, const char* up, int upX)
{
    // The caption comes with its final place, since the caller has already added y to it. The
    // places of the panel and the slider are given relative to the row and shifted here. Adding y
    // to the caption as well would move it twice.
    rows.push_back(caption);
    rows.push_back(value(page, panelName, parent, panelPlace.translated(0, y), grey238));
    // A null name means the row has no arrow button, and downX is then ignored. The two rows of
    // CapacitorPanel use this on both sides.
    if (down)
        rows.push_back(step(page, down, parent, {downX, y}, left));
    // The slider's own y offset is added to the row's. With sliderAt {168, 1} and y = 16 the
    // slider is expected at (168, 17), one pixel below the tops of its neighbours.
    rows.push_back(slider(page, sliderName, parent, sliderAt + QPoint(0, y), sliderWidth));
    if (up)
        rows.push_back(step(page, up, parent, {upX, y}, right));
}

// These rows carry page -1, so controls() compares them without switching pages. The heights add
// up: a spacer of 12, a navigation panel of 453 and a status bar of 19 fill the body's 484, and
// the register's 412 plus the notes strip's 41 fill the content panel's 453. A change to one of
// them moves its neighbours, here and in largerWindow().
std::vector<Expect> frameRows()
{
    return {
        widget(-1, "BannerPanel", Kind::Panel, "MainWindow", {0, 0, 792, 49}, QColor(0x99, 0x00, 0x00)),
        widget(-1, "LogoPanel", Kind::Panel, "BannerPanel", {696, 0, 96, 45}, QColor(0x99, 0x00, 0x00)),
        picture(-1, "LogoImage", "LogoPanel", {0, 4, 78, 40}, ":/tirafon/logo"),
        widget(-1, "BannerRule", Kind::Panel, "BannerPanel", {0, 45, 792, 4}, QColor(0xD1, 0x6B, 0x2E)),
        widget(-1, "BodyPanel", Kind::Panel, "MainWindow", {0, 49, 792, 484}, QColor(0x66, 0x66, 0x66)),
        widget(-1, "BodySpacer", Kind::Panel, "BodyPanel", {0, 0, 792, 12}, face),
        {-1, "StatusBar", Kind::Status, "BodyPanel", {0, 465, 792, 19}, face, none, {}, "", nullptr},
        widget(-1, "NavigationPanel", Kind::Panel, "BodyPanel", {0, 12, 81, 453}, QColor(0x66, 0x66, 0x66)),
        widget(-1, "NavigationBox", Kind::Widget, "NavigationPanel", {0, 0, 81, 453}),
        navigation("ResonanceButton", 8, ":/tirafon/nav-resonance"),
        navigation("VarCapButton", 60, ":/tirafon/nav-varcap"),
        navigation("SpuleButton", 112, ":/tirafon/nav-coil"),
        navigation("FormelButton", 164, ":/tirafon/nav-formula"),
        navigation("InfoButton", 216, nullptr, "Info"),
        widget(-1, "ContentPanel", Kind::Panel, "BodyPanel", {81, 12, 711, 453}, QColor(0xCC, 0xCC, 0xCC)),
        widget(-1, "register", Kind::Widget, "ContentPanel", {0, 0, 711, 412}),
        widget(-1, "NotesPanel", Kind::Panel, "ContentPanel", {0, 412, 711, 41}, grey221),
        widget(-1, "NotesRule", Kind::Panel, "NotesPanel", {0, 0, 711, 2}, QColor(0x8D, 0x8D, 0x8D)),
        label(-1, "NotesLabel", "NotesPanel", {28, 12}, "Notizen", sans11Bold),
        edit("NoteBox1", 104),
        edit("NoteBox2", 240),
        edit("NoteBox3", 376),
        edit("NoteBox4", 512),
        widget(-1, "Deckpanel", Kind::Panel, "NotesPanel", {0, 2, 711, 39}, QColor(0xCC, 0xCC, 0xCC)),
    };
}

// A page fills the register completely, so its size repeats that of the "register" row in
// frameRows(). The page number is the index handed to SetPageIndex(), which differs from the order
// of the navigation buttons: the coil page is 0 although its button is the third.
void addPage(std::vector<Expect>& rows, int page, const char* name)
{
    rows.push_back(widget(page, name, Kind::Page, "register", {0, 0, 711, 412}));
}

void coilRows(std::vector<Expect>& rows)
{
    const int p = 0;
    addPage(rows, p, "spule");
    rows.push_back(label(p, "CoilHeading", "spule", {144, 16}, "Induktivität von einlagigen Zylinderspulen",
                         arial16Bold, heading));
    rows.push_back(label(p, "InduktLabel", "spule", {208, 57}, "Induktivität"));
    // The one value row that fixes its text colour, black on yellow; the other value rows leave it
    // unchecked.
    rows.push_back(value(p, "InduktPanel", "spule", {276, 53, 73, 21}, yellow, nullptr, Qt::black));
    rows.push_back(panel(p, "CoilInputPanel", "spule", {28, 96, 617, 165}, grey221, Kind::Lowered));
    // The four input rows differ only in their height, names and text, so the shared places stand
    // once in the loop below. The rows are 36 px apart.
    struct {
        int y;
        const char *label, *text, *panel, *down, *slider, *up;
    } const inputs[] = {
        {16, "AnzLabel", "Windungszahl", "AnzPanel", "AnzDownButton", "AnzTrack", "AnzUpButton"},
        {52, "AbstLabel", "Abstand [mm]", "AbstPanel", "AbstDownButton", "AbstTrack", "AbstUpButton"},
        {88, "LngLabel", "Länge [mm]", "LngPanel", "LngDownButton", "LngTrack", "LngUpButton"},
        {124, "DiamLabel", "Durchmesser [mm]", "DiamPanel", "DiamDownButton", "DiamTrack", "DiamUpButton"},
    };
    // For y = 16 this expects the label at (24, 20), the panel at (140, 16), the arrows at x = 228
    // and 552 and the slider at (250, 16). In the last row, y = 124, the slider sits one pixel
    // lower, at 125.
    for (const auto& in : inputs)
        inputRow(rows, p, "CoilInputPanel", in.y, label(p, in.label, "CoilInputPanel", {24, in.y + 4}, in.text),
                 in.panel, {140, 0, 71, 21}, in.down, 228, in.slider, {250, in.y == 124 ? 1 : 0}, 300, in.up, 552);
    rows.push_back(label(p, "QuellenLabel", "spule", {244, 288}, "Algorithmus nach:", arial13));
    rows.push_back(radio(p, "ModusRadio", "spule", {29, 276, 168, 61}, "fester Windungsabstand|feste Spulenlänge"));
    rows.push_back(radio(p, "QuellenRadio", "spule", {360, 276, 281, 61},
                         "Ewald Lorbeck: Das Spulenbuch|Bernd Dahmke: Große Elektronik-Formelsammlung"));
    // controls() does not ask whether a control is visible, so this warning is checked even while
    // it is hidden. It is also the one value panel exempt from the sunken-border check, which
    // finds it by this name.
    rows.push_back(value(p, "RatioWarningPanel", "spule", {160, 360, 297, 29}, QColor(0xFF, 0x80, 0x40),
                         "Ungenau: Verhältnis Durchmesser / Länge ist zu groß"));
}

void resonanceRows(std::vector<Expect>& rows)
{
    const int p = 1;
    addPage(rows, p, "schwingkreis");
    rows.push_back(label(p, "ResonanceHeading", "schwingkreis", {168, 12}, "Resonanzfrequenz eines Schwingkreises",
                         arial16Bold, heading));
    rows.push_back(panel(p, "ScalePanel", "schwingkreis", {16, 48, 649, 90}, grey238, Kind::Lowered));
    // The drawing area lies inside the panel's one-pixel bevel: 649 x 90 less a pixel on every
    // side gives 647 x 88 at (1, 1).
    rows.push_back(widget(p, "Client", Kind::Widget, "ScalePanel", {1, 1, 647, 88}));
    rows.push_back(label(p, "skFLabel", "schwingkreis", {212, 168}, "Frequenz"));
    rows.push_back(value(p, "skFPanel", "schwingkreis", {284, 164, 70, 21}, yellow));
    rows.push_back(panel(p, "ResonanceInputPanel", "schwingkreis", {12, 212, 657, 97}, grey221, Kind::Lowered));
    // Traced for y = 16: caption at (12, 20), skCPanel at (76, 16), arrows at (148, 16) and (456,
    // 16), slider at (168, 17). The second row repeats these 36 px lower.
    inputRow(rows, p, "ResonanceInputPanel", 16, label(p, "skCLabel", "ResonanceInputPanel", {12, 20}, "Kapazität"),
             "skCPanel", {76, 0, 61, 21}, "skCDownButton", 148, "skCTrack", {168, 1}, 285, "skCUpButton", 456);
    inputRow(rows, p, "ResonanceInputPanel", 52, label(p, "skLLabel", "ResonanceInputPanel", {12, 56}, "Induktivität"),
             "skLPanel", {76, 0, 61, 21}, "skLDownButton", 148, "skLTrack", {168, 1}, 285, "skLUpButton", 456);
    // The range buttons stand in columns 56 px apart, at x = 488, 544 and 600. The capacitance row
    // fills only the right two, so its buttons line up with the last two of the inductance row.
    // They begin one pixel above their row's y of 16 or 52.
    rows.push_back(range(p, "sk60", "ResonanceInputPanel", {544, 15, 49, 22}, "60 pF"));
    rows.push_back(range(p, "sk600", "ResonanceInputPanel", {600, 15, 49, 22}, "600 pF"));
    rows.push_back(range(p, "sk10", "ResonanceInputPanel", {488, 51, 49, 22}, "10 uH"));
    rows.push_back(range(p, "sk100", "ResonanceInputPanel", {544, 51, 49, 22}, "100 uH"));
    rows.push_back(range(p, "sk1000", "ResonanceInputPanel", {600, 51, 49, 22}, "1 mH"));
}

void varCapRows(std::vector<Expect>& rows)
{
    const int p = 2;
    addPage(rows, p, "drehko");
    rows.push_back(
        label(p, "VarCapHeading", "drehko", {172, 16}, "Einstellbereich von Drehkondensatoren", arial16Bold, heading));
    rows.push_back(picture(p, "VarCapCircuit", "drehko", {16, 48, 131, 136}, ":/tirafon/circuit-varcap"));
    rows.push_back(panel(p, "CapacitorPanel", "drehko", {164, 48, 501, 137}, grey221, Kind::Lowered));
    rows.push_back(label(p, "CapacitorCaption", "CapacitorPanel", {16, 12},
                         "Daten des Drehkondensators (ohne Zusatzbeschaltung)", sans11Bold));
    // No arrow buttons in this row and the next: the null names leave them out, and the zeros
    // beside them are never read.
    inputRow(rows, p, "CapacitorPanel", 52, label(p, "cMinLabel", "CapacitorPanel", {16, 56}, "Min. Kapazität"),
             "cMinPanel", {108, 0, 65, 21}, nullptr, 0, "cMinTrack", {204, 0}, 270, nullptr, 0);
    inputRow(rows, p, "CapacitorPanel", 84, label(p, "cMaxLabel", "CapacitorPanel", {16, 88}, "Max. Kapazität"),
             "cMaxPanel", {108, 0, 65, 21}, nullptr, 0, "cMaxTrack", {204, 0}, 270, nullptr, 0);
    rows.push_back(label(p, "cMinResLabel", "drehko", {180, 204}, "Min. Kapazität"));
    rows.push_back(value(p, "cMinResPanel", "drehko", {272, 200, 65, 21}, yellow));
    rows.push_back(label(p, "cMaxResLabel", "drehko", {180, 236}, "Max. Kapazität"));
    rows.push_back(value(p, "cMaxResPanel", "drehko", {272, 232, 65, 21}, yellow));
    rows.push_back(label(p, "cDiffLabel", "drehko", {368, 220}, "Differenz"));
    rows.push_back(value(p, "cDiffPanel", "drehko", {424, 216, 65, 21}, QColor(0xE8, 0xE8, 0xE8)));
    rows.push_back(panel(p, "SerParPanel", "drehko", {16, 284, 649, 109}, grey221, Kind::Lowered));
    rows.push_back(label(p, "SerParCaption", "SerParPanel", {20, 12}, "Serien- und Parallelkapazität", sans11Bold));
    inputRow(rows, p, "SerParPanel", 40, label(p, "cSerLabel", "SerParPanel", {20, 44}, "C1", sans11Bold), "cSerPanel",
             {44, 0, 61, 21}, "cSerDownButton", 124, "cSerTrack", {148, 0}, 273, "cSerUpButton", 424);
    inputRow(rows, p, "SerParPanel", 72, label(p, "cParLabel", "SerParPanel", {20, 76}, "C2", sans11Bold), "cParPanel",
             {44, 0, 61, 21}, "cParDownButton", 124, "cParTrack", {148, 0}, 273, "cParUpButton", 424);
    rows.push_back(range(p, "ser1", "SerParPanel", {464, 40, 45, 22}, "200 pF"));
    rows.push_back(range(p, "ser2", "SerParPanel", {516, 40, 45, 22}, "2 nF"));
    rows.push_back(range(p, "par1", "SerParPanel", {464, 72, 45, 22}, "50 pF"));
    rows.push_back(range(p, "par2", "SerParPanel", {516, 72, 45, 22}, "500 pF"));
}

void startRows(std::vector<Expect>& rows)
{
    const int p = 3;
    addPage(rows, p, "eingang");
    rows.push_back(picture(p, "StartCollage", "eingang", {28, 24, 324, 364}, ":/tirafon/collage"));
    rows.push_back(label(p, "StartTitle", "eingang", {368, 20}, "tirafon", verdana48Bold, QColor(0xE1, 0xE1, 0xE1)));
    rows.push_back(
        label(p, "StartSubtitle", "eingang", {372, 84}, "elektronik-rechner", sans24, QColor(0x80, 0x80, 0x80)));
}

// Places are given in the coordinates of the scrolled content, because geometry() is relative to
// the direct parent and that is the content widget. The current scroll position therefore does not
// affect them. The parent is still written as FormelScroll, since namedParent() passes over the
// unnamed helpers in between.
void formulaRows(std::vector<Expect>& rows)
{
    const int p = 4;
    const char* s = "FormelScroll";
    addPage(rows, p, "formeln");
    rows.push_back(widget(p, s, Kind::Widget, "formeln", {0, 0, 711, 412}));
    rows.push_back(
        label(p, "FormulasHeading", s, {16, 12}, "Im Programm verwendete Formeln", arial16Bold, QColor(0xB7, 0, 0)));
    rows.push_back(label(p, "CoilFormulasHeading", s, {16, 48}, "Berechnung der Induktivität einlagiger Zylinderspulen",
                         sans13Bold));
    rows.push_back(panel(p, "LorbeckPanel", s, {16, 76, 621, 334}, grey221, Kind::Lowered));
    rows.push_back(panel(p, "DahmkePanel", s, {16, 428, 621, 159}, grey221, Kind::Lowered));
    rows.push_back(label(p, "ResonanceFormulasHeading", s, {24, 614},
                         "Berechnung der Resonanzfrequenz eines Schwingkreises", sans13Bold));
    rows.push_back(panel(p, "ThomsonPanel", s, {16, 640, 621, 85}, grey221, Kind::Lowered));
    // The lowest control of the page: 1649 + 41 = 1690, the content height
    // formulasScrollToSpacer() expects. Moving it changes how far the page scrolls, so that number
    // has to follow.
    rows.push_back(panel(p, "FormulasSpacer", s, {448, 1649, 185, 41}, none));

    rows.push_back(label(p, "LorbeckCaption", "LorbeckPanel", {24, 24}, "nach Lorbeck:", sans11Bold));
    rows.push_back(picture(p, "LorbeckFormula", "LorbeckPanel", {166, 16, 175, 40}, ":/tirafon/formula-lorbeck"));
    rows.push_back(widget(p, "LorbeckNomogram", Kind::Widget, "LorbeckPanel", {21, 71, 320, 250}));
    // The plain text lines, which share the default font and have no colour of their own. Those
    // that differ in font are pushed one by one after the loop.
    struct Line {
        const char* parent;
        const char* name;
        QPoint at;
        const char* text;
    } const lines[] = {
        {"LorbeckPanel", "LorbeckInductanceLegend", {384, 28}, "L = Induktivität in H"},
        {"LorbeckPanel", "LorbeckDiameterLegend", {384, 48}, "d = Durchmesser in cm"},
        {"LorbeckPanel", "LorbeckLengthLegend", {384, 68}, "l = Wicklungslänge in cm"},
        {"LorbeckPanel", "LorbeckFactorLegend", {384, 88}, "K = Korrekturfaktor"},
        {"LorbeckPanel", "LorbeckTurnsLegend", {384, 108}, "N = Windungszahl"},
        {"LorbeckPanel", "LorbeckNoteLine1", {372, 240}, "Der Korrekturfaktor K, der sich aus dem "},
        {"LorbeckPanel", "LorbeckNoteLine2", {372, 256}, "Quotienten d / l ergibt, wird dem Nomogramm"},
        {"LorbeckPanel", "LorbeckNoteLine3", {372, 272}, "entnommen."},
        {"DahmkePanel", "DahmkeInductanceLegend", {340, 16}, "L = Induktivität in nH"},
        {"DahmkePanel", "DahmkeDiameterLegend", {340, 36}, "d = Durchmesser in cm"},
        {"DahmkePanel", "DahmkeLengthLegend", {340, 56}, "l = Wicklungslänge in cm"},
        {"DahmkePanel", "DahmkeTurnsLegend", {340, 76}, "N = Windungszahl"},
        {"DahmkePanel",
         "DahmkeNoteLine1",
         {28, 116},
         "Die Formel gilt mit guter Genauigkeit für das Verhältnis d / l zwischen 0 und 30. Der Korrekturfaktor K "
         "wird"},
        {"DahmkePanel",
         "DahmkeNoteLine2",
         {28, 132},
         "hier näherungsweise mit einem mathematischen Term berücksichtigt."},
        {"ThomsonPanel", "ThomsonFrequencyLegend", {408, 16}, "f = Frequenz in Hz"},
        {"ThomsonPanel", "ThomsonInductanceLegend", {408, 36}, "L = Induktivität in H"},
        {"ThomsonPanel", "ThomsonCapacitanceLegend", {408, 56}, "C = Kapazität in F"},
    };
    for (const Line& line : lines)
        rows.push_back(label(p, line.name, line.parent, line.at, line.text));
    rows.push_back(label(p, "DahmkeCaption", "DahmkePanel", {28, 12}, "nach Dahmke:", sans11Bold));
    rows.push_back(picture(p, "DahmkeFormula", "DahmkePanel", {24, 36, 197, 55}, ":/tirafon/formula-dahmke"));
    rows.push_back(label(p, "ThomsonCaption", "ThomsonPanel", {20, 16}, "Thomsonsche Schwingungsformel", sans11Bold));
    rows.push_back(picture(p, "ThomsonFormula", "ThomsonPanel", {260, 16, 120, 50}, ":/tirafon/formula-thomson"));
}

// The address of the guide the build installs: on Windows beside the program, wherever that is.
const char* guideAddress()
{
#ifdef TIRAFON_GUIDE_BESIDE_PROGRAM
    // Static because Expect keeps only a pointer to the characters; a local QByteArray would leave
    // the table pointing at freed memory. applicationDirPath() needs a running application, so the
    // first call has to come after main() has created it. layout() ensures that by building its
    // rows on first use.
    static const QByteArray address =
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/" TIRAFON_GUIDE_BESIDE_PROGRAM))
            .toString()
            .toUtf8();
    return address.constData();
#else
    // The macro must expand to a string literal, whose storage lasts for the whole run, as the
    // table needs.
    return TIRAFON_GUIDE_URL;
#endif
}

void infoRows(std::vector<Expect>& rows)
{
    const int p = 5;
    addPage(rows, p, "info");
    rows.push_back(label(p, "InfoVersion", "info", {36, 24}, "tirafon 0.1", arial24Bold, QColor(0x82, 0x82, 0x82)));
    // The file name is joined to the text by the compiler, so the macro must be a string literal.
    // The text has two lines, and the newline is part of the comparison.
    rows.push_back(
        label(p, "InfoLicence", "info", {172, 36},
              "© 2026 die tirafon-Entwickler\nFreie Software unter der MIT-Lizenz (siehe " TIRAFON_LICENSE_FILE ")"));
    rows.push_back(label(p, "GuidePrompt", "info", {36, 308},
                         "Eine kurze Bedienungsanleitung finden Sie auf meiner Internetseite:", arial13));
    rows.push_back(label(p, "GuideAddress", "info", {36, 332}, guideAddress(), arial13Bold));
}

// The table is built once, on the first call, and never changes afterwards. The test data
// therefore need only carry an index into it, and picturesAtDeviceResolution() can search it for a
// picture's name.
const std::vector<Expect>& layout()
{
    static const std::vector<Expect> rows = [] {
        std::vector<Expect> all = frameRows();
        // The order here sets only the order in which the rows are tested. Which page is shown
        // comes from the number in each row, so the functions could be listed differently without
        // changing a result.
        for (auto page : {coilRows, resonanceRows, varCapRows, startRows, formulaRows, infoRows})
            page(all);
        return all;
    }();
    return rows;
}

// The names are matched with QObject::inherits(), which also accepts subclasses. A Panel row would
// thus let a QLabel through, since QLabel is a QFrame; for Panel the frame shape checked later
// narrows it down, and Page and Widget accept any widget at all.
const char* className(Kind kind)
{
    switch (kind) {
    case Kind::Page:
    case Kind::Widget:
        return "QWidget";
    case Kind::Panel:
    case Kind::Lowered:
        return "QFrame";
    case Kind::Value:
    case Kind::Label:
        return "QLabel";
    case Kind::Edit:
        return "QLineEdit";
    case Kind::Status:
        return "QStatusBar";
    case Kind::Slider:
        return "QSlider";
    case Kind::Step:
    case Kind::Latching:
        return "QAbstractButton";
    // inherits() compares the class name in the meta-object, so renaming the class breaks this
    // string without a compile error.
    case Kind::Picture:
        return "VectorPicture";
    case Kind::Radio:
        return "QGroupBox";
    }
    // Reached only by a value outside the enumeration. No class has an empty name, so the check in
    // controls() then fails.
    return "";
}

// Qt's own helpers (a scroll area's viewport, the content widget of a scroll box) are unnamed or
// named qt_…; the layout names only the designed controls.
QString namedParent(const QWidget* widget)
{
    // The search starts at the parent, so a control never reports itself. For FormulasHeading it
    // climbs past the content widget and the viewport and stops at FormelScroll.
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        QString name = p->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
    }
    // Without a named ancestor the result is empty and cannot equal the parent written in a row.
    return {};
}

// Tries the widget classes that can show text in turn. A widget of another class yields an empty
// string.
QString shownText(QWidget* widget)
{
    if (auto* l = qobject_cast<QLabel*>(widget))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(widget))
        return e->text();
    if (auto* s = qobject_cast<QStatusBar*>(widget))
        return s->currentMessage();
    // The group's own title is left out, because controls() requires it to be empty. The items are
    // gathered in the order findChildren() returns them.
    if (auto* g = qobject_cast<QGroupBox*>(widget)) {
        QStringList items;
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            items << r->text();
        return items.join(QLatin1Char('|'));
    }
    return {};
}

// The picture `resource` played onto `ground` into `logical` units of an image of `device` pixels.
QImage playedImage(const char* resource, QSize device, qreal ratio, QSizeF logical,
                   const QColor& ground = Qt::transparent)
{
    // The image is drawn in the premultiplied format, which QPainter handles best, and returned in
    // plain ARGB32, the format the callers convert their own images to before comparing.
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // The ratio has to be set before the painter is opened, as it is what makes the painter count
    // in logical units. With 34 x 34 device pixels and a ratio of 2, a logical size of 17 x 17
    // fills the image. A ratio of 1 with logical 34 x 34 fills it too, which is how controls()
    // calls it.
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    DrawPicture(painter, QString::fromLatin1(resource), QRectF(QPointF(0, 0), logical));
    // The painter must let go of the image before it is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Pixels whose colours differ by more than rounding between two images of the same size.
int differingPixels(const QImage& a, const QImage& b)
{
    // The loops run over the size of `a` and read the same places in `b`, so the caller must pass
    // images of equal size.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The differences of the four channels are summed before the comparison. Six steps in
            // each of them make 24 and still pass; one step more in any channel makes 25 and
            // counts the pixel once.
            differing += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
                             qAbs(qAlpha(p) - qAlpha(q)) >
                         24;
        }
    return differing;
}

// Pages in the order their navigation buttons show them; the start page is shown at launch.
const char* const navigationButtons[] = {"ResonanceButton", "VarCapButton", "SpuleButton", "FormelButton",
                                         "InfoButton"};

// Every text a page shows fits inside the control that shows it, and the control inside its parent.
void checkTextsFit(QWidget* page)
{
    // A failed QVERIFY2 returns from this function only, not from the test that called it. Callers
    // that go on clicking have to ask QTest::currentTestFailed() themselves. The page itself is
    // not among its own children and so is not measured.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Visibility is asked relative to the page, so a control hidden on purpose is skipped
        // until some setting shows it.
        if (!w->isVisibleTo(page))
            continue;
        const QString name = w->objectName();
        // Some widgets may be larger than the parent they are shown in. The formulas page's
        // content is 1690 px high behind a much lower viewport, so children of a scroll area, its
        // viewport and a stack are left out of this rule.
        if (w->parentWidget() && !w->parentWidget()->inherits("QScrollArea") &&
            !w->parentWidget()->inherits("QStackedWidget") &&
            w->parentWidget()->objectName() != QLatin1String("qt_scrollarea_viewport"))
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                     qPrintable(name + QStringLiteral(" outside its parent")));
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A label's size hint includes its frame, while contentsRect() does not, so the frame
            // is subtracted on both sides: with a hint of 62 and a frame of 1, the contents need
            // 60. The height must hold one font height per line, two for the licence text with its
            // single newline.
            QVERIFY2(label->contentsRect().width() >= label->sizeHint().width() - 2 * label->frameWidth() &&
                         label->contentsRect().height() >= metrics.height() * (label->text().count(u'\n') + 1),
                     qPrintable(name + QStringLiteral(" clips \"%1\"").arg(label->text())));
            // A line is also measured on its own with the font metrics, so the message names the
            // line that is too long.
            for (const QString& line : label->text().split(u'\n'))
                QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                         qPrintable(name + QStringLiteral(" clips \"%1\"").arg(line)));
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // the text beside the indicator, where the style draws it
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            // The style decides how much room the indicator takes, so the space left for the text
            // has to come from it and not from the button's width.
            const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            QVERIFY2(text.width() >= metrics.horizontalAdvance(radio->text()) && text.height() >= metrics.height(),
                     qPrintable(name + QStringLiteral(" clips \"%1\": %2 < %3")
                                           .arg(radio->text())
                                           .arg(text.width())
                                           .arg(metrics.horizontalAdvance(radio->text()))));
        } else if (auto* button = qobject_cast<QToolButton*>(w); button && button->icon().isNull()) {
            // inside the one-pixel bevel, with a pixel to spare on either side
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->width() - 4,
                     qPrintable(name + QStringLiteral(" clips \"%1\"").arg(button->text())));
        }
    }
}

// Strong red with little green and blue. A pixel that is half red and half white, about (255, 128,
// 128), does not count, so the faint edge of a smoothed line is not taken for the curve.
bool isCurve(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, after initTestCase(), and feeds
// a test from the slot of the same name ending in _data. The tests that only look at the usual
// window share window_ and may leave it on another page, so a test that needs a certain page
// selects it itself. Tests that resize the window, operate its controls or check where it first
// appears make their own.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReachableOnTheScreen();
    void controls_data();
    void controls();
    void pictures_data();
    void pictures();
    void iconsPerSize();
    void largerWindow();
    void formulasScrollToSpacer();
    void nomogramCurveIsCorrectionFactor();
    void textsFitTheirControls();
    void picturesAtDeviceResolution();

private:
    // Created in initTestCase() and owned by the test object. That object is destroyed before the
    // application in the main() made by QTEST_MAIN, as widgets require.
    std::unique_ptr<MainWindow> window_;
};

void LayoutTest::initTestCase()
{
    window_ = std::make_unique<MainWindow>();
    window_->show();
    // Geometry is final only once the window has been shown and laid out. If this fails, Qt Test
    // skips the remaining tests, so none of them meets a half-built window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The notes strip's label and boxes are made when the cover first hides; a calculator page
    // uncovers them, the info page covers them again.
    for (const char* name : {"SpuleButton", "InfoButton"})
        QTest::mouseClick(window_->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void LayoutTest::controls_data()
{
    QTest::addColumn<int>("row");
    const std::vector<Expect>& rows = layout();
    // Only the index travels through the test data, which spares Expect from being registered as a
    // meta type. The control's name becomes the tag, so a failure says which control it concerns.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        QTest::newRow(rows[i].name) << i;
}

void LayoutTest::controls()
{
    QFETCH(int, row);
    const Expect& e = layout()[row];
    // Rows of the frame, page -1, leave the current page as it is. For the others the page must be
    // current before its geometry is read.
    if (e.page >= 0)
        window_->Form().Register.SetPageIndex(e.page);

    // Exactly one widget of each name, of the designed kind.
    QList<QWidget*> found = window_->findChildren<QWidget*>(QString::fromLatin1(e.name));
    // Zero hits mean a missing or renamed control, more than one a name used twice. The check also
    // has to precede front(), which is not allowed on an empty list.
    QCOMPARE(found.size(), 1);
    QWidget* w = found.front();
    // The static_casts in the switch below rely on this check having passed.
    QVERIFY2(w->inherits(className(e.kind)), w->metaObject()->className());
    QCOMPARE(namedParent(w), QString::fromLatin1(e.parent));

    if (e.geometry.size().isEmpty())
        QCOMPARE(w->pos(), e.geometry.topLeft());
    else
        QCOMPARE(w->geometry(), e.geometry);

    // The palette colour alone proves nothing: a plain child widget paints its Window colour only
    // if it fills its background, so both are compared.
    if (e.window.isValid()) {
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Window), e.window);
    }
    if (e.text.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), e.text);
    // QFontInfo reports the family actually in use after font matching, so a missing font fails
    // here. Size and weight are read from the requested font instead, where a size given in points
    // would show up as -1 pixels.
    if (e.font.family) {
        QCOMPARE(QFontInfo(w->font()).family(), QString::fromLatin1(e.font.family));
        QCOMPARE(w->font().pixelSize(), e.font.pixelSize);
        QCOMPARE(w->font().bold(), e.font.bold);
    }
    if (e.caption)
        QCOMPARE(shownText(w), QString::fromUtf8(e.caption));

    switch (e.kind) {
    case Kind::Label: {
        auto* l = static_cast<QLabel*>(w);
        QVERIFY(!l->autoFillBackground());            // drawn on the parent's colour
        QVERIFY(l->width() >= l->sizeHint().width()); // the whole text fits
        break;
    }
    case Kind::Panel:
        QCOMPARE(static_cast<QFrame*>(w)->frameShape(), QFrame::NoFrame);
        break;
    case Kind::Lowered:
        QCOMPARE(static_cast<QFrame*>(w)->frameShadow(), QFrame::Sunken);
        break;
    case Kind::Value: {
        auto* l = static_cast<QLabel*>(w);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        if (qstrcmp(e.name, "RatioWarningPanel") != 0) // the warning has a plain border
            QCOMPARE(l->frameShadow(), QFrame::Sunken);
        break;
    }
    case Kind::Slider: {
        auto* s = static_cast<QSlider*>(w);
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->tickPosition(), QSlider::NoTicks);
        break;
    }
    case Kind::Step:
    case Kind::Latching: {
        auto* b = static_cast<QAbstractButton*>(w);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        bool latching = e.kind == Kind::Latching;
        QCOMPARE(b->isCheckable(), latching);
        // A checkable button alone could be switched off by a second click. An exclusive group
        // keeps one of its buttons latched.
        if (latching)
            QVERIFY(b->group() && b->group()->exclusive());
        if (e.picture) {
            // The two icon sizes match those listed for the arrows and the navigation pictures in
            // pictures_data().
            QSize size = e.kind == Kind::Step ? QSize(17, 17) : QSize(59, 41);
            QCOMPARE(b->iconSize(), size);
            // the designed picture, filling the icon's device pixels
            const QImage shown =
                b->icon().pixmap(size, b->devicePixelRatioF()).toImage().convertToFormat(QImage::Format_ARGB32);
            // The icon is compared in device pixels, so the reference is drawn at a ratio of 1
            // over the full size of the pixmap. No pixel may differ by more than the tolerance in
            // differingPixels().
            QCOMPARE(differingPixels(shown, playedImage(e.picture, shown.size(), 1, shown.size())), 0);
        }
        break;
    }
    // The check here is only that the resource can be found and has a size.
    case Kind::Picture: {
        // What it shows is checked against the picture in picturesAtDeviceResolution.
        QVERIFY(!PictureSize(QString::fromLatin1(e.picture)).isEmpty());
        break;
    }
    case Kind::Radio:
        QVERIFY(static_cast<QGroupBox*>(w)->title().isEmpty());
        break;
    default:
        break;
    }
}

// At every scale (this test runs at 1, 1.5 and 2): no text is cut off, on any page, also with every
// slider at either end, where the value panels show their longest texts.
void LayoutTest::textsFitTheirControls()
{
    MainWindow window;
    window.show();
    // Active, not merely exposed: setFocus() and the key clicks below depend on the window having
    // the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("register"));
    // The start page has no navigation button, so the loop would not reach it. It is checked now,
    // while it is still the one shown.
    checkTextsFit(pages->currentWidget());
    for (const char* name : navigationButtons) {
        QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        QWidget* page = pages->currentWidget();
        checkTextsFit(page);
        for (QSlider* slider : page->findChildren<QSlider*>()) {
            // On a slider End and Home jump to the maximum and the minimum. They are sent as keys,
            // so the value panels are updated by the same path as for a user.
            for (Qt::Key end : {Qt::Key_End, Qt::Key_Home}) {
                slider->setFocus(Qt::TabFocusReason);
                QTest::keyClick(slider, end);
                checkTextsFit(page);
                // Needed because a failure inside checkTextsFit() ends only that function. Without
                // it the loop would carry on and pile up further failures.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // and the other items of every radio group (the page may show or hide controls by them)
        for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
            QTest::mouseClick(radio, Qt::LeftButton);
            checkTextsFit(page);
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// The pictures are drawn from their vectors at the screen's resolution, not scaled from a smaller
// image: what a picture shows is its designed picture drawn straight onto its ground at that
// resolution (that a recording draws what its SVG source does is checked when it is made), and
// every picture button's icon has a device pixel for every one of its own.
void LayoutTest::picturesAtDeviceResolution()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : navigationButtons) {
        QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        for (VectorPicture* picture : window.findChildren<VectorPicture*>()) {
            // findChildren() also returns the pictures of pages that are not shown; these wait
            // until their own button has been clicked.
            if (!picture->isVisible())
                continue;
            // grab() renders the widget at the window's own ratio, so the image has as many device
            // pixels as the screen would show.
            const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const qreal ratio = shown.devicePixelRatio();
            QCOMPARE(ratio, window.devicePixelRatioF());
            const auto row = std::find_if(layout().begin(), layout().end(), [picture](const Expect& e) {
                return picture->objectName() == QLatin1String(e.name);
            });
            // This must come before the row is used: a picture without an entry in the table gives
            // end(), which cannot be dereferenced.
            QVERIFY(row != layout().end() && row->picture);
            // The pictures have transparent parts through which the parent's colour shows. The
            // reference is therefore painted onto that same colour, or the ground would count as a
            // difference.
            const QImage drawn = playedImage(row->picture, shown.size(), ratio, picture->size(),
                                             picture->parentWidget()->palette().color(QPalette::Window));
            const int differing = differingPixels(shown, drawn);
            // One percent of the pixels may differ, in whole pixels: the logo at 78 x 40 and ratio
            // 1 has 3120, so 31 may differ and 32 fail.
            QVERIFY2(differing <= shown.width() * shown.height() / 100,
                     qPrintable(picture->objectName() + QStringLiteral(": %1 pixels differ").arg(differing)));
        }
    }
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        // Buttons with a text only, such as the ranges and "Info", have no icon to measure.
        if (button->icon().isNull())
            continue;
        const qreal ratio = button->devicePixelRatioF();
        // For a 17 px icon at a ratio of 1.5 the exact width is 25.5, so the pixmap must be wider
        // than 24.5: 25 pass and 24 do not.
        const QPixmap pixmap = button->icon().pixmap(button->iconSize(), ratio);
        // within the one device pixel that rounding the size and keeping the proportions may take
        QVERIFY2(pixmap.width() > button->iconSize().width() * ratio - 1 &&
                     pixmap.height() > button->iconSize().height() * ratio - 1,
                 qPrintable(button->objectName() +
                            QStringLiteral(": %1 x %2 pixels").arg(pixmap.width()).arg(pixmap.height())));
    }
}

void LayoutTest::pictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // The sizes repeat those in the layout rows, or the icon sizes for pictures on buttons. If a
    // control changes its size, its picture and the entry here have to follow.
    struct {
        const char* file;
        QSize size;
    } const pictures[] = {
        {"logo", {78, 40}},
        {"nav-resonance", {59, 41}},
        {"nav-varcap", {59, 41}},
        {"nav-coil", {59, 41}},
        {"nav-formula", {59, 41}},
        {"arrow-left", {17, 17}},
        {"arrow-right", {17, 17}},
        {"circuit-varcap", {131, 136}},
        {"collage", {324, 364}},
        {"formula-lorbeck", {175, 40}},
        {"formula-dahmke", {197, 55}},
        {"formula-thomson", {120, 50}},
    };
    for (const auto& p : pictures)
        QTest::newRow(p.file) << QStringLiteral(":/tirafon/%1").arg(QLatin1String(p.file)) << p.size;
    // This picture belongs to no control in the layout, so it is listed by itself with a tag of
    // its own.
    QTest::newRow("tirafon (square)") << QStringLiteral(":/tirafon/tirafon") << QSize(64, 64);
}

// Each picture is drawn for the place it is shown in, so nothing is stretched.
void LayoutTest::pictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QCOMPARE(PictureSize(resource), size);
}

// A picture's icon is shared by the buttons that show it at one size; another size is drawn anew.
void LayoutTest::iconsPerSize()
{
    const QString arrow = QString::fromLatin1(left);
    // The ratio of the application, since an icon is made without reference to a particular
    // window.
    const qreal ratio = qApp->devicePixelRatio();
    const QIcon small = VectorIcon(arrow, {17, 17});
    const QIcon large = VectorIcon(arrow, {34, 34});
    // Equal cache keys mean that both icons share the same data, so the second call did not draw
    // the arrow again.
    QCOMPARE(VectorIcon(arrow, {17, 17}).cacheKey(), small.cacheKey());
    QVERIFY(large.cacheKey() != small.cacheKey());
    // The size is expected in device pixels, rounded: 17 at a ratio of 1.5 is 25.5 and becomes 26,
    // while 34 becomes exactly 51. value(0) returns an invalid size if the icon is empty, so the
    // comparison fails instead of reading past the list.
    QCOMPARE(small.availableSizes().value(0), (QSizeF(17, 17) * ratio).toSize());
    QCOMPARE(large.availableSizes().value(0), (QSizeF(34, 34) * ratio).toSize());
}

// The window starts at 792 x 533, the banner's 49 plus the body's 484, so 1000 x 700 adds 208 to
// the width and 167 to the height. The expected numbers below are the designed ones plus these
// amounts wherever a control stretches or is pushed along.
void LayoutTest::largerWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1000, 700);
    // A window manager may carry out the resize later, so the size is polled until it arrives; the
    // geometries would otherwise be read too early.
    QTRY_COMPARE(window.size(), QSize(1000, 700));
    auto geometry = [&window](const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
    };
    // The banner, body and content area grow with the window ...
    QCOMPARE(geometry("BannerPanel"), QRect(0, 0, 1000, 49));
    // The logo keeps its size and stays at the right edge: 696 + 208 = 904.
    QCOMPARE(geometry("LogoPanel"), QRect(904, 0, 96, 45));
    QCOMPARE(geometry("BodyPanel"), QRect(0, 49, 1000, 651));
    QCOMPARE(geometry("ContentPanel"), QRect(81, 12, 919, 620));
    // The register takes up all the growth of the content panel: 711 + 208 = 919 and 412 + 167 =
    // 579.
    QCOMPARE(geometry("register"), QRect(0, 0, 919, 579));
    QCOMPARE(geometry("StatusBar"), QRect(0, 632, 1000, 19));
    // ... the navigation bar keeps its width and the notes strip its height.
    QCOMPARE(geometry("NavigationPanel"), QRect(0, 12, 81, 620));
    // Pushed down by the taller register to y = 579, with the height still 41. The cover inside it
    // leaves the two pixels of the rule free, hence 39.
    QCOMPARE(geometry("NotesPanel"), QRect(0, 579, 919, 41));
    QCOMPARE(geometry("Deckpanel"), QRect(0, 2, 919, 39));
}

void LayoutTest::formulasScrollToSpacer()
{
    // The page has to be current so that the scroll area has its real size and range.
    window_->Form().Register.SetPageIndex(4);
    auto* scroll = window_->findChild<QScrollArea*>(QStringLiteral("FormelScroll"));
    QVERIFY(scroll);
    // The content ends where the spacer does, at 1649 + 41. Without the spacer the page would end
    // with the lower panels.
    QCOMPARE(scroll->widget()->height(), 1690);
    QScrollBar* bar = scroll->verticalScrollBar();
    // The scroll range is the part of the content that does not fit: with a viewport 412 px high
    // it would be 1278.
    QCOMPARE(bar->maximum(), 1690 - scroll->viewport()->height());
    bar->setValue(bar->maximum());
    // At the bottom the spacer's lower edge meets the viewport's.
    auto* spacer = window_->findChild<QWidget*>(QStringLiteral("FormulasSpacer"));
    // The point is at y = height(), just below the spacer's last row of pixels, so it has to equal
    // the viewport's height and not the height less one.
    QPoint bottom = spacer->mapTo(scroll->viewport(), QPoint(0, spacer->height()));
    QCOMPARE(bottom.y(), scroll->viewport()->height());
    // The window is shared with other tests, so the page is put back to the top.
    bar->setValue(0);
}

// The curve is red where the calculator's K lies, at the table's points and between them, and
// the grid shows through just above and below.
void LayoutTest::nomogramCurveIsCorrectionFactor()
{
    window_->Form().Register.SetPageIndex(4);
    auto* nomogram = window_->findChild<Nomogram*>(QStringLiteral("LorbeckNomogram"));
    QVERIFY(nomogram);
    // The two corners fix the axes: d/l grows to the right from 0, and K grows upwards, with its
    // maximum at the top. The samples below depend on this mapping.
    QCOMPARE(nomogram->ToPixel(0, Nomogram::MaxK), nomogram->PlotArea().topLeft());
    QCOMPARE(nomogram->ToPixel(Nomogram::MaxRatio, Nomogram::MinK), nomogram->PlotArea().bottomRight());
    // Grabbed at the screen's resolution: logical pixels times the device pixel ratio.
    QImage image = nomogram->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    QCOMPARE(image.size(), nomogram->size() * scale);
    // The place is scaled before it is rounded. Rounding first would lose up to half a logical
    // pixel, which is a whole device pixel at a ratio of 2 and enough to miss a thin line.
    auto pixel = [&](double ratio, double k) { return image.pixel((nomogram->ToPixel(ratio, k) * scale).toPoint()); };
    for (std::size_t i = 0; i < KTable.size(); ++i) {
        // The table holds K for whole values of d/l, so the index is the ratio itself.
        double ratio = static_cast<double>(i);
        QVERIFY2(isCurve(pixel(ratio, KTable[i])), qPrintable(QStringLiteral("table point d/l = %1").arg(ratio)));
        // The last point has no successor, so there is no halfway point to test after it.
        if (i + 1 < KTable.size()) {
            double between = ratio + 0.5;
            // With a length of 1.0 the diameter is the ratio d/l, so 2.5 and 1.0 ask for K halfway
            // between the table's entries 2 and 3.
            double k = CorrectionFactor(between, 1.0);
            QVERIFY2(isCurve(pixel(between, k)), qPrintable(QStringLiteral("d/l = %1").arg(between)));
            // The samples 0.04 above and below K must miss the curve. Without them a thick line or
            // a red area would pass as well.
            QVERIFY2(!isCurve(pixel(between, k + 0.04)), qPrintable(QStringLiteral("above d/l = %1").arg(between)));
            QVERIFY2(!isCurve(pixel(between, k - 0.04)), qPrintable(QStringLiteral("below d/l = %1").arg(between)));
        }
    }
}

// Supplies main(): it creates the application, then a LayoutTest, and runs its slots. A slot may
// be defined further down because the class already declares it, but the generated moc file at the
// end has to follow the class.
QTEST_MAIN(LayoutTest)
// Wherever the screen's free area begins (below a desktop's top panel, tested under Xvfb with
// one) and however small it is (640 x 480), the window's top-left (title bar, banner, navigation)
// lies on it; where the whole window fits, all of it does.
void LayoutTest::windowReachableOnTheScreen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // frameGeometry() includes the title bar and the borders, which geometry() leaves out. It is
    // the title bar that has to stay within reach.
    const QRect placed = window.frameGeometry();
    // Built before the checks because all of them report the same two rectangles.
    const QString where = QStringLiteral("window %1,%2 %3x%4 on %5,%6 %7x%8")
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(screen.x())
                              .arg(screen.y())
                              .arg(screen.width())
                              .arg(screen.height());
    QVERIFY2(screen.contains(placed.topLeft()), qPrintable(where));
    // If either side is too long, the window cannot lie wholly on the screen and its corner must
    // match the free area's exactly. On 640 x 480 the designed width of 792 alone leads there.
    if (placed.width() <= screen.width() && placed.height() <= screen.height())
        QVERIFY2(screen.contains(placed), qPrintable(where));
    else
        QVERIFY2(placed.topLeft() == screen.topLeft(), qPrintable(where));
}

#include "LayoutTest.moc"
