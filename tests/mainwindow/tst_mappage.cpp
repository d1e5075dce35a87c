// The calibration-map page against a memory mirror the test fills: the step
// editor and the editor's state for each map kind, a new editor with a
// fresh undo position on every tab choice, undo and redo through the page's
// buttons, the factory reset and the clearing of the learnt maps with the
// bytes they write, the value dialog and the shading switch.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MapChangeValue.h"
#include "MapKindInfo.h"
#include "MemoryWrite.h"
#include "SpinBoxForm.h"
#include "TabBarForm.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// Every byte a run of commands writes, by address (a later write of a byte
// replaces an earlier one).
QMap<quint32, quint8> writtenBytes(const QList<QByteArray> &cros)
{
    QMap<quint32, quint8> bytes;
    for (const MemoryWrite &w : writesIn(cros)) {
        for (int i = 0; i < w.bytes.size(); ++i)
            bytes.insert(w.addr + quint32(i), quint8(w.bytes.at(i)));
    }
    return bytes;
}

} // namespace

class TestMapPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    int m_cellW = 0;
    int m_cellH = 0;
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    mapWidget *editor() const { return A::mapEditor(*w()); }
    QDoubleSpinBox *stepBox() const { return ui()->spinB->findChild<QDoubleSpinBox *>("spinBox"); }

    // The map of the kind shown, as stored in the mirror.
    VarInfo mapInfo() const { return CcpTestAccess::table(*ccp()).value(editor()->mapVarName()); }
    int elementSize() const { return MapKindInfo::forKind(editor()->kind()).size; }
    QByteArray storedMap() const
    {
        const VarInfo v = mapInfo();
        return CcpTestAccess::mirror(*ccp(), v.addr, v.byte);
    }
    void storeCell(int cell, quint8 raw)
    {
        CcpTestAccess::setMirror(*ccp(), mapInfo().addr + quint32(cell), QByteArray(1, char(raw)));
    }
    quint8 storedCell(int cell) const
    {
        return CcpTestAccess::mirrorByte(*ccp(), mapInfo().addr + quint32(cell));
    }
    QString cellText(int cell) const
    {
        const QStringList lines = editor()->getMapText().split(QLatin1Char('\n'));
        return lines.value(cell / 12).split(QLatin1Char(' ')).value(cell % 12);
    }

    // The user chooses a map kind on the tab bar.
    void chooseKind(int kind)
    {
        ui()->tabBar_3->setCurrentIndex(kind);
        layOut();
    }
    // The editor painted once at the size the page gives it, so that it
    // knows its cells: 13 across its width, 13 down 80 % of its height.
    void layOut()
    {
        editor()->grab();
        m_cellW = editor()->width() / 13;
        m_cellH = int(editor()->height() * 0.8) / 13;
        QVERIFY2(m_cellW >= 30 && m_cellH >= 20, "the editor is too small to click its cells");
    }
    QPoint cellCentre(int cell) const
    {
        return QPoint(m_cellW * (cell % 12 + 1) + m_cellW / 2,
                      m_cellH * (cell / 12 + 1) + m_cellH / 2);
    }
    void clickCell(int cell)
    {
        QTest::mousePress(editor(), Qt::LeftButton, Qt::NoModifier, cellCentre(cell));
        QTest::mouseRelease(editor(), Qt::LeftButton, Qt::NoModifier, cellCentre(cell));
    }
    // One change: a cell chosen, then the step editor's up button.
    void stepUp(int cell, double step)
    {
        clickCell(cell);
        stepBox()->setValue(step);
        ui()->spinB->findChild<QToolButton *>("up_2")->click();
    }
    QList<QByteArray> takeQueue()
    {
        const QList<QByteArray> cros = CcpTestAccess::queuedCros(*ccp());
        CcpTestAccess::clearQueue(*ccp());
        return cros;
    }

private slots:
    void init()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // Writes queue their commands, which stay in the queue.
        CcpTestAccess::stopTimers(*ccp());
        ccp()->m_connected = true;
        layOut();
        CcpTestAccess::clearQueue(*ccp());
    }
    void cleanup() { m_f.reset(); }

    // The page starts on kind 0, with the undo position at "nothing undone".
    void startsOnTheRatioMap()
    {
        QCOMPARE(A::mapType(*w()), 0);
        QCOMPARE(editor()->kind(), 0);
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QCOMPARE(ui()->m_gasoilRatioArea->widget(), static_cast<QWidget *>(editor()));
        QCOMPARE(ui()->m_Map0RstParamete_Btn->text(), QStringLiteral("恢复出厂"));
        // Kind 0 was chosen once after the first editor was built.
        QVERIFY(A::mapStates(*w()).contains(0));
    }

    // The pages refreshed for a ready ECU show its map at once, not at the
    // editor's own next reload.
    void refreshShowsTheStoredMap()
    {
        const QString before = cellText(5);
        const quint8 raw = before == QLatin1String("77") ? 78 : 77;
        storeCell(5, raw);
        QCOMPARE(cellText(5), before);
        A::refreshAllPages(*w());
        QCOMPARE(cellText(5), QString::number(raw));
    }

    // The step editor, the editor's state and the reset button by kind.
    void kindSettings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("caption");
        const QString reset = QStringLiteral("恢复出厂");
        const QString clear = QStringLiteral("清除数据");
        QTest::newRow("0 ratio") << 0 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("1 port injection, whole numbers")
            << 1 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("2 rail correction") << 2 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("3 advance, tenths of a degree")
            << 3 << 0.1 << 1 << -6.0 << 18.0 << true << reset;
        QTest::newRow("4 residual pulse") << 4 << 0.001 << 3 << 0.01 << 20.0 << true << reset;
        QTest::newRow("5 delay angle") << 5 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("6 residual correction 1") << 6 << 0.01 << 2 << 0.0 << 2.55 << true << reset;
        QTest::newRow("7 residual correction 2") << 7 << 0.01 << 2 << 0.0 << 2.55 << true << reset;
        QTest::newRow("8 load correction") << 8 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("9 rail simulation") << 9 << 1.0 << 0 << 0.0 << 255.0 << true << reset;
        QTest::newRow("10 learnt petrol") << 10 << 0.1 << 1 << 0.0 << 50.0 << false << clear;
        QTest::newRow("11 learnt gas") << 11 << 0.1 << 1 << 0.0 << 50.0 << false << clear;
        QTest::newRow("12 learnt gain") << 12 << 1.0 << 0 << 0.0 << 255.0 << false << clear;
    }

    void kindSettings()
    {
        QFETCH(int, kind);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, editable);
        QFETCH(QString, caption);
        // From a kind with other settings.
        chooseKind(kind == 4 ? 0 : 4);
        chooseKind(kind);
        QCOMPARE(editor()->kind(), kind);
        QCOMPARE(ui()->spinB->type(), kind);
        QCOMPARE(stepBox()->singleStep(), step);
        QCOMPARE(stepBox()->decimals(), decimals);
        QCOMPARE(stepBox()->minimum(), low);
        QCOMPARE(stepBox()->maximum(), high);
        // The first step offered, kept within the range.
        QCOMPARE(stepBox()->value(), qBound(low, step, high));
        QCOMPARE(editor()->isEnabled(), editable);
        QCOMPARE(ui()->m_Map0RstParamete_Btn->text(), caption);
        // Setting the step up wrote nothing.
        QVERIFY(writesIn(takeQueue()).isEmpty());
    }

    // The learnt maps take no input; those of times show no numbers.
    void learntMapsShowAndTakeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("numbersShown");
        QTest::newRow("editable ratio map") << 0 << true;
        QTest::newRow("learnt petrol times") << 10 << false;
        QTest::newRow("learnt gas times") << 11 << false;
        QTest::newRow("learnt gain") << 12 << true;
    }

    void learntMapsShowAndTakeNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, numbersShown);
        chooseKind(kind);
        const QImage image = editor()->grab().toImage();
        // Dark pixels inside the box of cell 0, away from its outline, are
        // the text of its number.
        int dark = 0;
        const QPoint c = cellCentre(0);
        for (int y = c.y() - m_cellH / 2 + 5; y <= c.y() + m_cellH / 2 - 9; ++y) {
            for (int x = c.x() - m_cellW / 2 + 5; x <= c.x() + m_cellW / 2 - 9; ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() < 90 && p.green() < 90 && p.blue() < 90)
                    ++dark;
            }
        }
        QCOMPARE(dark > 0, numbersShown);
        clickCell(5);
        QCOMPARE(editor()->selectedCells().isEmpty(), kind >= 10);
    }

    // Every choice of a tab builds a new editor for the kind, keeps the old
    // one's cells as text and starts the undo position afresh; coming back
    // shows the mirror's values with an empty history.
    void tabChoiceBuildsANewEditor()
    {
        const QString ratioMap = editor()->mapVarName();
        storeCell(3, 40);
        editor()->updateMapValue(1);
        stepUp(3, 5);
        QCOMPARE(storedCell(3), quint8(45));
        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        QCOMPARE(storedCell(3), quint8(40));
        const QString oldText = editor()->getMapText();
        QPointer<mapWidget> old = editor();
        takeQueue();

        chooseKind(5);
        QVERIFY(old.isNull());
        QCOMPARE(A::mapType(*w()), 5);
        QCOMPARE(editor()->kind(), 5);
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QCOMPARE(A::mapStates(*w()).value(0), oldText);
        QCOMPARE(ui()->m_gasoilRatioArea->widget(), static_cast<QWidget *>(editor()));
        // Nothing to undo or redo on the new editor.
        ui()->m_Map0Left_Btn->click();
        ui()->m_Map0Right_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QVERIFY(writesIn(takeQueue()).isEmpty());

        // Back on kind 0, changed in the meantime in the ECU.
        CcpTestAccess::setMirror(*ccp(), CcpTestAccess::table(*ccp()).value(ratioMap).addr + 3,
                                 QByteArray(1, char(77)));
        chooseKind(0);
        QCOMPARE(cellText(3), QStringLiteral("77"));
        QVERIFY(editor()->selectedCells().isEmpty());
        ui()->m_Map0Left_Btn->click();
        ui()->m_Map0Right_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QVERIFY(writesIn(takeQueue()).isEmpty());

        // The same tab again builds a new editor too.
        old = editor();
        chooseKind(0);
        QVERIFY(old.isNull());
        QCOMPARE(A::mapType(*w()), 0);
    }

    // The step editor reaches exactly the editor shown, once: after many
    // tab choices one click adds one step.
    void stepEditorFollowsTheEditor()
    {
        for (int kind : {5, 8, 0, 0, 9, 0})
            chooseKind(kind);
        storeCell(7, 10);
        editor()->updateMapValue(1);
        stepUp(7, 3);
        QCOMPARE(storedCell(7), quint8(13));
        const QMap<quint32, quint8> written = writtenBytes(takeQueue());
        QCOMPARE(written, (QMap<quint32, quint8> {{mapInfo().addr + 7, 13}}));
    }

    // Three changes, two undone, one redone, through the page's buttons:
    // each undo writes the cell's value from before its change, each redo
    // the value the change wrote; beyond the history nothing is written.
    void undoRedoThroughTheButtons()
    {
        for (int cell : {0, 1, 2})
            storeCell(cell, 50);
        editor()->updateMapValue(1);
        stepUp(0, 1);
        stepUp(1, 2);
        stepUp(2, 3);
        const quint32 base = mapInfo().addr;
        QCOMPARE(storedMap().left(3), QByteArray::fromHex("333435"));
        takeQueue();

        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        QCOMPARE(writtenBytes(takeQueue()), (QMap<quint32, quint8> {{base + 2, 50}}));
        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 1);
        QCOMPARE(writtenBytes(takeQueue()), (QMap<quint32, quint8> {{base + 1, 50}}));
        QCOMPARE(storedMap().left(3), QByteArray::fromHex("333232"));

        ui()->m_Map0Right_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        QCOMPARE(writtenBytes(takeQueue()), (QMap<quint32, quint8> {{base + 1, 52}}));
        QCOMPARE(storedMap().left(3), QByteArray::fromHex("333432"));

        // Undo beyond the oldest change: the position stays at it.
        for (int i = 0; i < 3; ++i)
            ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 2);
        QCOMPARE(storedMap().left(3), QByteArray::fromHex("323232"));
        takeQueue();
        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 2);
        QVERIFY(writesIn(takeQueue()).isEmpty());

        // Redo back to the newest; one more does nothing.
        for (int i = 0; i < 3; ++i)
            ui()->m_Map0Right_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QCOMPARE(storedMap().left(3), QByteArray::fromHex("333435"));
        takeQueue();
        ui()->m_Map0Right_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QVERIFY(writesIn(takeQueue()).isEmpty());
    }

    // A new change after undoing drops the undone changes: the position
    // starts again at "nothing undone", so undo takes back the new change
    // and redo has nothing to re-apply.
    void newChangeAfterUndo()
    {
        for (int cell : {0, 1})
            storeCell(cell, 50);
        editor()->updateMapValue(1);
        stepUp(0, 1);
        stepUp(1, 1);
        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        stepUp(1, 4);
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QCOMPARE(storedMap().left(2), QByteArray::fromHex("3336"));
        takeQueue();
        ui()->m_Map0Right_Btn->click();
        QVERIFY(writesIn(takeQueue()).isEmpty());
        ui()->m_Map0Left_Btn->click();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        QCOMPARE(storedMap().left(2), QByteArray::fromHex("3332"));
    }

    // The editor's context menu walks the same position.
    void undoRedoThroughTheMenu()
    {
        storeCell(0, 50);
        editor()->updateMapValue(1);
        stepUp(0, 1);
        QAction *undo = nullptr;
        QAction *redo = nullptr;
        for (QAction *a : editor()->findChild<QMenu *>()->actions()) {
            if (a->text() == QLatin1String("Undo"))
                undo = a;
            if (a->text() == QLatin1String("Redo"))
                redo = a;
        }
        QVERIFY(undo && redo);
        undo->trigger();
        QCOMPARE(A::mapUndoIndex(*w()), 0);
        QCOMPARE(storedCell(0), quint8(50));
        redo->trigger();
        QCOMPARE(A::mapUndoIndex(*w()), -1);
        QCOMPARE(storedCell(0), quint8(51));
    }

    // Reset on kinds 0 to 9: the map's factory values, written at once, and
    // shown.
    void factoryReset_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 10; ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }

    void factoryReset()
    {
        QFETCH(int, kind);
        chooseKind(kind);
        // The mirror holds the factory set loaded at construction.
        const QByteArray factory = storedMap();
        const VarInfo v = mapInfo();
        QByteArray scribbled(factory.size(), char(0x5A));
        CcpTestAccess::setMirror(*ccp(), v.addr, scribbled);
        editor()->updateMapValue(1);
        takeQueue();

        ui()->m_Map0RstParamete_Btn->click();
        QCOMPARE(storedMap(), factory);
        QMap<quint32, quint8> expected;
        for (int i = 0; i < factory.size(); ++i)
            expected.insert(v.addr + quint32(i), quint8(factory.at(i)));
        QCOMPARE(writtenBytes(takeQueue()), expected);
        const MapKindInfo k = MapKindInfo::forKind(kind);
        const double raw = double(ccp()->getVarValue(k.mapVar, 0, quint8(k.size), 0));
        QCOMPARE(cellText(0),
                 QString::number(MapKindInfo::shownFromRaw(k.mapVar, raw), 'f', k.decimals));
    }

    // Clearing the learnt maps: 0 into each two-byte time, 100 into each
    // gain, then every element read again from the ECU.
    void clearLearntMap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("value");
        QTest::newRow("petrol times") << 10 << "Inj_Fuel_Time_OnFuel_Map" << 2 << 0;
        QTest::newRow("gas times") << 11 << "Inj_Fuel_Time_OnGas_Map" << 2 << 0;
        QTest::newRow("gains") << 12 << "Inj_Fuel_Gas_Gain_Learn_Map" << 1 << 100;
    }

    void clearLearntMap()
    {
        QFETCH(int, kind);
        QFETCH(QString, var);
        QFETCH(int, size);
        QFETCH(int, value);
        chooseKind(kind);
        QCOMPARE(editor()->mapVarName(), var);
        const VarInfo v = mapInfo();
        QCOMPARE(v.byte, 144 * size);
        CcpTestAccess::setMirror(*ccp(), v.addr, QByteArray(v.byte, char(0x37)));
        takeQueue();

        ui()->m_Map0RstParamete_Btn->click();
        const QList<QByteArray> cros = takeQueue();
        QMap<quint32, quint8> expected;
        for (int n = 0; n < 144; ++n) {
            const QByteArray bytes = size == 2
                ? QByteArray(1, char(value >> 8)) + char(value & 0xFF)
                : QByteArray(1, char(value));
            for (int i = 0; i < size; ++i)
                expected.insert(v.addr + quint32(n * size + i), quint8(bytes.at(i)));
        }
        QCOMPARE(writtenBytes(cros), expected);
        // Then a read of each element, after the last write.
        int lastWrite = -1;
        QStringList reads;
        for (int i = 0; i < cros.size(); ++i) {
            const quint8 code = quint8(cros[i].at(0));
            if (code == CCPAgreement::CcpDnload || code == CCPAgreement::CcpDnload6
                || code == CCPAgreement::CcpSetMta)
                lastWrite = i;
        }
        QStringList expectedReads;
        for (int n = 0; n < 144; ++n)
            expectedReads
                << QStringLiteral("%1/%2").arg(v.addr + quint32(n * size), 0, 16).arg(size);
        for (int i = lastWrite + 1; i < cros.size(); ++i) {
            if (quint8(cros[i].at(0)) == CCPAgreement::CcpShortUp)
                reads << QStringLiteral("%1/%2")
                             .arg(croAddress(cros[i]), 0, 16)
                             .arg(int(cros[i].at(2)));
        }
        QCOMPARE(reads, expectedReads);
        const QString shown = size == 2 ? QStringLiteral("0.00") : QStringLiteral("100");
        QCOMPARE(cellText(0), shown);
        QCOMPARE(cellText(143), shown);
    }

    // The value dialog opens without blocking: the click returns with the
    // dialog open.
    void valueDialog()
    {
        QVERIFY(!editor()->valueDialog()->isVisible());
        ui()->m_mapChangeNtn->click();
        QVERIFY(editor()->valueDialog()->isVisible());
        editor()->valueDialog()->hide();
    }

    // The check box switches the shading by value; a new editor shades again
    // whatever the box shows, until it is clicked.
    void shadingSwitch()
    {
        for (int n = 0; n < 144; ++n)
            storeCell(n, quint8(n));
        editor()->updateMapValue(1);
        // The cell with the highest level, away from its number.
        const QPoint sample = cellCentre(143) + QPoint(-m_cellW / 2 + 4, 0);
        const auto shaded = [&] {
            const QColor c = editor()->grab().toImage().pixelColor(sample);
            return c.red() > 200 && c.green() < 120 && c.blue() < 120;
        };
        QVERIFY(ui()->chk->isChecked());
        QVERIFY(shaded());
        ui()->chk->click();
        QVERIFY(!ui()->chk->isChecked());
        QVERIFY(!shaded());
        chooseKind(0);
        QVERIFY(!ui()->chk->isChecked());
        QVERIFY(shaded());
        ui()->chk->click();
        QVERIFY(ui()->chk->isChecked());
        QVERIFY(shaded());
        ui()->chk->click();
        QVERIFY(!shaded());
    }
};

QTEST_MAIN(TestMapPage)
#include "tst_mappage.moc"
