// A million random user actions on the window model, with every invariant checked after each:
// sliders within their bounds, minimum <= maximum on the capacitor page, no "nan", "inf" or
// exponent in any panel; the coil's tie length = turns x pitch after every move, by the mode; every
// panel read back against the state by relations that do not repeat the calculators' code
// (PageInvariants), an unchanged state with unchanged texts, and after a fault what the fault
// leaves; and the band-scale marker drawn once, as red pixels, where the scale's own ticks put its
// frequency. The seed is printed; TIRAFON_SEED=<n> replays a run.

#include "canvas/Canvas.h"
#include "support/PageInvariants.h"
#include "support/UserHand.h"
#include "canvas/FrequencyScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace PageInvariants;

constexpr int ActionsPerRun = 1'000'000;

// Keeps the last pen colour of every column of the marker lane (y 32..53), clipped to the strip,
// so a test can see how many marker bars are visible and where.
class LaneCanvas : public Canvas {
public:
    static constexpr int StripWidth = 647, StripHeight = 88;

    void SetPenColour(Colour c) override { pen_ = c; }
    void SetBrushColour(Colour) override {}
    void SetFontColour(Colour) override {}
    // Rows 30..54 are the lane; anything drawn there but the marker's lines is a fault.
    void Rectangle(int, int y1, int, int y2) override { laneTouched_ |= y1 < 55 && y2 > 30; }
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override
    {
        if (x == x_ && y_ == 20 && y == 30) { // a tick of the scale, drawn left to right
            if (!ticks_.empty() && x <= ticks_.back())
                ticks_.clear(), labels_.clear();
            ticks_.push_back(x);
        } else if (x == x_ && y_ == 32 && y == 53) {
            if (x >= 0 && x < StripWidth && lane_[x] != pen_) {
                lane_[x] = pen_;
                drawn_ = true;
            }
        } else {
            laneTouched_ |= std::max(y_, y) > 30 && std::min(y_, y) < 55;
        }
        x_ = x, y_ = y;
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        laneTouched_ |= y + 11 > 30 && y < 55;
        if (y == 4)
            labels_.emplace_back(x, text);
    }
    int Width() const override { return StripWidth; }
    int Height() const override { return StripHeight; }

    // Empty when the lane shows exactly one red bar x-1..x+1 (clipped), or none for x beyond the strip.
    std::string CheckMarker(int x)
    {
        if (laneTouched_)
            return "something other than the marker was drawn into its lane";
        if (!drawn_ && x == checkedX_)
            return {};
        for (int col = 0; col < StripWidth; ++col) {
            bool red = lane_[col] == ScaleColour::Marker;
            bool wanted = col >= x - 1 && col <= x + 1;
            if (red != wanted)
                return "lane column " + std::to_string(col) + (red ? " is red" : " is not red") +
                       ", marker expected at " + std::to_string(x);
        }
        drawn_ = false;
        checkedX_ = x;
        return {};
    }

    // Empty when column x is where the drawn scale puts frequency f (MHz): between the ticks of
    // the two labelled frequencies around it, as far along as log f lies between theirs (both
    // ticks and the marker rounded to a pixel), or beyond the first or last labelled tick.
    std::string CheckOnScale(double f, int x, const std::string& separator) const
    {
        std::vector<std::pair<double, int>> marks; // labelled frequency, its tick's column
        for (const auto& [labelX, text] : labels_) {
            double v = ShownNumber(text + "  MHz", "MHz", separator);
            auto tick = std::find_if(ticks_.begin(), ticks_.end(), [labelX](int t) { return t >= labelX; });
            if (!std::isnan(v) && tick != ticks_.end())
                marks.emplace_back(v, *tick);
        }
        if (marks.size() < 2)
            return "the scale has not been drawn";
        std::string where = "marker at " + std::to_string(x) + " for " + std::to_string(f) + " MHz";
        if (f < marks.front().first)
            return x <= marks.front().second ? std::string() : where + ", right of the lowest tick";
        if (f > marks.back().first)
            return x >= marks.back().second ? std::string() : where + ", left of the highest tick";
        for (std::size_t i = 1; i < marks.size(); ++i) {
            auto [f1, x1] = marks[i - 1];
            auto [f2, x2] = marks[i];
            if (f > f2)
                continue;
            double due = x1 + (x2 - x1) * std::log(f / f1) / std::log(f2 / f1);
            return std::fabs(x - due) <= 1.5 ? std::string() : where + ", the ticks put it at " + std::to_string(due);
        }
        return where;
    }

private:
    std::vector<int> ticks_;
    std::vector<std::pair<int, std::string>> labels_;
    Colour pen_ = 0;
    int x_ = 0, y_ = 0;
    bool laneTouched_ = false;
    bool drawn_ = true; // the lane changed since it was last checked
    int checkedX_ = 0;
    std::array<Colour, StripWidth> lane_{}; // 0: never drawn (the lane's face shows)
};

std::vector<std::string> captionsOf(const Panels& panels)
{
    std::vector<std::string> captions;
    for (const auto& p : panels)
        captions.push_back(p.second->Caption());
    return captions;
}

// The texts a page showed for each state it has been in (its panels, then what else it shows).
using PageMemo = std::map<std::vector<double>, std::vector<std::string>>;

// The coil's quantities and their sliders, in this order: turns, pitch, length, diameter.
std::array<int, 4> positions(const CoilCalculator& c)
{
    return {c.AnzTrack.Position(), c.AbstTrack.Position(), c.LngTrack.Position(), c.DiamTrack.Position()};
}

struct CoilMove {
    CoilState state;
    std::array<int, 4> positions;
};

// Which quantity an action on the coil page moves (its slider or one of its step buttons), and
// whether it was a step button; -1: none.
std::pair<int, bool> movedQuantity(const std::string& action)
{
    const char* sliders[] = {"AnzTrack", "AbstTrack", "LngTrack", "DiamTrack"};
    const char* steps[][2] = {{"AnzDownButton", "AnzUpButton"},
                              {"AbstDownButton", "AbstUpButton"},
                              {"LngDownButton", "LngUpButton"},
                              {"DiamDownButton", "DiamUpButton"}};
    for (int q = 0; q < 4; ++q) {
        if (action.starts_with(std::string(sliders[q]) + ' '))
            return {q, false};
        if (action == steps[q][0] || action == steps[q][1])
            return {q, true};
    }
    return {-1, false};
}

// Empty when an action that ran through kept the tie length = turns x pitch / 100 the way the
// mode says: the quantity moved takes its slider's position (or stays, where its slider stood at
// its bound), fixed pitch derives the length from a turns or pitch move and the turns from a
// length move, fixed length derives the pitch from a turns or length move and the turns from a
// pitch move; the third quantity and the diameter stay. A derived value is either the tie's own
// (the turns rounded to whole ones) or, where its slider moved to follow it, that slider's
// position; a move that changed no position changes nothing.
std::string checkCoupling(const CoilCalculator& c, const CoilMove& before, const std::string& action)
{
    const Slider* sliders[] = {&c.AnzTrack, &c.AbstTrack, &c.LngTrack, &c.DiamTrack};
    const char* names[] = {"turns", "pitch", "length", "diameter"};
    const double now[] = {double(c.Anz), c.Abst, c.Lng, c.Diam};
    const double was[] = {double(before.state.Anz), before.state.Abst, before.state.Lng, before.state.Diam};
    auto [q, step] = movedQuantity(action);
    bool slid = q >= 0 && sliders[q]->Position() != before.positions[q];
    if (!slid && !(step && q < 3)) {
        for (int i = 0; i < 4; ++i)
            if (now[i] != was[i])
                return "coil: the " + std::string(names[i]) + " changed on \"" + action + "\", which moved nothing";
        return {};
    }
    if (now[q] != (slid ? sliders[q]->Position() : was[q]))
        return "coil: the " + std::string(names[q]) + " moved is " + std::to_string(now[q]) + ", its slider at " +
               std::to_string(sliders[q]->Position());
    int derived = q == 3 ? -1 : c.ModusRadio.ItemIndex() == 0 ? (q == 2 ? 0 : 2) : (q == 1 ? 0 : 1);
    for (int i = 0; i < 4; ++i)
        if (i != q && i != derived && now[i] != was[i])
            return "coil: the " + std::string(names[i]) + " changed on \"" + action + "\" in mode " +
                   std::to_string(c.ModusRadio.ItemIndex());
    if (derived < 0)
        return {};
    const Slider& follower = *sliders[derived];
    double tie = derived == 0 ? c.Lng * 100 / c.Abst : derived == 1 ? c.Lng * 100 / c.Anz : c.Anz * c.Abst / 100;
    double clamped = std::clamp(tie, double(follower.Min()), double(follower.Max()));
    bool own = derived == 0 ? std::fabs(now[0] - tie) <= 0.5 + 1e-9 : std::fabs(now[derived] - tie) <= 1e-12 * tie;
    bool followed = follower.Position() != before.positions[derived] && now[derived] == follower.Position() &&
                    std::fabs(follower.Position() - clamped) <= 0.5 + 1e-9;
    if (own || followed)
        return {};
    return "coil: after \"" + action + "\" in mode " + std::to_string(c.ModusRadio.ItemIndex()) + " the " +
           names[derived] + " is " + std::to_string(now[derived]) + ", the tie gives " + std::to_string(tie);
}

// One user action, as the person at the window would do it: only on the page shown, plus the
// navigation bar, which is always there.
struct Action {
    std::string name;
    std::function<void()> run;
};

class Session {
public:
    explicit Session(std::uint64_t seed) : rng_(seed)
    {
        form_.OnFault = [this](const std::string& message) { faults_.push_back(message); };
        form_.resonance.Scale.SetCanvas(&lane_);
        form_.FormCreate();
        form_.FormShow();
        buildActions();
        coilPanels_ = CoilPanels(form_.coil);
        OnCoilRefreshed(form_.coil, [this] { coilBefore_ = coilShown(); });
        form_.resonance.ClientPaint(); // the scale the marker is read against
        moveBefore_ = {form_.coil.State(), positions(form_.coil)};
        varCapPanels_ = VarCapPanels(form_.varcap);
        resonancePanels_ = ResonancePanels(form_.resonance);
    }

    TestForm& Form() { return form_; }
    long Exponents() const { return exponents_; }

    // Runs one action through the window's entry and returns what was done.
    const std::string& Deliver(const Action& action)
    {
        coilBefore_ = coilShown();
        moveBefore_ = {form_.coil.State(), positions(form_.coil)};
        lastAction_ = action.name;
        target_ = {};
        std::size_t before = faults_.size();
        bool ok = form_.Deliver(action.run);
        lastFaulted_ = !ok;
        if (ok != (faults_.size() == before))
            violation_ = "a fault was not reported exactly once";
        return action.name;
    }

    const Action& Pick()
    {
        if (--regimeLeft_ <= 0) {
            // Mostly plain use; now and then a stretch of extreme coil moves, which is what
            // drives derived values (turns count 0, huge turns counts) far from the sliders.
            extremes_ = below(10) < 3;
            regimeLeft_ = 50 + static_cast<int>(below(400));
        }
        int page = form_.Register.PageIndex();
        if (below(100) < 4 || page > WindowModel::drehko)
            return navigation_[below(navigation_.size())];
        if (extremes_ && page != WindowModel::spule)
            return navigation_[2]; // back to the coil
        const std::vector<Action>& pool = extremes_ ? coilExtremes_ : pages_[page];
        return pool[below(pool.size())];
    }

    // Empty when every invariant holds.
    std::string Check();

    const std::vector<std::string>& Faults() const { return faults_; }
    bool LastFaulted() const { return lastFaulted_; }

    std::uint64_t below(std::uint64_t n) { return rng_() % n; }

private:
    void buildActions();
    void addPage(std::vector<Action>& pool, const Controls& controls);
    void addButtons(std::vector<Action>& pool, const Named<GroupButton>& buttons);
    void addSlider(std::vector<Action>& pool, const char* name, Slider& s);
    std::string checkPage(const Panels& panels, std::vector<std::string> extra, std::vector<double> state,
                          PageMemo& memo, const std::function<std::string(const std::vector<std::string>&)>& reading);
    CoilShown coilShown() const { return {captionsOf(coilPanels_), form_.coil.RatioWarningPanel.Visible()}; }

    TestForm form_;
    LaneCanvas lane_;
    std::mt19937_64 rng_;
    std::array<std::vector<Action>, 3> pages_;
    std::vector<Action> navigation_, coilExtremes_;
    bool extremes_ = false;
    int regimeLeft_ = 0;
    std::vector<std::string> faults_;
    bool lastFaulted_ = false;
    bool coilStale_ = false; // after a fault, until a refresh of the coil page runs through
    CoilShown coilBefore_;   // at the action's start or its last refresh that ran through
    std::string violation_;
    CoilMove moveBefore_;
    std::string lastAction_;
    std::pair<const Slider*, int> target_; // the slider the action moved, and where the user put it
    Panels coilPanels_, varCapPanels_, resonancePanels_;
    PageMemo coilMemo_, varCapMemo_, resonanceMemo_;
    long exponents_ = 0;
};

void Session::addSlider(std::vector<Action>& pool, const char* name, Slider& s)
{
    std::string n = name;
    // Where the user puts the thumb: a drag may end beyond either end of the track, where it stops.
    auto move = [this, &s](int v) {
        target_ = {&s, std::clamp(v, s.Min(), s.Max())};
        form_.user.MoveTo(s, v);
    };
    pool.push_back({n + " drag", [this, &s, move] {
                        int span = s.Max() - s.Min() + 10;
                        move(s.Min() - 5 + static_cast<int>(below(span + 1)));
                    }});
    pool.push_back({n + " click on thumb", [&s, move] { move(s.Position()); }});
    pool.push_back({n + " Left", [&s, move] { move(s.Position() - 1); }});
    pool.push_back({n + " Right", [&s, move] { move(s.Position() + 1); }});
    pool.push_back({n + " PageDown", [&s, move] { move(s.Position() - s.PageSize()); }});
    pool.push_back({n + " PageUp", [&s, move] { move(s.Position() + s.PageSize()); }});
    pool.push_back({n + " Home", [&s, move] { move(s.Min()); }});
    pool.push_back({n + " End", [&s, move] { move(s.Max()); }});
}

void Session::addPage(std::vector<Action>& pool, const Controls& controls)
{
    for (const auto& [name, slider] : controls.sliders)
        addSlider(pool, name, *slider);
    addButtons(pool, controls.buttons);
    for (const auto& [name, group] : controls.choices)
        for (int i = 0; i < static_cast<int>(group->Items().size()); ++i)
            pool.push_back({std::string(name) + " item " + std::to_string(i), [g = group, i] { g->Click(i); }});
}

void Session::addButtons(std::vector<Action>& pool, const Named<GroupButton>& buttons)
{
    for (const auto& [name, button] : buttons)
        pool.push_back({name, [b = button] { b->Click(); }});
}

void Session::buildActions()
{
    std::vector<Action>& coil = pages_[WindowModel::spule];
    addPage(coil, CoilControls(form_.coil));
    // The moves that push the coupling to its extremes: ends of the tracks, mode and method
    // changes, and the step buttons that run a coupling even at a bound.
    for (const Action& a : coil) {
        const std::string& n = a.name;
        bool end = n.ends_with(" Home") || n.ends_with(" End");
        if ((end && !n.starts_with("DiamTrack")) || n == "DiamTrack End" || n.ends_with("Radio item 0") ||
            n.ends_with("Radio item 1") || n == "AnzDownButton" || n == "LngDownButton" || n == "LngUpButton")
            coilExtremes_.push_back(a);
    }
    addPage(pages_[WindowModel::drehko], VarCapControls(form_.varcap));
    addPage(pages_[WindowModel::schwingkreis], ResonanceControls(form_.resonance));
    pages_[WindowModel::schwingkreis].push_back(
        {"repaint of the band scale", [r = &form_.resonance] { r->ClientPaint(); }});
    addButtons(navigation_, NavigationButtons(form_));
}

// Empty when the page's texts agree with its state: read back by `reading` the first time this
// state shows these texts, and the same texts as before whenever a state comes back.
std::string Session::checkPage(const Panels& panels, std::vector<std::string> extra, std::vector<double> state,
                               PageMemo& memo,
                               const std::function<std::string(const std::vector<std::string>&)>& reading)
{
    std::vector<std::string> shown = captionsOf(panels);
    shown.insert(shown.end(), extra.begin(), extra.end());
    if (auto seen = memo.find(state); seen != memo.end()) {
        if (seen->second == shown)
            return {};
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != seen->second[i])
                return std::string(i < panels.size() ? panels[i].first : "a text") + " shows \"" + shown[i] +
                       "\" for a state it showed as \"" + seen->second[i] + "\"";
    }
    for (const auto& [name, panel] : panels) {
        if (std::string e = TextFault(panel->Caption(), form_.Format.separator); !e.empty())
            return std::string(name) + " " + e;
        exponents_ += panel->Caption().find('e') < panel->Caption().find("  ");
    }
    if (std::string e = reading(shown); !e.empty())
        return e;
    if (memo.size() > 200'000) // a memo, not a record: the million states would not fit
        memo.clear();
    memo.emplace(std::move(state), std::move(shown));
    return {};
}

std::string Session::Check()
{
    if (!violation_.empty())
        return violation_;
    const CoilCalculator& c = form_.coil;
    const VarCapCalculator& v = form_.varcap;
    const ResonanceCalculator& r = form_.resonance;

    for (const Slider* s : {&c.AnzTrack, &c.AbstTrack, &c.LngTrack, &c.DiamTrack, &v.cMinTrack, &v.cMaxTrack,
                            &v.cSerTrack, &v.cParTrack, &r.skCTrack, &r.skLTrack})
        if (s->Position() < s->Min() || s->Position() > s->Max())
            return "a slider stands at " + std::to_string(s->Position()) + ", outside " + std::to_string(s->Min()) +
                   ".." + std::to_string(s->Max());

    // Only the user moves these two, and each drags the other along.
    if (!(v.CMin <= v.CMax))
        return "minimum " + FormatFixed(v.CMin, 0, ".") + " above maximum " + FormatFixed(v.CMax, 0, ".");
    if (v.CMin != v.cMinTrack.Position() || v.CMax != v.cMaxTrack.Position())
        return "minimum or maximum differs from its slider";

    // A user's move that ran through leaves the slider where it was put: no handler moves it on.
    if (!lastFaulted_ && target_.first && target_.first->Position() != target_.second)
        return lastAction_ + " left its slider at " + std::to_string(target_.first->Position()) + ", not at " +
               std::to_string(target_.second);
    if (!lastFaulted_)
        if (std::string e = checkCoupling(c, moveBefore_, lastAction_); !e.empty())
            return e;
    // Only the coil's coupling can fault; the page then keeps what the faulting handler left until a
    // refresh runs to its end.
    if (lastFaulted_ || coilStale_)
        if (std::string e = CoilAgreement(coilShown(), coilBefore_, CoilTextsOf(c), lastFaulted_, coilStale_);
            !e.empty())
            return e;
    if (!coilStale_)
        if (std::string e =
                checkPage(coilPanels_, {c.RatioWarningPanel.Visible() ? "warning" : ""},
                          {double(c.Anz), c.Abst, c.Lng, c.Diam, double(c.QuellenRadio.ItemIndex())}, coilMemo_,
                          [&c](const std::vector<std::string>& shown) {
                              return CoilReading(c, shown, c.RatioWarningPanel.Visible());
                          });
            !e.empty())
            return e;
    if (std::string e = checkPage(varCapPanels_, {}, {v.CMin, v.CMax, v.CSer, v.CPar}, varCapMemo_,
                                  [&v](const std::vector<std::string>& shown) { return VarCapReading(v, shown); });
        !e.empty())
        return e;
    double ranges = r.State().cDecimals + 10 * r.State().lDecimals; // the digits the ranges show
    if (std::string e = checkPage(resonancePanels_, {}, {r.SkC, r.SkL, ranges}, resonanceMemo_,
                                  [&r](const std::vector<std::string>& shown) { return ResonanceReading(r, shown); });
        !e.empty())
        return e;

    if (std::string e = lane_.CheckOnScale(r.SkF, r.Scale.MarkerX, r.Format().separator); !e.empty())
        return e;
    return lane_.CheckMarker(r.Scale.MarkerX);
}

struct CoilSnapshot {
    int anz;
    double abst, lng;
    int lngPosition;
    std::vector<std::string> captions;
};

CoilSnapshot snapshot(const CoilCalculator& c)
{
    return {c.Anz, c.Abst, c.Lng, c.LngTrack.Position(), captionsOf(CoilPanels(c))};
}

bool zeroTurnsInFixedLength(const CoilCalculator& c)
{
    return c.ModusRadio.ItemIndex() == 1 && c.Anz == 0;
}

// With 0 turns in fixed-length mode, these run a coupling that divides by the turns count: the
// -1 button of the turns (its slider already rests at 2), the length's step buttons, and every
// length move.
bool dividesByZeroTurns(const CoilCalculator& c, const std::string& action, const CoilSnapshot& before)
{
    return action == "AnzDownButton" || action == "LngDownButton" || action == "LngUpButton" ||
           (action.starts_with("LngTrack") && c.LngTrack.Position() != before.lngPosition);
}

// After the division by zero: the length the handler stored before the division stays, the
// turns count and the pitch are as before, the panels show what is stored and the inductance
// panel is as before.
std::string checkZeroTurnsFault(const CoilCalculator& c, const CoilSnapshot& before, bool faulted)
{
    if (!faulted)
        return "no fault reported";
    if (c.Anz != 0 || c.Abst != before.abst)
        return "turns or pitch changed";
    if (c.Lng != before.lng && c.Lng != c.LngTrack.Position())
        return "the length is neither the old one nor the slider's";
    std::vector<std::string> shown = captionsOf(CoilPanels(c)), stored = PanelTexts(CoilTextsOf(c));
    if (!std::equal(stored.begin(), stored.end() - 1, shown.begin()) || shown.back() != before.captions.back())
        return "the panels do not show what is stored";
    return {};
}

TEST(RandomSession, AMillionUserActionsKeepEveryPanelTrueToTheState)
{
    const std::uint64_t seed = SeedForRun();
    std::cout << "random session seed " << seed << " (replay with TIRAFON_SEED=" << seed << ")\n";
    Session session(seed);
    CoilCalculator& c = session.Form().coil;

    std::deque<std::string> recent;
    auto fail = [&](long i, const std::string& what) {
        std::ostringstream os;
        os << "seed " << seed << " (TIRAFON_SEED=" << seed << "), action " << i << ": " << what
           << "\nlast actions, oldest first:";
        for (const std::string& a : recent)
            os << "\n  " << a;
        return os.str();
    };
    ASSERT_EQ(session.Check(), "") << fail(0, "after start-up");

    // The way to a turns count of 0: fixed pitch, 2 turns pull the length to its bound 5, the
    // smallest pitch derives 0.6 mm while the length slider rests at 5; then fixed length and the
    // largest pitch round 0.6 x 100 / 500 down to 0 turns; then a length change.
    const std::vector<Action> toZeroTurns = {
        {"SpuleButton", [&] { session.Form().SpuleButton.Click(); }},
        {"AnzTrack Home", [&] { session.Form().user.Home(c.AnzTrack); }},
        {"AbstTrack Home", [&] { session.Form().user.Home(c.AbstTrack); }},
        {"ModusRadio item 1", [&] { c.ModusRadio.Click(1); }},
        {"AbstTrack End", [&] { session.Form().user.End(c.AbstTrack); }},
    };
    for (const Action& a : toZeroTurns) {
        recent.push_back(session.Deliver(a));
        ASSERT_EQ(session.Check(), "") << fail(0, "on the way to 0 turns");
    }
    ASSERT_EQ(c.Anz, 0);
    ASSERT_DOUBLE_EQ(c.Lng, 0.6);
    CoilSnapshot before = snapshot(c);
    recent.push_back(session.Deliver({"LngTrack Right", [&] { session.Form().user.LineStep(c.LngTrack, +1); }}));
    ASSERT_EQ(checkZeroTurnsFault(c, before, session.LastFaulted()), "") << fail(0, "the scripted division by zero");
    EXPECT_EQ(c.Lng, 6);
    EXPECT_EQ(session.Faults().back(), "Division durch Null");
    ASSERT_EQ(session.Check(), "") << fail(0, "after the scripted division by zero");

    long zeroTurnFaults = 0;
    for (long i = 1; i <= ActionsPerRun; ++i) {
        const Action& action = session.Pick();
        bool atZeroTurns = zeroTurnsInFixedLength(c);
        if (atZeroTurns)
            before = snapshot(c);
        recent.push_back(session.Deliver(action));
        if (recent.size() > 40)
            recent.pop_front();
        if (atZeroTurns && dividesByZeroTurns(c, action.name, before)) {
            ++zeroTurnFaults;
            std::string e = checkZeroTurnsFault(c, before, session.LastFaulted());
            ASSERT_EQ(e, "") << fail(i, "division by 0 turns: " + e);
        }
        std::string broken = session.Check();
        ASSERT_EQ(broken, "") << fail(i, broken);
    }
    std::map<std::string, int> kinds;
    for (const std::string& f : session.Faults())
        ++kinds[f];
    std::cout << ActionsPerRun << " actions, " << session.Faults().size() << " reported faults (";
    for (const auto& [message, count] : kinds)
        std::cout << count << " \"" << message << "\" ";
    std::cout << "), " << zeroTurnFaults << " divisions by 0 turns reached by the generator, " << session.Exponents()
              << " panel texts past 12 integer digits\n";
    EXPECT_GE(zeroTurnFaults, 1) << "seed " << seed << ": the generator never reached the division by 0 turns";
}

} // namespace
