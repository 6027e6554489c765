#include "view/widgets/ScrollBox.h"

#include "view/style/ControlStyles.h"

#include <QScrollArea>

namespace Widgets {

QScrollArea* MakeScrollBox(QWidget* parent, const char* name, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
    ShowFocus(scroll); // a tab stop where the arrow keys scroll
    scroll->setWidget(content);
    // setWidget fills the content's background; both stay see-through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace Widgets
