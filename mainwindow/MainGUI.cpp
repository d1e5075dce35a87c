// Construction and destruction of the main window, the timer table, the
// write rule and two small visibility functions.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChartView.h"
#include "ClearProcesss.h"
#include "DataProcess.h"
#include "GasConForm.h"
#include "OfflineEdit.h"
#include "ParamBinding.h"
#include "ShownValues.h"
#include "fuelprocess.h"
#include "processDisplay.h"
#include "ui_MainGUI.h"

#include <QDateTime>
#include <QFileDialog>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

MainGUI::MainGUI(QWidget *parent) : QWidget(parent), ui(new Ui::MainGUI)
{
    // Nothing the constructor sets into a control is a user's change.
    ProgramSet building(this);

    m_chartText = correctionChartText();

    // The screen class decides the style sheet, which must be in place
    // before the form's widgets are polished.
    m_screenProfile = ScreenProfile::forScreen(ScreenProfile::primaryScreenGeometry());
    loadStyleSheet(m_screenProfile.styleSheet);

    // The link object before the form: finding the cable, opening its port
    // and the cable's handshake need nothing of the window, and the
    // handshake's wait before CONNECT runs while the window is built. The
    // states it reaches are announced only once events are processed, when
    // everything below exists.
    m_ccp = new CCPAgreement;
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_hardwareVer = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
    connect(m_ccp->dataProcess(), SIGNAL(portChanged()), this, SLOT(cnctStateSlot()));
    connect(m_ccp, SIGNAL(softRunStateChanged()), this, SLOT(updateECUstate()));
    m_ccp->searchNow();

    ui->setupUi(this);
    // The window reads left to right in every language, Arabic too: its
    // tab bars place their tabs from the left by hand, and the maps, curves
    // and scope run along axes that grow to the right beside tables that
    // would turn round. A translation that turns the application right to
    // left (as the toolkit's Arabic one does) leaves the window as it is;
    // its menus, dialogs and message boxes follow the language.
    setLayoutDirection(Qt::LeftToRight);
    applyScreenClassSizes();

    setWindowTitle(QStringLiteral("Tarvik AUTO"));
    ui->label_14->setPixmap(
        QPixmap(QStringLiteral(":/images/logo_tarvik.ico"))
            .scaled(ui->label_14->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // The language menu's captions are the languages' own names, the same
    // in every translation.
    const QMap<QString, QString> languages = {
        {QStringLiteral("LG_ZH"), QStringLiteral("中文")},
        {QStringLiteral("LG_EN"), QStringLiteral("English")},
        {QStringLiteral("LG_SP"), QStringLiteral("Español")},
        {QStringLiteral("LG_RU"), QStringLiteral("Pусский")},
        {QStringLiteral("LG_FR"), QStringLiteral("Français")},
        {QStringLiteral("LG_TU"), QStringLiteral("Türk")},
        {QStringLiteral("LG_IT"), QStringLiteral("Italiano")},
        {QStringLiteral("LG_RA"), QStringLiteral("عربي")},
    };

    m_curMainTab = 0;
    m_curParaTab = 0;
    ui->r_Speed_W_2->installEventFilter(this);

    createChartViews();

    setMouseTracking(true);

    ui->carInfo->setCCPAgreement(m_ccp);

    m_gasConForm = new GasConForm(this, m_ccp);
    auto *gasConLayout = new QVBoxLayout;
    gasConLayout->addWidget(m_gasConForm);
    ui->groupBox->setLayout(gasConLayout);

    connect(ui->tabBar_0, SIGNAL(idxChanged(int)), this, SLOT(idxChangedFun(int)));
    connect(ui->tabBar_1, SIGNAL(idxChanged(int)), this, SLOT(idxChangedFun_1(int)));
    connect(ui->tabBar_2, SIGNAL(idxChanged(int)), this, SLOT(idxChangedFun_2(int)));
    connect(ui->tabBar_3, SIGNAL(idxChanged(int)), this, SLOT(idxChangedFun_3(int)));

    ui->mainGUIclose->setIcon(QIcon(QStringLiteral(":/images/close.png")));
    ui->mainGUIminiz->setIcon(QIcon(QStringLiteral(":/images/minimize.png")));
    ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/maximization.png")));

    createMenus(languages);
    ui->mainGUImenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->mainGUImenu->setPopupMode(QToolButton::InstantPopup);
    ui->mainGUImenu->setMenu(m_mainMenu);

    ui->m_GasInfo_W->hide();
    ui->m_O2emul_Group->hide();

    initScopeChannels();
    setInjectorWidgetsVisible(true);
    initScopeScales();
    // The parameter-set writer draws its filler bytes from this generator.
    const QTime now = QTime::currentTime();
    std::srand(unsigned(now.second() * 1000 + now.msec()));
    m_ScopeTimer = newTimer("m_ScopeTimer", 100, SLOT(m_ScopeTimerTo()));
    initScopePlots();

    const QString userData = m_ccp->getAppPath() + QStringLiteral("/userdata/");
    m_scoFileDlg = new QFileDialog(this, QString(), userData, tr("sco files (*.sco)"));
    connect(m_scoFileDlg, SIGNAL(fileSelected(QString)), this, SLOT(m_scopeSaveSelected()));
    m_setFileDlg = new QFileDialog(this, QString(), userData, tr("set files (*.set)"));
    connect(m_setFileDlg, SIGNAL(fileSelected(QString)), this, SLOT(m_paraSaveSelected()));

    setupCorrectionTables();
    connect(this, SIGNAL(itemSpeedCrecChange(QString)), ui->m_SpeedCrec_Tab,
            SLOT(onItemChange(QString)));
    connect(this, SIGNAL(itemPulseCrecChange(QString)), ui->m_PulseCrec_Tab,
            SLOT(onItemChange(QString)));
    connect(this, SIGNAL(itemPressureChange(QString)), ui->m_Pressure_Tab,
            SLOT(onItemChange(QString)));
    connect(this, SIGNAL(itemTempChange(QString)), ui->m_TempCrec_Tab, SLOT(onItemChange(QString)));
    connect(this, SIGNAL(itemTempChange_2(QString)), ui->m_TempCrec_Tab_2,
            SLOT(onItemChange(QString)));
    connect(this, SIGNAL(itemRailPressureChange(QString)), ui->railPressTbl,
            SLOT(onItemChange(QString)));

    setupDiagnosisTables();

    createMapWidget();
    updateEcuInfo();

    createTimers();

    m_cylinderNum = 4;
    m_engineType = 0;
    const QList<QWidget *> cylinderColumns = {
        ui->label_62,       ui->label_64,       ui->label_71,       ui->label_73,
        ui->label_76,       ui->label_80,       ui->label_82,       ui->label_84,
        ui->m_INJ1_Correct, ui->m_INJ2_Correct, ui->m_INJ3_Correct, ui->m_INJ4_Correct,
        ui->m_INJ5_Correct, ui->m_INJ6_Correct, ui->m_INJ7_Correct, ui->m_INJ8_Correct,
        ui->m_Bank1Sel1,    ui->m_Bank1Sel2,    ui->m_Bank1Sel3,    ui->m_Bank1Sel4,
        ui->m_Bank1Sel5,    ui->m_Bank1Sel6,    ui->m_Bank1Sel7,    ui->m_Bank1Sel8,
    };
    for (QWidget *w : cylinderColumns)
        w->setMaximumWidth(0);
    const QList<QWidget *> injectorTests5to8
        = {ui->injLab_5, ui->injLab_6, ui->injLab_7, ui->injLab_8,
           ui->injBtn_5, ui->injBtn_6, ui->injBtn_7, ui->injBtn_8};
    for (QWidget *w : injectorTests5to8)
        w->hide();
    applyCylinderLayout();

    m_o2SensorType = 0;

    ui->m_OthSetGroupBox_5->hide();
    // The parameter sub-page switch starts and stops page timers: every
    // timer exists by now.
    ui->tabBar_1->setCurrentIndex(0);
    ui->tabBar_2->setCurrentIndex(0);
    ui->tabBar_3->setCurrentIndex(0);

    hideUnusedAtStart();

    setParaGroupWidth(m_screenProfile.groupWidth);

    // No ECU is connected yet: the factory values reach the mirror only, and
    // the first full read after connecting replaces them.
    m_ccp->loadFactoryParamSet_All(m_fuelType);

    for (QTableWidget *table : {ui->m_SpeedCrec_Tab, ui->m_PulseCrec_Tab, ui->m_Pressure_Tab,
                                ui->m_TempCrec_Tab, ui->m_TempCrec_Tab_2, ui->railPressTbl}) {
        for (int column = 0; column < 12; ++column)
            table->setColumnWidth(column, 5);
    }

    // The window is not resizable; on a screen too small for its class it
    // takes the free area, so its title bar stays on the screen.
    const QSize size = m_screenProfile.windowSize(ScreenProfile::primaryAvailableGeometry());
    setFixedHeight(size.height());
    setFixedWidth(size.width());

    // The values of the controls whose changes write, from here on, so a
    // change refused while no ECU is connected can be taken back.
    m_shownValues = new ShownValues(this);
    for (const ParamBinding &row : ParamBinding::table())
        m_shownValues->watch(findChild<QWidget *>(QLatin1String(row.object)));
    const QList<QWidget *> handled = {ui->m_ParacylinderTypeC,
                                      ui->m_ParaengineTypeC,
                                      ui->m_ParaoSenserTypeC,
                                      ui->m_ParafuleTypeC,
                                      ui->m_ParafuelInjectType,
                                      ui->m_PararailTpyeC,
                                      ui->m_ParagasPresMeterTpyeC,
                                      ui->m_ParagasPresMeterLev1C,
                                      ui->m_ParagasPresMeterLev2C,
                                      ui->m_ParagasPresMeterLev3C,
                                      ui->m_ParagasPresMeterLev4C,
                                      ui->m_ParagasLeakSensorConnetedC,
                                      ui->m_ParagasPressDiffMod,
                                      ui->m_ParainjFuelMuliEnC,
                                      ui->m_ParainjSpeedNumC,
                                      ui->m_ParaspeedSignalTypeC,
                                      ui->m_Petrol_Gas_Fix_En_Box,
                                      ui->m_InjSimType,
                                      ui->m_Inj_Add_En,
                                      ui->m_Inj_Add_VSpeed_En,
                                      ui->serverSet,
                                      ui->m_PressureWork_Spin,
                                      ui->m_SpeedCrecClose_Btn,
                                      ui->m_SpeedCrecManul_Btn,
                                      ui->m_PulseCrecClose_Btn,
                                      ui->m_PulseCrecManul_Btn,
                                      ui->m_PressureCrecClose_Btn,
                                      ui->m_PressureCrecManul_Btn,
                                      ui->m_TempCrecClose_Btn,
                                      ui->m_TempCrecManul_Btn,
                                      ui->m_Coolant_TempCrecClose_Btn,
                                      ui->m_Coolant_TempCrecManul_Btn,
                                      ui->m_autoCalChangeTypeC,
                                      ui->m_autoCalSpeedTypeC,
                                      ui->m_Runautocali_C,
                                      ui->m_AutoCalistyleTypeC,
                                      ui->m_AutoCaliStrongTypeC,
                                      ui->m_gasDiaENC_Cek,
                                      ui->m_gasDiaDisC_Cek};
    for (QWidget *control : handled)
        m_shownValues->watch(control);
}

MainGUI::~MainGUI()
{
    // The charts go first, without their connections to the window. Only
    // those: the toolkit itself (the style sheet's caches) listens to a
    // widget's destroyed() and must hear of it.
    for (ChartView *chart : {m_SpeedCrecChart, m_PulseCrecChart, m_PressureChart, m_TempCrecChart,
                             m_TempCrecChart_2, m_railPressChart}) {
        if (!chart)
            continue;
        disconnect(chart, nullptr, this, nullptr);
        disconnect(this, nullptr, chart, nullptr);
        delete chart;
    }
    delete ui;
    ui = nullptr;
    // The windows without a parent that follow the link object go first;
    // the link object itself last, so nothing outlives it with a pointer to
    // it. Deleting it closes the port; nothing is sent to the ECU.
    delete m_procDisplay.data();
    delete m_clearProcess.data();
    delete m_fuelProcess;
    disconnect(m_ccp, nullptr, this, nullptr);
    disconnect(m_ccp->dataProcess(), nullptr, this, nullptr);
    delete m_ccp;
}

QTimer *MainGUI::newTimer(const char *name, int intervalMs, const char *slot)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    connect(timer, SIGNAL(timeout()), this, slot);
    return timer;
}

void MainGUI::createTimers()
{
    // The fast live tick follows the cable type read once at start: a later
    // change of the cable in the menu takes effect at the next start.
    const int fastLiveMs = m_interFaceSet.readUsbCnct() != 0 ? 150 : 300;
    rightGUIUpdataTimer1
        = newTimer("rightGUIUpdataTimer1", fastLiveMs, SLOT(rightGUIUpdataTimer1To()));
    rightGUIUpdataTimer1->start();
    rightGUIUpdataTimer = newTimer("rightGUIUpdataTimer", 600, SLOT(rightGUIUpdataTimerTo()));
    rightGUIUpdataTimer->start();

    cleartimercnt = 0;
    clearActionTimer = newTimer("clearActionTimer", 25, SLOT(clearActionTimerTo()));
    m_obdClearCnt = 0;
    obdclearActionTimer = newTimer("obdclearActionTimer", 25, SLOT(obdclearActionTimerTo()));
    m_railTypeCnt = 0;
    RailTypeActionTimer = newTimer("RailTypeActionTimer", 25, SLOT(RailTypeActionTimerTo()));
    m_autoupdateProgressTimer
        = newTimer("m_autoupdateProgressTimer", 100, SLOT(m_autoupdateProgressTimerTo()));
    m_autoupdateProcTimer = newTimer("m_autoupdateProcTimer", 500, SLOT(m_autoupdateProcTimerTo()));
    m_autoupdateVarTimer = newTimer("m_autoupdateVarTimer", 1000, SLOT(m_autoupdateVarTimerTo()));
    m_autoCalGainState = {{10, 0}};
    updateMainTabIndex5Timer
        = newTimer("updateMainTabIndex5Timer", 3000, SLOT(updateMainTabIndex5TimerTo()));
    m_fuelActionCnt = 0;
    m_fuelActionTimer = newTimer("m_fuelActionTimer", 1000, SLOT(m_fuelActionTimerTo()));
    m_fuelProcess = new fuelprocess;
    m_fuelProcess->hide();
    m_EngPyhToothNumTimer
        = newTimer("m_EngPyhToothNumTimer", 1000, SLOT(m_EngPyhToothNumTimerTo()));
    m_EngPyhToothNumTimer->start();
    m_gaspollTimer = newTimer("m_gaspollTimer", 1000, SLOT(m_gaspollTimerTo()));
    m_OBDUpdateTimer = newTimer("m_OBDUpdateTimer", 500, SLOT(m_OBDUpdateTimerTo()));
    m_GasFuelTimeTimer = newTimer("m_GasFuelTimeTimer", 1000, SLOT(m_GasFuelTimeTimerTo()));
    m_loadParamTimer = newTimer("m_loadParamTimer", 100, SLOT(m_loadParamTimerTo()));
    m_connBlink = false;
    ConnectInfoTimer = newTimer("ConnectInfoTimer", 1000, SLOT(ConnectInfoTimerTo()));
}

namespace {

// Cylinders from .. to (1 to 8) of a per-cylinder family, appended to list.
template<typename T>
void appendCylinders(QList<QWidget *> &list, const std::array<T *, 8> &family, int from, int to)
{
    for (int cyl = from; cyl <= to; ++cyl)
        list.append(family[size_t(cyl - 1)]);
}

} // namespace

std::array<mQToolButton *, 8> MainGUI::petrolTimeButtons() const
{
    return {{ui->scop_Inj_Oil_Time_New_ENBtn, ui->scop_Inj_Oil_Time_New_ENBtn2,
             ui->scop_Inj_Oil_Time_New_ENBtn3, ui->scop_Inj_Oil_Time_New_ENBtn4,
             ui->scop_Inj_Oil_Time_New_ENBtn5, ui->scop_Inj_Oil_Time_New_ENBtn6,
             ui->scop_Inj_Oil_Time_New_ENBtn7, ui->scop_Inj_Oil_Time_New_ENBtn8}};
}

std::array<mQToolButton *, 8> MainGUI::gasTimeButtons() const
{
    return {{ui->scop_Inj_Gas_Time_New_ENBtn, ui->scop_Inj_Gas_Time_New_ENBtn2,
             ui->scop_Inj_Gas_Time_New_ENBtn3, ui->scop_Inj_Gas_Time_New_ENBtn4,
             ui->scop_Inj_Gas_Time_New_ENBtn5, ui->scop_Inj_Gas_Time_New_ENBtn6,
             ui->scop_Inj_Gas_Time_New_ENBtn7, ui->scop_Inj_Gas_Time_New_ENBtn8}};
}

std::array<QLabel *, 8> MainGUI::petrolTimeLabels() const
{
    return {{ui->r_petrolTimeN1, ui->r_petrolTimeN2, ui->r_petrolTimeN3, ui->r_petrolTimeN4,
             ui->r_petrolTimeN5, ui->r_petrolTimeN6, ui->r_petrolTimeN7, ui->r_petrolTimeN8}};
}

std::array<QLabel *, 8> MainGUI::gasTimeLabels() const
{
    return {{ui->r_gasTimeN1, ui->r_gasTimeN2, ui->r_gasTimeN3, ui->r_gasTimeN4, ui->r_gasTimeN5,
             ui->r_gasTimeN6, ui->r_gasTimeN7, ui->r_gasTimeN8}};
}

std::array<QToolButton *, 8> MainGUI::injectorButtons() const
{
    return {{ui->m_ParacorrectDelegateBtn1, ui->m_ParacorrectDelegateBtn2,
             ui->m_ParacorrectDelegateBtn3, ui->m_ParacorrectDelegateBtn4,
             ui->m_ParacorrectDelegateBtn5, ui->m_ParacorrectDelegateBtn6,
             ui->m_ParacorrectDelegateBtn7, ui->m_ParacorrectDelegateBtn8}};
}

std::array<QToolButton *, 8> MainGUI::bankButtons() const
{
    return {{ui->m_Bank1Sel1, ui->m_Bank1Sel2, ui->m_Bank1Sel3, ui->m_Bank1Sel4, ui->m_Bank1Sel5,
             ui->m_Bank1Sel6, ui->m_Bank1Sel7, ui->m_Bank1Sel8}};
}

void MainGUI::hideUnusedAtStart()
{
    // Cylinders 5 to 8, the second O2 and rail inputs and the rows that only
    // some ECUs have start hidden; the layout rules show them as needed.
    QList<QWidget *> hidden;
    appendCylinders(hidden, petrolTimeButtons(), 5, 8);
    appendCylinders(hidden, petrolTimeLabels(), 5, 8);
    appendCylinders(hidden, gasTimeButtons(), 5, 8);
    appendCylinders(hidden, injectorButtons(), 5, 8);
    hidden << ui->label_40 << ui->m_ParaInj_Gas_Time_Map_C << ui->label_39
           << ui->m_ParaInj_Gas_Time_Min1_C;
    appendCylinders(hidden, gasTimeLabels(), 5, 8);
    hidden << ui->r_O2OutVol_txt;
    for (QWidget *w : hidden)
        w->hide();
    // Buttons with a check mark hide it with them.
    ui->r_O2OutVol_Btn->setButtonVisible(false);
    ui->label_56->hide();
    ui->r_O2OutVol_txt_2->hide();
    ui->r_O2OutVol_Btn_2->setButtonVisible(false);
    ui->label_131->hide();
    ui->r_O2InVol_txt_2->hide();
    ui->r_O2InVol_Btn_2->setButtonVisible(false);
    ui->label_130->hide();
    ui->groupBox_3->hide();
    ui->m_4Cyl8Inj_En_Box->hide();
    setBankTrimVisible(false);
    const QList<QWidget *> crankRows = {ui->CrankTimeLab, ui->CrankTime,      ui->CrankTimeLab_5,
                                        ui->CrankRateP,   ui->CrankTimeLab_6, ui->CrankRateM};
    for (QWidget *w : crankRows)
        w->hide();
}

void MainGUI::setInjectorWidgetsVisible(bool visible)
{
    QList<QWidget *> widgets;
    appendCylinders(widgets, injectorButtons(), 2, 8);
    appendCylinders(widgets, petrolTimeLabels(), 2, 8);
    appendCylinders(widgets, gasTimeLabels(), 2, 8);
    appendCylinders(widgets, petrolTimeButtons(), 2, 8);
    appendCylinders(widgets, gasTimeButtons(), 2, 8);
    widgets << ui->r_BoardTmp_Btn << ui->r_BatteryVol_Btn << ui->r_BoardTmp_txt
            << ui->r_BatteryVol_txt << ui->r_O2OutVol_txt << ui->r_O2InVol_Btn << ui->r_O2InVol_txt
            << ui->label_38 << ui->l_SaveParameter_btn << ui->l_FactoryParameter_btn
            << ui->ConnectInfo_dispaly << ui->ConnectInfo_dispaly_1;
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

void MainGUI::setBankTrimVisible(bool visible)
{
    for (QWidget *w : {ui->longLab_B2, ui->longLab_B1, ui->longTrim_txt_B2, ui->shortLab_B1,
                       ui->shortLab_B2, ui->shortTrim_txt_B2})
        w->setVisible(visible);
}

// ---- The write rule ----------------------------------------------------------

MainGUI::ProgramSet::ProgramSet(MainGUI *window) : m_window(window)
{
    ++m_window->m_programSetDepth;
}

MainGUI::ProgramSet::~ProgramSet()
{
    --m_window->m_programSetDepth;
}

bool MainGUI::writeUserVar(const QString &varName, double value)
{
    if (programIsSetting())
        return false;
    m_ccp->writeVarValue(varName, value);
    return true;
}

bool MainGUI::userEditTakes(std::initializer_list<QWidget *> controls)
{
    if (programIsSetting() || OfflineEdit::takesWrites(m_ccp))
        return true;
    // The old values are back before the message shows, and setting them
    // writes nothing.
    {
        ProgramSet restoring(this);
        m_shownValues->restore(controls);
    }
    OfflineEdit::tellRefused(this);
    return false;
}

bool MainGUI::writeUserVar(const QString &varName, qint32 offset, quint8 byteCount, double value)
{
    if (programIsSetting())
        return false;
    m_ccp->writeVarValue(varName, offset, byteCount, value);
    return true;
}
