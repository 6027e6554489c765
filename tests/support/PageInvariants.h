#pragma once
// What the random sessions check after every action, shared by the model's session and the real
// window's: each calculator page's controls by name, and whether its panels show the page's display
// texts for the current state (the calculators' own pure functions, which the refresh writes).

#include "calculators/Coil.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"
#include "common/UStandard.h"
#include "window/Form1.h"
#include "support/Seed.h"

#include <algorithm>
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

// The coil page's panel texts in the order of CoilPanels; InduktPanel empty where the state's
// inductance faults.
inline std::vector<std::string> PanelTexts(const CoilTexts& t)
{
    return {t.AnzPanel, t.AbstPanel, t.LngPanel, t.DiamPanel, t.InduktPanel};
}

inline CoilTexts CoilTextsOf(const CoilCalculator& c) { return CoilDisplay(c.State(), DecimalSeparator()); }

// Runs `ranThrough` each time a refresh of the coil page runs through: it ends by writing the
// inductance's panel (watched after its widget, if any, has shown it).
template <class Hook>
void OnCoilRefreshed(CoilCalculator& c, Hook ranThrough)
{
    c.InduktPanel.Watch(std::move(ranThrough));
}

// What the coil page shows: its panels in the order of CoilPanels, and whether the warning shows.
struct CoilShown {
    std::vector<std::string> panels;
    bool warning;
    bool operator==(const CoilShown&) const = default;
};

// Empty when the coil page shows its display texts `due` for the current state, or what a fault
// leaves instead. `before` is what the page showed when the action began, or when a refresh of it
// last ran through (one action can refresh twice: a focused slider's handler, then its step
// button). A refresh that faults leaves the state it faulted on, so the state's texts fault
// exactly when the action's fault was the refresh's own: it then wrote the inputs' panels and the
// warning where the result knows it, and left the inductance's panel as `before`; a fault before
// the refresh, in the coupling, wrote the inputs' panels from what it had stored, nothing else. After a fault the page is `stale` until a refresh
// runs through; until then an action changes nothing on it.
inline std::string CoilAgreement(const CoilShown& now, const CoilShown& before, const CoilTexts& due, bool faulted,
                                 bool& stale)
{
    const std::vector<std::string> texts = PanelTexts(due);
    if (faulted) {
        stale = true;
        // Wherever the fault was, the inputs' panels show what is stored (a fault in the coupling
        // brings them up to it on the way out); the inductance's stays as before.
        bool inRefresh = !due.result.fault.empty();
        bool partial = std::equal(texts.begin(), texts.end() - 1, now.panels.begin()) &&
                       now.panels.back() == before.panels.back() &&
                       now.warning == (inRefresh ? due.result.warning.value_or(before.warning) : before.warning);
        if (partial)
            return {};
        std::string e = "spule: the fault (" + (inRefresh ? due.result.fault : std::string("in the coupling")) +
                        ") left other panels than the inputs' fresh and the inductance's as before:";
        for (std::size_t i = 0; i < texts.size(); ++i)
            e += " \"" + now.panels[i] + "\" (before \"" + before.panels[i] + "\", due \"" + texts[i] + "\")";
        return e + ", warning " + std::to_string(now.warning) + " (before " + std::to_string(before.warning) + ")";
    }
    if (due.result.fault.empty() && now.panels == texts && now.warning == due.result.warning) {
        stale = false;
        return {};
    }
    if (stale && now == before)
        return {};
    if (!due.result.fault.empty())
        return "spule: its refresh would fault (" + due.result.fault + ")";
    const char* names[] = {"AnzPanel", "AbstPanel", "LngPanel", "DiamPanel", "InduktPanel"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (now.panels[i] != texts[i])
            return std::string("spule: ") + names[i] + " shows \"" + now.panels[i] + "\", the state gives \"" +
                   texts[i] + "\"";
    return std::string("spule: ErrPanel1 ") + (now.warning ? "shown" : "hidden") + ", the state gives the opposite";
}

inline Panels VarCapPanels(const VarCapCalculator& v)
{
    return {{"cMinPanel", &v.cMinPanel},       {"cMaxPanel", &v.cMaxPanel},       {"cSerPanel", &v.cSerPanel},
            {"cParPanel", &v.cParPanel},       {"cMinResPanel", &v.cMinResPanel}, {"cMaxResPanel", &v.cMaxResPanel},
            {"cDiffPanel", &v.cDiffPanel}};
}

inline std::vector<std::string> VarCapTextsOf(const VarCapCalculator& v)
{
    VarCapTexts t = VarCapDisplay(v.State(), DecimalSeparator());
    return {t.cMinPanel, t.cMaxPanel, t.cSerPanel, t.cParPanel, t.cMinResPanel, t.cMaxResPanel, t.cDiffPanel};
}

inline Panels ResonancePanels(const ResonanceCalculator& r)
{
    return {{"skCPanel", &r.skCPanel}, {"skLPanel", &r.skLPanel}, {"skFPanel", &r.skFPanel}};
}

inline std::vector<std::string> ResonanceTextsOf(const ResonanceCalculator& r)
{
    ResonanceTexts t = ResonanceDisplay(r.State(), DecimalSeparator());
    return {t.skCPanel, t.skLPanel, t.skFPanel};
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

// Empty when the captions are the page's display texts for its state.
template <class Caption, class Expect>
std::string Mismatch(const char* page, const Panels& panels, Caption caption, Expect expect)
{
    const std::vector<std::string> texts = expect();
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (std::string shown = caption(i); shown != texts[i])
            return std::string(page) + ": " + panels[i].first + " shows \"" + shown + "\", the state gives \"" +
                   texts[i] + "\"";
    return {};
}

} // namespace PageInvariants
