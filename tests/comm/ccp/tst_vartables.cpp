// The two built-in variable tables, read the way the link object reads them
// (QSettings in INI format, groups trimmed, "addr" in base 16 with or without
// "0x", "signed" by QVariant::toBool, "multiple" as float), checked against
// what the rest of the tool relies on: the name lists, the full-read totals,
// the fixed rows, sizes that the pages and editors need, and a sound memory
// layout. The raw text is checked too, for the oddities readers must survive.

#include <QFile>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QtTest>

#include <cmath>

namespace {

// Names the tables are known to carry: in both, only in the older table
// (":/var.ini"), only in the newer one (":/var_new.ini"); and the variables
// that a parameter-set file lists, in file order.
static const char kNamesInBoth[]
    = "ACC_Fuel_Rich_Ct_C ACC_Fuel_Rich_En ACC_Fuel_Rich_Fuel_Wide_C ADInput_O2In_u16 "
      "ADInput_O2Out_u16 ADInput_PresMeter_u16 ADInput_VBat_u16 Angle_step_num_m_C "
      "Angle_step_num_p_C Auto_Cal_Change_Type_C Auto_Cal_Fault Auto_Cal_Gain Auto_Cal_Progress "
      "Auto_Cal_Runing_En Auto_Cal_Runing_Progress Auto_Cal_Runing_Start_C Auto_Cal_Speed_Type_C "
      "Auto_Cal_Start_C Bank1_LongTrim Bank1_ShortLongTrim Bank1_ShortTrim Bank2_LongTrim "
      "Bank2_ShortLongTrim Bank2_ShortTrim Board_Temp Coefficient_A_C Coefficient_B_C "
      "CoolantTemp_Gain_Values CoolantTemp_Gain_x Coolant_Temp Coolant_Temp_Correct_EN_C "
      "Coolant_Temp_Group Coolant_Temp_Min_C Coolant_Temp_Senser_Type_C Crank_Angle_Adv_Map "
      "Crankshaft_Output_Dir_C CustomerID Cyl_Sequence Cylinder1_Bank_Sel Cylinder2_Bank_Sel "
      "Cylinder3_Bank_Sel Cylinder4_Bank_Sel Cylinder5_Bank_Sel Cylinder6_Bank_Sel "
      "Cylinder7_Bank_Sel Cylinder8_Bank_Sel Cylinder_Type_C Cylinder_Type_C_old "
      "DTC_Autocleared_Code0 DTC_Autocleared_Code1 Data_save_flag Dece_ChangePetrol_En "
      "Dece_Change_Map Dece_Change_Rpm_Max Dece_Change_Rpm_Min ECU_PowerOff_C ECU_serial_number "
      "Ecu_test_Flag Eng_Crank_Out_Rate_C Eng_Crank_Out_Type_C Eng_Crank_Out_Wide_C "
      "Eng_EngCircleAver_Speed Eng_Fuel_Type_C Eng_Pyh_Tooth_Num Eng_Rail_Hot_E_C Eng_Speed_Max_C "
      "Eng_Speed_Min_C Eng_hotstart_temp Engine_Type_C Engine_trouble_Fault_En Force_Gas_En_C "
      "Freeze_frame_C Fuel_Change_Coolant_Temp_C Fuel_Change_Cyl_C Fuel_Change_Cyl_ToFuel_C "
      "Fuel_Change_Delay Fuel_Change_Eng_Speed_C Fuel_Change_Type_C Fuel_Inject_Type "
      "Fuel_Muli_Plus_Con_Flag_C Fuel_Run_Time Fuel_Run_Time_Dy Fuel_State Fuel_Time_On_Fuel "
      "GasCylinder_Valve_Con_C GasDiff_Correct_En_C GasPresMeterLev GasPresMeterLev1_C "
      "GasPresMeterLev2_C GasPresMeterLev3_C GasPresMeterLev4_C GasPresMeterTpye_C "
      "GasPress_Senser_Type_C GasTemp_Gain_Values GasTemp_Gain_x Gas_Dia_EN_C Gas_Fault_BordTemp "
      "Gas_Fault_BordTemp_Old Gas_Fault_Code_All Gas_Fault_Code_All_Old Gas_Fault_FuelTime "
      "Gas_Fault_FuelTime_Old Gas_Fault_GasPress Gas_Fault_GasPress_Old Gas_Fault_GasTemp "
      "Gas_Fault_GasTemp_Old Gas_Fault_GasTime Gas_Fault_GasTime_Old Gas_Fault_List "
      "Gas_Fault_List_Old Gas_Fault_MapPress Gas_Fault_MapPress_Old Gas_Fault_RunTime "
      "Gas_Fault_RunTime_Old Gas_Fault_Speed Gas_Fault_Speed_Old Gas_Fault_VBat Gas_Fault_VBat_Old "
      "Gas_Fault_WaterTemp Gas_Fault_WaterTemp_Old Gas_Full_Auto_Start_EN_C "
      "Gas_Leak_Sensor_Conneted_C Gas_Press_Diff_Flag_C Gas_Press_Set_C Gas_Pressure "
      "Gas_Pressure_Diff Gas_Pressure_Min_C Gas_Pressure_high_En Gas_Run_Time Gas_Run_Time_Dy "
      "Gas_Run_Time_Service_Dy Gas_Temp Gas_Temp_Correct_EN_C Gas_Temp_Senser_Type_C "
      "Gas_injector_Fault_En Gas_pressure_Fault_En Gas_temperature_Fault_En "
      "Gas_temperature_high_En HardwareVer HardwareVer_C Hot_Gas_Start_Flag_C INJ1_Correct "
      "INJ1_Enable INJ2_Correct INJ2_Enable INJ3_Correct INJ3_Enable INJ4_Correct INJ4_Enable "
      "INJ5_Correct INJ5_Enable INJ6_Correct INJ6_Enable INJ7_Correct INJ7_Enable INJ8_Correct "
      "INJ8_Enable Inj_Add_En Inj_Add_Speed_Max Inj_Add_Speed_Min Inj_Add_VSpeed_En "
      "Inj_Add_VSpeed_Max Inj_Add_VSpeed_Min Inj_Add_Wide Inj_Add_Wide_Max Inj_Compensation_Time_C "
      "Inj_Con_Type_C Inj_Drv_Vot_C Inj_Fuel_Muli_Wide_C Inj_Fuel_Sequential_C "
      "Inj_Fuel_Siu_Delay_Time_C Inj_Fuel_Siu_Time_C Inj_Fuel_Time_On_Fuel_Num Inj_Gas_Adv_Agle_C "
      "Inj_Gas_Plus_Gain_Map Inj_Gas_Time Inj_Gas_Time_2_8 Inj_Gas_Time_Map_C Inj_Gas_Time_Max_C "
      "Inj_Gas_Time_Min1_C Inj_Gas_Time_Min_C Inj_Gas_Time_New Inj_Gas_Time_New1 Inj_Gas_Time_New2 "
      "Inj_Gas_Time_New3 Inj_Gas_Time_New4 Inj_Gas_Time_New5 Inj_Gas_Time_New6 Inj_Gas_Time_New7 "
      "Inj_Gas_Time_New8 Inj_Gas_Total_Gain1_C Inj_Gasleak_Delay Inj_MAP_Correct_Num "
      "Inj_Muli_Plus_Con_En Inj_Muli_Ritio_C Inj_OBD_Map_Gain Inj_Oil_Plus_Wide_Values "
      "Inj_Oil_Plus_Wide_Values_Cor Inj_Oil_Press_AD_Values Inj_Oil_Res_Time_Cor_Map "
      "Inj_Oil_Res_Time_Cor_Map_1 Inj_Oil_Res_Time_Map Inj_Oil_Res_Time_New Inj_Oil_Time "
      "Inj_Oil_Time_2_8 Inj_Oil_Time_Main Inj_Oil_Time_New Inj_Oil_Time_New1 Inj_Oil_Time_New2 "
      "Inj_Oil_Time_New3 Inj_Oil_Time_New4 Inj_Oil_Time_New5 Inj_Oil_Time_New6 Inj_Oil_Time_New7 "
      "Inj_Oil_Time_New8 Inj_Plus_Filter_C Inj_Plus_Wide_Max_C Inj_Plus_Wide_Min_C "
      "Inj_Precharge_Time Inj_Rail_Press_Gain_Map Inj_Rail_Press_Max Inj_Rail_Press_Min "
      "Inj_Rail_Pressuer_Siu_MAP_Values Inj_Rail_Pressuer_Siu_Map Inj_Res_Time_Min_C "
      "Inj_Rmp_Values Inj_Speed_Correct_EN_C Inj_Speed_Gain_Values Inj_Speed_Gain_x "
      "Inj_Speed_MAP_GainB1_Map Inj_Speed_MAP_GainB2_Map Inj_Speed_Num_C Inj_Time_Correct_EN_C "
      "Inj_Time_Gain_Values Inj_Time_Gain_x Inj_Time_RatioCorrect_EN_C Inj_Time_RatioGain_Values "
      "Jet_ciameter LowPress_Change_Delay MakeYear Map_Correction_Ritio_C Map_Pressure "
      "Map_sensor_Fault_En Milage_airfilter Milage_gasfilter Milage_oil Milage_total "
      "O2Siu_Diff_Num_C O2Siu_En_Flag_C O2_Senser_Type_C OBDEnabletime_C OBD_Adaptive_Ct_C "
      "OBD_Adaptive_En_C OBD_Adaptive_MaxMin_C OBD_Adaptive_Max_C OBD_Adaptive_Min_C "
      "OBD_Adaptive_Speed_C OBD_Adaptive_Value OBD_Auto_Ada_En OBD_Clear_Period OBD_Clear_Type "
      "OBD_Fault_Auto_Clear_En OBD_MAP_S OBD_O2_En OBD_O2_Voltage OBD_Speed_C OBD_State "
      "OBD_VehicleSp_S Petrol_Gas_Fix_En Petrol_Gas_Fix_En_New Petrol_injector_Fault_En "
      "Press_Gain_Values Press_Gain_x Rail_Inj_Tpye_C Rail_Tpye_C Ratio_Revi_Map "
      "Reducer_temperature_Fault_En Reducer_temperature_high_En Reducer_temperature_low_En "
      "Reducer_valve_Fault_En RunAutoCali_EN Service_time_limit SoftwareVer Speed_Signal_Type_C "
      "Start_Stop_Flag_C SwitchGroup SwitchIndLed SwitchPresMeter Switch_Type_C System_Reset_Con "
      "UpSO2_uSetP_Map_En Vehicle_comments Vehicle_maker Vehicle_model Vehicle_reducer "
      "en_ClearEOBD_C en_ClearGasFault_C en_ReqEOBD_C en_ReqPetrolDTC inj_oil_time_newone "
      "obdDiagnosis vehicle_Capacity vehicle_Engine_power";
// Adjacent literals are glued together before names() splits them, so each piece but the last ends
// with a blank; without it the last name of one line and the first of the next would merge into
// one unknown name. nameLists() demands that each entry is in the older table and absent from the
// newer one, and pins the count at 17.
static const char kNamesOnlyOld[]
    = "ADInput_InjVot_u16 ADInput_RailVot_u16 ADInput_TbpIn_u16 ADInput_TbpOut_u16 "
      "Crank_Angle_Adv_Used Eng_Fuel_wide_Min_C Inj_Fuel_Gas_Gain_Learn_Map "
      "Inj_Fuel_Pulling_Time_C Inj_Fuel_Time_OnFuel_Map Inj_Fuel_Time_OnGas_Map Inj_Gas_Time_1 "
      "Inj_Gas_Time_2 Inj_Oil_Time_1 Inj_Oil_Time_2 MAP_X_Y RunAutoCali_Strong_C "
      "RunAutoCali_Style_C";
// CALIDcode and CVNcode also occur in kParamSetNames, which is why parameterSetNames() expects
// exactly those two to be lacking from the older table. A name that moves into the older table as
// well has to leave this list and go into kNamesInBoth.
static const char kNamesOnlyNew[] = "CALIDcode CVN_Change_flag CVN_Code_u32 CVNcode CalID_Code_u32";
// Repeats are kept: OBD_Clear_Period stands here three times, and parameterSetNames() counts each
// occurrence towards its 186 entries. Removing the repeats would break that count although no
// variable is lost.
static const char kParamSetNames[]
    = "Eng_hotstart_temp Inj_Oil_Res_Time_Cor_Map Inj_Oil_Res_Time_Cor_Map_1 Inj_Precharge_Time "
      "Crank_Angle_Adv_Map Inj_Oil_Res_Time_Map Inj_Oil_Press_AD_Values Inj_Res_Time_Min_C "
      "Eng_Crank_Out_Wide_C Eng_Crank_Out_Rate_C Angle_step_num_m_C Angle_step_num_p_C "
      "Inj_Con_Type_C Inj_Gas_Adv_Agle_C Inj_Oil_Plus_Wide_Values_Cor O2Siu_En_Flag_C "
      "O2Siu_Diff_Num_C Ratio_Revi_Map Inj_Rail_Press_Gain_Map Inj_Rail_Press_Min "
      "Inj_Rail_Press_Max UpSO2_uSetP_Map_En Crankshaft_Output_Dir_C Eng_Crank_Out_Type_C "
      "Coefficient_B_C Coefficient_A_C Cylinder_Type_C Engine_Type_C CVNcode CALIDcode Rail_Tpye_C "
      "Speed_Signal_Type_C Inj_Speed_Num_C Fuel_Inject_Type Gas_Press_Set_C Eng_Speed_Min_C "
      "Eng_Speed_Max_C Fuel_Change_Eng_Speed_C Coolant_Temp_Min_C Force_Gas_En_C ECU_PowerOff_C "
      "Fuel_Change_Coolant_Temp_C Fuel_Change_Cyl_ToFuel_C Fuel_Change_Delay "
      "Inj_Rail_Pressuer_Siu_Map Fuel_Change_Type_C Gas_Pressure_Min_C LowPress_Change_Delay "
      "Fuel_Change_Cyl_C Start_Stop_Flag_C Petrol_Gas_Fix_En Inj_Drv_Vot_C Hot_Gas_Start_Flag_C "
      "Petrol_Gas_Fix_En_New OBD_O2_En Eng_Rail_Hot_E_C Inj_Gas_Total_Gain1_C "
      "Gas_Press_Diff_Flag_C Inj_Gas_Time_Min_C Coolant_Temp_Senser_Type_C Gas_Temp_Senser_Type_C "
      "Inj_Gas_Time_Max_C GasCylinder_Valve_Con_C DTC_Autocleared_Code0 DTC_Autocleared_Code1 "
      "GasPresMeterTpye_C Inj_Rail_Pressuer_Siu_MAP_Values Inj_Rmp_Values Inj_Oil_Plus_Wide_Values "
      "Inj_Gas_Plus_Gain_Map Inj_Speed_MAP_GainB1_Map CoolantTemp_Gain_x Press_Gain_x "
      "Press_Gain_Values Inj_Speed_Gain_x GasTemp_Gain_x CoolantTemp_Gain_Values "
      "Inj_Speed_Gain_Values Inj_Time_RatioGain_Values GasTemp_Gain_Values Map_Correction_Ritio_C "
      "Inj_Time_Gain_Values Inj_Time_Gain_x Inj_Time_Correct_EN_C GasDiff_Correct_En_C "
      "O2_Senser_Type_C Service_time_limit Gas_Full_Auto_Start_EN_C Gas_Leak_Sensor_Conneted_C "
      "INJ1_Correct INJ2_Correct INJ3_Correct INJ4_Correct INJ5_Correct INJ6_Correct INJ7_Correct "
      "INJ8_Correct INJ1_Enable INJ2_Enable INJ3_Enable INJ4_Enable INJ5_Enable INJ6_Enable "
      "Inj_Fuel_Sequential_C INJ7_Enable INJ8_Enable Inj_Compensation_Time_C GasPresMeterLev1_C "
      "GasPresMeterLev2_C GasPresMeterLev3_C GasPresMeterLev4_C Fuel_Muli_Plus_Con_Flag_C "
      "Inj_Muli_Ritio_C Inj_Fuel_Muli_Wide_C Inj_Plus_Filter_C OBD_Clear_Period OBD_Adaptive_En_C "
      "Coolant_Temp_Correct_EN_C OBD_Adaptive_Min_C OBD_Adaptive_Max_C Inj_Time_RatioCorrect_EN_C "
      "OBD_Clear_Period OBD_Clear_Period Gas_Dia_EN_C en_ReqPetrolDTC GasPress_Senser_Type_C "
      "ACC_Fuel_Rich_En Rail_Inj_Tpye_C ACC_Fuel_Rich_Fuel_Wide_C ACC_Fuel_Rich_Ct_C "
      "OBDEnabletime_C en_ReqEOBD_C Auto_Cal_Runing_En OBD_Fault_Auto_Clear_En OBD_Clear_Type "
      "OBD_Auto_Ada_En Auto_Cal_Change_Type_C Eng_Fuel_Type_C Inj_Muli_Plus_Con_En "
      "Auto_Cal_Speed_Type_C Inj_Speed_MAP_GainB2_Map Inj_Fuel_Siu_Delay_Time_C "
      "Inj_Fuel_Siu_Time_C Inj_Plus_Wide_Max_C Inj_Plus_Wide_Min_C OBD_Speed_C "
      "OBD_Adaptive_MaxMin_C OBD_Adaptive_Speed_C Cylinder1_Bank_Sel Cylinder2_Bank_Sel "
      "Cylinder3_Bank_Sel Cylinder4_Bank_Sel OBD_Adaptive_Ct_C Cylinder5_Bank_Sel "
      "Cylinder6_Bank_Sel Cylinder7_Bank_Sel Cylinder8_Bank_Sel Inj_Add_Speed_Min "
      "Inj_Add_Speed_Max Inj_Add_Wide_Max Inj_Add_Wide Inj_Add_En Inj_Add_VSpeed_Max "
      "Inj_Add_VSpeed_Min Inj_Add_VSpeed_En Inj_Gas_Time_Min1_C Inj_Gas_Time_Map_C Freeze_frame_C "
      "Gas_injector_Fault_En Petrol_injector_Fault_En Reducer_valve_Fault_En Gas_pressure_Fault_En "
      "Map_sensor_Fault_En Engine_trouble_Fault_En Gas_temperature_Fault_En "
      "Reducer_temperature_Fault_En Gas_Pressure_high_En Gas_temperature_high_En "
      "Reducer_temperature_high_En Reducer_temperature_low_En Dece_ChangePetrol_En Dece_Change_Map "
      "Dece_Change_Rpm_Min Dece_Change_Rpm_Max Eng_Fuel_wide_Min_C RunAutoCali_EN";

// Both ends are inclusive, so the window holds 0x16800 bytes, or 90 KiB. Address 0 lies below it,
// which makes an entry without a usable address count as unreadable instead of pointing at real
// memory.
const quint32 RamFirst = 0x40000000u;
const quint32 RamLast = 0x400167FFu;
// The newer ECU keeps all its variables in this range.
const quint32 NewLayoutLast = 0x40000B50u;

// These are Qt resource paths, so both tables must be compiled into the test binary. table() picks
// a table by comparing with the text of OldTable, so data rows pass these constants themselves and
// not a path spelt some other way.
const char OldTable[] = ":/var.ini";
const char NewTable[] = ":/var_new.ini";

// One parsed entry. The defaults matter because QMap::value() hands out a default Var for a name
// that is not there: size 0 and address 0 then fail a comparison with a real size or address, so a
// lost name cannot pass such a check unnoticed.
struct Var
{
    quint32 addr = 0;
    int byte = 0;
    bool isSigned = false;
    // Factor between the raw integer and the shown value. QCOMPARE on two floats allows a small
    // relative difference, while the set of factors in scaleFactors() compares them exactly.
    float multiple = 0;
};
using Table = QMap<QString, Var>;

// Turns one of the blank-separated lists above into names, keeping order and repeats. Skipping
// empty parts means that a doubled blank, or one at the end, yields no empty name.
QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Builds the parsed view of a table through QSettings, in contrast to rawGroups(), which keeps the
// text as it stands. QSettings merges groups with the same header and the later key wins: the two
// Gas_Press_Diff_Flag_C groups of the older table become one entry with 0x40009398, not
// 0x400093b3. A file that cannot be read gives an empty table and no error here; the counts in
// fileFormat() would show it.
Table loadTable(const QString &path)
{
    Table table;
    QSettings ini(path, QSettings::IniFormat);
    const QStringList groups = ini.childGroups();
    for (const QString &group : groups) {
        // The group is opened under the name exactly as childGroups() returned it. Trimming comes
        // later and applies to the map key alone, because a shortened name might not match the
        // stored group and its reads would then come back empty.
        ini.beginGroup(group);
        Var v;
        bool ok = false;
        // Base 16 accepts the digits with or without the prefix, so "400007d0" and "0x400007d0"
        // give the same number. A missing key reads as an empty string, which fails the conversion
        // and leaves the address at 0, outside the RAM window.
        v.addr = ini.value(QStringLiteral("addr")).toString().toUInt(&ok, 16);
        if (!ok)
            v.addr = 0;
        // The size is decimal, unlike the address. A missing or unreadable number becomes 0, which
        // layout() rejects since it requires a positive size for each entry.
        v.byte = ini.value(QStringLiteral("byte")).toString().toInt();
        // QVariant::toBool() on a string is false for an empty text, "0" and "false", and true for
        // any other text. That is how the misspelt "ture" still counts as signed; a strict
        // comparison with "true" would turn those entries into unsigned ones.
        v.isSigned = ini.value(QStringLiteral("signed")).toBool();
        // Unreadable text becomes 0, a factor that is not in the expected set of scaleFactors(),
        // so a damaged number is noticed there.
        v.multiple = ini.value(QStringLiteral("multiple")).toString().toFloat();
        // Must pair with beginGroup() in each pass; otherwise the next group would be opened
        // beneath this one and its keys would not be found.
        ini.endGroup();
        table.insert(group.trimmed(), v);
    }
    return table;
}

// Both tables are parsed together on the first call and kept until the program ends, so tests can
// hold the returned reference and share one parse. A path other than OldTable's yields the newer
// table, with no report of an unknown path. The result is const, which keeps one test from
// changing what the next one sees.
const Table &table(const QString &path)
{
    static const Table oldTable = loadTable(QString::fromLatin1(OldTable));
    static const Table newTable = loadTable(QString::fromLatin1(NewTable));
    return path == QLatin1String(OldTable) ? oldTable : newTable;
}

// Judges a single address, both ends included: 0x400167FF passes, 0x40016800 and 0 do not. The
// length of a variable is not considered, so callers that care about its last byte must check that
// themselves, as layout() does.
bool inRam(quint32 addr)
{
    return addr >= RamFirst && addr <= RamLast;
}

// One group of the raw file: its header text between the brackets and its
// key lines, in file order.
struct RawGroup
{
    // Kept untrimmed, because oddGroups() looks for the trailing blank inside the brackets. Code
    // that searches by name has to trim it first.
    QString header;
    // Includes the lines that start with '#', in file order, while blank lines are dropped. Tests
    // rely on that order when they take the first line as the address.
    QStringList lines;
};

// Opened without the text flag, so carriage returns reach the caller unchanged on each platform
// and fileFormat() can count them. A file that cannot be opened looks like an empty one; the check
// for the byte-order mark then fails.
QByteArray rawBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A small line reader that is independent of QSettings, so repeated groups, comment lines and
// blanks in headers stay visible. Repeated headers give separate entries in file order. Text
// before the first header is dropped, since there is no group to attach it to.
QList<RawGroup> rawGroups(const QString &path)
{
    QList<RawGroup> groups;
    QByteArray bytes = rawBytes(path);
    // A header is recognised by '[' as the first character of its line, so the three bytes of the
    // mark are removed before the text is split into lines.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Splits on the pair of characters; a lone line feed would leave two lines joined, which
    // fileFormat() rules out by its counts. The line end that closes the file produces one empty
    // last string, which the loop skips.
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        // The bracket must be the very last character, so a blank after it would make the line
        // count as an ordinary line of the group before. Two characters are cut off: "[CALIDcode]"
        // has 11, and mid(1, 9) leaves the 9 of the name.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            groups.append({line.mid(1, line.size() - 2), {}});
        else if (!line.isEmpty() && !groups.isEmpty())
            groups.last().lines.append(line);
    }
    return groups;
}

// Compares trimmed headers, so the entry written with a trailing blank is found by its plain name.
// Results keep file order: at(0) is the earlier group and at(1) the one whose keys take effect.
// The file is read anew on each call, and an unknown name gives an empty list.
QList<RawGroup> rawGroupsNamed(const QString &path, const QString &name)
{
    QList<RawGroup> found;
    const QList<RawGroup> groups = rawGroups(path);
    for (const RawGroup &g : groups) {
        if (g.header.trimmed() == name)
            found.append(g);
    }
    return found;
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot once per row of its "_data"
// partner, matched by name, so a pair must be renamed together. The class keeps no fields; what
// the tests share is the pair of tables cached by table(). A failed QVERIFY or QCOMPARE returns
// from the slot at once, so within a loop the first mismatch ends that row and later entries go
// unchecked.
class TstVarTables : public QObject
{
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void fullRead_data();
    void fullRead();
    void fixedRows_data();
    void fixedRows();
    void oddGroups();
    void nameLists();
    void layout_data();
    void layout();
    void signedEntries_data();
    void signedEntries();
    void scaleFactors_data();
    void scaleFactors();
    void parameterSetNames_data();
    void parameterSetNames();
    void mapKinds_data();
    void mapKinds();
    void sizesTheToolRelies_data();
    void sizesTheToolRelies();
    void writtenValuesFit_data();
    void writtenValuesFit();
};

// Groups are counted as they stand in the file, names after merging repeats. The older table has
// one repeated name (322 against 321), the newer three (312 against 309); oddGroups() names them.
// Adding a variable raises both numbers by one, and the totals in fullRead_data() move as well.
void TstVarTables::fileFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("names");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable) << 322 << 321;
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable) << 312 << 309;
}

// Checks the text itself first and then compares the raw reading with the parsed one, so a group
// that either reader loses is noticed.
void TstVarTables::fileFormat()
{
    QFETCH(QString, path);
    QFETCH(int, groups);
    QFETCH(int, names);

    const QByteArray bytes = rawBytes(path);
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "no UTF-8 byte-order mark");
    QVERIFY(bytes.endsWith("\r\n"));
    // A CRLF pair contains one line feed and one carriage return, so equal counts here and in the
    // next line mean that neither character occurs on its own. rawGroups() depends on this when it
    // splits the text.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));

    const QList<RawGroup> raw = rawGroups(path);
    QCOMPARE(raw.size(), groups);
    QSet<QString> distinct;
    for (const RawGroup &g : raw) {
        distinct.insert(g.header.trimmed());
        // The four keys, in the usual order; extra lines only as commented-out
        // keys beside them.
        QStringList keys;
        for (const QString &line : g.lines) {
            // Comment lines must have the key=value form too: in "#addr=400007c4" the sign is at
            // index 5. An index of 0 would mean a value without a key, and -1 a line with no sign
            // at all; both fail.
            const int eq = line.indexOf(QLatin1Char('='));
            QVERIFY2(eq > 0, qPrintable(g.header + QLatin1String(": ") + line));
            if (!line.startsWith(QLatin1Char('#')))
                keys.append(line.left(eq));
        }
        // The whole list is compared, so a missing key, a key given twice in one group, a
        // different order or a blank before the equals sign all fail.
        QCOMPARE(keys, QStringList({"addr", "byte", "signed", "multiple"}));
    }
    // Distinct trimmed headers of the raw text and entries of the parsed table must both reach the
    // same number, which ties the two ways of reading together.
    QCOMPARE(distinct.size(), names);
    QCOMPARE(table(path).size(), names);
}

// Totals over a whole table, so a changed size, a moved address or a new variable can shift them.
// Overlapping variables are counted once each: the two trim bytes of a bank are read by the single
// trims and again by the combined one.
void TstVarTables::fullRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("bytes");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable) << 937 << 3697;
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable) << 762 << 2870;
}

// Replays the splitting rule on the table without any link, counting the pieces that would be sent
// and the bytes they would bring.
void TstVarTables::fullRead()
{
    QFETCH(QString, path);
    QFETCH(int, commands);
    QFETCH(int, bytes);

    // Every name in table order, one SHORT_UP per piece of at most 5 bytes;
    // pieces outside the RAM window are refused.
    const Table &t = table(path);
    int queued = 0;
    int read = 0;
    for (auto it = t.constBegin(); it != t.constEnd(); ++it) {
        const Var &v = it.value();
        // A variable of up to 5 bytes takes one command. A size of 0 or less would count as one
        // command with no bytes, since the clamp keeps it from lowering the sum. RunAutoCali_EN at
        // address 0 of the newer table adds to neither counter.
        if (v.byte <= 5) {
            if (inRam(v.addr)) {
                ++queued;
                read += qMax(v.byte, 0);
            }
            continue;
        }
        // Longer variables go in steps of 5 with a shorter rest: 144 bytes give 28 full pieces and
        // one of 4 at offset 140, so 29 commands; 45 bytes give exactly 9; 36 bytes give 8, the
        // last with a single byte.
        for (int k = 0; k < v.byte; k += 5) {
            // Each piece is judged by its own start address, so an array that ran past the window
            // would lose its outer pieces and keep the inner ones.
            if (inRam(v.addr + quint32(k))) {
                ++queued;
                read += qMin(5, v.byte - k);
            }
        }
    }
    QCOMPARE(queued, commands);
    QCOMPARE(read, bytes);
}

// A sample of known entries in both layouts. In the pairs below, constants move down by 0x9000
// (0x400091b0 to 0x400001b0) and measured values up by 0x800 (0x400000c0 to 0x400008c0), apart
// from RunAutoCali_EN, which is at 0. The suffixes on the literals are needed: QtTest checks each
// value against the type of its column, quint32 for addresses and float for factors.
void TstVarTables::fixedRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("addr");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<float>("multiple");

    const QString o = QString::fromLatin1(OldTable);
    const QString n = QString::fromLatin1(NewTable);
    QTest::newRow("old RunAutoCali_EN")
        << o << "RunAutoCali_EN" << 0x40009839u << 1 << false << 1.0f;
    QTest::newRow("new RunAutoCali_EN") << n << "RunAutoCali_EN" << 0x0u << 1 << false << 1.0f;
    QTest::newRow("old Gas_Press_Diff_Flag_C")
        << o << "Gas_Press_Diff_Flag_C" << 0x40009398u << 1 << false << 1.0f;
    QTest::newRow("new Gas_Press_Diff_Flag_C")
        << n << "Gas_Press_Diff_Flag_C" << 0x40000398u << 1 << false << 1.0f;
    QTest::newRow("new CALIDcode") << n << "CALIDcode" << 0x400007d0u << 10 << false << 1.0f;
    QTest::newRow("old Auto_Cal_Fault")
        << o << "Auto_Cal_Fault" << 0x400000c9u << 1 << false << 1.0f;
    QTest::newRow("new Auto_Cal_Fault")
        << n << "Auto_Cal_Fault" << 0x400008c9u << 1 << false << 1.0f;
    QTest::newRow("old HardwareVer_C") << o << "HardwareVer_C" << 0x40009364u << 2 << false << 1.0f;
    QTest::newRow("new HardwareVer_C") << n << "HardwareVer_C" << 0x40000364u << 2 << false << 1.0f;
    QTest::newRow("old Bank1_ShortTrim")
        << o << "Bank1_ShortTrim" << 0x400000c0u << 1 << false << 0.78125f;
    QTest::newRow("new Bank1_ShortTrim")
        << n << "Bank1_ShortTrim" << 0x400008c0u << 1 << false << 0.78125f;
    // The same address as Bank1_ShortTrim on purpose, with 2 bytes in place of 1: one read of the
    // combined entry covers the short trim and the long trim behind it. layout() lists this
    // overlap as allowed.
    QTest::newRow("old Bank1_ShortLongTrim")
        << o << "Bank1_ShortLongTrim" << 0x400000c0u << 2 << false << 0.78125f;
    QTest::newRow("new Bank1_ShortLongTrim")
        << n << "Bank1_ShortLongTrim" << 0x400008c0u << 2 << false << 0.78125f;
    QTest::newRow("old Crank_Angle_Adv_Map")
        << o << "Crank_Angle_Adv_Map" << 0x400091b0u << 144 << false << 0.1f;
    QTest::newRow("new Crank_Angle_Adv_Map")
        << n << "Crank_Angle_Adv_Map" << 0x400001b0u << 144 << false << 0.1f;
    QTest::newRow("old CoolantTemp_Gain_x")
        << o << "CoolantTemp_Gain_x" << 0x400092e8u << 12 << true << 1.0f;
    QTest::newRow("new CoolantTemp_Gain_x")
        << n << "CoolantTemp_Gain_x" << 0x400002e8u << 12 << true << 1.0f;
    QTest::newRow("old Gas_Fault_Code_All")
        << o << "Gas_Fault_Code_All" << 0x400000d4u << 45 << false << 1.0f;
    QTest::newRow("new Gas_Fault_Code_All")
        << n << "Gas_Fault_Code_All" << 0x400008d4u << 45 << false << 1.0f;
    QTest::newRow("old obdDiagnosis") << o << "obdDiagnosis" << 0x400000a0u << 24 << false << 1.0f;
    QTest::newRow("new obdDiagnosis") << n << "obdDiagnosis" << 0x400008a0u << 24 << false << 1.0f;
}

void TstVarTables::fixedRows()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(quint32, addr);
    QFETCH(int, byte);
    QFETCH(bool, isSigned);
    QFETCH(float, multiple);

    const Table &t = table(path);
    // Asked first because value() on an absent name returns a default entry; the test would then
    // report a differing address instead of the name that is gone.
    QVERIFY2(t.contains(name), qPrintable(name));
    const Var v = t.value(name);
    QCOMPARE(v.addr, addr);
    QCOMPARE(v.byte, byte);
    QCOMPARE(v.isSigned, isSigned);
    QCOMPARE(v.multiple, multiple);
}

// Pins the irregular spots of the raw text and how they read back, so that a tidied table or a
// stricter reader shows up here. Each size is compared before at() is used, and a mismatch leaves
// the slot, so the indexes stay within the list.
void TstVarTables::oddGroups()
{
    const QString o = QString::fromLatin1(OldTable);
    const QString n = QString::fromLatin1(NewTable);

    // An outdated group stands before the one that counts, in both tables.
    QList<RawGroup> g = rawGroupsNamed(o, QStringLiteral("Gas_Press_Diff_Flag_C"));
    QCOMPARE(g.size(), 2);
    QCOMPARE(g.at(0).lines.first(), QStringLiteral("addr=0x400093b3"));
    // fixedRows() expects this second address from the parsed table; the two tests together show
    // that the later group wins. Swapping the groups in the file would change the address that is
    // read.
    QCOMPARE(g.at(1).lines.first(), QStringLiteral("addr=0x40009398"));
    g = rawGroupsNamed(n, QStringLiteral("Gas_Press_Diff_Flag_C"));
    QCOMPARE(g.size(), 2);
    QCOMPARE(g.at(0).lines.first(), QStringLiteral("addr=0x400003b3"));
    QCOMPARE(g.at(1).lines.first(), QStringLiteral("addr=0x40000398"));

    // Two identical groups in the newer table, one in the older.
    for (const char *name : {"Inj_Gas_Time_Min1_C", "Inj_Gas_Time_Map_C"}) {
        g = rawGroupsNamed(n, QString::fromLatin1(name));
        QCOMPARE(g.size(), 2);
        // Headers are compared untrimmed and the lines one by one, so the repeats are equal to the
        // character. Whichever of the two takes effect, the entry is the same.
        QCOMPARE(g.at(0).header, g.at(1).header);
        QCOMPARE(g.at(0).lines, g.at(1).lines);
        QCOMPARE(rawGroupsNamed(o, QString::fromLatin1(name)).size(), 1);
    }

    // The group header with a trailing blank, read back trimmed.
    g = rawGroupsNamed(o, QStringLiteral("Auto_Cal_Fault"));
    QCOMPARE(g.size(), 1);
    QCOMPARE(g.at(0).header, QStringLiteral("Auto_Cal_Fault "));
    QVERIFY(table(o).contains(QStringLiteral("Auto_Cal_Fault")));

    // CALIDcode's address without prefix, with the older layout's keys kept
    // as comments beside the real ones.
    g = rawGroupsNamed(n, QStringLiteral("CALIDcode"));
    QCOMPARE(g.size(), 1);
    // The complete list is compared, including comments and order. loadTable() asks for "addr" and
    // "byte" by exact name, so the '#' lines cannot replace them: the entry reads as 0x400007d0
    // with 10 bytes, as fixedRows() expects.
    QCOMPARE(g.at(0).lines,
             QStringList({"addr=400007d0", "#addr=400007c4", "byte=10", "#byte=20", "signed=false",
                          "multiple=1"}));
    QVERIFY(rawGroupsNamed(o, QStringLiteral("CALIDcode")).isEmpty());

    // The misspelt "ture" appears three times and reads as signed.
    int ture = 0;
    // Counts over both files together, so the total of 3 says nothing about how the cases are
    // spread. For each one the parsed entry of the same file has to be signed.
    for (const QString &path : {o, n}) {
        const QList<RawGroup> all = rawGroups(path);
        for (const RawGroup &r : all) {
            if (r.lines.contains(QStringLiteral("signed=ture"))) {
                ++ture;
                QVERIFY(table(path).value(r.header.trimmed()).isSigned);
            }
        }
    }
    QCOMPARE(ture, 3);

    // RunAutoCali_EN has no place in the newer layout.
    g = rawGroupsNamed(n, QStringLiteral("RunAutoCali_EN"));
    QCOMPARE(g.size(), 1);
    // The address parses without error as 0, so the entry exists but lies outside the RAM window.
    // fullRead() leaves it out through inRam(), whereas layout() and parameterSetNames() make an
    // exception for it by name.
    QCOMPARE(g.at(0).lines.first(), QStringLiteral("addr=0x0"));
}

// Works in both directions: first each listed name must be in the right table and absent from the
// other where that applies, then each table is searched for names that no list mentions. A
// variable added to a table therefore has to be added to a list too.
void TstVarTables::nameLists()
{
    const Table &o = table(QString::fromLatin1(OldTable));
    const Table &n = table(QString::fromLatin1(NewTable));
    QSet<QString> listed;
    for (const QString &name : names(kNamesInBoth)) {
        listed.insert(name);
        QVERIFY2(o.contains(name), qPrintable(name));
        QVERIFY2(n.contains(name), qPrintable(name));
    }
    for (const QString &name : names(kNamesOnlyOld)) {
        listed.insert(name);
        QVERIFY2(o.contains(name), qPrintable(name));
        QVERIFY2(!n.contains(name), qPrintable(name));
    }
    for (const QString &name : names(kNamesOnlyNew)) {
        listed.insert(name);
        QVERIFY2(!o.contains(name), qPrintable(name));
        QVERIFY2(n.contains(name), qPrintable(name));
    }
    // The two short lists have fixed lengths. Together with the totals of fileFormat() they give
    // the length of the common list: 321 - 17 - 1 and 309 - 5 - 1 are both 303.
    QCOMPARE(names(kNamesOnlyOld).size(), 17);
    QCOMPARE(names(kNamesOnlyNew).size(), 5);

    // Beyond the lists both tables carry one more name, the same in each.
    QSet<QString> extraOld;
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        if (!listed.contains(it.key()))
            extraOld.insert(it.key());
    }
    QSet<QString> extraNew;
    for (auto it = n.constBegin(); it != n.constEnd(); ++it) {
        if (!listed.contains(it.key()))
            extraNew.insert(it.key());
    }
    // The extra name itself is not spelt out; the test requires exactly one in the older table and
    // the same one in the newer. A second unlisted name, or a different one on either side, fails.
    QCOMPARE(extraOld.size(), 1);
    QCOMPARE(extraNew, extraOld);
}

// The window for constants is half-open: calFirst belongs to it, calEnd is the first address
// behind it. That makes 4096 bytes in the older layout and 2048 in the newer.
void TstVarTables::layout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<quint32>("calFirst");
    QTest::addColumn<quint32>("calEnd");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable) << 0x40009000u << 0x4000A000u;
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable) << 0x40000000u << 0x40000800u;
}

// Checks each entry by itself first, then sorts all of them by address to find overlaps. A new
// variable must fit the bounds and alignment and must not touch a neighbour, or its overlap has to
// be added to the allowed pairs.
void TstVarTables::layout()
{
    QFETCH(QString, path);
    QFETCH(quint32, calFirst);
    QFETCH(quint32, calEnd);

    const Table &t = table(path);
    const bool newLayout = path == QLatin1String(NewTable);

    struct Span
    {
        QString name;
        quint32 first;
        // First address behind the variable, so two spans that merely touch do not overlap: one
        // that ends at 0x400000c1 leaves room for one that starts there.
        quint32 end;
    };
    QList<Span> spans;
    for (auto it = t.constBegin(); it != t.constEnd(); ++it) {
        const QString &name = it.key();
        const Var &v = it.value();
        // Comes before the arithmetic below, since a size of 0 would put the last byte before the
        // first, and a negative one would wrap to a huge unsigned number.
        QVERIFY2(v.byte > 0, qPrintable(name));
        if (newLayout && name == QLatin1String("RunAutoCali_EN"))
            continue; // refused by the RAM window on purpose
        // Worked out in 64 bits so that an address near the top of the 32-bit range cannot wrap
        // round to a small value and pass the comparison. For 10 bytes at 0x400007d0 the last byte
        // is 0x400007d9.
        const quint64 last = quint64(v.addr) + quint64(v.byte) - 1;
        QVERIFY2(inRam(v.addr) && last <= RamLast, qPrintable(name));
        if (newLayout)
            QVERIFY2(last <= NewLayoutLast, qPrintable(name));
        // Sensible alignment of two- and four-byte values.
        if (v.byte == 2 || v.byte == 4)
            QVERIFY2(v.addr % quint32(v.byte) == 0, qPrintable(name));
        // Calibration constants are kept together, apart from the RAM values.
        if (name.endsWith(QLatin1String("_C")))
            QVERIFY2(v.addr >= calFirst && v.addr + quint32(v.byte) <= calEnd, qPrintable(name));
        spans.append({name, v.addr, v.addr + quint32(v.byte)});
    }

    // No two variables share a byte, except the runs that are meant to: the
    // combined trims read both trim bytes, and the vehicle texts are declared
    // 36 bytes long but start 32 bytes apart.
    const QSet<QString> allowed = {
        "Bank1_ShortLongTrim/Bank1_ShortTrim", "Bank1_LongTrim/Bank1_ShortLongTrim",
        "Bank2_ShortLongTrim/Bank2_ShortTrim", "Bank2_LongTrim/Bank2_ShortLongTrim",
        "Vehicle_maker/Vehicle_model",         "Vehicle_model/Vehicle_reducer",
        "Vehicle_comments/Vehicle_reducer",
    };
    QSet<QString> seen;
    // The search below stops at the first span that begins at or after the current end, which is
    // valid only in ascending order of start address. Spans with equal starts may come out in
    // either order.
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.first < b.first; });
    for (int i = 0; i < spans.size(); ++i) {
        // Compares each span with its followers while they start before its end. With trims at c0
        // and c1, the combined span c0 to c2 meets both single ones, while the short trim ends at
        // c1 and does not meet the long one; that gives two pairs per bank and not three.
        for (int j = i + 1; j < spans.size() && spans.at(j).first < spans.at(i).end; ++j) {
            QStringList pair = {spans.at(i).name, spans.at(j).name};
            // Sorting the two names makes the key independent of which span came first, so the
            // entries in the allowed set must be written alphabetically, as in
            // "Vehicle_comments/Vehicle_reducer".
            pair.sort();
            const QString key = pair.join(QLatin1Char('/'));
            QVERIFY2(allowed.contains(key), qPrintable(key));
            seen.insert(key);
        }
    }
    // Equality demands more than the check inside the loop: each allowed overlap must really
    // occur. If a later layout separates two of these variables, their pair has to be removed from
    // the set.
    QCOMPARE(seen, allowed);

    // The texts in detail: 36 bytes each, 32 bytes apart, in this order.
    const QStringList texts
        = {"Vehicle_maker", "Vehicle_model", "Vehicle_reducer", "Vehicle_comments"};
    // With starts at 0, 32, 64 and 96 and 36 bytes each, the last 4 bytes of a text are the first
    // 4 of the next one, and the run takes 132 bytes in all. Someone who writes a full 36 bytes
    // changes the start of the following text.
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(t.value(texts.at(i)).byte, 36);
        QCOMPARE(t.value(texts.at(i)).addr, t.value(texts.first()).addr + quint32(32 * i));
    }
    // The combined entry starts on the short trim, with the long trim one byte higher. Code that
    // splits the two bytes depends on this order, for both banks.
    for (int b = 1; b <= 2; ++b) {
        const Var pair = t.value(QStringLiteral("Bank%1_ShortLongTrim").arg(b));
        QCOMPARE(t.value(QStringLiteral("Bank%1_ShortTrim").arg(b)).addr, pair.addr);
        QCOMPARE(t.value(QStringLiteral("Bank%1_LongTrim").arg(b)).addr, pair.addr + 1);
    }
}

void TstVarTables::signedEntries_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable);
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable);
}

// Collects all signed entries and compares them with the full expected list, so it fails when an
// entry loses its sign and also when another gains one. The same list holds for both tables, and
// the entries that read as signed through "ture" have to be in it as well.
void TstVarTables::signedEntries()
{
    QFETCH(QString, path);
    // Name and size of every entry read with a sign.
    const QMap<QString, int> expected = {
        {"Gas_Temp", 1},
        {"Coolant_Temp", 1},
        {"Board_Temp", 1},
        {"Fuel_Change_Coolant_Temp_C", 1},
        {"OBD_Adaptive_Min_C", 1},
        {"OBD_Adaptive_Max_C", 1},
        {"Coolant_Temp_Group", 2},
        {"Inj_Time_Gain_Values", 12},
        {"Inj_Speed_Gain_Values", 12},
        {"Inj_Time_RatioGain_Values", 12},
        {"CoolantTemp_Gain_x", 12},
        {"GasTemp_Gain_x", 12},
        {"Inj_Rail_Pressuer_Siu_MAP_Values", 24},
    };
    QMap<QString, int> found;
    const Table &t = table(path);
    for (auto it = t.constBegin(); it != t.constEnd(); ++it) {
        if (it.value().isSigned)
            found.insert(it.key(), it.value().byte);
    }
    QCOMPARE(found, expected);
}

void TstVarTables::scaleFactors_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable);
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable);
}

// The set of factors must match exactly: an unknown factor fails, and so does one that no entry
// uses any longer. The set compares floats for equality, so the text in the file and the literal
// here have to round to the same float value.
void TstVarTables::scaleFactors()
{
    QFETCH(QString, path);
    const Table &t = table(path);
    QSet<float> used;
    for (auto it = t.constBegin(); it != t.constEnd(); ++it)
        used.insert(it.value().multiple);
    const QSet<float> expected = {1.0f, 0.78125f, 0.1f, 0.01f, 0.001f, 0.00625f, 0.001220703125f};
    QCOMPARE(used, expected);

    for (const char *trim : {"Bank1_ShortTrim", "Bank1_LongTrim", "Bank1_ShortLongTrim",
                             "Bank2_ShortTrim", "Bank2_LongTrim", "Bank2_ShortLongTrim"})
        QCOMPARE(t.value(QString::fromLatin1(trim)).multiple, 0.78125f);
    QCOMPARE(t.value(QStringLiteral("ADInput_VBat_u16")).multiple, 0.00625f);
    QCOMPARE(t.value(QStringLiteral("O2_Senser_Type_C")).multiple, 0.001220703125f);
    // Only the trims use the trim factor.
    for (auto it = t.constBegin(); it != t.constEnd(); ++it) {
        // Plain equality is sound here because 0.78125 is 25/32 and has an exact binary form. The
        // name test is loose: any name that contains "Trim" may use the factor.
        if (it.value().multiple == 0.78125f)
            QVERIFY2(it.key().contains(QLatin1String("Trim")), qPrintable(it.key()));
    }
}

// The expected names must be given in sorted order, because the test sorts what it finds before
// comparing. They agree with the one-table lists above: two names that are only in the newer
// table, one that is only in the older.
void TstVarTables::parameterSetNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("lacking");
    QTest::newRow("var.ini") << QString::fromLatin1(OldTable)
                             << QStringList({"CALIDcode", "CVNcode"});
    QTest::newRow("var_new.ini") << QString::fromLatin1(NewTable)
                                 << QStringList({"Eng_Fuel_wide_Min_C"});
}

// Each name of a parameter-set file must either be in the table, with a size and address that can
// be transferred, or be among the expected gaps.
void TstVarTables::parameterSetNames()
{
    QFETCH(QString, path);
    QFETCH(QStringList, lacking);

    const QStringList list = names(kParamSetNames);
    QCOMPARE(list.size(), 186);
    const Table &t = table(path);
    QStringList missing;
    for (const QString &name : list) {
        if (!t.contains(name)) {
            // The list has repeats, so a lacking name is noted just once; otherwise a repeated one
            // would appear twice and upset the comparison with the expected list.
            if (!missing.contains(name))
                missing.append(name);
            continue;
        }
        // A short variable is one value; an array goes into the file as
        // 4-byte pieces whose last piece is 1, 2 or 4 bytes, so every piece
        // reads back as the integer it was.
        const int n = t.value(name).byte;
        // Size of the last 4-byte piece. Using n - 1 keeps full multiples at 4 instead of 0: for
        // 144 it is 144 - 4 * 35 = 4, for 10 it is 10 - 8 = 2. A size of 7 leaves 3 and fails, as
        // does a short variable of 3 bytes.
        const int last = n <= 4 ? n : n - 4 * ((n - 1) / 4);
        QVERIFY2(last == 1 || last == 2 || last == 4, qPrintable(name));
        QVERIFY2(inRam(t.value(name).addr) || name == QLatin1String("RunAutoCali_EN"),
                 qPrintable(name));
    }
    // Gaps were collected in list order, where CVNcode stands before CALIDcode; sorting makes the
    // outcome independent of that order.
    missing.sort();
    QCOMPARE(missing, lacking);

    // The piece counts a set line carries for the sizes it shows most.
    QCOMPARE((t.value(QStringLiteral("Crank_Angle_Adv_Map")).byte + 3) / 4, 36);
    // The two codes come as a pair, since nameLists() places both in the newer table alone, so
    // asking for one is enough to skip the older table.
    if (t.contains(QStringLiteral("CALIDcode"))) {
        QCOMPARE((t.value(QStringLiteral("CALIDcode")).byte + 3) / 4, 3);
        QCOMPARE((t.value(QStringLiteral("CVNcode")).byte + 3) / 4, 3);
    }
}

// One row per map: its element size, the two breakpoint arrays and the live variables that go with
// the axes. An empty liveY, as in rows 2, 6 and 7, means there is no variable to check for that
// axis. Rows 10 to 12 are marked olderOnly, and the newer table must not contain those maps.
void TstVarTables::mapKinds_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("elementSize");
    QTest::addColumn<QString>("xAxis");
    QTest::addColumn<QString>("yAxis");
    QTest::addColumn<QString>("liveX");
    QTest::addColumn<QString>("liveY");
    QTest::addColumn<bool>("olderOnly");

    QTest::newRow("0") << "Inj_Gas_Plus_Gain_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Oil_Plus_Wide_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Inj_Oil_Time_New" << false;
    QTest::newRow("1") << "Ratio_Revi_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Oil_Plus_Wide_Values_Cor"
                       << "Eng_EngCircleAver_Speed"
                       << "Inj_Oil_Time_Main" << false;
    QTest::newRow("2") << "Inj_Rail_Press_Gain_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Oil_Press_AD_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "" << false;
    QTest::newRow("3") << "Crank_Angle_Adv_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Oil_Plus_Wide_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Inj_Oil_Time_New" << false;
    QTest::newRow("4") << "Inj_Oil_Res_Time_Map" << 2 << "Inj_Rmp_Values"
                       << "Inj_Oil_Plus_Wide_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Inj_Oil_Time_New" << false;
    QTest::newRow("5") << "Inj_Rail_Pressuer_Siu_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Rail_Pressuer_Siu_MAP_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Map_Pressure" << false;
    QTest::newRow("6") << "Inj_Oil_Res_Time_Cor_Map" << 1 << "Inj_Rail_Pressuer_Siu_MAP_Values"
                       << "Inj_Oil_Press_AD_Values"
                       << "Map_Pressure"
                       << "" << false;
    QTest::newRow("7") << "Inj_Oil_Res_Time_Cor_Map_1" << 1 << "Inj_Rmp_Values"
                       << "Inj_Oil_Press_AD_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "" << false;
    QTest::newRow("8") << "Inj_Speed_MAP_GainB1_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Rail_Pressuer_Siu_MAP_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Map_Pressure" << false;
    QTest::newRow("9") << "Inj_Speed_MAP_GainB2_Map" << 1 << "Inj_Rmp_Values"
                       << "Inj_Rail_Pressuer_Siu_MAP_Values"
                       << "Eng_EngCircleAver_Speed"
                       << "Map_Pressure" << false;
    QTest::newRow("10") << "Inj_Fuel_Time_OnFuel_Map" << 2 << "Inj_Rmp_Values"
                        << "Inj_Rail_Pressuer_Siu_MAP_Values"
                        << "Eng_EngCircleAver_Speed"
                        << "Map_Pressure" << true;
    QTest::newRow("11") << "Inj_Fuel_Time_OnGas_Map" << 2 << "Inj_Rmp_Values"
                        << "Inj_Rail_Pressuer_Siu_MAP_Values"
                        << "Eng_EngCircleAver_Speed"
                        << "Map_Pressure" << true;
    QTest::newRow("12") << "Inj_Fuel_Gas_Gain_Learn_Map" << 1 << "Inj_Rmp_Values"
                        << "Inj_Rail_Pressuer_Siu_MAP_Values"
                        << "Eng_EngCircleAver_Speed"
                        << "Map_Pressure" << true;
}

void TstVarTables::mapKinds()
{
    QFETCH(QString, map);
    QFETCH(int, elementSize);
    QFETCH(QString, xAxis);
    QFETCH(QString, yAxis);
    QFETCH(QString, liveX);
    QFETCH(QString, liveY);
    QFETCH(bool, olderOnly);

    for (const bool older : {true, false}) {
        const Table &t = table(QString::fromLatin1(older ? OldTable : NewTable));
        // False in a single case, an olderOnly map looked up in the newer table. The next check
        // then requires the map to be absent, so it is not merely skipped.
        const bool expectMap = !olderOnly || older;
        QCOMPARE(t.contains(map), expectMap);
        if (expectMap) {
            // A map has 12 by 12 cells, 144 elements: 144 bytes with one-byte elements and 288
            // with two-byte ones. The alignment check that follows matters for the latter, which
            // have to start at an even address.
            QCOMPARE(t.value(map).byte, 144 * elementSize);
            QCOMPARE(t.value(map).addr % quint32(elementSize), 0u);
        }
        // Breakpoints: 12 two-byte elements each.
        QCOMPARE(t.value(xAxis).byte, 24);
        QCOMPARE(t.value(yAxis).byte, 24);
        QVERIFY(t.contains(liveX));
        if (!liveY.isEmpty())
            QVERIFY(t.contains(liveY));
        // The element the ECU reports as the operating cell: 0..143.
        QCOMPARE(t.contains(QStringLiteral("MAP_X_Y")), older);
    }
}

// Sizes that callers take for granted, side by side for the two layouts. A 0 stands for "must be
// absent" and not for an unknown size, so it also guards against a variable turning up in a table
// where it is not expected.
void TstVarTables::sizesTheToolRelies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("oldSize"); // 0: the older table lacks it
    QTest::addColumn<int>("newSize"); // 0: the newer table lacks it

    // Live panel: per-cylinder times and the petrol add times.
    QTest::newRow("Inj_Oil_Time") << "Inj_Oil_Time" << 16 << 16;
    QTest::newRow("Inj_Gas_Time") << "Inj_Gas_Time" << 16 << 16;
    // Half the size of the two rows above it; code that handles these three together cannot use
    // one common length.
    QTest::newRow("inj_oil_time_newone") << "inj_oil_time_newone" << 8 << 8;
    // Vehicle form.
    for (const char *text :
         {"Vehicle_maker", "Vehicle_model", "Vehicle_reducer", "Vehicle_comments"})
        QTest::newRow(text) << text << 36 << 36;
    QTest::newRow("Milage_total") << "Milage_total" << 4 << 4;
    QTest::newRow("Milage_oil") << "Milage_oil" << 4 << 4;
    QTest::newRow("Milage_airfilter") << "Milage_airfilter" << 2 << 2;
    QTest::newRow("Milage_gasfilter") << "Milage_gasfilter" << 2 << 2;
    QTest::newRow("MakeYear") << "MakeYear" << 2 << 2;
    QTest::newRow("vehicle_Capacity") << "vehicle_Capacity" << 1 << 1;
    QTest::newRow("vehicle_Engine_power") << "vehicle_Engine_power" << 1 << 1;
    QTest::newRow("Jet_ciameter") << "Jet_ciameter" << 1 << 1;
    // Fault memory: 45 slots, and the freeze frames (shorter history in the
    // newer layout).
    QTest::newRow("Gas_Fault_Code_All_Old") << "Gas_Fault_Code_All_Old" << 45 << 45;
    QTest::newRow("Gas_Fault_List") << "Gas_Fault_List" << 45 << 45;
    QTest::newRow("Gas_Fault_List_Old") << "Gas_Fault_List_Old" << 45 << 45;
    // The newer layout halves these arrays from 10 bytes to 5, and the two wider ones below from
    // 20 to 10 and from 40 to 20. Readers therefore have to take the length from the table in use;
    // a fixed length of 10 would run into the neighbouring variable.
    for (const char *one :
         {"Gas_Fault_FuelTime_Old", "Gas_Fault_GasTime_Old", "Gas_Fault_BordTemp_Old",
          "Gas_Fault_WaterTemp_Old", "Gas_Fault_GasTemp_Old", "Gas_Fault_MapPress_Old",
          "Gas_Fault_GasPress_Old", "Gas_Fault_VBat_Old"})
        QTest::newRow(one) << one << 10 << 5;
    QTest::newRow("Gas_Fault_Speed_Old") << "Gas_Fault_Speed_Old" << 20 << 10;
    QTest::newRow("Gas_Fault_RunTime_Old") << "Gas_Fault_RunTime_Old" << 40 << 20;
    // Pages and pollers that name a size.
    QTest::newRow("Cyl_Sequence") << "Cyl_Sequence" << 4 << 4;
    QTest::newRow("Gas_Pressure_Diff") << "Gas_Pressure_Diff" << 2 << 2;
    QTest::newRow("Gas_Press_Set_C") << "Gas_Press_Set_C" << 1 << 1;
    QTest::newRow("Eng_Speed_Min_C") << "Eng_Speed_Min_C" << 2 << 2;
    QTest::newRow("DTC_Autocleared_Code0") << "DTC_Autocleared_Code0" << 2 << 2;
    QTest::newRow("DTC_Autocleared_Code1") << "DTC_Autocleared_Code1" << 2 << 2;
    QTest::newRow("OBD_Adaptive_Speed_C") << "OBD_Adaptive_Speed_C" << 2 << 2;
    QTest::newRow("Inj_Rail_Pressuer_Siu_MAP_Values")
        << "Inj_Rail_Pressuer_Siu_MAP_Values" << 24 << 24;
    for (const char *curve :
         {"Inj_Time_RatioGain_Values", "Inj_Time_Gain_Values", "Press_Gain_x", "Press_Gain_Values",
          "GasTemp_Gain_x", "GasTemp_Gain_Values", "CoolantTemp_Gain_x", "CoolantTemp_Gain_Values",
          "Inj_Speed_Gain_Values"})
        QTest::newRow(curve) << curve << 12 << 12;
    // Twice as long as Inj_Time_Gain_Values, so it stands apart from the loop of 12-byte curves.
    // Code that assumes equal lengths for both sides of a curve would read half of this one.
    QTest::newRow("Inj_Time_Gain_x") << "Inj_Time_Gain_x" << 24 << 24;
    // Identity dialog.
    QTest::newRow("CALIDcode") << "CALIDcode" << 0 << 10;
    QTest::newRow("CVNcode") << "CVNcode" << 0 << 10;
    QTest::newRow("CVN_Change_flag") << "CVN_Change_flag" << 0 << 1;
    QTest::newRow("CVN_Code_u32") << "CVN_Code_u32" << 0 << 4;
    // One-byte flags, codes and enables the pages and dialogs write.
    for (const char *flag : {"Auto_Cal_Start_C",
                             "Auto_Cal_Progress",
                             "Auto_Cal_Gain",
                             "Auto_Cal_Speed_Type_C",
                             "Auto_Cal_Change_Type_C",
                             "Gas_injector_Fault_En",
                             "Petrol_injector_Fault_En",
                             "Reducer_valve_Fault_En",
                             "Gas_pressure_Fault_En",
                             "Map_sensor_Fault_En",
                             "Engine_trouble_Fault_En",
                             "Gas_temperature_Fault_En",
                             "Reducer_temperature_Fault_En",
                             "Gas_Pressure_high_En",
                             "Gas_temperature_high_En",
                             "Reducer_temperature_high_En",
                             "Reducer_temperature_low_En",
                             "Gas_Dia_EN_C",
                             "Freeze_frame_C",
                             "en_ClearGasFault_C",
                             "en_ReqEOBD_C",
                             "OBD_Fault_Auto_Clear_En",
                             "OBD_Clear_Type",
                             "en_ReqPetrolDTC",
                             "OBD_O2_En",
                             "OBD_Adaptive_En_C",
                             "OBDEnabletime_C",
                             "OBD_Speed_C",
                             "OBD_Adaptive_MaxMin_C",
                             "OBD_Adaptive_Ct_C",
                             "OBD_Clear_Period",
                             "en_ClearEOBD_C",
                             "Fuel_State",
                             "SwitchPresMeter",
                             "Inj_Time_RatioCorrect_EN_C",
                             "Inj_Time_Correct_EN_C",
                             "GasDiff_Correct_En_C",
                             "Gas_Temp_Correct_EN_C",
                             "Coolant_Temp_Correct_EN_C"})
        QTest::newRow(flag) << flag << 1 << 1;
    QTest::newRow("RunAutoCali_Style_C") << "RunAutoCali_Style_C" << 1 << 0;
    QTest::newRow("RunAutoCali_Strong_C") << "RunAutoCali_Strong_C" << 1 << 0;
}

void TstVarTables::sizesTheToolRelies()
{
    QFETCH(QString, name);
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    const Table &o = table(QString::fromLatin1(OldTable));
    const Table &n = table(QString::fromLatin1(NewTable));
    // Compares presence with the expectation in both directions before any size is looked at.
    // Since layout() rejects empty variables, using 0 as the mark for absence hides no real size.
    QCOMPARE(o.contains(name), oldSize != 0);
    QCOMPARE(n.contains(name), newSize != 0);
    if (oldSize)
        QCOMPARE(o.value(name).byte, oldSize);
    if (newSize)
        QCOMPARE(n.value(name).byte, newSize);
}

// Limits are raw integers after scaling, not the values shown to the user. They need the ll suffix
// because the columns are qint64, and 4294967295, the largest unsigned 32-bit number, would not
// fit a signed 32-bit one. When the range of a control changes, its row here has to follow.
void TstVarTables::writtenValuesFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<qint64>("highest");

    // The raw values the pages, editors and dialogs write or show, from the
    // ends of their controls' ranges after the fixed conversion.
    QTest::newRow("Eng_Speed_Max_C") << "Eng_Speed_Max_C" << 2500ll << 10000ll;
    QTest::newRow("Fuel_Change_Eng_Speed_C") << "Fuel_Change_Eng_Speed_C" << 500ll << 5000ll;
    // The negative end fits only because the entry is signed: one signed byte holds -128 to 127.
    // If the sign were lost in the table, the lowest value would fall below 0 and the test would
    // fail.
    QTest::newRow("Fuel_Change_Coolant_Temp_C") << "Fuel_Change_Coolant_Temp_C" << -40ll << 20ll;
    QTest::newRow("Fuel_Change_Cyl_C") << "Fuel_Change_Cyl_C" << 0ll << 500ll;
    QTest::newRow("Fuel_Change_Delay") << "Fuel_Change_Delay" << 0ll << 250000ll;
    QTest::newRow("Gas_Pressure_Min_C") << "Gas_Pressure_Min_C" << 0ll << 150ll;
    QTest::newRow("LowPress_Change_Delay") << "LowPress_Change_Delay" << 0ll << 5000ll;
    QTest::newRow("Inj_Add_Speed_Max") << "Inj_Add_Speed_Max" << 0ll << 9000ll;
    QTest::newRow("Inj_Add_Wide") << "Inj_Add_Wide" << 1000ll << 30000ll;
    QTest::newRow("Inj_Precharge_Time") << "Inj_Precharge_Time" << 0ll << 3000ll;
    QTest::newRow("Inj_Fuel_Siu_Time_C") << "Inj_Fuel_Siu_Time_C" << 0ll << 20000ll;
    QTest::newRow("Inj_Fuel_Pulling_Time_C") << "Inj_Fuel_Pulling_Time_C" << 0ll << 600ll;
    QTest::newRow("Inj_Gas_Adv_Agle_C") << "Inj_Gas_Adv_Agle_C" << 0ll << 360ll;
    QTest::newRow("Inj_Gasleak_Delay") << "Inj_Gasleak_Delay" << 0ll << 1000ll;
    // The upper end exceeds 32767, so in two bytes this value fits as unsigned but not as signed.
    QTest::newRow("Inj_Gas_Time_Max_C") << "Inj_Gas_Time_Max_C" << 30000ll << 50000ll;
    QTest::newRow("INJ8_Correct") << "INJ8_Correct" << 50ll << 200ll;
    QTest::newRow("Coefficient_A_C") << "Coefficient_A_C" << 0ll << 10000ll;
    QTest::newRow("Coefficient_B_C") << "Coefficient_B_C" << 0ll << 200ll;
    // Too large for two bytes, which end at 65535, so the row also makes sure that the variable is
    // wider than that. The same goes for the delay with 250000 and the compensation time with
    // 500000.
    QTest::newRow("Inj_Plus_Wide_Max_C") << "Inj_Plus_Wide_Max_C" << 0ll << 100000ll;
    QTest::newRow("Inj_Fuel_Muli_Wide_C") << "Inj_Fuel_Muli_Wide_C" << 0ll << 6000ll;
    QTest::newRow("ACC_Fuel_Rich_Fuel_Wide_C") << "ACC_Fuel_Rich_Fuel_Wide_C" << 1000ll << 20000ll;
    QTest::newRow("Dece_Change_Rpm_Max") << "Dece_Change_Rpm_Max" << 0ll << 6000ll;
    QTest::newRow("Inj_Gas_Total_Gain1_C") << "Inj_Gas_Total_Gain1_C" << 0ll << 500ll;
    QTest::newRow("Inj_Compensation_Time_C") << "Inj_Compensation_Time_C" << 0ll << 500000ll;
    QTest::newRow("GasPresMeterLev1_C") << "GasPresMeterLev1_C" << 0ll << 4095ll;
    QTest::newRow("Inj_Muli_Ritio_C") << "Inj_Muli_Ritio_C" << 0ll << 180ll;
    QTest::newRow("Inj_Plus_Filter_C") << "Inj_Plus_Filter_C" << 50ll << 200ll;
    QTest::newRow("OBD_Adaptive_Min_C") << "OBD_Adaptive_Min_C" << 75ll << 100ll;
    QTest::newRow("OBD_Adaptive_Speed_C") << "OBD_Adaptive_Speed_C" << 0ll << 8000ll;
    QTest::newRow("Service_time_limit") << "Service_time_limit" << 0ll << 8000ll;
    QTest::newRow("ECU_serial_number") << "ECU_serial_number" << 0ll << 4294967295ll;
    QTest::newRow("Gas_Run_Time") << "Gas_Run_Time" << 0ll << 4294967295ll;
    QTest::newRow("Milage_total") << "Milage_total" << 0ll << 1000000ll;
    QTest::newRow("Milage_airfilter") << "Milage_airfilter" << 0ll << 50000ll;
    QTest::newRow("MakeYear") << "MakeYear" << 1950ll << 2100ll;
    QTest::newRow("HardwareVer") << "HardwareVer" << 0ll << 999ll;
    // An array entry, so the limits apply to each element. In a signed byte 240 would not fit; the
    // test takes two-byte elements, which hold -32768 to 32767.
    QTest::newRow("Inj_Rail_Pressuer_Siu_MAP_Values")
        << "Inj_Rail_Pressuer_Siu_MAP_Values" << 30ll << 240ll;
    QTest::newRow("Crank_Angle_Adv_Used") << "Crank_Angle_Adv_Used" << 0ll << 1200ll;
    // The highest index of a 144-cell map, counted from 0. This entry is in the older table alone,
    // so just that table is checked for it.
    QTest::newRow("MAP_X_Y") << "MAP_X_Y" << 0ll << 143ll;
    QTest::newRow("System_Reset_Con") << "System_Reset_Con" << 222ll << 222ll;
    QTest::newRow("SwitchPresMeter") << "SwitchPresMeter" << 0ll << 208ll;
    QTest::newRow("CVN_Code_u32") << "CVN_Code_u32" << 0ll << 4294967295ll;
}

// Takes the range that the entry's size and sign allow and requires the row's limits to lie inside
// it, in each table that has the name.
void TstVarTables::writtenValuesFit()
{
    QFETCH(QString, name);
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);
    int tablesWithName = 0;
    for (const char *path : {OldTable, NewTable}) {
        const Table &t = table(QString::fromLatin1(path));
        if (!t.contains(name))
            continue;
        ++tablesWithName;
        const Var v = t.value(name);
        // Elements of an array are two bytes wide where a value needs it.
        const int width = v.byte > 4 ? 2 : v.byte;
        const int bits = 8 * width;
        // One signed byte gives -128 to 127, one unsigned byte 0 to 255, four unsigned bytes 0 to
        // 4294967295. The shifts are done on qint64 because shifting a 32-bit 1 by 32 places is
        // undefined.
        const qint64 min = v.isSigned ? -(qint64(1) << (bits - 1)) : 0;
        const qint64 max = v.isSigned ? (qint64(1) << (bits - 1)) - 1 : (qint64(1) << bits) - 1;
        QVERIFY2(lowest >= min && highest <= max, qPrintable(QString::fromLatin1(path)));
    }
    // Names found in one table alone are fine, but a name found in neither would have skipped all
    // checks above. This line keeps a misspelt row from passing.
    QVERIFY(tablesWithName > 0);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included at
// the end because the Q_OBJECT class is defined in this source file and not in a header, and the
// generated code needs the full class before it.
QTEST_GUILESS_MAIN(TstVarTables)
#include "tst_vartables.moc"
