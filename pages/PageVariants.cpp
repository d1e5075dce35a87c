// The pages' rows, choice lists, captions and ranges that depend on the
// ECU's hardware and software version.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "PageVariant.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QSpinBox>

#include <array>
#include <utility>

namespace {

// Clearing drops the old selection, and the first item added to an empty box becomes current, so
// the box changes value while it is filled; the caller's ProgramSet has to be in force. The suffix
// is added after translation, and the data goes in as item data for findData().
void fillList(QComboBox *combo, const QVector<PageVariant::Entry> &entries)
{
    combo->clear();
    for (const PageVariant::Entry &e : entries)
        combo->addItem(MainGUI::tr(e.text) + QLatin1String(e.suffix), e.data);
}

// The state a column of rows leaves a widget in.
enum RowState { Shown, Hidden, AsBefore };
using Columns = std::array<RowState, 7>; // by PageVariant::Column

} // namespace

// Sends mQToolButton widgets through their own setButtonVisible() and the rest through
// setVisible(). The pointers must not be null.
void MainGUI::setRowsVisible(const QList<QWidget *> &widgets, bool visible)
{
    for (QWidget *w : widgets) {
        if (auto *button = dynamic_cast<mQToolButton *>(w))
            button->setButtonVisible(visible);
        else
            w->setVisible(visible);
    }
}

// Answers from the stored version members, so it is right only once updateParaPageByVersion() has
// read them for the connected ECU.
bool MainGUI::extendedParamEcu() const
{
    return PageVariant::extendedParam(m_hardwareVer, m_softwareVer);
}

// Works from a cleared page upwards: optional rows are hidden first, then the version numbers are
// read, then rows are shown by number and by column. Later steps rely on the earlier ones, since
// many of them only show a row and trust the clearing to have hidden it. The column comes from the
// text and the family from HardwareVer; the two are decided separately.
void MainGUI::updateParaPageByVersion(QString hardwareText)
{
    // Everything below is the program's own setting: boxes whose value
    // changes or is clamped by a new range show it and write nothing.
    ProgramSet building(this);
    const PageVariant variant = PageVariant::forHardwareText(hardwareText);
    const PageVariant::Column column = variant.column();
    // The state is picked by the enumerator's value, so each list of seven must follow the order
    // of PageVariant::Column. For Six, value 4, the fifth state applies. AsBefore makes no call at
    // all, so the widgets keep the state they already have.
    const auto applyRow = [column](const QList<QWidget *> &widgets, const Columns &states) {
        const RowState state = states[size_t(column)];
        if (state != AsBefore)
            setRowsVisible(widgets, state == Shown);
    };

    // Both variables are one byte: the boxes offer only what fits.
    ui->m_ParaOBD_Adaptive_Ct_C->setMaximum(25.5);
    // The box is looked up by object name, and if there is none the limit is skipped.
    if (auto *power = ui->carInfo->findChild<QSpinBox *>(QStringLiteral("engineSBox")))
        power->setMaximum(255);

    // The injector low-temperature compensation, the hot-start temperature
    // and the O2 input's caption.
    setRowsVisible({ui->label_61, ui->railInjTpyeC}, true);
    refillFromTable("Eng_hotstart_temp");
    ui->r_O2InVol_Btn->setText(tr("氧传感器"));

    // Start from no optional row: the rows no ECU shows, the rows only some
    // show, the adaptive rows and the auto-clear settings.
    setRowsVisible({ui->label_148,
                    ui->m_ParagaspressSenserTypeC,
                    ui->m_GasInfo_W_3,
                    ui->m_GasInfo_W_4,
                    ui->m_Inj_Rail_Press_Min,
                    ui->m_Inj_Rail_Press_Max,
                    ui->label_161,
                    ui->label_164,
                    ui->m_O2emul_Group,
                    ui->m_ParagasLeakSensorConnetedDalayC,
                    ui->label_112,
                    ui->r_ShortTrim_Btn_2,
                    ui->r_LongTrim_Btn_2,
                    ui->r_ShortTrim_txt_2,
                    ui->r_LongTrim_txt_2,
                    ui->serialNumEdit,
                    ui->serialNumLab,
                    ui->serialNumBtn,
                    ui->Service_time_current,
                    ui->m_ServiceTime_Remaining,
                    ui->ClearServicetimeBtn,
                    ui->jetcutTimeLab,
                    ui->jetcutTime,
                    ui->r_TimingAdvancer_txt,
                    ui->r_TimingAdvancer,
                    ui->label_50,
                    ui->groupBox_2,
                    ui->label_Inj_Vot,
                    ui->m_Inj_Vot,
                    ui->InjVotRecacu_btn,
                    ui->CrankTimeLab_4,
                    ui->CrankRate,
                    ui->CrankTimeLab_5,
                    ui->CrankRateP,
                    ui->CrankTimeLab_6,
                    ui->CrankRateM,
                    ui->ClearRuntime_Button},
                   false);
    // These groups are named because they are used twice: hidden here with the other optional
    // rows, then decided by the variant further down.
    const QList<QWidget *> petrolPattern = {ui->label_74, ui->m_ParaInj_Fuel_Sequential_C};
    const QList<QWidget *> injectorEmulation = {ui->label_Inj_Siu_Type, ui->m_InjSimType};
    const QList<QWidget *> extraPetrolLive
        = {ui->r_Inj_Oil_Res_Time_New_txt, ui->r_Inj_Oil_Res_Time_New, ui->label_111};
    const QList<QWidget *> filterTimes
        = {ui->jetTimeLab, ui->jetTime, ui->Filtertime_Soft_Lab, ui->Filtertime_Soft};
    const QList<QWidget *> petrolMinimum = {ui->jetTimeLab_4, ui->jetTime_4};
    const QList<QWidget *> injectorVoltages
        = {ui->jetIdenVot_label, ui->jetIdenVot, ui->jetDrvVot_label, ui->jetDrvVot};
    setRowsVisible(petrolPattern + injectorEmulation + extraPetrolLive + filterTimes + petrolMinimum
                       + injectorVoltages,
                   false);
    setRowsVisible({ui->m_Petrol_Gas_Fix_En_Box}, false);
    setObdAdaptiveRowsVisible(false);
    setRowsVisible({ui->m_OthSetGroupBox_4}, false);
    // Stays disabled through the whole setup; the last statement enables it again for the 6
    // series.
    ui->m_Runautocali_C->setEnabled(false);

    // The version numbers go into members because other code needs them later: extendedParamEcu()
    // below, and loadParaPage() for the current width and the map tab. They must be read before
    // the lists are filled, as entries() depends on them.
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_hardwareVer = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
    m_softwareVer = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("Freeze_frame_C"));
    const int freezeFrame = m_ccp->getVarValue(QStringLiteral("Freeze_frame_C"));
    const int family = PageVariant::family(m_hardwareVer);

    // Without freeze frames the gas-fault table keeps the code and its text.
    ui->m_gasDiaDisC_Cek->setChecked(freezeFrame == 1);
    // A hardware number of 0 leaves the columns alone. Otherwise columns 0 and 1 stay and those
    // from 2 on are hidden.
    if (freezeFrame != 1 && m_hardwareVer > 0) {
        for (int c = 2; c < ui->m_GasDiagnosis_Tab->columnCount(); ++c)
            ui->m_GasDiagnosis_Tab->setColumnHidden(c, true);
    }

    // Goes by the number, not the text: 632 is family 6 and hides the group, while 0 is family 0
    // and shows it.
    setRowsVisible({ui->m_ConvSetGroupBox_2}, family != 3 && family != 6 && family != 9);

    // Rows are made visible and their controls refilled from the ECU values. The three Dece_
    // variables are refilled without touching the visibility of any row.
    if (extendedParamEcu()) {
        setRowsVisible({ui->m_OBDAutoAdaptiveEn_Box, ui->label_78}, true);
        refillFromTable("OBD_Adaptive_En_C");
        setRowsVisible({ui->m_OBDEnabletime_Box, ui->label_93}, true);
        refillFromTable("OBDEnabletime_C");
        setRowsVisible({ui->label_77, ui->m_OBDAutoClearType_Box}, true);
        refillFromTable("OBD_Clear_Type");
        setRowsVisible({ui->label_45, ui->m_ParaInj_Gas_Time_Max_C}, true);
        refillFromTable("Inj_Gas_Time_Max_C");
        setRowsVisible({ui->label_85, ui->m_ACC_Fuel_Rich_Time}, true);
        refillFromTable("ACC_Fuel_Rich_Fuel_Wide_C");
        refillFromTable("Dece_Change_Map");
        setRowsVisible({ui->label_83, ui->m_ACC_Fuel_Rich_Ct}, true);
        refillFromTable("ACC_Fuel_Rich_Ct_C");
        refillFromTable("Dece_Change_Rpm_Min");
        refillFromTable("Dece_Change_Rpm_Max");
        setRowsVisible({ui->label_49, ui->m_Pararail_Hot}, true);
        refillFromTable("Eng_Rail_Hot_E_C");
        // The adaptive rows need both conditions: an ECU with the newer parameters and a nonzero
        // enable value. In the other cases they stay hidden.
        setObdAdaptiveRowsVisible(m_ccp->getVarValue(QStringLiteral("OBD_Adaptive_En_C")) != 0);
    } else {
        // The choices of the newer OBD settings keep what they showed.
        setRowsVisible({ui->label_45, ui->m_ParaInj_Gas_Time_Max_C, ui->label_85,
                        ui->m_ACC_Fuel_Rich_Time, ui->label_83, ui->m_ACC_Fuel_Rich_Ct},
                       false);
        setObdAdaptiveRowsVisible(false);
    }

    // The group was hidden above, so values other than 1 and 3, such as 0 or 2, keep it hidden.
    const int autoClear = m_ccp->getVarValue(QStringLiteral("OBD_Fault_Auto_Clear_En"));
    if (autoClear == 1 || autoClear == 3)
        setRowsVisible({ui->m_OthSetGroupBox_4}, true);

    ui->m_OilDiagnosis_Tab->setColumnWidth(0, 120);
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));

    // The variant: its choice lists and its column of rows. Only the 6
    // series decides rows by HardwareVer_C.
    const int hardwareVerC
        = column == PageVariant::Six ? m_ccp->getVarValue(QStringLiteral("HardwareVer_C")) : 0;
    // Pairs each box with its list. The coolant and gas temperature boxes share one list and so
    // offer the same entries. The boxes are filled independently, so the order of the pairs has no
    // effect, but the array size must match their number.
    const std::array<std::pair<QComboBox *, PageVariant::List>, 12> lists = {{
        {ui->m_ParaengineTypeC, PageVariant::EngineType},
        {ui->m_ParacylinderTypeC, PageVariant::Cylinders},
        {ui->m_ParafuelInjectType, PageVariant::GasInjectionMode},
        {ui->m_ParaoSenserTypeC, PageVariant::SensorEmulation},
        {ui->m_ParacrankshaftOutputSig, PageVariant::AdvanceDevice},
        {ui->m_ParapressSenType, PageVariant::PressureSensor},
        {ui->m_ParagasPressDiffMod, PageVariant::MapSensorRange},
        {ui->m_ParagasPresMeterTpyeC, PageVariant::GasLevelSensor},
        {ui->m_ParacoolantTempSenserTypeC, PageVariant::TemperatureSensor},
        {ui->m_ParagasTempSenserTypeC, PageVariant::TemperatureSensor},
        {ui->m_PararailTpyeC, PageVariant::GasInjector},
        {ui->m_ParainjSpeedNumC, PageVariant::RpmSource},
    }};
    // Refilling loses what the boxes had selected; loadParaPage() is what sets them from the ECU
    // values again.
    for (const auto &[combo, list] : lists)
        fillList(combo, variant.entries(list, m_hardwareVer, hardwareVerC, m_softwareVer));

    // The rows of the variant's column, in the order 9, 8, 5/3, 2/4, 6, 1
    // and plain.
    setRowsVisible(petrolPattern, variant.petrolPatternShown());
    // The caption is set before the box is shown, and only for the three columns that show it; for
    // the others the box is hidden whatever its text.
    const bool cylinderCheck
        = column == PageVariant::Nine || column == PageVariant::Eight || column == PageVariant::Six;
    if (cylinderCheck)
        ui->m_Petrol_Gas_Fix_En_Box->setText(tr("缺缸保护"));
    setRowsVisible({ui->m_Petrol_Gas_Fix_En_Box}, cylinderCheck);
    applyRow({ui->label_144, ui->m_ParaoSenserTypeC},
             {Shown, Shown, Shown, Shown, Shown, Hidden, AsBefore});
    // Leak sensor rows are switched on for the 5/3 and 2/4 columns and not touched for the others.
    applyRow({ui->label_137, ui->m_ParagasLeakSensorConnetedC},
             {AsBefore, AsBefore, Shown, Shown, AsBefore, AsBefore, AsBefore});
    applyRow({ui->m_4Cyl8Inj_En_Box},
             {AsBefore, Shown, AsBefore, AsBefore, AsBefore, AsBefore, AsBefore});
    // Plain is listed as Hidden here, so an unrecognised hardware text does not show these rows.
    applyRow(injectorEmulation, {Shown, Hidden, Hidden, Hidden, Shown, Hidden, Hidden});
    applyRow({ui->m_Force_Gas_Box, ui->m_ECU_PowerOff_C_Box},
             {Hidden, AsBefore, AsBefore, AsBefore, Hidden, AsBefore, AsBefore});
    applyRow(
        {ui->label_40, ui->m_ParaInj_Gas_Time_Map_C, ui->label_39, ui->m_ParaInj_Gas_Time_Min1_C},
        {Shown, AsBefore, AsBefore, AsBefore, Shown, AsBefore, AsBefore});
    applyRow(extraPetrolLive, {Shown, Hidden, Hidden, Hidden, Shown, Hidden, Hidden});
    applyRow(filterTimes, {Shown, Hidden, Hidden, Hidden, Shown, Hidden, Hidden});
    // The one group here that the 6 series shows and the 9 series does not.
    applyRow(petrolMinimum, {Hidden, Hidden, Hidden, Hidden, Shown, Hidden, Hidden});

    if (column == PageVariant::Nine || column == PageVariant::Eight) {
        setBankTrimVisible(true);
        // Cylinders 5 to 8 come into view; their channel marks stay as
        // they are.
        for (int cyl = 4; cyl < 8; ++cyl) {
            // The lists count from 0, so indexes 4 to 7 are cylinders 5 to 8.
            petrolTimeButtons()[size_t(cyl)]->show();
            petrolTimeLabels()[size_t(cyl)]->show();
            gasTimeButtons()[size_t(cyl)]->show();
            injectorButtons()[size_t(cyl)]->show();
            gasTimeLabels()[size_t(cyl)]->show();
        }
    }

    // The filter time and the injector voltages by hardware number: the 9
    // series by HardwareVer, the 6 series by HardwareVer_C.
    bool filterCaption = false;
    // In the 9 series one limit decides both, so exactly one is true: 931 shows the voltages, 932
    // has the filter caption. In the 6 series the limits overlap: 624 gives the voltages alone,
    // 625 and 626 give both, and 627 the filter caption alone. Other columns keep both false.
    bool voltages = false;
    if (column == PageVariant::Nine) {
        filterCaption = m_hardwareVer >= 932;
        voltages = m_hardwareVer < 932;
    } else if (column == PageVariant::Six) {
        filterCaption = hardwareVerC >= 625;
        voltages = hardwareVerC < 627;
    }
    if (column == PageVariant::Nine || column == PageVariant::Six) {
        // The same box serves two settings, so caption and range must change together. Lowering
        // the maximum to 100 clamps a larger value, for example 1200 to 100; the ProgramSet at the
        // top keeps that from being written to the ECU.
        ui->jetTimeLab->setText(filterCaption ? tr("滤波时间(us)") : tr("预充时间"));
        ui->jetTime->setMaximum(filterCaption ? 100 : 1500);
    }
    // Runs for every column, so outside the 9 and 6 series the voltage rows are hidden here as
    // well.
    setRowsVisible(injectorVoltages, voltages);

    // Firmware 407 is the first to show this group; in the other cases its visibility is not
    // changed here.
    if (column == PageVariant::Six && m_softwareVer > 406)
        setRowsVisible({ui->m_OthSetGroupBox_5}, true);
    // Concerns only whether the user can operate the box. Its check mark comes from RunAutoCali_EN
    // in loadParaPage(), whatever the column.
    ui->m_Runautocali_C->setEnabled(column == PageVariant::Six);
}
