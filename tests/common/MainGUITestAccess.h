/*
 * Reads, sets and runs private parts of a main window that the test passes in by reference; the
 * struct keeps no state of its own. The getters hand out copies, references or the pointer the
 * window holds at that moment. The setters store values and start nothing, so a test follows them
 * with the call that should work from the new value, such as setCylinderNum() and then
 * applyCylinderLayout(). The tick functions call the window's code directly, whether or not a
 * timer is running.
 */
#pragma once

// A look inside the main window for its tests. MainGUI names this struct its
// friend, so its functions reach the window's private members:
//
//     MainWindowFixture f;
//     QVERIFY2(f.start(), qPrintable(f.errorString()));
//     Ui::MainGUI *ui = MainGUITestAccess::ui(*f.window());
//     QCOMPARE(MainGUITestAccess::mapUndoIndex(*f.window()), -1);
//
// Timers are children of the window named after their members, so
// MainGUITestAccess::timer(window, "m_OBDUpdateTimer") finds them. Add what
// a test of another concern needs here, one small function each.

#include "CCPAgreement.h"
#include "ChartView.h"
#include "MainGUI.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QFileDialog>
#include <QMenu>
#include <QTimer>

struct MainGUITestAccess
{
    // The window is const here, but the form it points to is not: a test can click, type and
    // change widgets through this pointer.
    static Ui::MainGUI *ui(const MainGUI &w) { return w.ui; }
    static CCPAgreement *ccp(const MainGUI &w) { return w.m_ccp; }
    static QTimer *timer(const MainGUI &w, const QString &name)
    {
        // Looks one level down, so a timer of the same name inside a child widget is not taken by
        // mistake. A name that matches no direct child gives null, which is also what a renamed
        // timer would give.
        return w.findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
    }

    // Screen class.
    static const ScreenProfile &screenProfile(const MainGUI &w) { return w.m_screenProfile; }

    // Title bar.
    static bool isMaximized(const MainGUI &w) { return w.m_isMaximized; }
    static QPoint dragPos(const MainGUI &w) { return w.m_dragPos; }

    // Menus.
    static QMenu *mainMenu(const MainGUI &w) { return w.m_mainMenu; }
    static QMenu *langMenu(const MainGUI &w) { return w.m_langMenu; }
    static QMenu *cableMenu(const MainGUI &w) { return w.m_cableMenu; }
    static QMenu *connCtrlMenu(const MainGUI &w) { return w.m_connCtrlMenu; }
    static QMenu *portMenu(const MainGUI &w) { return w.m_portMenu; }
    // An action can be triggered without its menu being open, so a test may call trigger() on the
    // pointers below.
    static QAction *upgradeAct(const MainGUI &w) { return w.m_upgradeAct; }
    static QAction *usbcanAct(const MainGUI &w) { return w.m_usbcanAct; }
    static QAction *usbuartAct(const MainGUI &w) { return w.m_usbuartAct; }
    static QAction *connectAct(const MainGUI &w) { return w.m_connectAct; }
    static QAction *disconnectAct(const MainGUI &w) { return w.m_disconnectAct; }
    static QAction *docAct(const MainGUI &w) { return w.m_docAct; }
    static QAction *curLangAct(const MainGUI &w) { return w.m_curLangAct; }

    // Navigation.
    static int curMainTab(const MainGUI &w) { return w.m_curMainTab; }
    static int curParaTab(const MainGUI &w) { return w.m_curParaTab; }

    // Correction curves: 1 speed, 2 pulse, 3 pressure, 4 gas temperature,
    // 5 coolant, 6 rail.
    static ChartView *chart(const MainGUI &w, int n)
    {
        // Curves are counted from 1, unlike the scope lists, which start at 0. chart(w, 0) and
        // chart(w, 7) both reach the default and give null, so a loop over the curves runs from 1
        // to 6.
        switch (n) {
        case 1:
            return w.m_SpeedCrecChart;
        case 2:
            return w.m_PulseCrecChart;
        case 3:
            return w.m_PressureChart;
        case 4:
            return w.m_TempCrecChart;
        case 5:
            return w.m_TempCrecChart_2;
        case 6:
            return w.m_railPressChart;
        default:
            return nullptr;
        }
    }
    static QStringList chartText(const MainGUI &w) { return w.m_chartText; }

    // Map page.
    static mapWidget *mapEditor(const MainGUI &w) { return w.m_mapWidget; }
    static int mapType(const MainGUI &w) { return w.m_mapType; }
    static int mapUndoIndex(const MainGUI &w) { return w.m_mapUndoIdx; }
    // Moves the index alone; the map's values are not touched here.
    static void setMapUndoIndex(MainGUI &w, int index) { w.m_mapUndoIdx = index; }

    // Members shared between the pages.
    static GasConForm *gasConForm(const MainGUI &w) { return w.m_gasConForm; }
    static fuelprocess *fuelProcess(const MainGUI &w) { return w.m_fuelProcess; }
    static QFileDialog *scoFileDialog(const MainGUI &w) { return w.m_scoFileDlg; }
    static QFileDialog *setFileDialog(const MainGUI &w) { return w.m_setFileDlg; }
    // The save button's modal dialog, while it is open.
    static QFileDialog *setSaveDialog(const MainGUI &w)
    {
        // This dialog is looked up by its object name, not through a member as setFileDialog() is.
        // The result is null while no such child exists, and the name must stay equal to the one
        // the window gives the dialog.
        return w.findChild<QFileDialog *>(QStringLiteral("setSaveDialog"),
                                          Qt::FindDirectChildrenOnly);
    }
    // Not the same member as connHardwareVer() reads: each has its own setter, setHardwareVer()
    // and setConnHardwareVer(), and setting one leaves the other as it was.
    static int hardwareVer(const MainGUI &w) { return w.m_hardwareVer; }
    static int cylinderNum(const MainGUI &w) { return w.m_cylinderNum; }
    static int engineType(const MainGUI &w) { return w.m_engineType; }
    static int o2SensorType(const MainGUI &w) { return w.m_o2SensorType; }
    static int fuelType(const MainGUI &w) { return w.m_fuelType; }
    // A copy of the eight entries, with cylinder 1 at index 0. A change made after the call does
    // not show in it, so fetch it again before comparing.
    static std::array<int, 8> injEnable(const MainGUI &w) { return w.m_injEnable; }
    static int colWidth(const MainGUI &w) { return w.m_colWidth; }
    static std::array<int, 2> autoCalGainState(const MainGUI &w) { return w.m_autoCalGainState; }
    static int connIconState(const MainGUI &w) { return w.m_connIconState; }
    static bool connBlink(const MainGUI &w) { return w.m_connBlink; }
    static bool pagesLoaded(const MainGUI &w) { return w.m_pagesLoaded; }
    static int connSubState(const MainGUI &w) { return w.m_connSubState; }
    static bool scopeRunning(const MainGUI &w) { return w.m_scopeRunning; }
    // The member is a QPointer, which turns null by itself when the object is deleted. False
    // therefore means that no progress window was made or that it is already gone.
    static bool hasProgressWindow(const MainGUI &w) { return !w.m_procDisplay.isNull(); }

    // The map page.
    static QMap<int, QString> mapStates(const MainGUI &w) { return w.m_mapStates; }

    // Live-data panel.
    // The two ticks, run once each.
    static void slowLiveTick(MainGUI &w) { w.rightGUIUpdataTimerTo(); }
    static void fastLiveTick(MainGUI &w) { w.rightGUIUpdataTimer1To(); }
    static int liveRunning(const MainGUI &w) { return w.m_liveRunning; }
    static void setLiveRunning(MainGUI &w, int running) { w.m_liveRunning = running; }
    static int obdAbsentCount(const MainGUI &w) { return w.m_obdAbsentCnt; }
    static void setObdAbsentCount(MainGUI &w, int count) { w.m_obdAbsentCnt = count; }
    // The layout members the engine page keeps.
    static void setEngineLayout(MainGUI &w, int cylinders, int engineType)
    {
        // Stores the two numbers and does not call applyCylinderLayout(), so the widgets keep
        // their present layout at this point.
        w.m_cylinderNum = cylinders;
        w.m_engineType = engineType;
    }
    static void setO2SensorType(MainGUI &w, int type) { w.m_o2SensorType = type; }
    static bool isCylinderActive(const MainGUI &w, int cylinder)
    {
        return w.isCylinderActive(cylinder);
    }

    // The correction curves.
    static void updateCrecTables(MainGUI &w) { w.updateCrecTables(); }
    static bool showWorkPoint(MainGUI &w, double bar) { return w.showWorkPoint(bar); }

    // Oscilloscope and recordings.
    static const QStringList &scopeAllVars(const MainGUI &w) { return w.m_scopeAllVars; }
    // List 0 scope, 1 scope_2, 2 scope_4, 3 scope_3, 4 scope_5.
    static QStringList scopeVars(const MainGUI &w, int list) { return w.m_scopeVars[size_t(list)]; }
    // This is the window's own map, open to writing, so a test can put samples in place without a
    // link. Using [] with a name that is missing adds an empty entry; use value() or contains()
    // just to look.
    static QMap<QString, QVector<double>> &scopeSamples(MainGUI &w) { return w.m_scopeSamples; }
    static const QMap<QString, double> &scopeScale(const MainGUI &w) { return w.m_scopeScale; }
    static const QMap<QString, QColor> &traceColors(const MainGUI &w) { return w.m_traceColors; }
    static void scopeTick(MainGUI &w) { w.m_ScopeTimerTo(); }
    static void setCylinderLayout(MainGUI &w, int cylinderNum, int engineType)
    {
        // The same two members as in setEngineLayout(), in the same argument order; keep the two
        // functions alike.
        w.m_cylinderNum = cylinderNum;
        w.m_engineType = engineType;
    }
    // Empties every graph of the five plots and forgets what they held.
    static void clearScopeGraphs(MainGUI &w)
    {
        // The bound is the number of scope lists, 0 to 4 as in scopeVars(). A channel is a
        // position in the full variable list, not in the list a plot shows, so 20 variables make
        // 100 calls and an empty list makes none.
        for (int list = 0; list < 5; ++list) {
            for (int channel = 0; channel < w.m_scopeAllVars.size(); ++channel)
                w.clearScopeGraph(list, channel);
        }
    }
    static bool saveScopeFile(MainGUI &w, const QString &path) { return w.saveScopeFile(path); }
    static bool loadScopeFile(MainGUI &w, const QString &path) { return w.loadScopeFile(path); }

    // Service counters.
    static void serviceTick(MainGUI &w) { w.m_GasFuelTimeTimerTo(); }

    // Connection state and page refresh.
    static void setConnIconState(MainGUI &w, int state) { w.m_connIconState = state; }
    static void setConnBlink(MainGUI &w, bool blink) { w.m_connBlink = blink; }
    // The value is cut to 8 bits: 256 is stored as 0 and -1 as 255, so connSubState() returns what
    // was set only for 0 to 255.
    static void setConnSubState(MainGUI &w, int state) { w.m_connSubState = quint8(state); }
    static void setPagesLoaded(MainGUI &w, bool loaded) { w.m_pagesLoaded = loaded; }
    static int connHardwareVer(const MainGUI &w) { return w.m_connHardwareVer; }
    static QString hardwareText(const MainGUI &w) { return w.m_hardwareText; }
    static QString softwareText(const MainGUI &w) { return w.m_softwareText; }
    static void updateEcuInfo(MainGUI &w) { w.updateEcuInfo(); }

    // Menus.
    static bool hasUpdateDialog(const MainGUI &w) { return !w.m_updateDlg.isNull(); }
    static QAction *manualPortAct(const MainGUI &w) { return w.m_manualPortAct; }
    static QAction *autoPortAct(const MainGUI &w) { return w.m_autoPortAct; }

    // Page variants.
    static void updateParaPageByVersion(MainGUI &w, const QString &hardwareText)
    {
        // The text comes from the test; m_hardwareText is not passed on here.
        w.updateParaPageByVersion(hardwareText);
    }
    static int softwareVer(const MainGUI &w) { return w.m_softwareVer; }
    static bool extendedParamEcu(const MainGUI &w) { return w.extendedParamEcu(); }

    // Parameter bindings.
    static bool refillFromTable(MainGUI &w, const char *variable)
    {
        return w.refillFromTable(variable);
    }

    // OBD page.
    static void loadObdSetting(MainGUI &w) { w.loadObdSetting(); }
    // Needs a window that is not const, unlike extendedParamEcu().
    static bool extendedObdEcu(MainGUI &w) { return w.extendedObdEcu(); }
    static int obdClearCnt(const MainGUI &w) { return w.m_obdClearCnt; }
    static void setObdClearCnt(MainGUI &w, int count) { w.m_obdClearCnt = count; }

    // Engine and cylinder layout.
    static void applyO2SensorType(MainGUI &w, int type) { w.applyO2SensorType(type); }
    static void reapplyO2SensorTypeFromEcu(MainGUI &w) { w.reapplyO2SensorTypeFromEcu(); }
    // Takes no numbers, so the cylinder count and engine type must be in the members before this
    // call.
    static void applyCylinderLayout(MainGUI &w) { w.applyCylinderLayout(); }
    static void setCylinderNum(MainGUI &w, int n) { w.m_cylinderNum = n; }
    static void setEngineType(MainGUI &w, int type) { w.m_engineType = type; }
    static void setConnHardwareVer(MainGUI &w, int ver) { w.m_connHardwareVer = ver; }
    static int fuelActionCnt(const MainGUI &w) { return w.m_fuelActionCnt; }
    // Builds the map editor for another kind, as the map page does.
    static void showMapKind(MainGUI &w, int kind)
    {
        // The kind goes in first because createMapWidget() takes no argument. Fetch mapEditor()
        // again afterwards; a pointer taken earlier may not be the current editor.
        w.m_mapType = kind;
        w.createMapWidget();
    }

    // Sensors and sliders.
    static int railTypeCnt(const MainGUI &w) { return w.m_railTypeCnt; }
    static void setHardwareVer(MainGUI &w, int ver) { w.m_hardwareVer = ver; }

    // Parameter sets.
    static QPointer<processDisplay> procDisplay(const MainGUI &w) { return w.m_procDisplay; }
    static void setFuelType(MainGUI &w, int fuelType) { w.m_fuelType = fuelType; }

    // Automatic calibration.
    static bool autoCalRunning(const MainGUI &w) { return w.autoCalRunning(); }

    // Gas-fault page and pollers.
    static QPointer<ClearProcesss> clearProcess(const MainGUI &w) { return w.m_clearProcess; }
    static int clearTickCount(const MainGUI &w) { return w.cleartimercnt; }
    static void updateGasDiagnosis(MainGUI &w) { w.updateGasDiagnosis(); }
    // The versions the page refill takes from the ECU.
    static void setVersions(MainGUI &w, int hardwareVer, int softwareVer)
    {
        // Stores both versions without refilling a page; call loadParaPage() or another load
        // function afterwards. setHardwareVer() changes the first of them alone.
        w.m_hardwareVer = hardwareVer;
        w.m_softwareVer = softwareVer;
    }

    // Page refill.
    static void loadParaPage(MainGUI &w) { w.loadParaPage(); }
    static void loadAdvancedPara(MainGUI &w) { w.loadAdvancedPara(); }
    static void refreshAllPages(MainGUI &w) { w.refreshAllPages(); }
    static void setInjEnable(MainGUI &w, int cylinder, int state)
    {
        // Cylinders count from 1 and entries from 0, so cylinder 3 goes to entry 2. The index is
        // not range-checked: pass 1 to 8, since 0 would become a huge size_t and 9 would lie past
        // the end.
        w.m_injEnable[size_t(cylinder - 1)] = state;
    }
};
