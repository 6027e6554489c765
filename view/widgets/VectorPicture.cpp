#include "view/widgets/VectorPicture.h"

#include "view/widgets/RecordedPicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

#include <cstring>

// One picture: its recording, found by its name.
class VectorDrawing {
public:
    explicit VectorDrawing(const QString& resource)
    {
        const QByteArray name = resource.toLatin1();
        for (int i = 0; i < RecordedPictureCount; ++i)
            if (std::strcmp(RecordedPictures[i].name, name.constData()) == 0)
                picture_ = RecordedPictures[i].picture;
    }

    QSize Size() const { return picture_ ? QSize(picture_->width, picture_->height) : QSize(); }

    void Draw(QPainter& painter, const QRectF& target) const
    {
        if (!picture_)
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // Recorded in the units of its designed size: scaled, it is drawn anew, not magnified.
        painter.translate(target.topLeft());
        painter.scale(target.width() / picture_->width, target.height() / picture_->height);
        PlayPicture(painter, *picture_);
        painter.restore();
    }

private:
    const RecordedPicture* picture_ = nullptr;
};

VectorPicture::VectorPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

VectorPicture::~VectorPicture() = default;

void VectorPicture::paintEvent(QPaintEvent*)
{
    if (!drawing_)
        drawing_ = std::make_unique<VectorDrawing>(resource_);
    QPainter painter(this);
    drawing_->Draw(painter, rect());
}

QSize PictureSize(const QString& resource)
{
    return VectorDrawing(resource).Size();
}

void DrawPicture(QPainter& painter, const QString& resource, const QRectF& target)
{
    VectorDrawing(resource).Draw(painter, target);
}

QIcon VectorIcon(const QString& resource, QSize size)
{
    // Kept by the application object, so the pixmaps go before the application does.
    QObject* const app = QCoreApplication::instance();
    const QByteArray key =
        QStringLiteral("tirafon-icon:%1@%2x%3").arg(resource).arg(size.width()).arg(size.height()).toUtf8();
    QVariant icon = app->property(key.constData());
    if (!icon.isValid()) {
        const qreal ratio = qGuiApp->devicePixelRatio(); // the highest of the screens
        VectorDrawing drawing(resource);
        // Sized and drawn as Qt draws its own vector icons: at a fractional ratio the size in device
        // pixels is rounded with the picture's proportions kept (59 x 41 at 1.25 is 73 x 51), and
        // the picture fills it rather than leaving a half-covered last row or column.
        const QSize device = drawing.Size().scaled(size * ratio, Qt::KeepAspectRatio);
        QPixmap pixmap(device);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawing.Draw(painter, QRectF(QPointF(0, 0), QSizeF(device) / ratio));
        painter.end();
        icon = QIcon(pixmap);
        app->setProperty(key.constData(), icon);
    }
    return icon.value<QIcon>();
}
