// The live-data panel and the map's operating point against the simulated
// ECU with its running engine: the fast tick's period as the ECU sees it
// (reads of the engine speed per second, by cable type), the panel's values
// following the engine, and the live point moving over the ratio map.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "TabBarForm.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

const char *const SpeedVar = "Eng_EngCircleAver_Speed";
const QColor MarkerBrush(0x33, 0x00, 0x99);

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The centre of the live point's disc on a picture of the map editor, or
// (-1, -1) when none is drawn.
QPoint markerCentre(const QImage &image)
{
    qint64 sx = 0;
    qint64 sy = 0;
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), MarkerBrush, 12)) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    if (n < 20)
        return QPoint(-1, -1);
    return QPoint(int(sx / n), int(sy / n));
}

// Runs the event loop for ms milliseconds.
void runFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace

class TestLivePanelE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }

    // The tool and the simulated ECU joined by one cable type, the ECU read
    // and the panel running.
    void startLive(const QString &cable, const QString &table = QStringLiteral("var"))
    {
        m_f.reset(new MainWindowFixture(MainWindowFixture::Ecusim));
        const QByteArray usbcnct = cable == QLatin1String("usbcan") ? "1" : "0";
        QVERIFY(m_f->appDir().writeFile("AppSysSet/interFace.ini",
                                        "[General]\nUSBCNCT=" + usbcnct + "\n"));
        QVERIFY2(m_f->start({"--cable", cable, "--table", table}), qPrintable(m_f->errorString()));
        QVERIFY2(m_f->waitForReady(), qPrintable(m_f->errorString()));
        // The data-load progress window marks the first full read as done;
        // without one the test marks it.
        QVERIFY(waitUntil([this] { return ccp()->m_dataLoaded || !A::hasProgressWindow(*w()); },
                          30000));
        ccp()->m_dataLoaded = true;
        QVERIFY(waitUntil([this] { return A::liveRunning(*w()) == 1; }, 2000));
    }

    // Reads of the engine speed the simulated ECU has been sent so far.
    int speedReads() const
    {
        const quint32 addr = quint32(ccp()->getVarAdr(SpeedVar));
        int n = 0;
        for (const QByteArray &cro : FrameLog::parse(m_f->sim().logLines()).commands) {
            if (quint8(cro.at(0)) == CCPAgreement::CcpShortUp && croAddress(cro) == addr
                && cro.at(2) == 2)
                ++n;
        }
        return n;
    }

private slots:
    void cleanup() { m_f.reset(); }

    // The fast tick every 150 ms with the USBCAN cable and every 300 ms with
    // the USBUART cable, as the ECU counts its reads of the engine speed.
    void fastTickPeriod_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("USBCAN") << "usbcan" << 150;
        QTest::newRow("USBUART") << "usbuart" << 300;
    }

    void fastTickPeriod()
    {
        QFETCH(QString, cable);
        QFETCH(int, periodMs);
        startLive(cable);
        QCOMPARE(A::timer(*w(), "rightGUIUpdataTimer1")->interval(), periodMs);
        runFor(1000);
        const int before = speedReads();
        QElapsedTimer clock;
        clock.start();
        runFor(6000);
        // The reads queued by now have reached the ECU.
        QVERIFY(waitUntil([this] { return CcpTestAccess::queue(*ccp()).size() < 40; }, 2000));
        const double seconds = clock.elapsed() / 1000.0;
        const double perSecond = (speedReads() - before) / seconds;
        const double expected = 1000.0 / periodMs;
        QVERIFY2(perSecond > 0.75 * expected && perSecond < 1.1 * expected,
                 qPrintable(QStringLiteral("%1 reads of the engine speed per second, expected "
                                           "about %2")
                                .arg(perSecond, 0, 'f', 2)
                                .arg(expected, 0, 'f', 2)));
    }

    // The panel follows the engine: the speed changes as it cranks, flares
    // and settles, and the other quantities show plausible values.
    void panelFollowsTheEngine_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("older table") << "var";
        QTest::newRow("newer table") << "var_new";
    }

    void panelFollowsTheEngine()
    {
        QFETCH(QString, table);
        startLive(QStringLiteral("usbcan"), table);
        QSet<QString> speeds;
        QSet<QString> petrolTimes;
        bool obdSeen = false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000
               && (speeds.size() < 4 || petrolTimes.size() < 3 || !obdSeen)) {
            runFor(300);
            speeds.insert(ui()->r_Speed_txt->text());
            petrolTimes.insert(ui()->r_petrolTimeN1->text());
            bool ok = false;
            const double shortTrim = ui()->r_ShortTrim_txt->text().toDouble(&ok);
            if (ok) {
                obdSeen = true;
                QVERIFY2(shortTrim >= -100 && shortTrim < 100,
                         qPrintable(QString::number(shortTrim)));
            }
        }
        QVERIFY2(speeds.size() >= 4, qPrintable(QStringList(speeds.values()).join(' ')));
        for (const QString &s : speeds) {
            bool ok = false;
            const int rpm = s.toInt(&ok);
            QVERIFY2(ok && rpm >= 0 && rpm < 8000, qPrintable(s));
        }
        // Petrol times right-justified to five places, three blanks after.
        QVERIFY2(petrolTimes.size() >= 3, qPrintable(QStringList(petrolTimes.values()).join('|')));
        for (const QString &t : petrolTimes)
            QVERIFY2(QRegularExpression("^[ 0-9]{1,2}[0-9]\\.[0-9]{2}   $").match(t).hasMatch(),
                     qPrintable("'" + t + "'"));
        QVERIFY(obdSeen);

        bool ok = false;
        const double volts = ui()->r_BatteryVol_txt->text().toDouble(&ok);
        QVERIFY2(ok && volts > 9 && volts < 16, qPrintable(ui()->r_BatteryVol_txt->text()));
        const int coolant = ui()->r_CoolTmp_txt->text().toInt(&ok);
        QVERIFY2(ok && coolant > -40 && coolant < 130, qPrintable(ui()->r_CoolTmp_txt->text()));
        // Cylinders 5 to 8 of the four-cylinder layout stay struck through.
        QCOMPARE(ui()->r_gasTimeN5->text(), QStringLiteral(" 0.00"));
        QVERIFY(!ui()->r_gasTimeN5->isEnabled());
        // The advance exists only in the older table.
        if (ui()->r_TimingAdvancer_txt->isVisibleTo(w())) {
            const QString advance = ui()->r_TimingAdvancer_txt->text();
            if (table == QLatin1String("var_new")) {
                QCOMPARE(advance, QStringLiteral("n.a."));
            } else {
                const double degrees = advance.toDouble(&ok);
                QVERIFY2(ok && degrees > -6 && degrees < 60, qPrintable(advance));
            }
        }
    }

    // The operating point moves over the ratio map as the engine runs.
    void mapLivePointMoves()
    {
        startLive(QStringLiteral("usbcan"));
        w()->show();
        ui()->tabBar_0->setCurrentIndex(3);
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QCOMPARE(A::mapType(*w()), 0);
        QSet<QPair<int, int>> positions;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 12000 && positions.size() < 3) {
            runFor(400);
            const QPoint c = markerCentre(A::mapEditor(*w())->grab().toImage());
            QVERIFY(c.x() >= 0);
            positions.insert({c.x() / 3, c.y() / 3});
        }
        QVERIFY2(
            positions.size() >= 3,
            qPrintable(QStringLiteral("%1 positions of the live point").arg(positions.size())));
    }
};

QTEST_MAIN(TestLivePanelE2e)
#include "tst_livepanel_e2e.moc"
