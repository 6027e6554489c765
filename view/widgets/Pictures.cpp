#include "view/widgets/Pictures.h"

#include "view/access/Accessibility.h"
#include "view/widgets/VectorPicture.h"

namespace Widgets {

VectorPicture* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QString& resource,
                           const char* spoken, const char* described)
{
    auto* picture = new VectorPicture(resource, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(rect);
    if (spoken)
        Accessibility::NamePicture(picture, QString::fromUtf8(spoken), QString::fromUtf8(described));
    return picture;
}

} // namespace Widgets
