#include "view/SvgPicture.h"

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
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        icon = QIcon(pixmap);
        app->setProperty(key.constData(), icon);
    }
    return icon.value<QIcon>();
}
