#include "view/widgets/Nomogram.h"

#include "calculators/Coil.h"
#include "view/access/Accessibility.h"
#include "view/style/Colours.h"
#include "view/widgets/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Room for the K labels on the left and the d/l labels with their title below.
constexpr double marginLeft = 40, marginTop = 14, marginRight = 14, marginBottom = 38;

QString decimal(double value, int digits)
{
    // A picture of the German textbook nomogram, like the formula pictures: decimal comma.
    return QString::number(value, 'f', digits).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Nomogram::Nomogram(QWidget* parent) : QWidget(parent)
{
    // For a screen reader, the table the curve is drawn through, as the picture shows it.
    QStringList points;
    for (std::size_t i = 0; i < KTable.size(); ++i)
        points << QStringLiteral("%1 bei %2").arg(decimal(KTable[i], 2)).arg(i);
    Accessibility::NamePicture(this, QStringLiteral("Nomogramm des Korrekturfaktors K"),
                               QStringLiteral("K über d durch l: ") + points.join(QStringLiteral("; ")) +
                                   QStringLiteral("; dazwischen geradlinig"));
}

QRectF Nomogram::PlotArea() const
{
    return QRectF(marginLeft, marginTop, width() - marginLeft - marginRight, height() - marginTop - marginBottom);
}

QPointF Nomogram::ToPixel(double ratio, double k) const
{
    QRectF area = PlotArea();
    return {area.left() + ratio / MaxRatio * area.width(), area.bottom() - (k - MinK) / (MaxK - MinK) * area.height()};
}

void Nomogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Colours::Rule);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF area = PlotArea();
    QFont font = Widgets::Font(Widgets::Family::Arial, 10);
    painter.setFont(font);

    // Grid: every 0.5 of d/l and every 0.05 of K, the whole steps darker and labelled.
    for (int step = 0; step <= 10; ++step) {
        double ratio = step * 0.5;
        QPointF bottom = ToPixel(ratio, MinK);
        bool whole = step % 2 == 0;
        painter.setPen(QPen(whole ? Colours::BevelDark : Colours::Panel, 1));
        painter.drawLine(bottom, ToPixel(ratio, MaxK));
        if (whole) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(bottom.x() - 15, area.bottom() + 3, 30, 14), Qt::AlignHCenter | Qt::AlignTop,
                             QString::number(step / 2));
        }
    }
    for (int step = 0; step <= 14; ++step) {
        double k = MinK + step * 0.05;
        QPointF left = ToPixel(0, k);
        bool tenth = step % 2 == 0;
        painter.setPen(QPen(tenth ? Colours::BevelDark : Colours::Panel, 1));
        painter.drawLine(left, ToPixel(MaxRatio, k));
        if (tenth) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, left.y() - 7, area.left() - 5, 14), Qt::AlignRight | Qt::AlignVCenter,
                             decimal(k, 1));
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area);

    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRectF(area.left(), area.bottom() + 18, area.width(), 16), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("d / l"));
    painter.drawText(QRectF(4, 0, area.left() - 8, marginTop + 2), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("K"));

    // The curve follows the calculator's K: sampled finely, so whatever CorrectionFactor does
    // between the table's points is drawn too. At d/l = 0 there is no coil (CorrectionFactor
    // answers 0); the table's first entry is the limit there.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath curve(ToPixel(0, KTable.front()));
    constexpr int samples = 250;
    for (int i = 1; i <= samples; ++i) {
        double ratio = MaxRatio * i / samples;
        curve.lineTo(ToPixel(ratio, CorrectionFactor(ratio, 1.0)));
    }
    painter.setPen(QPen(Colours::Formula, 2));
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colours::Formula);
    for (std::size_t i = 0; i < KTable.size(); ++i)
        painter.drawEllipse(ToPixel(static_cast<double>(i), KTable[i]), 2.5, 2.5);
}
