#include "view/widgets/VectorPicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

#ifdef TIRAFON_RECORDED_PICTURES
#include <QFile>
#include <QPicture>
#else
#include <QSvgRenderer>
#endif

// One picture, read once: its SVG parsed, or its recording loaded.
class VectorDrawing {
public:
    explicit VectorDrawing(const QString& resource)
    {
#ifdef TIRAFON_RECORDED_PICTURES
        QFile file(resource);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            picture_.setData(data.constData(), uint(data.size()));
        }
#else
        svg_.load(resource);
#endif
    }

    QSize Size() const
    {
#ifdef TIRAFON_RECORDED_PICTURES
        return picture_.boundingRect().size();
#else
        return svg_.isValid() ? svg_.defaultSize() : QSize();
#endif
    }

    void Draw(QPainter& painter, const QRectF& target)
    {
        const QSize size = Size();
        if (size.isEmpty())
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
#ifdef TIRAFON_RECORDED_PICTURES
        // Recorded in the units of its designed size: scaled, it is drawn anew, not magnified.
        painter.translate(target.topLeft());
        painter.scale(target.width() / size.width(), target.height() / size.height());
        painter.drawPicture(0, 0, picture_);
#else
        svg_.render(&painter, target);
#endif
        painter.restore();
    }

private:
#ifdef TIRAFON_RECORDED_PICTURES
    QPicture picture_;
#else
    QSvgRenderer svg_;
#endif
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
