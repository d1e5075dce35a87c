#pragma once

#include "InterfaceConfig.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "ScreenProfile.h"

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <initializer_list>

namespace Ui {
class MainGUI;
}
class CCPAgreement;
class ChartView;
class ClearProcesss;
class GasConForm;
class QAction;
class QEvent;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QPaintEvent;
class QTimer;
class QToolButton;
class ShownValues;
class Update;
class fuelprocess;
class mQToolButton;
class mapWidget;
class processDisplay;
struct MainGUITestAccess;

// Makes the style sheet at path (normally one of the built-in ":/assets/"
// sheets) the application's style sheet. A file that cannot be read leaves
// the current style sheet as it is.
void loadStyleSheet(const QString &path);

// The program's one main window: a frameless window built from the designer
// form, with a title bar of its own, six pages and the live-data panel. It
// creates the one ECU link object and hands it to every page, editor and
// dialog; all polling of the pages runs on its timers.
//
// The class is big by nature: every handler of the form's controls is a slot
// of it, bound by name. Its definitions are spread over files by concern, one
// section of this header per file. Add declarations only to the section of
// the concern you work on.
class MainGUI : public QWidget
{
    Q_OBJECT
    friend struct MainGUITestAccess;

public:
    explicit MainGUI(QWidget *parent = nullptr);
    ~MainGUI() override;

    // The ECU link object the window created and owns.
    CCPAgreement *ccp() const { return m_ccp; }

    // ---- The write rule ---------------------------------------------------
    // A value the program sets into a control itself never travels back to
    // the ECU. Code that sets controls (refill, variant change, range change,
    // layout rule, preset) holds a ProgramSet for that time; the handlers of
    // change signals the program can also cause (valueChanged,
    // currentIndexChanged, stateChanged, toggled) write through
    // writeUserVar(), which drops the write while a guard is held. Guards
    // nest. Signals are never blocked for this: other reactions to a change
    // (showing a dependent row) still run.
    class ProgramSet
    {
    public:
        explicit ProgramSet(MainGUI *window);
        ~ProgramSet();
        ProgramSet(const ProgramSet &) = delete;
        ProgramSet &operator=(const ProgramSet &) = delete;

    private:
        MainGUI *m_window;
    };
    // Whether the program is setting controls itself at present.
    bool programIsSetting() const { return m_programSetDepth > 0; }
    // Writes a user's change of a control to the ECU variable; false, and
    // nothing written, while a ProgramSet is held.
    bool writeUserVar(const QString &varName, double value);
    bool writeUserVar(const QString &varName, qint32 offset, quint8 byteCount, double value);
    // Asked by every handler of a user's change that writes to the ECU,
    // before it changes anything: true while the link takes writes (or the
    // program is setting controls). Otherwise the write would be dropped, so
    // the change is refused: the controls show their values from before it
    // again, as the program's own setting, the user is told, and false.
    bool userEditTakes(std::initializer_list<QWidget *> controls = {});
    bool userEditTakes(QWidget *control) { return userEditTakes({control}); }

signals:
    // The live operating values of the correction tables' input quantities,
    // as text in the unit of each table's row 0.
    void itemSpeedCrecChange(const QString &txt);
    void itemPulseCrecChange(const QString &txt);
    void itemPressureChange(const QString &txt);
    void itemTempChange(const QString &txt);
    void itemTempChange_2(const QString &txt);
    void itemRailPressureChange(const QString &txt);
    // Shows (state true) or hides the live circle of the correction charts.
    void chartCircleSgl(QPointF pint, bool state);
    // A left-button release on the window; nothing listens to it.
    void mapWidgetSgl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // ==== construction, destructor, small visibility functions (mainwindow/MainGUI.cpp) ====
public:
    // The injector, live-panel and save/factory widgets that only a full
    // installation view shows.
    void setInjectorWidgetsVisible(bool visible);
    // The bank captions of the fuel trims and the second bank's trim texts.
    void setBankTrimVisible(bool visible);

private:
    void createTimers();
    // The widgets of cylinders 5 to 8 and of the optional inputs and rows.
    void hideUnusedAtStart();
    // The per-cylinder widgets of the live panel and the vehicle page,
    // cylinder 1 first: the petrol and gas injection-time channel buttons
    // and labels, and the injector enable buttons.
    std::array<mQToolButton *, 8> petrolTimeButtons() const;
    std::array<mQToolButton *, 8> gasTimeButtons() const;
    std::array<QLabel *, 8> petrolTimeLabels() const;
    std::array<QLabel *, 8> gasTimeLabels() const;
    std::array<QToolButton *, 8> injectorButtons() const;
    // The bank choice buttons of the vehicle page, cylinder 1 first.
    std::array<QToolButton *, 8> bankButtons() const;
    QTimer *newTimer(const char *name, int intervalMs, const char *slot);

    Ui::MainGUI *ui = nullptr;
    CCPAgreement *m_ccp = nullptr;
    InterfaceConfig m_interFaceSet;
    JsonReader m_jsonReader;
    JsonWriter m_jsonWriter;
    GasConForm *m_gasConForm = nullptr;
    fuelprocess *m_fuelProcess = nullptr;
    int m_programSetDepth = 0;
    // The controls' values before the user's change being handled.
    ShownValues *m_shownValues = nullptr;

    // The timer table: every polling timer of the window, repeating, owned
    // by the window. Created in this order; only rightGUIUpdataTimer1,
    // rightGUIUpdataTimer and m_EngPyhToothNumTimer are started by the
    // constructor, the others by their pages.
    QTimer *m_ScopeTimer = nullptr; // 100 ms, oscilloscope sampling
    QTimer *rightGUIUpdataTimer1 = nullptr; // 150 ms (USBCAN) or 300 ms, fast live tick
    QTimer *rightGUIUpdataTimer = nullptr; // 600 ms, slow live tick
    QTimer *clearActionTimer = nullptr; // 25 ms, gas-fault clear
    QTimer *obdclearActionTimer = nullptr; // 25 ms, OBD fault clear
    QTimer *RailTypeActionTimer = nullptr; // 25 ms, rail-type change
    QTimer *m_autoupdateProgressTimer = nullptr; // 100 ms, calibration progress
    QTimer *m_autoupdateProcTimer = nullptr; // 500 ms, calibration fault watch
    QTimer *m_autoupdateVarTimer = nullptr; // 1000 ms, calibration settings
    QTimer *updateMainTabIndex5Timer = nullptr; // 3000 ms, gas-fault table
    QTimer *m_fuelActionTimer = nullptr; // 1000 ms, injection-mode sequence
    QTimer *m_EngPyhToothNumTimer = nullptr; // 1000 ms, vehicle-page status
    QTimer *m_gaspollTimer = nullptr; // 1000 ms, gas level input
    QTimer *m_OBDUpdateTimer = nullptr; // 500 ms, OBD fault table
    QTimer *m_GasFuelTimeTimer = nullptr; // 1000 ms, service counters
    QTimer *m_loadParamTimer = nullptr; // 100 ms, parameter reload after a restore
    QTimer *ConnectInfoTimer = nullptr; // 1000 ms, connection indicator blink

    // ==== screen classes and style sheets (mainwindow/ScreenClass.cpp) ====
public:
    // The vehicle form's width and the parameter group boxes' width limits.
    void setParaGroupWidth(int width);

private:
    // The sizes the screen class gives the form's panels.
    void applyScreenClassSizes();

    // The class of the primary screen, taken once at construction.
    ScreenProfile m_screenProfile;

    // ==== title bar and window events (mainwindow/TitleBar.cpp) ====
private slots:
    void on_mainGUIminiz_clicked();
    void on_mainGUImaxornor_clicked();
    void on_mainGUIclose_clicked();

private:
    bool m_isMaximized = false;
    QPoint m_dragPos;

    // ==== title-bar menus, connection control, port menu, language (mainwindow/Menus.cpp) ====
private slots:
    void conMenuShow();
    void connect_actionLabel();
    void disconnect_actionLabel();
    void onWire_actionSlot();
    void onWireless_actionSlot();
    void cnctStateSlot();
    void onSetPortSlot(QAction *act);
    void language_actionLabel(QAction *action);
    void doc_actionLabel();
    void upgrade_actionLabel();

private:
    void createMenus(const QMap<QString, QString> &languages);
    void createLanguageMenu(const QMap<QString, QString> &languages);
    // Fills the port menu afresh: the two fixed entries, then the known
    // ports. Never called from inside a signal of one of its entries.
    void buildPortMenu();
    // The language change, once the menu's signal has returned.
    void restartInLanguage(QAction *action);

    QMenu *m_mainMenu = nullptr;
    QMenu *m_langMenu = nullptr;
    QMenu *m_cableMenu = nullptr;
    QMenu *m_connCtrlMenu = nullptr;
    QMenu *m_portMenu = nullptr;
    QAction *m_upgradeAct = nullptr;
    QAction *m_usbcanAct = nullptr;
    QAction *m_usbuartAct = nullptr;
    QAction *m_connectAct = nullptr;
    QAction *m_disconnectAct = nullptr;
    QAction *m_docAct = nullptr;
    QAction *m_curLangAct = nullptr;
    // The two fixed entries of the port menu, owned by the menu.
    QAction *m_manualPortAct = nullptr;
    QAction *m_autoPortAct = nullptr;
    bool m_portMenuRebuildQueued = false;
    // The firmware-update dialog while it is open; it deletes itself when
    // closed.
    QPointer<Update> m_updateDlg;

    // ==== page navigation and page timers (mainwindow/Navigation.cpp) ====
private slots:
    void idxChangedFun(int idx);
    void idxChangedFun_1(int idx);
    void idxChangedFun_2(int idx);
    void on_MainTab_currentChanged(int index);
    void on_tabWidget_currentChanged(int index);

private:
    int m_curMainTab = 0;
    int m_curParaTab = 0;

    // ==== live-data panel (mainwindow/LivePanel.cpp) ====
private slots:
    void rightGUIUpdataTimer1To();
    void rightGUIUpdataTimerTo();

private:
    // Whether cylinder 1 to 8 is fitted: within m_cylinderNum, or any
    // cylinder for the mixed-injection engine types (4 and above). The one
    // rule for every per-cylinder column of the panel and the oscilloscope.
    bool isCylinderActive(int cylinder) const;
    // The panel's placeholder texts, while no ECU answers.
    void resetRightGUI();
    // The slow tick's per-cylinder petrol and gas times from the two arrays.
    void updateCylinderColumns(const QString &oilTimes, const QString &gasTimes);
    // The fast tick's O2 and rail inputs by m_o2SensorType, and the fuel
    // trims with the OBD indicator.
    void updateO2Inputs();
    void updateFuelTrims();
    // The OBD indicator's picture, set only when it changes: the ticks come
    // several times a second, and a new icon means a picture decoded and the
    // panel laid out again.
    void showObdPicture(bool present);

    int m_liveRunning = 0;
    int m_obdAbsentCnt = 0;
    int m_obdIconState = -1; // -1 none yet, 0 no OBD data, 1 OBD data

    // ==== correction tables and curves (mainwindow/CorrectionCurves.cpp) ====
private slots:
    void setTblData_1(int idx, QPointF pint);
    void setTblData_2(int idx, QPointF pint);
    void setTblData_3(int idx, QPointF pint);
    void setTblData_4(int idx, QPointF pint);
    void setTblData_5(int idx, QPointF pint);
    void setTblData_6(int idx, QPointF pint);
    void on_m_SpeedCrec_Tab_cellActivated(int row, int column);
    void on_m_PulseCrec_Tab_cellActivated(int row, int column);
    void on_m_Pressure_Tab_cellActivated(int row, int column);
    void on_m_TempCrec_Tab_cellActivated(int row, int column);
    void on_m_TempCrec_Tab_2_cellActivated(int row, int column);
    void on_railPressTbl_cellActivated(int row, int column);
    void on_m_SpeedCrecClose_Btn_clicked();
    void on_m_SpeedCrecManul_Btn_clicked();
    void on_m_PulseCrecClose_Btn_clicked();
    void on_m_PulseCrecManul_Btn_clicked();
    void on_m_PressureCrecClose_Btn_clicked();
    void on_m_PressureCrecManul_Btn_clicked();
    void on_m_TempCrecClose_Btn_clicked();
    void on_m_TempCrecManul_Btn_clicked();
    void on_m_Coolant_TempCrecClose_Btn_clicked();
    void on_m_Coolant_TempCrecManul_Btn_clicked();
    // The rail curve has no switch in the ECU: its pair does nothing.
    void on_railPressCloseBtn_clicked(bool checked);
    void on_railPressManulBtn_clicked(bool checked);
    void on_m_SpeedCrecRst_Btn_clicked();
    void on_m_PulseCrecRst_Btn_clicked();
    void on_m_PressureRstClose_Btn_clicked();
    void on_m_TempCrecRst_Btn_clicked();
    void on_m_TempCrecRst_Btn_2_clicked();
    void on_railPressBtn_clicked();
    void on_m_PressureWork_Spin_valueChanged(double);

private:
    // The six chart views, with their steps, ranges and titles, in the form.
    void createChartViews();
    ChartView *createChartView(int chart, const char *applySlot);
    // The eighteen chart captions, translated.
    static QStringList correctionChartText();
    // Row labels, header modes and alignments of the six tables.
    void setupCorrectionTables();
    // Refills the six tables, curves and on/off pairs and the gas-pressure
    // work point from the mirror. Writes nothing.
    void updateCrecTables();
    // The chart of curve n (1 to 6; see CorrectionCurve), or nullptr.
    ChartView *curveChart(int n) const;
    // Rows and chart of curve n from the mirror; withRanges also recomputes
    // the columns of the live cursor.
    void fillCurve(int n, bool withRanges);
    // A user's edit of a cell was committed (the editor closed), or the cell
    // was activated: the typed text is applied and the cursor moves on.
    void curveCellCommitted(int n, int row, int column);
    void curveCellActivated(int n, int row, int column);
    void applyCurveCell(int n, int row, int column);
    void dragCurvePoint(int n, int idx, QPointF point);
    void switchCurve(int n, bool on);
    void showCurveSwitch(int n, bool on);
    void restoreFactoryCurve(int n);
    // Shows the gas-pressure work point (bar) in m_PressureWork_Spin as the
    // program; when the shown value changes, the pressure curve's
    // breakpoints are rebuilt around it in table and chart. Writes nothing;
    // true when the value changed. A caller whose user's action owns the
    // new work point then writes it with writeWorkPoint().
    bool showWorkPoint(double bar);
    // Writes the breakpoints around the shown work point into Press_Gain_x,
    // and with setPoint also Gas_Press_Set_C.
    void writeWorkPoint(bool setPoint);
    void rebuildWorkPointAxis();

    // The chart captions: x caption, y caption and tooltip format of the
    // speed, pulse, pressure, gas-temperature, coolant and rail charts.
    QStringList m_chartText;
    ChartView *m_SpeedCrecChart = nullptr;
    ChartView *m_PulseCrecChart = nullptr;
    ChartView *m_PressureChart = nullptr;
    ChartView *m_TempCrecChart = nullptr;
    ChartView *m_TempCrecChart_2 = nullptr;
    ChartView *m_railPressChart = nullptr;

    // ==== calibration-map page (mainwindow/MapPage.cpp) ====
private slots:
    // Another map kind chosen on the page's tab bar.
    void idxChangedFun_3(int idx);
    // Undo and redo through the editor's history; the editor's context menu
    // calls them too.
    void on_m_Map0Left_Btn_clicked();
    void on_m_Map0Right_Btn_clicked();
    // Factory values of the shown map, or clearing a learnt map.
    void on_m_Map0RstParamete_Btn_clicked();
    void on_m_mapChangeNtn_clicked();
    void on_chk_clicked(bool checked);

private:
    // Builds the map editor for m_mapType in the page's scroll area.
    void createMapWidget();

    mapWidget *m_mapWidget = nullptr;
    QMap<int, QString> m_mapStates;
    int m_mapType = 0;
    int m_mapUndoIdx = -1;

    // ==== oscilloscope (mainwindow/Scope.cpp) ====
private slots:
    void m_ScopeTimerTo();
    void on_m_scopStartorStop_clicked(bool checked);
    // The channel buttons of the live panel.
    void on_r_Speed_Btn_clicked();
    void on_r_MAPPressure_Btn_clicked();
    void on_r_GasPressure_Btn_clicked();
    void on_r_GasTmp_Btn_clicked();
    void on_r_CoolTmp_Btn_clicked();
    void on_r_BoardTmp_Btn_clicked();
    void on_r_BatteryVol_Btn_clicked();
    void on_r_O2InVol_Btn_clicked();
    void on_r_O2OutVol_Btn_clicked();
    void on_r_ShortTrim_Btn_clicked();
    void on_r_LongTrim_Btn_clicked();
    void on_r_TimingAdvancer_clicked();
    void on_r_Inj_Oil_Res_Time_New_clicked();
    void on_r_OBDAdaptive_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn2_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn3_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn4_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn5_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn6_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn7_clicked();
    void on_scop_Inj_Oil_Time_New_ENBtn8_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn2_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn3_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn4_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn5_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn6_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn7_clicked();
    void on_scop_Inj_Gas_Time_New_ENBtn8_clicked();

private:
    void initScopeChannels();
    void initScopeScales();
    void initScopePlots();
    // A channel button clicked: its mark (and its channels) on or off.
    void toggleScopeChannel(mQToolButton *button);
    // Brings the five channel lists into line with the buttons' marks;
    // true when any mark is set.
    bool updateScopeVarLists();
    // Adds one point to channel's graph on the plot of list, keeping the
    // graph's points bounded and the value axis wide enough for them.
    void addScopePoint(int list, int channel, double key, double value);
    // Empties channel's graph on the plot of list.
    void clearScopeGraph(int list, int channel);
    // Appends a value to a channel's stored samples, the oldest dropped
    // beyond the bound.
    void appendScopeSample(const QString &name, double value);
    // Queues the reads of the per-cylinder injection times being sampled.
    void queueScopeTimeReads();

    bool m_scopeRunning = false;
    QStringList m_scopeAllVars;
    std::array<QStringList, 5> m_scopeVars;
    QMap<QString, QVector<double>> m_scopeSamples;
    QMap<QString, double> m_scopeScale;
    QMap<QString, QColor> m_traceColors;
    // The lowest and highest value each graph has held since it was last
    // emptied (by list and channel): the value axis is widened to them
    // without walking the points.
    std::array<std::array<QPair<double, double>, 33>, 5> m_scopeSpans;

    // ==== oscilloscope recordings (mainwindow/ScopeRecording.cpp) ====
private slots:
    void m_scopeSaveSelected();
    void on_scop_Save_clicked();
    void on_scope_load_clicked();

private:
    // Writes the stored samples of the chosen channels; false, and the user
    // told, when the file could not be written.
    bool saveScopeFile(QString path);
    // Reads a recording and replays it on the plots; false, and the user
    // told, when the file is refused (the shown recording then stays).
    bool loadScopeFile(QString path);
    void reportScopeFileError(const QString &title, const QString &path, const QString &reason);

    QFileDialog *m_scoFileDlg = nullptr;

    // ==== connection-state reaction, refreshAllPages, updateEcuInfo (pages/ConnectionState.cpp)
    // ====
private slots:
    void updateECUstate();
    void ConnectInfoTimerTo();

private:
    // The pictures of the connection indicator.
    enum ConnPicture { ConnDisconnected = 0, ConnConnecting = 1, ConnConnected = 2 };

    void refreshAllPages();
    void updateEcuInfo();
    // Sets the indicator's picture unless it shows that one already.
    void showConnectionPicture(int picture);

    QPointer<processDisplay> m_procDisplay; // deletes itself when its batch is through
    QString m_hardwareText;
    QString m_softwareText;
    quint8 m_connSubState = 0;
    bool m_pagesLoaded = false;
    int m_connIconState = 1;
    bool m_connBlink = false;
    int m_connHardwareVer = 0;

    // ==== version-dependent page variants (pages/PageVariants.cpp) ====
private:
    // Rebuilds the parameter pages for the connected ECU: the choice lists,
    // the rows and live-panel items its hardware has, a few captions and
    // ranges, and the parameters of the newer firmware. The program's own
    // setting: nothing it puts into a control is written to the ECU.
    void updateParaPageByVersion(QString hardwareText);
    // The newer installation parameters: the hardware family and the
    // firmware release last read (m_hardwareVer, m_softwareVer) pass.
    bool extendedParamEcu() const;
    // Shows or hides widgets; a check-mark button takes its mark along.
    static void setRowsVisible(const QList<QWidget *> &widgets, bool visible);

    int m_hardwareVer = 0;
    int m_softwareVer = 0;

    // ==== parameter page bindings (pages/ParamBindings.cpp) ====
private slots:
    // The plain controls of the parameter pages. Each slot hands its
    // control's new value to the binding table, which converts it and
    // writes the control's variable; the form binds the slots by name.
    void on_jetDrvVot_valueChanged(double v) { paramChanged(sender(), v); }
    void on_jetIdenVot_valueChanged(double v) { paramChanged(sender(), v); }
    void on_jetTime_valueChanged(int v) { paramChanged(sender(), v); }
    void on_jetTime_4_valueChanged(int v) { paramChanged(sender(), v); }
    void on_jetcutTime_valueChanged(int v) { paramChanged(sender(), v); }
    void on_InjCutdelayTime_valueChanged(int v) { paramChanged(sender(), v); }
    void on_InjSiuCurrWide_valueChanged(int v) { paramChanged(sender(), v); }
    void on_Filtertime_Soft_valueChanged(int v) { paramChanged(sender(), v); }
    void on_CrankTime_valueChanged(int v) { paramChanged(sender(), v); }
    void on_CrankRate_valueChanged(int v) { paramChanged(sender(), v); }
    void on_CrankRateP_valueChanged(int v) { paramChanged(sender(), v); }
    void on_CrankRateM_valueChanged(int v) { paramChanged(sender(), v); }
    void on_jetAngle_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaspeedSignalTypeC1_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParacrankshaftOutput_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParacrankshaftOutputSig_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Fuel_Sequential_C_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParastartStopFlagChkBox_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeTypeC_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeEngSpeedC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParacoolantTempMinC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeCoolantTempC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeCylC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeCylC_2_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParafuelChangeDelay_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParaengSpeedMinC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParaengSpeedMaxC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParagasPressureMinC_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParalowPressToOilDelay_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_Speed_Min_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_Speed_Max_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_VSpeed_Min_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_VSpeed_Max_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_Wide_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Add_Wide_Max_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParagaspressSenserTypeC_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParapressSenType_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParacoolantTempSenserTypeC_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParagasTempSenserTypeC_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParagasCylinderValveCon_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParaSwitch_Type_C_activated(int v) { paramChanged(sender(), v); }
    void on_railInjTpyeC_activated(int v) { paramChanged(sender(), v); }
    void on_m_Pararail_Hot_activated(int v) { paramChanged(sender(), v); }
    void on_m_ParagasLeakSensorConnetedDalayC_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Gas_Time_Min_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Gas_Time_Min1_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Gas_Time_Map_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Gas_Time_Max_C_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ1_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ2_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ3_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ4_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ5_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ6_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ7_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_INJ8_Correct_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_Coefficient_A_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Coefficient_B_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Plus_Wide_Max_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Plus_Wide_Min_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Rail_Press_Min_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Inj_Rail_Press_Max_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParainjFuelMuliModfyEnC_clicked() { paramChanged(sender()); }
    void on_m_ParainjFuelMuliWideC_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ACC_Fuel_Rich_En_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_ACC_Fuel_Rich_Time_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ACC_Fuel_Rich_Ct_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Dece_ChangePetrol_En_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_Dece_Change_Map_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Dece_Change_Rpm_Min_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Dece_Change_Rpm_Max_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_Eng_hotstart_temp_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParahotGasStartFlagChkBox_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_ParagasCylinderValveConCChkBox_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_4Cyl8Inj_En_Box_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_ECU_PowerOff_C_Box_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_Force_Gas_Box_clicked(bool v) { paramChanged(sender(), v); }
    void on_m_ParainjGasTotalGain1C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaInj_Compensation_Time_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_injBtn_1_clicked() { paramChanged(sender(), 0); }
    void on_injBtn_2_clicked() { paramChanged(sender(), 0); }
    void on_injBtn_3_clicked() { paramChanged(sender(), 0); }
    void on_injBtn_4_clicked() { paramChanged(sender(), 0); }
    void on_injBtn_9_clicked() { paramChanged(sender(), 0); }
    void on_m_OBDFailDiagnosisEN_Com_activated(int v) { paramChanged(sender(), v); }
    void on_m_OBDAutoClearType_Box_currentIndexChanged(int v) { paramChanged(sender(), v); }
    void on_m_OBDO2read_Con_currentIndexChanged(int v) { paramChanged(sender(), v); }
    void on_m_OBDEnabletime_Box_activated(int v) { paramChanged(sender(), v); }
    void on_m_OBD_Speed_C_valueChanged(int v) { paramChanged(sender(), v); }
    void on_m_ParaOBD_Adaptive_Min_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaOBD_Adaptive_Max_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaOBD_Adaptive_Speed_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaOBD_Adaptive_MaxMin_C_valueChanged(double v) { paramChanged(sender(), v); }
    void on_m_ParaOBD_Adaptive_Ct_C_valueChanged(double v) { paramChanged(sender(), v); }

private:
    // A user's change of a control of the binding table: the value written
    // by the control's conversion, through the write rule. The form reports
    // `value`; without it the value is taken from the control itself. False
    // when the change was refused (see userEditTakes): the caller then
    // changes nothing else either.
    bool paramChanged(const char *object, double value);
    bool paramChanged(const QObject *control, double value);
    bool paramChanged(const QObject *control);
    // Shows the mirror's value of `variable` in the control the binding
    // table gives it, through the table's inverse conversion, as the
    // program's own setting: nothing is written. False, and nothing
    // changed, when no control shows that variable or the value leaves the
    // control as it is.
    bool refillFromTable(const char *variable);

    // ==== engine, cylinder and injector layout (pages/EngineLayout.cpp) ====
private slots:
    void m_fuelActionTimerTo();
    void on_m_ParacylinderTypeC_activated(int index);
    void on_m_ParaengineTypeC_activated(int index);
    void on_m_ParaoSenserTypeC_activated(int index);
    void on_m_ParafuleTypeC_activated(int index);
    void on_m_ParafuelInjectType_activated(int index);
    void on_CylinderRecacu_btn_clicked();
    void on_m_ParacorrectDelegateBtn1_clicked();
    void on_m_ParacorrectDelegateBtn2_clicked();
    void on_m_ParacorrectDelegateBtn3_clicked();
    void on_m_ParacorrectDelegateBtn4_clicked();
    void on_m_ParacorrectDelegateBtn5_clicked();
    void on_m_ParacorrectDelegateBtn6_clicked();
    void on_m_ParacorrectDelegateBtn7_clicked();
    void on_m_ParacorrectDelegateBtn8_clicked();
    void on_m_Bank1Sel1_clicked();
    void on_m_Bank1Sel2_clicked();
    void on_m_Bank1Sel3_clicked();
    void on_m_Bank1Sel4_clicked();
    void on_m_Bank1Sel5_clicked();
    void on_m_Bank1Sel6_clicked();
    void on_m_Bank1Sel7_clicked();
    void on_m_Bank1Sel8_clicked();

private:
    // The layout rules. They set rows, captions, tabs and members from the
    // values given or read from the mirror, and never write to the ECU.
    // The per-cylinder rows from m_cylinderNum and m_engineType.
    void applyCylinderLayout();
    // The O2 and rail inputs of the live panel and the sensor page, the map
    // and curve tabs and the map editor's live variable for an O2 sensor
    // type code (the item data of the O2 sensor choice's entries).
    void applyO2SensorType(int type);
    // Selects the O2 sensor entry whose code O2_Senser_Type_C holds (none
    // when no entry carries it), sets m_o2SensorType and applies the rule.
    void reapplyO2SensorTypeFromEcu();
    // The entry of m_ParaoSenserTypeC that carries the code; -1 for none.
    int o2SensorEntry(int code) const;
    // The code of entry index of m_ParaoSenserTypeC: its item data, or its
    // position for an entry without data.
    int o2SensorCode(int index) const;
    // The captions of the per-cylinder time channels: mixed injection
    // ("P1D" ... "G4P") or one injector per cylinder ("P1" ... "G8").
    void setTimeChannelCaptions(bool mixedInjection);
    // The live panel's second-bank trim rows.
    void setBank2TrimRowsVisible(bool visible);
    // Map tab 9 as the second bank's load correction.
    void showBank2LoadTab();
    void refreshMapEditor();
    void startPetrolSequence();
    void toggleInjector(int cylinder);
    void toggleBank(int cylinder);
    // A cylinder's injector button shows whether its injector is enabled;
    // the picture is set only when that changes.
    void showInjectorEnabled(int cylinder, bool enabled);
    // A cylinder's bank button shows the bank it is on.
    void showBank(int cylinder, bool secondBank);
    // The map tabs, the time channels and, for mixed injection, the four
    // cylinders it always has (written to the ECU), for the engine type's
    // kind of injection.
    void applyInjectionKind(bool mixedInjection);

    int m_cylinderNum = 4;
    int m_engineType = 0;
    int m_o2SensorType = 0;
    int m_fuelType = 1; // 0 CNG, 1 LPG
    std::array<int, 8> m_injEnable {{100, 100, 100, 100, 100, 100, 100, 100}};
    int m_colWidth = 200;
    int m_fuelActionCnt = 0;

    // ==== sensors, sliders and dependent rows (pages/Sensors.cpp) ====
private slots:
    void RailTypeActionTimerTo();
    void on_m_PararailTpyeC_activated(int index);
    void on_m_ParagasPresMeterTpyeC_activated(int index);
    void on_m_gasbtnAccept_clicked();
    void on_m_ParagasLeakSensorConnetedC_activated(int index);
    void on_m_ParagasPressDiffMod_activated(int index);
    void on_m_ParainjFuelMuliEnC_clicked(bool checked);
    void on_m_ParainjMuliRitioCMa_clicked();
    void on_m_ParainjMuliRitioCMi_clicked();
    void on_m_Inj_Plus_Filter_A_clicked();
    void on_m_Inj_Plus_Filter_I_clicked();
    void on_m_ParainjSpeedNumC_activated(int index);
    void on_m_ParaspeedSignalTypeC_activated(int index);
    void on_m_Petrol_Gas_Fix_En_Box_clicked(bool checked);
    void on_m_InjSimType_activated(int index);
    void on_m_Inj_Add_En_activated(int index);
    void on_m_Inj_Add_VSpeed_En_clicked(bool checked);
    // The four gas-level boxes: a change the user makes marks the box
    // edited, one the program makes marks it as showing the ECU.
    void on_m_ParagasPresMeterLev1C_valueChanged(double);
    void on_m_ParagasPresMeterLev2C_valueChanged(double);
    void on_m_ParagasPresMeterLev3C_valueChanged(double);
    void on_m_ParagasPresMeterLev4C_valueChanged(double);

private:
    // The four gas-level calibration points from the mirror into their
    // boxes, in volts, in the order the level sensor type gives (type 2
    // as stored, type 3 reversed); other types leave the boxes.
    void showGasLevelPoints();
    // The level input in volts, one decimal.
    void showGasLevelInput();
    // Shows the minimum gas pulse as the mirror holds it; writes nothing.
    void showGasTimeMin();
    // Dependent rows, shown or hidden as a whole.
    void setMultiPulseRowsVisible(bool visible);
    void setResidualPetrolRowVisible(bool visible);
    void setVehicleSpeedRowsVisible(bool visible);
    void setTimingAdvanceRowVisible(bool visible);
    // A change of gas-level box 0 to 3: the user's marks it edited, the
    // program's as showing the ECU.
    void gasLevelBoxChanged(int box);
    void stepMultiPulseRatio(int newValue);
    void stepPulseFilter(int delta);

    int m_railTypeCnt = 0;
    // Which of the four gas-level boxes the user has changed since the
    // program last set them.
    std::array<bool, 4> m_gasLevelEdited {{false, false, false, false}};

    // ==== parameter sets and factory reset (pages/ParamSets.cpp) ====
private slots:
    void on_l_SaveParameter_btn_clicked();
    void on_l_LoadParameter_btn_clicked();
    void on_l_FactoryParameter_btn_clicked();
    void m_paraSaveSelected();
    void m_loadParamTimerTo();

private:
    // True when the ECU is connected and every variable has been read
    // (state 5); otherwise the user is told so and the caller does nothing.
    // Loads, clears and calibration runs are refused without a ready ECU:
    // their commands would be dropped while the window pretended success.
    bool ecuReadyOrTell();
    // The progress window of a set just queued, then every page refilled
    // from the mirror, which holds the set's values already.
    void showSetProgress(const QString &title);

    QFileDialog *m_setFileDlg = nullptr;

    // ==== service counters and ECU identity (pages/ServiceCounters.cpp) ====
private slots:
    void m_GasFuelTimeTimerTo();
    void on_ClearRuntime_Button_clicked();
    void on_ClearServicetimeBtn_clicked();
    void on_serverSet_activated(int index);
    void on_serialNumBtn_clicked();

private:
    // The service time rows, shown while a service interval is set.
    void setServiceRowsVisible(bool visible);

    // ==== automatic calibration (pages/AutoCalibration.cpp) ====
private slots:
    void m_autoupdateProgressTimerTo();
    void m_autoupdateProcTimerTo();
    void m_autoupdateVarTimerTo();
    void on_m_autoStartStop_clicked();
    void on_m_autoCalChangeTypeC_clicked();
    void on_m_autoCalSpeedTypeC_clicked();
    void on_m_Runautocali_C_clicked();
    void on_m_AutoCalistyleTypeC_activated(int index);
    void on_m_AutoCaliStrongTypeC_activated(int index);

private:
    // A run is going on while the start button's caption is not "开始".
    bool autoCalRunning() const;
    void startAutoCal();
    // Ends the run in the ECU and on the page; the settings poll keeps
    // running when keepSettingsPoll is set.
    void endAutoCal(bool keepSettingsPoll);
    void finishAutoCal();
    // Builds the gas-pressure axis around the pressure the engine runs at.
    void applyCalibratedWorkPoint();
    void reloadCalibratedMap();

    std::array<int, 2> m_autoCalGainState {{10, 0}};
    // The progress and fault polls of this run have been queued once: from
    // then on the mirror holds the ECU's answers, not a value from before
    // the start.
    bool m_autoCalProgressPolled = false;
    bool m_autoCalFaultPolled = false;
    // A message box of the run is open; the polls show no other meanwhile.
    bool m_autoCalMessageOpen = false;

    // ==== OBD settings and OBD fault page (pages/ObdPage.cpp) ====
private slots:
    void obdclearActionTimerTo();
    void m_OBDUpdateTimerTo();
    void on_m_OBDAutoClearEn_Box_currentIndexChanged(int index);
    void on_m_OBDFaultGetEN_Com_currentIndexChanged(int index);
    void on_m_OBDAutoAdaptiveEn_Box_activated(int index);
    void on_m_OBD_Clear_Speed_valueChanged(int value);
    void on_m_OBD_Clear_Speed_sliderPressed();
    void on_m_OBD_Clear_Speed_sliderReleased();
    void on_m_OBD_Clear_Speed_A_clicked();
    void on_m_OBD_Clear_Speed_I_clicked();
    void on_DCTBtn_1_clicked();
    void on_DCTBtn_2_clicked();
    void on_m_OilDiaClear_Btn_clicked();

private:
    // Fills the OBD settings from the mirror (the program's own setting).
    void loadObdSetting();
    // The newer OBD settings: reads HardwareVer and SoftwareVer again and
    // tests the values the mirror holds now.
    bool extendedObdEcu();
    // The auto-clear rows for the auto-clear setting v.
    void applyAutoClearRows(int v);
    // The adaptive-correction rows of the OBD page and the live panel.
    void setObdAdaptiveRowsVisible(bool visible);
    // Moves the clear-speed slider by step and writes where it stands.
    void stepObdClearSpeed(int step);
    // Writes extra auto-clear code 1 or 2 as typed, or tells the user why it
    // cannot.
    void writeAutoClearCode(int which);

    int m_obdClearCnt = 0;
    int m_obdClearSpeedPressed = 0; // the clear speed where a drag began

    // ==== gas-fault page and status pollers (pages/GasFaultPage.cpp) ====
private slots:
    void clearActionTimerTo();
    void updateMainTabIndex5TimerTo();
    void m_EngPyhToothNumTimerTo();
    void m_gaspollTimerTo();
    // Both run on every click, in this order: the write, then the dialog.
    void on_m_gasDiaENC_Cek_clicked();
    void on_m_gasDiaENC_Cek_clicked(bool checked);
    void on_m_gasDiaDisC_Cek_clicked(bool checked);
    void on_m_gasDiaClear_Btn_clicked();

private:
    // The column captions of the gas-fault and OBD fault tables.
    void setupDiagnosisTables();
    // Refills the gas-fault table from the mirror: the stored faults, then
    // the current ones, at most GasFaultTable::MaxRows rows; queues the
    // reads that the next refill shows.
    void updateGasDiagnosis();
    // The rows of one fault list from `row` on; returns the next free row.
    int fillGasFaultRows(bool stored, int row);
    void fillFreezeFrame(int row, bool stored, int slot);
    void setGasFaultCell(int row, int column, const QString &text);
    // The freeze-frame columns shown exactly while the freeze frame is on.
    void showFreezeFrameColumns();

    // The last fault-clear progress window; it deletes itself when closed.
    QPointer<ClearProcesss> m_clearProcess;
    int cleartimercnt = 0;

    // ==== parameter page refill (pages/PageRefill.cpp) ====
private:
    // The parameter pages from the mirror, the advanced ones last; the
    // rows, tabs, captions and icons that depend on the values laid out
    // again. Nothing shown is written back: the one write is the cylinder
    // count of a mixed-injection engine (4).
    void loadParaPage();
    // The advanced parameters, the OBD values and the rpm source rows.
    void loadAdvancedPara();
    // The variables' values into their controls through the binding table.
    void refillRows(std::initializer_list<const char *> variables);
};
