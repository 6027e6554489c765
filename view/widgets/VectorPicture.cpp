#include "view/widgets/VectorPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

VectorPicture::VectorPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource)
{
}

void VectorPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        picture_ = LoadPicture(resource_);
    QPainter painter(this);
    PlayPicture(painter, picture_, rect());
}

QPicture LoadPicture(const QString& resource)
{
    QPicture picture;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        picture.setData(file.readAll().constData(), uint(file.size()));
    return picture;
}

void PlayPicture(QPainter& painter, const QPicture& picture, const QRectF& target)
{
    // Recorded in the units of its designed size: scaled, it is drawn anew, not magnified.
    const QRect box = picture.boundingRect();
    if (box.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / box.width(), target.height() / box.height());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

QIcon VectorIcon(const QString& resource, QSize size)
{
    // Kept by the application object, so the pixmaps go before the application does.
    QObject* const app = QCoreApplication::instance();
    const QByteArray key = QStringLiteral("tirafon-icon:%1@%2x%3").arg(resource).arg(size.width()).arg(size.height()).toUtf8();
    QVariant icon = app->property(key.constData());
    if (!icon.isValid()) {
        const qreal ratio = qGuiApp->devicePixelRatio(); // the highest of the screens
        const QPicture picture = LoadPicture(resource);
        // Sized and drawn as Qt draws its own vector icons: at a fractional ratio the size in device
        // pixels is rounded with the picture's proportions kept (59 x 41 at 1.25 is 73 x 51), and
        // the picture fills it rather than leaving a half-covered last row or column.
        const QSize device = picture.boundingRect().size().scaled(size * ratio, Qt::KeepAspectRatio);
        QPixmap pixmap(device);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PlayPicture(painter, picture, QRectF(QPointF(0, 0), QSizeF(device) / ratio));
        painter.end();
        icon = QIcon(pixmap);
        app->setProperty(key.constData(), icon);
    }
    return icon.value<QIcon>();
}
