// Engine, cylinder and injector layout of the pages: the choices that
// reshape the window (cylinder count, engine type, O2 sensor type, gas type,
// injection mode), the petrol-mode sequence some of them run, and the
// injector and bank toggles.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChoiceCodes.h"
#include "Notifier.h"
#include "PageVariant.h"
#include "TabBarForm.h"
#include "fuelprocess.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QIcon>
#include <QTimer>

#include <iterator>

namespace {

constexpr int CylinderCount = 8;
// Engine types 4 and 5 have direct and port injectors: all eight columns.
constexpr int FirstMixedEngineType = 4;

// Entry i of the injection mode choice stands for this Fuel_Inject_Type.
constexpr int kInjectTypes[] = {0, 2, 4, 5, 6};

// Rail-pressure simulation tables by engine type, 12 two-byte elements.
constexpr int kBoostedRailTable[12] = {30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 210, 240};
constexpr int kPlainRailTable[12] = {30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120};

// The per-cylinder time channels of the live panel for mixed injection:
// four direct injectors, then four port injectors.
const char *const kMixedPetrolCaptions[CylinderCount]
    = {"P1D", "P2D", "P3D", "P4D", "P1P", "P2P", "P3P", "P4P"};
const char *const kMixedGasCaptions[CylinderCount]
    = {"G1D", "G2D", "G3D", "G4D", "G1P", "G2P", "G3P", "G4P"};

const QString kLineThrough = QStringLiteral("text-decoration: line-through;");
const QString kNoDecoration = QStringLiteral("text-decoration: none;");

int cylinderCountOf(int index)
{
    return ChoiceCodes::valueOf(ChoiceCodes::CylinderCounts, index);
}

int injectTypeOf(int index)
{
    return index >= 0 && index < int(std::size(kInjectTypes)) ? kInjectTypes[index] : -1;
}

int injectEntryOf(int type)
{
    for (int i = 0; i < int(std::size(kInjectTypes)); ++i) {
        if (kInjectTypes[i] == type)
            return i;
    }
    return -1;
}

bool isBoostedEngine(int engineType)
{
    return engineType == 1 || engineType == 3 || engineType == 5;
}

// What the O2 sensor type rule does to one item; Keep leaves it alone.
enum class Vis { Keep, Show, Hide };

// The layout of the O2 and rail inputs for one group of O2 sensor types.
struct O2Layout
{
    const char *inputCaption; // r_O2InVol_Btn
    bool output; // r_O2OutVol_Btn, r_O2OutVol_txt and label_56 shown
    const char *outputCaption; // nullptr: unchanged
    bool railLimits; // m_Inj_Rail_Press_Min/_Max with label_161/label_164 shown
    bool enrichCaptions; // the two limits captioned as enrichment factors
    Vis dualInputs;
    bool mapTabs267;
    Vis mapTab9;
    const char *mapTab9Caption;
    Vis curveTab5;
    const char *mapLiveVar; // nullptr: unchanged
};

const char kO2[] = QT_TRANSLATE_NOOP("MainGUI", "氧传感器");
const char kRail[] = QT_TRANSLATE_NOOP("MainGUI", "轨压信号");
const char kRailSim[] = QT_TRANSLATE_NOOP("MainGUI", "轨压仿真");
const char kRailOut[] = QT_TRANSLATE_NOOP("MainGUI", "轨压模拟");
const char kBoostSim[] = QT_TRANSLATE_NOOP("MainGUI", "增压仿真");
const char kO2In[] = "ADInput_O2In_u16";
const char kO2Out[] = "ADInput_O2Out_u16";

using V = Vis;
// One row per group of types: 1 to 3 (O2 sensors), 4 and 8 (rail signal),
// 5 (rail simulation by curve), 6 (by map), 7 (two simulated inputs), and
// every other value (nothing connected).
// clang-format off
const O2Layout kO2Layouts[] = {
    // input  out    out caption rail   enrich dual     267    tab 9    tab 9 caption curve 5  live var
    {kO2,     false, nullptr,    true,  true,  V::Keep, false, V::Keep, nullptr,      V::Keep, nullptr},
    {kRail,   false, kRailOut,   false, false, V::Keep, true,  V::Hide, nullptr,      V::Keep, kO2In},
    {kRail,   true,  kRailSim,   true,  false, V::Keep, true,  V::Hide, nullptr,      V::Show, kO2Out},
    {kRail,   true,  kRailSim,   true,  false, V::Keep, true,  V::Show, kRailSim,     V::Hide, kO2Out},
    {kRail,   true,  kRailSim,   true,  false, V::Show, true,  V::Show, kBoostSim,    V::Show, kO2Out},
    {kO2,     false, nullptr,    false, false, V::Keep, false, V::Hide, nullptr,      V::Keep, nullptr},
};
// clang-format on

const O2Layout &o2LayoutOf(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 3:
        return kO2Layouts[0];
    case 4:
    case 8:
        return kO2Layouts[1];
    case 5:
        return kO2Layouts[2];
    case 6:
        return kO2Layouts[3];
    case 7:
        return kO2Layouts[4];
    default:
        return kO2Layouts[5];
    }
}

} // namespace

// ---- Layout rules ------------------------------------------------------------

void MainGUI::applyCylinderLayout()
{
    const std::array<QWidget *, CylinderCount> captions
        = {{ui->label_62, ui->label_64, ui->label_71, ui->label_73, ui->label_76, ui->label_80,
            ui->label_82, ui->label_84}};
    const std::array<QWidget *, CylinderCount> corrections
        = {{ui->m_INJ1_Correct, ui->m_INJ2_Correct, ui->m_INJ3_Correct, ui->m_INJ4_Correct,
            ui->m_INJ5_Correct, ui->m_INJ6_Correct, ui->m_INJ7_Correct, ui->m_INJ8_Correct}};
    const auto banks = bankButtons();
    const std::array<QWidget *, CylinderCount> testLabels
        = {{ui->injLab_1, ui->injLab_2, ui->injLab_3, ui->injLab_4, ui->injLab_5, ui->injLab_6,
            ui->injLab_7, ui->injLab_8}};
    const std::array<QWidget *, CylinderCount> testButtons
        = {{ui->injBtn_1, ui->injBtn_2, ui->injBtn_3, ui->injBtn_4, ui->injBtn_5, ui->injBtn_6,
            ui->injBtn_7, ui->injBtn_8}};
    const auto injectors = injectorButtons();
    const auto petrolTimes = petrolTimeLabels();
    const auto gasTimes = gasTimeLabels();

    for (int i = 0; i < CylinderCount; ++i) {
        const bool active = isCylinderActive(i + 1);
        // Inactive columns collapse to no width instead of hiding, so the
        // grid of the injector settings keeps its places.
        const int width = active ? m_colWidth : 0;
        captions[size_t(i)]->setMaximumWidth(width);
        corrections[size_t(i)]->setMaximumWidth(width);
        banks[size_t(i)]->setMaximumWidth(width);
        testLabels[size_t(i)]->setVisible(active);
        testButtons[size_t(i)]->setVisible(active);
        injectors[size_t(i)]->setEnabled(active);
        petrolTimes[size_t(i)]->setStyleSheet(active ? kNoDecoration : kLineThrough);
        gasTimes[size_t(i)]->setStyleSheet(active ? kNoDecoration : kLineThrough);
    }
}

void MainGUI::applyO2SensorType(int type)
{
    const O2Layout &l = o2LayoutOf(type);
    ui->r_O2InVol_Btn->setText(tr(l.inputCaption));

    ui->r_O2OutVol_Btn->setButtonVisible(l.output);
    ui->r_O2OutVol_txt->setVisible(l.output);
    ui->label_56->setVisible(l.output);
    if (l.outputCaption)
        ui->r_O2OutVol_Btn->setText(tr(l.outputCaption));

    for (QWidget *w :
         {static_cast<QWidget *>(ui->m_Inj_Rail_Press_Min),
          static_cast<QWidget *>(ui->m_Inj_Rail_Press_Max), static_cast<QWidget *>(ui->label_161),
          static_cast<QWidget *>(ui->label_164)})
        w->setVisible(l.railLimits);
    if (l.enrichCaptions) {
        ui->label_161->setText(tr("加浓系数："));
        ui->label_164->setText(tr("减稀系数："));
    }

    if (l.dualInputs != Vis::Keep) {
        const bool shown = l.dualInputs == Vis::Show;
        ui->r_O2InVol_Btn_2->setButtonVisible(shown);
        ui->r_O2OutVol_Btn_2->setButtonVisible(shown);
        for (QWidget *w : {ui->r_O2InVol_txt_2, ui->label_130, ui->r_O2OutVol_txt_2, ui->label_131})
            w->setVisible(shown);
    }

    // The emulated O2 signal is not offered for any sensor type.
    ui->m_O2emul_Group->hide();

    for (int tab : {2, 6, 7})
        ui->tabBar_3->setTabVisible(tab, l.mapTabs267);
    if (l.mapTab9Caption)
        ui->tabBar_3->setTabText(9, tr(l.mapTab9Caption));
    if (l.mapTab9 != Vis::Keep)
        ui->tabBar_3->setTabVisible(9, l.mapTab9 == Vis::Show);
    if (l.curveTab5 == Vis::Show)
        ui->tabBar_2->setTabText(5, tr(kRailSim));
    if (l.curveTab5 != Vis::Keep)
        ui->tabBar_2->setTabVisible(5, l.curveTab5 == Vis::Show);

    if (l.mapLiveVar && m_mapWidget)
        m_mapWidget->setRedPointYVar(QString::fromLatin1(l.mapLiveVar));
}

int MainGUI::o2SensorCode(int index) const
{
    const QVariant data = ui->m_ParaoSenserTypeC->itemData(index);
    bool ok = false;
    const int code = data.toInt(&ok);
    return data.isValid() && ok ? code : index;
}

int MainGUI::o2SensorEntry(int code) const
{
    for (int i = 0; i < ui->m_ParaoSenserTypeC->count(); ++i) {
        if (o2SensorCode(i) == code)
            return i;
    }
    return -1;
}

void MainGUI::reapplyO2SensorTypeFromEcu()
{
    const int code = m_ccp->getVarValue(QStringLiteral("O2_Senser_Type_C"));
    {
        ProgramSet showing(this);
        ui->m_ParaoSenserTypeC->setCurrentIndex(o2SensorEntry(code));
    }
    m_o2SensorType = code;
    applyO2SensorType(code);
}

void MainGUI::setTimeChannelCaptions(bool mixedInjection)
{
    const auto petrol = petrolTimeButtons();
    const auto gas = gasTimeButtons();
    for (int i = 0; i < CylinderCount; ++i) {
        if (mixedInjection) {
            petrol[size_t(i)]->setText(QString::fromLatin1(kMixedPetrolCaptions[i]));
            gas[size_t(i)]->setText(QString::fromLatin1(kMixedGasCaptions[i]));
        } else {
            petrol[size_t(i)]->setText(QStringLiteral("P%1").arg(i + 1));
            gas[size_t(i)]->setText(QStringLiteral("G%1").arg(i + 1));
        }
    }
}

void MainGUI::setBank2TrimRowsVisible(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->r_ShortTrim_Btn_2),
                       static_cast<QWidget *>(ui->r_LongTrim_Btn_2),
                       static_cast<QWidget *>(ui->r_ShortTrim_txt_2),
                       static_cast<QWidget *>(ui->r_LongTrim_txt_2)})
        w->setVisible(visible);
}

void MainGUI::showBank2LoadTab()
{
    ui->tabBar_3->setTabText(9, tr("负荷修正B2"));
    ui->tabBar_3->setTabVisible(9, true);
}

void MainGUI::refreshMapEditor()
{
    if (m_mapWidget)
        m_mapWidget->updateMapValue(1);
}

// ---- Cylinder count, engine type, O2 sensor, gas type ------------------------

void MainGUI::on_m_ParacylinderTypeC_activated(int index)
{
    if (!userEditTakes(ui->m_ParacylinderTypeC))
        return;
    if (index == 5 || index == 6)
        showBank2LoadTab();
    reapplyO2SensorTypeFromEcu();
    refreshMapEditor();
    setBank2TrimRowsVisible(false);

    const int count = cylinderCountOf(index);
    if (count > 0) {
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), count);
        // A mixed-injection engine keeps its eight columns whatever the
        // cylinder count.
        if (m_engineType < FirstMixedEngineType) {
            m_cylinderNum = count;
            if (count == 6 || count == 8) {
                setBank2TrimRowsVisible(true);
                showBank2LoadTab();
                refreshMapEditor();
            }
        }
    }
    applyCylinderLayout();
}

void MainGUI::applyInjectionKind(bool mixedInjection)
{
    TabBarForm *mapTabs = ui->tabBar_3;
    mapTabs->setTabVisible(1, mixedInjection);
    if (mixedInjection) {
        mapTabs->setTabVisible(4, true);
        mapTabs->setTabText(0, tr("缸内修正"));
        mapTabs->setTabText(1, tr("缸外修正"));
        // Four cylinders with two injectors each, whatever count the ECU
        // held.
        m_cylinderNum = 4;
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), 4);
    } else {
        mapTabs->setTabText(0, tr("油气比例"));
    }
    setTimeChannelCaptions(mixedInjection);
    if (mixedInjection) {
        const auto petrol = petrolTimeLabels();
        const auto gas = gasTimeLabels();
        for (int i = 4; i < CylinderCount; ++i) {
            petrol[size_t(i)]->setStyleSheet(kNoDecoration);
            gas[size_t(i)]->setStyleSheet(kNoDecoration);
        }
    }
}

void MainGUI::on_m_ParaengineTypeC_activated(int index)
{
    if (!userEditTakes(ui->m_ParaengineTypeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("Engine_Type_C"), index);
    m_engineType = index;

    const bool mixed = ChoiceCodes::isMixedInjection(index);
    applyInjectionKind(mixed);
    if (mixed) {
        ProgramSet showing(this);
        ui->m_ParacylinderTypeC->setCurrentIndex(3);
    } else {
        const int cylinderIndex = ui->m_ParacylinderTypeC->currentIndex();
        if (cylinderIndex == 5 || cylinderIndex == 6)
            showBank2LoadTab();
        reapplyO2SensorTypeFromEcu();
        const int count = cylinderCountOf(cylinderIndex);
        if (count > 0) {
            m_cylinderNum = count;
            if (count == 6 || count == 8) {
                setBank2TrimRowsVisible(true);
                showBank2LoadTab();
            }
        }
    }

    if (index < 2) {
        const bool residual = m_ccp->getVarValue(QStringLiteral("Petrol_Gas_Fix_En_New")) != 0;
        {
            ProgramSet showing(this);
            ui->m_Petrol_Gas_Fix_En_Box->setChecked(residual);
        }
        ui->tabBar_3->setTabVisible(4, residual);
    } else {
        ui->tabBar_3->setTabVisible(4, true);
    }

    const int *table = isBoostedEngine(index) ? kBoostedRailTable : kPlainRailTable;
    for (int k = 0; k < 12; ++k)
        m_ccp->writeVarValue(QStringLiteral("Inj_Rail_Pressuer_Siu_MAP_Values"), 2 * k, 2,
                             table[k]);

    const auto injectors = injectorButtons();
    for (int i = 0; i < CylinderCount; ++i)
        injectors[size_t(i)]->setEnabled(isCylinderActive(i + 1));
}

void MainGUI::on_m_ParaoSenserTypeC_activated(int index)
{
    if (!userEditTakes(ui->m_ParaoSenserTypeC))
        return;
    // The entry's code is what the ECU and the layout know, whatever place
    // the entry has in the list of this ECU's variant.
    const int code = o2SensorCode(index);
    m_ccp->writeVarValue(QStringLiteral("O2_Senser_Type_C"), code);
    m_o2SensorType = code;
    applyO2SensorType(code);
    if (code >= 5 && code <= 7) {
        ui->label_161->setText(tr("最小油轨压力(V)"));
        ui->label_164->setText(tr("最大油轨压力(V)"));
    }
    if (code != 7) {
        ui->r_O2InVol_Btn_2->setButtonVisible(false);
        ui->r_O2OutVol_Btn_2->setButtonVisible(false);
        for (QWidget *w : {ui->r_O2InVol_txt_2, ui->label_130, ui->r_O2OutVol_txt_2, ui->label_131})
            w->hide();
    }
    refreshMapEditor();
}

void MainGUI::on_m_ParafuleTypeC_activated(int)
{
    if (!userEditTakes(ui->m_ParafuleTypeC))
        return;
    // The presets of the two gas types. The handler writes each value once;
    // the boxes that show two of them are set as the program, and a moved
    // work point has its breakpoints written as part of the choice.
    const auto showMinimum = [this](double bar) {
        ProgramSet showing(this);
        ui->m_ParagasPressureMinC->setValue(bar);
    };
    const auto showWorkPointAxis = [this](double bar) {
        if (showWorkPoint(bar))
            writeWorkPoint(false);
    };
    switch (ui->m_ParafuleTypeC->currentIndex()) {
    case 0: // CNG
        m_fuelType = 0;
        m_ccp->writeVarValue(QStringLiteral("Gas_Press_Set_C"), 180);
        showMinimum(0.8);
        m_ccp->writeVarValue(QStringLiteral("Gas_Pressure_Min_C"), 80);
        showWorkPointAxis(1.8);
        m_ccp->writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 0);
        break;
    case 1: // LPG
        m_fuelType = 1;
        m_ccp->writeVarValue(QStringLiteral("Gas_Press_Set_C"), 120);
        m_ccp->writeVarValue(QStringLiteral("Gas_Pressure_Min_C"), 60);
        showWorkPointAxis(1.2);
        showMinimum(0.6);
        m_ccp->writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 1);
        break;
    default:
        break;
    }
}

// ---- Injection mode and the petrol-mode sequence -----------------------------

void MainGUI::on_m_ParafuelInjectType_activated(int index)
{
    if (!userEditTakes(ui->m_ParafuelInjectType))
        return;
    m_ccp->addPollingOneVar(QStringLiteral("Fuel_State"));
    ui->tabBar_3->setTabVisible(5, index > 0 && PageVariant::isSixOrNine(m_connHardwareVer));

    // Forced gas: the mode may change only on petrol, which the user is
    // asked for first.
    if (m_ccp->getVarValue(QStringLiteral("Fuel_State")) == 3) {
        const Notifier::Button answer = Notifier::warning(
            this, tr("警告"), tr("更改喷射方式需要先将系统转为燃油，是否确认更改？"),
            Notifier::Yes | Notifier::No);
        if (answer == Notifier::Yes) {
            m_ccp->writeVarValue(QStringLiteral("Fuel_State"), 0);
            startPetrolSequence();
        } else {
            m_ccp->addPollingOneVar(QStringLiteral("Fuel_Inject_Type"));
            const int entry = injectEntryOf(m_ccp->getVarValue(QStringLiteral("Fuel_Inject_Type")));
            if (entry >= 0) {
                ProgramSet showing(this);
                ui->m_ParafuelInjectType->setCurrentIndex(entry);
            }
        }
        return;
    }
    const int type = injectTypeOf(index);
    if (type >= 0)
        m_ccp->writeVarValue(QStringLiteral("Fuel_Inject_Type"), type);
}

void MainGUI::on_CylinderRecacu_btn_clicked()
{
    if (!userEditTakes())
        return;
    if (m_ccp->getVarValue(QStringLiteral("Fuel_State")) == 3) {
        const Notifier::Button answer = Notifier::warning(
            this, tr("警告"), tr("计算缸序需要先将系统转为燃油，是否确认更改？"),
            Notifier::Yes | Notifier::No);
        if (answer != Notifier::Yes)
            return;
        m_ccp->writeVarValue(QStringLiteral("Fuel_State"), 0);
    }
    startPetrolSequence();
    m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C_old"), 0);
}

void MainGUI::startPetrolSequence()
{
    // A start during a run restarts the period and keeps the count, so the
    // run still ends at the sixth tick from the first start.
    m_fuelProcess->setWindowTitle(tr("处理进度"));
    m_fuelProcess->setValue(0);
    m_fuelActionTimer->start();
    m_fuelProcess->show();
}

void MainGUI::m_fuelActionTimerTo()
{
    ++m_fuelActionCnt;
    m_fuelProcess->setValue(m_fuelActionCnt);
    if (m_fuelActionCnt == 5) {
        // The mode chosen now is the one written, also when it was changed
        // during the run.
        const int type = injectTypeOf(ui->m_ParafuelInjectType->currentIndex());
        if (type >= 0)
            m_ccp->writeVarValue(QStringLiteral("Fuel_Inject_Type"), type);
        m_ccp->writeVarValue(QStringLiteral("Fuel_State"), 1);
    } else if (m_fuelActionCnt >= 6) {
        m_fuelActionTimer->stop();
        m_fuelActionCnt = 0;
        m_fuelProcess->close();
    }
}

// ---- Injector and bank toggles -----------------------------------------------

void MainGUI::toggleInjector(int cylinder)
{
    if (!userEditTakes(injectorButtons()[size_t(cylinder - 1)]))
        return;
    const QString var = QStringLiteral("INJ%1_Enable").arg(cylinder);
    const bool enable = m_ccp->getVarValue(var) == 0;
    m_ccp->writeVarValue(var, enable ? 1 : 0);
    showInjectorEnabled(cylinder, enable);
}

void MainGUI::showInjectorEnabled(int cylinder, bool enabled)
{
    int &shown = m_injEnable[size_t(cylinder - 1)];
    if (shown == int(enabled))
        return;
    shown = int(enabled);
    injectorButtons()[size_t(cylinder - 1)]->setIcon(
        QIcon(enabled ? QStringLiteral(":/images/injectionValve_enable.png")
                      : QStringLiteral(":/images/injectionValve_disable.png")));
}

void MainGUI::showBank(int cylinder, bool secondBank)
{
    bankButtons()[size_t(cylinder - 1)]->setIcon(QIcon(
        secondBank ? QStringLiteral(":/images/bank2.png") : QStringLiteral(":/images/bank1.png")));
}

void MainGUI::toggleBank(int cylinder)
{
    if (!userEditTakes(bankButtons()[size_t(cylinder - 1)]))
        return;
    const QString var = QStringLiteral("Cylinder%1_Bank_Sel").arg(cylinder);
    const bool secondBank = m_ccp->getVarValue(var) == 0;
    m_ccp->writeVarValue(var, secondBank ? 1 : 0);
    showBank(cylinder, secondBank);
}

void MainGUI::on_m_ParacorrectDelegateBtn1_clicked()
{
    toggleInjector(1);
}

void MainGUI::on_m_ParacorrectDelegateBtn2_clicked()
{
    toggleInjector(2);
}

void MainGUI::on_m_ParacorrectDelegateBtn3_clicked()
{
    toggleInjector(3);
}

void MainGUI::on_m_ParacorrectDelegateBtn4_clicked()
{
    toggleInjector(4);
}

void MainGUI::on_m_ParacorrectDelegateBtn5_clicked()
{
    toggleInjector(5);
}

void MainGUI::on_m_ParacorrectDelegateBtn6_clicked()
{
    toggleInjector(6);
}

void MainGUI::on_m_ParacorrectDelegateBtn7_clicked()
{
    toggleInjector(7);
}

void MainGUI::on_m_ParacorrectDelegateBtn8_clicked()
{
    toggleInjector(8);
}

void MainGUI::on_m_Bank1Sel1_clicked()
{
    toggleBank(1);
}

void MainGUI::on_m_Bank1Sel2_clicked()
{
    toggleBank(2);
}

void MainGUI::on_m_Bank1Sel3_clicked()
{
    toggleBank(3);
}

void MainGUI::on_m_Bank1Sel4_clicked()
{
    toggleBank(4);
}

void MainGUI::on_m_Bank1Sel5_clicked()
{
    toggleBank(5);
}

void MainGUI::on_m_Bank1Sel6_clicked()
{
    toggleBank(6);
}

void MainGUI::on_m_Bank1Sel7_clicked()
{
    toggleBank(7);
}

void MainGUI::on_m_Bank1Sel8_clicked()
{
    toggleBank(8);
}
