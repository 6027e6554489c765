#pragma once
// A picture played from its recorded painting commands at the screen's real resolution, so it stays
// sharp at any scale factor. The pictures are SVG files recorded at build time (":/tirafon/….qpic",
// tools/pictures), so the program needs no SVG renderer.

#include <QIcon>
#include <QPicture>
#include <QWidget>

class VectorPicture : public QWidget {
    Q_OBJECT
public:
    VectorPicture(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    // Read when first painted: most pictures sit on pages that are not shown at start-up.
    QPicture picture_;
};

// Plays `picture` scaled to fill `target` (in the painter's units).
void PlayPicture(QPainter& painter, const QPicture& picture, const QRectF& target);
// The recorded picture of a resource; an empty picture if there is none.
QPicture LoadPicture(const QString& resource);

// An icon drawn once from a vector resource at `size` (logical pixels) for the screen's resolution,
// shared by every button that shows it at that size.
QIcon VectorIcon(const QString& resource, QSize size);
