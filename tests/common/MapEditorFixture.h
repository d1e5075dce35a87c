#pragma once

// A calibration-map editor on a stand-in host window, with a link object
// whose memory mirror the tests fill directly (no ECU connected, so writes
// reach only the mirror). Header-only: only the map editor's tests use it.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MapChangeValue.h"
#include "MapHeadChange.h"
#include "MapHostStub.h"
#include "TestSupport.h"
#include "mapWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <memory>

class MapEditorFixture
{
public:
    // Cells of 80 x 50 pixels: 13 cells across the width, 13 down the top
    // 80 % of the height.
    static constexpr int CellW = 80;
    static constexpr int CellH = 50;
    static QSize editorSize() { return QSize(13 * CellW, 13 * CellH * 10 / 8 + 2); }

    // No port search and no state changes: the mirror is all there is.
    MapEditorFixture() : ccp(CcpTestAccess::newIdleLink())
    {
        host.resize(editorSize() + QSize(20, 20));
    }
    ~MapEditorFixture()
    {
        delete editor;
        host.setEditor(nullptr);
    }

    // A new editor for the kind, shown and painted once so that its cell
    // size follows its size.
    mapWidget *create(int kind, QSize size = editorSize())
    {
        delete editor;
        editor = new mapWidget(&host, ccp.get(), kind);
        host.setEditor(editor);
        editor->setGeometry(QRect(QPoint(0, 0), size));
        host.show();
        editor->show();
        editor->grab();
        return editor;
    }

    MapKindInfo info() const { return MapKindInfo::forKind(editor->kind()); }

    // Stores a raw element (as the ECU holds it) in the mirror.
    void setRaw(int cell, qint32 raw)
    {
        const MapKindInfo k = info();
        // The element write of the crank-advance map adds its 60 itself.
        const double value = k.mapVar == QLatin1String("Crank_Angle_Adv_Map") ? raw - 60 : raw;
        ccp->writeVarValue(k.mapVar, long(cell) * k.size, uchar(k.size), value);
    }
    void fillRaw(qint32 raw)
    {
        for (int n = 0; n < MapKindInfo::CellCount; ++n)
            setRaw(n, raw);
    }
    // The raw element as stored.
    qint32 raw(int cell) const
    {
        const MapKindInfo k = info();
        const qint32 v = qint32(ccp->getVarValue(k.mapVar, long(cell) * k.size, uchar(k.size), 0));
        return k.mapVar == QLatin1String("Crank_Angle_Adv_Map") ? v + 60 : v;
    }
    QVector<qint32> allRaw() const
    {
        QVector<qint32> all;
        for (int n = 0; n < MapKindInfo::CellCount; ++n)
            all.append(raw(n));
        return all;
    }
    void setBreakpoint(const QString &var, int i, qint32 raw)
    {
        ccp->writeVarValue(var, 2 * i, 2, raw);
    }
    qint32 breakpoint(const QString &var, int i) const
    {
        return qint32(ccp->getVarValue(var, 2 * i, 2, 0));
    }

    // The shown text of a cell, from the editor's map text.
    QString cellText(int cell) const
    {
        const QStringList lines = editor->getMapText().split(QLatin1Char('\n'));
        return lines.value(cell / 12).split(QLatin1Char(' ')).value(cell % 12);
    }

    // Centre of a data cell, in editor coordinates.
    static QPoint cellCentre(int line, int row)
    {
        return QPoint(CellW * (row + 1) + CellW / 2, CellH * (line + 1) + CellH / 2);
    }
    void click(int line, int row)
    {
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, cellCentre(line, row));
        QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, cellCentre(line, row));
    }
    // A mouse move with the left button held (QTest's own move only sets the
    // cursor, which the offscreen platform does not turn into events).
    static void moveTo(QWidget *widget, QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    // A left-button drag from one cell to another through the cells between,
    // on an editor of cells of CellW x CellH.
    static void drag(QWidget *widget, int fromLine, int fromRow, int toLine, int toRow)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, cellCentre(fromLine, fromRow));
        int line = fromLine;
        int row = fromRow;
        while (line != toLine || row != toRow) {
            line += (toLine > line) - (toLine < line);
            row += (toRow > row) - (toRow < row);
            moveTo(widget, cellCentre(line, row));
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, cellCentre(toLine, toRow));
    }
    void drag(int fromLine, int fromRow, int toLine, int toRow)
    {
        drag(editor, fromLine, fromRow, toLine, toRow);
    }

    QAction *menuAction(const QString &text) const
    {
        const auto menu = editor->findChild<QMenu *>();
        if (!menu)
            return nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    QImage image() const { return editor->grab().toImage(); }

    TempAppDir appDir;
    std::unique_ptr<CCPAgreement> ccp;
    MapHostStub host;
    mapWidget *editor = nullptr;
};
