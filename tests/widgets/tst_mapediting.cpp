// Editing in the calibration-map editor: selection by mouse, keys and menu,
// change requests per map kind with their clamps, where the written bytes
// land, the undo history with the host's undo and redo, and the clipboard.

#include "MapEditorFixture.h"
#include "ModalAnswer.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>

using CellList = QList<quint8>;

class TestMapEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void dragSelectsTowardTheEnd();
    void selectionSteps_data();
    void selectionSteps();
    void returnAndDoubleClickOpenTheDialog();
    void rightClickShowsTheMenu();

    void change_data();
    void change();
    void runsLandInPlace_data();
    void runsLandInPlace();
    void noChangeWithoutShownSelection();
    void notANumberIsNoChange();

    void historyIsCapped();
    void undoRedoThroughTheMenu();
    void newChangeDropsTheUndoneChanges();

    void copy();
    void paste_data();
    void paste();
    void refusedPaste_data();
    void refusedPaste();
    void pasteUndoesCellByCell();
    void snapshotTextSelectsNothing();
};

// QTest calls this before every test function and again before every data row.
void TestMapEditing::init()
{
    // The clipboard belongs to the whole application, so text left by one test would otherwise
    // still be there for the next.
    QGuiApplication::clipboard()->clear();
}

void TestMapEditing::dragSelectsTowardTheEnd()
{
    MapEditorFixture f;
    f.create(0);
    f.drag(5, 5, 3, 3);
    // The order of the list matters, not just its contents: it starts at the pressed cell, 5 * 12
    // + 5 = 65, and runs toward the release, so both rows and lines count down here.
    QCOMPARE(f.editor->selectedCells(), CellList({65, 64, 63, 53, 52, 51, 41, 40, 39}));
    QVERIFY(f.editor->isSelectionShown());

    // A press alone selects its cell, still unshown on a new editor.
    f.create(0);
    QTest::mousePress(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(7, 2));
    QCOMPARE(f.editor->selectedCells(), CellList({86}));
    QVERIFY(!f.editor->isSelectionShown());
    QTest::mouseRelease(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(7, 2));
    QVERIFY(f.editor->isSelectionShown());

    // Releasing outside the grid keeps what the drag selected.
    f.drag(0, 0, 1, 1);
    QTest::mousePress(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(0, 0));
    f.moveTo(f.editor, f.cellCentre(1, 1));
    QTest::mouseRelease(f.editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The release point lies outside the data cells, so the selection must still be the 2 x 2
    // block reached by the last move.
    QCOMPARE(f.editor->selectedCells(), CellList({0, 1, 12, 13}));
}

void TestMapEditing::selectionSteps_data()
{
    QTest::addColumn<QPoint>("from"); // line, row of the drag's start
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("step"); // a menu action's text, or a key
    QTest::addColumn<CellList>("cells");

    QTest::newRow("enlarge") << QPoint(2, 2) << QPoint(2, 3) << "Enlarge selection"
                             << CellList({13, 14, 15, 16, 25, 26, 27, 28, 37, 38, 39, 40});
    // Sides already at the border stay there, so only the line below and the row to the right are
    // added.
    QTest::newRow("enlarge at the edge")
        << QPoint(0, 0) << QPoint(0, 0) << "Enlarge selection" << CellList({0, 1, 12, 13});
    QTest::newRow("enlarge an upward selection")
        << QPoint(3, 3) << QPoint(2, 3) << "Enlarge selection"
        << CellList({50, 51, 52, 38, 39, 40, 26, 27, 28, 14, 15, 16});
    CellList rows;
    for (int n = 24; n < 48; ++n)
        rows.append(quint8(n));
    QTest::newRow("to row") << QPoint(2, 3) << QPoint(3, 5) << "Enlarge selection to row" << rows;
    CellList leftRows;
    for (int line = 2; line <= 3; ++line) {
        for (int row = 11; row >= 0; --row)
            leftRows.append(quint8(line * 12 + row));
    }
    // The widened selection keeps the drag's direction, so each line is listed from row 11 back to
    // row 0.
    QTest::newRow("to row, leftward")
        << QPoint(2, 5) << QPoint(3, 3) << "Enlarge selection to row" << leftRows;
    CellList upColumns;
    for (int line = 11; line >= 0; --line) {
        upColumns.append(quint8(line * 12 + 3));
        upColumns.append(quint8(line * 12 + 2));
    }
    // The lines are widened to 11 down to 0 because the drag went upward, and each line gives row
    // 3 before row 2 because it went leftward.
    QTest::newRow("to column, upward and leftward")
        << QPoint(3, 3) << QPoint(2, 2) << "Enlarge selection to column" << upColumns;
    // The direction actions extend the selection and keep its start: cell 52 stays and 52 + 12 =
    // 64 joins it.
    QTest::newRow("down") << QPoint(4, 4) << QPoint(4, 4) << "Down" << CellList({52, 64});
    QTest::newRow("up past the first line")
        << QPoint(0, 4) << QPoint(0, 4) << "Up" << CellList({4});
    QTest::newRow("left") << QPoint(4, 4) << QPoint(4, 4) << "Left" << CellList({52, 51});
    QTest::newRow("right past the last row")
        << QPoint(1, 11) << QPoint(1, 11) << "Right" << CellList({23});
    QTest::newRow("shift+down") << QPoint(4, 4) << QPoint(5, 4) << "Shift+Down"
                                << CellList({52, 64, 76});
    QTest::newRow("shift+up") << QPoint(4, 4) << QPoint(4, 4) << "Shift+Up" << CellList({52, 40});
    // Moving the end back toward the start shrinks the selection: cells 52 and 53 become 52 alone.
    QTest::newRow("shift+left") << QPoint(4, 4) << QPoint(4, 5) << "Shift+Left" << CellList({52});
    QTest::newRow("shift+right") << QPoint(4, 4) << QPoint(4, 4) << "Shift+Right"
                                 << CellList({52, 53});
    CellList all;
    for (int n = 0; n < 144; ++n)
        all.append(quint8(n));
    QTest::newRow("select all") << QPoint(4, 4) << QPoint(4, 4) << "Select All" << all;
}

void TestMapEditing::selectionSteps()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, step);
    QFETCH(CellList, cells);

    MapEditorFixture f;
    f.create(0);
    f.drag(from.x(), from.y(), to.x(), to.y());
    // Steps with the "Shift+" prefix are sent as key presses, and every other step is the text of
    // a menu action. A new key name must be added to the chain below, since an unknown one ends up
    // as Right.
    if (step.startsWith("Shift+")) {
        const QString key = step.mid(6);
        const Qt::Key k = key == "Up" ? Qt::Key_Up
            : key == "Down"           ? Qt::Key_Down
            : key == "Left"           ? Qt::Key_Left
                                      : Qt::Key_Right;
        QTest::keyClick(f.editor, k, Qt::ShiftModifier);
    } else {
        QAction *action = f.menuAction(step);
        // Stops the row here if the text matches no action, instead of triggering through a null
        // pointer.
        QVERIFY(action);
        action->trigger();
    }
    QCOMPARE(f.editor->selectedCells(), cells);
    QVERIFY(f.editor->isSelectionShown());
}

void TestMapEditing::returnAndDoubleClickOpenTheDialog()
{
    MapEditorFixture f;
    f.create(0);
    // Nothing has been selected yet, so Return has nothing to edit and the dialog stays closed.
    QTest::keyClick(f.editor, Qt::Key_Return);
    QVERIFY(!f.editor->valueDialog()->isVisible());

    f.click(2, 2);
    // Even with a selection shown, Enter on the keypad does not open the dialog; only the main
    // Return key does, as checked next.
    QTest::keyClick(f.editor, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!f.editor->valueDialog()->isVisible());
    QTest::keyClick(f.editor, Qt::Key_Return);
    QVERIFY(f.editor->valueDialog()->isVisible());
    // The dialog has to be closed first, or its visibility after the double click would prove
    // nothing.
    f.editor->valueDialog()->close();

    // The double click must select its own cell, 9 * 12 + 1 = 109, replacing the earlier
    // selection, before the dialog opens.
    QTest::mouseDClick(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(9, 1));
    QVERIFY(f.editor->valueDialog()->isVisible());
    QCOMPARE(f.editor->selectedCells(), CellList({109}));
    QVERIFY(f.editor->isSelectionShown());
    f.editor->valueDialog()->close();
}

void TestMapEditing::rightClickShowsTheMenu()
{
    MapEditorFixture f;
    f.create(0);
    QStringList shown;
    ModalAnswer answer([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
                       [&shown](QWidget *menu) {
                           for (QAction *action : menu->actions())
                               shown.append(action->text());
                           menu->close();
                           return QString();
                       });
    const QPoint at = f.cellCentre(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.editor->mapToGlobal(at));
    QCoreApplication::sendEvent(f.editor, &event);
    QVERIFY2(answer.done(), qPrintable(answer.failure()));
    QCOMPARE(shown,
             QStringList({"Copy", "Paste", "Undo", "Redo", "Enlarge selection",
                          "Enlarge selection to row", "Enlarge selection to column", "Select All",
                          "Up", "Down", "Left", "Right"}));
}

void TestMapEditing::change_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("before"); // raw element as stored
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("amount"); // in display units (or percent)
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("shown");

    QTest::newRow("gain: set") << 0 << 100 << 1 << 77.0 << 77 << "77";
    QTest::newRow("gain: add") << 0 << 100 << 2 << 5.0 << 105 << "105";
    QTest::newRow("gain: set above 255") << 0 << 100 << 1 << 300.0 << 255 << "255";
    QTest::newRow("gain: add below 0") << 0 << 100 << 2 << -200.0 << 0 << "0";
    QTest::newRow("gain: percent -100") << 0 << 100 << 3 << -100.0 << 0 << "0";
    QTest::newRow("gain: percent 50") << 0 << 100 << 3 << 50.0 << 150 << "150";
    // Half of 101 is 50.5, which is stored as 51.
    QTest::newRow("gain: half rounds up") << 0 << 101 << 3 << -50.0 << 51 << "51";
    QTest::newRow("ratio: clamp at 240") << 1 << 100 << 1 << 250.0 << 240 << "240";
    QTest::newRow("ratio: add tenths") << 1 << 100 << 2 << 1.5 << 102 << "102";
    // Plain rounding would turn 0.6 into 1, but for this kind a value below 1 is stored as 0.
    QTest::newRow("rail gain: below 1 is 0") << 2 << 100 << 1 << 0.6 << 0 << "0";
    QTest::newRow("rail gain: set") << 2 << 100 << 1 << 1.6 << 2 << "2";
    // The shown value is (raw - 60) / 10, so 20.0 would need raw 260. One byte ends at 255, which
    // shows as 19.5.
    QTest::newRow("crank: set 20 clamps") << 3 << 100 << 1 << 20.0 << 255 << "19.5";
    QTest::newRow("crank: set 2.5") << 3 << 100 << 1 << 2.5 << 85 << "2.5";
    // The percentage applies to the shown value, not the raw one: raw 200 shows 14.0, and minus
    // 100 percent gives 0.0, which is raw 60 and not raw 0.
    QTest::newRow("crank: percent -100") << 3 << 200 << 3 << -100.0 << 60 << "0.0";
    // Raw 100 shows 4.0; less 1.5 that is 2.5, stored as 25 + 60 = 85.
    QTest::newRow("crank: add -1.5") << 3 << 100 << 2 << -1.5 << 85 << "2.5";
    // Stored in thousandths with a floor of 50, so 0.01, which would be raw 10, becomes 50.
    QTest::newRow("residual: set 0.01 clamps") << 4 << 1000 << 1 << 0.01 << 50 << "0.050";
    QTest::newRow("residual: percent -100") << 4 << 1000 << 3 << -100.0 << 50 << "0.050";
    QTest::newRow("residual: add") << 4 << 1000 << 2 << 0.123 << 1123 << "1.123";
    QTest::newRow("residual: above 20000") << 4 << 1000 << 1 << 25.0 << 20000 << "20.000";
    QTest::newRow("rail simulation: clamp 250") << 5 << 100 << 1 << 251.0 << 250 << "250";
    QTest::newRow("rail simulation: below 1") << 5 << 100 << 1 << 0.6 << 0 << "0";
    QTest::newRow("correction: set") << 6 << 100 << 1 << 1.23 << 123 << "1.23";
    QTest::newRow("correction: add") << 6 << 123 << 2 << 0.01 << 124 << "1.24";
    QTest::newRow("correction: percent") << 6 << 100 << 3 << 10.0 << 110 << "1.10";
    // 2.555 in hundredths is 255.5, which may not pass the byte's limit of 255.
    QTest::newRow("correction 2: clamp") << 7 << 100 << 1 << 2.555 << 255 << "2.55";
    QTest::newRow("load B1: set") << 8 << 100 << 1 << 12.0 << 12 << "12";
    QTest::newRow("load B2: add") << 9 << 100 << 2 << 1.0 << 101 << "101";
    // Stored in thousandths but shown with two decimals, so raw 12500 reads 12.50.
    QTest::newRow("fuel time: set 12.5") << 11 << 0 << 1 << 12.5 << 12500 << "12.50";
    QTest::newRow("fuel time: above 50") << 10 << 0 << 1 << 60.0 << 50000 << "50.00";
    QTest::newRow("fuel time: below 0") << 10 << 1000 << 2 << -5.0 << 0 << "0.00";
    QTest::newRow("learned gain: add at the top") << 12 << 255 << 2 << 1.0 << 255 << "255";
}

void TestMapEditing::change()
{
    QFETCH(int, kind);
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(double, amount);
    QFETCH(int, after);
    QFETCH(QString, shown);

    MapEditorFixture f;
    f.create(kind);
    f.fillRaw(before);
    f.editor->updateMapValue(1);
    f.click(6, 7);
    const int cell = 6 * 12 + 7;
    f.editor->changeValue(type, amount * MapKindInfo::amountFactor(kind));

    QCOMPARE(f.raw(cell), after);
    QCOMPARE(f.cellText(cell), shown);
    // Nothing else moved.
    QCOMPARE(f.raw(cell - 1), before);
    QCOMPARE(f.raw(cell + 1), before);

    // Undo stores again what was stored before, redo the change.
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.raw(cell), before);
    f.host.on_m_Map0Right_Btn_clicked();
    QCOMPARE(f.raw(cell), after);
}

void TestMapEditing::runsLandInPlace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // Selections made up, left or both list their cells in descending order, while the bytes still
    // have to land at ascending places.
    QTest::newRow("one byte, 3 x 3 up and left") << 0 << QPoint(5, 5) << QPoint(3, 3);
    QTest::newRow("one byte, a whole line leftward") << 0 << QPoint(2, 11) << QPoint(2, 0);
    QTest::newRow("one byte, a column upward") << 0 << QPoint(3, 4) << QPoint(1, 4);
    QTest::newRow("two bytes, four rightward") << 4 << QPoint(0, 0) << QPoint(0, 3);
    QTest::newRow("two bytes, four leftward") << 4 << QPoint(7, 8) << QPoint(7, 5);
    QTest::newRow("two bytes, 2 x 7 down and right") << 10 << QPoint(10, 4) << QPoint(11, 10);
    QTest::newRow("two bytes, 3 x 3 up and left") << 11 << QPoint(5, 5) << QPoint(3, 3);
}

void TestMapEditing::runsLandInPlace()
{
    QFETCH(int, kind);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    // Every cell holds its own number, so a byte written to the wrong place
    // or in the wrong order shows.
    MapEditorFixture f;
    f.create(kind);
    // For two-byte kinds the base gives a high byte of 0x12 while the low byte runs from 0x00 to
    // 0x8F, so swapped bytes show up. One-byte kinds hold 0 to 143, which leaves room to add 1
    // without clamping.
    const qint32 base = f.info().size == 2 ? 0x1200 : 0;
    for (int n = 0; n < MapKindInfo::CellCount; ++n)
        f.setRaw(n, base + n);
    f.editor->updateMapValue(1);
    f.drag(from.x(), from.y(), to.x(), to.y());
    const CellList selected = f.editor->selectedCells();
    // With nothing selected the loop below would expect every cell unchanged and pass without
    // testing a write.
    QVERIFY(!selected.isEmpty());

    // An add of one raw step to every selected cell.
    const double step = MapKindInfo::rawFromShown(f.info().mapVar, 1.0)
        - MapKindInfo::rawFromShown(f.info().mapVar, 0.0);
    // The difference above is the number of raw steps in one display unit, with any constant
    // offset cancelled out. Its inverse is the display amount of a single raw step: with 1000
    // steps to the unit, 0.001.
    f.editor->changeValue(2, MapKindInfo::amountFactor(kind) / step);

    for (int n = 0; n < MapKindInfo::CellCount; ++n) {
        // Checks all 144 cells, so that a stray byte far from the selection is found as well.
        const qint32 want = base + n + (selected.contains(quint8(n)) ? 1 : 0);
        QVERIFY2(f.raw(n) == want,
                 qPrintable(QString("cell %1: %2, want %3").arg(n).arg(f.raw(n)).arg(want)));
    }
}

void TestMapEditing::noChangeWithoutShownSelection()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(10);
    f.editor->updateMapValue(1);
    // The button is still down: the pressed cell is not shown as selected.
    QTest::mousePress(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(1, 1));
    f.editor->changeValue(1, 99);
    QTest::mouseRelease(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(1, 1));
    // The request made while the button was down must have been dropped, not kept until the
    // release: cell 13 still holds 10.
    QCOMPARE(f.raw(13), 10);
    // Once shown, the same request changes it.
    f.editor->changeValue(1, 99);
    QCOMPARE(f.raw(13), 99);
}

void TestMapEditing::notANumberIsNoChange()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(10);
    f.editor->updateMapValue(1);
    f.click(0, 0);
    for (double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // Set, add and percent each have to refuse the value, since each computes its result in
        // its own way.
        for (int type : {1, 2, 3})
            f.editor->changeValue(type, v);
    }
    QCOMPARE(f.raw(0), 10);
    // A refused request must not leave a history entry either, or a later undo would step through
    // a change that never happened.
    QVERIFY(!f.editor->restoreHistory(0, 2));
}

void TestMapEditing::historyIsCapped()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(0);
    f.editor->updateMapValue(1);
    f.click(0, 0);
    // The counter stays below 200, so change i sets the value i over i - 1 and the values in the
    // history tell which change an entry belongs to.
    for (int i = 0; i < 150; ++i)
        f.editor->changeValue(1, i % 200);
    // Index 0 is the newest entry and 98 the oldest one kept, so 99 and -1 are out of range; 0 is
    // refused as the second argument. None of these calls may write, which is why the cell still
    // holds 149.
    QVERIFY(!f.editor->restoreHistory(99, 2));
    QVERIFY(!f.editor->restoreHistory(-1, 2));
    QVERIFY(!f.editor->restoreHistory(0, 0));
    QCOMPARE(f.raw(0), 149);
    // The oldest kept entry is change 51 (set 51, from 50).
    QVERIFY(f.editor->restoreHistory(98, 2));
    QCOMPARE(f.raw(0), 50);
}

void TestMapEditing::undoRedoThroughTheMenu()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(0);
    f.editor->updateMapValue(1);
    QAction *undo = f.menuAction("Undo");
    QAction *redo = f.menuAction("Redo");
    QVERIFY(undo && redo);
    QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(redo->shortcut(), QKeySequence("Ctrl+Y"));

    // Each change goes to a cell of its own, so the first three raw values show exactly which
    // changes are in force.
    f.click(0, 0);
    f.editor->changeValue(1, 10);
    f.click(0, 1);
    f.editor->changeValue(1, 20);
    f.click(0, 2);
    f.editor->changeValue(1, 30);

    undo->trigger();
    undo->trigger();
    // Two undos move the index from -1 over 0 to 1: the changes to 30 and 20 are taken back and 10
    // remains.
    QCOMPARE(f.host.undoIndex(), 1);
    QCOMPARE(f.allRaw().mid(0, 3), QVector<qint32>({10, 0, 0}));
    // Undo restores the entry's selection.
    QCOMPARE(f.editor->selectedCells(), CellList({1}));

    // Redo puts back the change at the current index, the 20 in cell 1, and then moves the index
    // toward the newest, from 1 to 0.
    redo->trigger();
    QCOMPARE(f.host.undoIndex(), 0);
    QCOMPARE(f.allRaw().mid(0, 3), QVector<qint32>({10, 20, 0}));

    // Beyond the oldest change nothing is written and the position stays.
    for (int i = 0; i < 4; ++i)
        undo->trigger();
    // Of the four undos only two find an entry, taking the index from 0 to 2, the last of three
    // entries.
    QCOMPARE(f.host.undoIndex(), 2);
    QCOMPARE(f.allRaw().mid(0, 3), QVector<qint32>({0, 0, 0}));
    // Three redos bring everything back; the other two run at index -1 and must change nothing.
    for (int i = 0; i < 5; ++i)
        redo->trigger();
    QCOMPARE(f.host.undoIndex(), -1);
    QCOMPARE(f.allRaw().mid(0, 3), QVector<qint32>({10, 20, 30}));
}

void TestMapEditing::newChangeDropsTheUndoneChanges()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(0);
    f.editor->updateMapValue(1);
    QSignalSpy reset(f.editor, &mapWidget::redoBranchDiscarded);

    f.click(0, 0);
    f.editor->changeValue(1, 10); // A
    f.editor->changeValue(1, 20); // B
    f.editor->changeValue(1, 30); // C
    // Plain changes with nothing undone have no redo branch to discard, so the signal stays
    // silent.
    QCOMPARE(reset.count(), 0);
    // On the host, the left button undoes and the right button redoes.
    f.host.on_m_Map0Left_Btn_clicked();
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.raw(0), 10);
    QCOMPARE(f.host.undoIndex(), 1);

    f.editor->changeValue(1, 40); // D, replacing the undone B and C
    // The signal comes once for the whole branch, not once for each dropped change, and the host's
    // index is back at -1 afterwards. Were it left at 1, the next undo would start from the wrong
    // entry.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.host.undoIndex(), -1);
    QCOMPARE(f.raw(0), 40);

    // Redo has nothing to bring back over D.
    f.host.on_m_Map0Right_Btn_clicked();
    QCOMPARE(f.raw(0), 40);
    // Undo takes back exactly D, then A.
    f.host.on_m_Map0Left_Btn_clicked();
    // D was made over the 10 that A had set, so undoing it gives 10 and not the 20 or 30 of the
    // dropped changes.
    QCOMPARE(f.raw(0), 10);
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.raw(0), 0);
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.raw(0), 0);
    // A and D are the only entries left, so the third undo finds nothing and the index stays at 1.
    QCOMPARE(f.host.undoIndex(), 1);
    // Redo walks forward again: A, then D.
    f.host.on_m_Map0Right_Btn_clicked();
    QCOMPARE(f.raw(0), 10);
    f.host.on_m_Map0Right_Btn_clicked();
    QCOMPARE(f.raw(0), 40);
    QCOMPARE(f.host.undoIndex(), -1);
}

void TestMapEditing::copy()
{
    MapEditorFixture f;
    f.create(3);
    // Raw 60 + n shows as n / 10, so each cell's text tells its number: cell 22 reads 2.2. The
    // highest raw value, 203, still fits one byte.
    for (int n = 0; n < MapKindInfo::CellCount; ++n)
        f.setRaw(n, 60 + n);
    f.editor->updateMapValue(1);

    // Nothing highlighted: an empty text.
    QGuiApplication::clipboard()->setText("old");
    f.image();
    QTest::keyClick(f.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());

    f.drag(1, 10, 2, 11);
    f.image();
    QTest::keyClick(f.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("2.2 2.3 \n3.4 3.5 \n"));

    // Select All shows what it selects, so Copy takes the whole map.
    f.menuAction("Select All")->trigger();
    f.image();
    f.menuAction("Copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), f.editor->getMapText());
}

void TestMapEditing::paste_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<QVector<qint32>>("values");

    // Only rows 10 and 11 are left to the right of the anchor, so 3 and 6 fall away and must not
    // wrap into the next line.
    QTest::newRow("two lines at row 10, the rest dropped")
        << QPoint(0, 10) << "1 2 3\n4 5 6\n"
        << CellList({10, 11, 22, 23}) << QVector<qint32>({1, 2, 4, 5});
    QTest::newRow("spreadsheet text with tabs and CR LF")
        << QPoint(3, 3) << "7\t8\r\n9\t10\r\n"
        << CellList({39, 40, 51, 52}) << QVector<qint32>({7, 8, 9, 10});
    // An empty line uses up no grid line: 13 goes to cell 12, directly below 11, despite the gap
    // in the text.
    QTest::newRow("empty lines and values skipped")
        << QPoint(0, 0) << "\n\n  11   12 \n\n13\n"
        << CellList({0, 1, 12}) << QVector<qint32>({11, 12, 13});
    QTest::newRow("lines beyond the last dropped")
        << QPoint(10, 0) << "1\n2\n3\n"
        << CellList({120, 132}) << QVector<qint32>({1, 2});
    // Pasted values pass the same limits as a change request: 300 becomes 255, -4 becomes 0 and
    // 7.5 rounds up to 8.
    QTest::newRow("values clamped and rounded")
        << QPoint(0, 0) << "300 -4 7.5\n"
        << CellList({0, 1, 2}) << QVector<qint32>({255, 0, 8});
}

void TestMapEditing::paste()
{
    QFETCH(QPoint, anchor);
    QFETCH(QString, text);
    QFETCH(CellList, cells);
    QFETCH(QVector<qint32>, values);

    MapEditorFixture f;
    f.create(0);
    f.fillRaw(99);
    f.editor->updateMapValue(1);
    f.click(anchor.x(), anchor.y());
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(f.editor, Qt::Key_V, Qt::ControlModifier);

    // After the paste the selection covers exactly the cells that were written, whatever was
    // selected before.
    QCOMPARE(f.editor->selectedCells(), cells);
    QVERIFY(f.editor->isSelectionShown());
    for (int n = 0; n < MapKindInfo::CellCount; ++n) {
        const int k = cells.indexOf(quint8(n));
        // Cells outside the list must keep 99, so values that were dropped show up if they land
        // anywhere.
        QCOMPARE(f.raw(n), k >= 0 ? values[k] : 99);
    }
}

void TestMapEditing::refusedPaste_data()
{
    QTest::addColumn<QString>("text");
    // The bad word stands in the second line, so the text has to be checked in full before the
    // first value is written.
    QTest::newRow("a word") << "1 2\n3 x\n";
    // The word is the fourteenth value of a line with room for twelve: even a part that would be
    // dropped can make the text invalid.
    QTest::newRow("a word beyond the last row") << "1 2 3 4 5 6 7 8 9 10 11 12 13 oops\n";
    QTest::newRow("decimal comma") << "1,5\n";
    QTest::newRow("not a number") << "nan\n";
    QTest::newRow("infinite") << "1 inf\n";
    // The number is too large for a double, so it counts as invalid and is not clamped to 255.
    QTest::newRow("too large") << "1e999\n";
    QTest::newRow("unit attached") << "12ms\n";
}

void TestMapEditing::refusedPaste()
{
    QFETCH(QString, text);

    MapEditorFixture f;
    f.create(0);
    f.fillRaw(99);
    f.editor->updateMapValue(1);
    f.drag(0, 0, 0, 1);
    const QString before = f.editor->getMapText();

    QGuiApplication::clipboard()->setText(text);
    f.menuAction("Paste")->trigger();
    // A refusal is all or nothing: raw values, cell texts, selection and history are each checked
    // to be as before.
    QCOMPARE(f.allRaw(), QVector<qint32>(MapKindInfo::CellCount, 99));
    QCOMPARE(f.editor->getMapText(), before);
    QCOMPARE(f.editor->selectedCells(), CellList({0, 1}));
    QVERIFY(!f.editor->restoreHistory(0, 2));
    // The direct call refuses the same text and reports it by returning false.
    QVERIFY(!f.editor->setMapText(text, true));
}

void TestMapEditing::pasteUndoesCellByCell()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(50);
    f.editor->updateMapValue(1);
    f.click(4, 0);
    QVERIFY(f.editor->setMapText("1 2 3\n", true));
    QCOMPARE(f.allRaw().mid(48, 4), QVector<qint32>({1, 2, 3, 50}));

    // A paste leaves one history entry per cell, made from left to right, so the first undo takes
    // back the last cell, 50, and it takes three to undo the whole paste.
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.allRaw().mid(48, 4), QVector<qint32>({1, 2, 50, 50}));
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.allRaw().mid(48, 4), QVector<qint32>({1, 50, 50, 50}));
    f.host.on_m_Map0Left_Btn_clicked();
    QCOMPARE(f.allRaw().mid(48, 4), QVector<qint32>({50, 50, 50, 50}));
}

void TestMapEditing::snapshotTextSelectsNothing()
{
    MapEditorFixture f;
    f.create(0);
    f.fillRaw(5);
    f.editor->updateMapValue(1);
    QString text;
    for (int line = 0; line < 12; ++line)
        text += "1 2 3 4 5 6 7 8 9 10 11 12 \n";
    // Put back without writing: the cells show the text, the ECU keeps its values.
    QVERIFY(f.editor->setMapText(text, false));
    QCOMPARE(f.cellText(13), QString("2"));
    QCOMPARE(f.raw(13), 5);
    // Unlike a paste that writes, showing a text must leave nothing selected; otherwise the next
    // change request would write to the ECU starting from values it does not hold.
    QVERIFY(f.editor->selectedCells().isEmpty());

    // A change request now (the map page's step box, for one) touches nothing.
    f.editor->changeValue(2, 1);
    QCOMPARE(f.allRaw(), QVector<qint32>(MapKindInfo::CellCount, 5));
}

// Supplies main and the application object that widgets, menus and the clipboard need. The moc
// file has to be included after the class because its Q_OBJECT declaration lives in this source
// file and not in a header.
QTEST_MAIN(TestMapEditing)
#include "tst_mapediting.moc"
