// Draws the report header picture (709 x 173, 256-colour palette) into a PNG file.
// Run once by hand when the artwork changes: make_report_header OUTFILE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("header.png");
    QImage img(709, 173, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(0x1F, 0x3A, 0x5F);

    // A gauge dial on the left.
    const QPointF c(86, 86);
    p.setPen(QPen(navy, 10));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawEllipse(c, 70, 70);
    p.setPen(QPen(navy, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 10; ++i) {
        const double a = (225 - i * 27) * M_PI / 180;
        const QPointF d(std::cos(a), -std::sin(a));
        p.drawLine(c + d * 48, c + d * 58);
    }
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 7, Qt::SolidLine, Qt::RoundCap));
    const double a = 40 * M_PI / 180;
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * 50);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(c, 9, 9);

    // The maker's name and the product line.
    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(104);
    name.setBold(true);
    name.setItalic(true);
    p.setFont(name);
    // Solid colours: a gradient would band in a 256-colour palette.
    p.setPen(QColor(0x1B, 0x3D, 0x6B));
    p.drawText(QRectF(182, 4, 520, 118), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VEXA"));
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 4));
    p.drawLine(QPointF(186, 122), QPointF(690, 122));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(27);
    p.setFont(line);
    p.setPen(QColor(0x55, 0x5F, 0x6B));
    p.drawText(QRectF(186, 128, 510, 40), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("2751K multi-pressure tester"));
    p.end();

    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(out) ? 0 : 1;
}
