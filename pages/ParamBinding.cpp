/*
 * Converts between what a control on the parameter pages shows and the raw value its ECU variable
 * holds, driven by one constant table with a row per control. A user's change goes from the
 * control's object name through byObject to written, which yields the number to store. A refill
 * goes the other way, from the variable's name through byVariable to shown. Both directions read
 * the same mul, div, offset and index map of the row, so changing one of these changes writing and
 * refilling together. An empty result from either direction tells the caller to leave the variable
 * or the control alone.
 */
#include "ParamBinding.h"

#include <QByteArray>

#include <cmath>
#include <cstring>

namespace {

using B = ParamBinding;

// "标准" writes 2, "类型2" 1, "液晶" 0; anything else counts as "标准".
const B::IndexMap kSwitchType = {3, {{2, 1, 0}}, 2, 2};
// T511-13, T511-17 and T518 are the device codes 0, 1 and 5.
const B::IndexMap kAdvanceDevice = {3, {{0, 1, 5}}, B::NoValue, B::NoValue};
// The four ways of reading OBD faults; a stored value beyond them leaves the
// choice as it is.
const B::IndexMap kObdDiagnosis = {4, {{0, 1, 2, 3}}, B::NoValue, B::NoValue};
// Reading petrol faults is on for any value but 0.
const B::IndexMap kPetrolFaults = {2, {{0, 1}}, B::NoValue, 1};

// These texts are pasted unchanged into slot names by slotSignature, so each has to match the Qt
// signal's signature to the letter, with the argument type and without spaces.
const char *const kInt = "valueChanged(int)";
const char *const kDouble = "valueChanged(double)";
const char *const kActivated = "activated(int)";
const char *const kIndexChanged = "currentIndexChanged(int)";
const char *const kChecked = "clicked(bool)";
const char *const kClicked = "clicked()";

// Rows are positional: after the kind come mul, div, offset, rounding, index map and refilled. A
// row that needs a map therefore spells out 1, 1, 0 and B::Nearest first. Both lookups take the
// first match from the top, so object names must be unique, and so must the variables of refilled
// rows other than buttons. The vector is filled during static initialisation, so a static
// initialiser in another source file must not rely on it.
const std::vector<ParamBinding> kTable = {
    // Vehicle page.
    {"jetDrvVot", kDouble, "Inj_Drv_Vot_C", B::DoubleSpin, 10},
    // The recognition voltage, not the enable flag of the same name.
    {"jetIdenVot", kDouble, "Petrol_Gas_Fix_En", B::DoubleSpin, 10},
    {"jetTime", kInt, "Inj_Precharge_Time", B::IntSpin},
    {"jetTime_4", kInt, "Inj_Res_Time_Min_C", B::IntSpin},
    {"jetcutTime", kInt, "Inj_Fuel_Pulling_Time_C", B::IntSpin},
    {"InjCutdelayTime", kInt, "Inj_Fuel_Siu_Delay_Time_C", B::IntSpin},
    {"InjSiuCurrWide", kInt, "Inj_Fuel_Siu_Time_C", B::IntSpin},
    {"Filtertime_Soft", kInt, "Eng_Fuel_wide_Min_C", B::IntSpin},
    {"CrankTime", kInt, "Eng_Crank_Out_Wide_C", B::IntSpin},
    {"CrankRate", kInt, "Eng_Crank_Out_Rate_C", B::IntSpin},
    {"CrankRateP", kInt, "Angle_step_num_p_C", B::IntSpin},
    {"CrankRateM", kInt, "Angle_step_num_m_C", B::IntSpin},
    // Degrees as they are; the pages never show the ECU's angle.
    {"jetAngle", kDouble, "Inj_Gas_Adv_Agle_C", B::DoubleSpin, 1, 1, 0, B::Nearest, nullptr, false},
    {"m_ParaspeedSignalTypeC1", kActivated, "Speed_Signal_Type_C", B::Combo},
    {"m_ParacrankshaftOutput", kActivated, "Crankshaft_Output_Dir_C", B::Combo},
    {"m_ParacrankshaftOutputSig", kActivated, "Eng_Crank_Out_Type_C", B::Combo, 1, 1, 0, B::Nearest,
     &kAdvanceDevice},
    {"m_ParaInj_Fuel_Sequential_C", kActivated, "Inj_Fuel_Sequential_C", B::Combo},
    {"m_ParastartStopFlagChkBox", kChecked, "Start_Stop_Flag_C", B::Check},

    // Changeover page.
    {"m_ParafuelChangeTypeC", kActivated, "Fuel_Change_Type_C", B::Combo},
    {"m_ParafuelChangeEngSpeedC", kInt, "Fuel_Change_Eng_Speed_C", B::IntSpin},
    {"m_ParacoolantTempMinC", kInt, "Coolant_Temp_Min_C", B::IntSpin},
    {"m_ParafuelChangeCoolantTempC", kInt, "Fuel_Change_Coolant_Temp_C", B::IntSpin},
    {"m_ParafuelChangeCylC", kInt, "Fuel_Change_Cyl_C", B::IntSpin},
    {"m_ParafuelChangeCylC_2", kInt, "Fuel_Change_Cyl_ToFuel_C", B::IntSpin},
    // Seconds on the page, milliseconds in the ECU.
    {"m_ParafuelChangeDelay", kInt, "Fuel_Change_Delay", B::IntSpin, 1000},
    {"m_ParaengSpeedMinC", kInt, "Eng_Speed_Min_C", B::IntSpin},
    {"m_ParaengSpeedMaxC", kInt, "Eng_Speed_Max_C", B::IntSpin},
    {"m_ParagasPressureMinC", kDouble, "Gas_Pressure_Min_C", B::DoubleSpin, 100},
    {"m_ParalowPressToOilDelay", kDouble, "LowPress_Change_Delay", B::DoubleSpin, 1000},
    {"m_Inj_Add_Speed_Min", kInt, "Inj_Add_Speed_Min", B::IntSpin},
    {"m_Inj_Add_Speed_Max", kInt, "Inj_Add_Speed_Max", B::IntSpin},
    {"m_Inj_Add_VSpeed_Min", kInt, "Inj_Add_VSpeed_Min", B::IntSpin},
    {"m_Inj_Add_VSpeed_Max", kInt, "Inj_Add_VSpeed_Max", B::IntSpin},
    {"m_Inj_Add_Wide", kDouble, "Inj_Add_Wide", B::DoubleSpin, 1000},
    {"m_Inj_Add_Wide_Max", kDouble, "Inj_Add_Wide_Max", B::DoubleSpin, 1000},

    // Sensors and actuators page.
    {"m_ParagaspressSenserTypeC", kActivated, "Gas_Press_Diff_Flag_C", B::Combo},
    {"m_ParapressSenType", kActivated, "GasPress_Senser_Type_C", B::Combo},
    {"m_ParacoolantTempSenserTypeC", kActivated, "Coolant_Temp_Senser_Type_C", B::Combo},
    {"m_ParagasTempSenserTypeC", kActivated, "Gas_Temp_Senser_Type_C", B::Combo},
    {"m_ParagasCylinderValveCon", kActivated, "GasCylinder_Valve_Con_C", B::Combo},
    {"m_ParaSwitch_Type_C", kActivated, "Switch_Type_C", B::Combo, 1, 1, 0, B::Nearest,
     &kSwitchType},
    {"railInjTpyeC", kActivated, "Rail_Inj_Tpye_C", B::Combo},
    {"m_Pararail_Hot", kActivated, "Eng_Rail_Hot_E_C", B::Combo},
    {"m_ParagasLeakSensorConnetedDalayC", kInt, "Inj_Gasleak_Delay", B::IntSpin},
    {"m_ParaInj_Gas_Time_Min_C", kDouble, "Inj_Gas_Time_Min_C", B::DoubleSpin, 1000},
    {"m_ParaInj_Gas_Time_Min1_C", kDouble, "Inj_Gas_Time_Min1_C", B::DoubleSpin, 1000},
    {"m_ParaInj_Gas_Time_Map_C", kDouble, "Inj_Gas_Time_Map_C", B::DoubleSpin, 100},
    {"m_ParaInj_Gas_Time_Max_C", kInt, "Inj_Gas_Time_Max_C", B::IntSpin, 1000},
    // Corrections of -50 % to +100 % are stored from 50 to 200.
    {"m_INJ1_Correct", kInt, "INJ1_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ2_Correct", kInt, "INJ2_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ3_Correct", kInt, "INJ3_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ4_Correct", kInt, "INJ4_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ5_Correct", kInt, "INJ5_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ6_Correct", kInt, "INJ6_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ7_Correct", kInt, "INJ7_Correct", B::IntSpin, 1, 1, 100},
    {"m_INJ8_Correct", kInt, "INJ8_Correct", B::IntSpin, 1, 1, 100},
    {"m_Coefficient_A_C", kDouble, "Coefficient_A_C", B::DoubleSpin, 1000},
    // B from -1 to 1 is stored as 100 - 100 B, from 200 down to 0.
    {"m_Coefficient_B_C", kDouble, "Coefficient_B_C", B::DoubleSpin, -100, 1, 100},
    {"m_Inj_Plus_Wide_Max_C", kDouble, "Inj_Plus_Wide_Max_C", B::DoubleSpin, 1000},
    {"m_Inj_Plus_Wide_Min_C", kDouble, "Inj_Plus_Wide_Min_C", B::DoubleSpin, 1000},
    {"m_Inj_Rail_Press_Min", kDouble, "Inj_Rail_Press_Min", B::DoubleSpin, 10},
    {"m_Inj_Rail_Press_Max", kDouble, "Inj_Rail_Press_Max", B::DoubleSpin, 10},

    // Advanced page.
    {"m_ParainjFuelMuliModfyEnC", kClicked, "Inj_Muli_Plus_Con_En", B::Check},
    {"m_ParainjFuelMuliWideC", kDouble, "Inj_Fuel_Muli_Wide_C", B::DoubleSpin, 2000},
    {"m_ACC_Fuel_Rich_En", kChecked, "ACC_Fuel_Rich_En", B::Check},
    {"m_ACC_Fuel_Rich_Time", kDouble, "ACC_Fuel_Rich_Fuel_Wide_C", B::DoubleSpin, 1000},
    {"m_ACC_Fuel_Rich_Ct", kDouble, "ACC_Fuel_Rich_Ct_C", B::DoubleSpin},
    {"m_Dece_ChangePetrol_En", kChecked, "Dece_ChangePetrol_En", B::Check},
    {"m_Dece_Change_Map", kDouble, "Dece_Change_Map", B::DoubleSpin, 100},
    {"m_Dece_Change_Rpm_Min", kDouble, "Dece_Change_Rpm_Min", B::DoubleSpin},
    {"m_Dece_Change_Rpm_Max", kDouble, "Dece_Change_Rpm_Max", B::DoubleSpin},
    {"m_Eng_hotstart_temp", kInt, "Eng_hotstart_temp", B::IntSpin},
    {"m_ParahotGasStartFlagChkBox", kChecked, "Hot_Gas_Start_Flag_C", B::Check},
    {"m_ParagasCylinderValveConCChkBox", kChecked, "Gas_Full_Auto_Start_EN_C", B::Check},
    {"m_4Cyl8Inj_En_Box", kChecked, "Inj_Con_Type_C", B::Check},
    {"m_ECU_PowerOff_C_Box", kChecked, "ECU_PowerOff_C", B::Check},
    {"m_Force_Gas_Box", kChecked, "Force_Gas_En_C", B::Check},

    // Correction-curve pages.
    {"m_ParainjGasTotalGain1C", kDouble, "Inj_Gas_Total_Gain1_C", B::DoubleSpin},
    {"m_ParaInj_Compensation_Time_C", kDouble, "Inj_Compensation_Time_C", B::DoubleSpin, 1000},

    // Injector tests on the diagnosis page: each button writes its test code.
    {"injBtn_1", kClicked, "Ecu_test_Flag", B::Button, 1, 1, 1},
    {"injBtn_2", kClicked, "Ecu_test_Flag", B::Button, 1, 1, 2},
    {"injBtn_3", kClicked, "Ecu_test_Flag", B::Button, 1, 1, 3},
    {"injBtn_4", kClicked, "Ecu_test_Flag", B::Button, 1, 1, 4},
    {"injBtn_9", kClicked, "Ecu_test_Flag", B::Button, 1, 1, 9},

    // OBD page. The auto-clear, petrol-fault and adaptive choices and the
    // clear-speed slider have rows here for their value; their slots also
    // lay out the rows that depend on them.
    {"m_OBDFailDiagnosisEN_Com", kActivated, "en_ReqEOBD_C", B::Combo, 1, 1, 0, B::Nearest,
     &kObdDiagnosis},
    {"m_OBDAutoClearEn_Box", kIndexChanged, "OBD_Fault_Auto_Clear_En", B::Combo},
    {"m_OBDAutoClearType_Box", kIndexChanged, "OBD_Clear_Type", B::Combo},
    {"m_OBDFaultGetEN_Com", kIndexChanged, "en_ReqPetrolDTC", B::Combo, 1, 1, 0, B::Nearest,
     &kPetrolFaults},
    {"m_OBDO2read_Con", kIndexChanged, "OBD_O2_En", B::Combo},
    {"m_OBDAutoAdaptiveEn_Box", kActivated, "OBD_Adaptive_En_C", B::Combo},
    {"m_OBDEnabletime_Box", kActivated, "OBDEnabletime_C", B::Combo},
    // Milliseconds on the page, the ECU counts 10 ms steps.
    {"m_OBD_Speed_C", kInt, "OBD_Speed_C", B::IntSpin, 1, 10, 0, B::TowardZero},
    // Percent limits stored 100 higher.
    {"m_ParaOBD_Adaptive_Min_C", kDouble, "OBD_Adaptive_Min_C", B::DoubleSpin, 1, 1, 100,
     B::TowardZero},
    {"m_ParaOBD_Adaptive_Max_C", kDouble, "OBD_Adaptive_Max_C", B::DoubleSpin, 1, 1, 100,
     B::TowardZero},
    {"m_ParaOBD_Adaptive_Speed_C", kDouble, "OBD_Adaptive_Speed_C", B::DoubleSpin},
    {"m_ParaOBD_Adaptive_MaxMin_C", kDouble, "OBD_Adaptive_MaxMin_C", B::DoubleSpin},
    // Seconds on the page, tenths in the ECU.
    {"m_ParaOBD_Adaptive_Ct_C", kDouble, "OBD_Adaptive_Ct_C", B::DoubleSpin, 10},
    {"m_OBD_Clear_Speed", kInt, "OBD_Clear_Period", B::Slider},
};

} // namespace

// The kind decides which fields count: only the numeric kinds use mul, div and rounding, a button
// uses offset alone, and a combo uses its index map if it has one.
std::optional<double> ParamBinding::written(double shown) const
{
    // Infinity and NaN would pass through the rounding below unchanged and reach the caller as a
    // value to write, so they end here.
    if (!std::isfinite(shown))
        return std::nullopt;
    switch (kind) {
    case Check:
        return shown != 0 ? 1 : 0;
    // The control's state is ignored; the row for injBtn_9 gives 9 whatever value is passed in.
    case Button:
        return offset;
    case Combo: {
        // -1: the combo has no entry chosen.
        if (shown < 0)
            return std::nullopt;
        // The index arrives as a double, so it is cut to a whole number before it is compared with
        // count and used as an array subscript.
        const double index = std::trunc(shown);
        if (!indexMap)
            return index;
        // With kAdvanceDevice, index 2 writes 5. The array has room for four values, but those
        // from count on are just zero filling, so count is the limit and not the array's size.
        if (index < indexMap->count)
            return indexMap->written[size_t(index)];
        // Index 4 with kObdDiagnosis writes nothing, while index 3 with kSwitchType falls back to
        // 2. As NoValue is -1, a map cannot use -1 as a real fallback.
        if (indexMap->otherWrites == NoValue)
            return std::nullopt;
        return indexMap->otherWrites;
    }
    case IntSpin:
    case DoubleSpin:
    case Slider:
        break;
    }
    // Everything is computed in double, because shown is one, so the division keeps its fraction
    // until the rounding. The offset is added before rounding, which matters for TowardZero: -0.5
    // with offset 100 gives 99.5 and is stored as 99, whereas cutting first would give 100. 1234
    // ms in m_OBD_Speed_C becomes 123.4 and is stored as 123. A row's div must not be 0.
    const double value = shown * mul / div + offset;
    return rounding == Nearest ? std::round(value) : std::trunc(value);
}

// Undoes written as far as rounding and fallbacks allow: 1234 ms stored as 123 comes back as 1230.
std::optional<double> ParamBinding::shown(qint32 raw) const
{
    // A row that is not refilled gives nothing even when the caller got it through byObject, so
    // the rule does not depend on byVariable having skipped it.
    if (!refilled)
        return std::nullopt;
    switch (kind) {
    case Check:
        // Any nonzero raw value counts as checked, though written stores just 0 or 1.
        return raw != 0 ? 1 : 0;
    case Button:
        // The number a button writes is a command and has no state to show on it.
        return std::nullopt;
    case Combo:
        // Without a map the raw value is passed on as the index, even if it is negative or past
        // the list; the caller has to fit it to the combo.
        if (!indexMap)
            return raw;
        // Searches the map backwards, from raw value to index: with kAdvanceDevice, raw 5 is found
        // at i = 2. If two entries held the same value, the lower index would be shown.
        for (int i = 0; i < indexMap->count; ++i) {
            if (indexMap->written[size_t(i)] == raw)
                return i;
        }
        // With kPetrolFaults, raw 7 matches no entry and shows index 1. With kObdDiagnosis, raw 9
        // gives nothing and the combo keeps its entry.
        if (indexMap->otherShows == NoValue)
            return std::nullopt;
        return indexMap->otherShows;
    case IntSpin:
    case DoubleSpin:
    case Slider:
        break;
    }
    // The steps of written run in reverse order, so the offset comes off first. Raw 50 with offset
    // 100 shows -50, and raw 75 in Coefficient_B_C gives (75 - 100) / -100 = 0.25. The cast to
    // double keeps the subtraction from overflowing and the division from dropping the fraction. A
    // row's mul must not be 0.
    const double value = (double(raw) - offset) * div / mul;
    // An integer box shows whole units: 2500 ms is 2 s.
    return kind == DoubleSpin ? value : std::trunc(value);
}

QByteArray ParamBinding::slotSignature() const
{
    // Starting from a QByteArray makes each + append text; the row's fields are plain char
    // pointers, which cannot be added to each other. The row for jetTime gives
    // on_jetTime_valueChanged(int).
    return QByteArray("on_") + object + '_' + signal;
}

const std::vector<ParamBinding> &ParamBinding::table()
{
    // Hands out the table itself, not a copy, so pointers to its rows stay valid until the program
    // ends.
    return kTable;
}

const ParamBinding *ParamBinding::byObject(const char *object)
{
    for (const ParamBinding &row : kTable) {
        // Compares the characters, not the pointers, and is case-sensitive. The name must not be
        // null, as strcmp does not accept that.
        if (std::strcmp(row.object, object) == 0)
            return &row;
    }
    return nullptr;
}

const ParamBinding *ParamBinding::byVariable(const char *variable)
{
    for (const ParamBinding &row : kTable) {
        // Buttons are passed over because several share Ecu_test_Flag and none shows a value. Rows
        // that are not refilled are passed over too, so both Ecu_test_Flag and Inj_Gas_Adv_Agle_C
        // yield nullptr here.
        if (row.refilled && row.kind != Button && std::strcmp(row.variable, variable) == 0)
            return &row;
    }
    return nullptr;
}
