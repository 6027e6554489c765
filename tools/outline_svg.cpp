// Turns the letters of an SVG picture into outlines: every <text> element becomes one <path> with
// the shape Qt's own SVG renderer gives those letters (the same font match, shaping, tspans and
// text-anchor), so the program draws the same picture without matching, opening or hinting a font
// before its first frame. Everything else in the file is kept as written.
// Usage: outline_svg SOURCE.svg OUTPUT.svg   (run by tools/outline-svg.sh; needs the source's fonts)

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Collects, in user units, the outline of everything filled through it: here only letters, which
// QPainter hands over as paths when they are scaled, as the SVG renderer always draws them.
class OutlineEngine final : public QPaintEngine {
public:
    OutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& changed) override
    {
        if (changed.state() & DirtyTransform)
            transform_ = changed.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Unscaled letters: the base class lays the glyphs out as a path and fills it through drawPath.
    void drawTextItem(const QPointF& p, const QTextItem& item) override { QPaintEngine::drawTextItem(p, item); }
    void drawPath(const QPainterPath& path) override { outline.addPath(transform_.map(path)); }

    QPainterPath outline;

private:
    QTransform transform_;
};

class OutlineDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable OutlineEngine engine;

protected:
    // The screen's usual 96 dpi; the SVG renderer sizes its fonts in pixels anyway.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1000;
        }
    }
};

// Attributes that only shape letters: the inherited ones are passed on to the outline's layout,
// and none of them is left in the outlined file.
bool IsTextAttribute(QStringView name)
{
    return name.startsWith(u"font-") || name == u"text-anchor" || name == u"letter-spacing" ||
           name == u"word-spacing" || name == u"xml:space";
}

// Placement of the text itself, which the outline has taken in.
bool IsPlacementAttribute(QStringView name)
{
    return name == u"x" || name == u"y" || name == u"dx" || name == u"dy" || name == u"rotate" ||
           name == u"transform" || name == u"textLength" || name == u"lengthAdjust";
}

QString Attribute(const QXmlStreamAttribute& attribute)
{
    return QStringLiteral(" %1=\"%2\"").arg(attribute.qualifiedName(), attribute.value().toString().toHtmlEscaped());
}

// Relative path data in hundredths of a user unit, so the repeated glyphs stay short.
class PathData {
public:
    explicit PathData(const QPainterPath& path)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                Point('m', e);
            } else if (e.isLineTo()) {
                Point('l', e);
            } else {
                const auto c1 = Rounded(e), c2 = Rounded(path.elementAt(i + 1)), end = Rounded(path.elementAt(i + 2));
                Command('c');
                for (const auto& p : {c1, c2, end})
                    Pair(p[0] - at_[0], p[1] - at_[1]);
                at_ = end;
                i += 2;
            }
        }
    }
    QString text;

private:
    using Hundredths = std::array<long, 2>;
    static Hundredths Rounded(const QPointF& p) { return {std::lround(p.x() * 100), std::lround(p.y() * 100)}; }
    void Point(char command, const QPointF& p)
    {
        const Hundredths to = Rounded(p);
        if (command == 'l' && to == at_)
            return; // the closing line back to a contour's start
        Command(command);
        Pair(to[0] - at_[0], to[1] - at_[1]);
        at_ = to;
    }
    void Command(char command)
    {
        if (command != last_)
            text += QChar(command);
        last_ = command;
    }
    void Pair(long x, long y)
    {
        Number(x);
        Number(y);
    }
    void Number(long hundredths)
    {
        QString n = QString::number(std::abs(hundredths) / 100.0, 'f', 2);
        while (n.endsWith(u'0'))
            n.chop(1);
        if (n.endsWith(u'.'))
            n.chop(1);
        if (n.startsWith(u"0.") && n.size() > 2)
            n.remove(0, 1);
        if (hundredths < 0)
            text += u'-';
        else if (!text.isEmpty() && !text.back().isLetter())
            text += u' ';
        text += n;
    }
    Hundredths at_{0, 0};
    char last_ = 0;
};

// The outline of one <text> element, laid out by the SVG renderer with the text attributes it
// inherits from its ancestors.
QPainterPath Outline(QStringView textElement, const std::vector<QXmlStreamAttributes>& ancestors, QStringView viewBox)
{
    QString document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1\">").arg(viewBox);
    for (const auto& attributes : ancestors) {
        document += QStringLiteral("<g");
        for (const auto& a : attributes)
            if (IsTextAttribute(a.qualifiedName()))
                document += Attribute(a);
        document += u'>';
    }
    document += textElement;
    for (std::size_t i = 0; i < ancestors.size(); ++i)
        document += QStringLiteral("</g>");
    document += QStringLiteral("</svg>");

    QSvgRenderer renderer(document.toUtf8());
    if (!renderer.isValid())
        throw std::runtime_error("the SVG renderer does not take the text element");
    OutlineDevice device;
    QPainter painter(&device);
    renderer.render(&painter, renderer.viewBoxF());
    painter.end();
    return device.engine.outline;
}

QString Outlined(const QString& source, const QString& sourceName)
{
    QString out;
    QXmlStreamReader xml(source);
    std::vector<QXmlStreamAttributes> open;
    QString viewBox;
    qint64 copied = 0, textStart = -1;
    QXmlStreamAttributes textAttributes;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const qint64 tokenEnd = xml.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"svg" && open.empty())
                viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            if (textStart >= 0 && xml.name() == u"tspan") {
                for (const auto& a : xml.attributes())
                    if (!IsTextAttribute(a.qualifiedName()))
                        throw std::runtime_error("a tspan with more than font attributes");
            } else if (textStart < 0 && xml.name() == u"text") {
                textStart = source.lastIndexOf(u"<text", tokenEnd);
                textAttributes = xml.attributes();
            }
            if (textStart < 0 || xml.name() == u"text")
                open.push_back(xml.attributes());
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"text") {
                open.pop_back();
                const QStringView element = QStringView(source).mid(textStart, tokenEnd - textStart);
                if (!element.startsWith(u"<text") || !element.endsWith(u"</text>"))
                    throw std::runtime_error("text element not found where the reader says");
                const QPainterPath outline = Outline(element, open, viewBox);
                if (outline.isEmpty())
                    throw std::runtime_error("a text element without letters (is its font installed?)");
                out += QStringView(source).mid(copied, textStart - copied);
                out += QStringLiteral("<path d=\"%1\"").arg(PathData(outline).text);
                for (const auto& a : textAttributes)
                    if (!IsTextAttribute(a.qualifiedName()) && !IsPlacementAttribute(a.qualifiedName()))
                        out += Attribute(a);
                out += QStringLiteral("/>");
                copied = tokenEnd;
                textStart = -1;
            } else if (textStart < 0) {
                open.pop_back();
            }
        }
    }
    if (xml.hasError())
        throw std::runtime_error(xml.errorString().toStdString());
    out += QStringView(source).mid(copied);

    // No letters are left to shape, so neither are the attributes that only did that.
    static const QRegularExpression textAttribute(
        QStringLiteral(R"(\s+(font-[a-z-]+|text-anchor|letter-spacing|word-spacing|xml:space)="[^"]*")"));
    out.remove(textAttribute);
    static const QRegularExpression declaration(QStringLiteral(R"(^<\?xml[^>]*\?>\n)"));
    const auto match = declaration.match(out);
    out.insert(match.hasMatch() ? match.capturedEnd() : 0,
               QStringLiteral("<!-- Made by tools/outline-svg.sh from source/%1, the letters drawn as outlines: edit "
                              "that one. -->\n")
                   .arg(sourceName));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outline_svg SOURCE.svg OUTPUT.svg\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "outline_svg: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const QString result = Outlined(QString::fromUtf8(in.readAll()), QFileInfo(in).fileName());
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(result.toUtf8()) < 0) {
            std::fprintf(stderr, "outline_svg: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "outline_svg: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
