// What the main window's constructor leaves behind: title and logo, the
// members' start values, the timer table, the chart views and the map
// editor in their places, the menus, the widgets hidden at start, the
// factory values in the mirror, and every connection it makes.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ChartView.h"
#include "DataProcess.h"
#include "GasConForm.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "fuelprocess.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// QIcon offers no comparison of content, so both icons are drawn at one size and their images
// compared pixel by pixel. The null check comes first because a window icon that was never set and
// a picture that failed to load would both draw as null images and count as equal.
bool sameIcon(const QIcon &icon, const QString &path)
{
    // Both sides ask for the same size, so a picture of any resolution is scaled the same way
    // before the comparison.
    const QSize size(20, 20);
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

// Turns a menu into a plain list, so that one QCOMPARE covers its entries, their order and the
// places of the separators. A separator becomes "|"; a submenu appears as the text of its menu
// action.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

} // namespace

// Most cases share the one window that initTestCase() builds, and Qt Test runs the slots in the
// order they are declared, so that order matters here. The cases that read start values stand
// before those that press keys, turn pages or emit signals, and connections() takes the window's
// wiring apart at the end. Cases that depend on a settings file present at start, fastLivePeriod()
// and languageMenu(), build a fixture of their own for each row and leave the shared window alone.
class TestConstruction : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    // The set's variables as the mirror held them right after construction;
    // later cases act as the user would and write some of them.
    QMap<QString, qint32> m_builtMirror;
    // Noted together with the mirror: chartViews() later queues commands and clears the queue, so
    // a look at it after that would say nothing about the constructor.
    bool m_builtQueueEmpty = false;
    // Valid from initTestCase() until cleanupTestCase(); outside that span m_f holds no fixture to
    // ask.
    MainGUI *w() const { return m_f->window(); }
    // The form's own widgets, for the cases that can name them at compile time. Table-driven cases
    // look them up by object name instead.
    Ui::MainGUI *ui() const { return A::ui(*w()); }

    // The objects the connection table names.
    QObject *object(const QString &name) const
    {
        // "window", "ccp" and "link" are words of the connection table, not Qt object names, so
        // they are settled before any search by name.
        if (name == QLatin1String("window"))
            return w();
        // The link object has no parent, as startValues() checks, so a search among the window's
        // children would not find it.
        if (name == QLatin1String("ccp"))
            return A::ccp(*w());
        if (name == QLatin1String("link"))
            return A::ccp(*w())->dataProcess();
        // The digits after the five letters of "chart" choose the view: "chart3" gives 3. Anything
        // starting with "chart" ends here, so an object whose own name begins that way cannot be
        // reached through this table.
        if (name.startsWith(QLatin1String("chart")))
            return A::chart(*w(), name.mid(5).toInt());
        // From here to the file dialogs the table uses member names, each answered by its
        // accessor, so these rows do not depend on an object name being set.
        if (name == QLatin1String("m_mainMenu"))
            return A::mainMenu(*w());
        if (name == QLatin1String("m_portMenu"))
            return A::portMenu(*w());
        if (name == QLatin1String("m_langMenu"))
            return A::langMenu(*w());
        if (name == QLatin1String("m_usbcanAct"))
            return A::usbcanAct(*w());
        if (name == QLatin1String("m_usbuartAct"))
            return A::usbuartAct(*w());
        if (name == QLatin1String("m_upgradeAct"))
            return A::upgradeAct(*w());
        if (name == QLatin1String("m_docAct"))
            return A::docAct(*w());
        if (name == QLatin1String("m_connectAct"))
            return A::connectAct(*w());
        if (name == QLatin1String("m_disconnectAct"))
            return A::disconnectAct(*w());
        if (name == QLatin1String("m_scoFileDlg"))
            return A::scoFileDialog(*w());
        if (name == QLatin1String("m_setFileDlg"))
            return A::setFileDialog(*w());
        // A null result means the name is no timer, and the search goes on by object name.
        if (QTimer *t = A::timer(*w(), name))
            return t;
        // The last resort, used for the tab bars and the tables. The search goes through all
        // levels of children and gives null for an unknown name, which connections() reports with
        // that name.
        return w()->findChild<QObject *>(name);
    }

private slots:
    // Builds the shared window and at once records what later cases would disturb. If a check
    // fails here, Qt Test runs none of the cases, so they can rely on w() being there.
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        // The folder is made before start() because the constructor sets up the two file dialogs,
        // and fileDialogs() expects both to stand in it.
        QVERIFY(QDir().mkpath(m_f->appDir().path() + QStringLiteral("/userdata")));
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The mirror is read before any case has run. The names come from the parameter set's own
        // list; factoryValuesInTheMirror() later compares those that its reference table knows.
        for (const QString &name : CCPAgreement::paramSetNames())
            m_builtMirror.insert(name, A::ccp(*w())->getVarValue(name));
        m_builtQueueEmpty = CcpTestAccess::queue(*A::ccp(*w())).isEmpty();
    }
    // Destroys the window as the last step, while the application object still exists; widgets
    // must not outlive it.
    void cleanupTestCase() { m_f.reset(); }

    // Checks the picture and icons as they are drawn, not the paths they were loaded from.
    void titleAndLogo()
    {
        QCOMPARE(w()->windowTitle(), QStringLiteral("Tarvik AUTO"));
        // ReturnByValue picks the overload that gives a QPixmap instead of a pointer, so a label
        // with no picture yields a null pixmap that the next check can catch.
        const QPixmap logo = ui()->label_14->pixmap(Qt::ReturnByValue);
        QVERIFY(!logo.isNull());
        // Scaled to the label, whatever the picture's own size.
        QCOMPARE(logo.size(), ui()->label_14->size());
        QVERIFY(sameIcon(ui()->mainGUIclose->icon(), QStringLiteral(":/images/close.png")));
        QVERIFY(sameIcon(ui()->mainGUIminiz->icon(), QStringLiteral(":/images/minimize.png")));
        QVERIFY(
            sameIcon(ui()->mainGUImaxornor->icon(), QStringLiteral(":/images/maximization.png")));
        // The window starts unmaximized, so the button must offer to maximize. The check also
        // proves that the two pictures differ at the compared size; were they alike, the line
        // before would tell nothing.
        QVERIFY(!sameIcon(ui()->mainGUImaxornor->icon(), QStringLiteral(":/images/reduction.png")));
    }

    // Every text of the window at the normal weight or heavier, once the
    // form's and the screen's style sheets are applied: a light face makes
    // text look disabled.
    void noLightText()
    {
        // Offenders are collected and reported together, so that one run names all of them with
        // class and weight instead of stopping at the first.
        QStringList light;
        const QList<QWidget *> widgets = w()->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Qt applies a style sheet's font when a widget is polished, which normally waits
            // until it is first shown. This window is still hidden, so without the call font()
            // could return the weight from before the style sheets.
            widget->ensurePolished();
            if (widget->font().weight() < QFont::Normal)
                light << QStringLiteral("%1 (%2, weight %3)")
                             .arg(widget->objectName(), widget->metaObject()->className())
                             .arg(widget->font().weight());
        }
        QVERIFY2(light.isEmpty(), qPrintable(light.join(QStringLiteral(", "))));
    }

    // Has to run before the cases that drive the window: chartViews() turns pages, and
    // undoPositionFollowsTheEditor() sets the undo position. The values are read through the test
    // access class, since most of them are members that the window does not offer itself.
    void startValues()
    {
        QCOMPARE(A::hardwareVer(*w()), 0);
        QCOMPARE(A::cylinderNum(*w()), 4);
        QCOMPARE(A::engineType(*w()), 0);
        QCOMPARE(A::o2SensorType(*w()), 0);
        QCOMPARE(A::fuelType(*w()), 1);
        // One entry for each of eight cylinders, though the window starts with four. The outer
        // parentheses keep the commas of the list from being taken as further macro arguments.
        QCOMPARE(A::injEnable(*w()),
                 (std::array<int, 8> {{100, 100, 100, 100, 100, 100, 100, 100}}));
        // The width of an open cylinder column; cylinderColumns() measures the columns against
        // this member.
        QCOMPARE(A::colWidth(*w()), 200);
        QCOMPARE(A::autoCalGainState(*w()), (std::array<int, 2> {{10, 0}}));
        QCOMPARE(A::connIconState(*w()), 1);
        QCOMPARE(A::connBlink(*w()), false);
        QCOMPARE(A::connSubState(*w()), 0);
        QCOMPARE(A::pagesLoaded(*w()), false);
        QCOMPARE(A::isMaximized(*w()), false);
        QCOMPARE(A::dragPos(*w()), QPoint(0, 0));
        QCOMPARE(A::scopeRunning(*w()), false);
        QCOMPARE(A::mapType(*w()), 0);
        // -1 stands for no position in the undo list, since 0 would already be a valid index. The
        // window returns to it when the editor drops its undone changes.
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QVERIFY(!A::hasProgressWindow(*w()));
        QVERIFY(!w()->programIsSetting());
        // Page navigation: the parameter page on its first sub-page.
        QCOMPARE(A::curMainTab(*w()), 0);
        // The remembered page numbers and the tab widgets' own indexes are separate state, so both
        // are checked; they must agree from the start.
        QCOMPARE(A::curParaTab(*w()), 0);
        QCOMPARE(ui()->MainTab->currentIndex(), 0);
        QCOMPARE(ui()->tabWidget->currentIndex(), 0);
        QCOMPARE(ui()->tabWidget_2->currentIndex(), 0);
        // The fuel-process dialog has no parent and stays hidden.
        QVERIFY(A::fuelProcess(*w()));
        // With no parent, Qt's object tree will not delete the dialog, and a search among the
        // window's children does not find it.
        QVERIFY(!A::fuelProcess(*w())->parent());
        QVERIFY(A::fuelProcess(*w())->isHidden());
        QCOMPARE(A::fuelProcess(*w())->value(), 0);
        // The link object has no parent either.
        QVERIFY(!A::ccp(*w())->parent());
    }

    // The list is flat, three texts for each of six charts: x title, y title, and the pattern of
    // the point's tip with %1 and %2 for the two values. Chart n starts at index 3 * (n - 1), so
    // the pressure chart, number 3, has entries 6, 7 and 8. An entry added or dropped in the
    // middle shifts the captions of all charts after it. The titles are the ones chartViews()
    // finds on the axes.
    void chartCaptions()
    {
        QCOMPARE(
            A::chartText(*w()),
            (QStringList {"脉宽[ms]", "比例[%]", "脉宽[ms]:%1\n比例[%]:%2", "脉宽[ms]", "修正[ms]",
                          "脉宽[ms]:%1\n修正[ms]:%2", "燃气压力[bar]", "修正[%]",
                          "燃气压力[bar]:%1\n修正[%]:%2", "气温[℃]", "修正[%]",
                          "气温[℃]:%1\n修正[%]:%2", "水温[℃]", "修正[%]", "水温[℃]:%1\n修正[%]:%2",
                          "轨压[V]", "比例[%]", "轨压[V]:%1\n比例[%]:%2"}));
    }

    // Periods are in milliseconds. With no ECU connected, three timers run from the start: the two
    // live ticks and the one for the tooth number. The rest wait until something starts them. A
    // name here is both the lookup key of the timer and the row's label.
    void timers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("running");
        // Without "interFace.ini" the cable counts as USBUART.
        QTest::newRow("m_ScopeTimer") << "m_ScopeTimer" << 100 << false;
        QTest::newRow("rightGUIUpdataTimer1") << "rightGUIUpdataTimer1" << 300 << true;
        QTest::newRow("rightGUIUpdataTimer") << "rightGUIUpdataTimer" << 600 << true;
        QTest::newRow("clearActionTimer") << "clearActionTimer" << 25 << false;
        QTest::newRow("obdclearActionTimer") << "obdclearActionTimer" << 25 << false;
        QTest::newRow("RailTypeActionTimer") << "RailTypeActionTimer" << 25 << false;
        QTest::newRow("m_autoupdateProgressTimer") << "m_autoupdateProgressTimer" << 100 << false;
        QTest::newRow("m_autoupdateProcTimer") << "m_autoupdateProcTimer" << 500 << false;
        QTest::newRow("m_autoupdateVarTimer") << "m_autoupdateVarTimer" << 1000 << false;
        QTest::newRow("updateMainTabIndex5Timer") << "updateMainTabIndex5Timer" << 3000 << false;
        QTest::newRow("m_fuelActionTimer") << "m_fuelActionTimer" << 1000 << false;
        QTest::newRow("m_EngPyhToothNumTimer") << "m_EngPyhToothNumTimer" << 1000 << true;
        QTest::newRow("m_gaspollTimer") << "m_gaspollTimer" << 1000 << false;
        QTest::newRow("m_OBDUpdateTimer") << "m_OBDUpdateTimer" << 500 << false;
        QTest::newRow("m_GasFuelTimeTimer") << "m_GasFuelTimeTimer" << 1000 << false;
        QTest::newRow("m_loadParamTimer") << "m_loadParamTimer" << 100 << false;
        QTest::newRow("ConnectInfoTimer") << "ConnectInfoTimer" << 1000 << false;
    }

    // Reads interval and state without waiting for a tick, so the case takes no time and does not
    // depend on the machine's speed.
    void timers()
    {
        QFETCH(QString, name);
        QFETCH(int, period);
        QFETCH(bool, running);
        QTimer *timer = A::timer(*w(), name);
        QVERIFY2(timer, qPrintable(name));
        QCOMPARE(timer->interval(), period);
        QCOMPARE(timer->isActive(), running);
        // The timers repeat until they are stopped; a single-shot one would fall silent after its
        // first tick.
        QVERIFY(!timer->isSingleShot());
    }

    // Guards the table above: a timer added to the window fails here until it is counted, and
    // should then get its rows in timers_data() and connections_data() too. Looking at direct
    // children only leaves out timers that child widgets own for themselves.
    void timerTableIsComplete()
    {
        // Seventeen timers, and no other.
        QCOMPARE(w()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 17);
    }

    // The fast live tick follows the cable type read once at start.
    void fastLivePeriod_data()
    {
        // An empty settings value means that no file is written. The first two rows expect the
        // same 300 ms, as a missing file counts as USBUART; USBCAN halves the period to 150 ms.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("period");
        QTest::newRow("no file") << QByteArray() << 300;
        QTest::newRow("USBUART") << QByteArray("[General]\nUSBCNCT=0\n") << 300;
        QTest::newRow("USBCAN") << QByteArray("[General]\nUSBCNCT=1\n") << 150;
    }

    void fastLivePeriod()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, period);
        // Each row needs a window of its own, since the cable type is read while the window
        // starts.
        MainWindowFixture f;
        // The file has to be in place before start(); written later, it would not be seen by this
        // window.
        if (!settings.isEmpty())
            QVERIFY(f.appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"), settings));
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        QTimer *fast = A::timer(*f.window(), QStringLiteral("rightGUIUpdataTimer1"));
        QCOMPARE(fast->interval(), period);
        // A later change of the cable type waits for the next start.
        A::ccp(*f.window())->setConnectInterface(period == 150 ? 0 : 1);
        // The call before switched to the other cable: a row at 150 changed to 0 (USBUART), a row
        // at 300 to 1 (USBCAN). A timer that followed the change would now show the other row's
        // period.
        QCOMPARE(fast->interval(), period);
    }

    // The chart number serves twice: it selects the view, and less one it is the page of
    // tabWidget_2 that shows it. The layout is given by object name. The y limits are the axis
    // range, and the step is how far one press of the Up key moves the curve.
    void chartViews_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<int>("yLow");
        QTest::addColumn<int>("yHigh");
        QTest::addColumn<double>("yStep");
        QTest::newRow("speed ratio") << 1 << "chartViewLayout_1"
                                     << "脉宽[ms]"
                                     << "比例[%]" << 50 << 200 << 1.0;
        // The only chart whose correction is in milliseconds and not in percent, hence the small
        // range around zero and the finer step of 0.1.
        QTest::newRow("pulse") << 2 << "chartViewLayout_2"
                               << "脉宽[ms]"
                               << "修正[ms]" << -3 << 5 << 0.1;
        QTest::newRow("pressure") << 3 << "chartViewLayout_3"
                                  << "燃气压力[bar]"
                                  << "修正[%]" << -30 << 50 << 1.0;
        QTest::newRow("gas temperature") << 4 << "chartViewLayout_4"
                                         << "气温[℃]"
                                         << "修正[%]" << -50 << 30 << 1.0;
        QTest::newRow("coolant") << 5 << "chartViewLayout_5"
                                 << "水温[℃]"
                                 << "修正[%]" << -50 << 30 << 1.0;
        QTest::newRow("rail pressure") << 6 << "railPressChartView"
                                       << "轨压[V]"
                                       << "比例[%]" << 50 << 200 << 1.0;
    }

    // Takes one view through its whole set-up: its place in the form, titles and range, then the
    // step, which is seen only by its effect. The step needs a visible chart and a connected
    // state, so the case sets up both, and undoes them before it looks at the result.
    void chartViews()
    {
        QFETCH(int, chart);
        QFETCH(QString, layout);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        QFETCH(int, yLow);
        QFETCH(int, yHigh);
        QFETCH(double, yStep);
        ChartView *view = A::chart(*w(), chart);
        QVERIFY(view);
        // Looked up by object name because the layout's name comes from the data row; null if the
        // form has none so named.
        auto *box = w()->findChild<QLayout *>(layout);
        QVERIFY(box);
        QVERIFY(box->indexOf(view) >= 0);
        QVERIFY(w()->isAncestorOf(view));
        QVERIFY(view->chartItem()->title().isEmpty());
        // The set-up shows once the curve has points.
        const QList<QPointF> points = {{1, yLow + 1.0}, {2, yLow + 2.0}, {3, yLow + 3.0}};
        // The points lie one to three units above the lower limit, for the pulse chart at -2, -1
        // and 0 in a range of -3 to 5. That leaves room for a step up without meeting the upper
        // limit.
        view->setSeriesData(points);
        QCOMPARE(view->axisX()->titleText(), xTitle);
        QCOMPARE(view->axisY()->titleText(), yTitle);
        // The view keeps a hair of room around its fixed range.
        QVERIFY2(qAbs(view->axisY()->min() - yLow) <= 0.011,
                 qPrintable(QString::number(view->axisY()->min())));
        QVERIFY2(qAbs(view->axisY()->max() - yHigh) <= 0.011,
                 qPrintable(QString::number(view->axisY()->max())));
        // Up with no point chosen moves the whole curve by the y step; the
        // chart must be on screen for that.
        ui()->MainTab->setCurrentIndex(2);
        // Both levels of tabs must be right: page 2 of MainTab holds the charts, and the inner
        // page counts from 0 while charts count from 1. A view on a page that is not current would
        // not be on screen.
        ui()->tabWidget_2->setCurrentIndex(chart - 1);
        w()->show();
        // Showing a window is asynchronous; going on before it is exposed could send the key to a
        // chart that has not been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        // Exposure does not mean that the chart has computed its geometry, so this polls until the
        // plot area has a size.
        QTRY_VERIFY(!view->plotArea().isEmpty());
        // As with an ECU connected: without one the window takes the move
        // back. The writes it queues go nowhere.
        w()->ccp()->m_connected = true;
        QTest::keyClick(view, Qt::Key_Up);
        // Taken back right after the key, so that the cases that follow meet a window without an
        // ECU again.
        w()->ccp()->m_connected = false;
        // Drops the write commands that the move queued while the link counted as connected.
        CcpTestAccess::clearQueue(*w()->ccp());
        // Hides the window and returns to the first main page, so that the next row starts from
        // the same state.
        w()->hide();
        ui()->MainTab->setCurrentIndex(0);
        const QList<QPointF> moved = view->points();
        // The count is checked before the loop, which indexes both lists by the same i.
        QCOMPARE(moved.size(), points.size());
        // For the pulse chart -2 becomes -1.9 and 0 becomes 0.1. QCOMPARE on doubles allows a tiny
        // relative difference, so the rounding of 0.1 does no harm.
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(moved.at(i).y(), points.at(i).y() + yStep);
    }

    // The editor's kind must match the window's own map type, which startValues() finds to be 0 as
    // well.
    void mapEditorPlaced()
    {
        mapWidget *editor = A::mapEditor(*w());
        QVERIFY(editor);
        QCOMPARE(editor->kind(), 0);
        // The cast gives both arguments the same type, as QCOMPARE requires; it compares
        // addresses, so this very editor must be the one in the area.
        QCOMPARE(ui()->m_gasoilRatioArea->widget(), static_cast<QWidget *>(editor));
    }

    // Tests the connection by its effect: the position is set to a value other than the start
    // value, the editor's signal is emitted by hand, and the window must go back to -1.
    void undoPositionFollowsTheEditor()
    {
        // A new change after undoing drops the undone changes.
        A::setMapUndoIndex(*w(), 2);
        // Signal and receiver live in one thread, so the window's slot has run by the time emit
        // returns and no waiting is needed.
        emit A::mapEditor(*w())->redoBranchDiscarded();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
    }

    void gasSwitchInItsGroup()
    {
        GasConForm *gas = A::gasConForm(*w());
        QVERIFY(gas);
        // Checked before use: a group box without a layout returns null, and the next line would
        // then crash instead of failing.
        QVERIFY(ui()->groupBox->layout());
        QVERIFY(ui()->groupBox->layout()->indexOf(gas) >= 0);
        // qobject_cast gives null for a layout of any other class, so this demands a vertical box.
        QVERIFY(qobject_cast<QVBoxLayout *>(ui()->groupBox->layout()));
    }

    // Compares the menu as a whole first and then the parts, so the fixed positions used below are
    // known to exist.
    void mainMenu()
    {
        QMenu *menu = A::mainMenu(*w());
        QVERIFY(menu);
        QVERIFY(menu->title().isEmpty());
        // Two separators stand next to each other before the help entry; they are part of the
        // expected list. The positions in the following checks count separators as well, which is
        // why the cable menu is at 3 and not at 2.
        QCOMPARE(texts(menu->actions()),
                 (QStringList {"固件升级", "语言", "|", "数据线类型", "连接控制", "端口选择", "|",
                               "|", "帮助"}));
        // Equal text is not enough: the entry must be the action of the very submenu that the
        // window keeps, or later changes to that submenu would not show here.
        QCOMPARE(menu->actions().at(1), A::langMenu(*w())->menuAction());
        QCOMPARE(menu->actions().at(3), A::cableMenu(*w())->menuAction());
        QCOMPARE(menu->actions().at(4), A::connCtrlMenu(*w())->menuAction());
        QCOMPARE(menu->actions().at(5), A::portMenu(*w())->menuAction());
        QCOMPARE(texts(A::cableMenu(*w())->actions()), (QStringList {"USBCAN", "USBUART"}));
        QCOMPARE(texts(A::connCtrlMenu(*w())->actions()), (QStringList {"连接", "断开"}));
        QVERIFY(
            sameIcon(A::upgradeAct(*w())->icon(), QStringLiteral(":/images/system_upgrade.png")));
        QVERIFY(sameIcon(A::docAct(*w())->icon(), QStringLiteral(":/images/Help.png")));
        QVERIFY(sameIcon(A::langMenu(*w())->icon(), QStringLiteral(":/images/Language.png")));
        // No menu action is checkable: ticks are icons.
        for (QMenu *m : {menu, A::cableMenu(*w()), A::connCtrlMenu(*w()), A::langMenu(*w())}) {
            // Checkable actions would draw a tick of their own beside the icon that marks the
            // current choice.
            for (const QAction *a : m->actions())
                QVERIFY2(!a->isCheckable(), qPrintable(a->text()));
        }

        QCOMPARE(ui()->mainGUImenu->menu(), menu);
        // InstantPopup opens the menu on a plain press; the other modes need a long press or a
        // click on the arrow.
        QCOMPARE(ui()->mainGUImenu->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(ui()->mainGUImenu->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // A missing file and an unknown code give the same outcome: no entry ticked and no current
    // action.
    void languageMenu_data()
    {
        QTest::addColumn<QByteArray>("langIni");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("no lang.ini") << QByteArray() << QString();
        QTest::newRow("English") << QByteArray("[LANGUAGE]\nlang=LG_EN\n") << "English";
        QTest::newRow("Chinese") << QByteArray("[LANGUAGE]\nlang=LG_ZH\n") << "中文";
        QTest::newRow("unknown code") << QByteArray("[LANGUAGE]\nlang=LG_XX\n") << QString();
    }

    // The language file is read at start, so each row writes it first and then builds its own
    // window.
    void languageMenu()
    {
        QFETCH(QByteArray, langIni);
        QFETCH(QString, ticked);
        MainWindowFixture f;
        if (!langIni.isEmpty())
            QVERIFY(f.appDir().writeFile(QStringLiteral("language/lang.ini"), langIni));
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        const QList<QAction *> entries = A::langMenu(*f.window())->actions();
        // In the order of the codes; each caption the language's own name.
        QCOMPARE(texts(entries),
                 (QStringList {"English", "Français", "Italiano", "عربي", "Pусский", "Español",
                               "Türk", "中文"}));
        // The code behind an entry is kept in the action's data, and it is the same word as the
        // value of "lang" in the file: LG_ZH belongs to 中文. Captions and codes are compared in the
        // same order, which fixes the pairs.
        QStringList codes;
        for (const QAction *a : entries)
            codes << a->data().toString();
        QCOMPARE(
            codes,
            (QStringList {"LG_EN", "LG_FR", "LG_IT", "LG_RA", "LG_RU", "LG_SP", "LG_TU", "LG_ZH"}));
        // Goes through all entries, not just the expected one, so a second tick left on another
        // language fails too.
        for (const QAction *a : entries) {
            const bool tick = a->text() == ticked;
            QCOMPARE(sameIcon(a->icon(), QStringLiteral(":/images/select.png")), tick);
        }
        // There may be no current action; it then counts as an empty caption, which is what the
        // rows without a tick expect.
        QAction *current = A::curLangAct(*f.window());
        QCOMPARE(current ? current->text() : QString(), ticked);
    }

    void hiddenAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        // Uses the widget's name as the row's label, so a failure says directly which widget is
        // wrong.
        const auto rows = [](const QStringList &names, bool hidden) {
            for (const QString &n : names)
                QTest::newRow(qPrintable(n)) << n << hidden;
        };
        // Both ends are included: "injBtn_" from 5 to 8 gives injBtn_5, injBtn_6, injBtn_7 and
        // injBtn_8.
        const auto numbered = [](const QString &prefix, int first, int last) {
            QStringList out;
            for (int i = first; i <= last; ++i)
                out << prefix + QString::number(i);
            return out;
        };
        // Cylinders 5 to 8, the second O2 and rail inputs, rows of some ECUs.
        rows(numbered("scop_Inj_Oil_Time_New_ENBtn", 5, 8), true);
        rows(numbered("scop_Inj_Gas_Time_New_ENBtn", 5, 8), true);
        rows(numbered("r_petrolTimeN", 5, 8), true);
        rows(numbered("r_gasTimeN", 5, 8), true);
        rows(numbered("m_ParacorrectDelegateBtn", 5, 8), true);
        rows(numbered("injLab_", 5, 8), true);
        rows(numbered("injBtn_", 5, 8), true);
        rows({"label_40",          "m_ParaInj_Gas_Time_Map_C",
              "label_39",          "m_ParaInj_Gas_Time_Min1_C",
              "r_O2OutVol_txt",    "r_O2OutVol_Btn",
              "label_56",          "r_O2OutVol_txt_2",
              "r_O2OutVol_Btn_2",  "label_131",
              "r_O2InVol_txt_2",   "r_O2InVol_Btn_2",
              "label_130",         "groupBox_3",
              "m_4Cyl8Inj_En_Box", "CrankTimeLab",
              "CrankTime",         "CrankTimeLab_5",
              "CrankRateP",        "CrankTimeLab_6",
              "CrankRateM",        "m_GasInfo_W",
              "m_O2emul_Group",    "m_OthSetGroupBox_5"},
             true);
        // The bank captions and the second bank's trims.
        rows({"longLab_B2", "longLab_B1", "longTrim_txt_B2", "shortLab_B1", "shortLab_B2",
              "shortTrim_txt_B2"},
             true);
        // Cylinders 1 to 4 and the full installation view stay.
        rows(numbered("scop_Inj_Oil_Time_New_ENBtn", 2, 4), false);
        rows(numbered("scop_Inj_Gas_Time_New_ENBtn", 2, 4), false);
        rows(numbered("r_petrolTimeN", 1, 4), false);
        rows(numbered("r_gasTimeN", 1, 4), false);
        rows(numbered("m_ParacorrectDelegateBtn", 1, 4), false);
        rows(numbered("injBtn_", 1, 4), false);
        rows({"r_BoardTmp_Btn", "r_BatteryVol_Btn", "r_BoardTmp_txt", "r_BatteryVol_txt",
              "r_O2InVol_Btn", "r_O2InVol_txt", "label_38", "l_SaveParameter_btn",
              "l_FactoryParameter_btn", "ConnectInfo_dispaly", "ConnectInfo_dispaly_1"},
             false);
    }

    // A renamed or removed widget fails as not found, with its name, and is not mistaken for a
    // hidden one.
    void hiddenAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        auto *widget = w()->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // isHidden() tells whether the widget itself is hidden, whatever its parents do.
        // isVisible() would be false for all of them here, as the window is not on screen.
        QCOMPARE(widget->isHidden(), hidden);
    }

    // Every column is collapsed first; the layout rule then opens those of
    // the four cylinders the window starts with.
    void cylinderColumns()
    {
        // Ordered by column, so cylinder i has its caption at i - 1. The numbers in the label
        // names follow no rule that could be computed.
        const QStringList captions = {"label_62", "label_64", "label_71", "label_73",
                                      "label_76", "label_80", "label_82", "label_84"};
        for (int i = 1; i <= 8; ++i) {
            // The window starts with four cylinders: columns 1 to 4 get the full 200, columns 5 to
            // 8 get 0.
            const int width = i <= 4 ? A::colWidth(*w()) : 0;
            // Three widgets form a column and must agree. For cylinder 5 these are label_76,
            // m_INJ5_Correct and m_Bank1Sel5, all at width 0; one left wider would keep the column
            // open.
            for (const QString &name :
                 {captions.at(i - 1), QStringLiteral("m_INJ%1_Correct").arg(i),
                  QStringLiteral("m_Bank1Sel%1").arg(i)}) {
                auto *widget = w()->findChild<QWidget *>(name);
                QVERIFY2(widget, qPrintable(name));
                // A column is closed by its maximum width and not by hiding, so isHidden() would
                // not show the difference.
                QCOMPARE(widget->maximumWidth(), width);
            }
        }
    }

    void diagnosisTables()
    {
        const QStringList captions = {"故障码", "描述", "喷油脉宽", "喷气脉宽", "转速", "板温",
                                      "水温",   "气温", "真空",     "压力",     "电压", "运行时间"};
        // A header cell that was never given an item returns null; it is read as an empty text, so
        // a missing caption shows up in the comparison instead of crashing the test.
        const auto labels = [](QTableWidget *t) {
            QStringList out;
            for (int c = 0; c < t->columnCount(); ++c)
                out << (t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text()
                                                   : QString());
            return out;
        };
        QCOMPARE(labels(ui()->m_GasDiagnosis_Tab), captions);
        // The OBD table keeps its two columns: code and description.
        QCOMPARE(ui()->m_OilDiagnosis_Tab->columnCount(), 2);
        // The two tables share their first two captions, so the expected list is cut from the long
        // one.
        QCOMPARE(labels(ui()->m_OilDiagnosis_Tab), captions.mid(0, 2));
    }

    // The columns and rows share the table's room: both headers stretch, so
    // the narrow width the columns are given last has no effect.
    void correctionTableColumns()
    {
        // The casts give the braced list one element type, whatever class each table has.
        for (QTableWidget *t : {static_cast<QTableWidget *>(ui()->m_SpeedCrec_Tab),
                                static_cast<QTableWidget *>(ui()->m_PulseCrec_Tab),
                                static_cast<QTableWidget *>(ui()->m_Pressure_Tab),
                                static_cast<QTableWidget *>(ui()->m_TempCrec_Tab),
                                static_cast<QTableWidget *>(ui()->m_TempCrec_Tab_2),
                                static_cast<QTableWidget *>(ui()->railPressTbl)}) {
            // Each of the six tables has twelve columns and two rows. The mode is asked for
            // section by section, since a header can hold a different one for each.
            for (int c = 0; c < 12; ++c)
                QCOMPARE(t->horizontalHeader()->sectionResizeMode(c), QHeaderView::Stretch);
            for (int r = 0; r < 2; ++r)
                QCOMPARE(t->verticalHeader()->sectionResizeMode(r), QHeaderView::Stretch);
        }
    }

    void fileDialogs()
    {
        // Both sides pass through QDir, which drops the trailing slash, so only the folder itself
        // is compared.
        const QString folder = QDir(m_f->appDir().path() + QStringLiteral("/userdata/")).path();
        QFileDialog *sco = A::scoFileDialog(*w());
        QFileDialog *set = A::setFileDialog(*w());
        for (QFileDialog *d : {sco, set}) {
            QVERIFY(d);
            QCOMPARE(d->parent(), w());
            // A dialog with a parent is still a window of its own; the parent gives it an owner
            // and does not embed it.
            QVERIFY(d->isWindow());
            QCOMPARE(QDir(d->directory()).path(), folder);
        }
        QCOMPARE(sco->nameFilters(), QStringList {"sco files (*.sco)"});
        QCOMPARE(set->nameFilters(), QStringList {"set files (*.set)"});
    }

    // The factory values of the built-in set for LPG and an unknown
    // hardware family land in the mirror; with no ECU nothing is queued.
    void factoryValuesInTheMirror()
    {
        // Uses the note taken right after construction, as the live queue has been cleared by
        // other cases since.
        QVERIFY(m_builtQueueEmpty);
        // A second, idle link loads the same set, so the expected values pass through the same
        // loader and table and no numbers are repeated here. It is owned by this case and goes
        // with it.
        std::unique_ptr<CCPAgreement> reference(CcpTestAccess::newIdleLink());
        QVERIFY(reference->loadParamSet(QStringLiteral(":/default_LPG_2.set")));
        int compared = 0;
        for (const QString &name : CCPAgreement::paramSetNames()) {
            // A name that the reference table does not hold has no value to compare with, so it is
            // left out.
            if (CcpTestAccess::table(*reference).contains(name)) {
                QCOMPARE(m_builtMirror.value(name), reference->getVarValue(name));
                ++compared;
            }
        }
        // If the reference table held none of the names, the loop would compare nothing and pass;
        // this makes that a failure.
        QVERIFY(compared > 0);
        QVERIFY(m_builtMirror.value(QStringLiteral("Eng_Fuel_Type_C"))
                == reference->getVarValue(QStringLiteral("Eng_Fuel_Type_C")));
    }

    void notResizable()
    {
        // Equal limits are how Qt expresses a fixed size; the next line checks that the window
        // really has it.
        QCOMPARE(w()->minimumSize(), w()->maximumSize());
        QCOMPARE(w()->size(), w()->minimumSize());
    }

    // Every explicit connection of the constructor, each exactly once. Each
    // row takes its connection away, so this comes last.
    void connections_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QByteArray>("slot");
        // SIGNAL() and SLOT() turn a signature into text with a leading code, 2 for a signal and 1
        // for a slot. The table stores this text, so one test body can handle all connections.
        const QByteArray circle = SIGNAL(chartCircleSgl(QPointF, bool));
        // Each chart has a pair of rows: the window tells the chart where to draw its circle, and
        // the chart reports a changed point. The slot for the second has the chart's number in its
        // name, so its text is put together by hand with the leading 1 of SLOT(): for chart 3 it
        // is "1setTblData_3(int,QPointF)".
        for (int n = 1; n <= 6; ++n) {
            const QString chart = QStringLiteral("chart%1").arg(n);
            QTest::newRow(qPrintable(QStringLiteral("circle %1").arg(n)))
                << "window" << circle << chart << QByteArray(SLOT(circleTip(QPointF, bool)));
            QTest::newRow(qPrintable(QStringLiteral("apply %1").arg(n)))
                << chart << QByteArray(SIGNAL(apply_1(int, QPointF))) << "window"
                << QByteArray("1setTblData_") + QByteArray::number(n) + "(int,QPointF)";
        }
        QTest::newRow("portChanged") << "link" << QByteArray(SIGNAL(portChanged())) << "window"
                                     << QByteArray(SLOT(cnctStateSlot()));
        QTest::newRow("softRunStateChanged") << "ccp" << QByteArray(SIGNAL(softRunStateChanged()))
                                             << "window" << QByteArray(SLOT(updateECUstate()));
        // The first slot has no number, so the names are listed and not built; the index is the
        // number of the tab bar.
        const char *tabSlots[] = {SLOT(idxChangedFun(int)), SLOT(idxChangedFun_1(int)),
                                  SLOT(idxChangedFun_2(int)), SLOT(idxChangedFun_3(int))};
        for (int i = 0; i < 4; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("tabBar_%1").arg(i)))
                << QStringLiteral("tabBar_%1").arg(i) << QByteArray(SIGNAL(idxChanged(int)))
                << "window" << QByteArray(tabSlots[i]);
        }
        QTest::newRow("port menu") << "m_portMenu" << QByteArray(SIGNAL(triggered(QAction *)))
                                   << "window" << QByteArray(SLOT(onSetPortSlot(QAction *)));
        QTest::newRow("language menu")
            << "m_langMenu" << QByteArray(SIGNAL(triggered(QAction *))) << "window"
            << QByteArray(SLOT(language_actionLabel(QAction *)));
        const QByteArray triggered = SIGNAL(triggered());
        QTest::newRow("USBCAN") << "m_usbcanAct" << triggered << "window"
                                << QByteArray(SLOT(onWire_actionSlot()));
        QTest::newRow("USBUART") << "m_usbuartAct" << triggered << "window"
                                 << QByteArray(SLOT(onWireless_actionSlot()));
        QTest::newRow("upgrade") << "m_upgradeAct" << triggered << "window"
                                 << QByteArray(SLOT(upgrade_actionLabel()));
        QTest::newRow("help") << "m_docAct" << triggered << "window"
                              << QByteArray(SLOT(doc_actionLabel()));
        QTest::newRow("menu opens") << "m_mainMenu" << QByteArray(SIGNAL(aboutToShow())) << "window"
                                    << QByteArray(SLOT(conMenuShow()));
        QTest::newRow("connect") << "m_connectAct" << triggered << "window"
                                 << QByteArray(SLOT(connect_actionLabel()));
        QTest::newRow("disconnect") << "m_disconnectAct" << triggered << "window"
                                    << QByteArray(SLOT(disconnect_actionLabel()));
        QTest::newRow("recording chosen")
            << "m_scoFileDlg" << QByteArray(SIGNAL(fileSelected(QString))) << "window"
            << QByteArray(SLOT(m_scopeSaveSelected()));
        QTest::newRow("parameter set chosen")
            << "m_setFileDlg" << QByteArray(SIGNAL(fileSelected(QString))) << "window"
            << QByteArray(SLOT(m_paraSaveSelected()));
        // Here the window is the sender: it has a signal for each correction table, while the slot
        // has the same name in all six. A mix-up of two tables would therefore show only in the
        // pairs listed here.
        const struct
        {
            const char *signal;
            const char *table;
        } live[] = {{SIGNAL(itemSpeedCrecChange(QString)), "m_SpeedCrec_Tab"},
                    {SIGNAL(itemPulseCrecChange(QString)), "m_PulseCrec_Tab"},
                    {SIGNAL(itemPressureChange(QString)), "m_Pressure_Tab"},
                    {SIGNAL(itemTempChange(QString)), "m_TempCrec_Tab"},
                    {SIGNAL(itemTempChange_2(QString)), "m_TempCrec_Tab_2"},
                    {SIGNAL(itemRailPressureChange(QString)), "railPressTbl"}};
        for (const auto &l : live) {
            QTest::newRow(l.table)
                << "window" << QByteArray(l.signal) << QString::fromLatin1(l.table)
                << QByteArray(SLOT(onItemChange(QString)));
        }
        // The same seventeen names as in timers_data(). A timer's slot is its name followed by
        // "To", so m_ScopeTimer gives "1m_ScopeTimerTo()" and the text can be built in the loop.
        const char *timers[] = {"m_ScopeTimer",
                                "rightGUIUpdataTimer1",
                                "rightGUIUpdataTimer",
                                "clearActionTimer",
                                "obdclearActionTimer",
                                "RailTypeActionTimer",
                                "m_autoupdateProgressTimer",
                                "m_autoupdateProcTimer",
                                "m_autoupdateVarTimer",
                                "updateMainTabIndex5Timer",
                                "m_fuelActionTimer",
                                "m_EngPyhToothNumTimer",
                                "m_gaspollTimer",
                                "m_OBDUpdateTimer",
                                "m_GasFuelTimeTimer",
                                "m_loadParamTimer",
                                "ConnectInfoTimer"};
        for (const char *t : timers) {
            QTest::newRow(t) << QString::fromLatin1(t) << QByteArray(SIGNAL(timeout())) << "window"
                             << QByteArray("1") + t + "To()";
        }
    }

    // Qt offers no outside query for a connection between two given methods, so the case tries to
    // remove it: disconnect() returns false if there was nothing to remove. This uses the
    // connection up, and a row cannot be run twice on the same window.
    void connections()
    {
        QFETCH(QString, sender);
        QFETCH(QByteArray, signal);
        QFETCH(QString, receiver);
        QFETCH(QByteArray, slot);
        QObject *from = object(sender);
        QObject *to = object(receiver);
        // Both ends are checked before the disconnect, so that a failure names the missing object
        // and does not look like a missing connection.
        QVERIFY2(from, qPrintable(sender));
        QVERIFY2(to, qPrintable(receiver));
        QVERIFY(QObject::disconnect(from, signal.constData(), to, slot.constData()));
        // Once only.
        QVERIFY(!QObject::disconnect(from, signal.constData(), to, slot.constData()));
    }
};

// Supplies main() with an application object, which widgets need, and runs the slots of the class.
// The include after it brings in the meta-object code, needed because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestConstruction)
#include "tst_construction.moc"
