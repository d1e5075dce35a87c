// The parameter pages as the ECU's hardware and firmware shape them: the
// choice lists with their item data, the rows each hardware shows, the
// captions and ranges, the gate of the newer parameters, and that none of
// it writes into the ECU.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "PageVariant.h"
#include "QueuedWindow.h"
#include "mQToolButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The rows that depend on the hardware, in the order of the expected-state
// strings below: 'S' shown, 'H' hidden, 'A' as it was before.
const QList<QStringList> kRowGroups = {
    {"label_74", "m_ParaInj_Fuel_Sequential_C"}, // petrol injection pattern
    {"m_Petrol_Gas_Fix_En_Box"},
    {"label_144", "m_ParaoSenserTypeC"},
    {"label_137", "m_ParagasLeakSensorConnetedC"},
    {"longLab_B1", "longLab_B2", "shortLab_B1", "shortLab_B2", "longTrim_txt_B2",
     "shortTrim_txt_B2"}, // second-bank trims
    {"scop_Inj_Oil_Time_New_ENBtn5", "scop_Inj_Oil_Time_New_ENBtn8", "r_petrolTimeN5",
     "r_petrolTimeN8", "scop_Inj_Gas_Time_New_ENBtn5", "scop_Inj_Gas_Time_New_ENBtn8",
     "m_ParacorrectDelegateBtn5", "m_ParacorrectDelegateBtn8", "r_gasTimeN5",
     "r_gasTimeN8"}, // cylinders 5 to 8
    {"m_4Cyl8Inj_En_Box"},
    {"label_Inj_Siu_Type", "m_InjSimType"},
    {"m_Force_Gas_Box", "m_ECU_PowerOff_C_Box"},
    {"label_40", "m_ParaInj_Gas_Time_Map_C", "label_39", "m_ParaInj_Gas_Time_Min1_C"},
    {"r_Inj_Oil_Res_Time_New_txt", "r_Inj_Oil_Res_Time_New", "label_111"},
    {"jetTimeLab", "jetTime", "Filtertime_Soft_Lab", "Filtertime_Soft"},
    {"jetIdenVot_label", "jetIdenVot", "jetDrvVot_label", "jetDrvVot"},
    {"jetTimeLab_4", "jetTime_4"},
    {"m_OthSetGroupBox_5"},
};

// Hidden by every call, whatever the ECU.
const QStringList kAlwaysHidden = {
    "label_148",
    "m_ParagaspressSenserTypeC",
    "m_GasInfo_W_3",
    "m_GasInfo_W_4",
    "m_Inj_Rail_Press_Min",
    "m_Inj_Rail_Press_Max",
    "label_161",
    "label_164",
    "m_O2emul_Group",
    "m_ParagasLeakSensorConnetedDalayC",
    "label_112",
    "r_ShortTrim_Btn_2",
    "r_LongTrim_Btn_2",
    "r_ShortTrim_txt_2",
    "r_LongTrim_txt_2",
    "serialNumEdit",
    "serialNumLab",
    "serialNumBtn",
    "Service_time_current",
    "m_ServiceTime_Remaining",
    "ClearServicetimeBtn",
    "jetcutTimeLab",
    "jetcutTime",
    "r_TimingAdvancer_txt",
    "r_TimingAdvancer",
    "label_50",
    "groupBox_2",
    "label_Inj_Vot",
    "m_Inj_Vot",
    "InjVotRecacu_btn",
    "CrankTimeLab_4",
    "CrankRate",
    "CrankTimeLab_5",
    "CrankRateP",
    "CrankTimeLab_6",
    "CrankRateM",
    "ClearRuntime_Button",
};

// Shown when the gate of the newer parameters passes and OBD_Adaptive_En_C is not 0;
// extendedParameters() checks both conditions. They are kept apart from kRowGroups because no
// hardware number alone decides them.
const QStringList kAdaptiveRows = {
    "r_OBDAdaptive",
    "r_OBDAdaptive_txt",
    "label_51",
    "m_ParaOBD_Adaptive_Min_C",
    "m_ParaOBD_Adaptive_Max_C",
    "label_79",
    "label_81",
    "label_121",
    "label_123",
    "m_ParaOBD_Adaptive_Speed_C",
    "m_ParaOBD_Adaptive_MaxMin_C",
    "label_125",
    "m_ParaOBD_Adaptive_Ct_C",
};

// "0." and the hardware number / 100 with two decimals, from HardwareVer_C
// when that is above 100.
QString hardwareText(int hw, int hwC)
{
    // HardwareVer alone decides that no ECU is there: with 0 the dashes come back even if
    // HardwareVer_C holds a number.
    if (hw == 0)
        return QStringLiteral("-.-.-");
    // The limit is strict, so a HardwareVer_C of exactly 100 still gives way to HardwareVer. With
    // 650 and 624 the number is 624 and the text "0.6.24"; with 931 and 0 it is 931 and "0.9.31".
    const int number = hwC > 100 ? hwC : hw;
    // The fixed format keeps trailing zeros, so 200 becomes "0.2.00" and not "0.2".
    return QStringLiteral("0.") + QString::number(number / 100.0, 'f', 2);
}

// Puts the data of a choice list into one string, in list order, so that a single comparison
// catches a missing, extra or misplaced entry and a failure prints the whole list. The data is
// compared, not the row index: the two part ways in lists such as "0 1 2 3 7 10", where index 4
// carries 7.
QString itemData(const QComboBox *combo)
{
    // An empty list gives an empty string.
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data.join(QLatin1Char(' '));
}

// The expected counterpart of itemData() for lists without gaps. Both ends are included: range(0,
// 3) is "0 1 2 3", and a list of 26 entries is range(0, 25).
QString range(int from, int to)
{
    QStringList data;
    for (int i = from; i <= to; ++i)
        data << QString::number(i);
    return data.join(QLatin1Char(' '));
}

} // namespace

// One window serves every test function and data row, so widget states carry over from one to the
// next. init() resets the variables that steer the page update, but no widget; a test that depends
// on how a widget stood before the update has to set that up itself, as runFrom() does. The tests
// then run the update through MainGUITestAccess, read the widgets back by name and look at the
// queued writes.
class TestVariants : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedWindow> m_q;
    // Borrowed from m_q, so it is usable between initTestCase() and cleanupTestCase() and must not
    // be deleted or kept beyond that.
    MainGUI *w() const { return m_q->window(); }
    CCPAgreement *ccp() const { return m_q->ccp(); }
    template<typename T = QWidget> T *get(const QString &name) const
    {
        // The search needs both the object name and the type to fit: a widget that exists under
        // this name but is not a T is also reported as missing.
        T *found = w()->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        // Never null. A wrong name ends the whole run through qFatal instead of failing one test,
        // because a QVERIFY in a helper that returns a value could not stop the caller.
        return found;
    }
    void setVar(const char *name, int value) { m_q->setVar(QLatin1String(name), value); }
    // Sets the three numbers together so that none is left over from an earlier ECU in the same
    // test. The order is HardwareVer, HardwareVer_C, SoftwareVer; all three are plain ints, so the
    // compiler does not notice a swap.
    void setVersions(int hw, int hwC, int sw)
    {
        setVar("HardwareVer", hw);
        setVar("HardwareVer_C", hwC);
        setVar("SoftwareVer", sw);
    }
    void setAll(const QStringList &names, bool shown)
    {
        // An mQToolButton is switched through its own setButtonVisible(), other widgets through
        // setVisible(). The cast has to be tried first, since the button is a QWidget as well and
        // would otherwise take the general branch.
        for (const QString &name : names) {
            QWidget *widget = get(name);
            if (auto *button = dynamic_cast<mQToolButton *>(widget))
                button->setButtonVisible(shown);
            else
                widget->setVisible(shown);
        }
    }
    // 'S', 'H', or '?' when the widgets of a group disagree.
    QChar groupState(const QStringList &group) const
    {
        // isHidden() tells whether the widget itself was hidden, not whether it can be seen now. A
        // row on a tab page that is not in front therefore still counts as shown, and the tests
        // need not switch pages.
        bool anyShown = false, anyHidden = false;
        for (const QString &name : group)
            (get(name)->isHidden() ? anyHidden : anyShown) = true;
        // The mixed case is tested first, because either flag alone would otherwise pass for the
        // state of the whole group.
        return anyShown && anyHidden ? QChar('?') : anyShown ? QChar('S') : QChar('H');
    }
    // Runs the page update from a state where the dependent rows are all
    // shown (or all hidden), the filter caption is "x" and jetTime holds
    // 1000 of 3000; gives the state of each row group.
    QString runFrom(bool shown, const QString &text)
    {
        // Every group starts in the same known state, whatever the previous run left. variant()
        // calls this once from shown and once from hidden to tell a row the update sets from one
        // it leaves alone.
        for (const QStringList &group : kRowGroups)
            setAll(group, shown);
        {
            // The block ends this ProgramSet before the page update below, so the update does not
            // run under the one used for the preparation.
            MainGUI::ProgramSet before(w());
            get<QLabel>("jetTimeLab")->setText(QStringLiteral("x"));
            // The maximum has to be raised before the value is set. A variant before this one may
            // have left it at 100, and the spin box would then clamp the 1000 to 100.
            get<QSpinBox>("jetTime")->setMaximum(3000);
            // 1000 tells the limits apart: it survives a maximum of 3000 or 1500 and is cut by one
            // of 100.
            get<QSpinBox>("jetTime")->setValue(1000);
            // What every variant shows and captions the same, the other way
            // first.
            get("label_61")->hide();
            get("railInjTpyeC")->hide();
            // A foreign caption, so that the right one afterwards can only come from the update.
            get<QAbstractButton>("r_O2InVol_Btn")->setText(QStringLiteral("x"));
        }
        // The text is passed in separately from the version variables. The two can disagree, and
        // some rows of variant_data() make them do so on purpose.
        MainGUITestAccess::updateParaPageByVersion(*w(), text);
        QString states;
        for (const QStringList &group : kRowGroups)
            states += groupState(group);
        // One character per group in the order of kRowGroups, 15 in all. A group added there needs
        // a character at the same place in every expected string.
        return states;
    }
    QList<MemoryWrite> takeWrites() { return m_q->takeWrites(); }

private slots:
    // Qt Test runs this once before the first test; if the QVERIFY2 fails, the test functions are
    // skipped, so they may rely on a started window.
    void initTestCase()
    {
        m_q.reset(new QueuedWindow);
        QVERIFY2(m_q->start(), qPrintable(m_q->fixture().errorString()));
    }
    // Destroys the window while the application object still exists. w(), ccp() and get() must not
    // be called after this.
    void cleanupTestCase() { m_q.reset(); }
    void init()
    {
        // Qt Test calls init() before every test function and again before every data row.
        // Starting from 0 means that a test which sets no versions, such as autoClearGroup(), runs
        // with HardwareVer 0.
        setVersions(0, 0, 0);
        // These three switch parts of the page on or off, and other tests set them. Left over from
        // there, they would change the rows and columns of the next test.
        for (const char *name : {"Freeze_frame_C", "OBD_Fault_Auto_Clear_En", "OBD_Adaptive_En_C"})
            setVar(name, 0);
        // The result is dropped: writes left from before must not count against the next test,
        // which expects an empty list.
        takeWrites();
    }

    void variant_data()
    {
        // An empty text means that variant() works it out from the two hardware numbers. The rows
        // with a text of their own have HardwareVer 0, for which hardwareText() would give dashes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("hwC");
        QTest::addColumn<int>("sw");
        QTest::addColumn<QString>("rows"); // the groups of kRowGroups
        QTest::addColumn<QString>("engines");
        QTest::addColumn<QString>("cylinders");
        QTest::addColumn<QString>("emulation");
        // A count, not a list: 26 stands for the item data 0 to 25, 3 for 0 to 2.
        QTest::addColumn<int>("injectors");
        QTest::addColumn<QString>("rpmSources");
        QTest::addColumn<QString>("injectionModes");
        QTest::addColumn<QString>("caption"); // of jetTimeLab, "x" untouched
        QTest::addColumn<int>("jetTimeMax");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("extraPetrol"); // m_ConvSetGroupBox_2
        QTest::addColumn<bool>("autocali");

        const QString base4 = range(0, 3);
        // Kept as the common beginning, to which some families add entries. The 5 series expects
        // "0 1 2 3 7 10 8 9": the additions come after the 10 and are not sorted in.
        const QString rpmBase = QStringLiteral("0 1 2 3 7 10");
        const QString rpm89 = range(0, 7);
        const QString filter = QStringLiteral("滤波时间(us)");
        const QString precharge = QStringLiteral("预充时间");
        // clang-format off
        //                                  text       hw   hwC  sw   rows               engines        cylinders    emulation          inj rpm                       modes          caption    max   ext    conv2  autocali
        QTest::newRow("no ECU")          << "-.-.-"   << 0   << 0   << 0   << "SHAAAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << rpmBase                   << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // Read against the next row: 931 shows the jetIdenVot group and lets jetTime go to 1500,
        // so the prepared 1000 stays. Firmware 351 passes the gate of the newer parameters.
        QTest::newRow("9 series, 931")   << QString() << 931 << 0   << 351 << "HSSASSASHSSSSHA" << range(0, 5)   << range(0, 6) << "0 1 2 3 4 5 8"    << 26 << rpm89                     << "0 1 2"     << precharge << 1500 << true  << false << false;
        // 932 hides the jetIdenVot group and limits jetTime to 100, which cuts the prepared 1000
        // to 100. Firmware 350 is one too low for the gate.
        QTest::newRow("9 series, 932")   << QString() << 932 << 0   << 350 << "HSSASSASHSSSHHA" << range(0, 5)   << range(0, 6) << "0 1 2 3 4 5 8"    << 26 << rpm89                     << "0 1 2"     << filter    << 100  << false << false << false;
        // The same hardware on both sides of its gate: 372 passes here, 371 in the next row does
        // not, and nothing else differs.
        QTest::newRow("8 series, 372")   << QString() << 830 << 0   << 372 << "SSSASSSHAAHHHHA" << "0 1"         << range(0, 6) << base4              << 26 << rpm89                     << "0 1 2"     << "x"       << 3000 << true  << true  << false;
        QTest::newRow("8 series, 371")   << QString() << 830 << 0   << 371 << "SSSASSSHAAHHHHA" << "0 1"         << range(0, 6) << base4              << 26 << rpm89                     << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // Firmware 400 does not open the gate here although far lower numbers do for other
        // families, so the limit depends on the family.
        QTest::newRow("5 series")        << QString() << 520 << 0   << 400 << "HHSSAAAHAAHHHHA" << "0 1"         << base4       << base4              << 3  << rpmBase + " 8 9"          << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // Again a pair around the gate, 350 against 349. The lists are those of the 5 series, but
        // m_ConvSetGroupBox_2 is hidden.
        QTest::newRow("3 series, 350")   << QString() << 350 << 0   << 350 << "HHSSAAAHAAHHHHA" << "0 1"         << base4       << base4              << 3  << rpmBase + " 8 9"          << "0 1 2"     << "x"       << 3000 << true  << false << false;
        QTest::newRow("3 series, 349")   << QString() << 350 << 0   << 349 << "HHSSAAAHAAHHHHA" << "0 1"         << base4       << base4              << 3  << rpmBase + " 8 9"          << "0 1 2"     << "x"       << 3000 << false << false << false;
        QTest::newRow("2 series")        << QString() << 200 << 0   << 312 << "SHSSAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << rpmBase                   << "0 1 2"     << "x"       << 3000 << true  << true  << false;
        // The gate passes with SoftwareVer 0, so this family needs no minimum firmware.
        QTest::newRow("4 series")        << QString() << 410 << 0   << 0   << "SHSSAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << rpmBase                   << "0 1 2"     << "x"       << 3000 << true  << true  << false;
        // HardwareVer is 600 and HardwareVer_C 627, so the text is "0.6.27". Firmware 387 passes
        // the gate and 386 in the next row does not, though there the hardware numbers differ too.
        QTest::newRow("6 series, C 627") << QString() << 600 << 627 << 387 << "HSSAAAASHSSSHSA" << "0 1 2 3"     << base4       << "0 1 2 3 4 5 6 8"  << 26 << rpmBase + " 9"            << "0 1 2"     << filter    << 100  << true  << false << true;
        QTest::newRow("6 series, C 626") << QString() << 630 << 626 << 386 << "HSSAAAASHSSSSSA" << "0 1 2 3"     << base4       << "0 1 2 3 4 5 6 7 8" << 3 << rpmBase + " 9"            << "0 1 2"     << filter    << 100  << false << false << true;
        // 407 and 406 in the next row differ in the last group alone, m_OthSetGroupBox_5: shown
        // with 407, left as it was with 406.
        QTest::newRow("6 series, C 624") << QString() << 650 << 624 << 407 << "HSSAAAASHSSSSSS" << "0 1 2 3"     << base4       << "0 1 2 3 4 5 6 7 8" << 3 << rpmBase + " 9"            << "0 1 2"     << precharge << 1500 << true  << false << true;
        QTest::newRow("6 series, C 624, 406") << QString() << 650 << 624 << 406 << "HSSAAAASHSSSSSA" << "0 1 2 3" << base4     << "0 1 2 3 4 5 6 7 8" << 3 << rpmBase + " 9"            << "0 1 2"     << precharge << 1500 << true  << false << true;
        // The one row with five injection modes. It also has the full list of 26 injectors, where
        // the two C 624 rows have 3.
        QTest::newRow("6 series, 423")   << QString() << 640 << 630 << 423 << "HSSAAAASHSSSHSS" << "0 1 2 3"     << base4       << "0 1 2 3 4 5 6 7 8" << 26 << rpmBase + " 9"           << "0 1 2 3 4" << filter    << 100  << true  << false << true;
        QTest::newRow("1 series")        << QString() << 120 << 0   << 0   << "SHHAAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << "0 7 10"                  << "0 1 2"     << "x"       << 3000 << true  << true  << false;
        // The text alone gives the rows and lists of the 8 series, while the gate stays shut
        // because it goes by HardwareVer, which is 0.
        QTest::newRow("text 0.18.20")    << "0.18.20" << 0   << 0   << 0   << "SSSASSSHAAHHHHA" << "0 1"         << range(0, 6) << base4              << 26 << rpm89                     << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // The same rows and lists as hardware 120, but without the newer parameters, again because
        // HardwareVer is 0.
        QTest::newRow("text 0.11.00")    << "0.11.00" << 0   << 0   << 0   << "SHHAAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << "0 7 10"                  << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // Expects in every column what "no ECU" does: this text does not count as the 1 series,
        // unlike "0.11.00" above.
        QTest::newRow("text 0.10.50")    << "0.10.50" << 0   << 0   << 0   << "SHAAAAAHAAHHHHA" << "0 1"         << base4       << base4              << 26 << rpmBase                   << "0 1 2"     << "x"       << 3000 << false << true  << false;
        // The text follows HardwareVer_C, the family and 630/932 HardwareVer.
        QTest::newRow("6 text, 9 family") << QString() << 931 << 625 << 351 << "HSSAAAASHSSSSSA" << "0 1 2 3"   << base4       << "0 1 2 3 4 5 6 7 8" << 3 << rpmBase + " 9"            << "0 1 2"     << filter    << 100  << true  << false << true;
        // clang-format on
    }
    // Runs the update twice for each data row, from opposite starting states, and then compares
    // everything it shaped with the table. The checks after the row groups see the page as the
    // second run left it.
    void variant()
    {
        QFETCH(QString, text);
        QFETCH(int, hw);
        QFETCH(int, hwC);
        QFETCH(int, sw);
        QFETCH(QString, rows);
        QFETCH(QString, engines);
        QFETCH(QString, cylinders);
        QFETCH(QString, emulation);
        QFETCH(int, injectors);
        QFETCH(QString, rpmSources);
        QFETCH(QString, injectionModes);
        QFETCH(QString, caption);
        QFETCH(int, jetTimeMax);
        QFETCH(bool, extended);
        QFETCH(bool, extraPetrol);
        QFETCH(bool, autocali);
        if (text.isEmpty())
            text = hardwareText(hw, hwC);
        setVersions(hw, hwC, sw);
        // Read before the updates, to show at the end that clamping jetTime did not reach the
        // variable behind it.
        const qint32 precharge = ccp()->getVarValue(QStringLiteral("Inj_Precharge_Time"));

        // A row "as before" keeps what it had; shown and hidden rows do not.
        const QString fromShown = runFrom(true, text);
        // A group the update shows gives 'S' in both runs and one it hides gives 'H' in both. A
        // group it does not touch gives 'S' first and 'H' second, and this difference becomes 'A'.
        const QString fromHidden = runFrom(false, text);
        QString states;
        for (int i = 0; i < fromShown.size(); ++i)
            states += fromShown[i] == fromHidden[i] ? fromShown[i] : QChar('A');
        QCOMPARE(states, rows);

        // The window has to hold HardwareVer itself, even where the text came from HardwareVer_C:
        // with 600 and 627 it is 600.
        QCOMPARE(MainGUITestAccess::hardwareVer(*w()), hw);
        QCOMPARE(MainGUITestAccess::softwareVer(*w()), sw);
        QCOMPARE(MainGUITestAccess::extendedParamEcu(*w()), extended);
        // The window's own answer and the plain function must agree with the table.
        // extendedParameters() relies on this function for its expected values.
        QCOMPARE(PageVariant::extendedParam(hw, sw), extended);

        QCOMPARE(itemData(get<QComboBox>("m_ParaengineTypeC")), engines);
        QCOMPARE(itemData(get<QComboBox>("m_ParacylinderTypeC")), cylinders);
        QCOMPARE(itemData(get<QComboBox>("m_ParaoSenserTypeC")), emulation);
        QCOMPARE(itemData(get<QComboBox>("m_PararailTpyeC")), range(0, injectors - 1));
        QCOMPARE(itemData(get<QComboBox>("m_ParainjSpeedNumC")), rpmSources);
        QCOMPARE(itemData(get<QComboBox>("m_ParafuelInjectType")), injectionModes);
        // The same in every variant.
        const QString base4 = range(0, 3);
        QCOMPARE(itemData(get<QComboBox>("m_ParacoolantTempSenserTypeC")), base4);
        QCOMPARE(itemData(get<QComboBox>("m_ParagasTempSenserTypeC")), base4);
        QCOMPARE(itemData(get<QComboBox>("m_ParapressSenType")), base4);
        // There is no 4 in this list, so from there on the row index and the item data differ:
        // index 4 carries 5.
        QCOMPARE(itemData(get<QComboBox>("m_ParagasPressDiffMod")), QStringLiteral("0 1 2 3 5 6"));
        QCOMPARE(itemData(get<QComboBox>("m_ParagasPresMeterTpyeC")), base4);
        QCOMPARE(itemData(get<QComboBox>("m_ParacrankshaftOutputSig")), QStringLiteral("0 1 5"));
        // Each list ends on its first entry.
        for (const char *name : {"m_ParaengineTypeC", "m_ParacylinderTypeC", "m_PararailTpyeC",
                                 "m_ParainjSpeedNumC", "m_ParaoSenserTypeC"})
            QCOMPARE(get<QComboBox>(name)->currentIndex(), 0);

        QCOMPARE(get<QLabel>("jetTimeLab")->text(), caption);
        QCOMPARE(get<QSpinBox>("jetTime")->maximum(), jetTimeMax);
        // The value is kept or clamped, never reset: 1000 under a maximum of 3000 or 1500, 100
        // under one of 100.
        QCOMPARE(get<QSpinBox>("jetTime")->value(), qMin(1000, jetTimeMax));
        QCOMPARE(!get("m_ConvSetGroupBox_2")->isHidden(), extraPetrol);
        QCOMPARE(get("m_Runautocali_C")->isEnabled(), autocali);
        // Index 1 is the group of this check box. Where the group is not shown, the caption is
        // left unchecked.
        if (rows[1] == QLatin1Char('S'))
            QCOMPARE(get<QCheckBox>("m_Petrol_Gas_Fix_En_Box")->text(), QStringLiteral("缺缸保护"));
        for (const QString &name : kAlwaysHidden)
            QVERIFY2(get(name)->isHidden(), qPrintable(name));
        // runFrom() hid these two, so being shown now is the work of the update.
        QVERIFY(!get("label_61")->isHidden());
        QVERIFY(!get("railInjTpyeC")->isHidden());
        QCOMPARE(get<QAbstractButton>("r_O2InVol_Btn")->text(), QStringLiteral("氧传感器"));

        // A box clamped by its new range shows the clamp; nothing reaches
        // the ECU.
        const QList<MemoryWrite> writes = takeWrites();
        // On failure the message lists the writes that were queued.
        QVERIFY2(writes.isEmpty(), describeWrites(writes).constData());
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Inj_Precharge_Time")), precharge);
    }

    // The texts of the entries that carry a suffix or differ by variant.
    void entryTexts()
    {
        // This ECU has the longest injection mode list and the full emulation and injector lists,
        // so the late indexes used below exist.
        setVersions(640, 630, 423);
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.6.30"));
        auto *emulation = get<QComboBox>("m_ParaoSenserTypeC");
        QCOMPARE(emulation->itemText(5), QStringLiteral("轨压传感器+仿真_Curve"));
        QCOMPARE(emulation->itemText(6), QStringLiteral("轨压传感器+仿真_MAP"));
        QCOMPARE(emulation->itemText(7), QStringLiteral("双路仿真"));
        auto *rpm = get<QComboBox>("m_ParainjSpeedNumC");
        // These are row indexes. The data of this list is "0 1 2 3 7 10 9", so index 5 carries 10
        // and index 6 carries 9.
        QCOMPARE(rpm->itemText(5), QStringLiteral("喷油信号2"));
        QCOMPARE(rpm->itemText(6), QStringLiteral("曲轴"));
        auto *injectors = get<QComboBox>("m_PararailTpyeC");
        QCOMPARE(injectors->itemText(3), QStringLiteral("I-PLUS"));
        // The last of the 26 entries.
        QCOMPARE(injectors->itemText(25), QStringLiteral("4ohmm"));
        QCOMPARE(get<QComboBox>("m_ParafuelInjectType")->itemText(3), QStringLiteral("DYNAMIC1"));
        QCOMPARE(get<QComboBox>("m_ParapressSenType")->itemText(2), QStringLiteral("6  bar"));

        // The version variables still describe the 6 series; the text alone makes the list shrink
        // to "0 7 10". Index 2 now carries the 10 that was at index 5 before, with the same
        // caption.
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.1.20"));
        QCOMPARE(rpm->itemText(0), QStringLiteral("OBD"));
        QCOMPARE(rpm->itemText(2), QStringLiteral("喷油信号2"));
        // Every call starts the lists afresh.
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.1.20"));
        // If the second call added to the list instead of refilling it, there would be 6 entries.
        QCOMPARE(rpm->count(), 3);
    }

    // The newer parameters: loaded from the mirror where the gate passes,
    // their rows hidden where it does not; nothing written either way.
    void extendedParameters_data()
    {
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("sw");
        QTest::addColumn<int>("adaptive");
        // 2 counts as on for the rows but has no entry in the combo box, so this case covers both.
        QTest::newRow("gate passes, adaptive on") << 200 << 0 << 2;
        QTest::newRow("gate passes, adaptive off") << 200 << 0 << 0;
        // OBD_Adaptive_En_C is 1 here, so the adaptive rows can be hidden only because of the
        // gate. Even firmware 999 does not open it for this family.
        QTest::newRow("gate fails") << 500 << 999 << 1;
    }
    void extendedParameters()
    {
        QFETCH(int, hw);
        QFETCH(int, sw);
        QFETCH(int, adaptive);
        // Taken from the function rather than the table; its results for particular versions are
        // checked in variant().
        const bool extended = PageVariant::extendedParam(hw, sw);
        setVersions(hw, 0, sw);
        setVar("OBD_Adaptive_En_C", adaptive);
        setVar("OBDEnabletime_C", 1);
        setVar("OBD_Clear_Type", 3);
        // Chosen so that the scaling shows: 35500 appears as 35 in a whole-number box and 4500
        // below as 4.5, both divided by 1000. 57 appears as 0.57, divided by 100, while 12 and
        // 1200 go over unchanged.
        setVar("Inj_Gas_Time_Max_C", 35500);
        setVar("ACC_Fuel_Rich_Fuel_Wide_C", 4500);
        setVar("Dece_Change_Map", 57);
        setVar("ACC_Fuel_Rich_Ct_C", 12);
        setVar("Dece_Change_Rpm_Min", 1200);
        setVar("Dece_Change_Rpm_Max", 3400);
        setVar("Eng_Rail_Hot_E_C", 4);
        {
            // The controls start on values other than those of the variables. A loaded control can
            // thus be told from an untouched one, for example 35 from 40.
            MainGUI::ProgramSet before(w());
            for (const char *name : {"m_OBDAutoAdaptiveEn_Box", "m_OBDEnabletime_Box",
                                     "m_OBDAutoClearType_Box", "m_Pararail_Hot"})
                get<QComboBox>(name)->setCurrentIndex(0);
            get<QSpinBox>("m_ParaInj_Gas_Time_Max_C")->setValue(40);
            get<QDoubleSpinBox>("m_Dece_Change_Rpm_Min")->setValue(0);
        }
        MainGUITestAccess::updateParaPageByVersion(*w(), hardwareText(hw, 0));

        const QStringList gated
            = {"label_45", "m_ParaInj_Gas_Time_Max_C", "label_85", "m_ACC_Fuel_Rich_Time",
               "label_83", "m_ACC_Fuel_Rich_Ct"};
        for (const QString &name : gated)
            QCOMPARE(!get(name)->isHidden(), extended);
        // Both conditions are needed. Any value but 0 counts as on, so the rows are shown for 2
        // although the combo box then has no entry chosen.
        for (const QString &name : kAdaptiveRows)
            QCOMPARE(!get(name)->isHidden(), extended && adaptive != 0);
        if (extended) {
            // A value past the list leaves no entry chosen.
            QCOMPARE(get<QComboBox>("m_OBDAutoAdaptiveEn_Box")->currentIndex(),
                     adaptive < 2 ? adaptive : -1);
            QCOMPARE(get<QComboBox>("m_OBDEnabletime_Box")->currentIndex(), 1);
            QCOMPARE(get<QComboBox>("m_OBDAutoClearType_Box")->currentIndex(), 3);
            QCOMPARE(get<QSpinBox>("m_ParaInj_Gas_Time_Max_C")->value(), 35);
            QCOMPARE(get<QDoubleSpinBox>("m_ACC_Fuel_Rich_Time")->value(), 4.5);
            QCOMPARE(get<QDoubleSpinBox>("m_Dece_Change_Map")->value(), 0.57);
            QCOMPARE(get<QDoubleSpinBox>("m_ACC_Fuel_Rich_Ct")->value(), 12.0);
            QCOMPARE(get<QDoubleSpinBox>("m_Dece_Change_Rpm_Min")->value(), 1200.0);
            QCOMPARE(get<QDoubleSpinBox>("m_Dece_Change_Rpm_Max")->value(), 3400.0);
            QCOMPARE(get<QComboBox>("m_Pararail_Hot")->currentIndex(), 4);
            for (const char *name :
                 {"m_OBDAutoAdaptiveEn_Box", "label_78", "m_OBDEnabletime_Box", "label_93",
                  "label_77", "m_OBDAutoClearType_Box", "label_49", "m_Pararail_Hot"})
                QVERIFY2(!get(name)->isHidden(), name);
        } else {
            // Nothing loaded: the controls keep what they showed.
            QCOMPARE(get<QComboBox>("m_OBDAutoClearType_Box")->currentIndex(), 0);
            // 40 is the prepared value; a load despite the closed gate would show 35.
            QCOMPARE(get<QSpinBox>("m_ParaInj_Gas_Time_Max_C")->value(), 40);
            QCOMPARE(get<QDoubleSpinBox>("m_Dece_Change_Rpm_Min")->value(), 0.0);
        }
        // The truncated 35 s and the new clear type stay on the page.
        const QList<MemoryWrite> writes = takeWrites();
        QVERIFY2(writes.isEmpty(), describeWrites(writes).constData());
        // The box holds 35, so writing it back would make 35000 of the 35500 and lose the rest.
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Inj_Gas_Time_Max_C")), 35500);
    }

    void freezeFrame_data()
    {
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("freezeFrame");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("columnsHidden");
        QTest::newRow("on") << 200 << 1 << true << false;
        // Only the value 1 ticks the box; a 2 is treated as off and is not read as a truth value.
        QTest::newRow("2 is off") << 200 << 2 << false << true;
        // Off as well, but with HardwareVer 0 the columns stay shown, so the expected columns do
        // not simply follow the check box.
        QTest::newRow("off, no ECU") << 0 << 0 << false << false;
    }
    void freezeFrame()
    {
        QFETCH(int, hw);
        QFETCH(int, freezeFrame);
        QFETCH(bool, checked);
        QFETCH(bool, columnsHidden);
        auto *table = get<QTableWidget>("m_GasDiagnosis_Tab");
        // The row before this one may have left columns hidden: "2 is off" does so, and the row
        // after it expects them shown.
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnHidden(c, false);
        setVersions(hw, 0, 0);
        setVar("Freeze_frame_C", freezeFrame);
        MainGUITestAccess::updateParaPageByVersion(*w(), hardwareText(hw, 0));
        QCOMPARE(get<QCheckBox>("m_gasDiaDisC_Cek")->isChecked(), checked);
        // The first two columns stay in every case; the freeze frame setting acts on those from
        // index 2 on.
        QVERIFY(!table->isColumnHidden(0));
        QVERIFY(!table->isColumnHidden(1));
        for (int c = 2; c < table->columnCount(); ++c)
            QCOMPARE(table->isColumnHidden(c), columnsHidden);
        QVERIFY(takeWrites().isEmpty());
    }

    void autoClearGroup_data()
    {
        QTest::addColumn<int>("autoClear");
        QTest::addColumn<bool>("shown");
        // Of the values 0 to 4, 1 and 3 show the group. 2 and 4 do not, so a plain test for "not
        // 0" would fail here.
        for (int v : {0, 1, 2, 3, 4})
            QTest::addRow("%d", v) << v << (v == 1 || v == 3);
    }
    void autoClearGroup()
    {
        QFETCH(int, autoClear);
        QFETCH(bool, shown);
        setVar("OBD_Fault_Auto_Clear_En", autoClear);
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.2.00"));
        QCOMPARE(!get("m_OthSetGroupBox_4")->isHidden(), shown);
    }

    void fixedSettings()
    {
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("-.-.-"));
        // One-byte variables: the boxes hold no more than a byte.
        QCOMPARE(get<QDoubleSpinBox>("m_ParaOBD_Adaptive_Ct_C")->maximum(), 25.5);
        // 255 is the largest value of one byte. The box above counts in tenths, so its limit is
        // 255 / 10 = 25.5.
        QCOMPARE(get<QSpinBox>("engineSBox")->maximum(), 255);
        setVar("Eng_hotstart_temp", 63);
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("-.-.-"));
        // The value is loaded unscaled, even with the text for no ECU.
        QCOMPARE(get<QSpinBox>("m_Eng_hotstart_temp")->value(), 63);
        QVERIFY(takeWrites().isEmpty());
    }

    // A later ECU of a smaller series: rows once shown stay, the lists
    // shrink again.
    void smallerEcuAfterLarger()
    {
        // The larger ECU has to come first. Nothing prepares the rows here, so what is shown after
        // the second update stems from the first.
        setVersions(830, 0, 372);
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.8.30"));
        QVERIFY(!get("m_4Cyl8Inj_En_Box")->isHidden());
        setVersions(200, 0, 312);
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("0.2.00"));
        // These two belong to groups marked 'A' for the 2 series in variant_data(): its update
        // neither shows nor hides them.
        QVERIFY(!get("m_4Cyl8Inj_En_Box")->isHidden());
        QVERIFY(!get("r_gasTimeN8")->isHidden());
        // The 7 entries of the 8 series are down to 4, since lists are refilled by every update
        // while such rows are left alone.
        QCOMPARE(get<QComboBox>("m_ParacylinderTypeC")->count(), 4);
    }
};

// The class is defined in this source file, so its moc code is included below, where the full
// definition is known.
QTEST_MAIN(TestVariants)
#include "tst_variants.moc"
