#pragma once
// The notebook's pages: who fills each (empty, named) page with its widgets at their designed
// places and binds them to the model, and where F1 opens the guide on it. The window builds a page
// the first time it is shown.

#include "view/widgets/HelpWindow.h"
#include "view/pages/Rows.h"
#include "window/WindowModel.h"

#include <cstddef>
#include <iterator>

class QWidget;
struct Binding;

void BuildCoilPage(Binding& b, QWidget* page);
void BuildResonancePage(Binding& b, QWidget* page);
void BuildVarCapPage(Binding& b, QWidget* page);
void BuildStartPage(Binding& b, QWidget* page);
void BuildFormulasPage(Binding& b, QWidget* page);
void BuildInfoPage(Binding& b, QWidget* page);

// The step button that moves `slider` by `by`, as its page's table has it (Page::Steps).
template <class Page> Widgets::Named<GroupButton> StepOf(Page& page, Slider Page::*slider, int by)
{
    for (const StepRow<Page>& row : Page::Steps)
        if (row.slider == slider && row.by == by)
            return {row.name, &(page.*row.button)};
    return {};
}

// The input row of `slider` as its page's tables have it: its panel, caption and quantity
// (Page::Tracks) and its step buttons, if any (Page::Steps). It sits at `y` of the page's columns,
// its caption in the label called `label`, its slider `sliderDrop` pixels below the row.
template <class Page>
Widgets::SliderRow RowOf(Page& page, Slider Page::*slider, int y, const char* label, int sliderDrop = 0)
{
    const TrackRow<Page>& track = *TrackOf(Page::Tracks, slider);
    return {y,
            label,
            CaptionOf(track),
            track.quantity,
            {track.panelName, &(page.*track.panel)},
            StepOf(page, slider, -1),
            {track.name, &(page.*slider)},
            StepOf(page, slider, +1),
            sliderDrop};
}

// The range button `button` at `rect`, named as its page's table has it (Page::Ranges).
template <class Page> Widgets::RangeButton RangeOf(Page& page, GroupButton Page::*button, const QRect& rect)
{
    for (const RangeRow<Page>& row : Page::Ranges)
        if (row.button == button)
            return {{row.name, &(page.*button)}, rect, row.spoken};
    return {};
}

// The control `control` of `rows` (a page's table of the controls outside its slider rows), named and
// spoken as the table has it; {} where the table has none.
template <class Page, class Control, class Rows>
Widgets::SpokenControl<Control> SpokenOf(Page& page, const Rows& rows, Control Page::*control)
{
    for (const SpokenRow<Page, Control>& row : rows)
        if (row.control == control)
            return {{row.name, &(page.*control)}, row.spoken};
    return {};
}

struct PageEntry {
    WindowModel::Page page;
    void (*build)(Binding& b, QWidget* page);
    GuideSection guide; // the start and info pages open the guide at its top
};

// One row per page, in the notebook's index order.
inline constexpr PageEntry PageTable[] = {
    {WindowModel::spule, BuildCoilPage, GuideSection::Coil},
    {WindowModel::schwingkreis, BuildResonancePage, GuideSection::Resonance},
    {WindowModel::drehko, BuildVarCapPage, GuideSection::VarCap},
    {WindowModel::eingang, BuildStartPage, GuideSection::Top},
    {WindowModel::formeln, BuildFormulasPage, GuideSection::Formulas},
    {WindowModel::info, BuildInfoPage, GuideSection::Top},
};

static_assert(std::size(PageTable) == WindowModel::PageNames.size(), "one row for each page of the notebook");
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(PageTable); ++i)
            if (PageTable[i].page != static_cast<WindowModel::Page>(i))
                return false;
        return true;
    }(),
    "the rows in the notebook's index order");
