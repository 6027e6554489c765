#pragma once
// Working backwards from a value the user knows: a value panel's menu entry and keyboard shortcut
// open a small modal dialog that asks for it, and the window model sets the slider that gives it.
// The dialog is made when asked for and gone when closed; until then only the entry exists.

#include "window/Wishes.h"

#include <functional>
#include <string>
#include <vector>

class QKeySequence;
class QLabel;
class QWidget;
struct Binding;

// Adds the wish to `panel`: an entry of its context menu, with a shortcut that works wherever the
// window is active while the panel is shown (on its page).
void OfferWish(Binding& b, QLabel* panel, Wish wish, const QKeySequence& key);

// The same dialog for another question: its texts, the choices it offers in a list that can also be
// typed into (none: a plain entry), what Enter grants, and the slider a move leaves the focus on.
struct WishAsk {
    WishQuestion question;
    std::vector<std::string> choices;
    std::function<WishAnswer(const std::string& typed)> grant;
    std::function<const Slider&()> moved;
};
void OpenWishDialog(Binding& b, QWidget* parent, WishAsk ask);
