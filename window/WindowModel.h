#pragma once
// The main window without its widgets: who owns what, and how an event flows.
//
//   WindowModel ── coil (CoilCalculator)            page 0 "spule"
//               ── resonance (ResonanceCalculator)  page 1 "schwingkreis", with the band scale
//               ── varcap (VarCapCalculator)        page 2 "drehko"
//               ── navigation buttons, the notebook `register`, the cover panel over the notes strip
//
// The window (view/MainWindow) builds widgets for these models and binds them; a user action
// reaches one handler (through the view's binders, or a test), which stores values,
// may move other sliders with SetPosition (the program's moves, whose handlers only store) and
// ends in the page's Show… routine, which writes the value panels. A value the user asks for in a
// dialog (window/Wishes.h) ends in the slider's Move, the same move a user's hand makes, and so
// does a value carried from one page to another (window/TunedCircuit.h); a capacitor's tuning range
// shown on the resonance page follows the capacitor page. Nothing else runs: no threads, no
// timers, no files.

#include "calculators/Coil.h"
#include "calculators/Resonance.h"
#include "calculators/VarCap.h"
#include "model/Controls.h"

#include <array>
#include <functional>
#include <string>

class WindowModel {
public:
    // The notebook's pages, by index; PageNames are their names, in the same order.
    enum Page { spule = 0, schwingkreis = 1, drehko = 2, eingang = 3, formeln = 4, info = 5 };
    static constexpr std::array<const char*, 6> PageNames = {"spule",   "schwingkreis", "drehko",
                                                             "eingang", "formeln",      "info"};

    WindowModel();

    static constexpr const char* Caption = "  TIRAFON";

    // How every page writes its numbers; the window sets the user's before the first showing.
    NumberFormat Format;

    CoilCalculator coil{Format};
    VarCapCalculator varcap{Format};
    ResonanceCalculator resonance{Format};

    ButtonParent NavigationBox;
    GroupButton ResonanceButton{NavigationBox, 11};
    GroupButton VarCapButton{NavigationBox, 11};
    GroupButton SpuleButton{NavigationBox, 11};
    GroupButton FormelButton{NavigationBox, 11};
    GroupButton InfoButton{NavigationBox, 11, "Info"};
    // "register" is what the notebook is called; the name is a C++ keyword.
    PageBook Register{std::vector<std::string>(PageNames.begin(), PageNames.end())};
    ValuePanel Deckpanel{{}, true}; // covers the notes strip

    // Window position, as set at creation.
    int Left = 0, Top = 0;

    void FormCreate();
    void FormShow();

    void ResonanceButtonClick();
    void VarCapButtonClick();
    void SpuleButtonClick();
    void FormelButtonClick();
    void EnterButtonClick();

    // The line Ctrl+C copies: the inputs and results of the calculator page shown, from what its
    // panels show; empty on the other pages.
    std::string CopyLine() const;

    // Runs one user action. An arithmetic fault abandons the action where it happened, as an
    // exception does: what was stored before it stays, OnFault tells the user, and the program runs
    // on. Returns false after a fault.
    bool Deliver(const std::function<void()>& action);
    std::function<void(const std::string&)> OnFault;

    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

private:
    void showPage(Page page, bool covered);
};
