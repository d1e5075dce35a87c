// The calibration-map editor's value dialog and breakpoint dialog.

#include "MapEditorFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {
// Finds the breakpoint table by its object name; cell() and edit() go through it, so that name has
// to match the dialog's.
QTableWidget *table(MapHeadChange *dlg)
{
    return dlg->findChild<QTableWidget *>("xyTab");
}

// Row 0 holds the X breakpoints and row 1 the Y breakpoints; the column is the breakpoint's index,
// 0 to 11.
QString cell(MapHeadChange *dlg, int row, int column)
{
    return table(dlg)->item(row, column)->text();
}

// Sets the item's text directly instead of typing into a cell editor, so any text reaches the
// dialog's own check on submit.
void edit(MapHeadChange *dlg, int row, int column, const QString &text)
{
    table(dlg)->item(row, column)->setText(text);
}

// A failed QVERIFY in here marks the test as failed but returns only from this helper; the calling
// test still runs on.
void click(QWidget *dlg, const char *button)
{
    QPushButton *b = dlg->findChild<QPushButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

// Drives two dialogs, one that changes map values and one that edits axis breakpoints, through
// their widgets as a user would. The value dialog is mostly tested alone, with its signal recorded
// by a spy, and once through the editor. The breakpoint dialog is reached through an editor: a
// test sets raw breakpoints in the fixture, shows the dialog, edits cells, submits or cancels, and
// then compares the raw values. The map kind passed at creation decides the axes and the scaling,
// so most expectations depend on it.
class TestMapDialogs : public QObject
{
    Q_OBJECT
private slots:
    void valueAccepted_data();
    void valueAccepted();
    void valueRefused_data();
    void valueRefused();
    void valueCancelled();
    void valueDialogChangesTheSelection();

    void breakpointsShown_data();
    void breakpointsShown();
    void untouchedSubmitWritesNothing();
    void changedCellsAreWritten();
    void badCellRefusesTheSubmit_data();
    void badCellRefusesTheSubmit();
    void breakpointCancelled();
    void activationMovesOn();
    void breakpointDialogGoesWithTheEditor();
};

// The expected amount is the typed number times the scale of the kind: 12.3 * 10 = 123 for kind 1,
// 0.015 * 1000 = 15 for kind 2, 2.55 * 100 = 255 for kind 7. Kinds 0 and 4 pass the number on as
// typed. The type is 1 for valTypeAbs, 2 for valTypeLine and 3 for valTypePercent.
void TestMapDialogs::valueAccepted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("amount");

    QTest::newRow("kind 1, tenths kept") << 1 << "12.3"
                                         << "valTypeLine" << 2 << 123.0;
    QTest::newRow("kind 2, thousandths") << 2 << "0.015"
                                         << "valTypeLine" << 2 << 15.0;
    QTest::newRow("kind 0 as typed") << 0 << "7"
                                     << "valTypeLine" << 2 << 7.0;
    QTest::newRow("kind 0, three digits kept") << 0 << "123"
                                               << "valTypeAbs" << 1 << 123.0;
    QTest::newRow("kind 7, hundredths kept") << 7 << "2.55"
                                             << "valTypeAbs" << 1 << 255.0;
    QTest::newRow("kind 6 percent") << 6 << "-12.5"
                                    << "valTypePercent" << 3 << -1250.0;
    QTest::newRow("kind 5 percent") << 5 << "10"
                                    << "valTypePercent" << 3 << 1000.0;
    QTest::newRow("kind 4 unscaled") << 4 << "0.123"
                                     << "valTypeAbs" << 1 << 0.123;
    QTest::newRow("blanks around") << 0 << " 5 "
                                   << "valTypeLine" << 2 << 5.0;
}

void TestMapDialogs::valueAccepted()
{
    QFETCH(int, kind);
    QFETCH(QString, input);
    QFETCH(QString, mode);
    QFETCH(int, type);
    QFETCH(double, amount);

    QWidget parent;
    MapChangeValue dlg(&parent);
    // This is the only place the dialog learns the kind, so the scaling of the amount hangs on
    // this call as well as the label.
    dlg.setRangeLabel(kind);
    QSignalSpy spy(&dlg, &MapChangeValue::changeValue);
    dlg.show();
    dlg.findChild<QRadioButton *>(mode)->setChecked(true);
    QLineEdit *in = dlg.findChild<QLineEdit *>("valInput");
    // Typed key by key, so a field that dropped or cut off characters would show up as a wrong
    // amount.
    QTest::keyClicks(in, input);
    click(&dlg, "pushButton");

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), type);
    // QCOMPARE compares doubles with a small relative tolerance, so a rounding error in the last
    // bits of a scaled amount does not fail the row.
    QCOMPARE(spy.at(0).at(1).toDouble(), amount);
    QVERIFY(!dlg.isVisible());
    // An accepted value is cleared, so the next showing starts with an empty field.
    QVERIFY(in->text().isEmpty());
    // The choice of mode stays for the next showing.
    QVERIFY(dlg.findChild<QRadioButton *>(mode)->isChecked());
}

void TestMapDialogs::valueRefused_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("a word") << "abc";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("unit attached") << "5%";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("not a number") << "nan";
    QTest::newRow("infinite") << "inf";
    QTest::newRow("beyond double") << "1e999";
}

void TestMapDialogs::valueRefused()
{
    QFETCH(QString, input);

    QWidget parent;
    MapChangeValue dlg(&parent);
    dlg.setRangeLabel(2);
    QSignalSpy spy(&dlg, &MapChangeValue::changeValue);
    dlg.show();
    QLineEdit *in = dlg.findChild<QLineEdit *>("valInput");
    QTest::keyClicks(in, input);
    click(&dlg, "pushButton");

    // A refusal has three parts: no signal, the dialog stays open and the input is kept.
    QCOMPARE(spy.count(), 0);
    QVERIFY(dlg.isVisible());
    // The text stays for correcting.
    QCOMPARE(in->text(), input);
}

void TestMapDialogs::valueCancelled()
{
    QWidget parent;
    MapChangeValue dlg(&parent);
    dlg.setRangeLabel(0);
    QCOMPARE(dlg.findChild<QLabel *>("label")->text(), QString("(0~255)"));
    QSignalSpy spy(&dlg, &MapChangeValue::changeValue);
    dlg.show();
    QTest::keyClicks(dlg.findChild<QLineEdit *>("valInput"), "12");
    // The field holds a number that would be accepted, so the missing signal is due to this button
    // and not to a refusal.
    click(&dlg, "pushButton_2");
    QCOMPARE(spy.count(), 0);
    QVERIFY(!dlg.isVisible());
}

void TestMapDialogs::valueDialogChangesTheSelection()
{
    MapEditorFixture f;
    f.create(6);
    f.fillRaw(100);
    f.editor->updateMapValue(1);
    // A double click on a cell is what opens the value dialog; the accepted value then applies to
    // that cell.
    QTest::mouseDClick(f.editor, Qt::LeftButton, Qt::NoModifier, f.cellCentre(2, 3));
    MapChangeValue *dlg = f.editor->valueDialog();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->windowModality(), Qt::ApplicationModal);
    dlg->findChild<QRadioButton *>("valTypeAbs")->setChecked(true);
    QTest::keyClicks(dlg->findChild<QLineEdit *>("valInput"), "1.55");
    click(dlg, "pushButton");
    // The cell in row 2, column 3 of a map twelve columns wide has index 2 * 12 + 3 = 27, and kind
    // 6 counts in hundredths, so 1.55 becomes 155. Index 26 is its left neighbour and must keep
    // the fill value.
    QCOMPARE(f.raw(27), 155);
    QCOMPARE(f.raw(26), 100);
}

// Raw values are whole numbers and the texts are scaled. Y is in thousandths for kinds 0 to 3 and
// 6 (1500 shows as 1.50) and in hundredths for kinds 5 and 12 (250 shows as 2.50). X is shown
// unscaled except for kind 6, where 10000 reads 100.00.
void TestMapDialogs::breakpointsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("yVar");
    QTest::addColumn<int>("xRaw");
    QTest::addColumn<int>("yRaw");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<QString>("yCaption");

    QTest::newRow("kind 0") << 0 << "Inj_Oil_Plus_Wide_Values" << 1500 << 1500 << "1500"
                            << "1.50"
                            << "T.inj";
    QTest::newRow("kind 0, beyond two digits")
        << 0 << "Inj_Oil_Plus_Wide_Values" << 800 << 12500 << "800"
        << "12.50"
        << "T.inj";
    // 2345 is 2.345, which two decimals round to 2.35; the shown text can therefore be less exact
    // than the raw value.
    QTest::newRow("kind 1, its own axis")
        << 1 << "Inj_Oil_Plus_Wide_Values_Cor" << 900 << 2345 << "900"
        << "2.35"
        << "T.inj";
    QTest::newRow("kind 3, its own axis") << 3 << "Inj_Oil_Plus_Wide_Values" << 900 << 2000 << "900"
                                          << "2.00"
                                          << "T.inj";
    QTest::newRow("kind 2") << 2 << "Inj_Oil_Press_AD_Values" << 1000 << 3300 << "1000"
                            << "3.30"
                            << "RailPress";
    QTest::newRow("kind 5") << 5 << "Inj_Rail_Pressuer_Siu_MAP_Values" << 2000 << 250 << "2000"
                            << "2.50"
                            << "MAP";
    QTest::newRow("kind 6, X in hundredths")
        << 6 << "Inj_Oil_Press_AD_Values" << 10000 << 1200 << "100.00"
        << "1.20"
        << "RailPress";
    QTest::newRow("kind 12") << 12 << "Inj_Rail_Pressuer_Siu_MAP_Values" << 6000 << 10000 << "6000"
                             << "100.00"
                             << "MAP";
}

void TestMapDialogs::breakpointsShown()
{
    QFETCH(int, kind);
    QFETCH(QString, yVar);
    QFETCH(int, xRaw);
    QFETCH(int, yRaw);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(QString, yCaption);

    MapEditorFixture f;
    f.create(kind);
    MapHeadChange *dlg = f.editor->headDialog();
    QVERIFY(dlg);
    // The parent is the host widget and not the editor, so Qt's parent ownership alone does not
    // remove the dialog together with the editor.
    QCOMPARE(dlg->parentWidget(), static_cast<QWidget *>(&f.host));
    // The dialog edits the axes the editor shows.
    QCOMPARE(dlg->xVar(), f.info().xVar);
    // Compared with the fixture's info first and then with the name in the data row, so a wrong
    // name shared by the editor and the fixture would still fail.
    QCOMPARE(dlg->yVar(), f.info().yVar);
    QCOMPARE(dlg->yVar(), yVar);

    // Set after the dialog was created but before it is shown, so the texts are right only if each
    // showing reads the current values.
    f.setBreakpoint(f.info().xVar, 4, xRaw);
    f.setBreakpoint(yVar, 4, yRaw);
    f.editor->showHeadChange();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->windowModality(), Qt::ApplicationModal);
    QCOMPARE(cell(dlg, 0, 4), xText);
    QCOMPARE(cell(dlg, 1, 4), yText);
    QCOMPARE(dlg->findChild<QLabel *>("label")->text(), yCaption);
    dlg->close();
}

void TestMapDialogs::untouchedSubmitWritesNothing()
{
    MapEditorFixture f;
    f.create(0);
    const QString x = f.info().xVar;
    const QString y = f.info().yVar;
    // Values the shown text rounds: a write of the text would change them.
    for (int i = 0; i < 12; ++i) {
        f.setBreakpoint(x, i, 500 + i);
        // 1505 is 1.505 and shows with two decimals; read back, that text would give 1500 or 1510,
        // never 1505. An unwanted write is thus visible in every Y cell.
        f.setBreakpoint(y, i, 1505 + 1000 * i);
    }
    MapHeadChange *dlg = f.editor->headDialog();
    f.editor->showHeadChange();
    // Retyping a shown text is no change either.
    edit(dlg, 1, 2, cell(dlg, 1, 2));
    click(dlg, "submit");
    QVERIFY(!dlg->isVisible());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(f.breakpoint(x, i), 500 + i);
        QCOMPARE(f.breakpoint(y, i), 1505 + 1000 * i);
    }
}

void TestMapDialogs::changedCellsAreWritten()
{
    MapEditorFixture f;
    // Kind 6 has a different scale on each axis: X in hundredths and Y in thousandths.
    f.create(6);
    const QString x = f.info().xVar;
    const QString y = f.info().yVar;
    for (int i = 0; i < 12; ++i) {
        f.setBreakpoint(x, i, 1000 * i);
        f.setBreakpoint(y, i, 1500);
    }
    MapHeadChange *dlg = f.editor->headDialog();
    f.editor->showHeadChange();
    edit(dlg, 1, 3, "1.6");
    edit(dlg, 0, 11, "123.45");
    edit(dlg, 0, 0, " 2.5 ");
    // The MAP axis is signed.
    edit(dlg, 0, 5, "-0.5");
    click(dlg, "submit");
    QVERIFY(!dlg->isVisible());
    QCOMPARE(f.breakpoint(y, 3), 1600);
    QCOMPARE(f.breakpoint(x, 11), 12345);
    // The blanks around 2.5 are ignored, and 2.5 * 100 gives 250.
    QCOMPARE(f.breakpoint(x, 0), 250);
    QCOMPARE(f.breakpoint(x, 5), -50);
    // The direct neighbours of two edited cells keep their values.
    QCOMPARE(f.breakpoint(y, 2), 1500);
    QCOMPARE(f.breakpoint(x, 10), 10000);

    // The shown texts follow on the next showing.
    f.editor->showHeadChange();
    // The text is built anew from the stored value, so the typed 1.6 comes back as 1.60.
    QCOMPARE(cell(dlg, 1, 3), QString("1.60"));
    QCOMPARE(cell(dlg, 0, 11), QString("123.45"));
    QCOMPARE(cell(dlg, 0, 5), QString("-0.50"));
    dlg->close();
}

// The bad text always goes into column 7; the row selects the axis. Limits apply to the scaled raw
// value, not to the typed number: 65.6 in thousandths is 65600, above 65535, and 327.68 in
// hundredths is 32768, one more than a signed two-byte value can hold.
void TestMapDialogs::badCellRefusesTheSubmit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    QTest::newRow("a word") << 0 << 1 << "abc";
    QTest::newRow("emptied") << 0 << 1 << "";
    QTest::newRow("fraction in the whole-number row") << 0 << 0 << "1500.5";
    QTest::newRow("negative") << 0 << 0 << "-1";
    QTest::newRow("beyond two bytes") << 0 << 0 << "65536";
    QTest::newRow("beyond two bytes, scaled") << 0 << 1 << "65.6";
    QTest::newRow("negative on an unsigned axis") << 2 << 1 << "-0.5";
    QTest::newRow("beyond a signed axis") << 5 << 1 << "327.68";
    QTest::newRow("infinite") << 6 << 0 << "inf";
}

void TestMapDialogs::badCellRefusesTheSubmit()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, text);

    MapEditorFixture f;
    f.create(kind);
    const QString x = f.info().xVar;
    const QString y = f.info().yVar;
    for (int i = 0; i < 12; ++i) {
        f.setBreakpoint(x, i, 1000);
        f.setBreakpoint(y, i, 2000);
    }
    MapHeadChange *dlg = f.editor->headDialog();
    // A raw X of 1000 shows as 1000 or, in hundredths, as 10.00. The good change is picked to
    // match, so it means raw 1100 on either scale.
    f.editor->showHeadChange();
    // A good change before the bad one is not written either.
    edit(dlg, 0, 1, cell(dlg, 0, 1) == "1000" ? "1100" : "11.00");
    // The bad cell comes after the good one in reading order, so a submit that wrote cell by cell
    // while checking would already have stored the good change.
    edit(dlg, row, 7, text);
    click(dlg, "submit");

    QVERIFY(dlg->isVisible());
    // The refused cell becomes the current one, which shows the user where to correct.
    QCOMPARE(table(dlg)->currentRow(), row);
    QCOMPARE(table(dlg)->currentColumn(), 7);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(f.breakpoint(x, i), 1000);
        QCOMPARE(f.breakpoint(y, i), 2000);
    }
    dlg->close();
}

void TestMapDialogs::breakpointCancelled()
{
    MapEditorFixture f;
    f.create(0);
    f.setBreakpoint(f.info().xVar, 0, 700);
    MapHeadChange *dlg = f.editor->headDialog();
    f.editor->showHeadChange();
    edit(dlg, 0, 0, "900");
    click(dlg, "cancel");
    QVERIFY(!dlg->isVisible());
    QCOMPARE(f.breakpoint(f.info().xVar, 0), 700);
    // The next showing starts from the ECU's values again.
    f.editor->showHeadChange();
    // The same dialog object is shown again, so the discarded 900 would still be in the cell if
    // showing did not refill the table.
    QCOMPARE(cell(dlg, 0, 0), QString("700"));
    dlg->close();
}

void TestMapDialogs::activationMovesOn()
{
    MapEditorFixture f;
    f.create(0);
    MapHeadChange *dlg = f.editor->headDialog();
    f.editor->showHeadChange();
    QTableWidget *t = table(dlg);
    const struct
    {
        // Activation moves one column to the right, wraps from the end of the X row to the start
        // of the Y row, and stays put on the very last cell.
        int row, column, nextRow, nextColumn;
    } steps[] = {{0, 3, 0, 4}, {0, 11, 1, 0}, {1, 5, 1, 6}, {1, 11, 1, 11}};
    for (const auto &s : steps) {
        // Emitting the signal does not move the current cell by itself, so the starting cell has
        // to be set first.
        t->setCurrentCell(s.row, s.column);
        // Emitted directly because the key or click that activates a cell differs between
        // platforms.
        emit t->cellActivated(s.row, s.column);
        QCOMPARE(t->currentRow(), s.nextRow);
        QCOMPARE(t->currentColumn(), s.nextColumn);
        QVERIFY(t->item(s.nextRow, s.nextColumn)->isSelected());
    }
    dlg->close();
}

void TestMapDialogs::breakpointDialogGoesWithTheEditor()
{
    MapEditorFixture f;
    f.create(0);
    // QPointer turns null when the dialog is destroyed; a plain pointer would be left dangling by
    // the second create().
    QPointer<MapHeadChange> dlg = f.editor->headDialog();
    f.create(1);
    QVERIFY(dlg.isNull());
    // The one dialog left under the host belongs to the new editor; a second would mean that
    // dialogs pile up with each change of map.
    QCOMPARE(f.host.findChildren<MapHeadChange *>().size(), 1);
}

QTEST_MAIN(TestMapDialogs)
#include "tst_mapdialogs.moc"
