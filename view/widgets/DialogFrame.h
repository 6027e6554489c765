#pragma once
// The frame of the program's small dialogs (the fault message, the wish dialogs): a title bar with
// the whole title and a close button, and no minimise or maximise button, on a dialog of a fixed
// size. Where Qt draws the title bar itself (on Wayland), it centres the title between the
// window's edges and cuts it where its three buttons begin: a dialog narrower than its title and
// twice their width showed "TIRAFC".

class QDialog;
class QWidget;

// Sets the frame's flags on `dialog`, and makes `spanning`, a child as wide as the dialog's
// contents, wide enough that the title bar holds the whole title. Call it after the title is set.
void FrameFixedDialog(QDialog* dialog, QWidget* spanning);

// The width the title bar of `dialog` needs to show its whole title.
int TitleBarWidth(const QWidget* dialog);
