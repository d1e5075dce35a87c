/*
 * Describes the form as plain data: functions return object names grouped under their Qt class,
 * and one function returns the object and signal pairs that slots are bound to by name. The part
 * functions feed allObjects(), which joins them into one list. Four row tables keep together names
 * that belong together; the page functions split them into one list per class, and boundSignals()
 * reads two of the tables again, so a name changed there changes in both results. Nothing here
 * touches a live widget or keeps state: each call builds fresh lists, so calls may come in any
 * order. The names are bare strings, so the compiler cannot catch a misspelt one.
 */
#pragma once

// The named objects of the main window's form, by part of the window and by
// class, as the form's outline and tables give them. Each page list holds the
// page widget itself and everything the form builds on it.

#include "FormCheck.h"

namespace FormInventory {

using FormCheck::FormObject;
using FormCheck::numbered;
using FormCheck::objects;

// Each entry pairs a class name with the names of the objects of that class, and objects() turns
// the entries into the returned list. The other part functions use the same shape. A class has one
// entry per part, so a new object goes into the existing entry for its class.
inline QList<FormObject> frameObjects()
{
    return objects({
        {"QVBoxLayout", {"verticalLayout_26"}},
        {"QFrame", {"frame_6"}},
        {"QGridLayout", {"gridLayout_2"}},
    });
}

// Of the four buttons, mainGUIminiz, mainGUImaxornor and mainGUIclose also appear in
// boundSignals() with "clicked()"; mainGUImenu appears only here.
inline QList<FormObject> titleBarObjects()
{
    return objects({
        {"QWidget", {"r_Speed_W_2"}},
        {"QGridLayout", {"gridLayout_69"}},
        {"QLabel", {"label_14", "eCUInfo", "CVN_Lab", "CALID_Lab"}},
        {"QToolButton", {"mainGUImenu", "mainGUIminiz", "mainGUImaxornor", "mainGUIclose"}},
    });
}

// The first button's name carries no number, so it is written out and only the later ones come
// from numbered(). Both livePanelObjects() and boundSignals() call this function, so a change here
// alters the object list and the "clicked()" bindings together.
inline QStringList petrolButtons()
{
    return QStringList {"scop_Inj_Oil_Time_New_ENBtn"}
    + numbered("scop_Inj_Oil_Time_New_ENBtn", 2, 8);
}

// Same pattern as petrolButtons(): an unnumbered first name followed by a numbered run. The two
// lists differ only in "Oil" against "Gas", which is easy to overlook when copying a name.
inline QStringList gasButtons()
{
    return QStringList {"scop_Inj_Gas_Time_New_ENBtn"}
    + numbered("scop_Inj_Gas_Time_New_ENBtn", 2, 8);
}

// Many readings come as a button and a label with almost the same name, such as r_Speed_Btn and
// r_Speed_txt, but the pattern is not regular: r_TimingAdvancer is the button and
// r_TimingAdvancer_txt the label. Buttons are split over two classes, mQToolButton and
// QToolButton, and a name must stay under the right one: ConnectInfo_dispaly is an mQToolButton,
// ConnectInfo_dispaly_1 a plain QToolButton.
inline QList<FormObject> livePanelObjects()
{
    return objects({
        {"QWidget", {"RightGUI", "r_PetrolGasTime_W", "widget"}},
        {"QGridLayout",
         {"gridLayout_7", "gridLayout_3", "gridLayout_65", "gridLayout_67", "gridLayout_66"}},
        {"QVBoxLayout", {"verticalLayout_27", "verticalLayout_15", "verticalLayout_28"}},
        {"QHBoxLayout", {"horizontalLayout_80",  "horizontalLayout_93",  "horizontalLayout_97",
                         "horizontalLayout_98",  "horizontalLayout_99",  "horizontalLayout_100",
                         "horizontalLayout_101", "horizontalLayout_102", "horizontalLayout_116",
                         "horizontalLayout_7",   "horizontalLayout_82",  "horizontalLayout_8",
                         "horizontalLayout_9",   "horizontalLayout_10",  "horizontalLayout_11",
                         "horizontalLayout_12",  "horizontalLayout_42",  "horizontalLayout_63",
                         "horizontalLayout_22",  "horizontalLayout_51",  "horizontalLayout_57",
                         "horizontalLayout_69",  "horizontalLayout_58",  "horizontalLayout_18",
                         "horizontalLayout_21"}},
        {"QFrame", {"line_5", "line_20"}},
        {"QLabel",
         QStringList {"r_GasTmp_txt_7", "lab_i1_2"} + numbered("r_petrolTimeN", 1, 8)
             + numbered("r_gasTimeN", 1, 8) + numbered("r_petroladd_", 0, 3)
             + QStringList {"r_Speed_txt",
                            "label_31",
                            "r_BoardTmp_txt",
                            "label_32",
                            "r_CoolTmp_txt",
                            "label_33",
                            "r_GasTmp_txt",
                            "label_34",
                            "r_MAPPressure_txt",
                            "label_35",
                            "r_GasPressure_txt",
                            "label_36",
                            "r_BatteryVol_txt",
                            "label_37",
                            "r_O2InVol_txt_2",
                            "label_130",
                            "r_O2OutVol_txt_2",
                            "label_131",
                            "r_O2InVol_txt",
                            "label_38",
                            "r_O2OutVol_txt",
                            "label_56",
                            "r_TimingAdvancer_txt",
                            "label_50",
                            "r_Inj_Oil_Res_Time_New_txt",
                            "label_111",
                            "r_OBDAdaptive_txt",
                            "label_51",
                            "shortLab_B2",
                            "shortTrim_txt_B2",
                            "shortLab_B1",
                            "r_ShortTrim_txt",
                            "shortTirmLab_B2",
                            "longLab_B2",
                            "longTrim_txt_B2",
                            "longLab_B1",
                            "r_LongTrim_txt",
                            "longTrimLab_B2"}},
        {"mQToolButton",
         petrolButtons() + gasButtons()
             + QStringList {"r_Speed_Btn", "r_BoardTmp_Btn", "r_CoolTmp_Btn", "r_GasTmp_Btn",
                            "r_MAPPressure_Btn", "r_GasPressure_Btn", "r_BatteryVol_Btn",
                            "r_O2InVol_Btn_2", "r_O2OutVol_Btn_2", "r_O2InVol_Btn",
                            "r_O2OutVol_Btn", "r_TimingAdvancer", "r_Inj_Oil_Res_Time_New",
                            "r_OBDAdaptive", "r_ShortTrim_Btn", "r_LongTrim_Btn",
                            "ConnectInfo_dispaly"}},
        {"QToolButton",
         numbered("m_ParacorrectDelegateBtn", 1, 8) + QStringList {"ConnectInfo_dispaly_1"}},
        {"QPushButton", {"l_LoadParameter_btn", "l_SaveParameter_btn", "l_FactoryParameter_btn"}},
        {"QGroupBox", {"groupBox"}},
    });
}

// Holds the two page stacks, MainTab and tabWidget, whose "currentChanged(int)" signals
// boundSignals() lists. The pages themselves are left to the page functions, apart from the
// Parameter widget, which is named here. A third stack, tabWidget_2, belongs to
// curvesPageObjects().
inline QList<FormObject> navigationObjects()
{
    return objects({
        {"QWidget", {"LeftGUI", "Parameter"}},
        {"QVBoxLayout", {"verticalLayout_7", "MainTabBarLayout", "tabWidgetBarLayout"}},
        {"QFrame", {"frame_5"}},
        {"QGridLayout", {"gridLayout_59", "gridLayout_28"}},
        {"TabBarForm", {"tabBar_0", "tabBar_1"}},
        {"QStackedWidget", {"MainTab", "tabWidget"}},
    });
}

// The class decides the signature used in boundSignals(): jetAngle is a QDoubleSpinBox and binds
// "valueChanged(double)", while jetTime is a QSpinBox and binds "valueChanged(int)". Moving a name
// from one entry to the other means moving it there as well. Two combo boxes differ only by a
// final digit, m_ParaspeedSignalTypeC1 and m_ParaspeedSignalTypeC, and both are needed.
inline QList<FormObject> vehiclePageObjects()
{
    return objects({
        {"QWidget", {"tab_4"}},
        {"QFrame", {"frame_2", "line_6", "line_9", "line_12"}},
        {"QGridLayout",
         {"gridLayout_61", "gridLayout_5", "gridLayout_4", "gridLayout_76", "gridLayout_75",
          "gridLayout_56", "gridLayout_57", "gridLayout_31", "gridLayout_26", "gridLayout_39",
          "gridLayout_14", "gridLayout_60", "gridLayout_64"}},
        {"QHBoxLayout",
         {"horizontalLayout_29", "horizontalLayout_25", "horizontalLayout_4", "horizontalLayout_3",
          "horizontalLayout_2", "horizontalLayout_44", "horizontalLayout_45", "horizontalLayout_50",
          "horizontalLayout_17", "horizontalLayout_48", "horizontalLayout_43",
          "horizontalLayout_40", "horizontalLayout_19", "horizontalLayout_27",
          "horizontalLayout_13", "horizontalLayout_26", "horizontalLayout_28",
          "horizontalLayout_30"}},
        {"QGroupBox", {"m_BasicSetGroupBox", "groupBox1", "groupBox_2"}},
        {"QLabel",
         {"label",
          "label_46",
          "label_2",
          "label_3",
          "label_53",
          "label_10",
          "jetIdenVot_label",
          "label_Inj_Vot",
          "jetDrvVot_label",
          "label_74",
          "label_8",
          "label_55",
          "jetAngleLab",
          "label_Inj_Siu_Type",
          "InjCurrSiuTimeLab",
          "jetcutTimeLab",
          "InjCutdelayTimeLab",
          "Filtertime_Soft_Lab",
          "jetTimeLab",
          "jetTimeLab_4",
          "label_69",
          "label_57",
          "label_13",
          "label_54",
          "label_66",
          "label_68",
          "label_12",
          "label_44",
          "CrankTimeLab",
          "CrankTimeLab_4",
          "CrankTimeLab_5",
          "CrankTimeLab_6"}},
        {"QComboBox",
         {"m_ParacylinderTypeC", "m_ParaengineTypeC", "m_ParafuleTypeC", "m_ParainjSpeedNumC",
          "m_ParaspeedSignalTypeC1", "m_ParaInj_Fuel_Sequential_C", "m_ParafuelInjectType",
          "m_InjSimType", "m_ParaspeedSignalTypeC", "m_ParacrankshaftOutput",
          "m_ParacrankshaftOutputSig"}},
        {"QDoubleSpinBox", {"jetIdenVot", "jetDrvVot", "jetAngle"}},
        {"QSpinBox",
         {"InjSiuCurrWide", "jetcutTime", "InjCutdelayTime", "Filtertime_Soft", "jetTime",
          "jetTime_4", "CrankTime", "CrankRate", "CrankRateP", "CrankRateM"}},
        {"QLineEdit",
         {"m_Inj_Vot", "m_Cyl_Sequence", "m_ParaquzhouTypePhyCnt", "m_ParaquzhouTypeCnt"}},
        {"QPushButton", {"InjVotRecacu_btn", "CylinderRecacu_btn"}},
        {"QCheckBox", {"m_ParastartStopFlagChkBox"}},
    });
}

// Number suffixes do not tell which page an object is on. m_OthSetGroupBox_2 is here,
// m_OthSetGroupBox, m_OthSetGroupBox_3 and m_OthSetGroupBox_5 are in advancedPageObjects(), and
// m_OthSetGroupBox_4 is in obdPageObjects(). Look a name up before adding one that seems to be the
// next in a series.
inline QList<FormObject> conversionPageObjects()
{
    return objects({
        {"QWidget", {"tab_5"}},
        {"QGridLayout", {"gridLayout_52", "gridLayout_71", "gridLayout_9", "gridLayout_46"}},
        {"QFrame", {"frame_3", "line_7", "line_8", "line_24"}},
        {"QGroupBox", {"m_ConvSetGroupBox", "m_OthSetGroupBox_2", "m_ConvSetGroupBox_2"}},
        {"QVBoxLayout", {"verticalLayout_35"}},
        {"QHBoxLayout",
         {"horizontalLayout_73", "horizontalLayout_86", "horizontalLayout_88",
          "horizontalLayout_74", "horizontalLayout_87", "horizontalLayout_75",
          "horizontalLayout_76", "horizontalLayout_109", "horizontalLayout_78",
          "horizontalLayout_77", "horizontalLayout_79", "horizontalLayout_85",
          "horizontalLayout_95", "horizontalLayout_16", "horizontalLayout_117",
          "horizontalLayout_110", "horizontalLayout_112", "horizontalLayout_113"}},
        {"QLabel",
         {"label_4",   "label_86",  "label_99",  "label_101", "label_87",  "label_100",
          "label_6",   "label_88",  "label_89",  "label_98",  "label_91",  "label_90",
          "label_92",  "label_105", "label_102", "label_103", "label_165", "m_OBD_VehicleSp_S",
          "label_117", "label_118", "label_119", "label_104", "label_116", "label_113",
          "label_109", "label_110"}},
        {"QComboBox", {"m_ParafuelChangeTypeC", "m_Inj_Add_En"}},
        {"QSpinBox",
         {"m_ParafuelChangeEngSpeedC", "m_ParacoolantTempMinC", "m_ParafuelChangeCylC",
          "m_ParafuelChangeDelay", "m_ParaengSpeedMinC", "m_ParaengSpeedMaxC",
          "m_ParafuelChangeCylC_2", "m_ParafuelChangeCoolantTempC", "m_Inj_Add_VSpeed_Min",
          "m_Inj_Add_VSpeed_Max", "m_Inj_Add_Speed_Min", "m_Inj_Add_Speed_Max"}},
        {"QDoubleSpinBox",
         {"m_ParagasPressureMinC", "m_ParalowPressToOilDelay", "m_PressureWork_Spin",
          "m_Inj_Add_Wide_Max", "m_Inj_Add_Wide"}},
        {"QCheckBox", {"m_Inj_Add_VSpeed_En"}},
    });
}

// The sensor page's rows 2 to 19: layout, label, control.
struct SensorRow
{
    // The three members have the same type and are filled by position, so two swapped strings in a
    // row would still compile. The pointers refer to string literals, which live as long as the
    // program, so rows can be copied freely.
    const char *layout;
    const char *label;
    // The control's class varies from row to row, and the row does not record it. That is why
    // sensorsPageObjects() names the controls under their classes instead of taking them from this
    // member: 13 combo boxes, 2 spin boxes and 3 double spin boxes for the 18 rows.
    const char *control;
};

// The entries follow the order of the rows on the page, so the entry at index 0 is row 2 and the
// one at index 17 is row 19. The layout and label numbers follow no sequence, so they have to be
// written out and cannot be counted up. A control renamed here must also be renamed in
// sensorsPageObjects() and boundSignals().
inline QList<SensorRow> sensorRows()
{
    return {
        {"horizontalLayout_140", "label_144", "m_ParaoSenserTypeC"},
        {"horizontalLayout_144", "label_148", "m_ParagaspressSenserTypeC"},
        {"horizontalLayout_138", "label_142", "m_ParapressSenType"},
        {"horizontalLayout_147", "label_151", "m_ParagasPressDiffMod"},
        {"horizontalLayout_134", "label_138", "m_ParacoolantTempSenserTypeC"},
        {"horizontalLayout_143", "label_147", "m_ParagasTempSenserTypeC"},
        {"horizontalLayout_133", "label_137", "m_ParagasLeakSensorConnetedC"},
        {"horizontalLayout_114", "label_112", "m_ParagasLeakSensorConnetedDalayC"},
        {"horizontalLayout_52", "label_60", "m_ParagasCylinderValveCon"},
        {"horizontalLayout_64", "label_94", "m_ParaSwitch_Type_C"},
        {"horizontalLayout_39", "label_48", "m_PararailTpyeC"},
        {"horizontalLayout_53", "label_61", "railInjTpyeC"},
        {"horizontalLayout_47", "label_49", "m_Pararail_Hot"},
        {"horizontalLayout_41", "label_29", "m_ParaInj_Gas_Time_Min_C"},
        {"horizontalLayout_60", "label_39", "m_ParaInj_Gas_Time_Min1_C"},
        {"horizontalLayout_61", "label_40", "m_ParaInj_Gas_Time_Map_C"},
        {"horizontalLayout_148", "label_45", "m_ParaInj_Gas_Time_Max_C"},
        {"horizontalLayout_141", "label_145", "m_ParagasPresMeterTpyeC"},
    };
}

// The injector columns of groupBox_9: label, box layout, spin box, button.
struct InjectorColumn
{
    // As in SensorRow, all members are pointers to literals filled by position, so the order of
    // the strings in injectorColumns() has to match the order of these members.
    const char *label;
    const char *layout;
    // Goes under QSpinBox in sensorsPageObjects() and is bound to "valueChanged(int)" in
    // boundSignals().
    const char *correction;
    // Goes under QToolButton in sensorsPageObjects() and is bound to "clicked()" in
    // boundSignals().
    const char *bank;
};

// Only the last two strings of an entry follow the injector number. Labels and layouts jump, for
// example injector 3 has label_71 and verticalLayout_14, which is why the columns are spelled out.
// A ninth entry would add a label, a layout, a spin box and a button to the object list and two
// bindings to boundSignals() with no other edit.
inline QList<InjectorColumn> injectorColumns()
{
    return {
        {"label_62", "verticalLayout_10", "m_INJ1_Correct", "m_Bank1Sel1"},
        {"label_64", "verticalLayout_13", "m_INJ2_Correct", "m_Bank1Sel2"},
        {"label_71", "verticalLayout_14", "m_INJ3_Correct", "m_Bank1Sel3"},
        {"label_73", "verticalLayout_22", "m_INJ4_Correct", "m_Bank1Sel4"},
        {"label_76", "verticalLayout_23", "m_INJ5_Correct", "m_Bank1Sel5"},
        {"label_80", "verticalLayout_24", "m_INJ6_Correct", "m_Bank1Sel6"},
        {"label_82", "verticalLayout_29", "m_INJ7_Correct", "m_Bank1Sel7"},
        {"label_84", "verticalLayout_30", "m_INJ8_Correct", "m_Bank1Sel8"},
    };
}

// Turns the two row tables into one name list per member, then puts each list into the entry of
// its class next to names that belong to no table. The tables supply 18 of the 27 horizontal
// layouts, 8 of the 16 vertical layouts and 26 of the 44 labels. The sensor controls are written
// out by class, so a new row in sensorRows() also needs its control added to one of the entries
// below.
inline QList<FormObject> sensorsPageObjects()
{
    QStringList rowLayouts, rowLabels, injectorLabels, injectorLayouts, corrections, banks;
    for (const SensorRow &r : sensorRows()) {
        // QLatin1String only wraps the pointer; the append converts it to a QString that owns its
        // text, so the lists do not depend on the temporary table being looped over.
        rowLayouts.append(QLatin1String(r.layout));
        rowLabels.append(QLatin1String(r.label));
    }
    // Each pass adds one name to each of the four lists, so the same index in all of them means
    // the same injector until they are spread over their classes below.
    for (const InjectorColumn &c : injectorColumns()) {
        injectorLabels.append(QLatin1String(c.label));
        injectorLayouts.append(QLatin1String(c.layout));
        corrections.append(QLatin1String(c.correction));
        banks.append(QLatin1String(c.bank));
    }
    return objects({
        {"QWidget", {"tab_6"}},
        {"QGridLayout",
         {"gridLayout_70", "gridLayout_51", "gridLayout_13", "gridLayout_58", "gridLayout_77",
          "gridLayout_62", "gridLayout_45", "gridLayout_47", "gridLayout_40"}},
        {"QFrame", {"frame_4", "line_10", "line_21"}},
        {"QGroupBox",
         {"m_SensorSetGroupBox", "m_GasInfo_W", "groupBox_9", "m_O2emul_Group", "m_GasInfo_W_4",
          "m_GasInfo_W_2", "m_GasInfo_W_3"}},
        {"QHBoxLayout",
         rowLayouts
             + QStringList {"horizontalLayout_5", "horizontalLayout_14", "horizontalLayout_128",
                            "horizontalLayout_59", "horizontalLayout_38", "horizontalLayout_37",
                            "horizontalLayout_56", "horizontalLayout_54", "horizontalLayout_55"}},
        {"QVBoxLayout",
         injectorLayouts
             + QStringList {"verticalLayout_2", "verticalLayout_19", "verticalLayout_20",
                            "verticalLayout_21", "verticalLayout_6", "verticalLayout_11",
                            "verticalLayout_12", "verticalLayout_3"}},
        {"QLabel",
         QStringList {"label_9"} + rowLabels + injectorLabels
             + QStringList {"label_152", "label_156", "label_157", "label_158", "label_153",
                            "m_ParaaDInputPresMeteru16", "label_43", "label_97", "label_95",
                            "label_154", "label_155", "label_24", "label_28", "label_163",
                            "label_160", "label_161", "label_164"}},
        {"QComboBox",
         {"m_ParaoSenserTypeC", "m_ParagaspressSenserTypeC", "m_ParapressSenType",
          "m_ParagasPressDiffMod", "m_ParacoolantTempSenserTypeC", "m_ParagasTempSenserTypeC",
          "m_ParagasLeakSensorConnetedC", "m_ParagasCylinderValveCon", "m_ParaSwitch_Type_C",
          "m_PararailTpyeC", "railInjTpyeC", "m_Pararail_Hot", "m_ParagasPresMeterTpyeC"}},
        {"QSpinBox",
         QStringList {"m_ParagasLeakSensorConnetedDalayC", "m_ParaInj_Gas_Time_Max_C"}
             + corrections},
        {"QDoubleSpinBox",
         {"m_ParaInj_Gas_Time_Min_C", "m_ParaInj_Gas_Time_Min1_C", "m_ParaInj_Gas_Time_Map_C",
          "m_ParagasPresMeterLev1C", "m_ParagasPresMeterLev2C", "m_ParagasPresMeterLev3C",
          "m_ParagasPresMeterLev4C", "m_Coefficient_A_C", "m_Coefficient_B_C",
          "m_Inj_Plus_Wide_Max_C", "m_Inj_Plus_Wide_Min_C", "m_Inj_Rail_Press_Min",
          "m_Inj_Rail_Press_Max"}},
        {"QPushButton", {"m_gasbtnAccept"}},
        {"QToolButton", banks + QStringList {"m_O2emul_ValuetoS", "m_O2emul_ValuetoB"}},
        {"QCheckBox", {"m_O2Sensor_Discon", "m_O2emul_Enable"}},
        {"QSlider", {"m_O2emul_Value"}},
    });
}

// The four names around the serial number belong to three classes: serialNumber and serialNumLab
// are labels, serialNumEdit is a line edit and serialNumBtn a tool button. The check boxes share
// one class but not one signal: in boundSignals() m_ParainjFuelMuliModfyEnC takes "clicked()" and
// the others "clicked(bool)".
inline QList<FormObject> advancedPageObjects()
{
    return objects({
        {"QWidget", {"tab_7"}},
        {"QGridLayout", {"gridLayout_63", "gridLayout_53", "gridLayout_78", "gridLayout_16"}},
        {"QFrame", {"frame", "line_11", "line_22", "line_25", "line_19", "line_17"}},
        {"QGroupBox",
         {"m_OthSetGroupBox", "m_OthSetGroupBox_3", "m_OthSetGroupBox_5", "groupBox_8",
          "groupBox_5"}},
        {"QVBoxLayout",
         {"verticalLayout_33", "verticalLayout_5", "verticalLayout_8", "verticalLayout_4"}},
        {"QHBoxLayout",
         {"horizontalLayout_123", "horizontalLayout_124", "horizontalLayout_125",
          "horizontalLayout_23", "horizontalLayout_126", "horizontalLayout_36",
          "horizontalLayout_130", "horizontalLayout_20", "horizontalLayout_33",
          "horizontalLayout_34", "horizontalLayout_62", "horizontalLayout_32",
          "horizontalLayout_49", "horizontalLayout_35", "horizontalLayout_31"}},
        {"QLabel",
         {"label_11",
          "label_23",
          "label_19",
          "label_42",
          "m_txt_0",
          "label_52",
          "label_58",
          "label_85",
          "label_83",
          "label_126",
          "label_127",
          "label_128",
          "label_129",
          "label_115",
          "label_30",
          "label_15",
          "label_65",
          "m_GasRunTime_Txt",
          "label_67",
          "m_OilRunTime_Txt",
          "label_17",
          "Service_time_current",
          "m_ServiceTime_Remaining",
          "label_18",
          "serialNumber",
          "serialNumLab"}},
        {"QCheckBox",
         {"m_ParainjFuelMuliEnC", "m_ParainjFuelMuliModfyEnC", "m_ACC_Fuel_Rich_En",
          "m_Dece_ChangePetrol_En", "m_ParahotGasStartFlagChkBox",
          "m_ParagasCylinderValveConCChkBox", "m_4Cyl8Inj_En_Box", "m_Petrol_Gas_Fix_En_Box",
          "m_ECU_PowerOff_C_Box", "m_Force_Gas_Box"}},
        {"QDoubleSpinBox",
         {"m_ParainjFuelMuliWideC", "m_ACC_Fuel_Rich_Time", "m_ACC_Fuel_Rich_Ct",
          "m_Dece_Change_Map", "m_Dece_Change_Rpm_Min", "m_Dece_Change_Rpm_Max"}},
        {"QSpinBox", {"m_Eng_hotstart_temp"}},
        {"QToolButton",
         {"m_ParainjMuliRitioCMi", "m_ParainjMuliRitioCMa", "m_Inj_Plus_Filter_I",
          "m_Inj_Plus_Filter_A", "ClearRuntime_Button", "ClearServicetimeBtn", "serialNumBtn"}},
        {"QSlider", {"m_ParainjMuliRitioC", "m_Inj_Plus_Filter_C"}},
        {"QComboBox", {"serverSet"}},
        {"QLineEdit", {"serialNumEdit"}},
    });
}

// Some names here are close to those of the live panel: r_ShortTrim_Btn_1 and r_ShortTrim_Btn_2
// are on this page, while r_ShortTrim_Btn is in livePanelObjects(). Only the one without a number
// has an entry in boundSignals(). The combo boxes are also split there, three taking
// "activated(int)" and four "currentIndexChanged(int)".
inline QList<FormObject> obdPageObjects()
{
    return objects({
        {"QWidget", {"tab_8", "widget1"}},
        {"QGridLayout",
         {"gridLayout_54", "gridLayout_22", "gridLayout_74", "gridLayout_6", "gridLayout_35",
          "gridLayout_18", "gridLayout_24"}},
        {"QGroupBox", {"groupBox_3", "m_OilDisGroupBox", "m_OthSetGroupBox_4", "groupBox_4"}},
        {"QFrame", {"line_15", "line_14", "line_23", "line_16"}},
        {"QHBoxLayout",
         {"horizontalLayout", "horizontalLayout_15", "horizontalLayout_111", "horizontalLayout_115",
          "horizontalLayout_118", "horizontalLayout_119", "horizontalLayout_120",
          "horizontalLayout_121", "horizontalLayout_122", "horizontalLayout_129",
          "horizontalLayout_46"}},
        {"QLabel",
         {"label_25",         "r_ShortTrim_txt_1", "r_LongTrim_txt_1", "r_ShortTrim_txt_2",
          "r_LongTrim_txt_2", "r_OBD_MAP_S_txt",   "label_5",          "label_26",
          "label_75",         "label_77",          "label_27",         "label_59",
          "label_78",         "label_93",          "label_96",         "label_79",
          "label_81",         "label_123",         "label_121",        "label_125",
          "label_70",         "label_63",          "label_72",         "label_7"}},
        {"QToolButton",
         {"r_ShortTrim_Btn_1", "r_LongTrim_Btn_1", "r_ShortTrim_Btn_2", "r_LongTrim_Btn_2",
          "r_OBD_MAP_S", "DCTBtn_1", "DCTBtn_2", "m_OBD_Clear_Speed_I", "m_OBD_Clear_Speed_A"}},
        {"QComboBox",
         {"m_OBDFailDiagnosisEN_Com", "m_OBDAutoClearEn_Box", "m_OBDAutoClearType_Box",
          "m_OBDFaultGetEN_Com", "m_OBDO2read_Con", "m_OBDAutoAdaptiveEn_Box",
          "m_OBDEnabletime_Box"}},
        {"QSpinBox", {"m_OBD_Speed_C"}},
        {"QDoubleSpinBox",
         {"m_ParaOBD_Adaptive_Min_C", "m_ParaOBD_Adaptive_Max_C", "m_ParaOBD_Adaptive_Speed_C",
          "m_ParaOBD_Adaptive_MaxMin_C", "m_ParaOBD_Adaptive_Ct_C"}},
        {"QSlider", {"m_OBD_Clear_Speed"}},
        {"QLineEdit", {"DTC_AutoCleared_Code_1", "DTC_AutoCleared_Code_2"}},
        {"QPushButton", {"m_OilDiaClear_Btn"}},
        {"QTableWidget", {"m_OilDiagnosis_Tab"}},
    });
}

// carInfo is listed as a single object under its own class, CarInfoForm, and no name from inside
// it is given. The widget carInfoBox and the form carInfo are two different objects.
inline QList<FormObject> vehicleInfoPageObjects()
{
    return objects({
        {"QWidget", {"tab_9", "carInfoBox"}},
        {"QVBoxLayout", {"verticalLayout_9", "verticalLayout"}},
        {"CarInfoForm", {"carInfo"}},
    });
}

// The page widget is called just "page", while "page_2" is one of the correction pages in
// correctionPages(). The three check boxes and the start button are bound to the same signal,
// "clicked()", although they belong to different classes.
inline QList<FormObject> calibrationPageObjects()
{
    return objects({
        {"QWidget", {"page", "r_CoolTmp_W_5"}},
        {"QGridLayout", {"gridLayout_11", "gridLayout_27", "gridLayout_12"}},
        {"QGroupBox", {"m_StopCalGroupBox"}},
        {"QFrame", {"line_13", "line_27", "line_26"}},
        {"QLabel",
         {"label_16", "label_133", "label_122", "label_47", "label_132", "label_20", "label_21",
          "label_41"}},
        {"QSlider", {"m_autoDialvalue"}},
        {"QCheckBox", {"m_autoCalSpeedTypeC", "m_autoCalChangeTypeC", "m_Runautocali_C"}},
        {"QPushButton", {"m_autoStartStop"}},
        {"QProgressBar", {"m_autoProgress"}},
        {"QComboBox", {"m_AutoCalistyleTypeC", "m_AutoCaliStrongTypeC"}},
    });
}

// One correction page: page, page grid, chart layout, panel, panel grid,
// manual and off switches, reset button, curve table.
struct CorrectionPage
{
    // Nine members of one type are filled by position, so a string left out or swapped shifts
    // names into the wrong class without a compile error. boundSignals() also compares this member
    // with "railPressTab" to choose a signature, so renaming that page here means changing the
    // comparison too.
    const char *page;
    const char *grid;
    const char *chart;
    const char *panel;
    // Goes into the same QGridLayout list as the page grid, so each page adds two names to that
    // list.
    const char *panelGrid;
    const char *manual;
    // Shares the QRadioButton entry with the manual switch, and the two always bind the same
    // signature in boundSignals().
    const char *off;
    const char *reset;
    const char *table;
};

// Names cannot be derived from one page to the next. The reset button is m_SpeedCrecRst_Btn on the
// first page but m_PressureRstClose_Btn on the third, and the fifth page reuses the fourth page's
// reset and table names with "_2" added. Both curvesPageObjects() and boundSignals() loop over
// this table, so a new entry reaches the object list and the bindings at once.
inline QList<CorrectionPage> correctionPages()
{
    return {
        {"tab_14", "gridLayout_41", "chartViewLayout_1", "groupBox_6", "gridLayout_30",
         "m_SpeedCrecManul_Btn", "m_SpeedCrecClose_Btn", "m_SpeedCrecRst_Btn", "m_SpeedCrec_Tab"},
        {"tab_15", "gridLayout_42", "chartViewLayout_2", "groupBox_7", "gridLayout_21",
         "m_PulseCrecManul_Btn", "m_PulseCrecClose_Btn", "m_PulseCrecRst_Btn", "m_PulseCrec_Tab"},
        {"tab_16", "gridLayout_43", "chartViewLayout_3", "m_PTModGroupBox", "gridLayout_23",
         "m_PressureCrecManul_Btn", "m_PressureCrecClose_Btn", "m_PressureRstClose_Btn",
         "m_Pressure_Tab"},
        {"tab_17", "gridLayout_44", "chartViewLayout_4", "groupBox_16", "gridLayout_25",
         "m_TempCrecManul_Btn", "m_TempCrecClose_Btn", "m_TempCrecRst_Btn", "m_TempCrec_Tab"},
        {"page_2", "gridLayout_68", "chartViewLayout_5", "groupBox_17", "gridLayout_33",
         "m_Coolant_TempCrecManul_Btn", "m_Coolant_TempCrecClose_Btn", "m_TempCrecRst_Btn_2",
         "m_TempCrec_Tab_2"},
        {"railPressTab", "gridLayout", "railPressChartView", "groupBox_10", "gridLayout_72",
         "railPressManulBtn", "railPressCloseBtn", "railPressBtn", "railPressTbl"},
    };
}

// Collects the outer page tab_13 together with the six correction pages of the table. Six pages
// give 7 names under QWidget, 13 grids, 7 vertical layouts, 6 group boxes, 12 radio buttons, 6
// reset buttons and 6 tables.
inline QList<FormObject> curvesPageObjects()
{
    // The first three lists start with a name from the outer page, which has no row in the table;
    // the other four start empty and are filled by the loop alone.
    QStringList pages {"tab_13"}, grids {"gridLayout_32"}, charts {"tabWidgetLayout_13"}, panels,
        radios, resets, tables;
    for (const CorrectionPage &c : correctionPages()) {
        pages << QLatin1String(c.page);
        // Page grid and panel grid alternate, so the list begins gridLayout_32, gridLayout_41,
        // gridLayout_30, gridLayout_42, gridLayout_21. Reordering the table changes this order as
        // well.
        grids << QLatin1String(c.grid) << QLatin1String(c.panelGrid);
        charts << QLatin1String(c.chart);
        panels << QLatin1String(c.panel);
        // Two switches per page go into one list, the manual one before the off one.
        radios << QLatin1String(c.manual) << QLatin1String(c.off);
        resets << QLatin1String(c.reset);
        tables << QLatin1String(c.table);
    }
    // The curve tables stand under QTblWidget, a class of its own here, while the fault tables of
    // the OBD and diagnosis pages stand under QTableWidget. The two spellings are not
    // interchangeable.
    return objects({
        {"QWidget", pages},
        {"QGridLayout", grids},
        {"QVBoxLayout", charts},
        {"QStackedWidget", {"tabWidget_2"}},
        {"TabBarForm", {"tabBar_2"}},
        {"QGroupBox", panels},
        {"QRadioButton", radios},
        {"QPushButton", resets},
        {"QTblWidget", tables},
        {"QLabel", {"label_106", "label_107"}},
        {"QDoubleSpinBox", {"m_ParainjGasTotalGain1C", "m_ParaInj_Compensation_Time_C"}},
    });
}

// Some names are very short, such as f_0, chk and spinB, so a text search for them finds much
// else; search for them with their quotes. The check box chk binds "clicked(bool)", while the four
// buttons bind "clicked()".
inline QList<FormObject> mapPageObjects()
{
    return objects({
        {"QWidget", {"MAPCalibration", "scrollAreaWidgetContents_2"}},
        {"QVBoxLayout",
         {"verticalLayout_17", "m_mapsWidgetBar", "verticalLayout_25", "verticalLayout_18"}},
        {"TabBarForm", {"tabBar_3"}},
        {"QGroupBox", {"groupBox_11"}},
        {"QScrollArea", {"m_gasoilRatioArea"}},
        {"QFrame", {"f_0"}},
        {"QHBoxLayout", {"horizontalLayout_90"}},
        {"QToolButton", {"m_Map0Left_Btn", "m_Map0Right_Btn"}},
        {"QPushButton", {"m_Map0RstParamete_Btn", "m_mapChangeNtn"}},
        {"SpinBoxForm", {"spinB"}},
        {"QCheckBox", {"chk"}},
    });
}

// The injector test rows: row layout, label, button (the rows of injector 8
// and of the reducer valve use hori_9 and hori_8).
struct TestRow
{
    // Cannot be worked out from the button number, because the last two rows have their layout
    // numbers crossed: injBtn_8 sits in hori_9 and injBtn_9 in hori_8.
    const char *layout;
    const char *label;
    const char *button;
};

// Labels and buttons run from 1 to 9 in step, and only the layouts leave that order. Straightening
// hori_9 and hori_8 here would make the rows disagree with the form.
inline QList<TestRow> testRows()
{
    return {
        {"hori_1", "injLab_1", "injBtn_1"}, {"hori_2", "injLab_2", "injBtn_2"},
        {"hori_3", "injLab_3", "injBtn_3"}, {"hori_4", "injLab_4", "injBtn_4"},
        {"hori_5", "injLab_5", "injBtn_5"}, {"hori_6", "injLab_6", "injBtn_6"},
        {"hori_7", "injLab_7", "injBtn_7"}, {"hori_9", "injLab_8", "injBtn_8"},
        {"hori_8", "injLab_9", "injBtn_9"},
    };
}

// Splits the nine test rows into three lists and joins each to the names of its class that belong
// to no row: 2 + 9 horizontal layouts, 4 + 9 labels and 1 + 9 push buttons. boundSignals() does
// not read testRows(), so a button renamed in the table has to be renamed there by hand.
inline QList<FormObject> diagnosisPageObjects()
{
    QStringList rows, labels, buttons;
    for (const TestRow &r : testRows()) {
        rows << QLatin1String(r.layout);
        labels << QLatin1String(r.label);
        buttons << QLatin1String(r.button);
    }
    return objects({
        {"QWidget", {"Diagnosis", "widget_2"}},
        {"QGridLayout", {"gridLayout_34", "gridLayout_73", "gridLayout_19", "gridLayout_8"}},
        {"QGroupBox", {"m_GasDisGrpBox", "groupBox_test"}},
        {"QVBoxLayout", {"verticalLayout_16"}},
        {"QHBoxLayout", QStringList {"horizontalLayout_24", "horizontalLayout_127"} + rows},
        {"QFrame", {"line_18", "line", "frame_7"}},
        {"QLabel", QStringList {"label_22", "label_108", "label_114", "label_124"} + labels},
        {"QCheckBox", {"m_gasDiaENC_Cek", "m_gasDiaDisC_Cek"}},
        {"QPushButton", QStringList {"m_gasDiaClear_Btn"} + buttons},
        {"QTableWidget", {"m_GasDiagnosis_Tab"}},
    });
}

// Names here differ by very little: "Scope" is the page widget and "scope" the first plot, so
// upper and lower case matter. The buttons mix "scop" and "scope" in their spelling, and the slot
// names must follow each one exactly.
inline QList<FormObject> scopePageObjects()
{
    return objects({
        {"QWidget", {"Scope"}},
        {"QGridLayout", {"gridLayout_10"}},
        {"QCustomPlot", {"scope", "scope_2", "scope_3", "scope_4", "scope_5"}},
        {"QPushButton", {"m_scopStartorStop", "scop_Save", "scope_load"}},
    });
}

// Every part of the form, in building order.
inline QList<FormObject> allObjects()
{
    // Plain concatenation: nothing is sorted, and duplicates are not removed, so a name put into
    // two part functions would appear twice in the result.
    QList<FormObject> out;
    // The braces build all 15 part lists, from left to right, before the first pass, and keep them
    // until the loop ends, so the reference to each part stays valid. A new part function has to
    // be added here by hand or its objects will be absent from the full list.
    for (const auto &part :
         {frameObjects(), titleBarObjects(), livePanelObjects(), navigationObjects(),
          vehiclePageObjects(), conversionPageObjects(), sensorsPageObjects(),
          advancedPageObjects(), obdPageObjects(), vehicleInfoPageObjects(),
          calibrationPageObjects(), curvesPageObjects(), mapPageObjects(), diagnosisPageObjects(),
          scopePageObjects()})
        out += part;
    return out;
}

// Every binding by name the main window and the page handlers rely on: the
// object and the signal that its host slot "on_<object>_<signal>" takes.
struct Binding
{
    // An object may occur in more than one Binding, so the name alone does not identify an entry;
    // object and signal together do.
    QString object;
    // Holds the signature with its parameter types and without spaces, such as
    // "cellActivated(int,int)". This is the normalized form that Qt's meta-object lookup expects;
    // a space after the comma would make an exact comparison fail.
    QByteArray signal;
};

// Builds the list group by group, in the order of the form's parts. An object may be in a page
// list without being here: InjVotRecacu_btn has no entry, whereas CylinderRecacu_btn beside it
// does. When a slot is added, removed or given other parameters, its pair here has to follow,
// because Qt resolves such slots by name at run time and not while compiling.
inline QList<Binding> boundSignals()
{
    QList<Binding> out;
    // Pairs each name of the list with the same signal. For example, add({"chk"}, "clicked(bool)")
    // appends one entry, which stands for the slot on_chk_clicked(bool). Inside the lambda the
    // parameter called objects hides the function objects() used elsewhere in this namespace. It
    // writes to out by reference, so it must not be kept beyond this function.
    auto add = [&out](const QStringList &objects, const char *signal) {
        for (const QString &o : objects)
            out.append({o, QByteArray(signal)});
    };
    // Title bar and live panel.
    add({"mainGUIclose",        "mainGUIminiz",           "mainGUImaxornor",
         "l_LoadParameter_btn", "l_SaveParameter_btn",    "l_FactoryParameter_btn",
         "r_Speed_Btn",         "r_BoardTmp_Btn",         "r_CoolTmp_Btn",
         "r_GasTmp_Btn",        "r_MAPPressure_Btn",      "r_GasPressure_Btn",
         "r_BatteryVol_Btn",    "r_O2InVol_Btn",          "r_O2OutVol_Btn",
         "r_TimingAdvancer",    "r_Inj_Oil_Res_Time_New", "r_OBDAdaptive",
         "r_ShortTrim_Btn",     "r_LongTrim_Btn"},
        "clicked()");
    // Three lists are joined because they share one signal. The petrol and gas names come from the
    // same functions as in livePanelObjects(), so the two places cannot drift apart.
    add(numbered("m_ParacorrectDelegateBtn", 1, 8) + petrolButtons() + gasButtons(), "clicked()");
    // Page stacks.
    add({"MainTab", "tabWidget"}, "currentChanged(int)");
    // Vehicle settings.
    add({"m_ParacylinderTypeC", "m_ParaengineTypeC", "m_ParafuleTypeC", "m_ParainjSpeedNumC",
         "m_ParaspeedSignalTypeC1", "m_ParaInj_Fuel_Sequential_C", "m_ParafuelInjectType",
         "m_InjSimType", "m_ParaspeedSignalTypeC", "m_ParacrankshaftOutput",
         "m_ParacrankshaftOutputSig"},
        "activated(int)");
    // QDoubleSpinBox reports a double and QSpinBox an int, so the names are split by class here
    // and in the groups below. Both signals also fire when code sets a new value, not only when
    // the user does, so filling in the controls from the program runs these slots unless signals
    // are blocked.
    add({"jetIdenVot", "jetDrvVot", "jetAngle"}, "valueChanged(double)");
    add({"InjSiuCurrWide", "jetcutTime", "InjCutdelayTime", "Filtertime_Soft", "jetTime",
         "jetTime_4", "CrankTime", "CrankRate", "CrankRateP", "CrankRateM"},
        "valueChanged(int)");
    add({"CylinderRecacu_btn"}, "clicked()");
    add({"m_ParastartStopFlagChkBox"}, "clicked(bool)");
    // Conversion settings.
    add({"m_ParafuelChangeTypeC", "m_Inj_Add_En"}, "activated(int)");
    add({"m_ParafuelChangeEngSpeedC", "m_ParacoolantTempMinC", "m_ParafuelChangeCylC",
         "m_ParafuelChangeDelay", "m_ParaengSpeedMinC", "m_ParaengSpeedMaxC",
         "m_ParafuelChangeCylC_2", "m_ParafuelChangeCoolantTempC", "m_Inj_Add_VSpeed_Min",
         "m_Inj_Add_VSpeed_Max", "m_Inj_Add_Speed_Min", "m_Inj_Add_Speed_Max"},
        "valueChanged(int)");
    add({"m_ParagasPressureMinC", "m_ParalowPressToOilDelay", "m_PressureWork_Spin",
         "m_Inj_Add_Wide_Max", "m_Inj_Add_Wide"},
        "valueChanged(double)");
    add({"m_Inj_Add_VSpeed_En"}, "clicked(bool)");
    // Sensors and actuators.
    QStringList corrections, banks;
    // Only the two members with a binding are gathered; labels and layouts send nothing that a
    // slot here takes.
    for (const InjectorColumn &c : injectorColumns()) {
        corrections.append(QLatin1String(c.correction));
        banks.append(QLatin1String(c.bank));
    }
    add({"m_ParaoSenserTypeC", "m_ParagaspressSenserTypeC", "m_ParapressSenType",
         "m_ParagasPressDiffMod", "m_ParacoolantTempSenserTypeC", "m_ParagasTempSenserTypeC",
         "m_ParagasLeakSensorConnetedC", "m_ParagasCylinderValveCon", "m_ParaSwitch_Type_C",
         "m_PararailTpyeC", "railInjTpyeC", "m_Pararail_Hot", "m_ParagasPresMeterTpyeC"},
        "activated(int)");
    // Gives 10 bindings: the two written out and one correction spin box for each of the 8
    // injectors.
    add(QStringList {"m_ParagasLeakSensorConnetedDalayC", "m_ParaInj_Gas_Time_Max_C"} + corrections,
        "valueChanged(int)");
    add({"m_ParaInj_Gas_Time_Min_C", "m_ParaInj_Gas_Time_Min1_C", "m_ParaInj_Gas_Time_Map_C",
         "m_Coefficient_A_C", "m_Coefficient_B_C", "m_Inj_Plus_Wide_Max_C", "m_Inj_Plus_Wide_Min_C",
         "m_Inj_Rail_Press_Min", "m_Inj_Rail_Press_Max"},
        "valueChanged(double)");
    // One accept button, two emulation buttons and the 8 bank buttons make 11 bindings.
    add(QStringList {"m_gasbtnAccept", "m_O2emul_ValuetoS", "m_O2emul_ValuetoB"} + banks,
        "clicked()");
    add({"m_O2Sensor_Discon", "m_O2emul_Enable"}, "clicked(bool)");
    // Qt sends sliderMoved while the user drags the handle, so this slot follows the drag. The
    // other bound sliders use "sliderReleased()" and react once the handle is let go.
    add({"m_O2emul_Value"}, "sliderMoved(int)");
    // Advanced settings.
    add({"m_ParainjFuelMuliEnC", "m_ACC_Fuel_Rich_En", "m_Dece_ChangePetrol_En",
         "m_ParahotGasStartFlagChkBox", "m_ParagasCylinderValveConCChkBox", "m_4Cyl8Inj_En_Box",
         "m_Petrol_Gas_Fix_En_Box", "m_ECU_PowerOff_C_Box", "m_Force_Gas_Box"},
        "clicked(bool)");
    // The first name is a check box among tool buttons. Its slot takes no argument, so it belongs
    // with this group and not with the check boxes above; for such a slot the new state has to be
    // read from the box itself.
    add({"m_ParainjFuelMuliModfyEnC", "m_ParainjMuliRitioCMi", "m_ParainjMuliRitioCMa",
         "m_Inj_Plus_Filter_I", "m_Inj_Plus_Filter_A", "ClearRuntime_Button", "ClearServicetimeBtn",
         "serialNumBtn"},
        "clicked()");
    add({"m_ParainjFuelMuliWideC", "m_ACC_Fuel_Rich_Time", "m_ACC_Fuel_Rich_Ct",
         "m_Dece_Change_Map", "m_Dece_Change_Rpm_Min", "m_Dece_Change_Rpm_Max"},
        "valueChanged(double)");
    add({"m_Eng_hotstart_temp"}, "valueChanged(int)");
    // sliderReleased carries no value, so the slot has to read it from the slider. It is sent at
    // the end of a drag and not when code calls setValue().
    add({"m_ParainjMuliRitioC", "m_Inj_Plus_Filter_C"}, "sliderReleased()");
    add({"serverSet"}, "activated(int)");
    // OBD settings.
    add({"m_OBDFailDiagnosisEN_Com", "m_OBDAutoAdaptiveEn_Box", "m_OBDEnabletime_Box"},
        "activated(int)");
    // Unlike activated, which Qt sends only for a choice made by the user, currentIndexChanged is
    // also sent when code changes the index. Setting these four boxes from the program therefore
    // runs their slots, while the three boxes above stay silent.
    add({"m_OBDAutoClearEn_Box", "m_OBDAutoClearType_Box", "m_OBDFaultGetEN_Com",
         "m_OBDO2read_Con"},
        "currentIndexChanged(int)");
    add({"m_OBD_Speed_C"}, "valueChanged(int)");
    add({"m_ParaOBD_Adaptive_Min_C", "m_ParaOBD_Adaptive_Max_C", "m_ParaOBD_Adaptive_Speed_C",
         "m_ParaOBD_Adaptive_MaxMin_C", "m_ParaOBD_Adaptive_Ct_C"},
        "valueChanged(double)");
    add({"DCTBtn_1", "DCTBtn_2", "m_OBD_Clear_Speed_I", "m_OBD_Clear_Speed_A", "m_OilDiaClear_Btn"},
        "clicked()");
    add({"m_OBD_Clear_Speed"}, "sliderReleased()");
    // Automatic calibration.
    add({"m_autoCalSpeedTypeC", "m_autoCalChangeTypeC", "m_autoStartStop", "m_Runautocali_C"},
        "clicked()");
    add({"m_AutoCalistyleTypeC", "m_AutoCaliStrongTypeC"}, "activated(int)");
    // Correction curves.
    for (const CorrectionPage &c : correctionPages()) {
        // Wrapping both sides in QLatin1String compares the text. Comparing the bare pointers
        // would compare addresses, and two equal literals need not share one.
        const bool rail = QLatin1String(c.page) == QLatin1String("railPressTab");
        // The rail pressure page's switches have slots that take the checked state, while the
        // other five pages' switches have slots without an argument. So railPressManulBtn gets
        // "clicked(bool)" and m_SpeedCrecManul_Btn gets "clicked()".
        add({QLatin1String(c.manual), QLatin1String(c.off)}, rail ? "clicked(bool)" : "clicked()");
        add({QLatin1String(c.reset)}, "clicked()");
        // Fourth and last binding of a page, after the two switches and the reset button, so the
        // six pages add 24 entries in all. The two integers are the row and column of the
        // activated cell.
        add({QLatin1String(c.table)}, "cellActivated(int,int)");
    }
    add({"m_ParainjGasTotalGain1C", "m_ParaInj_Compensation_Time_C"}, "valueChanged(double)");
    // Calibration maps.
    add({"m_Map0Left_Btn", "m_Map0RstParamete_Btn", "m_mapChangeNtn", "m_Map0Right_Btn"},
        "clicked()");
    add({"chk"}, "clicked(bool)");
    // Diagnosis: the freezing check box binds both of its click signals.
    add({"m_gasDiaENC_Cek", "m_gasDiaClear_Btn", "injBtn_1", "injBtn_2", "injBtn_3", "injBtn_4",
         "injBtn_9"},
        "clicked()");
    // Second entry for m_gasDiaENC_Cek, after the one with "clicked()" above. One click on the box
    // runs both slots, so removing either entry as a duplicate would lose a real binding.
    add({"m_gasDiaENC_Cek", "m_gasDiaDisC_Cek"}, "clicked(bool)");
    // Oscilloscope.
    add({"m_scopStartorStop"}, "clicked(bool)");
    // These two slots take no state, unlike the start and stop button above, whose slot receives
    // the checked state.
    add({"scop_Save", "scope_load"}, "clicked()");
    return out;
}

} // namespace FormInventory
