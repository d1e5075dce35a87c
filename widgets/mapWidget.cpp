/*
 * Holds the map's cells as last taken from the ECU mirror and decides when the grid is painted
 * again. The fast timer compares the live point and the axes with what was painted last and
 * repaints just the parts that differ. The slow timer queues a read of the element the ECU changed
 * last, then reloads the cells and repaints only if one of them changed. Loading goes through
 * reloadCells, which also spreads the values over the colour levels; updateMapValue repaints
 * whatever the outcome.
 */
#include "mapWidget.h"

#include "CCPAgreement.h"
#include "MapChangeValue.h"
#include "MapHeadChange.h"

#include <QtMath>

#include <algorithm>
#include <climits>

namespace {
// The ECU reports in this variable which map element it changed last.
const char *const ChangedElementVar = "MAP_X_Y";
constexpr int PointIntervalMs = 100;
constexpr int DataIntervalMs = 1000;
// Values closer than this count as one colour level.
constexpr double LevelTolerance = 0.0001;
} // namespace

mapWidget::mapWidget(QWidget *parent, CCPAgreement *ccp, int kind)
    : QWidget(parent), m_ccp(ccp), m_kind(kind), m_info(MapKindInfo::forKind(kind)),
      mapItemModel(MapKindInfo::CellCount)
{
    m_valueDlg = new MapChangeValue(this);
    m_valueDlg->setRangeLabel(m_kind);
    m_headDlg = new MapHeadChange(parent, m_ccp, m_kind);

    setMouseTracking(true);
    // Key events need the focus, which the editor can get by a click or the Tab key.
    setFocusPolicy(Qt::StrongFocus);

    connect(m_valueDlg, &MapChangeValue::changeValue, this, &mapWidget::changeValue);
    if (m_ccp)
        connect(m_ccp, &CCPAgreement::softRunStateChanged, this, &mapWidget::updateAllValue);

    connect(&m_pointTimer, &QTimer::timeout, this, &mapWidget::updataRedPointTimerTo);
    m_pointTimer.start(PointIntervalMs);
    connect(&m_dataTimer, &QTimer::timeout, this, &mapWidget::updataMAPdataTimerTo);
    m_dataTimer.start(DataIntervalMs);

    // The host window is passed as the receiver of the menu's undo and redo.
    createMenu(parent);
}

mapWidget::~mapWidget()
{
    // The breakpoint dialog lives on the host window; without this every
    // change of map kind would leave one more dialog behind.
    delete m_headDlg.data();
}

void mapWidget::setWriteGate(std::function<bool()> mayWrite)
{
    m_mayWrite = std::move(mayWrite);
    if (m_headDlg)
        m_headDlg->setWriteGate(m_mayWrite);
}

MapHeadChange *mapWidget::headDialog() const
{
    return m_headDlg.data();
}

// 780 by 650 pixels: 13 columns of 60, and 13 rows of 40 make 520, which is 80 % of 650.
QSize mapWidget::sizeHint() const
{
    // The grid takes the full width and the top 80 % of the height.
    return QSize(13 * 60, 13 * 40 * 10 / 8);
}

void mapWidget::setChkFlag(bool on)
{
    m_showLevels = on;
    update();
}

void mapWidget::setEditFlag(bool on)
{
    m_showValues = on;
}

// For the other kinds the name is ignored and the quantity from the kind's own table stays in use.
void mapWidget::setRedPointYVar(QString varName)
{
    if (MapKindInfo::takesLiveYFromHost(m_kind))
        m_info.liveY = varName;
}

void mapWidget::showHeadChange()
{
    if (m_headDlg)
        m_headDlg->show();
}

void mapWidget::updateMapValue(int type)
{
    reloadCells(type);
    update();
}

bool mapWidget::reloadCells(int type)
{
    const QVector<MapCell> before = mapItemModel;
    if (m_ccp) {
        const int size = m_info.size;
        // Cells are addressed by byte offset: with two-byte elements cell 13 lies at offset 26.
        for (int n = 0; n < MapKindInfo::CellCount; ++n) {
            if (type == 2)
                m_ccp->addPollingOneVar(m_info.mapVar, n * size, quint8(size));
            const double raw = double(m_ccp->getVarValue(m_info.mapVar, n * size, quint8(size), 0));
            mapItemModel[n].value = float(MapKindInfo::shownFromRaw(m_info.mapVar, raw));
        }
    }

    // Collects the distinct values, taking those within the tolerance as one, so that rounding
    // noise on a flat map is not stretched over the whole colour range.
    m_levelValues.clear();
    m_levelValues.append(mapItemModel[0].value);
    for (int n = 1; n < MapKindInfo::CellCount; ++n) {
        const double v = mapItemModel[n].value;
        const bool known = std::any_of(m_levelValues.cbegin(), m_levelValues.cend(),
                                       [v](double x) { return qAbs(x - v) < LevelTolerance; });
        if (!known)
            m_levelValues.append(v);
    }
    std::sort(m_levelValues.begin(), m_levelValues.end());

    // With a single distinct value the span is zero and could not be divided by.
    if (m_levelValues.size() < 2) {
        for (MapCell &cell : mapItemModel)
            cell.level = 0;
    } else {
        // Levels run linearly from the lowest value to the highest: 10, 20 and 30 give 0, 127 and
        // 255. The bound catches a cell that lies within the tolerance but just outside the
        // recorded extremes.
        const double first = m_levelValues.first();
        const double span = m_levelValues.last() - first;
        for (MapCell &cell : mapItemModel)
            cell.level = qBound(0, int((cell.value - first) * 255 / span), 255);
    }
    // The trail is the timers' own: only what the ECU's values decide counts.
    for (int n = 0; n < MapKindInfo::CellCount; ++n) {
        if (mapItemModel[n].value != before[n].value || mapItemModel[n].level != before[n].level)
            return true;
    }
    return false;
}

void mapWidget::updateAllValue()
{
    if (!m_ccp)
        return;
    const int state = int(m_ccp->getSoftRunState());
    // Type 1 takes what the mirror holds and queues no reads; in other states the cells stay as
    // they are.
    if (state == 5 || state == 6)
        updateMapValue(1);
}

void mapWidget::updataRedPointTimerTo()
{
    const LivePicture now = livePicture();
    // A moved axis moves every header and cell text: all is drawn again.
    if (now.xb != m_paintedLive.xb || now.yb != m_paintedLive.yb) {
        update();
        return;
    }
    const QRegion region = tickRegion(now);
    if (!region.isEmpty())
        update(region);
}

void mapWidget::updataMAPdataTimerTo()
{
    if (m_ccp) {
        const QString changed = QLatin1String(ChangedElementVar);
        m_ccp->addPollingOneVar(changed);
        // The reported element number becomes a byte offset, 30 giving 60 with two-byte elements.
        // It is computed in 64 bits so that the range test sees a product too large for the 32-bit
        // argument.
        const qint64 offset = qint64(m_ccp->getVarValue(changed)) * m_info.size;
        if (offset >= INT_MIN && offset <= INT_MAX)
            m_ccp->addPollingOneVar(m_info.mapVar, qint32(offset), quint8(m_info.size));
    }
    if (reloadCells(1))
        update();
}
