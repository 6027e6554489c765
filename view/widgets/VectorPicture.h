#pragma once
// A picture drawn from its vectors (":/tirafon/<name>") at the screen's real resolution, so it
// stays sharp at any scale factor. The SVG files in view/resources/ are the sources; the build
// records the shapes they draw (tools/pictures) and the program plays them (RecordedPicture).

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
    // Found when first painted: most pictures sit on pages that are not shown at start-up.
    std::unique_ptr<VectorDrawing> drawing_;
};

// The size a picture resource is designed for; empty if there is no such picture.
QSize PictureSize(const QString& resource);
// Draws a picture resource scaled to fill `target` (in the painter's units).
void DrawPicture(QPainter& painter, const QString& resource, const QRectF& target);

// An icon drawn once from a vector resource at `size` (logical pixels) for the screen's resolution,
// shared by every button that shows it at that size.
QIcon VectorIcon(const QString& resource, QSize size);
