// The real main window in English, started as the program starts it when
// "language/lang.ini" names LG_EN: no Chinese text is left anywhere in the
// window once it is built, once the pages are refilled from the ECU's values
// of each hardware variant, after the user's choices that rebuild captions,
// in the windows the pages open, in the fault tables and in the messages.

#include "AppPaths.h"
#include "AppStartup.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ClearProcesss.h"
#include "LinkSettings.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "QueuedWindow.h"
#include "ShownTexts.h"
#include "WindowTests.h"
#include "fuelprocess.h"
#include "processDisplay.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestEnglishWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedWindow> m_q;
    QTranslator m_translator;

    MainGUI *w() const { return m_q->window(); }
    CCPAgreement *ccp() const { return m_q->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    RecordingNotifier &notifier() const { return m_q->fixture().notifier(); }

    void setVersions(int hw, int hwC, int sw)
    {
        m_q->setVar(QStringLiteral("HardwareVer"), hw);
        m_q->setVar(QStringLiteral("HardwareVer_C"), hwC);
        m_q->setVar(QStringLiteral("SoftwareVer"), sw);
    }
    // The link announces a state, as it does while it connects.
    void announce(int state)
    {
        CcpTestAccess::setState(*ccp(), state);
        emit ccp()->softRunStateChanged();
    }
    // The read of the ECU (with its progress window), then the refill.
    void connectAndRefill()
    {
        announce(4);
        announce(5);
    }
    // Everything the window and the messages shown since the last call hold
    // in Chinese, but for the language menu's entries: each names its
    // language in that language, whatever the translation.
    QStringList chineseLeft()
    {
        QStringList texts = shownTexts(w());
        for (const Notifier::Message &m : notifier().messages())
            texts << QStringLiteral("message: ") + m.title << QStringLiteral("message: ") + m.text;
        notifier().clear();
        QStringList names;
        for (const QAction *language : MainGUITestAccess::langMenu(*w())->actions())
            names << language->text();
        QStringList left;
        for (const QString &text : withHan(texts)) {
            if (!names.contains(text.section(QStringLiteral(": "), 1)))
                left << text;
        }
        return left;
    }
    void setFaultSlot(const QString &array, int slot, int bytes, quint32 number)
    {
        setMirrorVar(*ccp(), array, number, slot * bytes, bytes);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void constructed();
    void refilled_data();
    void refilled();
    void userChoices_data();
    void userChoices();
    void progressWindows();
    void faultTables();
};

void TestEnglishWindow::initTestCase()
{
    m_q = std::make_unique<QueuedWindow>();
    TempAppDir &appDir = m_q->fixture().appDir();
    QVERIFY(appDir.isValid());
    // The built translation where the program looks for it, and the
    // language setting the language menu stores.
    QVERIFY(QDir().mkpath(appDir.path() + QStringLiteral("/language/LG_EN")));
    const QString qm = AppStartup::translationFile(AppPaths::appDir(), QStringLiteral("LG_EN"));
    QVERIFY2(QFile::copy(QStringLiteral(GASECU_LG_EN_QM), qm), qPrintable(qm));
    QVERIFY(LinkSettings::writeLanguage(QStringLiteral("LG_EN")));
    QVERIFY(m_translator.load(
        AppStartup::translationFile(AppPaths::appDir(), LinkSettings::readLanguage())));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    QVERIFY2(m_q->start(), qPrintable(m_q->fixture().errorString()));
}

void TestEnglishWindow::cleanupTestCase()
{
    m_q.reset();
    QCoreApplication::removeTranslator(&m_translator);
}

void TestEnglishWindow::init()
{
    notifier().clear();
}

void TestEnglishWindow::constructed()
{
    QVERIFY(!shownTexts(w()).isEmpty());
    // Texts of the form and texts set at run time are both in English.
    QCOMPARE(ui()->m_ParacylinderTypeC->itemText(0), QStringLiteral("1 cylinder"));
    QCOMPARE(MainGUITestAccess::connectAct(*w())->text(), QStringLiteral("Connect"));
    QCOMPARE(MainGUITestAccess::curLangAct(*w())->text(), QStringLiteral("English"));
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    // The curves' captions and call-outs are made before any curve exists.
    const QStringList curveTexts = withHan(MainGUITestAccess::chartText(*w()));
    QVERIFY2(curveTexts.isEmpty(), qPrintable(curveTexts.join(QLatin1Char('\n'))));
}

void TestEnglishWindow::refilled_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("hwC");
    QTest::addColumn<int>("sw");
    // The values that choose captions: engine type, cylinder type, O2
    // sensor type, rpm source, OBD auto-clear mode.
    QTest::addColumn<QList<int>>("values");

    // clang-format off
    QTest::newRow("no ECU")              << 0   << 0   << 0   << QList<int>{0, 3, 0, 1, 0};
    QTest::newRow("9 series, mixed jet") << 931 << 0   << 351 << QList<int>{5, 5, 7, 10, 1};
    QTest::newRow("9 series, 932")       << 932 << 0   << 350 << QList<int>{2, 6, 4, 5, 3};
    QTest::newRow("8 series")            << 830 << 0   << 372 << QList<int>{1, 6, 8, 9, 1};
    QTest::newRow("5 series")            << 520 << 0   << 400 << QList<int>{0, 3, 5, 10, 3};
    QTest::newRow("3 series")            << 350 << 0   << 350 << QList<int>{1, 2, 1, 11, 1};
    QTest::newRow("2 series")            << 200 << 0   << 312 << QList<int>{0, 1, 2, 2, 3};
    QTest::newRow("4 series")            << 410 << 0   << 0   << QList<int>{0, 0, 3, 3, 1};
    QTest::newRow("6 series, 423")       << 640 << 630 << 423 << QList<int>{3, 3, 6, 12, 1};
    QTest::newRow("6 series, C 626")     << 630 << 626 << 386 << QList<int>{2, 3, 7, 4, 3};
    QTest::newRow("6 series, C 624")     << 650 << 624 << 407 << QList<int>{0, 3, 5, 1, 0};
    QTest::newRow("1 series")            << 120 << 0   << 0   << QList<int>{0, 3, 0, 10, 1};
    // clang-format on
}

// The refill after a connection lays the pages out for the ECU's hardware
// and values: choice lists, captions and tab captions of every variant.
void TestEnglishWindow::refilled()
{
    QFETCH(int, hw);
    QFETCH(int, hwC);
    QFETCH(int, sw);
    QFETCH(QList<int>, values);
    setVersions(hw, hwC, sw);
    const char *names[] = {"Engine_Type_C", "Cylinder_Type_C", "O2_Senser_Type_C",
                           "Inj_Speed_Num_C", "OBD_Fault_Auto_Clear_En"};
    for (int i = 0; i < values.size(); ++i)
        m_q->setVar(QLatin1String(names[i]), values.at(i));

    connectAndRefill();
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    m_q->takeWrites();
}

void TestEnglishWindow::userChoices_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("hwC");
    QTest::addColumn<int>("sw");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QList<int>>("entries"); // chosen one after another

    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // clang-format off
    // Every O2 sensor type of the longest list, with the rail and boost rows.
    QTest::newRow("O2 sensor, 6 series") << 640 << 630 << 423 << "m_ParaoSenserTypeC"  << all;
    QTest::newRow("O2 sensor, 9 series") << 931 << 0   << 351 << "m_ParaoSenserTypeC"  << all;
    // The direct-injection engines re-caption the map tabs and channels.
    QTest::newRow("engine type")         << 931 << 0   << 351 << "m_ParaengineTypeC"   << QList<int>{4, 5, 0, 2, 1};
    QTest::newRow("cylinders")           << 931 << 0   << 351 << "m_ParacylinderTypeC" << all;
    QTest::newRow("rpm source, 5 series") << 520 << 0  << 400 << "m_ParainjSpeedNumC"  << all;
    QTest::newRow("rpm source, 6 series") << 640 << 630 << 423 << "m_ParainjSpeedNumC" << all;
    QTest::newRow("speed signal")        << 520 << 0   << 400 << "m_ParaspeedSignalTypeC" << all;
    QTest::newRow("injection mode")      << 640 << 630 << 423 << "m_ParafuelInjectType" << all;
    QTest::newRow("OBD auto-clear")      << 200 << 0   << 312 << "m_OBDAutoClearEn_Box" << all;
    // clang-format on
}

// The user's choices that rebuild rows and captions.
void TestEnglishWindow::userChoices()
{
    QFETCH(int, hw);
    QFETCH(int, hwC);
    QFETCH(int, sw);
    QFETCH(QString, combo);
    QFETCH(QList<int>, entries);
    setVersions(hw, hwC, sw);
    connectAndRefill();
    // A change of the injection mode asks first while the system runs on
    // forced gas.
    m_q->setVar(QStringLiteral("Fuel_State"), 3);
    notifier().clear();

    auto *box = w()->findChild<QComboBox *>(combo);
    QVERIFY(box);
    int chosen = 0;
    for (int entry : qAsConst(entries)) {
        if (entry >= box->count())
            continue;
        QVERIFY(chooseEntry(box, entry));
        ++chosen;
        const QStringList chinese = chineseLeft();
        QVERIFY2(
            chinese.isEmpty(),
            qPrintable(QStringLiteral("entry %1:\n").arg(entry) + chinese.join(QLatin1Char('\n'))));
    }
    QVERIFY(chosen > 1);
    m_q->setVar(QStringLiteral("Fuel_State"), 0);
    m_q->takeWrites();
}

// The progress windows: the ECU's read, the petrol-mode sequence, the two
// fault clears.
void TestEnglishWindow::progressWindows()
{
    announce(4);
    QVERIFY(MainGUITestAccess::procDisplay(*w()));
    QCOMPARE(MainGUITestAccess::procDisplay(*w())->windowTitle(), QStringLiteral("Loading data"));
    announce(5);

    // The recalculation asks first while the system runs on forced gas.
    m_q->setVar(QStringLiteral("Fuel_State"), 3);
    notifier().queueAnswer(Notifier::Yes);
    ui()->CylinderRecacu_btn->click();
    QCOMPARE(notifier().messages().size(), 1);
    QCOMPARE(MainGUITestAccess::fuelProcess(*w())->windowTitle(), QStringLiteral("Progress"));
    QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));

    for (QAbstractButton *clear : {ui()->m_gasDiaClear_Btn, ui()->m_OilDiaClear_Btn}) {
        clear->click();
        QPointer<ClearProcesss> window = MainGUITestAccess::clearProcess(*w());
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
        chinese = withHan(shownTexts(window.data())) + chineseLeft();
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
        delete window.data();
    }
    m_q->setVar(QStringLiteral("Fuel_State"), 0);
    m_q->takeWrites();
}

// The fault texts come from the English tables; the program's own parts of
// the rows are translated.
void TestEnglishWindow::faultTables()
{
    setVersions(200, 0, 300);
    connectAndRefill();
    // The ECU's versions that keep stored faults where the page reads them.
    MainGUITestAccess::setVersions(*w(), 200, 300);
    setFaultSlot(QStringLiteral("Gas_Fault_Code_All_Old"), 0, 1, 1);
    setFaultSlot(QStringLiteral("Gas_Fault_Code_All"), 0, 1, 2);
    // A code the table knows, and one it does not.
    setFaultSlot(QStringLiteral("obdDiagnosis"), 0, 2, 0x0001);
    setFaultSlot(QStringLiteral("obdDiagnosis"), 1, 2, 0xFFFE);
    MainGUITestAccess::updateGasDiagnosis(*w());
    QVERIFY(QMetaObject::invokeMethod(w(), "m_OBDUpdateTimerTo"));

    QTableWidget *gas = ui()->m_GasDiagnosis_Tab;
    QCOMPARE(gas->rowCount(), 2);
    QCOMPARE(gas->item(0, 1)->text(),
             QStringLiteral("Cylinder 1 fuel injector no signal (stored)"));
    QCOMPARE(gas->item(1, 1)->text(), QStringLiteral("Cylinder 2 fuel injector no signal"));
    QTableWidget *obd = ui()->m_OilDiagnosis_Tab;
    QCOMPARE(obd->item(0, 0)->text(), QStringLiteral("P0001"));
    QCOMPARE(obd->item(1, 0)->text(), QStringLiteral("PFFFE"));
    QCOMPARE(obd->item(1, 1)->text(), QStringLiteral("Unknown fault"));
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    m_q->takeWrites();
}

QTEST_MAIN(TestEnglishWindow)
#include "tst_englishwindow.moc"
