#pragma once
// What the random sessions check after every action, shared by the model's session and the real
// window's: each calculator page's controls by name, and the texts its refresh writes, built here
// from the state by the formulas and FormatFixed (not by running the refresh).

#include "calculators/Coil.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"
#include "common/Arithmetic.h"
#include "common/UStandard.h"
#include "window/Form1.h"
#include "support/Seed.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace PageInvariants {

template <class Model>
using Named = std::vector<std::pair<const char*, Model*>>;
using Panels = Named<const ValuePanel>;

// The controls a user operates on one page.
struct Controls {
    Named<Slider> sliders;
    Named<GroupButton> buttons;
    Named<ChoiceGroup> choices;
};

inline Controls CoilControls(CoilCalculator& c)
{
    return {{{"AnzTrack", &c.AnzTrack}, {"AbstTrack", &c.AbstTrack}, {"LngTrack", &c.LngTrack}, {"DiamTrack", &c.DiamTrack}},
            {{"SpeedButton12", &c.SpeedButton12}, {"SpeedButton13", &c.SpeedButton13},
             {"SpeedButton18", &c.SpeedButton18}, {"SpeedButton19", &c.SpeedButton19},
             {"SpeedButton20", &c.SpeedButton20}, {"SpeedButton21", &c.SpeedButton21},
             {"SpeedButton22", &c.SpeedButton22}, {"SpeedButton23", &c.SpeedButton23}},
            {{"ModusRadio", &c.ModusRadio}, {"QuellenRadio", &c.QuellenRadio}}};
}

inline Controls VarCapControls(VarCapCalculator& v)
{
    return {{{"cMinTrack", &v.cMinTrack}, {"cMaxTrack", &v.cMaxTrack}, {"cSerTrack", &v.cSerTrack},
             {"cParTrack", &v.cParTrack}},
            {{"SpeedButton6", &v.SpeedButton6}, {"SpeedButton1", &v.SpeedButton1}, {"SpeedButton7", &v.SpeedButton7},
             {"SpeedButton4", &v.SpeedButton4}, {"ser1", &v.ser1}, {"ser2", &v.ser2}, {"par1", &v.par1}, {"par2", &v.par2}},
            {}};
}

inline Controls ResonanceControls(ResonanceCalculator& r)
{
    return {{{"skCTrack", &r.skCTrack}, {"skLTrack", &r.skLTrack}},
            {{"SpeedButton14", &r.SpeedButton14}, {"SpeedButton15", &r.SpeedButton15},
             {"SpeedButton16", &r.SpeedButton16}, {"SpeedButton17", &r.SpeedButton17}, {"sk60", &r.sk60},
             {"sk600", &r.sk600}, {"sk10", &r.sk10}, {"sk100", &r.sk100}, {"sk1000", &r.sk1000}},
            {}};
}

inline Named<GroupButton> NavigationButtons(TForm1& f)
{
    return {{"SpeedButton2", &f.SpeedButton2}, {"SpeedButton3", &f.SpeedButton3}, {"SpuleButton", &f.SpuleButton},
            {"FormelButton", &f.FormelButton}, {"InfoButton", &f.InfoButton}};
}

inline Panels CoilPanels(const CoilCalculator& c)
{
    return {{"AnzPanel", &c.AnzPanel}, {"AbstPanel", &c.AbstPanel}, {"LngPanel", &c.LngPanel},
            {"DiamPanel", &c.DiamPanel}, {"InduktPanel", &c.InduktPanel}};
}

// Throws ArithmeticFault where the refresh itself would fault (a length of 0, an overflow).
inline std::vector<std::string> ExpectedCoil(const CoilCalculator& c)
{
    double l = Checked(c.QuellenRadio.ItemIndex() == 1 ? InductanceClosedForm(c.Anz, c.Diam, c.Lng)
                                                       : InductanceByCorrectionFactor(c.Anz, c.Diam, c.Lng));
    return {std::to_string(c.Anz), FormatFixed(c.Abst / 100, 2) + "  mm", FormatFixed(c.Lng, 0) + "  mm",
            FormatFixed(c.Diam, 0) + "  mm", FormatFixed(l, 2) + "  uH"};
}

// After a fault abandoned a coil handler: the turns, pitch, length and diameter panels show what
// is stored, the inductance panel the last inductance computed.
inline std::vector<std::string> ExpectedCoilAfterFault(const CoilCalculator& c)
{
    return {std::to_string(c.Anz), FormatFixed(c.Abst / 100, 2) + "  mm", FormatFixed(c.Lng, 0) + "  mm",
            FormatFixed(c.Diam, 0) + "  mm", FormatFixed(c.Indukt, 2) + "  uH"};
}

// The nomogram's warning belongs to method 0 beyond d/l = 5.
inline bool WarningDue(const CoilCalculator& c)
{
    return c.QuellenRadio.ItemIndex() == 0 && c.Diam / c.Lng > NomogramLimit;
}

inline Panels VarCapPanels(const VarCapCalculator& v)
{
    return {{"cMinPanel", &v.cMinPanel},       {"cMaxPanel", &v.cMaxPanel},       {"cSerPanel", &v.cSerPanel},
            {"cParPanel", &v.cParPanel},       {"cMinResPanel", &v.cMinResPanel}, {"cMaxResPanel", &v.cMaxResPanel},
            {"cDiffPanel", &v.cDiffPanel}};
}

inline std::vector<std::string> ExpectedVarCap(const VarCapCalculator& v)
{
    double lo = SeriesParallel(v.CMin, v.CSer, v.CPar), hi = SeriesParallel(v.CMax, v.CSer, v.CPar);
    return {FormatFixed(v.CMin, 0) + "  pF",
            FormatFixed(v.CMax, 0) + "  pF",
            v.CSer >= 1000 ? FormatFixed(v.CSer / 1000, 2) + "  nF" : FormatFixed(v.CSer, 0) + "  pF",
            FormatFixed(v.CPar, 1) + "  pF",
            FormatFixed(lo, 1) + "  pF",
            FormatFixed(hi, 1) + "  pF",
            FormatFixed(hi - lo, 1) + "  pF"};
}

inline Panels ResonancePanels(const ResonanceCalculator& r)
{
    return {{"skCPanel", &r.skCPanel}, {"skLPanel", &r.skLPanel}, {"skFPanel", &r.skFPanel}};
}

inline std::vector<std::string> ExpectedResonance(const ResonanceCalculator& r)
{
    double f = ThomsonFrequency(r.SkL, r.SkC);
    return {FormatFixed(r.SkC, r.sk60.Down() ? 1 : 0) + "  pF",
            FormatFixed(r.SkL, r.sk10.Down() ? 2 : r.sk100.Down() ? 1 : 0) + "  uH",
            f >= 1 ? FormatFixed(f, 2) + "  MHz" : FormatFixed(f * 1000, 0) + "  kHz"};
}

// Empty when `text` is a plain number (with its unit): no "nan", no "inf" in any case, and an
// exponent only for a value past 12 integer digits, which is how such values are written (the
// coil's coupling can derive 1e8 turns and more).
inline std::string TextFault(const std::string& text)
{
    std::string lower;
    for (char ch : text)
        lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        return "shows \"" + text + "\"";
    std::string number = text.substr(0, text.find("  "));
    if (number.find_first_of("eE") == std::string::npos)
        return {};
    if (std::size_t sep = number.find(DecimalSeparator()); sep != std::string::npos)
        number = number.substr(0, sep) + '.' + number.substr(sep + DecimalSeparator().size());
    if (!(std::fabs(std::strtod(number.c_str(), nullptr)) >= 1e12))
        return "shows an exponent: \"" + text + "\"";
    return {};
}

// Empty when the captions are what a refresh would write; `expect` may throw ArithmeticFault.
template <class Caption, class Expect>
std::string Mismatch(const char* page, const Panels& panels, Caption caption, Expect expect)
{
    std::vector<std::string> texts;
    try {
        texts = expect();
    } catch (const ArithmeticFault&) {
        return std::string(page) + ": its refresh would fault";
    }
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (std::string shown = caption(i); shown != texts[i])
            return std::string(page) + ": " + panels[i].first + " shows \"" + shown + "\", the state gives \"" +
                   texts[i] + "\"";
    return {};
}

} // namespace PageInvariants
