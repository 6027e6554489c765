#include "view/widgets/RecordedPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

QPainterPath PathOf(const RecordedShape& shape, const quint8* type, const double* p)
{
    QPainterPath path;
    path.reserve(int(shape.count));
    path.setFillRule(shape.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
    for (quint32 i = 0; i < shape.count; ++i, p += 2) {
        switch (type[i]) {
        case QPainterPath::MoveToElement:
            path.moveTo(p[0], p[1]);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(p[0], p[1]);
            break;
        case QPainterPath::CurveToElement: // followed by its two data elements
            if (i + 2 < shape.count)
                path.cubicTo(p[0], p[1], p[2], p[3], p[4], p[5]);
            i += 2;
            p += 4;
            break;
        default:
            break;
        }
    }
    return path;
}

void DrawShape(QPainter& painter, const RecordedShape& shape, const quint8* type, const double* p)
{
    const auto rects = [&] {
        std::vector<QRectF> all;
        for (quint32 i = 0; i + 1 < shape.count; i += 2)
            all.emplace_back(p[2 * i], p[2 * i + 1], p[2 * i + 2], p[2 * i + 3]);
        return all;
    };
    const auto corners = [&] {
        std::vector<QPointF> all;
        for (quint32 i = 0; i < shape.count; ++i)
            all.emplace_back(p[2 * i], p[2 * i + 1]);
        return all;
    };
    switch (shape.kind) {
    case ShapeKind::Path:
        painter.drawPath(PathOf(shape, type, p));
        break;
    case ShapeKind::Rects: {
        const std::vector<QRectF> all = rects();
        painter.drawRects(all.data(), int(all.size()));
        break;
    }
    case ShapeKind::Lines: {
        std::vector<QLineF> all;
        for (quint32 i = 0; i + 1 < shape.count; i += 2)
            all.emplace_back(p[2 * i], p[2 * i + 1], p[2 * i + 2], p[2 * i + 3]);
        painter.drawLines(all.data(), int(all.size()));
        break;
    }
    case ShapeKind::Ellipse:
        if (shape.count == 2)
            painter.drawEllipse(QRectF(p[0], p[1], p[2], p[3]));
        break;
    case ShapeKind::OddEvenPolygon:
    case ShapeKind::WindingPolygon: {
        const std::vector<QPointF> all = corners();
        painter.drawPolygon(all.data(), int(all.size()),
                            shape.kind == ShapeKind::WindingPolygon ? Qt::WindingFill : Qt::OddEvenFill);
        break;
    }
    case ShapeKind::ConvexPolygon: {
        const std::vector<QPointF> all = corners();
        painter.drawConvexPolygon(all.data(), int(all.size()));
        break;
    }
    case ShapeKind::Polyline: {
        const std::vector<QPointF> all = corners();
        painter.drawPolyline(all.data(), int(all.size()));
        break;
    }
    }
}

} // namespace

void PlayPicture(QPainter& painter, const RecordedPicture& picture)
{
    const QTransform base = painter.transform();
    for (int s = 0; s < picture.shapeCount; ++s) {
        const RecordedShape& shape = picture.shapes[s];
        const double* m = shape.transform;
        painter.setTransform(QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * base);
        if (shape.stroke) {
            QPen pen(QColor::fromRgba(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::PenCapStyle(shape.cap),
                     Qt::PenJoinStyle(shape.join));
            pen.setMiterLimit(shape.miterLimit);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(shape.fill ? QBrush(QColor::fromRgba(shape.fill)) : QBrush());
        DrawShape(painter, shape, picture.elements + shape.first, picture.points + 2 * shape.first);
    }
    painter.setTransform(base);
}
