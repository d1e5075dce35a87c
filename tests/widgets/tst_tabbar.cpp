// The tab bar: tabs built from tabLst, hidden tabs, wrapping rows, the
// checked tab and idxChanged.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "BtnForm.h"
#include "TabBarForm.h"

#include <QFrame>
#include <QScreen>
#include <QToolButton>

namespace {
// Filled by collectDebug while a test has it installed. It has to be a global because a Qt message
// handler is a plain function with no user pointer.
QStringList g_debugLines;

// Keeps debug messages only. Messages of other types are dropped for as long as this handler is
// installed, so a test should put the previous one back as soon as it has what it needs.
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg)
        g_debugLines.append(msg);
}
} // namespace

// Each test builds its own parentless TabBarForm on the stack, so a check that fails and returns
// early still destroys the bar. Tests of captions and indexes work on the tab objects directly.
// Tests of positions or clicks first show the bar, wait for its window and call paint, because
// positions are settled by painting.
class TestTabBar : public QObject
{
    Q_OBJECT

private:
    // Lays the bar out as a paint would.
    void paint(TabBarForm &bar)
    {
        // repaint paints at once, but does nothing on a hidden widget, so the bar must be shown
        // before this is called. The event loop pass then delivers what the new geometry has
        // posted.
        bar.repaint();
        QCoreApplication::processEvents();
    }

    // Reads the captions from the inner tool buttons, so it gives what is displayed and not the
    // list that was set. Hidden tabs are included.
    QStringList shownTexts(const TabBarForm &bar)
    {
        QStringList texts;
        for (int i = 0; i < bar.count(); ++i)
            texts.append(bar.tabButton(i)->button()->text());
        return texts;
    }

private slots:
    // Runs before every test function and every data row, so lines collected by one never count in
    // the next.
    void init() { g_debugLines.clear(); }

    void captions_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<bool>>("visible");
        QTest::newRow("plain") << QStringList {"车辆", "转换", "传感器"}
                               << QStringList {"车辆", "转换", "传感器"}
                               << QList<bool> {true, true, true};
        QTest::newRow("hidden") << QStringList {"A", "--缸外喷射", "C"}
                                << QStringList {"A", "缸外喷射", "C"}
                                << QList<bool> {true, false, true};
        // The marks count anywhere in the caption: "Y--Z" hides its tab and leaves "YZ". A caption
        // of marks alone still makes a tab, hidden and with empty text, so indexes keep matching
        // the list.
        QTest::newRow("trim and only marks")
            << QStringList {" X ", "--", "Y--Z"} << QStringList {"X", "", "YZ"}
            << QList<bool> {true, false, false};
        QTest::newRow("single dash is text")
            << QStringList {"-A", "B-"} << QStringList {"-A", "B-"} << QList<bool> {true, true};
    }

    void captions()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shown);
        QFETCH(QList<bool>, visible);
        TabBarForm bar(nullptr);
        bar.setTabLst(captions);
        // The list comes back as it was given, with marks and spaces; only the button texts are
        // stripped.
        QCOMPARE(bar.getTabLst(), captions);
        QCOMPARE(bar.property("tabLst").toStringList(), captions);
        QCOMPARE(bar.count(), captions.size());
        QCOMPARE(shownTexts(bar), shown);
        // A child widget reports isVisible only when its parent is shown too, so the comparisons
        // below need the bar on screen. isTabVisible does not depend on that.
        bar.show();
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(bar.isTabVisible(i), visible.at(i));
            QCOMPARE(bar.tabButton(i)->isVisible(), visible.at(i));
            QCOMPARE(bar.tabSeparator(i)->isVisible(), visible.at(i));
            QVERIFY(!bar.tabButton(i)->isChecked());
        }
    }

    void propertyIsDesignable()
    {
        // Forms set the captions through the property system as well.
        TabBarForm bar(nullptr);
        // setProperty returns true only for a property declared in the class; an undeclared name
        // would merely become a dynamic property and return false.
        QVERIFY(bar.setProperty("tabLst", QStringList {"a", "--b"}));
        QCOMPARE(bar.count(), 2);
        QVERIFY(!bar.isTabVisible(1));
    }

    void heightsFollowRowHeight()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B"});
        // With a row height of 40 the tabs are 42 high. Minimum and maximum are both checked
        // below, as together they fix the height.
        const int h = bar.rowHeight() + 2;
        QCOMPARE(bar.rowHeight(),
                 TabBarForm::rowHeightForScreenWidth(
                     QGuiApplication::primaryScreen()->geometry().width()));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(bar.tabButton(i)->button()->height(), h);
            QCOMPARE(bar.tabButton(i)->button()->minimumHeight(), h);
            QCOMPARE(bar.tabButton(i)->button()->maximumHeight(), h);
            // The whole tab is as high as its button: the caption is not cut.
            QCOMPARE(bar.tabButton(i)->height(), h);
            QCOMPARE(bar.tabSeparator(i)->minimumHeight(), h);
            QCOMPARE(bar.tabSeparator(i)->maximumWidth(), 2);
            QCOMPARE(bar.tabSeparator(i)->frameShape(), QFrame::VLine);
        }
    }

    void rowHeightByScreenWidth_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("rowHeight");
        // The rows sit on both sides of each limit: above 3000 gives 50, above 1600 gives 40, from
        // 1280 gives 30 and anything less 25. Note that 1600 belongs to the lower step but 1280 to
        // the upper one.
        QTest::newRow("3840") << 3840 << 50;
        QTest::newRow("3001") << 3001 << 50;
        QTest::newRow("3000") << 3000 << 40;
        QTest::newRow("1920") << 1920 << 40;
        QTest::newRow("1601") << 1601 << 40;
        QTest::newRow("1600") << 1600 << 30;
        QTest::newRow("1280") << 1280 << 30;
        QTest::newRow("1279") << 1279 << 25;
        QTest::newRow("800") << 800 << 25;
    }

    void rowHeightByScreenWidth()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, rowHeight);
        QCOMPARE(TabBarForm::rowHeightForScreenWidth(screenWidth), rowHeight);
    }

    void layoutWrapsAndClosesGaps()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"One", "--Two", "Three", "Four"});
        // Wide enough for all tabs on one row, which gives the reference positions for the
        // narrower widths below.
        bar.resize(2000, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        paint(bar);

        const int row = bar.rowHeight();
        BtnForm *b0 = bar.tabButton(0);
        BtnForm *b2 = bar.tabButton(2);
        BtnForm *b3 = bar.tabButton(3);
        QFrame *s0 = bar.tabSeparator(0);
        QFrame *s2 = bar.tabSeparator(2);
        QCOMPARE(b0->pos(), QPoint(2, 2));
        // Tab, separator and next tab are 2 pixels apart. With a button 50 wide and a separator 2
        // wide, the separator starts at 54 and the next tab at 58.
        QCOMPARE(s0->pos(), QPoint(2 + b0->width() + 2, 2));
        // The hidden tab takes no room.
        const int x2 = s0->x() + s0->width() + 2;
        QCOMPARE(b2->pos(), QPoint(x2, 2));
        QCOMPARE(s2->pos(), QPoint(x2 + b2->width() + 2, 2));
        const int x3 = s2->x() + s2->width() + 2;
        QCOMPARE(b3->pos(), QPoint(x3, 2));
        // The bar sets its own height while painting: 42 for one row of height 40 and 84 for two,
        // with the second row starting at 44.
        QCOMPARE(bar.height(), 2 + row);

        // Narrow enough that tab 3 (with its separator) reaches the edge: it
        // starts the second row.
        const int fits3 = x3 + b3->width() + 2 + bar.tabSeparator(3)->width() + 2;
        // The right edge has to stay strictly below the bar's width. With x3 at 120, a button of
        // 50 and a separator of 2, fits3 is 176: a bar 176 wide wraps the tab and one 177 wide
        // does not.
        bar.resize(fits3, bar.height());
        paint(bar);
        QCOMPARE(b3->pos(), QPoint(2, 2 + row + 2));
        QCOMPARE(bar.height(), 2 + row + 2 + row);
        // One pixel wider and it fits on the first row again.
        bar.resize(fits3 + 1, bar.height());
        paint(bar);
        QCOMPARE(b3->pos(), QPoint(x3, 2));
        QCOMPARE(bar.height(), 2 + row);

        // Showing the hidden tab pushes the others along.
        bar.setTabVisible(1, true);
        paint(bar);
        QVERIFY(bar.tabButton(1)->isVisible());
        QVERIFY(bar.tabSeparator(1)->isVisible());
        // The tab takes the place its right neighbour held, so it keeps its list position and is
        // not appended at the end.
        QCOMPARE(bar.tabButton(1)->pos(), QPoint(x2, 2));
        QVERIFY(b2->x() > x2);
    }

    void firstTabWiderThanBar()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A rather long caption"});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Half the tab's width, so that no row can hold it.
        bar.resize(bar.tabButton(0)->width() / 2, 30);
        paint(bar);
        // The wrapping rule applies to the first tab as well: it moves to the second row and
        // leaves the first one empty. With a row height of 40 it sits at y 44 and the bar is 84
        // high. It is not moved on again, although it does not fit there either.
        QCOMPARE(bar.tabButton(0)->pos(), QPoint(2, bar.rowHeight() + 4));
        QCOMPARE(bar.height(), bar.rowHeight() + 4 + bar.rowHeight());
    }

    void clickChecksOneTab()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B", "C"});
        bar.resize(600, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        paint(bar);
        QSignalSpy spy(&bar, &TabBarForm::idxChanged);

        // QTEST_QPA_MOUSE_HANDLING sends clicks through the native window at mapped coordinates.
        // The window must therefore exist and the tabs must be laid out, or the click would miss
        // its button.
        QTest::mouseClick(bar.tabButton(0)->button(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QVERIFY(bar.tabButton(0)->isChecked());

        QTest::mouseClick(bar.tabButton(2)->button(), Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QVERIFY(!bar.tabButton(0)->isChecked());
        QVERIFY(bar.tabButton(2)->isChecked());

        // The checked tab clicked again stays checked and reports again.
        QTest::mouseClick(bar.tabButton(2)->button(), Qt::LeftButton);
        // Three clicks, three signals: idxChanged reports each click, not only a change of tab, so
        // a receiver must cope with the same index twice in a row.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QVERIFY(bar.tabButton(2)->isChecked());
    }

    void setCurrentIndexChecksWithoutUnchecking()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B", "--C"});
        bar.resize(600, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        paint(bar);
        QSignalSpy spy(&bar, &TabBarForm::idxChanged);
        // Gives tab 0 its check and the spy its first signal, so the call below accounts for the
        // second.
        QTest::mouseClick(bar.tabButton(0)->button(), Qt::LeftButton);
        // A hidden tab can be chosen this way; tab 0 keeps its check.
        bar.setCurrentIndex(2);
        // Choosing a tab from code emits idxChanged just as a click does.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QVERIFY(bar.tabButton(0)->isChecked());
        QVERIFY(bar.tabButton(2)->isChecked());
        QVERIFY(!bar.tabButton(1)->isChecked());
        // The next click sorts it out.
        QTest::mouseClick(bar.tabButton(1)->button(), Qt::LeftButton);
        // Two tabs were checked before this click and both are cleared, so a click unchecks every
        // other tab and not just the one chosen last.
        QVERIFY(!bar.tabButton(0)->isChecked());
        QVERIFY(bar.tabButton(1)->isChecked());
        QVERIFY(!bar.tabButton(2)->isChecked());
    }

    void setTabText()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B"});
        bar.setTabText(1, QStringLiteral("B"));
        QCOMPARE(bar.tabButton(1)->text(), QStringLiteral("B"));
        // No "--" handling here: the caption shows as given.
        bar.setTabText(1, QStringLiteral("--Neu"));
        QCOMPARE(bar.tabButton(1)->button()->text(), QStringLiteral("--Neu"));
        QVERIFY(bar.isTabVisible(1));
        // The new text goes to the button only; the stored list keeps the captions from setTabLst.
        QCOMPARE(bar.getTabLst(), (QStringList {"A", "B"}));
    }

    void setTabVisibleSameStateDoesNothing()
    {
        // The handler is global to the process. The results are copied and the old handler is
        // restored before the first check, because a failing QVERIFY returns from the function at
        // once and would leave collectDebug installed.
        const QtMessageHandler old = qInstallMessageHandler(collectDebug);
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "--B"});
        // Drops whatever building the tabs may have logged, so that only the setTabVisible calls
        // count.
        g_debugLines.clear();
        bar.setTabVisible(0, true);
        bar.setTabVisible(1, false);
        const QStringList quiet = g_debugLines;
        bar.setTabVisible(1, true);
        const QStringList shown = g_debugLines;
        qInstallMessageHandler(old);

        QVERIFY2(quiet.isEmpty(), qPrintable(quiet.join('|')));
        // One real change gives exactly one line, which also proves that the trace category is on;
        // without it the empty list above would prove nothing.
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().contains(QStringLiteral("setTabVisble")));
        QVERIFY(shown.first().contains(QStringLiteral("true")));
        QVERIFY(bar.isTabVisible(1));
    }

    void indexesAreChecked()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B"});
        QSignalSpy spy(&bar, &TabBarForm::idxChanged);
        // Just below the range, equal to the count, and far beyond it. The setters must leave the
        // bar as it was and the getters return null.
        for (int bad : {-1, 2, 100}) {
            bar.setCurrentIndex(bad);
            bar.setTabText(bad, QStringLiteral("X"));
            bar.setTabVisible(bad, false);
            QVERIFY(!bar.tabButton(bad));
            QVERIFY(!bar.tabSeparator(bad));
        }
        QCOMPARE(spy.count(), 0);
        QCOMPARE(shownTexts(bar), (QStringList {"A", "B"}));
    }

    void settingListAgainRebuilds()
    {
        TabBarForm bar(nullptr);
        bar.setTabLst({"A", "B", "C"});
        bar.setTabLst({"X", "--Y"});
        // Widgets released with deleteLater stay children until their deferred delete is handled.
        // Running those events here lets the child counts below see only the new tabs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bar.count(), 2);
        QCOMPARE(bar.findChildren<BtnForm *>().size(), 2);
        // Only direct children are counted, so frames nested inside a tab do not add to the
        // separators.
        QCOMPARE(bar.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
        QCOMPARE(shownTexts(bar), (QStringList {"X", "Y"}));
        QVERIFY(!bar.isTabVisible(1));
        QVERIFY(!bar.isTabVisible(2));
        QSignalSpy spy(&bar, &TabBarForm::idxChanged);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::mouseClick(bar.tabButton(0)->button(), Qt::LeftButton);
        // A single signal for one click shows that the rebuild left no second connection behind.
        QCOMPARE(spy.count(), 1);
    }
};

int main(int argc, char **argv)
{
    // The bar's debug lines are part of what is checked here: the program's
    // trace category, off by default, is switched on for this process.
    qputenv("QT_LOGGING_RULES", "gasecu.trace.debug=true");
    // Qt reads the logging rules from the environment while the application object is set up, so
    // the variable has to be set before this line.
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestTabBar test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tabbar.moc"
