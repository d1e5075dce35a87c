// The parameter pages' plain controls: what a user's change writes into the
// ECU, what the refill shows for an ECU value, and that the refill writes
// nothing. One row per control of the binding table, against the real
// window with a link whose queue the test reads.

#include "BoundControls.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "ParamBinding.h"
#include "QueuedWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Checks the binding table in both directions on one main window that all tests share. For a
// user's change, a control is moved elsewhere under ProgramSet, then operated by key or click, and
// the single queued write is compared with kUserChanges. For a refill, a raw value goes into the
// mirror, refillFromTable runs, and the control is compared with kRefills while the queue must
// stay empty. everyRowIsTested ties both lists to the table, so a binding added without test rows
// fails. The warnings kept here are gathered while initTestCase starts the window and are judged
// later by noSlotWithoutItsSignal.
QStringList g_slotWarnings;

// Qt message handlers are plain functions without a context argument, so the result goes into a
// global list. Messages that do not match are not passed on, which is why the handler is installed
// just for the start of the window.
void recordSlotWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("connectSlotsByName")))
        g_slotWarnings << message;
}

// Gives the exact class name that metaObject()->className() must report, so an object of a derived
// class with its own meta-object would not match.
const char *className(ParamBinding::Kind kind)
{
    switch (kind) {
    case ParamBinding::IntSpin:
        return "QSpinBox";
    case ParamBinding::DoubleSpin:
        return "QDoubleSpinBox";
    case ParamBinding::Combo:
        return "QComboBox";
    case ParamBinding::Check:
        return "QCheckBox";
    case ParamBinding::Button:
        return "QPushButton";
    case ParamBinding::Slider:
        return "QSlider";
    }
    // Reached for a kind without a case. No widget class has an empty name, so everyRowIsBound
    // would then fail for that row.
    return "";
}

// A user's change of one control: a value typed into a box (committed with
// Return), a combo index reached with the arrow keys, "check"/"uncheck"
// for a check box, "click" for a button, "<from>:<key>" for a slider.
struct UserChange
{
    // The object name in the form, which ParamBinding::byObject uses to find the binding.
    const char *object;
    // How this text is read depends on the binding's kind, so the same "1" is typed into a spin
    // box but is an index for a combo.
    const char *input;
    const char *bytes; // the bytes written, in hex
};

const UserChange kUserChanges[] = {
    // Vehicle page.
    {"jetDrvVot", "7.3", "49"},
    {"jetIdenVot", "10.9", "6d"},
    {"jetTime", "1000", "03e8"},
    {"jetTime_4", "250", "00fa"},
    {"jetcutTime", "600", "0258"},
    {"InjCutdelayTime", "300", "012c"},
    {"InjSiuCurrWide", "20000", "4e20"},
    {"Filtertime_Soft", "45", "002d"},
    {"CrankTime", "50", "32"},
    {"CrankRate", "100", "64"},
    {"CrankRateP", "7", "07"},
    {"CrankRateM", "0", "00"},
    {"jetAngle", "90", "005a"},
    {"m_ParaspeedSignalTypeC1", "1", "01"},
    {"m_ParacrankshaftOutput", "2", "02"},
    {"m_ParacrankshaftOutputSig", "0", "00"},
    {"m_ParacrankshaftOutputSig", "1", "01"},
    {"m_ParacrankshaftOutputSig", "2", "05"},
    {"m_ParaInj_Fuel_Sequential_C", "2", "02"},
    {"m_ParastartStopFlagChkBox", "check", "01"},
    {"m_ParastartStopFlagChkBox", "uncheck", "00"},
    // Changeover page.
    {"m_ParafuelChangeTypeC", "1", "01"},
    {"m_ParafuelChangeEngSpeedC", "2500", "09c4"},
    {"m_ParacoolantTempMinC", "35", "23"},
    {"m_ParafuelChangeCoolantTempC", "-40", "d8"},
    {"m_ParafuelChangeCylC", "500", "01f4"},
    {"m_ParafuelChangeCylC_2", "120", "0078"},
    {"m_ParafuelChangeDelay", "12", "00002ee0"},
    {"m_ParaengSpeedMinC", "1500", "05dc"},
    {"m_ParaengSpeedMaxC", "6500", "1964"},
    {"m_ParagasPressureMinC", "1.1", "6e"},
    {"m_ParalowPressToOilDelay", "2.3", "08fc"},
    {"m_Inj_Add_Speed_Min", "1200", "04b0"},
    {"m_Inj_Add_Speed_Max", "9000", "2328"},
    {"m_Inj_Add_VSpeed_Min", "30", "1e"},
    {"m_Inj_Add_VSpeed_Max", "255", "ff"},
    {"m_Inj_Add_Wide", "1.1", "044c"},
    {"m_Inj_Add_Wide_Max", "4.1", "1004"},
    // Sensors and actuators page.
    {"m_ParagaspressSenserTypeC", "1", "01"},
    {"m_ParapressSenType", "3", "03"},
    {"m_ParacoolantTempSenserTypeC", "2", "02"},
    {"m_ParagasTempSenserTypeC", "3", "03"},
    {"m_ParagasCylinderValveCon", "1", "01"},
    {"m_ParaSwitch_Type_C", "0", "02"},
    {"m_ParaSwitch_Type_C", "1", "01"},
    {"m_ParaSwitch_Type_C", "2", "00"},
    {"railInjTpyeC", "3", "03"},
    {"m_Pararail_Hot", "5", "05"},
    {"m_ParagasLeakSensorConnetedDalayC", "1000", "03e8"},
    {"m_ParaInj_Gas_Time_Min_C", "2.3", "08fc"},
    {"m_ParaInj_Gas_Time_Min1_C", "0.7", "02bc"},
    {"m_ParaInj_Gas_Time_Map_C", "0.29", "1d"},
    {"m_ParaInj_Gas_Time_Max_C", "35", "88b8"},
    {"m_INJ1_Correct", "-50", "32"},
    {"m_INJ2_Correct", "0", "64"},
    {"m_INJ3_Correct", "25", "7d"},
    {"m_INJ4_Correct", "-1", "63"},
    {"m_INJ5_Correct", "-50", "32"},
    {"m_INJ5_Correct", "100", "c8"},
    {"m_INJ6_Correct", "100", "c8"},
    {"m_INJ7_Correct", "-17", "53"},
    {"m_INJ8_Correct", "60", "a0"},
    {"m_Coefficient_A_C", "2.01", "07da"},
    {"m_Coefficient_B_C", "0.55", "2d"},
    {"m_Coefficient_B_C", "-1", "c8"},
    {"m_Coefficient_B_C", "1", "00"},
    {"m_Inj_Plus_Wide_Max_C", "32.3", "00007e2c"},
    {"m_Inj_Plus_Wide_Min_C", "0.1", "00000064"},
    {"m_Inj_Rail_Press_Min", "0.3", "03"},
    {"m_Inj_Rail_Press_Max", "3.5", "23"},
    // Advanced page.
    {"m_ParainjFuelMuliModfyEnC", "check", "01"},
    {"m_ParainjFuelMuliWideC", "1.3", "0a28"},
    {"m_ACC_Fuel_Rich_En", "check", "01"},
    {"m_ACC_Fuel_Rich_Time", "2.3", "08fc"},
    {"m_ACC_Fuel_Rich_Ct", "50", "32"},
    {"m_Dece_ChangePetrol_En", "check", "01"},
    {"m_Dece_Change_Map", "0.57", "39"},
    {"m_Dece_Change_Rpm_Min", "1500", "05dc"},
    {"m_Dece_Change_Rpm_Max", "6000", "1770"},
    {"m_Eng_hotstart_temp", "45", "2d"},
    {"m_ParahotGasStartFlagChkBox", "check", "01"},
    {"m_ParagasCylinderValveConCChkBox", "check", "01"},
    {"m_4Cyl8Inj_En_Box", "uncheck", "00"},
    {"m_ECU_PowerOff_C_Box", "check", "01"},
    {"m_Force_Gas_Box", "check", "01"},
    // Correction-curve pages.
    {"m_ParainjGasTotalGain1C", "120", "0078"},
    {"m_ParaInj_Compensation_Time_C", "32.3", "00007e2c"},
    // Injector tests.
    {"injBtn_1", "click", "01"},
    {"injBtn_2", "click", "02"},
    {"injBtn_3", "click", "03"},
    {"injBtn_4", "click", "04"},
    {"injBtn_9", "click", "09"},
    // OBD page.
    {"m_OBDFailDiagnosisEN_Com", "3", "03"},
    {"m_OBDAutoClearEn_Box", "3", "03"},
    {"m_OBDAutoClearType_Box", "2", "02"},
    {"m_OBDFaultGetEN_Com", "0", "00"},
    {"m_OBDO2read_Con", "5", "05"},
    {"m_OBDAutoAdaptiveEn_Box", "1", "01"},
    {"m_OBDEnabletime_Box", "1", "01"},
    {"m_OBD_Speed_C", "95", "09"},
    {"m_OBD_Speed_C", "100", "0a"},
    {"m_ParaOBD_Adaptive_Min_C", "-25", "4b"},
    {"m_ParaOBD_Adaptive_Max_C", "25", "7d"},
    {"m_ParaOBD_Adaptive_Speed_C", "2500", "09c4"},
    {"m_ParaOBD_Adaptive_MaxMin_C", "30", "1e"},
    {"m_ParaOBD_Adaptive_Ct_C", "2.5", "19"},
    {"m_ParaOBD_Adaptive_Ct_C", "25.5", "ff"},
    {"m_OBD_Clear_Speed", "100:Right", "65"},
    {"m_OBD_Clear_Speed", "100:PageDown", "5a"},
};

// An ECU value in the mirror and what the refill shows for it: a box's
// value, a combo's index (-1 none), a check box's 1 or 0; "=" leaves the
// control as it was.
struct Refill
{
    // Found through ParamBinding::byVariable, unlike UserChange, which starts from the control.
    const char *variable;
    // The value as getVarValue returns it, signed where the variable is: -40 here, not the byte
    // d8.
    qint32 raw;
    // Kept as text so that "=" fits in the same column as the numbers.
    const char *shown;
};

// Reverses the scaling of the user's changes, with extra rows for values that have no exact
// display. 2500 shows as 2 and 35500 as 35, because those boxes hold whole units. Unknown choices
// differ by control: Speed_Signal_Type_C 5 selects nothing, Switch_Type_C 7 falls to index 2, and
// Eng_Crank_Out_Type_C 3 leaves the combo as it was. Any non-zero flag counts as checked, as in 7
// for Start_Stop_Flag_C.
const Refill kRefills[] = {
    // Vehicle page.
    {"Inj_Drv_Vot_C", 73, "7.3"},
    {"Petrol_Gas_Fix_En", 109, "10.9"},
    {"Inj_Precharge_Time", 1000, "1000"},
    {"Inj_Res_Time_Min_C", 250, "250"},
    {"Inj_Fuel_Pulling_Time_C", 600, "600"},
    {"Inj_Fuel_Siu_Delay_Time_C", 300, "300"},
    {"Inj_Fuel_Siu_Time_C", 20000, "20000"},
    {"Eng_Fuel_wide_Min_C", 45, "45"},
    {"Eng_Crank_Out_Wide_C", 50, "50"},
    {"Eng_Crank_Out_Rate_C", 100, "100"},
    {"Angle_step_num_p_C", 7, "7"},
    {"Angle_step_num_m_C", 3, "3"},
    {"Speed_Signal_Type_C", 1, "1"},
    {"Speed_Signal_Type_C", 5, "-1"},
    {"Crankshaft_Output_Dir_C", 2, "2"},
    {"Eng_Crank_Out_Type_C", 0, "0"},
    {"Eng_Crank_Out_Type_C", 1, "1"},
    {"Eng_Crank_Out_Type_C", 5, "2"},
    {"Eng_Crank_Out_Type_C", 3, "="},
    {"Inj_Fuel_Sequential_C", 2, "2"},
    {"Start_Stop_Flag_C", 1, "1"},
    {"Start_Stop_Flag_C", 7, "1"},
    {"Start_Stop_Flag_C", 0, "0"},
    // Changeover page.
    {"Fuel_Change_Type_C", 1, "1"},
    {"Fuel_Change_Eng_Speed_C", 2500, "2500"},
    {"Coolant_Temp_Min_C", 35, "35"},
    {"Fuel_Change_Coolant_Temp_C", -40, "-40"},
    {"Fuel_Change_Cyl_C", 500, "500"},
    {"Fuel_Change_Cyl_ToFuel_C", 120, "120"},
    {"Fuel_Change_Delay", 3000, "3"},
    {"Fuel_Change_Delay", 2500, "2"},
    {"Eng_Speed_Min_C", 1500, "1500"},
    {"Eng_Speed_Max_C", 6500, "6500"},
    {"Gas_Pressure_Min_C", 70, "0.7"},
    {"LowPress_Change_Delay", 2300, "2.3"},
    {"Inj_Add_Speed_Min", 1200, "1200"},
    {"Inj_Add_Speed_Max", 9000, "9000"},
    {"Inj_Add_VSpeed_Min", 30, "30"},
    {"Inj_Add_VSpeed_Max", 255, "255"},
    {"Inj_Add_Wide", 1100, "1.1"},
    {"Inj_Add_Wide_Max", 4100, "4.1"},
    // Sensors and actuators page.
    {"Gas_Press_Diff_Flag_C", 1, "1"},
    {"GasPress_Senser_Type_C", 3, "3"},
    {"Coolant_Temp_Senser_Type_C", 2, "2"},
    {"Gas_Temp_Senser_Type_C", 3, "3"},
    {"Gas_Temp_Senser_Type_C", 9, "-1"},
    {"GasCylinder_Valve_Con_C", 1, "1"},
    {"Switch_Type_C", 2, "0"},
    {"Switch_Type_C", 1, "1"},
    {"Switch_Type_C", 0, "2"},
    {"Switch_Type_C", 7, "2"},
    {"Rail_Inj_Tpye_C", 3, "3"},
    {"Eng_Rail_Hot_E_C", 5, "5"},
    {"Inj_Gasleak_Delay", 1000, "1000"},
    {"Inj_Gas_Time_Min_C", 2300, "2.3"},
    {"Inj_Gas_Time_Min1_C", 700, "0.7"},
    {"Inj_Gas_Time_Map_C", 29, "0.29"},
    {"Inj_Gas_Time_Max_C", 35500, "35"},
    {"INJ1_Correct", 50, "-50"},
    {"INJ2_Correct", 100, "0"},
    {"INJ3_Correct", 125, "25"},
    {"INJ4_Correct", 99, "-1"},
    {"INJ5_Correct", 130, "30"},
    {"INJ6_Correct", 200, "100"},
    {"INJ7_Correct", 83, "-17"},
    {"INJ8_Correct", 160, "60"},
    {"Coefficient_A_C", 2010, "2.01"},
    {"Coefficient_B_C", 0, "1"},
    {"Coefficient_B_C", 45, "0.55"},
    {"Coefficient_B_C", 200, "-1"},
    {"Inj_Plus_Wide_Max_C", 32300, "32.3"},
    {"Inj_Plus_Wide_Min_C", 100, "0.1"},
    {"Inj_Rail_Press_Min", 3, "0.3"},
    {"Inj_Rail_Press_Max", 35, "3.5"},
    // Advanced page.
    {"Inj_Muli_Plus_Con_En", 1, "1"},
    {"Inj_Fuel_Muli_Wide_C", 2600, "1.3"},
    {"ACC_Fuel_Rich_En", 1, "1"},
    {"ACC_Fuel_Rich_Fuel_Wide_C", 2300, "2.3"},
    {"ACC_Fuel_Rich_Ct_C", 50, "50"},
    {"Dece_ChangePetrol_En", 1, "1"},
    {"Dece_Change_Map", 57, "0.57"},
    {"Dece_Change_Rpm_Min", 1500, "1500"},
    {"Dece_Change_Rpm_Max", 6000, "6000"},
    {"Eng_hotstart_temp", 45, "45"},
    {"Hot_Gas_Start_Flag_C", 1, "1"},
    {"Gas_Full_Auto_Start_EN_C", 1, "1"},
    {"Inj_Con_Type_C", 1, "1"},
    {"ECU_PowerOff_C", 1, "1"},
    {"Force_Gas_En_C", 1, "1"},
    // Correction-curve pages.
    {"Inj_Gas_Total_Gain1_C", 120, "120"},
    {"Inj_Compensation_Time_C", 32300, "32.3"},
    // OBD page.
    {"en_ReqEOBD_C", 3, "3"},
    {"en_ReqEOBD_C", 7, "="},
    {"OBD_Fault_Auto_Clear_En", 3, "3"},
    {"OBD_Clear_Type", 2, "2"},
    {"OBD_Clear_Type", 4, "-1"},
    {"en_ReqPetrolDTC", 0, "0"},
    {"en_ReqPetrolDTC", 1, "1"},
    {"en_ReqPetrolDTC", 5, "1"},
    {"OBD_O2_En", 5, "5"},
    {"OBD_Adaptive_En_C", 1, "1"},
    {"OBDEnabletime_C", 1, "1"},
    {"OBD_Speed_C", 9, "90"},
    {"OBD_Speed_C", 25, "250"},
    {"OBD_Adaptive_Min_C", 75, "-25"},
    {"OBD_Adaptive_Max_C", 125, "25"},
    {"OBD_Adaptive_Speed_C", 2500, "2500"},
    {"OBD_Adaptive_MaxMin_C", 30, "30"},
    {"OBD_Adaptive_Ct_C", 25, "2.5"},
    {"OBD_Clear_Period", 120, "120"},
};

} // namespace

// The controls keep their values from test to test, since init empties just the write queue. A
// test must therefore bring its control to a known start before it acts.
class TestParamBindings : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedWindow> m_q;
    MainGUI *w() const { return m_q->window(); }
    CCPAgreement *ccp() const { return m_q->ccp(); }

    // Searches the window's whole object tree and returns null when the name does not exist.
    // everyRowIsBound makes sure that a bound name occurs exactly once, so the object found is the
    // right one.
    QWidget *control(const char *object) const
    {
        return w()->findChild<QWidget *>(QLatin1String(object));
    }
    // value() returns a default VarInfo for an unknown name instead of failing, so everyRowIsBound
    // checks with contains() that the table has each bound variable.
    VarInfo var(const char *name) const
    {
        return CcpTestAccess::table(*ccp()).value(QLatin1String(name));
    }
    // Returns the queued writes and removes them, so calling it without using the result discards
    // what the preparation caused.
    QList<MemoryWrite> takeWrites() { return m_q->takeWrites(); }
    // Sets a control as the program does (no write may follow).
    void programSet(QWidget *c, double value)
    {
        // The guard lives until the function returns, so the change signal raised by the setter
        // below still falls inside it and the handlers take it for the program's change. A push
        // button matches none of the branches and is left alone.
        MainGUI::ProgramSet setting(w());
        if (auto *box = qobject_cast<QDoubleSpinBox *>(c))
            box->setValue(value);
        else if (auto *box = qobject_cast<QSpinBox *>(c))
            box->setValue(int(value));
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            combo->setCurrentIndex(int(value));
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            check->setChecked(value != 0);
        else if (auto *slider = qobject_cast<QSlider *>(c))
            slider->setValue(int(value));
    }
    // A value for the control other than `value`, within its range.
    static double otherValue(QWidget *c, double value)
    {
        // Qt sends no change signal when a control is set to the value it already has, so a test
        // has to start somewhere else. The minimum serves for that, or the maximum when the
        // minimum is the value to avoid.
        if (auto *box = qobject_cast<QDoubleSpinBox *>(c))
            return value == box->minimum() ? box->maximum() : box->minimum();
        if (auto *box = qobject_cast<QSpinBox *>(c))
            return value == box->minimum() ? box->maximum() : box->minimum();
        // Index 1 is avoided with 0 and all others with 1, so a refill that expects -1 starts from
        // 1.
        if (qobject_cast<QComboBox *>(c))
            return value == 1 ? 0 : 1;
        if (qobject_cast<QCheckBox *>(c))
            return value != 0 ? 0 : 1;
        // A slider gets 0, which setValue moves into its range. The slider's refill row expects
        // 120, so the control still has to move.
        return 0;
    }

private slots:
    void initTestCase()
    {
        // Widgets take up the default locale when they are created, so this comes before the
        // window. With a decimal comma the typed "7.3" would not be read as 7.3.
        QLocale::setDefault(QLocale::c());
        // The form's slots are connected by name while the window is built, so the handler must be
        // in place before that.
        const QtMessageHandler previous = qInstallMessageHandler(recordSlotWarnings);
        m_q.reset(new QueuedWindow);
        const bool started = m_q->start();
        // The old handler goes back before the result is checked, because a failing QVERIFY2
        // returns at once and would leave the recording handler installed.
        qInstallMessageHandler(previous);
        QVERIFY2(started, qPrintable(m_q->fixture().errorString()));
        // The choice lists of the plain pages.
        MainGUITestAccess::updateParaPageByVersion(*w(), QStringLiteral("-.-.-"));
        takeWrites();
    }
    void cleanupTestCase() { m_q.reset(); }
    void init() { takeWrites(); }

    // Every row names one object of the form, of its kind, and the form
    // binds the row's slot by name.
    void everyRowIsBound_data()
    {
        QTest::addColumn<int>("row");
        // The row index is the test data and the object name is the tag, so a failure names the
        // control.
        for (size_t i = 0; i < ParamBinding::table().size(); ++i)
            QTest::newRow(ParamBinding::table()[i].object) << int(i);
    }
    // Checks what the other tests take for granted about a binding. The last comparison is between
    // addresses: if two refilled rows shared a variable, byVariable could return just one of them
    // and the other row would fail.
    void everyRowIsBound()
    {
        QFETCH(int, row);
        const ParamBinding &b = ParamBinding::table()[size_t(row)];
        const QList<QWidget *> named = w()->findChildren<QWidget *>(QLatin1String(b.object));
        // With two objects of one name, findChild would return whichever it meets first, and a
        // test could operate the wrong control.
        QCOMPARE(named.size(), 1);
        QCOMPARE(named.first()->metaObject()->className(), className(b.kind));
        // Connecting by name needs a slot with exactly this signature; indexOfSlot returns -1 when
        // the window has none.
        QVERIFY2(w()->metaObject()->indexOfSlot(b.slotSignature().constData()) >= 0,
                 b.slotSignature().constData());
        QVERIFY2(CcpTestAccess::table(*ccp()).contains(QLatin1String(b.variable)), b.variable);
        // The refill finds a control by its variable: one per variable.
        if (b.refilled && b.kind != ParamBinding::Button)
            QCOMPARE(ParamBinding::byVariable(b.variable), &b);
    }

    // Qt warns when a slot named for automatic connection finds no matching object and signal, and
    // that slot would then stay silent. The list was filled in initTestCase, and comparing it with
    // an empty one prints a stray warning on failure.
    void noSlotWithoutItsSignal() { QCOMPARE(g_slotWarnings, QStringList()); }

    // The test tables below hold every row of the binding table.
    void everyRowIsTested()
    {
        // Walks the binding table and not the test lists, so a missing test row is noticed.
        // qstrcmp compares the text, since equal names in two tables need not share an address.
        for (const ParamBinding &b : ParamBinding::table()) {
            bool changed = false;
            for (const UserChange &u : kUserChanges)
                changed = changed || qstrcmp(u.object, b.object) == 0;
            QVERIFY2(changed, b.object);
            // A button shows no value, and a binding such as that of jetAngle is not refilled, so
            // these need no row in kRefills.
            if (!b.refilled || b.kind == ParamBinding::Button)
                continue;
            bool refilled = false;
            for (const Refill &r : kRefills)
                refilled = refilled || qstrcmp(r.variable, b.variable) == 0;
            QVERIFY2(refilled, b.variable);
        }
    }

    void userChange_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("bytes");
        // The tag includes the input because one control may have several rows, as
        // "m_Coefficient_B_C -1" and "m_Coefficient_B_C 1". fromHex turns "03e8" into the two
        // bytes 03 and e8.
        for (const UserChange &u : kUserChanges) {
            QTest::addRow("%s %s", u.object, u.input)
                << QString::fromLatin1(u.object) << QString::fromUtf8(u.input)
                << QByteArray::fromHex(u.bytes);
        }
    }
    // Each kind is first moved away from its target and the queue emptied. The input then goes
    // through key or click events outside ProgramSet, so the handler sees a user's change, and one
    // write must follow.
    void userChange()
    {
        QFETCH(QString, object);
        QFETCH(QString, input);
        QFETCH(QByteArray, bytes);
        const ParamBinding *b = ParamBinding::byObject(object.toLatin1().constData());
        QVERIFY(b);
        QWidget *c = control(b->object);
        QVERIFY(c);

        switch (b->kind) {
        case ParamBinding::IntSpin:
        case ParamBinding::DoubleSpin: {
            // The common base class offers selectAll for both kinds of box.
            auto *box = qobject_cast<QAbstractSpinBox *>(c);
            // Starting at another value makes the typed one a real change; entering the number
            // already shown would not have to write.
            programSet(c, otherValue(c, input.toDouble()));
            takeWrites();
            // Selects the old text so that the typed digits replace it instead of being added to
            // it.
            box->selectAll();
            // The keys arrive one by one, so "1000" passes through 1, 10 and 100. The single write
            // expected at the end proves that these steps write nothing and that Return writes
            // once.
            QTest::keyClicks(box, input);
            QTest::keyClick(box, Qt::Key_Return);
            // Read back before the bytes are compared, so that a box which refused or clamped the
            // text is told apart from a wrong conversion.
            QCOMPARE(BoundControls::shownBy(c), input.toDouble());
            break;
        }
        case ParamBinding::Combo: {
            auto *combo = qobject_cast<QComboBox *>(c);
            const int target = input.toInt();
            // An index past the end could not be reached with a key, so a short choice list fails
            // here with a clear cause.
            QVERIFY(target < combo->count());
            // Starts next to the target so that one key press reaches it: for target 0 from 1 with
            // Up, for target 3 from 2 with Down. A longer way would write once for each index
            // passed.
            const int from = target == 0 ? 1 : target - 1;
            programSet(c, from);
            takeWrites();
            QTest::keyClick(combo, target > from ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(combo->currentIndex(), target);
            break;
        }
        case ParamBinding::Check: {
            auto *check = qobject_cast<QCheckBox *>(c);
            const bool checked = input == QLatin1String("check");
            // The box starts in the opposite state, because click() toggles whatever it finds.
            programSet(c, checked ? 0 : 1);
            takeWrites();
            check->click();
            QCOMPARE(check->isChecked(), checked);
            break;
        }
        case ParamBinding::Button:
            // A button has no state to prepare, and init has already emptied the queue.
            qobject_cast<QPushButton *>(c)->click();
            break;
        case ParamBinding::Slider: {
            // "100:PageDown" splits into the start value 100 and the key. The page step of 10
            // leads to 90, which is the expected 5a.
            const QStringList parts = input.split(QLatin1Char(':'));
            programSet(c, parts.at(0).toInt());
            takeWrites();
            QTest::keyClick(
                c, parts.at(1) == QLatin1String("Right") ? Qt::Key_Right : Qt::Key_PageDown);
            break;
        }
        }
        const VarInfo v = var(b->variable);
        // Compares the width first, so an expectation of the wrong length is reported as such and
        // not as a wrong write.
        QCOMPARE(bytes.size(), v.byte);
        const QList<MemoryWrite> writes = takeWrites();
        // The list must hold this one write: a second write, or one to another address, fails as
        // well.
        QVERIFY2(writes == QList<MemoryWrite>({{v.addr, bytes}}),
                 describeWrites(writes).constData());
    }

    void refill_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        for (const Refill &r : kRefills) {
            // The raw value belongs in the tag, since a variable like Switch_Type_C has several
            // rows.
            QTest::addRow("%s %d", r.variable, int(r.raw))
                << QString::fromLatin1(r.variable) << int(r.raw) << QString::fromLatin1(r.shown);
        }
    }
    // Puts the raw value in the mirror, starts the control somewhere else, and then expects one
    // change signal and no write. For a row marked "=" the control must stay where it was started.
    void refill()
    {
        QFETCH(QString, variable);
        QFETCH(int, raw);
        QFETCH(QString, shown);
        const QByteArray name = variable.toLatin1();
        const ParamBinding *b = ParamBinding::byVariable(name.constData());
        QVERIFY(b);
        QWidget *c = control(b->object);
        QVERIFY(c);
        ccp()->writeVarValue(variable, raw);
        // Makes sure the mirror holds the raw value, sign included, before the display is judged
        // by it.
        QCOMPARE(ccp()->getVarValue(variable), raw);
        const bool unchanged = shown == QLatin1String("=");
        // A "=" row has no number to expect, so 1 stands in and otherValue picks 0 for the combo.
        // After the refill the index must still be 0.
        const double expected = unchanged ? 1 : shown.toDouble();
        const double before = otherValue(c, expected);
        programSet(c, before);
        takeWrites();

        // The refill sets the control without blocking its signals.
        const char *signal = b->kind == ParamBinding::Combo ? SIGNAL(currentIndexChanged(int))
            : b->kind == ParamBinding::Check                ? SIGNAL(toggled(bool))
            : b->kind == ParamBinding::DoubleSpin           ? SIGNAL(valueChanged(double))
                                                            : SIGNAL(valueChanged(int));
        // The spy needs the signal of the control's own class; the last branch above serves
        // integer boxes and sliders alike.
        QSignalSpy changes(c, signal);
        // The return value tells whether the refill set the control, so it is false for the "="
        // rows although the variable has a binding.
        QCOMPARE(MainGUITestAccess::refillFromTable(*w(), name.constData()), !unchanged);
        QCOMPARE(BoundControls::shownBy(c), unchanged ? before : expected);
        // One signal shows that the control was set once and that its signals were left on, so the
        // empty queue below is the handlers' doing.
        QCOMPARE(changes.count(), unchanged ? 0 : 1);
        const QList<MemoryWrite> writes = takeWrites();
        QVERIFY2(writes.isEmpty(), describeWrites(writes).constData());
        // A delay of 2500 is shown as 2. If that went back into the mirror, 2500 would turn into
        // 2000.
        QCOMPARE(ccp()->getVarValue(variable), raw);
    }

    // The injection angle is never shown from the ECU.
    void refillLeavesUnshownControls()
    {
        auto *angle = w()->findChild<QDoubleSpinBox *>(QStringLiteral("jetAngle"));
        programSet(angle, 45);
        ccp()->writeVarValue(QStringLiteral("Inj_Gas_Adv_Agle_C"), 120);
        // The binding exists but is marked as not refilled, so the call must report false and
        // leave the angle at 45. A name without a binding has to give the same answer.
        QVERIFY(!MainGUITestAccess::refillFromTable(*w(), "Inj_Gas_Adv_Agle_C"));
        QVERIFY(!MainGUITestAccess::refillFromTable(*w(), "No_Such_Variable"));
        QCOMPARE(angle->value(), 45.0);
    }

    // A value the box cannot show is not the ECU's: shown, never written.
    void clampedRefillWritesNothing_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("shown");
        // 400000 would be 400 in the box's unit, and the box stops at 250.
        QTest::newRow("above the box") << "Fuel_Change_Delay" << 400000 << 250.0;
        // 1000 would be 1, and the box starts at 30.
        QTest::newRow("below the box") << "Inj_Gas_Time_Max_C" << 1000 << 30.0;
        // 84 would be 0.84, and the box shows one decimal.
        QTest::newRow("finer than the box") << "Gas_Pressure_Min_C" << 84 << 0.8;
    }
    void clampedRefillWritesNothing()
    {
        QFETCH(QString, variable);
        QFETCH(int, raw);
        QFETCH(double, shown);
        const QByteArray name = variable.toLatin1();
        QWidget *c = control(ParamBinding::byVariable(name.constData())->object);
        // The start value differs from the one expected, so the refill really changes the box and
        // its handler gets the chance to write.
        programSet(c, otherValue(c, shown));
        ccp()->writeVarValue(variable, raw);
        takeWrites();
        // A clamped value still counts as shown, so the result is true here, unlike for a binding
        // that is not refilled.
        QVERIFY(MainGUITestAccess::refillFromTable(*w(), name.constData()));
        QCOMPARE(BoundControls::shownBy(c), shown);
        QVERIFY(takeWrites().isEmpty());
        // The mirror must still hold the 400000 of the first row; writing back what the box shows
        // would make it 250000.
        QCOMPARE(ccp()->getVarValue(variable), raw);
    }

    // Each click writes the state the box has after it.
    void checkBoxWritesItsNewState()
    {
        auto *box = w()->findChild<QCheckBox *>(QStringLiteral("m_ParainjFuelMuliModfyEnC"));
        // From the unchecked state, three clicks must write 1, 0 and 1. A handler that wrote the
        // state before the click would give 0, 1, 0.
        programSet(box, 0);
        const VarInfo v = var("Inj_Muli_Plus_Con_En");
        QList<MemoryWrite> writes;
        for (int i = 0; i < 3; ++i) {
            box->click();
            // Collected after each click and appended, which keeps the writes in the order of the
            // clicks.
            writes += takeWrites();
        }
        const QList<MemoryWrite> expected
            = {{v.addr, QByteArray(1, 1)}, {v.addr, QByteArray(1, 0)}, {v.addr, QByteArray(1, 1)}};
        QVERIFY2(writes == expected, describeWrites(writes).constData());
    }

    // The test buttons of cylinders 5 to 8 have no test code.
    void unboundTestButtonsWriteNothing()
    {
        // kUserChanges covers buttons 1 to 4 and 9. These four must exist in the form, as the
        // pointer found is used directly, and their clicks must leave the queue empty.
        for (const char *name : {"injBtn_5", "injBtn_6", "injBtn_7", "injBtn_8"}) {
            w()->findChild<QPushButton *>(QLatin1String(name))->click();
            QVERIFY2(takeWrites().isEmpty(), name);
        }
    }

    // The minimum gas time is the user's also while an OBD fault clear runs.
    void minimumGasTimeDuringObdClear()
    {
        auto *box = w()->findChild<QDoubleSpinBox *>(QStringLiteral("m_ParaInj_Gas_Time_Min_C"));
        programSet(box, 1.0);
        // A count other than 0 stands for a fault clear in progress; the box must accept and write
        // the user's value regardless.
        MainGUITestAccess::setObdClearCnt(*w(), 30);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1.7"));
        QTest::keyClick(box, Qt::Key_Return);
        // Put back before the comparison, because a failing check returns at once and would leave
        // the count set for whatever runs next.
        MainGUITestAccess::setObdClearCnt(*w(), 0);
        const QList<MemoryWrite> writes = takeWrites();
        // 1.7 is stored in thousandths: 1700, or 06a4 in two bytes. It must be the only write.
        const QList<MemoryWrite> expected
            = {{var("Inj_Gas_Time_Min_C").addr, QByteArray::fromHex("06a4")}};
        QVERIFY2(writes == expected, describeWrites(writes).constData());
    }
};

// The tests run in the order of their declaration, with initTestCase first, so the warnings are
// complete before noSlotWithoutItsSignal looks at them.
QTEST_MAIN(TestParamBindings)
#include "tst_parambindings.moc"
