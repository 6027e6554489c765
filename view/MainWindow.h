#pragma once
// The real window. How it is put together:
//
//   WindowModel (window/WindowModel.h)  every control model, all state, every handler.
//   MainWindow               the frame (banner, navigation bar, notebook `register`, notes strip),
//                            built at once; the six pages of the notebook start empty.
//
// The rooms of view/ stand like floors, lowest first; each includes only the rooms below it, and
// the main window (view/'s own files) stands on all of them (tools/check-layers.sh holds it):
//   style/    colours, palettes and the shared styles of sliders and flat buttons.
//   access/   what a screen reader and the keyboard reach: accessible interfaces, tab order, the
//             keys that activate buttons and links, the running text read out and copied.
//   widgets/  the widgets of our own: value panel, band scale, nomogram, pictures, help window, and
//             the plain building blocks of the layout: fonts, labels and panels, scroll box, guide link.
//   bind/     the binder that carries a widget's user event to its model (always the user's move)
//             and the model's texts back; the user's number format.
//   pages/    the page table (page, builder, guide section) and one builder per page: one row per
//             control makes the widget, binds it to its model member and names it for a screen reader
//             (the row builders, pages/Rows.h). A page is built the first time it is shown, from the
//             state the model already holds, so it shows what it would have shown had it been built at
//             start. Beside them the dialog that works back from a wished value (window/Wishes.h)
//             and the panels' entries that carry values between the pages (window/TunedCircuit.h).
//
// Start-up: the constructor builds the frame and runs FormCreate (defaults into the models); the
// first show runs FormShow (latches, start page, every page's texts). A widget's user event reaches
// the model once, through WindowModel::Deliver, which also reports an arithmetic fault; the model's
// changes come back to the widgets through the models' On…Shown hooks, with signals blocked.

#include "view/bind/Binding.h"
#include "window/WindowModel.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QStackedWidget;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    WindowModel& Form() { return form_; }

    // The client area the layout was designed for; the outer size is this plus the frame.
    static constexpr QSize ClientSize{792, 533};

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildFrame();
    QWidget* buildNavigation();
    QWidget* buildNotes();
    void addShortcuts();
    void buildPage(int index);
    void takeFocusFromPages();
    void showGuide(); // at the section of the page shown
    void reportFault(const QString& message);

    WindowModel form_;
    Binding binding_{form_, {}};
    QStackedWidget* pages_ = nullptr;
    QList<QWidget*> notes_;
    std::array<bool, WindowModel::PageNames.size()> built_{};
    bool shown_ = false;
};
