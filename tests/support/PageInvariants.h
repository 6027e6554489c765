#pragma once
// What the random sessions check after every action, shared by the model's session and the real
// window's: each calculator page's controls by name, and relations the shown texts and the state
// must keep that do not repeat the calculators' code (a panel read back as a number lies within
// its last digit of the state's value; f·√(LC) is the formula's constant; the inductance lies
// within the method's known deviation from the exact current sheet; a range button's caption is
// the value at its slider's maximum). What a fault leaves is still compared with the page's own
// display texts (CoilAgreement), since it is about which panels a fault writes, not their numbers.

#include "calculators/Coil.h"
#include "calculators/CurrentSheet.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"
#include "common/UStandard.h"
#include "window/WindowModel.h"
#include "support/Seed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace PageInvariants {

template <class Model> using Named = std::vector<std::pair<const char*, Model*>>;
using Panels = Named<const ValuePanel>;

// The controls a user operates on one page.
struct Controls {
    Named<Slider> sliders;
    Named<GroupButton> buttons;
    Named<ChoiceGroup> choices;
};

// The page's sliders, by name, from its table of input rows.
template <class Page> Named<Slider> TableSliders(Page& page)
{
    Named<Slider> sliders;
    for (const TrackRow<Page>& row : Page::Tracks)
        sliders.emplace_back(row.name, &(page.*row.slider));
    return sliders;
}

// The page's step and range buttons, by name, from its tables.
template <class Page> Named<GroupButton> TableButtons(Page& page)
{
    Named<GroupButton> buttons;
    for (const StepRow<Page>& row : Page::Steps)
        buttons.emplace_back(row.name, &(page.*row.button));
    if constexpr (requires { Page::Ranges; })
        for (const RangeRow<Page>& row : Page::Ranges)
            buttons.emplace_back(row.name, &(page.*row.button));
    return buttons;
}

inline Controls CoilControls(CoilCalculator& c)
{
    return {TableSliders(c), TableButtons(c), {{"ModusRadio", &c.ModusRadio}, {"QuellenRadio", &c.QuellenRadio}}};
}

inline Controls VarCapControls(VarCapCalculator& v)
{
    return {TableSliders(v), TableButtons(v), {}};
}

inline Controls ResonanceControls(ResonanceCalculator& r)
{
    return {TableSliders(r), TableButtons(r), {}};
}

inline Named<GroupButton> NavigationButtons(WindowModel& f)
{
    return {{"ResonanceButton", &f.ResonanceButton},
            {"VarCapButton", &f.VarCapButton},
            {"SpuleButton", &f.SpuleButton},
            {"FormelButton", &f.FormelButton},
            {"InfoButton", &f.InfoButton}};
}

// The input rows' panels in the order of the page's table, then the inductance's.
inline Panels CoilPanels(const CoilCalculator& c)
{
    Panels panels;
    for (const TrackRow<CoilCalculator>& row : CoilCalculator::Tracks)
        panels.emplace_back(row.panelName, &(c.*row.panel));
    panels.emplace_back("InduktPanel", &c.InduktPanel);
    return panels;
}

// The coil page's panel texts in the order of CoilPanels; InduktPanel empty where the state's
// inductance faults.
inline std::vector<std::string> PanelTexts(const CoilTexts& t)
{
    return {t.AnzPanel, t.AbstPanel, t.LngPanel, t.DiamPanel, t.InduktPanel};
}

inline CoilTexts CoilTextsOf(const CoilCalculator& c)
{
    return CoilDisplay(c.State(), c.Format().separator);
}

// Runs `ranThrough` each time a refresh of the coil page runs through: it ends by writing the
// inductance's panel (watched after its widget, if any, has shown it).
template <class Hook> void OnCoilRefreshed(CoilCalculator& c, Hook ranThrough)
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
// last ran through (one action can refresh twice: a step button's move of its slider, then
// the step's own refresh). A refresh that faults leaves the state it faulted on, so the state's
// texts fault exactly when the action's fault was the refresh's own. Wherever the fault was, the
// page then shows what is stored: the inputs' panels, the warning where the stored state knows it,
// and the inductance kept from before (its panel as `before`). After a fault the page is `stale`
// until a refresh runs through; until then an action changes nothing on it.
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
                       now.warning == due.result.warning.value_or(before.warning);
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
    return std::string("spule: RatioWarningPanel ") + (now.warning ? "shown" : "hidden") +
           ", the state gives the opposite";
}

inline Panels VarCapPanels(const VarCapCalculator& v)
{
    return {{"cMinPanel", &v.cMinPanel},  {"cMaxPanel", &v.cMaxPanel},       {"cSerPanel", &v.cSerPanel},
            {"cParPanel", &v.cParPanel},  {"cMinResPanel", &v.cMinResPanel}, {"cMaxResPanel", &v.cMaxResPanel},
            {"cDiffPanel", &v.cDiffPanel}};
}

inline std::vector<std::string> VarCapTextsOf(const VarCapCalculator& v)
{
    VarCapTexts t = VarCapDisplay(v.State(), v.Format().separator);
    return {t.cMinPanel, t.cMaxPanel, t.cSerPanel, t.cParPanel, t.cMinResPanel, t.cMaxResPanel, t.cDiffPanel};
}

inline Panels ResonancePanels(const ResonanceCalculator& r)
{
    return {{"skCPanel", &r.skCPanel}, {"skLPanel", &r.skLPanel}, {"skFPanel", &r.skFPanel}};
}

inline std::vector<std::string> ResonanceTextsOf(const ResonanceCalculator& r)
{
    ResonanceTexts t = ResonanceDisplay(r.State(), r.Format().separator);
    return {t.skCPanel, t.skLPanel, t.skFPanel};
}

// The number a panel text shows, read as a user reads it: the digits before the two spaces, with
// the page's decimal separator; `unit` must follow the two spaces. NaN when it does not.
inline double ShownNumber(const std::string& text, const std::string& unit, const std::string& separator)
{
    std::size_t gap = text.find("  ");
    if (gap == std::string::npos || text.substr(gap + 2) != unit)
        return NAN;
    std::string number = text.substr(0, gap);
    if (std::size_t sep = number.find(separator); sep != std::string::npos)
        number = number.substr(0, sep) + '.' + number.substr(sep + separator.size());
    double v = NAN; // from_chars, as strtod would follow the C library's locale
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
    return error == std::errc() && end == number.data() + number.size() ? v : NAN;
}

// Empty when `text` shows `value` in `unit` to `decimals` places: within half its last digit
// (and a rounding error of the value's own size, for the values past 12 digits).
inline std::string Reads(const char* panel, const std::string& text, double value, int decimals,
                         const std::string& unit, const std::string& separator)
{
    double shown = ShownNumber(text, unit, separator);
    double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 1e-12;
    if (std::fabs(shown - value) <= half)
        return {};
    return std::string(panel) + " shows \"" + text + "\" for " + std::to_string(value) + " " + unit;
}

// The value a range button's caption names ("2 nF", "1 mH") in the page's unit (pF or uH); the
// captions are whole numbers.
inline double CaptionValue(const std::string& caption)
{
    for (auto [unit, factor] : {std::pair{"pF", 1.0}, {"nF", 1e3}, {"uH", 1.0}, {"mH", 1e3}})
        if (caption.ends_with(std::string(" ") + unit))
            return ShownNumber(caption.substr(0, caption.find(' ')) + "  " + unit, unit, ".") * factor;
    return NAN;
}

// Empty when `value` is the slider's position under the latched range: the range's caption is
// the value at the slider's maximum, and the scale is linear from 0.
inline std::string OnRange(const char* name, double value, const Slider& s, const GroupButton& range)
{
    double want = s.Position() * CaptionValue(range.Caption()) / s.Max();
    if (std::fabs(value - want) <= 1e-12 * want)
        return {};
    return std::string(name) + " is " + std::to_string(value) + " at position " + std::to_string(s.Position()) +
           " under \"" + range.Caption() + "\"";
}

// Empty when the coil page's panels (in the order of CoilPanels) and its warning agree with the
// state by relations of their own: the four inputs read back, the warning exactly above d/l = 5
// with the nomogram method and above 30 with the closed form, no inductance exactly where the closed
// form's denominator is not positive (d/l from 152.2 on), and the inductance within its method's
// known deviation from the exact current sheet (the bounds of the README's table, up to d/l = 20,
// where they are known).
inline std::string CoilReading(const CoilCalculator& c, const std::vector<std::string>& shown, bool warning)
{
    if (shown[0] != std::to_string(c.Anz))
        return "spule: AnzPanel shows \"" + shown[0] + "\" for " + std::to_string(c.Anz) + " turns";
    const std::string& sep = c.Format().separator;
    for (auto e :
         {Reads("AbstPanel", shown[1], c.Abst / 100, 2, "mm", sep), Reads("LngPanel", shown[2], c.Lng, 0, "mm", sep),
          Reads("DiamPanel", shown[3], c.Diam, 0, "mm", sep)})
        if (!e.empty())
            return "spule: " + e;
    bool nomogram = c.QuellenRadio.ItemIndex() == NomogramMethod;
    double ratio = c.Diam / c.Lng;
    if (warning != (ratio > (nomogram ? 5 : 30)))
        return std::string("spule: the warning is ") + (warning ? "shown" : "hidden") + " at d/l " +
               std::to_string(ratio);
    const bool valueless = !nomogram && 1 + 0.45 * ratio - 0.003 * ratio * ratio <= 0;
    if (valueless != (shown[4] == NoInductance))
        return "spule: InduktPanel shows \"" + shown[4] + "\" at d/l " + std::to_string(ratio);
    if (valueless)
        return {};
    double inductance = ShownNumber(shown[4], "uH", sep);
    if (std::isnan(inductance) || inductance < 0)
        return "spule: InduktPanel shows \"" + shown[4] + "\"";
    if (ratio > 20 || c.Anz == 0)
        return {};
    double exact = CurrentSheetInductance(c.Anz, c.Diam, c.Lng);
    double bound = nomogram ? (ratio <= 10 ? 0.063 : 0.62) : (ratio <= 5 ? 0.016 : 0.081);
    if (std::fabs(inductance - exact) <= bound * exact + 0.0051)
        return {};
    return "spule: InduktPanel shows \"" + shown[4] + "\", the current sheet " + std::to_string(exact) +
           " uH, more than " + std::to_string(bound * 100) + " % apart";
}

// Empty when the capacitor page's panels (in the order of VarCapPanels) agree with the state: C1
// and C2 on their latched ranges, every input read back, and the results those of C in series with
// C1 and C2 across, written as reciprocals: 1 / (C_res - C2) = 1 / C + 1 / C1.
inline std::string VarCapReading(const VarCapCalculator& v, const std::vector<std::string>& shown)
{
    const GroupButton& ser = v.ser2.Down() ? v.ser2 : v.ser1;
    const GroupButton& par = v.par2.Down() ? v.par2 : v.par1;
    if (!ser.Down() || !par.Down())
        return "drehko: no range latched";
    auto result = [&v](double c) { return v.CPar + 1 / (1 / c + 1 / v.CSer); };
    const std::string& sep = v.Format().separator;
    double lo = result(v.CMin), hi = result(v.CMax);
    for (auto e :
         {OnRange("C1", v.CSer, v.cSerTrack, ser), OnRange("C2", v.CPar, v.cParTrack, par),
          Reads("cMinPanel", shown[0], v.CMin, 0, "pF", sep), Reads("cMaxPanel", shown[1], v.CMax, 0, "pF", sep),
          v.CSer >= 1000 ? Reads("cSerPanel", shown[2], v.CSer / 1000, 2, "nF", sep)
                         : Reads("cSerPanel", shown[2], v.CSer, v.State().serDecimals, "pF", sep),
          Reads("cParPanel", shown[3], v.CPar, v.State().parDecimals, "pF", sep),
          Reads("cMinResPanel", shown[4], lo, 1, "pF", sep), Reads("cMaxResPanel", shown[5], hi, 1, "pF", sep),
          Reads("cDiffPanel", shown[6], hi - lo, 1, "pF", sep)})
        if (!e.empty())
            return "drehko: " + e;
    if (std::fabs(v.CMinRes - lo) > 1e-12 * lo || std::fabs(v.CMaxRes - hi) > 1e-12 * hi)
        return "drehko: the stored results are not those of the state";
    return {};
}

// Empty when the resonance page's panels (in the order of ResonancePanels) agree with the state: C
// and L on their latched ranges and read back, and f·√(LC) = 159 (MHz, uH, pF) for the stored
// frequency and, to its last digit, for the one shown.
inline std::string ResonanceReading(const ResonanceCalculator& r, const std::vector<std::string>& shown)
{
    const auto* cRow = LatchedRange(r, ResonanceCalculator::Ranges, &ResonanceCalculator::skCTrack);
    const auto* lRow = LatchedRange(r, ResonanceCalculator::Ranges, &ResonanceCalculator::skLTrack);
    if (!cRow || !lRow)
        return "schwingkreis: no range latched";
    const GroupButton &cRange = r.*cRow->button, &lRange = r.*lRow->button;
    double root = std::sqrt(r.SkL * r.SkC);
    if (std::fabs(r.SkF * root - 159) > 1e-12 * 159)
        return "schwingkreis: SkF " + std::to_string(r.SkF) + " MHz is not 159 / sqrt(LC)";
    bool kHz = shown[2].ends_with("  kHz");
    const std::string& sep = r.Format().separator;
    for (auto e : {OnRange("SkC", r.SkC, r.skCTrack, cRange), OnRange("SkL", r.SkL, r.skLTrack, lRange),
                   Reads("skCPanel", shown[0], r.SkC, cRow->decimals, "pF", sep),
                   Reads("skLPanel", shown[1], r.SkL, lRow->decimals, "uH", sep),
                   kHz ? Reads("skFPanel", shown[2], 159 / root * 1000, 0, "kHz", sep)
                       : Reads("skFPanel", shown[2], 159 / root, 2, "MHz", sep)})
        if (!e.empty())
            return "schwingkreis: " + e;
    if (kHz == (r.SkF >= 1))
        return "schwingkreis: skFPanel \"" + shown[2] + "\" in the other unit";
    return {};
}

// Empty when `text` is a plain number (with its unit): no "nan", no "inf" in any case, and an
// exponent only for a value past 12 integer digits, which is how such values are written (the
// coil's coupling can derive 1e8 turns and more).
inline std::string TextFault(const std::string& text, const std::string& separator)
{
    std::string lower;
    for (char ch : text)
        lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        return "shows \"" + text + "\"";
    std::string number = text.substr(0, text.find("  "));
    if (number.find_first_of("eE") == std::string::npos)
        return {};
    if (std::size_t sep = number.find(separator); sep != std::string::npos)
        number = number.substr(0, sep) + '.' + number.substr(sep + separator.size());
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
