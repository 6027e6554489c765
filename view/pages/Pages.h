#pragma once
// The notebook's pages: who fills each (empty, named) page with its widgets at their designed
// places and binds them to the model, and where F1 opens the guide on it. The window builds a page
// the first time it is shown.

#include "view/widgets/HelpWindow.h"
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
