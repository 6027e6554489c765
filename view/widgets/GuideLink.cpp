#include "view/widgets/GuideLink.h"

#include "view/access/ActivationFilter.h"
#include "view/style/ControlStyles.h"
#include "view/widgets/HelpWindow.h"

#include <QLabel>

namespace Widgets {

void MakeGuideLink(QLabel* label, const QString& tip)
{
    label->installEventFilter(new ActivationFilter(label, ActivationFilter::Link, [](QWidget* link) {
        ShowGuide(link->window(), GuideSection::Top);
    }));
    label->setCursor(Qt::PointingHandCursor);
    // It looks like a link, and a keyboard user sees when Enter would open it.
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->setFocusPolicy(Qt::TabFocus);
    ShowFocus(label);
    label->setToolTip(tip);
    label->setAccessibleDescription(tip);
}

} // namespace Widgets
