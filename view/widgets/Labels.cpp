#include "view/widgets/Labels.h"

#include "view/style/Colours.h"

#include <QFrame>
#include <QLabel>

namespace Widgets {

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font,
                  const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize(); // labels size themselves to their text
    label->move(at);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, const QColor& colour, bool lowered)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    if (lowered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
    }
    if (colour.isValid())
        Colours::Fill(panel, colour);
    return panel;
}

} // namespace Widgets
