// Records an SVG picture as QPainter commands (a QPicture) for the program to play back, and checks
// that the recording draws what Qt's SVG renderer draws, at every scale the desktop may ask for:
// the build fails on a picture that differs. With --icon, writes the picture as a Windows icon
// instead (PNG images in the sizes Windows shows); with --png, as one PNG image of SIZE x SIZE
// pixels (the desktop's icon theme on Linux).
// Usage: record_picture SOURCE.svg OUTPUT.qpic
//        record_picture --icon SOURCE.svg OUTPUT.ico
//        record_picture --png SIZE SOURCE.svg OUTPUT.png

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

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

QImage played(const QPicture& picture, QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    const QRect box = picture.boundingRect();
    painter.scale(qreal(size.width()) / box.width(), qreal(size.height()) / box.height());
    painter.drawPicture(0, 0, picture);
    return image;
}

int record(const QString& source, const QString& output)
{
    QSvgRenderer svg(source);
    if (!svg.isValid())
        return fail(source + QStringLiteral(": not a valid SVG picture"));
    const QSize size = svg.defaultSize();
    // Drawn in the units of the place it is shown in, so that playing it back scales it evenly.
    if (svg.viewBoxF() != QRectF(QPointF(0, 0), QSizeF(size)))
        return fail(source + QStringLiteral(": the view box must start at 0,0 and match width and height"));
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), size)); // the whole place, not just what is inked
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (!picture.save(output))
        return fail(output + QStringLiteral(": cannot write"));

    // The check plays what was written, as the program does.
    QPicture saved;
    if (!saved.load(output) || saved.boundingRect() != picture.boundingRect())
        return fail(output + QStringLiteral(": does not read back"));
    int worst = 0;
    qreal worstScale = 1;
    for (qreal scale : Scales) {
        const QSize device = (QSizeF(size) * scale).toSize();
        const QImage a = rendered(svg, device), b = played(saved, device);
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
    std::printf("%s: %d x %d, %lld bytes, largest difference %d at %.2f x\n", qPrintable(QFileInfo(source).fileName()),
                size.width(), size.height(), static_cast<long long>(QFileInfo(output).size()), worst, worstScale);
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
    if (args.size() == 2)
        return record(args[0], args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("--icon"))
        return icon(args[1], args[2]);
    if (args.size() == 4 && args[0] == QLatin1String("--png"))
        return png(args[1], args[2], args[3]);
    std::fprintf(stderr, "usage: record_picture SOURCE.svg OUTPUT.qpic | record_picture --icon SOURCE.svg OUTPUT.ico"
                         " | record_picture --png SIZE SOURCE.svg OUTPUT.png\n");
    return EXIT_FAILURE;
}
