// Draws the workstation's pictures (USB logos, maker logo, program icon) into PNG files.
// Run once by hand when the artwork changes: make_assets OUTDIR, then copy the four pictures
// into Vexa_2751K/resources and the NxN.png icons into packaging/icons.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

static void drawUsbSymbol(QPainter& p, const QColor& c, const QRectF& r)
{
    // The trident: a shaft with a circle, a square and a round branch.
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    const double y = r.center().y();
    p.drawLine(QPointF(r.left() + 6, y), QPointF(r.right() - 6, y));
    p.drawEllipse(QPointF(r.left() + 5, y), 4.5, 4.5);
    QPainterPath head;
    head.moveTo(r.right(), y);
    head.lineTo(r.right() - 8, y - 4.5);
    head.lineTo(r.right() - 8, y + 4.5);
    head.closeSubpath();
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(r.left() + 14, y), QPointF(r.left() + 20, y - 8), QPointF(r.left() + 30, y - 8)}));
    p.drawPolyline(QPolygonF({QPointF(r.left() + 20, y), QPointF(r.left() + 26, y + 8), QPointF(r.left() + 36, y + 8)}));
    p.setBrush(c);
    p.drawEllipse(QPointF(r.left() + 32, y - 8), 3, 3);
    p.drawRect(QRectF(r.left() + 36, y + 5.5, 5, 5));
}

static QImage usbLogo(bool colour)
{
    QImage img(100, 34, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = colour ? QColor(0x00, 0x5B, 0xAC) : QColor(0x9A, 0x9A, 0x9A);
    const QColor lamp = colour ? QColor(0x2E, 0xB8, 0x4B) : QColor(0xC8, 0xC8, 0xC8);
    drawUsbSymbol(p, ink, QRectF(4, 3, 48, 28));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(55, 0, 34, 34), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("USB"));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(QPointF(93, 17), 4, 4);
    return img;
}

// Drawn at the size the window shows it (scale 1) and at twice that for high-density screens,
// so that the window never scales (or converts on Qt's thread pool) a large picture.
static QImage makerLogo(int scale)
{
    QImage img(464 * scale, 127 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale / 2.0, scale / 2.0); // the artwork's coordinates are those of the 2x picture
    // A gauge dial beside the maker's name.
    const QPointF c(127, 127);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 14));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawEllipse(c, 100, 100);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 10; ++i) {
        const double a = (225 - i * 27) * M_PI / 180;
        p.drawLine(c + QPointF(std::cos(a), -std::sin(a)) * 70, c + QPointF(std::cos(a), -std::sin(a)) * 84);
    }
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 9, Qt::SolidLine, Qt::RoundCap));
    const double a = 40 * M_PI / 180;
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * 72);
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 12, 12);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(150);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    QLinearGradient g(0, 40, 0, 200);
    g.setColorAt(0, QColor(0x2B, 0x55, 0x8A));
    g.setColorAt(1, QColor(0x12, 0x2A, 0x47));
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(QRectF(260, 0, 668, 200), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VEXA"));
    QFont s(QStringLiteral("Liberation Sans"));
    s.setPixelSize(36);
    p.setFont(s);
    p.setPen(QColor(0x55, 0x5F, 0x6B));
    p.drawText(QRectF(266, 180, 668, 60), Qt::AlignLeft, QStringLiteral("2751K multi-pressure tester"));
    return img;
}

// The program icon: a pressure gauge. Drawn on a 64-unit grid at any size; the scalable
// icon packaging/icons/Vexa_2751K.svg draws the same shapes, so keep the two in step.
static QImage icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 5));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawEllipse(QPointF(32, 32), 27, 27);
    if (size >= 32) { // the scale marks: below 32 pixels they only blur the dial
        p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i <= 6; ++i) {
            const double a = (225 - i * 45) * M_PI / 180;
            const QPointF d(std::cos(a), -std::sin(a));
            p.drawLine(QPointF(32, 32) + d * 17, QPointF(32, 32) + d * 21);
        }
    }
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 32), QPointF(48, 18));
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(32, 32), 5, 5);
    return img;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    usbLogo(true).save(out + "/USB_LOGO.png");
    usbLogo(false).save(out + "/USB_LOGO_BN.png");
    makerLogo(1).save(out + "/maker_logo.png");
    makerLogo(2).save(out + "/maker_logo@2x.png");
    icon(64).save(out + "/Vexa_2751K.png");
    // The menu icon at the hicolor theme's usual sizes: packaging/icons/NxN.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon(size).save(QStringLiteral("%1/%2x%2.png").arg(out).arg(size));
    return 0;
}
