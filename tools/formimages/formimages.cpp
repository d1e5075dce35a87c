// Draws the pictures of the main window (resources/images/): those its form
// names and those its code names (title-bar buttons, the brand logo and
// splash, menu icons, connection and OBD indicators, bank and injector
// buttons). Run it by hand after changing a drawing and commit the results:
//
//     formimages resources/images
//
// Every picture is a plain vector drawing at the size the window shows it
// (or larger where the window scales it down), on a transparent background
// unless the picture is a band that fills its widget.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

const QColor kBlue(0x1e, 0x6f, 0xd9);
const QColor kDarkBlue(0x12, 0x4a, 0x9a);
const QColor kGrey(0x6b, 0x6b, 0x6b);
const QColor kRed(0xd9, 0x2b, 0x2b);
const QColor kSky(0x00, 0xaa, 0xff);
const QColor kGreen(0x1b, 0x8a, 0x2e);
const QColor kAmber(0xf0, 0xa0, 0x1c);

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen roundPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A round button face with a white sign on it (minus or plus).
QImage signButton(int size, bool plus)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const QRectF face(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, kBlue.lighter(125));
    fill.setColorAt(1, kDarkBlue);
    p.setPen(QPen(kDarkBlue.darker(120), size * 0.03));
    p.setBrush(fill);
    p.drawEllipse(face);
    QPen sign(Qt::white, size * 0.13, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sign);
    const double c = size / 2.0;
    const double arm = size * 0.24;
    p.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
    if (plus)
        p.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
    return image;
}

// A curved arrow that turns back: the undo arrow points left, the redo arrow
// is its mirror image.
QImage curvedArrow(int size, bool forward)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    if (forward) {
        p.translate(size, 0);
        p.scale(-1, 1);
    }
    const double s = size / 256.0;
    // The shaft: an arc from the arrow head over the top and down the right.
    QPainterPath shaft;
    shaft.moveTo(84 * s, 96 * s);
    shaft.cubicTo(150 * s, 60 * s, 220 * s, 90 * s, 214 * s, 152 * s);
    shaft.cubicTo(208 * s, 200 * s, 160 * s, 222 * s, 118 * s, 214 * s);
    QPen pen(kBlue, 30 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    // The head, pointing left.
    QPainterPath head;
    head.moveTo(26 * s, 110 * s);
    head.lineTo(104 * s, 46 * s);
    head.lineTo(112 * s, 150 * s);
    head.closeSubpath();
    p.setPen(QPen(kBlue, 8 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBlue);
    p.drawPath(head);
    return image;
}

// The scale behind the idle calibration's result slider: too small (red),
// right (green) and too large (yellow), split where the labels below it sit.
QImage calibrationScale()
{
    const int w = 653;
    const int h = 66;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    struct Band
    {
        int from, to;
        QColor colour;
    };
    const Band bands[] = {{0, 183, QColor(0xd8, 0x3a, 0x34)},
                          {184, 461, QColor(0x3c, 0xa5, 0x45)},
                          {462, 652, QColor(0xf2, 0xc9, 0x1d)}};
    for (const Band &b : bands) {
        QLinearGradient shade(0, 0, 0, h);
        shade.setColorAt(0, b.colour.lighter(130));
        shade.setColorAt(0.5, b.colour);
        shade.setColorAt(1, b.colour.darker(115));
        p.fillRect(QRect(b.from, 0, b.to - b.from + 1, h), shade);
    }
    // Tick marks along the lower edge, a longer one every fifth.
    p.setPen(QPen(QColor(255, 255, 255, 190), 2));
    for (int i = 0; i <= 20; ++i) {
        const double x = 1 + i * (w - 3) / 20.0;
        const int len = (i % 5 == 0) ? h / 2 : h / 4;
        p.drawLine(QPointF(x, h - len), QPointF(x, h - 1));
    }
    return image;
}

// A gas flame in a white disc: the placeholder logo of the title bar.
QImage logo(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 128.0;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4 * s, 4 * s, 120 * s, 120 * s));
    QPainterPath outer;
    outer.moveTo(64 * s, 18 * s);
    outer.cubicTo(88 * s, 48 * s, 100 * s, 66 * s, 96 * s, 84 * s);
    outer.cubicTo(92 * s, 102 * s, 78 * s, 112 * s, 64 * s, 112 * s);
    outer.cubicTo(50 * s, 112 * s, 36 * s, 102 * s, 32 * s, 84 * s);
    outer.cubicTo(28 * s, 66 * s, 44 * s, 50 * s, 64 * s, 18 * s);
    QLinearGradient blue(0, 18 * s, 0, 112 * s);
    blue.setColorAt(0, QColor(0x00, 0xaa, 0xff));
    blue.setColorAt(1, kDarkBlue);
    p.setBrush(blue);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(64 * s, 56 * s);
    inner.cubicTo(76 * s, 72 * s, 80 * s, 82 * s, 78 * s, 90 * s);
    inner.cubicTo(76 * s, 100 * s, 70 * s, 104 * s, 64 * s, 104 * s);
    inner.cubicTo(58 * s, 104 * s, 52 * s, 100 * s, 50 * s, 90 * s);
    inner.cubicTo(48 * s, 82 * s, 54 * s, 72 * s, 64 * s, 56 * s);
    p.setBrush(QColor(0xbf, 0xec, 0xff));
    p.drawPath(inner);
    return image;
}

// The menu button's mark: a white triangle pointing down.
QImage menuTriangle(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    QPainterPath t;
    t.moveTo(size * 0.18, size * 0.32);
    t.lineTo(size * 0.82, size * 0.32);
    t.lineTo(size * 0.50, size * 0.72);
    t.closeSubpath();
    p.setPen(QPen(Qt::white, size * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(t);
    return image;
}

// Window button: one frame (maximise) or two overlapping frames (restore).
QImage windowFrames(int size, bool restore)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double pw = size / 10.0;
    p.setPen(QPen(Qt::white, pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (!restore) {
        p.drawRect(QRectF(size * 0.15, size * 0.15, size * 0.70, size * 0.70));
    } else {
        const double side = size * 0.55;
        // The back frame shows only where the front one does not cover it.
        QPainterPath back;
        back.moveTo(size * 0.30, size * 0.30);
        back.lineTo(size * 0.30, size * 0.15);
        back.lineTo(size * 0.85, size * 0.15);
        back.lineTo(size * 0.85, size * 0.70);
        back.lineTo(size * 0.70, size * 0.70);
        p.drawPath(back);
        p.drawRect(QRectF(size * 0.15, size * 0.30, side, side));
    }
    return image;
}

// The tick that marks the chosen entry of a menu.
QImage tick(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    QPainterPath t;
    t.moveTo(size * 0.18, size * 0.52);
    t.lineTo(size * 0.42, size * 0.76);
    t.lineTo(size * 0.84, size * 0.26);
    p.setPen(
        QPen(QColor(0x1b, 0x8a, 0x2e), size * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t);
    return image;
}

// The OBD socket: a trapezoid with two rows of pins.
void drawObdSocket(QPainter &p, double s)
{
    QPainterPath socket;
    socket.moveTo(8 * s, 18 * s);
    socket.lineTo(52 * s, 18 * s);
    socket.lineTo(46 * s, 42 * s);
    socket.lineTo(14 * s, 42 * s);
    socket.closeSubpath();
    p.setPen(QPen(kGrey.darker(130), 2.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xe4, 0xe4, 0xe4));
    p.drawPath(socket);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    for (int i = 0; i < 8; ++i) {
        p.drawEllipse(QPointF((14.5 + i * 4.4) * s, 25 * s), 1.5 * s, 1.5 * s);
        p.drawEllipse(QPointF((16.5 + i * 3.9) * s, 34 * s), 1.5 * s, 1.5 * s);
    }
}

// The OBD socket crossed out in red (no OBD link) or with a green tick.
QImage obdLink(int size, bool present)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 60.0;
    drawObdSocket(p, s);
    if (!present) {
        p.setPen(QPen(kRed, 4.5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10 * s, 10 * s), QPointF(50 * s, 50 * s));
        return image;
    }
    QPainterPath tick;
    tick.moveTo(34 * s, 46 * s);
    tick.lineTo(41 * s, 53 * s);
    tick.lineTo(54 * s, 38 * s);
    p.setPen(roundPen(Qt::white, 7 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(roundPen(kGreen, 4 * s));
    p.drawPath(tick);
    return image;
}

// The cable between the tool and the ECU: a plug on the left and a socket on
// the right, apart while disconnected (a red gap) or connecting (amber dots)
// and joined once connected (a green ring).
enum class Link { Disconnected, Connecting, Connected };
QImage cable(int size, Link link)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 60.0;
    const QPen outline(kGrey.darker(140), 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const double shift = link == Link::Connected ? 6 * s : 0;
    // Left: the plug with its two prongs and cable.
    p.setPen(QPen(kGrey.darker(120), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2 * s, 30 * s), QPointF(12 * s + shift, 30 * s));
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(12 * s + shift, 21 * s, 12 * s, 18 * s), 3 * s, 3 * s);
    p.setPen(QPen(kGrey.darker(140), 3 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(24 * s + shift, 25 * s), QPointF(29 * s + shift, 25 * s));
    p.drawLine(QPointF(24 * s + shift, 35 * s), QPointF(29 * s + shift, 35 * s));
    // Right: the socket and its cable.
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(36 * s, 19 * s, 12 * s, 22 * s), 3 * s, 3 * s);
    p.setPen(QPen(kGrey.darker(120), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48 * s, 30 * s), QPointF(58 * s, 30 * s));
    switch (link) {
    case Link::Disconnected:
        // The gap between them.
        p.setPen(QPen(kRed, 2.5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30 * s, 14 * s), QPointF(34 * s, 22 * s));
        p.drawLine(QPointF(30 * s, 46 * s), QPointF(34 * s, 38 * s));
        p.drawLine(QPointF(32.5 * s, 26 * s), QPointF(32.5 * s, 34 * s));
        break;
    case Link::Connecting:
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(25 * s + i * 6 * s, 12 * s), 2.6 * s, 2.6 * s);
        break;
    case Link::Connected:
        p.setPen(QPen(kGreen, 2.5 * s));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(37 * s, 30 * s), 16 * s, 16 * s);
        break;
    }
    return image;
}

// Title-bar buttons: a white cross (close) or a white bar (minimise), drawn
// like the form's maximise and restore frames.
QImage windowButton(int size, bool close)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(Qt::white, size / 10.0, Qt::SolidLine, Qt::SquareCap));
    if (close) {
        p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
        p.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    } else {
        p.drawLine(QPointF(size * 0.18, size * 0.75), QPointF(size * 0.82, size * 0.75));
    }
    return image;
}

// The brand mark: a white "T" on a blue disc, with a small gas flame in the
// crook of its bar.
void drawBrandMark(QPainter &p, const QRectF &r)
{
    const double s = r.width() / 128.0;
    p.save();
    p.translate(r.topLeft());
    QRadialGradient disc(QPointF(50 * s, 40 * s), 90 * s);
    disc.setColorAt(0, kSky);
    disc.setColorAt(1, kDarkBlue);
    p.setPen(QPen(Qt::white, 5 * s));
    p.setBrush(disc);
    p.drawEllipse(QRectF(5 * s, 5 * s, 118 * s, 118 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(28 * s, 30 * s, 72 * s, 16 * s), 4 * s, 4 * s);
    p.drawRoundedRect(QRectF(56 * s, 30 * s, 16 * s, 70 * s), 4 * s, 4 * s);
    QPainterPath flame;
    flame.moveTo(88 * s, 58 * s);
    flame.cubicTo(100 * s, 72 * s, 104 * s, 84 * s, 98 * s, 94 * s);
    flame.cubicTo(94 * s, 101 * s, 82 * s, 101 * s, 78 * s, 94 * s);
    flame.cubicTo(73 * s, 85 * s, 80 * s, 74 * s, 88 * s, 58 * s);
    p.setBrush(QColor(0xbf, 0xec, 0xff));
    p.drawPath(flame);
    p.restore();
}

QImage logoTarvik(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    drawBrandMark(p, QRectF(0, 0, size, size));
    return image;
}

// The splash picture: the brand mark and name on a blue band.
QImage splash()
{
    const int w = 640;
    const int h = 360;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, kSky);
    band.setColorAt(1, kDarkBlue);
    p.fillRect(image.rect(), band);
    // A faint road line for depth.
    p.setPen(QPen(QColor(255, 255, 255, 40), 3, Qt::DashLine));
    p.drawLine(QPointF(0, h * 0.78), QPointF(w, h * 0.78));
    drawBrandMark(p, QRectF(48, 96, 150, 150));
    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(56);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(220, 104, 400, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tarvik"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(30);
    p.setFont(sub);
    p.drawText(QRectF(222, 172, 400, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("AUTOGAS"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(16);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(0, h - 44, w - 24, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("ECU service tool"));
    return image;
}

// Firmware upgrade: an upward arrow above a chip.
QImage upgrade(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 32.0;
    p.setPen(roundPen(kDarkBlue, 1.2 * s));
    p.setBrush(QColor(0xd8, 0xe6, 0xf8));
    p.drawRoundedRect(QRectF(7 * s, 19 * s, 18 * s, 10 * s), 1.5 * s, 1.5 * s);
    for (int i = 0; i < 4; ++i) {
        const double x = (10 + i * 4) * s;
        p.drawLine(QPointF(x, 29 * s), QPointF(x, 31 * s));
    }
    QPainterPath arrow;
    arrow.moveTo(16 * s, 2 * s);
    arrow.lineTo(25 * s, 11 * s);
    arrow.lineTo(19.5 * s, 11 * s);
    arrow.lineTo(19.5 * s, 17 * s);
    arrow.lineTo(12.5 * s, 17 * s);
    arrow.lineTo(12.5 * s, 11 * s);
    arrow.lineTo(7 * s, 11 * s);
    arrow.closeSubpath();
    p.setPen(roundPen(kGreen.darker(130), 1 * s));
    p.setBrush(kGreen);
    p.drawPath(arrow);
    return image;
}

// Help: a white question mark in a blue disc.
QImage help(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1 * s, 1 * s, 30 * s, 30 * s));
    QPainterPath hook;
    hook.moveTo(10.5 * s, 12 * s);
    hook.cubicTo(10.5 * s, 5 * s, 21.5 * s, 5 * s, 21.5 * s, 11.5 * s);
    hook.cubicTo(21.5 * s, 15.5 * s, 16 * s, 15.5 * s, 16 * s, 20 * s);
    p.setPen(roundPen(Qt::white, 3.4 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16 * s, 25.5 * s), 2.1 * s, 2.1 * s);
    return image;
}

// Language: a globe with meridians and parallels.
QImage language(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 32.0;
    const QRectF globe(2 * s, 2 * s, 28 * s, 28 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xec, 0xff));
    p.drawEllipse(globe);
    p.setPen(roundPen(kBlue, 1.6 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(globe);
    p.drawEllipse(QRectF(10 * s, 2 * s, 12 * s, 28 * s));
    p.drawLine(QPointF(16 * s, 2 * s), QPointF(16 * s, 30 * s));
    p.drawLine(QPointF(2 * s, 16 * s), QPointF(30 * s, 16 * s));
    p.drawLine(QPointF(5 * s, 9 * s), QPointF(27 * s, 9 * s));
    p.drawLine(QPointF(5 * s, 23 * s), QPointF(27 * s, 23 * s));
    return image;
}

// A cylinder's bank: a badge with "B1" or "B2", in two colours so the two
// banks are told apart at a glance.
QImage bank(int size, int which)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 32.0;
    const QColor colour = which == 1 ? kBlue : QColor(0xe0, 0x6c, 0x00);
    p.setPen(QPen(colour.darker(130), 1.2 * s));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1 * s, 5 * s, 30 * s, 22 * s), 5 * s, 5 * s);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(15 * s));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4 * s, 32 * s, 24 * s), Qt::AlignCenter,
               which == 1 ? QStringLiteral("B1") : QStringLiteral("B2"));
    return image;
}

// An injector: body, coil and nozzle; enabled it sprays (blue), disabled it
// is grey and crossed out.
QImage injector(int size, bool enabled)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 32.0;
    const QColor body = enabled ? QColor(0x4a, 0x4a, 0x4a) : QColor(0xa8, 0xa8, 0xa8);
    p.setPen(QPen(body.darker(130), 1 * s));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(11 * s, 1 * s, 10 * s, 5 * s), 1.5 * s, 1.5 * s); // connector
    p.setBrush(enabled ? kGreen : QColor(0xc4, 0xc4, 0xc4));
    p.drawRoundedRect(QRectF(9 * s, 6 * s, 14 * s, 11 * s), 2 * s, 2 * s); // coil
    p.setBrush(body);
    QPainterPath nozzle;
    nozzle.moveTo(11 * s, 17 * s);
    nozzle.lineTo(21 * s, 17 * s);
    nozzle.lineTo(18 * s, 23 * s);
    nozzle.lineTo(14 * s, 23 * s);
    nozzle.closeSubpath();
    p.drawPath(nozzle);
    if (enabled) {
        p.setPen(roundPen(kSky, 1.6 * s));
        p.drawLine(QPointF(16 * s, 25 * s), QPointF(16 * s, 31 * s));
        p.drawLine(QPointF(15 * s, 25 * s), QPointF(11 * s, 30 * s));
        p.drawLine(QPointF(17 * s, 25 * s), QPointF(21 * s, 30 * s));
    } else {
        p.setPen(roundPen(kRed, 2.6 * s));
        p.drawLine(QPointF(5 * s, 5 * s), QPointF(27 * s, 27 * s));
        p.drawLine(QPointF(27 * s, 5 * s), QPointF(5 * s, 27 * s));
    }
    return image;
}

bool saveIcon(const QImage &image, const QString &path)
{
    // The logo is named as an icon file; the toolkit writes it through its
    // image-format plug-in.
    QImageWriter writer(path, "ico");
    return writer.write(image);
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs the toolkit's fonts; no window is shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: formimages OUTPUT_DIR\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }
    const struct
    {
        const char *file;
        std::function<QImage()> draw;
    } pictures[] = {
        {"logo.png", [] { return logo(128); }},
        {"triangle.png", [] { return menuTriangle(25); }},
        {"maximization.png", [] { return windowFrames(20, false); }},
        {"reduction.png", [] { return windowFrames(20, true); }},
        {"select.png", [] { return tick(16); }},
        {"OBD_NO.png", [] { return obdLink(60, false); }},
        {"Devdisconnected.png", [] { return cable(60, Link::Disconnected); }},
        {"Minussign.png", [] { return signButton(64, false); }},
        {"plus.png", [] { return signButton(64, true); }},
        {"autocalishow.png", [] { return calibrationScale(); }},
        {"left_pressed.png", [] { return curvedArrow(256, false); }},
        {"right_pressed.png", [] { return curvedArrow(256, true); }},
        {"close.png", [] { return windowButton(20, true); }},
        {"minimize.png", [] { return windowButton(20, false); }},
        {"boot_tarvik.png", [] { return splash(); }},
        {"system_upgrade.png", [] { return upgrade(32); }},
        {"Help.png", [] { return help(32); }},
        {"Language.png", [] { return language(32); }},
        {"connecting.png", [] { return cable(60, Link::Connecting); }},
        {"Devconnect.png", [] { return cable(60, Link::Connected); }},
        {"OBD_YES.png", [] { return obdLink(60, true); }},
        {"bank1.png", [] { return bank(32, 1); }},
        {"bank2.png", [] { return bank(32, 2); }},
        {"injectionValve_enable.png", [] { return injector(32, true); }},
        {"injectionValve_disable.png", [] { return injector(32, false); }},
    };
    int failures = 0;
    for (const auto &pic : pictures) {
        const QString path = out.filePath(QString::fromLatin1(pic.file));
        if (!pic.draw().save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    }
    const QString icon = out.filePath(QStringLiteral("logo_tarvik.ico"));
    if (!saveIcon(logoTarvik(64), icon)) {
        err << "cannot write " << icon << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
