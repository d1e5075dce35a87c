// Draws the pictures of the custom widgets: the tab highlight, the step
// editor's arrows, the indicator LEDs and the gas/petrol switch's symbols.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>

namespace {

// Paints one picture through the draw callback and writes it as a PNG into dir, replacing a file
// of the same name. The callback gets a painter with antialiasing on and a rectangle from (0, 0)
// to the full size in pixels, so a drawing scales with the size passed here. A failed write is
// reported on stderr and returned as false.
bool save(const QDir &dir, const QString &name, const QSize &size,
          const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the areas a drawing leaves bare
    // would show garbage.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved, so that painting is finished
        // when the pixels are read.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

// A round indicator lamp; an unlit lamp is a dark grey glass.
void drawLed(QPainter &p, const QRectF &r, const QColor &color, bool lit)
{
    // The inset keeps the outline inside the picture: at 15 pixels the lamp spans 1 to 14, and
    // half of the one-pixel pen reaches out to 0.5.
    const QRectF lamp = r.adjusted(1, 1, -1, -1);
    // Moving the gradient's centre up and left makes the highlight look lit from that side. For a
    // 13-pixel lamp the centre moves by 2.6 each way and the radius is 8.125; beyond it the last
    // colour continues to the rim.
    QRadialGradient glass(lamp.center() - QPointF(lamp.width() / 5, lamp.height() / 5),
                          lamp.width() / 1.6);
    if (lit) {
        glass.setColorAt(0, color.lighter(170));
        glass.setColorAt(0.5, color);
        glass.setColorAt(1, color.darker(160));
    } else {
        glass.setColorAt(0, QColor(110, 110, 110));
        glass.setColorAt(1, QColor(40, 40, 40));
    }
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(glass);
    p.drawEllipse(lamp);
}

// An arrow head pointing up (up true) or down, filling most of r.
void drawArrow(QPainter &p, const QRectF &r, bool up)
{
    // In a 32-pixel picture the head spans 5.76 to 26.24 across and 8 to 24 down, which leaves
    // room for the outline.
    const QRectF a
        = r.adjusted(r.width() * 0.18, r.height() * 0.25, -r.width() * 0.18, -r.height() * 0.25);
    QPainterPath path;
    if (up) {
        path.moveTo(a.center().x(), a.top());
        path.lineTo(a.right(), a.bottom());
        path.lineTo(a.left(), a.bottom());
    } else {
        path.moveTo(a.left(), a.top());
        path.lineTo(a.right(), a.top());
        path.lineTo(a.center().x(), a.bottom());
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(30, 70, 130), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 120, 200));
    p.drawPath(path);
}

// A gas cylinder: a rounded body with a valve on top.
void drawCylinder(QPainter &p, const QRectF &r, const QColor &body)
{
    const qreal w = r.width();
    const qreal h = r.height();
    const QRectF valve(r.left() + w * 0.40, r.top() + h * 0.04, w * 0.20, h * 0.14);
    // The tank starts at 0.16 of the height while the valve ends at 0.18. Drawn after the valve,
    // it covers that overlap and leaves no gap.
    const QRectF tank(r.left() + w * 0.24, r.top() + h * 0.16, w * 0.52, h * 0.78);
    p.setPen(QPen(body.darker(180), 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(valve);
    // The shading runs from left to right with its lightest point at 40%, which makes the flat
    // shape look round.
    QLinearGradient shade(tank.topLeft(), tank.topRight());
    shade.setColorAt(0, body.darker(130));
    shade.setColorAt(0.4, body.lighter(140));
    shade.setColorAt(1, body.darker(150));
    p.setBrush(shade);
    p.drawRoundedRect(tank, w * 0.18, w * 0.18);
}

// A fuel drop.
void drawDrop(QPainter &p, const QRectF &r, const QColor &color)
{
    const qreal w = r.width();
    const qreal h = r.height();
    QPainterPath drop;
    drop.moveTo(r.left() + w / 2, r.top() + h * 0.08);
    drop.cubicTo(r.left() + w * 0.58, r.top() + h * 0.30, r.left() + w * 0.82, r.top() + h * 0.50,
                 r.left() + w * 0.82, r.top() + h * 0.64);
    // Qt counts arc angles counter-clockwise from three o'clock, so -180 runs clockwise from the
    // right side through the bottom to the left. A positive sweep would go over the top and cut
    // through the drop.
    drop.arcTo(QRectF(r.left() + w * 0.18, r.top() + h * 0.32, w * 0.64, h * 0.60), 0, -180);
    drop.cubicTo(r.left() + w * 0.18, r.top() + h * 0.50, r.left() + w * 0.42, r.top() + h * 0.30,
                 r.left() + w / 2, r.top() + h * 0.08);
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, color.lighter(150));
    shade.setColorAt(1, color.darker(140));
    p.setPen(QPen(color.darker(200), 1));
    p.setBrush(shade);
    p.drawPath(drop);
}

// The face of the gas/petrol switch: a raised round key with a symbol.
void drawSwitch(QPainter &p, const QRectF &r, bool gas)
{
    const QRectF key = r.adjusted(2, 2, -2, -2);
    QRadialGradient face(key.center() - QPointF(key.width() / 6, key.height() / 6),
                         key.width() / 1.4);
    face.setColorAt(0, QColor(250, 250, 250));
    face.setColorAt(1, QColor(185, 185, 185));
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(face);
    p.drawEllipse(key);
    // The insets add up to 0.40 both ways, so the symbol stays square but sits slightly high: in a
    // 40-pixel picture the key is 36 wide and the symbol 21.6 by 21.6.
    const QRectF symbol = key.adjusted(key.width() * 0.2, key.height() * 0.18, -key.width() * 0.2,
                                       -key.height() * 0.22);
    if (gas)
        drawCylinder(p, symbol, QColor(40, 160, 70));
    else
        drawDrop(p, symbol, QColor(230, 140, 20));
}

} // namespace

int main(int argc, char **argv)
{
    // A core application is enough because the drawings are shapes on a QImage; drawing text would
    // need QGuiApplication for its fonts.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: widgetimages <output folder>\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        QTextStream(stderr) << "cannot create " << dir.path() << '\n';
        return 1;
    }

    const QColor gasGreen(40, 200, 60);
    const QColor petrolAmber(255, 150, 20);
    // The &= operator does not short-circuit, so a failed picture clears the flag but the later
    // ones are still drawn.
    bool ok = true;

    // The checked tab's background: a light band with an accent line on top,
    // readable when the style sheet repeats or crops it.
    ok &= save(dir, "selectedrow.png", QSize(120, 52), [](QPainter &p, const QRectF &r) {
        // The colour changes only from top to bottom, so copies repeated side by side join without
        // a seam.
        QLinearGradient band(r.topLeft(), r.bottomLeft());
        band.setColorAt(0, QColor(196, 214, 240));
        band.setColorAt(1, QColor(160, 186, 228));
        p.fillRect(r, band);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), QColor(40, 90, 170));
    });
    ok &= save(dir, "up.png", QSize(32, 32),
               [](QPainter &p, const QRectF &r) { drawArrow(p, r, true); });
    ok &= save(dir, "dn.png", QSize(32, 32),
               [](QPainter &p, const QRectF &r) { drawArrow(p, r, false); });
    // An unlit lamp ignores the colour argument; black only fills the parameter.
    ok &= save(dir, "Led_Off.png", QSize(15, 15),
               [](QPainter &p, const QRectF &r) { drawLed(p, r, Qt::black, false); });
    // Capturing by reference works because save runs the callback before it returns.
    ok &= save(dir, "Led_Gas_On.png", QSize(15, 15),
               [&](QPainter &p, const QRectF &r) { drawLed(p, r, gasGreen, true); });
    ok &= save(dir, "Led_Pet_On.png", QSize(15, 15),
               [&](QPainter &p, const QRectF &r) { drawLed(p, r, petrolAmber, true); });
    // This green, and the orange of the drop below, are repeated in drawSwitch; change both places
    // together to keep symbols and buttons alike.
    ok &= save(dir, "GAS.png", QSize(30, 30),
               [](QPainter &p, const QRectF &r) { drawCylinder(p, r, QColor(40, 160, 70)); });
    ok &= save(dir, "oil.png", QSize(30, 30),
               [](QPainter &p, const QRectF &r) { drawDrop(p, r, QColor(230, 140, 20)); });
    ok &= save(dir, "gas_button.png", QSize(40, 40),
               [](QPainter &p, const QRectF &r) { drawSwitch(p, r, true); });
    ok &= save(dir, "oil_button.png", QSize(40, 40),
               [](QPainter &p, const QRectF &r) { drawSwitch(p, r, false); });
    return ok ? 0 : 1;
}
