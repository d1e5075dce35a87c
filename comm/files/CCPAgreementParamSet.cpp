// Parameter-set files: the installation's configuration taken out of the ECU
// as a file, loaded back into it, and the built-in factory sets.
//
// A set file holds one Base64 text. Decoded, every byte of the inner text is
// followed by one filler byte that readers ignore. The inner text is ASCII,
// one line per entry of m_paramNameList, each ended by "\n":
//
//     Eng_Speed_Min_C:800                  a variable of at most 4 bytes
//     Crank_Angle_Adv_Map:10:10:...        an array, one value per 4 bytes
//
// Installers keep such files for years; the format must not change.

#include "CCPAgreement.h"

#include <QFile>
#include <QSaveFile>

#include <cstdlib>

namespace {

// The size of one value of an array in a set line.
constexpr int PieceSize = 4;

const char *const AppDirSetName = "default_CNG_1.set";

// Fuel types of Eng_Fuel_Type_C.
constexpr int FuelCng = 0;
constexpr int FuelLpg = 1;
// A fuel type of the whole-set restore only: the CNG set of family 6 on any
// hardware.
constexpr int FuelCngOnFamily6 = 2;

QString builtInSet(const char *fuel, int family)
{
    return QStringLiteral(":/default_%1_%2.set").arg(QLatin1String(fuel)).arg(family);
}

// One line of a set, split at ":"; fields.at(0) is the name.
struct SetLine
{
    QStringList fields;

    const QString &name() const { return fields.at(0); }
    // Value number i (1-based) as a 32-bit integer; false when the line has
    // no such field or it is not a decimal number.
    bool value(int i, qint32 *out) const
    {
        if (i >= fields.size())
            return false;
        bool ok = false;
        const qint32 v = fields.at(i).toInt(&ok, 10);
        if (ok)
            *out = v;
        return ok;
    }
};

} // namespace

QStringList CCPAgreement::paramSetNames()
{
    // OBD_Clear_Period stands three times on purpose: sets in the field have
    // it so, and a set written by this list must read back line for line.
    return {
        QStringLiteral("Eng_hotstart_temp"),
        QStringLiteral("Inj_Oil_Res_Time_Cor_Map"),
        QStringLiteral("Inj_Oil_Res_Time_Cor_Map_1"),
        QStringLiteral("Inj_Precharge_Time"),
        QStringLiteral("Crank_Angle_Adv_Map"),
        QStringLiteral("Inj_Oil_Res_Time_Map"),
        QStringLiteral("Inj_Oil_Press_AD_Values"),
        QStringLiteral("Inj_Res_Time_Min_C"),
        QStringLiteral("Eng_Crank_Out_Wide_C"),
        QStringLiteral("Eng_Crank_Out_Rate_C"),
        QStringLiteral("Angle_step_num_m_C"),
        QStringLiteral("Angle_step_num_p_C"),
        QStringLiteral("Inj_Con_Type_C"),
        QStringLiteral("Inj_Gas_Adv_Agle_C"),
        QStringLiteral("Inj_Oil_Plus_Wide_Values_Cor"),
        QStringLiteral("O2Siu_En_Flag_C"),
        QStringLiteral("O2Siu_Diff_Num_C"),
        QStringLiteral("Ratio_Revi_Map"),
        QStringLiteral("Inj_Rail_Press_Gain_Map"),
        QStringLiteral("Inj_Rail_Press_Min"),
        QStringLiteral("Inj_Rail_Press_Max"),
        QStringLiteral("UpSO2_uSetP_Map_En"),
        QStringLiteral("Crankshaft_Output_Dir_C"),
        QStringLiteral("Eng_Crank_Out_Type_C"),
        QStringLiteral("Coefficient_B_C"),
        QStringLiteral("Coefficient_A_C"),
        QStringLiteral("Cylinder_Type_C"),
        QStringLiteral("Engine_Type_C"),
        QStringLiteral("CVNcode"),
        QStringLiteral("CALIDcode"),
        QStringLiteral("Rail_Tpye_C"),
        QStringLiteral("Speed_Signal_Type_C"),
        QStringLiteral("Inj_Speed_Num_C"),
        QStringLiteral("Fuel_Inject_Type"),
        QStringLiteral("Gas_Press_Set_C"),
        QStringLiteral("Eng_Speed_Min_C"),
        QStringLiteral("Eng_Speed_Max_C"),
        QStringLiteral("Fuel_Change_Eng_Speed_C"),
        QStringLiteral("Coolant_Temp_Min_C"),
        QStringLiteral("Force_Gas_En_C"),
        QStringLiteral("ECU_PowerOff_C"),
        QStringLiteral("Fuel_Change_Coolant_Temp_C"),
        QStringLiteral("Fuel_Change_Cyl_ToFuel_C"),
        QStringLiteral("Fuel_Change_Delay"),
        QStringLiteral("Inj_Rail_Pressuer_Siu_Map"),
        QStringLiteral("Fuel_Change_Type_C"),
        QStringLiteral("Gas_Pressure_Min_C"),
        QStringLiteral("LowPress_Change_Delay"),
        QStringLiteral("Fuel_Change_Cyl_C"),
        QStringLiteral("Start_Stop_Flag_C"),
        QStringLiteral("Petrol_Gas_Fix_En"),
        QStringLiteral("Inj_Drv_Vot_C"),
        QStringLiteral("Hot_Gas_Start_Flag_C"),
        QStringLiteral("Petrol_Gas_Fix_En_New"),
        QStringLiteral("OBD_O2_En"),
        QStringLiteral("Eng_Rail_Hot_E_C"),
        QStringLiteral("Inj_Gas_Total_Gain1_C"),
        QStringLiteral("Gas_Press_Diff_Flag_C"),
        QStringLiteral("Inj_Gas_Time_Min_C"),
        QStringLiteral("Coolant_Temp_Senser_Type_C"),
        QStringLiteral("Gas_Temp_Senser_Type_C"),
        QStringLiteral("Inj_Gas_Time_Max_C"),
        QStringLiteral("GasCylinder_Valve_Con_C"),
        QStringLiteral("DTC_Autocleared_Code0"),
        QStringLiteral("DTC_Autocleared_Code1"),
        QStringLiteral("GasPresMeterTpye_C"),
        QStringLiteral("Inj_Rail_Pressuer_Siu_MAP_Values"),
        QStringLiteral("Inj_Rmp_Values"),
        QStringLiteral("Inj_Oil_Plus_Wide_Values"),
        QStringLiteral("Inj_Gas_Plus_Gain_Map"),
        QStringLiteral("Inj_Speed_MAP_GainB1_Map"),
        QStringLiteral("CoolantTemp_Gain_x"),
        QStringLiteral("Press_Gain_x"),
        QStringLiteral("Press_Gain_Values"),
        QStringLiteral("Inj_Speed_Gain_x"),
        QStringLiteral("GasTemp_Gain_x"),
        QStringLiteral("CoolantTemp_Gain_Values"),
        QStringLiteral("Inj_Speed_Gain_Values"),
        QStringLiteral("Inj_Time_RatioGain_Values"),
        QStringLiteral("GasTemp_Gain_Values"),
        QStringLiteral("Map_Correction_Ritio_C"),
        QStringLiteral("Inj_Time_Gain_Values"),
        QStringLiteral("Inj_Time_Gain_x"),
        QStringLiteral("Inj_Time_Correct_EN_C"),
        QStringLiteral("GasDiff_Correct_En_C"),
        QStringLiteral("O2_Senser_Type_C"),
        QStringLiteral("Service_time_limit"),
        QStringLiteral("Gas_Full_Auto_Start_EN_C"),
        QStringLiteral("Gas_Leak_Sensor_Conneted_C"),
        QStringLiteral("INJ1_Correct"),
        QStringLiteral("INJ2_Correct"),
        QStringLiteral("INJ3_Correct"),
        QStringLiteral("INJ4_Correct"),
        QStringLiteral("INJ5_Correct"),
        QStringLiteral("INJ6_Correct"),
        QStringLiteral("INJ7_Correct"),
        QStringLiteral("INJ8_Correct"),
        QStringLiteral("INJ1_Enable"),
        QStringLiteral("INJ2_Enable"),
        QStringLiteral("INJ3_Enable"),
        QStringLiteral("INJ4_Enable"),
        QStringLiteral("INJ5_Enable"),
        QStringLiteral("INJ6_Enable"),
        QStringLiteral("Inj_Fuel_Sequential_C"),
        QStringLiteral("INJ7_Enable"),
        QStringLiteral("INJ8_Enable"),
        QStringLiteral("Inj_Compensation_Time_C"),
        QStringLiteral("GasPresMeterLev1_C"),
        QStringLiteral("GasPresMeterLev2_C"),
        QStringLiteral("GasPresMeterLev3_C"),
        QStringLiteral("GasPresMeterLev4_C"),
        QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"),
        QStringLiteral("Inj_Muli_Ritio_C"),
        QStringLiteral("Inj_Fuel_Muli_Wide_C"),
        QStringLiteral("Inj_Plus_Filter_C"),
        QStringLiteral("OBD_Clear_Period"),
        QStringLiteral("OBD_Adaptive_En_C"),
        QStringLiteral("Coolant_Temp_Correct_EN_C"),
        QStringLiteral("OBD_Adaptive_Min_C"),
        QStringLiteral("OBD_Adaptive_Max_C"),
        QStringLiteral("Inj_Time_RatioCorrect_EN_C"),
        QStringLiteral("OBD_Clear_Period"),
        QStringLiteral("OBD_Clear_Period"),
        QStringLiteral("Gas_Dia_EN_C"),
        QStringLiteral("en_ReqPetrolDTC"),
        QStringLiteral("GasPress_Senser_Type_C"),
        QStringLiteral("ACC_Fuel_Rich_En"),
        QStringLiteral("Rail_Inj_Tpye_C"),
        QStringLiteral("ACC_Fuel_Rich_Fuel_Wide_C"),
        QStringLiteral("ACC_Fuel_Rich_Ct_C"),
        QStringLiteral("OBDEnabletime_C"),
        QStringLiteral("en_ReqEOBD_C"),
        QStringLiteral("Auto_Cal_Runing_En"),
        QStringLiteral("OBD_Fault_Auto_Clear_En"),
        QStringLiteral("OBD_Clear_Type"),
        QStringLiteral("OBD_Auto_Ada_En"),
        QStringLiteral("Auto_Cal_Change_Type_C"),
        QStringLiteral("Eng_Fuel_Type_C"),
        QStringLiteral("Inj_Muli_Plus_Con_En"),
        QStringLiteral("Auto_Cal_Speed_Type_C"),
        QStringLiteral("Inj_Speed_MAP_GainB2_Map"),
        QStringLiteral("Inj_Fuel_Siu_Delay_Time_C"),
        QStringLiteral("Inj_Fuel_Siu_Time_C"),
        QStringLiteral("Inj_Plus_Wide_Max_C"),
        QStringLiteral("Inj_Plus_Wide_Min_C"),
        QStringLiteral("OBD_Speed_C"),
        QStringLiteral("OBD_Adaptive_MaxMin_C"),
        QStringLiteral("OBD_Adaptive_Speed_C"),
        QStringLiteral("Cylinder1_Bank_Sel"),
        QStringLiteral("Cylinder2_Bank_Sel"),
        QStringLiteral("Cylinder3_Bank_Sel"),
        QStringLiteral("Cylinder4_Bank_Sel"),
        QStringLiteral("OBD_Adaptive_Ct_C"),
        QStringLiteral("Cylinder5_Bank_Sel"),
        QStringLiteral("Cylinder6_Bank_Sel"),
        QStringLiteral("Cylinder7_Bank_Sel"),
        QStringLiteral("Cylinder8_Bank_Sel"),
        QStringLiteral("Inj_Add_Speed_Min"),
        QStringLiteral("Inj_Add_Speed_Max"),
        QStringLiteral("Inj_Add_Wide_Max"),
        QStringLiteral("Inj_Add_Wide"),
        QStringLiteral("Inj_Add_En"),
        QStringLiteral("Inj_Add_VSpeed_Max"),
        QStringLiteral("Inj_Add_VSpeed_Min"),
        QStringLiteral("Inj_Add_VSpeed_En"),
        QStringLiteral("Inj_Gas_Time_Min1_C"),
        QStringLiteral("Inj_Gas_Time_Map_C"),
        QStringLiteral("Freeze_frame_C"),
        QStringLiteral("Gas_injector_Fault_En"),
        QStringLiteral("Petrol_injector_Fault_En"),
        QStringLiteral("Reducer_valve_Fault_En"),
        QStringLiteral("Gas_pressure_Fault_En"),
        QStringLiteral("Map_sensor_Fault_En"),
        QStringLiteral("Engine_trouble_Fault_En"),
        QStringLiteral("Gas_temperature_Fault_En"),
        QStringLiteral("Reducer_temperature_Fault_En"),
        QStringLiteral("Gas_Pressure_high_En"),
        QStringLiteral("Gas_temperature_high_En"),
        QStringLiteral("Reducer_temperature_high_En"),
        QStringLiteral("Reducer_temperature_low_En"),
        QStringLiteral("Dece_ChangePetrol_En"),
        QStringLiteral("Dece_Change_Map"),
        QStringLiteral("Dece_Change_Rpm_Min"),
        QStringLiteral("Dece_Change_Rpm_Max"),
        QStringLiteral("Eng_Fuel_wide_Min_C"),
        QStringLiteral("RunAutoCali_EN"),
    };
}

// ---- Writing a set --------------------------------------------------------

bool CCPAgreement::saveParamSet(const QString &file)
{
    // The inner text from the mirror as it stands; nothing is read from the
    // ECU first.
    QByteArray inner;
    for (const QString &name : qAsConst(m_paramNameList)) {
        QByteArray line = name.toLatin1();
        const auto it = m_varTable.constFind(name);
        const int n = it == m_varTable.constEnd() ? 0 : it->byte;
        if (n > PieceSize) {
            for (int k = 0; k < n; k += PieceSize) {
                const quint8 size = quint8(qMin(PieceSize, n - k));
                line += ':' + QByteArray::number(getVarValue(name, k, size));
            }
        } else {
            line += ':' + QByteArray::number(getVarValue(name));
        }
        inner += line + '\n';
    }

    // Every byte of the text is followed by a filler byte. The filler only
    // disguises the text; it carries nothing and needs no strong randomness.
    QByteArray mixed;
    mixed.reserve(inner.size() * 2);
    for (const char c : qAsConst(inner)) {
        mixed.append(c);
        mixed.append(char(quint8(std::rand() & 0xFF)));
    }

    // Written aside and renamed over the old file, so a save that fails
    // half-way never leaves a broken or emptied set behind.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray encoded = mixed.toBase64();
    if (out.write(encoded) != encoded.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// ---- Reading a set --------------------------------------------------------

bool CCPAgreement::loadParamSet(const QString &file)
{
    return loadParamSet(file, QString());
}

bool CCPAgreement::loadParamSet(const QString &file, const QString &varName)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The decoder skips whatever is not Base64.
    const QByteArray mixed = QByteArray::fromBase64(in.readAll());
    QByteArray inner;
    inner.reserve(mixed.size() / 2);
    for (int i = 0; i < mixed.size(); i += 2) {
        if (mixed.at(i) == 0)
            break;
        inner.append(mixed.at(i));
    }
    const QString text = QString::fromUtf8(inner);

    QList<SetLine> lines;
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    for (const QString &raw : rawLines) {
        SetLine line {raw.split(QLatin1Char(':'))};
        if (!varName.isEmpty() && !line.fields.contains(varName))
            continue;
        if (line.name().isEmpty())
            continue;
        lines.append(line);
    }

    // A value that is missing or not a number is not written at all: writing
    // anything in its place would put a value into the ECU that nobody chose.
    struct Write
    {
        QString name;
        int offset; // -1: the whole variable
        quint8 size;
        qint32 value;
    };
    QList<Write> writes;
    for (const SetLine &line : qAsConst(lines)) {
        const auto it = m_varTable.constFind(line.name());
        if (it == m_varTable.constEnd())
            continue; // a name the table in force lacks writes nothing
        const int n = it->byte;
        qint32 v = 0;
        if (n > PieceSize) {
            for (int k = 0; k < n; k += PieceSize) {
                if (line.value(k / PieceSize + 1, &v))
                    writes.append({line.name(), k, quint8(qMin(PieceSize, n - k)), v});
            }
        } else if (line.value(1, &v)) {
            writes.append({line.name(), -1, 0, v});
        }
    }
    // Nothing loadable: not a set, or a set for other variables. The ECU and
    // the progress marks stay as they are.
    if (writes.isEmpty())
        return false;

    setProgressStartPos();
    for (const Write &w : qAsConst(writes)) {
        if (w.offset < 0)
            writeVarValue(w.name, double(w.value));
        else
            writeVarValue(w.name, w.offset, w.size, double(w.value));
    }
    // Every line is read back, as often as it is listed.
    for (const SetLine &line : qAsConst(lines))
        queueVarReads(line.name(), ReadRepeat::Always);
    setProgressEndPos();
    return true;
}

// ---- Factory sets ---------------------------------------------------------

QString CCPAgreement::factorySetPath(int fueltype, int family)
{
    if (fueltype == FuelCngOnFamily6)
        return builtInSet("CNG", 6);
    const char *fuel = fueltype == FuelLpg ? "LPG" : "CNG";
    switch (family) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
        return builtInSet(fuel, family);
    default:
        // No set of its own (family 7 and anything unknown).
        return builtInSet(fuel, fueltype == FuelCng || fueltype == FuelLpg ? 2 : 1);
    }
}

QString CCPAgreement::factorySetPathForVariable(int fuel, int family)
{
    const bool lpg = fuel == FuelLpg;
    const char *name = lpg ? "LPG" : "CNG";
    switch (family) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
        return builtInSet(name, family);
    case 4:
        // The LPG family 4 variables come from the family 1 set.
        return builtInSet(name, lpg ? 1 : 4);
    default:
        return builtInSet(name, 1);
    }
}

void CCPAgreement::loadFactoryParamSet_All(int fueltype)
{
    const qint32 family = getVarValue(QStringLiteral("HardwareVer_C")) / 100;
    // A set beside the executable, if there is one, goes in first; the
    // built-in set then covers whatever both hold.
    loadParamSet(getAppPath() + QLatin1Char('/') + QLatin1String(AppDirSetName));
    const QString chosen = factorySetPath(fueltype, family);
    if (fueltype != FuelCng && fueltype != FuelLpg && fueltype != FuelCngOnFamily6)
        writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), FuelCng);
    loadParamSet(chosen);
}

void CCPAgreement::loadFactoryParamSet(const QString &varName)
{
    const qint32 fuel = getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
    const qint32 family = getVarValue(QStringLiteral("HardwareVer")) / 100;
    const QString chosen = factorySetPathForVariable(fuel, family);
    if (fuel != FuelCng && fuel != FuelLpg)
        writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), FuelCng);
    loadParamSet(chosen, varName);
}
