// Painting of the calibration-map editor: the grid with its headers, the
// colour levels and trails, and the live operating point.

#include "mapWidget.h"

#include "CCPAgreement.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {
const QColor HeaderFill(0x80, 0x1e, 0x26);
const QColor HighlightFill(0xFF, 0xff, 0xbb);
const QColor MarkerPen(0xD1, 0x30, 0x53);
const QColor MarkerBrush(0x33, 0x00, 0x99);
constexpr int GridCells = 13; // 12 data cells and one header per direction
// The live point is placed from the ECU's values only once it is ready.
constexpr int ReadyState = 5;
} // namespace

// Breakpoints are two-byte elements, so number i is read at byte offset 2 * i. Without a
// connection object the axis is twelve zeros, which axisToPixel can handle.
std::array<qint32, 12> mapWidget::breakpoints(const QString &var) const
{
    std::array<qint32, 12> b {};
    if (!m_ccp)
        return b;
    for (int i = 0; i < 12; ++i)
        b[size_t(i)] = qint32(m_ccp->getVarValue(var, 2 * i, 2, 0));
    return b;
}

QString mapWidget::cornerLabel() const
{
    switch (m_kind) {
    case 0:
    case 1:
    case 3:
    case 4:
        return tr("Tinj/RPM");
    case 2:
    case 7:
        return tr("Rp/RPM");
    case 6:
        return tr("Rp/MAP");
    default:
        return tr("MAP/RPM");
    }
}

// x is measured from the leading edge of the first data cell; the header cell is added at the end.
// The search stops at the first breakpoint not below a, so the breakpoints are expected to rise.
int mapWidget::axisToPixel(double a, const std::array<qint32, 12> &b, int cell, double halfCell,
                           int gap)
{
    int i = 0;
    while (i < 12 && b[size_t(i)] < a)
        ++i;

    double x;
    if (i == 0) {
        // A first breakpoint of 0 would divide by zero: a value on it sits
        // on the breakpoint's centre, one below it at the leading edge.
        if (b[0] == 0)
            x = a < 0 ? 0.0 : cell * 0.5;
        else
            x = cell * 0.5 * a / b[0];
    } else if (i < 12) {
        // b[i - 1] < a <= b[i], so the two breakpoints differ.
        x = i * cell + cell * 0.5 - cell * (b[size_t(i)] - a) / (b[size_t(i)] - b[size_t(i - 1)]);
    } else {
        const double slope = double(b[11]) - b[10];
        if (slope == 0)
            x = 12.0 * cell; // the last two breakpoints are equal: straight to the far edge
        else
            x = cell * (a - b[11]) / slope + 11.0 * cell + halfCell;
    }
    // Within the grid, which also keeps the conversion to int defined.
    x = std::clamp(x, 0.0, 12.0 * cell);
    // The shift by two gaps fits the marker, whose centre is drawn 6 pixels past this position.
    // For 24-pixel cells and a gap of 4, x = 12 gives 28, so the centre is at 34, the middle of
    // the 20-pixel box that starts at 24.
    return int(x) + cell - 2 * gap;
}

// Until the ECU is ready the point rests at the leading edge of the first data cell, the same
// result axisToPixel gives for x = 0.
int mapWidget::xToPixel(double a, const std::array<qint32, 12> &xb) const
{
    if (!m_ccp || int(m_ccp->getSoftRunState()) != ReadyState)
        return m_cellW - 2 * m_gap;
    return axisToPixel(a, xb, m_cellW, m_cellW / 2, m_gap);
}

int mapWidget::yToPixel(double a, const std::array<qint32, 12> &yb) const
{
    if (!m_ccp || int(m_ccp->getSoftRunState()) != ReadyState)
        return m_cellH - 2 * m_gap;
    return axisToPixel(a, yb, m_cellH, m_cellH * 0.5, m_gap);
}

// Draws the exposed cells, but visits the whole grid on each paint, because the copy text, the
// trails and the record of drawn looks must be complete even after a partial repaint.
void mapWidget::paintEvent(QPaintEvent *event)
{
    m_copyText.clear();
    const QRegion exposed = event->region();
    const bool everything = QRegion(rect()).subtracted(exposed).isEmpty();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    const int w = width();
    const int h8 = int(height() * 0.8);
    // Must be set before livePicture, which places the point with these sizes. The grid takes the
    // upper 80 percent of the height, and the integer division leaves spare pixels at the far
    // edges.
    m_cellW = w / GridCells;
    m_cellH = h8 / GridCells;

    // Kept for the ticks, which draw again only what has changed since.
    m_paintedLive = livePicture();
    const int px = m_paintedLive.px;
    const int py = m_paintedLive.py;
    const std::array<qint32, 12> &xb = m_paintedLive.xb;
    const std::array<qint32, 12> &yb = m_paintedLive.yb;
    const MapKindInfo::AxisFormat xFormat = MapKindInfo::xAxisFormat(m_kind);
    const MapKindInfo::AxisFormat yFormat = MapKindInfo::yAxisFormat(m_kind);

    // A lookup by cell makes the copy text come out in grid order, whatever direction the
    // selection was made in.
    bool highlighted[MapKindInfo::CellCount] = {};
    if (m_selectionShown) {
        for (quint8 n : qAsConst(currentSelectItemList)) {
            if (n < MapKindInfo::CellCount)
                highlighted[n] = true;
        }
    }

    QFont cornerFont = m_font;
    cornerFont.setPointSize(int(0.6 * m_font.pointSize()));
    const QPen outline(Qt::black, 1);
    const int boxW = m_cellW - m_gap;
    const int boxH = m_cellH - m_gap;
    // With no room for boxes the loop still runs for its bookkeeping, and nothing is drawn in the
    // cells.
    const bool drawable = boxW > 0 && boxH > 0;

    for (int r = 0; r < GridCells; ++r) {
        bool rowHighlighted = false;
        for (int c = 0; c < GridCells; ++c) {
            const int x = c * m_cellW;
            const int y = r * m_cellH;
            QString text;
            QBrush fill(Qt::NoBrush);
            QColor textColor(Qt::black);
            bool showText = true;
            const QFont *font = &m_font;

            if (r == 0 && c == 0) {
                font = &cornerFont;
                text = cornerLabel();
            } else if (r == 0) {
                text = MapKindInfo::axisText(xb[size_t(c - 1)], xFormat);
                fill = HeaderFill;
                textColor = Qt::white;
            } else if (c == 0) {
                text = MapKindInfo::axisText(yb[size_t(r - 1)], yFormat);
                fill = HeaderFill;
                textColor = Qt::white;
            } else {
                const int n = (r - 1) * 12 + (c - 1);
                MapCell &cell = mapItemModel[n];
                // Kept from before this paint changes the trail, to tell below whether the next
                // paint will look different.
                const double trailBefore = cell.trail;
                text = QString::number(double(cell.value), 'f', m_info.decimals);
                showText = m_showValues;
                if (highlighted[n]) {
                    fill = HighlightFill;
                    m_copyText += text + QLatin1Char(' ');
                    rowHighlighted = true;
                } else {
                    // A trail restarted at 100 shows as 110, 120 and so on up to 250, fifteen
                    // paints in blue that turn pale grey above 222. At 260 it is over, and the
                    // cell returns to its level colour or white. Highlighted cells do not advance.
                    const double v = cell.trail + m_trailStep;
                    if (v < 255) {
                        cell.trail = v;
                        const int rg = v > 222 ? int(v) : 64;
                        fill = QColor(rg, rg, int(v), 100);
                    } else if (cell.level > 0 && m_showLevels) {
                        // The level serves as the opacity of the red, so a higher level looks
                        // stronger.
                        fill = QColor(255, 20, 20, cell.level);
                    } else {
                        fill = QColor(Qt::white);
                    }
                }
                if (px - x >= 0 && px - x <= m_cellW && py - y >= 0 && py - y <= m_cellH)
                    cell.trail = 100;
                // A trail still fading, or one just left by the point, looks
                // different on the next paint.
                bool fading = false;
                if (!highlighted[n]) {
                    // A point resting in a cell gives 110 now and 110 next, since the trail is set
                    // back to 100, so it causes no repaint. A trail at 240 shows 250 now and
                    // reaches the limit of 255 next, so it is still fading.
                    const double now = qMin(trailBefore + m_trailStep, 255.0);
                    const double next = qMin(cell.trail + m_trailStep, 255.0);
                    fading = now != next;
                }
                m_fading[size_t(r * GridCells + c)] = fading;
            }

            // Font and text colour are left out of the comparison because they depend on the
            // cell's position alone.
            CellLook look;
            look.filled = fill.style() != Qt::NoBrush;
            look.fill = look.filled ? fill.color().rgba() : 0;
            look.text = showText ? text : QString();
            const QRect area(x, y, m_cellW, m_cellH);
            const bool inside = drawable && (everything || exposed.intersects(area));
            CellLook &drawn = m_drawn[size_t(r * GridCells + c)];
            // A cell counts as drawn when its full area was exposed. In a grid too small to draw
            // it counts as well, otherwise the ticks would keep asking for it.
            const bool whole = !drawable || everything
                || (inside && QRegion(area).subtracted(exposed).isEmpty());
            if (whole) {
                drawn = look;
                drawn.valid = true;
            } else if (!(drawn == look)) {
                // The look changed but the screen shows at least part of the old one; tickRegion
                // picks the cell up from this flag.
                drawn.valid = false;
            }
            // Skips the drawing alone; the trail, copy text and look of the cell are already up to
            // date.
            if (!inside)
                continue;
            painter.setPen(outline);
            painter.setBrush(fill);
            painter.drawRoundedRect(QRect(x, y, boxW, boxH), 8, 10);
            if (showText) {
                painter.setFont(*font);
                painter.setPen(textColor);
                painter.drawText(QRect(x, y, m_cellW - 5, m_cellH - 5), Qt::AlignCenter, text);
            }
        }
        if (rowHighlighted)
            m_copyText += QLatin1Char('\n');
    }

    // Drawn after the cells so that the point and its lines lie on top of them.
    painter.setPen(QPen(MarkerPen, 2));
    painter.setBrush(MarkerBrush);
    painter.setOpacity(1);
    painter.drawEllipse(QRect(px - 4, py - 4, 20, 20));
    // The outline runs along the line and back, so the polygon closes on itself and just the arrow
    // head at the edge has an area to fill.
    const QPolygon vertical({QPoint(px + 6, h8), QPoint(px + 6, 8), QPoint(px - 2, 0),
                             QPoint(px + 14, 0), QPoint(px + 6, 8), QPoint(px + 6, h8)});
    painter.drawPolygon(vertical);
    const QPolygon horizontal({QPoint(w, py + 6), QPoint(8, py + 6), QPoint(0, py - 2),
                               QPoint(0, py + 14), QPoint(8, py + 6), QPoint(w, py + 6)});
    painter.drawPolygon(horizontal);
}

// The index counts all 13 x 13 cells, headers included: 14 is column 1 of row 1, the first data
// cell.
QRect mapWidget::cellRect(int index) const
{
    return QRect(index % GridCells * m_cellW, index / GridCells * m_cellH, m_cellW, m_cellH);
}

QRegion mapWidget::markerRegion(int px, int py) const
{
    // The ring and the two lines with their arrow heads, pen included.
    const int h8 = int(height() * 0.8);
    // These rectangles follow the shapes drawn at the end of paintEvent with a few pixels to
    // spare. If the marker grows there, they must grow too, or traces of it stay behind when it
    // moves.
    QRegion region(QRect(px - 7, py - 7, 26, 26));
    region += QRect(px - 5, -3, 22, h8 + 6);
    region += QRect(-3, py - 5, width() + 6, 22);
    return region;
}

QRegion mapWidget::tickRegion(const LivePicture &now) const
{
    QRegion region;
    const bool moved = now.px != m_paintedLive.px || now.py != m_paintedLive.py;
    if (moved) {
        // The old place has to be redrawn to remove the marker, the new one to show it.
        region += markerRegion(m_paintedLive.px, m_paintedLive.py);
        region += markerRegion(now.px, now.py);
    }
    // The cell the point enters changes its look only from the paint after
    // (a paint shows the trail as it was, then restarts it): it is fading
    // by then.
    for (int i = 0; i < GridCellCount; ++i) {
        if (m_fading[size_t(i)] || !m_drawn[size_t(i)].valid)
            region += cellRect(i);
    }
    return region;
}

// Reads the breakpoints before placing the point, since the position depends on them. It uses the
// cell sizes of the last layout and changes no state, so it can be called between paints. Without
// a second live quantity, the point is placed along Y as for the value 0.
mapWidget::LivePicture mapWidget::livePicture() const
{
    double liveX = 0;
    double liveY = 0;
    if (m_ccp) {
        liveX = double(m_ccp->getVarValue(m_info.liveX));
        if (!m_info.liveY.isEmpty())
            liveY = double(m_ccp->getVarValue(m_info.liveY));
    }
    LivePicture picture;
    picture.xb = breakpoints(m_info.xVar);
    picture.yb = breakpoints(m_info.yVar);
    picture.px = xToPixel(liveX, picture.xb);
    picture.py = yToPixel(liveY, picture.yb);
    return picture;
}
