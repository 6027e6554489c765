// Records an SVG picture as the shapes Qt's SVG renderer draws for it (each path with its
// transformation, fill and stroke) and writes them as C++ tables for the program to compile in and
// play (view/widgets/RecordedPicture), and checks that playing them draws what the SVG renderer
// draws, at every scale the desktop may ask for: the build fails on a picture that differs or that
// uses what a recording cannot hold. With --icon, writes the picture as a Windows icon instead (PNG
// images in the sizes Windows shows); with --png, as one PNG image of SIZE x SIZE pixels (the
// desktop's icon theme on Linux).
// Usage: record_picture SOURCE.svg OUTPUT.cpp IDENTIFIER
//        record_picture --icon SOURCE.svg OUTPUT.ico
//        record_picture --png SIZE SOURCE.svg OUTPUT.png

#include "view/widgets/RecordedPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

// The largest difference in one colour channel (0–255) the recording may show against the SVG
// renderer, and the share of pixels that may differ at all by more than a rounding step.
constexpr int MaxChannelDifference = 32;
constexpr double MaxDifferingShare = 0.01;
constexpr qreal Scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

int fail(const QString& message)
{
    std::fprintf(stderr, "record_picture: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage rendered(QSvgRenderer& svg, QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage played(const RecordedPicture& picture, QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size.width()) / picture.width, qreal(size.height()) / picture.height);
    PlayPicture(painter, picture);
    return image;
}

// A paint engine that keeps every shape drawn on it, in the tables' form.
class ShapeRecorder : public QPaintEngine {
public:
    explicit ShapeRecorder(QSize picture) : QPaintEngine(AllFeatures), size(picture) {}

    const QSize size; // the picture's place, from 0, 0

    std::vector<RecordedShape> shapes;
    std::vector<quint8> elements;
    std::vector<double> coordinates; // x, y of each point
    QString unsupported;             // the first thing drawn that a recording cannot hold

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& now) override
    {
        const DirtyFlags dirty = now.state();
        if (dirty & DirtyPen)
            pen_ = now.pen();
        if (dirty & DirtyBrush)
            brush_ = now.brush();
        if (dirty & DirtyTransform)
            transform_ = now.transform();
        if ((dirty & DirtyOpacity) && now.opacity() != 1)
            refuse(QStringLiteral("opacity"));
        // A clip that leaves the whole picture (a renderer may clip to the view box) changes nothing.
        if ((dirty & DirtyClipPath) && now.clipOperation() != Qt::NoClip &&
            !transform_.map(now.clipPath()).contains(QRectF(QPointF(0, 0), size)))
            refuse(QStringLiteral("clipping"));
        if ((dirty & DirtyClipRegion) && now.clipOperation() != Qt::NoClip &&
            !transform_.map(now.clipRegion()).contains(QRect(QPoint(0, 0), size)))
            refuse(QStringLiteral("clipping"));
        if ((dirty & DirtyCompositionMode) && now.compositionMode() != QPainter::CompositionMode_SourceOver)
            refuse(QStringLiteral("a composition mode"));
    }

    void drawPath(const QPainterPath& path) override
    {
        std::vector<QPointF> points;
        std::vector<quint8> types;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            points.emplace_back(e.x, e.y);
            types.push_back(quint8(e.type));
        }
        keep(ShapeKind::Path, points, true, path.fillRule() == Qt::WindingFill, types);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        std::vector<QPointF> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(rects[i].topLeft());
            points.emplace_back(rects[i].width(), rects[i].height());
        }
        keep(ShapeKind::Rects, points, true);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        std::vector<QPointF> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(lines[i].p1());
            points.push_back(lines[i].p2());
        }
        keep(ShapeKind::Lines, points, false);
    }

    void drawEllipse(const QRectF& r) override
    {
        keep(ShapeKind::Ellipse, {r.topLeft(), QPointF(r.width(), r.height())}, true);
    }

    void drawPolygon(const QPointF* corners, int count, PolygonDrawMode mode) override
    {
        const ShapeKind kind = mode == OddEvenMode   ? ShapeKind::OddEvenPolygon
                               : mode == WindingMode ? ShapeKind::WindingPolygon
                               : mode == ConvexMode  ? ShapeKind::ConvexPolygon
                                                     : ShapeKind::Polyline;
        keep(kind, std::vector<QPointF>(corners, corners + count), kind != ShapeKind::Polyline);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { refuse(QStringLiteral("an image")); }

private:
    void refuse(const QString& what)
    {
        if (unsupported.isEmpty())
            unsupported = what;
    }

    static quint32 argb(const QColor& colour) { return colour.rgba(); }

    void keep(ShapeKind kind, const std::vector<QPointF>& points, bool filled, bool winding = false,
              const std::vector<quint8>& types = {})
    {
        if (!transform_.isAffine())
            refuse(QStringLiteral("a perspective transformation"));
        RecordedShape shape{};
        const double m[6] = {transform_.m11(), transform_.m12(), transform_.m21(),
                             transform_.m22(), transform_.dx(),  transform_.dy()};
        std::copy(m, m + 6, shape.transform);
        if (filled && brush_.style() != Qt::NoBrush) {
            if (brush_.style() != Qt::SolidPattern)
                refuse(QStringLiteral("a fill other than a colour"));
            shape.fill = argb(brush_.color());
        }
        if (pen_.style() != Qt::NoPen) {
            if (pen_.style() != Qt::SolidLine || pen_.brush().style() != Qt::SolidPattern || pen_.isCosmetic())
                refuse(QStringLiteral("a stroke other than a solid line"));
            shape.stroke = argb(pen_.color());
            shape.strokeWidth = pen_.widthF();
            shape.miterLimit = pen_.miterLimit();
            shape.cap = quint16(pen_.capStyle());
            shape.join = quint16(pen_.joinStyle());
        }
        if (!shape.fill && !shape.stroke)
            return; // draws nothing
        shape.kind = kind;
        shape.windingFill = winding;
        shape.count = quint32(points.size());
        // A shape drawn again elsewhere (an SVG <use>) differs only in its transformation: its
        // points are kept once.
        std::vector<double> xy;
        for (const QPointF& point : points) {
            xy.push_back(point.x());
            xy.push_back(point.y());
        }
        std::vector<quint8> kinds = types;
        kinds.resize(points.size());
        const auto seen = kept_.find({kinds, xy});
        if (seen != kept_.end()) {
            shape.first = seen->second;
        } else {
            shape.first = quint32(elements.size());
            kept_.emplace(std::make_pair(kinds, xy), shape.first);
            elements.insert(elements.end(), kinds.begin(), kinds.end());
            coordinates.insert(coordinates.end(), xy.begin(), xy.end());
        }
        shapes.push_back(shape);
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    std::map<std::pair<std::vector<quint8>, std::vector<double>>, quint32> kept_; // points by where they are
};

// The device the SVG renderer draws on: the picture's place, at 96 dpi.
class ShapeDevice : public QPaintDevice {
public:
    explicit ShapeDevice(QSize size) : engine(size), size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable ShapeRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default: // the dots per inch
            return 96;
        }
    }

private:
    QSize size_;
};

bool write(const QString& output, const QString& source, const QString& identifier, QSize size, const ShapeRecorder& r)
{
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "// Recorded by tools/pictures/record_picture from " << QFileInfo(source).fileName()
        << ": edit that, not this.\n#include \"view/widgets/RecordedPicture.h\"\n\nnamespace {\n\n";
    out << "const quint8 elements[] = {";
    for (size_t i = 0; i < r.elements.size(); ++i)
        out << (i ? "," : "") << (i % 40 ? "" : "\n    ") << r.elements[i];
    out << "\n};\n\nconst double points[] = {";
    for (size_t i = 0; i < r.coordinates.size(); ++i)
        out << (i ? "," : "") << (i % 12 ? " " : "\n    ") << QString::number(r.coordinates[i], 'g', 17);
    out << "\n};\n\nconst RecordedShape shapes[] = {\n";
    for (const RecordedShape& s : r.shapes) {
        out << "    {{";
        for (int i = 0; i < 6; ++i)
            out << (i ? ", " : "") << QString::number(s.transform[i], 'g', 17);
        out << "}, 0x" << QString::number(s.fill, 16) << "u, 0x" << QString::number(s.stroke, 16) << "u, "
            << QString::number(s.strokeWidth, 'g', 17) << ", " << QString::number(s.miterLimit, 'g', 17) << ", "
            << s.cap << ", " << s.join << ", "
            << "ShapeKind(" << int(s.kind) << "), " << s.windingFill << ", " << s.first << ", " << s.count << "},\n";
    }
    out << "};\n\n} // namespace\n\nextern const RecordedPicture " << identifier << ";\nconst RecordedPicture "
        << identifier << " = {" << size.width() << ", " << size.height() << ", shapes, " << r.shapes.size()
        << ", elements, points};\n";
    out.flush();
    return file.error() == QFile::NoError;
}

int record(const QString& source, const QString& output, const QString& identifier)
{
    QSvgRenderer svg(source);
    if (!svg.isValid())
        return fail(source + QStringLiteral(": not a valid SVG picture"));
    const QSize size = svg.defaultSize();
    // Drawn in the units of the place it is shown in, so that playing it back scales it evenly.
    if (svg.viewBoxF() != QRectF(QPointF(0, 0), QSizeF(size)))
        return fail(source + QStringLiteral(": the view box must start at 0,0 and match width and height"));
    ShapeDevice device(size);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    const ShapeRecorder& recorded = device.engine;
    if (!recorded.unsupported.isEmpty())
        return fail(source + QStringLiteral(": draws %1, which a recording cannot hold").arg(recorded.unsupported));
    const RecordedPicture picture{size.width(),
                                  size.height(),
                                  recorded.shapes.data(),
                                  int(recorded.shapes.size()),
                                  recorded.elements.data(),
                                  recorded.coordinates.data()};

    // The check plays the tables as the program does.
    int worst = 0;
    qreal worstScale = 1;
    for (qreal scale : Scales) {
        const QSize pixels = (QSizeF(size) * scale).toSize();
        const QImage a = rendered(svg, pixels), b = played(picture, pixels);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d = qMax(qMax(qAbs(qRed(ra[x]) - qRed(rb[x])), qAbs(qGreen(ra[x]) - qGreen(rb[x]))),
                                   qMax(qAbs(qBlue(ra[x]) - qBlue(rb[x])), qAbs(qAlpha(ra[x]) - qAlpha(rb[x]))));
                differing += d > 2;
                if (d > worst) {
                    worst = d;
                    worstScale = scale;
                }
            }
        }
        if (worst > MaxChannelDifference || differing > MaxDifferingShare * a.width() * a.height())
            return fail(QStringLiteral("%1 at %2 x: %3 pixels differ from the SVG renderer's, by up to %4")
                            .arg(source)
                            .arg(scale)
                            .arg(differing)
                            .arg(worst));
    }
    if (!write(output, source, identifier, size, recorded))
        return fail(output + QStringLiteral(": cannot write"));
    std::printf("%s: %d x %d, %zu shapes, %zu points kept, largest difference %d at %.2f x\n",
                qPrintable(QFileInfo(source).fileName()), size.width(), size.height(), recorded.shapes.size(),
                recorded.elements.size(), worst, worstScale);
    return EXIT_SUCCESS;
}

// An icon file: a directory of PNG images, the form Windows reads for every size.
int icon(const QString& source, const QString& output)
{
    QSvgRenderer svg(source);
    if (!svg.isValid())
        return fail(source + QStringLiteral(": not a valid SVG picture"));
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        rendered(svg, {size, size}).save(&buffer, "PNG");
        images.append(png);
    }
    QByteArray ico;
    auto put16 = [&ico](int v) { ico.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto put32 = [&](qint64 v) {
        put16(int(v & 0xffff));
        put16(int((v >> 16) & 0xffff));
    };
    put16(0); // reserved
    put16(1); // an icon
    put16(int(images.size()));
    qint64 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        ico.append(char(size == 256 ? 0 : size)).append(char(size == 256 ? 0 : size)); // 0 means 256
        ico.append(char(0)).append(char(0));                                           // no palette
        put16(1);                                                                      // colour planes
        put16(32);                                                                     // bits per pixel
        put32(images[i].size());
        put32(offset);
        offset += images[i].size();
    }
    for (const QByteArray& png : images)
        ico.append(png);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size())
        return fail(output + QStringLiteral(": cannot write"));
    return EXIT_SUCCESS;
}

// One square PNG image of the picture.
int png(const QString& sizeText, const QString& source, const QString& output)
{
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    if (!ok || size <= 0)
        return fail(sizeText + QStringLiteral(": not a size in pixels"));
    QSvgRenderer svg(source);
    if (!svg.isValid())
        return fail(source + QStringLiteral(": not a valid SVG picture"));
    if (!rendered(svg, {size, size}).save(output, "PNG"))
        return fail(output + QStringLiteral(": cannot write"));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv); // no fonts or screens: the pictures hold outlines only
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] != QLatin1String("--icon"))
        return record(args[0], args[1], args[2]);
    if (args.size() == 3 && args[0] == QLatin1String("--icon"))
        return icon(args[1], args[2]);
    if (args.size() == 4 && args[0] == QLatin1String("--png"))
        return png(args[1], args[2], args[3]);
    std::fprintf(stderr, "usage: record_picture SOURCE.svg OUTPUT.cpp IDENTIFIER | record_picture --icon SOURCE.svg "
                         "OUTPUT.ico | record_picture --png SIZE SOURCE.svg OUTPUT.png\n");
    return EXIT_FAILURE;
}
