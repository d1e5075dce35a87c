// Draws the pictures that the main window's form and title bar name
// (resources/images/). Run it by hand after changing a drawing and commit the
// results:
//
//     formimages resources/images
//
// Every picture is a plain vector drawing at the size the form shows it (or
// larger where the form scales it down), on a transparent background unless
// the picture is a band that fills its widget.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

const QColor kBlue(0x1e, 0x6f, 0xd9);
const QColor kDarkBlue(0x12, 0x4a, 0x9a);
const QColor kGrey(0x6b, 0x6b, 0x6b);
const QColor kRed(0xd9, 0x2b, 0x2b);

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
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

// The OBD socket (a trapezoid with two rows of pins), crossed out in red:
// no OBD link.
QImage obdNoLink(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 60.0;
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
    p.setPen(QPen(kRed, 4.5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10 * s, 10 * s), QPointF(50 * s, 50 * s));
    return image;
}

// A cable plug pulled out of its socket, with a red gap: the ECU is not
// connected.
QImage deviceDisconnected(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 60.0;
    const QPen outline(kGrey.darker(140), 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Left: the plug with its two prongs and cable.
    p.setPen(QPen(kGrey.darker(120), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2 * s, 30 * s), QPointF(12 * s, 30 * s));
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(12 * s, 21 * s, 12 * s, 18 * s), 3 * s, 3 * s);
    p.setPen(QPen(kGrey.darker(140), 3 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(24 * s, 25 * s), QPointF(29 * s, 25 * s));
    p.drawLine(QPointF(24 * s, 35 * s), QPointF(29 * s, 35 * s));
    // Right: the socket and its cable.
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(36 * s, 19 * s, 12 * s, 22 * s), 3 * s, 3 * s);
    p.setPen(QPen(kGrey.darker(120), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48 * s, 30 * s), QPointF(58 * s, 30 * s));
    // The gap between them.
    p.setPen(QPen(kRed, 2.5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30 * s, 14 * s), QPointF(34 * s, 22 * s));
    p.drawLine(QPointF(30 * s, 46 * s), QPointF(34 * s, 38 * s));
    p.drawLine(QPointF(32.5 * s, 26 * s), QPointF(32.5 * s, 34 * s));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting on images needs no application object and no display.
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
        {"OBD_NO.png", [] { return obdNoLink(60); }},
        {"Devdisconnected.png", [] { return deviceDisconnected(60); }},
        {"Minussign.png", [] { return signButton(64, false); }},
        {"plus.png", [] { return signButton(64, true); }},
        {"autocalishow.png", [] { return calibrationScale(); }},
        {"left_pressed.png", [] { return curvedArrow(256, false); }},
        {"right_pressed.png", [] { return curvedArrow(256, true); }},
    };
    int failures = 0;
    for (const auto &pic : pictures) {
        const QString path = out.filePath(QString::fromLatin1(pic.file));
        if (!pic.draw().save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
