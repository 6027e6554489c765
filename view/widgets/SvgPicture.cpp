#include "view/widgets/SvgPicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource)
{
}

QSvgRenderer& SvgPicture::Renderer() const
{
    if (!renderer_)
        renderer_ = std::make_unique<QSvgRenderer>(resource_);
    return *renderer_;
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer().render(&painter, rect());
}

QIcon SvgIcon(const QString& resource, QSize size)
{
    // Kept by the application object, so the pixmaps go before the application does.
    QObject* const app = QCoreApplication::instance();
    const QByteArray key = "tirafon-icon:" + resource.toUtf8();
    QVariant icon = app->property(key.constData());
    if (!icon.isValid()) {
        const qreal ratio = qGuiApp->devicePixelRatio(); // the highest of the screens
        QSvgRenderer renderer(resource);
        // Sized and drawn as Qt draws its own SVG icons: at a fractional ratio the size in device
        // pixels is rounded with the picture's proportions kept (59 x 41 at 1.25 is 73 x 51), and
        // the picture fills it rather than leaving a half-covered last row or column.
        const QSize device = renderer.defaultSize().scaled(size * ratio, Qt::KeepAspectRatio);
        QPixmap pixmap(device);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device) / ratio));
        painter.end();
        icon = QIcon(pixmap);
        app->setProperty(key.constData(), icon);
    }
    return icon.value<QIcon>();
}
