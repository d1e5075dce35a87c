// The calibration-map editor's display: cell conversion by map, colour
// levels and highlight as painted, the value and level switches, the live
// point's placement along an axis, and robustness at degenerate sizes.

#include "MapEditorFixture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

namespace {
const QColor HeaderFill(0x80, 0x1e, 0x26);
const QColor HighlightFill(0xFF, 0xff, 0xbb);
const QColor MarkerBrush(0x33, 0x00, 0x99);

// A point inside a cell's box that no centred text reaches.
QPoint fillSample(int gridRow, int gridColumn)
{
    return QPoint(gridColumn * MapEditorFixture::CellW + 6,
                  gridRow * MapEditorFixture::CellH + (MapEditorFixture::CellH - 4) / 2);
}

QColor pixel(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

// The colour of a level-shaded cell on the white background.
QColor levelColour(int level)
{
    const int gb = 255 - (235 * level + 127) / 255;
    return QColor(255, gb, gb);
}

bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return c.name();
}

// Pixels inside a cell's box, away from its outline, that are close to the
// given colour.
int countPixels(const QImage &image, int gridRow, int gridColumn, const QColor &colour)
{
    int count = 0;
    const int x0 = gridColumn * MapEditorFixture::CellW;
    const int y0 = gridRow * MapEditorFixture::CellH;
    for (int y = y0 + 6; y < y0 + MapEditorFixture::CellH - 10; ++y) {
        for (int x = x0 + 10; x < x0 + MapEditorFixture::CellW - 14; ++x) {
            if (near(image.pixelColor(x, y), colour, 60))
                ++count;
        }
    }
    return count;
}
} // namespace

class TestMapWidget : public QObject
{
    Q_OBJECT
private slots:
    void cellConversion_data();
    void cellConversion();
    void dataTickReloadsFromMirror();
    void repaintsOnlyWhenThePictureChanges();
    void tickDrawsWhatAWholePaintDraws();
    void reloadOnConnectionState_data();
    void reloadOnConnectionState();
    void levelsArePainted();
    void equalValuesAreWhite();
    void levelSwitchOff();
    void valueSwitchOff();
    void highlightAndCopyText();
    void markerStaysInCornerUnlessReady();
    void axisPlacement_data();
    void axisPlacement();
    void tinyWidget_data();
    void tinyWidget();
    void liveYFromHost_data();
    void liveYFromHost();
};

void TestMapWidget::cellConversion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("gain map unscaled") << 0 << 200 << "200";
    QTest::newRow("crank advance stored 60") << 3 << 60 << "0.0";
    QTest::newRow("crank advance stored 240") << 3 << 240 << "18.0";
    QTest::newRow("crank advance stored 255") << 3 << 255 << "19.5";
    QTest::newRow("residual time, two bytes") << 4 << 50 << "0.050";
    QTest::newRow("residual time 20000") << 4 << 20000 << "20.000";
    QTest::newRow("residual correction in hundredths") << 6 << 123 << "1.23";
    QTest::newRow("residual correction 2") << 7 << 255 << "2.55";
    QTest::newRow("fuel time on fuel") << 10 << 12500 << "12.50";
    QTest::newRow("fuel time on gas") << 11 << 50000 << "50.00";
    QTest::newRow("learned gain") << 12 << 100 << "100";
}

void TestMapWidget::cellConversion()
{
    QFETCH(int, kind);
    QFETCH(int, stored);
    QFETCH(QString, shown);

    MapEditorFixture f;
    f.create(kind);
    f.fillRaw(0);
    f.setRaw(77, stored);
    f.editor->updateMapValue(1);
    QCOMPARE(f.cellText(77), shown);
    QCOMPARE(f.cellText(76), f.cellText(0));
    QVERIFY(f.cellText(76) != shown);
}

void TestMapWidget::dataTickReloadsFromMirror()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(0);
    f.editor->updateMapValue(1);
    f.setRaw(5, 42);
    // No explicit reload: the once-a-second data tick redraws from the mirror.
    QTRY_COMPARE_WITH_TIMEOUT(f.cellText(5), QString("42"), 3000);
}

namespace {
// Keeps the region of every paint of a widget; their count is the number
// of paints.
class RegionRecorder : public QObject
{
public:
    explicit RegionRecorder(QWidget *w) { w->installEventFilter(this); }
    QList<QRegion> regions;
    int count() const { return int(regions.size()); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
} // namespace

// The point and data ticks redraw the grid only when something it shows has
// changed: a moving live point, an axis, a fading trail or a value; a still
// picture costs no redraw.
void TestMapWidget::repaintsOnlyWhenThePictureChanges()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(10);
    for (int i = 0; i < 12; ++i) {
        f.setBreakpoint("Inj_Rmp_Values", i, 1000 * (i + 1));
        f.setBreakpoint("Inj_Oil_Plus_Wide_Values", i, 2000 * (i + 1));
    }
    f.ccp->writeVarValue("Eng_EngCircleAver_Speed", 2000);
    f.ccp->writeVarValue("Inj_Oil_Time_New", 4000);
    CcpTestAccess::setState(*f.ccp, 5);
    f.editor->updateMapValue(1);
    RegionRecorder paints(f.editor);
    const auto pointTicks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            QVERIFY(QMetaObject::invokeMethod(f.editor, "updataRedPointTimerTo"));
            QCoreApplication::processEvents();
        }
    };
    // The trail of the cell under the point settles within a few ticks.
    pointTicks(30);
    paints.regions.clear();
    pointTicks(20);
    QCOMPARE(paints.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(f.editor, "updataMAPdataTimerTo"));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count(), 0);

    // The live point moves: it is drawn, and the trail it leaves fades
    // over the following ticks, then all is still again.
    f.ccp->writeVarValue("Eng_EngCircleAver_Speed", 7000);
    pointTicks(1);
    QCOMPARE(paints.count(), 1);
    pointTicks(30);
    const int afterFade = paints.count();
    QVERIFY(afterFade > 5);
    pointTicks(20);
    QCOMPARE(paints.count(), afterFade);

    // An axis or a value changes: drawn at the next tick.
    f.setBreakpoint("Inj_Oil_Plus_Wide_Values", 11, 30000);
    pointTicks(1);
    QCOMPARE(paints.count(), afterFade + 1);
    f.setRaw(40, 99);
    QVERIFY(QMetaObject::invokeMethod(f.editor, "updataMAPdataTimerTo"));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count(), afterFade + 2);
    QCOMPARE(f.cellText(40), QString("99"));
    CcpTestAccess::setState(*f.ccp, 0);
}

// A point tick draws only the part of the grid that changes. What reaches
// the screen is what a paint of the whole editor shows: two editors with the
// same map and the same moving point, one drawn whole on every tick.
void TestMapWidget::tickDrawsWhatAWholePaintDraws()
{
    MapEditorFixture parts;
    MapEditorFixture whole;
    for (MapEditorFixture *f : {&parts, &whole}) {
        f->create(0);
        for (int n = 0; n < MapKindInfo::CellCount; ++n)
            f->setRaw(n, 100 + n % 37);
        for (int i = 0; i < 12; ++i) {
            f->setBreakpoint("Inj_Rmp_Values", i, 500 * (i + 1));
            f->setBreakpoint("Inj_Oil_Plus_Wide_Values", i, 1000 * (i + 1));
        }
        CcpTestAccess::setState(*f->ccp, 5);
        f->editor->updateMapValue(1);
    }
    // Both start from the same paints.
    QTest::qWait(50);
    const auto screenImage = [](MapEditorFixture &f) {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(f.host.winId());
        return shot.toImage()
            .copy(QRect(f.editor->mapTo(&f.host, QPoint(0, 0)), f.editor->size()))
            .convertToFormat(QImage::Format_RGB32);
    };
    RegionRecorder painted(parts.editor);
    int partial = 0;
    // The point runs across the grid, stands while its trail fades and jumps
    // back: every tick has something to draw.
    for (int tick = 0; tick < 60; ++tick) {
        const int step = tick < 40 ? tick : 40;
        const int speed = tick < 50 ? 400 + 150 * step : 1200;
        const int pulse = tick < 50 ? 800 + 250 * step : 2500;
        for (MapEditorFixture *f : {&parts, &whole}) {
            f->ccp->writeVarValue("Eng_EngCircleAver_Speed", speed);
            f->ccp->writeVarValue("Inj_Oil_Time_New", pulse);
        }
        const int before = painted.regions.size();
        QVERIFY(QMetaObject::invokeMethod(parts.editor, "updataRedPointTimerTo"));
        QVERIFY2(QTest::qWaitFor([&] { return painted.regions.size() > before; }, 5000),
                 qPrintable(QString::number(tick)));
        QCOMPARE(painted.regions.size(), before + 1);
        if (QRegion(parts.editor->rect()).subtracted(painted.regions.last()).isEmpty() == false)
            ++partial;
        // The reference: the same paint, of the whole editor.
        whole.editor->repaint();
        const QImage shown = screenImage(parts);
        QVERIFY(!shown.isNull());
        QVERIFY2(shown == screenImage(whole), qPrintable(QString::number(tick)));
    }
    QVERIFY(partial > 40);
    for (MapEditorFixture *f : {&parts, &whole})
        CcpTestAccess::setState(*f->ccp, 0);
}

void TestMapWidget::reloadOnConnectionState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("reloads");
    for (int state = 0; state <= 6; ++state)
        QTest::addRow("state %d", state) << state << (state == 5 || state == 6);
}

void TestMapWidget::reloadOnConnectionState()
{
    QFETCH(int, state);
    QFETCH(bool, reloads);

    MapEditorFixture f;
    f.create(0);
    f.fillRaw(1);
    f.editor->updateMapValue(1);
    f.setRaw(9, 99);
    CcpTestAccess::setState(*f.ccp, state);
    emit f.ccp->softRunStateChanged();
    QCOMPARE(f.cellText(9), QString(reloads ? "99" : "1"));
}

void TestMapWidget::levelsArePainted()
{
    MapEditorFixture f;
    f.create(0);
    f.editor->setEditFlag(false);
    f.fillRaw(0);
    f.setRaw(1, 255);
    f.setRaw(2, 51);
    f.setRaw(3, 128);
    f.editor->updateMapValue(1);
    const QImage image = f.image();

    // Levels spread the distinct values 0..255 over 0..255.
    const struct
    {
        int cell;
        int level;
    } expected[] = {{0, 0}, {1, 255}, {2, 51}, {3, 128}, {143, 0}};
    for (const auto &e : expected) {
        const QColor c = pixel(image, fillSample(e.cell / 12 + 1, e.cell % 12 + 1));
        const QColor want = e.level > 0 ? levelColour(e.level) : QColor(Qt::white);
        QVERIFY2(near(c, want), qPrintable(describe(c) + " cell " + QString::number(e.cell)));
    }
    // Header cells.
    QVERIFY(near(pixel(image, fillSample(0, 5)), HeaderFill));
    QVERIFY(near(pixel(image, fillSample(7, 0)), HeaderFill));
}

void TestMapWidget::equalValuesAreWhite()
{
    MapEditorFixture f;
    f.create(6);
    f.editor->setEditFlag(false);
    f.fillRaw(77);
    f.editor->updateMapValue(1);
    const QImage image = f.image();
    for (int cell : {0, 13, 77, 143}) {
        const QColor c = pixel(image, fillSample(cell / 12 + 1, cell % 12 + 1));
        QVERIFY2(near(c, Qt::white), qPrintable(describe(c)));
    }
}

void TestMapWidget::levelSwitchOff()
{
    MapEditorFixture f;
    f.create(0);
    f.editor->setEditFlag(false);
    f.fillRaw(0);
    f.setRaw(1, 255);
    f.editor->updateMapValue(1);
    f.editor->setChkFlag(false);
    QVERIFY(near(pixel(f.image(), fillSample(1, 2)), Qt::white));
    f.editor->setChkFlag(true);
    QVERIFY(near(pixel(f.image(), fillSample(1, 2)), levelColour(255)));
}

void TestMapWidget::valueSwitchOff()
{
    MapEditorFixture f;
    f.create(0);
    f.editor->setChkFlag(false);
    f.fillRaw(188);
    f.editor->updateMapValue(1);

    QVERIFY(countPixels(f.image(), 3, 3, Qt::black) > 0);
    f.editor->setEditFlag(false);
    const QImage image = f.image();
    QCOMPARE(countPixels(image, 3, 3, Qt::black), 0);
    // Headers keep their texts.
    QVERIFY(countPixels(image, 0, 3, Qt::white) > 0);
    QVERIFY(countPixels(image, 3, 0, Qt::white) > 0);
}

void TestMapWidget::highlightAndCopyText()
{
    MapEditorFixture f;
    f.create(4);
    f.editor->setEditFlag(false);
    for (int n = 0; n < MapKindInfo::CellCount; ++n)
        f.setRaw(n, 1000 + n);
    f.editor->updateMapValue(1);
    f.drag(2, 3, 3, 4);
    const QImage image = f.image();

    for (int cell : {27, 28, 39, 40})
        QVERIFY(near(pixel(image, fillSample(cell / 12 + 1, cell % 12 + 1)), HighlightFill));
    for (int cell : {26, 29, 15, 51})
        QVERIFY(!near(pixel(image, fillSample(cell / 12 + 1, cell % 12 + 1)), HighlightFill));
    QCOMPARE(f.editor->copyText(), QString("1.027 1.028 \n1.039 1.040 \n"));
}

void TestMapWidget::markerStaysInCornerUnlessReady()
{
    MapEditorFixture f;
    f.create(0);
    f.editor->setEditFlag(false);
    f.fillRaw(0);
    f.setRaw(13, 255);
    for (int i = 0; i < 12; ++i) {
        f.setBreakpoint("Inj_Rmp_Values", i, 1000 * (i + 1));
        f.setBreakpoint("Inj_Oil_Plus_Wide_Values", i, 2000 * (i + 1));
    }
    // Live values that would put the point on cell (1, 1) once ready.
    f.ccp->writeVarValue("Eng_EngCircleAver_Speed", 2000);
    f.ccp->writeVarValue("Inj_Oil_Time_New", 4000);
    f.editor->updateMapValue(1);
    QVERIFY(f.ccp->getSoftRunState() != 5);

    QImage image;
    for (int i = 0; i < 3; ++i)
        image = f.image();
    // The marker's circle sits on the corner, centred at (cellW - 2, cellH - 2).
    const QPoint circle(MapEditorFixture::CellW - 2 + 4, MapEditorFixture::CellH - 2 + 4);
    QVERIFY2(near(pixel(image, circle), MarkerBrush), qPrintable(describe(pixel(image, circle))));
    // No data cell carries a trail: cell (1, 1) keeps its level colour.
    QVERIFY(near(pixel(image, fillSample(2, 2)), levelColour(255)));
}

void TestMapWidget::axisPlacement_data()
{
    QTest::addColumn<QVector<int>>("breakpoints");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    // Cells of 40 pixels, half cell 20, gap 4: breakpoint i lands on the
    // centre of grid column i + 1, minus 8.
    const QVector<int> even = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    QTest::newRow("on a breakpoint") << even << 400.0 << 4 * 40 + 20 - 8;
    QTest::newRow("between breakpoints") << even << 450.0 << 160 + 32;
    QTest::newRow("zero below the first") << even << 0.0 << 40 - 8;
    QTest::newRow("half of the first") << even << 50.0 << 10 + 32;
    QTest::newRow("beyond the last") << even << 1210.0 << 464 + 32;
    QTest::newRow("far beyond the last stops at the edge") << even << 5000.0 << 480 + 32;

    const QVector<int> flatEnd = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1100};
    QTest::newRow("equal last breakpoints, beyond") << flatEnd << 1200.0 << 480 + 32;
    QTest::newRow("equal last breakpoints, on them") << flatEnd << 1100.0 << 10 * 40 + 20 + 32;

    const QVector<int> zeroFirst = {0, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    QTest::newRow("zero first breakpoint, value 0") << zeroFirst << 0.0 << 20 + 32;
    QTest::newRow("zero first breakpoint, below") << zeroFirst << -5.0 << 0 + 32;
    QTest::newRow("zero first breakpoint, between") << zeroFirst << 100.0 << 40 + 32;

    const QVector<int> allZero(12, 0);
    QTest::newRow("all breakpoints 0, value above") << allZero << 10.0 << 480 + 32;
    QTest::newRow("all breakpoints 0, value 0") << allZero << 0.0 << 20 + 32;

    const QVector<int> equalPair = {100, 200, 300, 300, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    QTest::newRow("equal inner breakpoints") << equalPair << 300.0 << 2 * 40 + 20 + 32;
}

void TestMapWidget::axisPlacement()
{
    QFETCH(QVector<int>, breakpoints);
    QFETCH(double, value);
    QFETCH(int, pixel);

    std::array<qint32, 12> b {};
    for (int i = 0; i < 12; ++i)
        b[size_t(i)] = breakpoints[i];
    QCOMPARE(mapWidget::axisToPixel(value, b, 40, 20, 4), pixel);
}

void TestMapWidget::tinyWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty") << QSize(0, 0);
    QTest::newRow("narrower than the grid") << QSize(12, 400);
    QTest::newRow("lower than the grid") << QSize(400, 15);
    QTest::newRow("a few pixels") << QSize(5, 5);
}

void TestMapWidget::tinyWidget()
{
    QFETCH(QSize, size);
    MapEditorFixture f;
    f.create(0, size);
    f.fillRaw(3);
    f.editor->updateMapValue(1);
    // Clicks, drags and keys anywhere on a grid without cells select nothing.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(4, 4), QPoint(11, 14)}) {
        QTest::mousePress(f.editor, Qt::LeftButton, Qt::NoModifier, p);
        f.moveTo(f.editor, p + QPoint(1, 1));
        QTest::mouseRelease(f.editor, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(f.editor, Qt::LeftButton, Qt::NoModifier, p);
    }
    QVERIFY(f.editor->selectedCells().isEmpty());
    QVERIFY(!f.editor->valueDialog()->isVisible());
    f.image();
}

// Only the kinds whose Y quantity depends on the installation take it from
// the host; the others keep their own.
void TestMapWidget::liveYFromHost_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString host = QStringLiteral("ADInput_O2Out_u16");
    QTest::newRow("ratio map keeps its own") << 0 << "Inj_Oil_Time_New"
                                             << "Inj_Oil_Time_New";
    QTest::newRow("port injection keeps its own") << 1 << "Inj_Oil_Time_Main"
                                                  << "Inj_Oil_Time_Main";
    QTest::newRow("rail correction") << 2 << "" << host;
    QTest::newRow("delay angle keeps its own") << 5 << "Map_Pressure"
                                               << "Map_Pressure";
    QTest::newRow("residual correction 1") << 6 << "" << host;
    QTest::newRow("residual correction 2") << 7 << "" << host;
    QTest::newRow("learnt gain keeps its own") << 12 << "Map_Pressure"
                                               << "Map_Pressure";
}

void TestMapWidget::liveYFromHost()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MapEditorFixture f;
    f.create(kind);
    QCOMPARE(f.editor->redPointYVar(), before);
    f.editor->setRedPointYVar(QStringLiteral("ADInput_O2Out_u16"));
    QCOMPARE(f.editor->redPointYVar(), after);
}

QTEST_MAIN(TestMapWidget)
#include "tst_mapwidget.moc"
