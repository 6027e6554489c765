#include "view/widgets/DialogFrame.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>

#include <algorithm>

namespace {

// Qt's own title bar on Wayland: the title in the application's font (at least 14 px), its three
// buttons 18 px wide with 5 px between them and 8 px to the right edge, and the title centred
// between both edges, so the buttons' room counts on both sides.
constexpr int buttonsRoom = 3 * 18 + 2 * 5 + 8 + 5;

} // namespace

int TitleBarWidth(const QWidget* dialog)
{
    QFont font = QGuiApplication::font();
    const QFontMetrics application(font);
    font.setPixelSize(14);
    const int title = std::max(application.horizontalAdvance(dialog->windowTitle()),
                               QFontMetrics(font).horizontalAdvance(dialog->windowTitle()));
    return title + 2 * buttonsRoom;
}

void FrameFixedDialog(QDialog* dialog, QWidget* spanning)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout* layout = dialog->layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        const QMargins margins = layout->contentsMargins();
        spanning->setMinimumWidth(TitleBarWidth(dialog) - margins.left() - margins.right());
    }
}
