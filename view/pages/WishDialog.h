#pragma once
// Working backwards from a value the user knows: a value panel's menu entry and keyboard shortcut
// open a small modal dialog that asks for it, and the window model sets the slider that gives it.
// The dialog is made when asked for and gone when closed; until then only the entry exists.

#include "window/Wishes.h"

class QKeySequence;
class QLabel;
struct Binding;

// Adds the wish to `panel`: an entry of its context menu, with a shortcut that works wherever the
// window is active while the panel is shown (on its page).
void OfferWish(Binding& b, QLabel* panel, Wish wish, const QKeySequence& key);
