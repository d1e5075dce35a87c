// The calibration-map editor against the simulated ECU: edits reach the
// ECU's memory in the runs the editor promises, reads refresh the grid, and
// the live operating point is placed once the link is ready.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "MapEditorFixture.h"
#include "MapHostStub.h"
#include "MemoryWrite.h"
#include "SimEcu.h"
#include "TestSupport.h"
#include "mapWidget.h"

#include <QtTest>

using CellList = QList<quint8>;

namespace {

constexpr int CellW = MapEditorFixture::CellW;
constexpr int CellH = MapEditorFixture::CellH;

// A point of a data cell's box that neither its text nor the marker reaches.
QColor cellFill(const QImage &image, int cell)
{
    return image.pixelColor(CellW * (cell % 12 + 1) + 6, CellH * (cell / 12 + 1) + 10);
}

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The trail colour of a cell passed by the live point, v paints ago marked:
// red = green = v (or 64 up to 222), blue = v, alpha 100, on white.
QColor trailColour(int v)
{
    const auto blend = [](int c) { return 255 - qRound((255 - c) * 100 / 255.0); };
    const int rg = v > 222 ? v : 64;
    return QColor(blend(rg), blend(rg), blend(v));
}

} // namespace

class TestMapWidgetE2e : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void editRunsReachTheEcu_data();
    void editRunsReachTheEcu();
    void undoWritesTheOldBytes();
    void readsRefreshTheGrid();
    void livePoint_data();
    void livePoint();
    void mapsMissingFromTheNewLayout();

private:
    // One connection serves the tests of a memory layout: the full read of
    // every variable that reaching the ready state takes is slow.
    bool connectTo(SimEcu::Table table);
    void disconnectEcu();
    CCPAgreement *ccp() const { return m_link->ccp(); }
    RecordingEcu *ecu() const { return m_link->ecu(); }
    mapWidget *createEditor(int kind);
    void drag(int fromLine, int fromRow, int toLine, int toRow);
    bool waitForIdle();
    // Puts a value into the ECU and the mirror at once, with no command that
    // a periodic read could overtake.
    void setBoth(const QString &var, int offset, int size, qint32 value);
    QByteArray ecuMap() const;

    TempAppDir *m_appDir = nullptr;
    ConnectedLink *m_link = nullptr;
    MapHostStub *m_host = nullptr;
    mapWidget *m_editor = nullptr;
};

void TestMapWidgetE2e::init()
{
    if (!m_appDir)
        m_appDir = new TempAppDir;
}

void TestMapWidgetE2e::cleanup()
{
    delete m_host; // and with it the editor
    m_host = nullptr;
    m_editor = nullptr;
}

void TestMapWidgetE2e::cleanupTestCase()
{
    disconnectEcu();
    delete m_appDir;
    m_appDir = nullptr;
}

void TestMapWidgetE2e::disconnectEcu()
{
    delete m_link;
    m_link = nullptr;
}

bool TestMapWidgetE2e::connectTo(SimEcu::Table table)
{
    if (m_link && m_link->table() == table && ccp() && ccp()->getSoftRunState() == 5) {
        ecu()->cros.clear();
        return true;
    }
    disconnectEcu();
    m_link = new ConnectedLink(CableSim::UsbUart, table);
    if (!m_link->connect(120000)) {
        qWarning() << m_link->errorString();
        return false;
    }
    return true;
}

mapWidget *TestMapWidgetE2e::createEditor(int kind)
{
    if (!m_host) {
        m_host = new MapHostStub;
        m_host->resize(13 * CellW + 20, 13 * CellH * 10 / 8 + 20);
        m_host->show();
    }
    delete m_editor;
    m_editor = new mapWidget(m_host, ccp(), kind);
    m_host->setEditor(m_editor);
    m_editor->setGeometry(QRect(QPoint(0, 0), MapEditorFixture::editorSize()));
    m_editor->show();
    m_editor->updateMapValue(1);
    m_editor->grab();
    return m_editor;
}

void TestMapWidgetE2e::drag(int fromLine, int fromRow, int toLine, int toRow)
{
    MapEditorFixture::drag(m_editor, fromLine, fromRow, toLine, toRow);
}

bool TestMapWidgetE2e::waitForIdle()
{
    return waitUntil([this] { return CcpTestAccess::queue(*ccp()).isEmpty(); }, 20000);
}

void TestMapWidgetE2e::setBoth(const QString &var, int offset, int size, qint32 value)
{
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char((quint32(value) >> (8 * i)) & 0xFF));
    const quint32 addr = quint32(ccp()->getVarAdr(var) + offset);
    ecu()->setMemory(addr, bytes);
    CcpTestAccess::setMirror(*ccp(), addr, bytes);
}

QByteArray TestMapWidgetE2e::ecuMap() const
{
    const MapKindInfo info = MapKindInfo::forKind(m_editor->kind());
    return ecu()->memory(quint32(ccp()->getVarAdr(info.mapVar)),
                         MapKindInfo::CellCount * info.size);
}

void TestMapWidgetE2e::editRunsReachTheEcu_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The runs written: the first cell of each, and its number of cells.
    QTest::addColumn<QList<QPoint>>("runs");

    QTest::newRow("3 x 3 dragged up and left: three descending runs")
        << 0 << QPoint(5, 5) << QPoint(3, 3)
        << QList<QPoint>({QPoint(63, 3), QPoint(51, 3), QPoint(39, 3)});
    QTest::newRow("four two-byte cells rightward: six bytes, then two")
        << 4 << QPoint(0, 0) << QPoint(0, 3) << QList<QPoint>({QPoint(0, 3), QPoint(3, 1)});
    QTest::newRow("a column upward: one cell each, ascending")
        << 0 << QPoint(3, 4) << QPoint(1, 4)
        << QList<QPoint>({QPoint(40, 1), QPoint(28, 1), QPoint(16, 1)});
    QTest::newRow("a whole line leftward: two runs of six")
        << 8 << QPoint(7, 11) << QPoint(7, 0) << QList<QPoint>({QPoint(90, 6), QPoint(84, 6)});
    QTest::newRow("two-byte cells leftward")
        << 11 << QPoint(2, 4) << QPoint(2, 0) << QList<QPoint>({QPoint(26, 3), QPoint(24, 2)});
}

void TestMapWidgetE2e::editRunsReachTheEcu()
{
    QFETCH(int, kind);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, runs);

    QVERIFY(connectTo(SimEcu::Var));
    createEditor(kind);
    const MapKindInfo info = MapKindInfo::forKind(kind);
    const quint32 base = quint32(ccp()->getVarAdr(info.mapVar));
    QVERIFY(CCPAgreement::inRamWindow(base));

    // Distinct values in every cell, put into the ECU directly and read back.
    QByteArray initial;
    for (int n = 0; n < MapKindInfo::CellCount; ++n) {
        const int v = info.size == 1 ? 10 + n : 1000 + 7 * n;
        if (info.size == 2)
            initial.append(char(v >> 8));
        initial.append(char(v & 0xFF));
    }
    ecu()->setMemory(base, initial);
    m_editor->updateMapValue(2);
    QVERIFY(waitForIdle());
    m_editor->updateMapValue(1);

    // Nothing in flight that could answer with what the ECU held before.
    QVERIFY(waitForIdle());
    drag(from.x(), from.y(), to.x(), to.y());
    ecu()->cros.clear();
    // One raw step up on every selected cell.
    const double step
        = MapKindInfo::rawFromShown(info.mapVar, 1.0) - MapKindInfo::rawFromShown(info.mapVar, 0.0);
    m_editor->changeValue(2, MapKindInfo::amountFactor(kind) / step);
    QVERIFY(waitForIdle());

    // The ECU holds the old values with one step more in every selected
    // cell, and the editor shows what the ECU holds.
    const CellList selected = m_editor->selectedCells();
    QByteArray want = initial;
    for (quint8 n : selected) {
        int at = n * info.size;
        const int v
            = (info.size == 2 ? quint8(want[at]) << 8 | quint8(want[at + 1]) : quint8(want[at]))
            + 1;
        if (info.size == 2)
            want[at++] = char(v >> 8);
        want[at] = char(v & 0xFF);
    }
    const QByteArray memory = ecuMap();
    QCOMPARE(memory, want);
    const QStringList lines = m_editor->getMapText().split('\n', Qt::SkipEmptyParts);
    for (int n = 0; n < MapKindInfo::CellCount; ++n) {
        const int at = n * info.size;
        const int raw = info.size == 2 ? quint8(memory[at]) << 8 | quint8(memory[at + 1])
                                       : quint8(memory[at]);
        const float shown = float(MapKindInfo::shownFromRaw(info.mapVar, raw));
        const QString text = QString::number(double(shown), 'f', info.decimals);
        QCOMPARE(lines.value(n / 12).split(' ').value(n % 12), text);
    }

    // ... written in these runs, each in ascending address order.
    QList<MemoryWrite> expected;
    for (const QPoint &run : runs) {
        const int first = run.x();
        expected.append({base + quint32(first * info.size),
                         memory.mid(first * info.size, run.y() * info.size)});
    }
    QCOMPARE(writesIn(ecu()->cros), expected);
}

void TestMapWidgetE2e::undoWritesTheOldBytes()
{
    QVERIFY(connectTo(SimEcu::Var));
    createEditor(10);
    const QByteArray before = ecuMap();

    QVERIFY(waitForIdle());
    drag(1, 1, 2, 3);
    m_editor->changeValue(1, 12.5);
    QVERIFY(waitForIdle());
    QCOMPARE(ecu()->memory(quint32(ccp()->getVarAdr("Inj_Fuel_Time_OnFuel_Map")) + 2 * 13, 2),
             QByteArray("\x30\xD4", 2));

    m_host->on_m_Map0Left_Btn_clicked();
    QVERIFY(waitForIdle());
    QCOMPARE(ecuMap(), before);
    m_host->on_m_Map0Right_Btn_clicked();
    QVERIFY(waitForIdle());
    QCOMPARE(ecu()->memory(quint32(ccp()->getVarAdr("Inj_Fuel_Time_OnFuel_Map")) + 2 * 27, 2),
             QByteArray("\x30\xD4", 2));
}

void TestMapWidgetE2e::readsRefreshTheGrid()
{
    QVERIFY(connectTo(SimEcu::Var));
    createEditor(0);
    const quint32 base = quint32(ccp()->getVarAdr("Inj_Gas_Plus_Gain_Map"));
    const QString text = m_editor->getMapText();

    // The ECU reports in MAP_X_Y which element it changed: the data tick
    // fetches just that one.
    QVERIFY(waitForIdle());
    ccp()->writeVarValue("MAP_X_Y", 17);
    QVERIFY(waitForIdle());
    ecu()->setMemory(base + 17, QByteArray(1, char(201)));
    ecu()->setMemory(base + 18, QByteArray(1, char(202)));
    const auto cellText = [this](int n) {
        return m_editor->getMapText().split('\n').value(n / 12).split(' ').value(n % 12);
    };
    waitUntil([&] { return cellText(17) == QLatin1String("201"); }, 5000);
    QCOMPARE(cellText(17), QString("201"));
    QCOMPARE(cellText(18), text.split('\n').value(1).split(' ').value(6));

    // A full reload fetches every element.
    m_editor->updateMapValue(2);
    QVERIFY(waitForIdle());
    m_editor->updateMapValue(1);
    QCOMPARE(cellText(18), QString("202"));
}

void TestMapWidgetE2e::livePoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("liveY"); // given by the host, or empty
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("row");

    QTest::newRow("kind 0") << 0 << QString() << 3 << 6;
    QTest::newRow("kind 2, live Y from the host") << 2 << "ADInput_O2In_u16" << 8 << 2;
    QTest::newRow("kind 6, live Y from the host") << 6 << "ADInput_O2Out_u16" << 0 << 11;
    QTest::newRow("kind 8") << 8 << QString() << 11 << 0;
}

void TestMapWidgetE2e::livePoint()
{
    QFETCH(int, kind);
    QFETCH(QString, liveY);
    QFETCH(int, line);
    QFETCH(int, row);

    QVERIFY(connectTo(SimEcu::Var));
    createEditor(kind);
    MapKindInfo info = MapKindInfo::forKind(kind);
    if (!liveY.isEmpty()) {
        QVERIFY(info.liveY.isEmpty());
        m_editor->setRedPointYVar(liveY);
        info.liveY = liveY;
    }
    // Breakpoints 100, 200, ...; the live values sit on breakpoints.
    for (int i = 0; i < 12; ++i) {
        setBoth(info.xVar, 2 * i, 2, 100 * (i + 1));
        setBoth(info.yVar, 2 * i, 2, 100 * (i + 1));
    }
    // The largest value in the target cell, so its settled colour is full red.
    for (int n = 0; n < MapKindInfo::CellCount; ++n)
        setBoth(info.mapVar, n * info.size, info.size, n == line * 12 + row);
    setBoth(info.liveX, 0, 2, 100 * (row + 1));
    setBoth(info.liveY, 0, 2, 100 * (line + 1));
    m_editor->updateMapValue(1);
    const int target = line * 12 + row;

    // The paint that finds the point marks the cell; from the next one on it
    // shows the trail, for as long as the point stays.
    m_editor->grab();
    for (int i = 0; i < 3; ++i) {
        const QImage image = m_editor->grab().toImage();
        QVERIFY2(near(cellFill(image, target), trailColour(110)),
                 qPrintable(cellFill(image, target).name()));
        // The marker's circle is centred on the cell's centre, 2 pixels up and left.
        const QPoint centre = MapEditorFixture::cellCentre(line, row) - QPoint(2, 2);
        QVERIFY(near(image.pixelColor(centre + QPoint(4, 4)), QColor(0x33, 0x00, 0x99)));
        const int other = target == 0 ? 1 : 0;
        QVERIFY(near(cellFill(image, other), Qt::white));
    }

    // The point leaves: 15 paints of fading trail, then the level colour.
    setBoth(info.liveX, 0, 2, 0);
    setBoth(info.liveY, 0, 2, 0);
    for (int k = 1; k <= 15; ++k) {
        const QImage image = m_editor->grab().toImage();
        QVERIFY2(near(cellFill(image, target), trailColour(100 + 10 * k)),
                 qPrintable(QString("paint %1: %2").arg(k).arg(cellFill(image, target).name())));
    }
    QVERIFY(near(cellFill(m_editor->grab().toImage(), target), QColor(255, 20, 20)));
}

void TestMapWidgetE2e::mapsMissingFromTheNewLayout()
{
    QVERIFY(connectTo(SimEcu::VarNew));
    createEditor(10);
    QCOMPARE(ccp()->getVarAdr("Inj_Fuel_Time_OnFuel_Map"), 0);
    QString zeros;
    for (int line = 0; line < 12; ++line)
        zeros += QString("0.00 ").repeated(12) + "\n";
    QCOMPARE(m_editor->getMapText(), zeros);
    const QImage image = m_editor->grab().toImage();
    for (int n : {0, 77, 143})
        QVERIFY(near(cellFill(image, n), Qt::white));

    // A change writes nothing to the ECU.
    QVERIFY(waitForIdle());
    drag(0, 0, 0, 1);
    ecu()->cros.clear();
    m_editor->changeValue(1, 5);
    QVERIFY(waitForIdle());
    QVERIFY(writesIn(ecu()->cros).isEmpty());
}

QTEST_MAIN(TestMapWidgetE2e)
#include "tst_mapwidget_e2e.moc"
