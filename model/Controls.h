#pragma once
// The controls the handlers read and write, as plain objects with callbacks. The window binds each
// of them to a real widget; the tests drive them directly. Each control keeps its own state and
// tells its widget (through the `On…Shown` hook) when the program changed it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Who made a slider's move. The user's (by mouse, wheel, keys, a screen reader, a step button, a value
// asked for in a dialog) runs the page's coupling and display; the program's (a coupling, a clamp, a
// default) only stores the position, which ends the chain.
enum class MoveOrigin { User, Program };

// A horizontal track bar. The position always stays within [Min, Max].
class Slider {
public:
    Slider(int min, int max, int pageSize);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int PageSize() const { return pageSize_; }

    // The program's move: clamps, and runs OnChange (before returning) only when the position really
    // changes.
    void SetPosition(int v);
    // The user's move, as SetPosition otherwise.
    void Move(int v);
    // Clamps and moves without running OnChange: for a scratch copy of a page that is set up to try
    // a move on, never for a page the user sees.
    void PlaceQuietly(int v);

    std::function<void(MoveOrigin)> OnChange;
    std::function<void(int)> OnPositionShown; // the widget follows a move

private:
    void move(int v, MoveOrigin origin);

    int min_, max_, pageSize_, position_;
};

class GroupButton;
class ValuePanel;

// A member with its name, for a row of a page's table: MEMBER(CoilCalculator, AnzDownButton).
#define MEMBER(Page, member) #member, &Page::member

// A row of a page's input panel: the slider (its range and page size are its member's) and the
// panel that shows its value, the row's caption and unit, and the quantity a screen reader calls the
// slider and the panel by (all UTF-8).
template <class Page> struct TrackRow {
    const char* name; // the slider's, as its member is called (MEMBER)
    Slider Page::*slider;
    const char* panelName; // the panel's (MEMBER)
    ValuePanel Page::*panel;
    const char* caption; // without the unit
    // The unit its caption names in brackets and its panel after the figures. Empty where the row
    // has none, or where the caption names none (the ranges say the scale): there the page's display
    // writes the panel's unit, beside its rule for a unit that follows the value (pF/nF, kHz/MHz).
    const char* unit;
    const char* quantity;
};

// The caption of `row`'s label: "Abstand [mm]", "Windungszahl".
template <class Page> std::string CaptionOf(const TrackRow<Page>& row)
{
    return *row.unit ? std::string(row.caption) + " [" + row.unit + "]" : std::string(row.caption);
}

// `figures` as `row`'s panel shows them, in its unit: "1,00  mm" (two spaces, as on every panel).
template <class Page> std::string InUnitOf(const TrackRow<Page>& row, std::string figures)
{
    return *row.unit ? std::move(figures) + "  " + row.unit : std::move(figures);
}

// A control of a page outside its slider rows (a result or warning panel, a radio group) and what a
// screen reader calls it (UTF-8).
template <class Page, class Control> struct SpokenRow {
    const char* name; // as its member is called (MEMBER)
    Control Page::*control;
    const char* spoken;
};

// The row of `slider` in `rows` (a page's table); nullptr where it has none.
template <class Page, class Rows> const TrackRow<Page>* TrackOf(const Rows& rows, Slider Page::*slider)
{
    for (const TrackRow<Page>& row : rows)
        if (row.slider == slider)
            return &row;
    return nullptr;
}

// A page's step button: a click is the user's move of `slider` by `by`, then `then` (the page's
// coupling or refresh; nullptr: the slider's own handler is all), which so runs also where the
// slider stands at its bound and does not move.
template <class Page> struct StepRow {
    const char* name; // the button's, as its member is called (MEMBER)
    GroupButton Page::*button;
    Slider Page::*slider;
    int by;
    void (Page::*then)();
};

// Gives every step button of `rows` (a page's table, which outlives it) the one rule of its row.
template <class Page, class Rows> void BindSteps(Page& page, const Rows& rows);

// A page's latching range button: under it the value at slider position p is p × times / per, its
// panel shows the value with `decimals`, and its caption names the value at the slider's maximum.
template <class Page> struct RangeRow {
    const char* name; // the button's, as its member is called (MEMBER)
    GroupButton Page::*button;
    Slider Page::*slider;
    double Page::*value;
    int times, per;
    int decimals;
    const char* spoken; // what a screen reader calls it, the whole quantity its caption abbreviates (UTF-8)
};

// The latched one of the ranges of `slider` in `rows`; nullptr while none is latched.
template <class Page, class Rows>
const RangeRow<Page>* LatchedRange(const Page& page, const Rows& rows, Slider Page::*slider);
// Stores the value of `slider`'s position under its latched range; while none is latched the value
// stays as it is.
template <class Page, class Rows> void ReadRange(Page& page, const Rows& rows, Slider Page::*slider);
// Gives every range button of `rows` (a page's table, which outlives it) the one rule: the slider
// stays where it is, its value is read under the new range, then `show` refreshes the page.
template <class Page, class Rows> void BindRanges(Page& page, const Rows& rows, void (Page::*show)());

// The container a group button sits in: buttons of one parent with the same non-zero group index
// form an exclusive set.
class ButtonParent {
public:
    void Adopt(GroupButton& button) { children_.push_back(&button); }
    const std::vector<GroupButton*>& Children() const { return children_; }

private:
    std::vector<GroupButton*> children_;
};

// A flat button: latching when its group index is non-zero, a plain push button at 0.
class GroupButton {
public:
    GroupButton(ButtonParent& parent, int groupIndex, std::string caption = {});

    int GroupIndex() const { return groupIndex_; }
    bool Down() const { return down_; }
    const std::string& Caption() const { return caption_; }

    // Latches without running OnClick (used at start-up).
    void SetDown(bool down);
    // A user's click: latch (if latching), release the rest of the set, then OnClick; also on an
    // already latched button.
    void Click();

    std::function<void()> OnClick;
    std::function<void(bool)> OnDownShown;

private:
    void latch();

    ButtonParent& parent_;
    int groupIndex_;
    std::string caption_;
    bool down_ = false;
};

template <class Page, class Rows> void BindSteps(Page& page, const Rows& rows)
{
    for (const StepRow<Page>& row : rows)
        (page.*row.button).OnClick = [&page, &row] {
            Slider& slider = page.*row.slider;
            slider.Move(slider.Position() + row.by);
            if (row.then)
                (page.*row.then)();
        };
}

template <class Page, class Rows>
const RangeRow<Page>* LatchedRange(const Page& page, const Rows& rows, Slider Page::*slider)
{
    for (const RangeRow<Page>& row : rows)
        if (row.slider == slider && (page.*row.button).Down())
            return &row;
    return nullptr;
}

template <class Page, class Rows> void ReadRange(Page& page, const Rows& rows, Slider Page::*slider)
{
    if (const RangeRow<Page>* row = LatchedRange(page, rows, slider))
        page.*row->value = (page.*slider).Position() * row->times / double(row->per);
}

template <class Page, class Rows> void BindRanges(Page& page, const Rows& rows, void (Page::*show)())
{
    for (const RangeRow<Page>& row : rows)
        (page.*row.button).OnClick = [&page, &rows, &row, show] {
            ReadRange(page, rows, row.slider);
            (page.*show)();
        };
}

// A radio group: the chosen item's index (0-based).
class ChoiceGroup {
public:
    explicit ChoiceGroup(std::vector<std::string> items);

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }

    void SetItemIndex(int i); // from code: no OnClick
    void Click(int i);        // a user's click: select, then OnClick

    std::function<void()> OnClick;
    std::function<void(int)> OnItemIndexShown;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// A read-only display panel (also used for the plain panels that are only shown or hidden). Its
// caption may come with a description: what the value means, for a tip and a screen reader.
class ValuePanel {
public:
    explicit ValuePanel(std::string caption = {}, bool visible = true);

    const std::string& Caption() const { return caption_; }
    const std::string& Description() const { return description_; }
    bool Visible() const { return visible_; }
    // A caption and the description that goes with it (none: empty), written together.
    void SetCaption(std::string text, std::string description = {});
    void SetVisible(bool visible);
    // Shows what `other` shows: its caption, description and visibility (a scratch copy of a page).
    void ShowAs(const ValuePanel& other);

    std::function<void()> OnShown; // caption, description or visibility changed; the widget's

    // Runs `watcher` after OnShown on every change, for whoever follows the panel without owning
    // its widget (a test counting refreshes); watchers stay as long as the panel.
    void Watch(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

private:
    void shown();

    std::string caption_, description_;
    bool visible_;
    std::vector<std::function<void()>> watchers_;
};

// A notebook: one visible page out of several, by index.
class PageBook {
public:
    explicit PageBook(std::vector<std::string> pageNames);

    const std::vector<std::string>& PageNames() const { return names_; }
    int PageIndex() const { return pageIndex_; }
    void SetPageIndex(int i);

    std::function<void(int)> OnPageShown;

private:
    std::vector<std::string> names_;
    int pageIndex_ = 0;
};
