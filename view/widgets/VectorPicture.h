#pragma once
// A picture drawn from a vector resource (":/tirafon/<name>") at the screen's real resolution, so
// it stays sharp at any scale factor. The SVG files in view/resources/ are the sources: on Linux
// Qt SVG draws them; on Windows, which has no Qt SVG here, they are recorded at build time as
// QPainter commands (tools/pictures) and played back.

#include <QIcon>
#include <QWidget>

#include <memory>

class VectorDrawing;

class VectorPicture : public QWidget {
    Q_OBJECT
public:
    VectorPicture(const QString& resource, QWidget* parent = nullptr);
    ~VectorPicture() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    // Read when first painted: most pictures sit on pages that are not shown at start-up.
    std::unique_ptr<VectorDrawing> drawing_;
};

// The size a picture resource is designed for; empty if there is no such picture.
QSize PictureSize(const QString& resource);
// Draws a picture resource scaled to fill `target` (in the painter's units).
void DrawPicture(QPainter& painter, const QString& resource, const QRectF& target);

// An icon drawn once from a vector resource at `size` (logical pixels) for the screen's resolution,
// shared by every button that shows it at that size.
QIcon VectorIcon(const QString& resource, QSize size);
