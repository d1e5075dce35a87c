// Editing side of the calibration-map editor: selection by mouse, keys and
// context menu, value changes and their writes, the undo history and the
// clipboard text.

#include "mapWidget.h"

#include "CCPAgreement.h"
#include "MapChangeValue.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {
constexpr int LastIndex = MapKindInfo::GridSize - 1;
// A run written with one command holds at most this many bytes.
constexpr int MaxRunBytes = 6;

// Redo and Undo are the mode numbers that restoreHistory accepts from its callers.
enum ChangeMode { Apply = 0, Redo = 1, Undo = 2 };

// Converting a double outside the int range is undefined in C++, so the value is bounded first.
// NaN and the infinities become 0.
qint32 toRaw(double d)
{
    if (!std::isfinite(d))
        return 0;
    return qint32(qBound(double(INT_MIN), d, double(INT_MAX)));
}

float toShown(double v)
{
    return float(qBound(-double(FLT_MAX), v, double(FLT_MAX)));
}
} // namespace

// Finds the data cell under a pixel; the header row and column and anything beyond the grid give
// false and leave line and row untouched. With cells 60 wide, x 60 to 119 is row 0. The far edge,
// x 780, still counts and would divide to 12, hence the limit to the last index.
bool mapWidget::gridCell(const QPoint &pos, int *line, int *row) const
{
    if (m_cellW <= 0 || m_cellH <= 0)
        return false;
    const int x = pos.x();
    const int y = pos.y();
    if (x < m_cellW || x > 13 * m_cellW || y < m_cellH || y > 13 * m_cellH)
        return false;
    *line = qMin((y - m_cellH) / m_cellH, LastIndex);
    *row = qMin((x - m_cellW) / m_cellW, LastIndex);
    return true;
}

void mapWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    int line = 0;
    int row = 0;
    if (gridCell(event->pos(), &line, &row)) {
        m_dragging = true;
        // The end corner is set by the move or release that follows. A press outside the data
        // cells keeps the selection as it was.
        endLine = 0;
        endRow = 0;
        anchorSelection(line, row);
    }
    update();
}

void mapWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    int line = 0;
    int row = 0;
    // Outside the data cells the drag keeps the last span it reached.
    if (gridCell(event->pos(), &line, &row)) {
        endLine = line;
        endRow = row;
        mapSelect(0);
        update();
    }
}

void mapWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared for whichever button is released, and outside the grid too, so that no later move
    // goes on widening the selection.
    m_dragging = false;
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    int line = 0;
    int row = 0;
    if (gridCell(event->pos(), &line, &row)) {
        endLine = line;
        endRow = row;
        limitSelection();
        m_selectionShown = true;
    }
    update();
}

void mapWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    int line = 0;
    int row = 0;
    if (!gridCell(event->pos(), &line, &row))
        return;
    // Both corners go to the clicked cell, so a later step by keyboard starts from there.
    m_dragging = false;
    endLine = line;
    endRow = row;
    anchorSelection(line, row);
    // The cell the dialog will change is the one shown as selected.
    m_selectionShown = true;
    update();
    showValueDialog();
}

void mapWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        // Ends a drag, so that moving the mouse cannot alter the selection the dialog is about to
        // change.
        m_dragging = false;
        if (!currentSelectItemList.isEmpty())
            showValueDialog();
    } else if (event->matches(QKeySequence::Copy)) {
        on_m_MapCopy();
    } else if (event->matches(QKeySequence::Paste)) {
        on_m_MapPaste();
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        e_row_up_Act_Fun();
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        e_row_dwn_Fun();
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        e_line_left_Act_Fun();
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        e_line_right_Fun();
    }
    // The base class gets the key after a match as well; it ignores the event, which then travels
    // on to the parent.
    QWidget::keyPressEvent(event);
}

void mapWidget::contextMenuEvent(QContextMenuEvent *)
{
    m_menu->exec(QCursor::pos());
}

void mapWidget::showValueDialog()
{
    m_valueDlg->show();
    m_valueDlg->raise();
    m_valueDlg->activateWindow();
}

void mapWidget::anchorSelection(int line, int row)
{
    startLine = line;
    startRow = row;
    limitSelection();
    currentSelectItemList = {quint8(startLine * 12 + startRow)};
}

void mapWidget::limitSelection()
{
    startLine = qBound(0, startLine, LastIndex);
    startRow = qBound(0, startRow, LastIndex);
    endLine = qBound(0, endLine, LastIndex);
    endRow = qBound(0, endRow, LastIndex);
}

// Rebuilds the selected cells from the start and end corners after adjusting them. Modes 4 to 7
// move the end corner one step up, down, left or right, and the start corner stays fixed. Mode 1
// pushes both corners outward, mode 2 spans the full width of the selected lines and mode 3 the
// full height of the selected rows. Mode 0, used while dragging, takes the corners as they are.
void mapWidget::mapSelect(int mode)
{
    switch (mode) {
    case 4:
        --endLine;
        break;
    case 5:
        ++endLine;
        break;
    case 6:
        --endRow;
        break;
    case 7:
        ++endRow;
        break;
    default:
        break;
    }
    const int dl = endLine < startLine ? -12 : 12;
    const int dr = endRow < startRow ? -1 : 1;

    // Lines and rows alike: the span from start to end along one of them,
    // backward when the end lies before the start.
    const auto widen = [](int &start, int &end, bool backward) {
        start += backward ? 1 : -1;
        end += backward ? -1 : 1;
    };
    const auto spanAll = [](int &start, int &end, bool backward) {
        start = backward ? LastIndex : 0;
        end = backward ? 0 : LastIndex;
    };
    // Start and end 4 become 3 and 5; a backward span from 5 to 3 becomes 6 to 2. At the grid's
    // edge the limit below pulls the corner back in, so this has to come first.
    if (mode == 1) {
        widen(startLine, endLine, dl < 0);
        widen(startRow, endRow, dr < 0);
    }
    limitSelection();
    // Keeps the direction of the selection: a backward one then runs from 11 down to 0.
    if (mode == 2)
        spanAll(startRow, endRow, dr < 0);
    else if (mode == 3)
        spanAll(startLine, endLine, dl < 0);

    currentSelectItemList.clear();
    const int first = startLine * 12 + startRow;
    for (int i = 0; i <= qAbs(endLine - startLine); ++i) {
        for (int j = 0; j <= qAbs(endRow - startRow); ++j) {
            const int n = first + i * dl + j * dr;
            if (n >= 0 && n < MapKindInfo::CellCount)
                currentSelectItemList.append(quint8(n));
        }
    }
    m_selectionShown = true;
}

// Also sets the cell font and starts with no cell selected. The receiver is the host window and
// may be null.
void mapWidget::createMenu(QWidget *receiver)
{
    // The normal weight: a light face draws the cell values thin and grey.
    m_font = QFont(QStringLiteral("Calibri"), 14, QFont::Normal);
    currentSelectItemList.clear();

    m_menu = new QMenu(this);
    const auto add = [this](const QString &text, void (mapWidget::*slot)()) {
        QAction *action = m_menu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
    };
    // Undo and redo are the host's: it keeps the position in the history.
    const auto addHost = [this, receiver](const QString &text, const QString &shortcut,
                                          const char *slotSignature, const char *slot) {
        QAction *action = m_menu->addAction(text);
        action->setShortcut(QKeySequence(shortcut));
        // The slot is looked up by name, so any host class will do; without the slot the entry
        // stays in the menu but is not connected.
        if (receiver && receiver->metaObject()->indexOfSlot(slotSignature) >= 0)
            connect(action, SIGNAL(triggered()), receiver, slot);
    };

    add(tr("Copy"), &mapWidget::on_m_MapCopy);
    add(tr("Paste"), &mapWidget::on_m_MapPaste);
    addHost(tr("Undo"), tr("Ctrl+Z"), "on_m_Map0Left_Btn_clicked()",
            SLOT(on_m_Map0Left_Btn_clicked()));
    addHost(tr("Redo"), tr("Ctrl+Y"), "on_m_Map0Right_Btn_clicked()",
            SLOT(on_m_Map0Right_Btn_clicked()));
    add(tr("Enlarge selection"), &mapWidget::e_Act_Fun);
    add(tr("Enlarge selection to row"), &mapWidget::e_row_Act_Fun);
    add(tr("Enlarge selection to column"), &mapWidget::e_col_Act_Fun);
    add(tr("Select All"), &mapWidget::a_Act_Fun);
    add(tr("Up"), &mapWidget::e_row_up_Act_Fun);
    add(tr("Down"), &mapWidget::e_row_dwn_Fun);
    add(tr("Left"), &mapWidget::e_line_left_Act_Fun);
    add(tr("Right"), &mapWidget::e_line_right_Fun);
}

void mapWidget::on_m_MapCopy()
{
    QGuiApplication::clipboard()->setText(m_copyText);
}

void mapWidget::on_m_MapPaste()
{
    setMapText(QGuiApplication::clipboard()->text(), true);
}

// The corners stay where they were: a following step, enlargement or paste starts from the earlier
// anchor, not from the whole grid.
void mapWidget::a_Act_Fun()
{
    currentSelectItemList.clear();
    for (int n = 0; n < MapKindInfo::CellCount; ++n)
        currentSelectItemList.append(quint8(n));
    // What a change will touch is always what the grid shows as selected.
    m_selectionShown = true;
    update();
}

void mapWidget::e_Act_Fun()
{
    mapSelect(1);
    update();
}

// Whole lines: the selected lines stay and the span along X becomes 0 to 11.
void mapWidget::e_row_Act_Fun()
{
    mapSelect(2);
    update();
}

// The counterpart along Y: the selected rows stay and the lines become 0 to 11.
void mapWidget::e_col_Act_Fun()
{
    mapSelect(3);
    update();
}

void mapWidget::e_row_up_Act_Fun()
{
    mapSelect(4);
    update();
}

void mapWidget::e_row_dwn_Fun()
{
    mapSelect(5);
    update();
}

void mapWidget::e_line_left_Act_Fun()
{
    mapSelect(6);
    update();
}

void mapWidget::e_line_right_Fun()
{
    mapSelect(7);
    update();
}

// Entry point for every new change, from the dialog as from a paste. The history entry takes the
// selection first, applyChange then fills in the old and new raw values while it writes, and only
// after that is the entry stored. Undo and redo do not come through here, so they add no entries
// of their own.
void mapWidget::changeValue(int type, double val)
{
    // No number, no change: nothing is written and nothing recorded.
    if (!std::isfinite(val))
        return;
    // Type 0 writes nothing to the ECU, so the gate is not asked.
    if (type != 0 && !mayWrite())
        return;

    MapHistoryEntry entry;
    entry.startRow = startRow;
    entry.startLine = startLine;
    entry.endRow = endRow;
    entry.endLine = endLine;
    entry.type = type;
    // A change applies only to cells the grid shows as selected.
    if (m_selectionShown)
        entry.cells = currentSelectItemList;
    entry.size = m_info.size;

    applyChange(type, val, entry, Apply);

    // A new change after undoing drops the undone changes, so that redo can
    // never write them over this newer one.
    if (m_undoneCount > 0) {
        // The newest entries stand first, so the undone ones are exactly the first m_undoneCount.
        // With five entries and two undone, those two go and the new one makes four.
        m_history.erase(m_history.begin(), m_history.begin() + m_undoneCount);
        m_undoneCount = 0;
        emit redoBranchDiscarded();
    }
    m_history.prepend(entry);
    if (m_history.size() > HistoryLimit)
        m_history.removeLast();
}

// Writes one change, cell by cell: the raw value is computed for a new change or taken from the
// entry for undo and redo, its bytes are queued with saveMapValue, and writeMapValue sends them
// whenever a run of neighbouring cells ends. Only a new change modifies the entry.
void mapWidget::applyChange(int type, double val, MapHistoryEntry &entry, int mode)
{
    if (!m_ccp)
        return;
    m_ccp->setProgressStartPos();
    if (type == 0) {
        currentSelectItemList.clear();
        return;
    }

    const QList<quint8> cells = entry.cells;
    const int count = cells.size();
    // Lists such as 29, 28, 27 run downward. Only the first two cells are compared; a list of one
    // cell counts as ascending.
    const int size = entry.size;
    // A selection made toward lower grid columns is written from its end.
    const bool ascending = !(count >= 2 && cells[0] == cells[1] + 1);
    const double b = MapKindInfo::amountFactor(m_kind);
    const bool crank = m_info.mapVar == QLatin1String("Crank_Angle_Adv_Map");
    m_ccp->setProgressStartPos();

    int runBytes = 0;
    int runStart = 0;
    for (int i = 0; i < count; ++i) {
        const int n = cells[i];
        double d;
        if (mode == Redo) {
            d = std::trunc(entry.newValues.value(i));
        } else if (mode == Undo) {
            // The value read before the change, already in raw units, so no scaling or clamping is
            // repeated.
            d = entry.oldValues.value(i);
        } else {
            d = computeCellValue(type, val, b, n);
            entry.newValues[i] = d;
            // The element read of the crank-advance map comes 60 lower than stored.
            entry.oldValues[i]
                = double(m_ccp->getVarValue(m_info.mapVar, n * size, quint8(size), 0))
                + (crank ? 60 : 0);
        }

        // The unsigned form keeps the two's complement bits, so -3 gives the low bytes FF and FD.
        const quint32 raw = quint32(toRaw(d));
        // Two-byte elements go high byte first: 300 is queued as 01, 2C. In a descending run it is
        // queued as 2C, 01, so that reversing the whole run restores both the cell order and the
        // byte order.
        if (size == 1) {
            m_ccp->saveMapValue(quint8(raw & 0xFF));
        } else if (ascending) {
            m_ccp->saveMapValue(quint8((raw >> 8) & 0xFF));
            m_ccp->saveMapValue(quint8(raw & 0xFF));
        } else {
            // Reversed again when the run is written.
            m_ccp->saveMapValue(quint8(raw & 0xFF));
            m_ccp->saveMapValue(quint8((raw >> 8) & 0xFF));
        }

        // The write needs the lowest cell of the run. Ascending, that is the first one;
        // descending, it is the latest one, so it moves along with each cell.
        if (runBytes == 0 || !ascending)
            runStart = n;
        runBytes += size;
        const bool last = i + 1 == count;
        // A run goes on while the next element still fits and is the direct neighbour in memory.
        // Two-byte cells 10 to 13 are sent as 10, 11, 12 and then 13; that a new grid line starts
        // at 12 does not matter. The last cell always ends its run, so no queued bytes are left
        // over.
        const bool continues = runBytes + size <= MaxRunBytes && !last
            && int(cells[i + 1]) == (ascending ? n + 1 : n - 1);
        if (!continues) {
            m_ccp->writeMapValue(m_info.mapVar, qint32(size * runStart), qint8(runBytes),
                                 qint8(ascending ? 1 : 0));
            runBytes = 0;
        }
    }

    m_ccp->setProgressEndPos();
    // Replaces the computed cell values with those from the mirror, renews the colour levels and
    // repaints.
    updateMapValue(1);
    m_ccp->setProgressEndPos();
}

// Returns the whole raw number to write and puts the unclamped result into the cell. The amount
// val arrives multiplied by b, so the shown value is scaled up by b first and the result divided
// by b at the end. With b 10 and a cell at 20, adding a val of 15 gives 215 and so 21.5.
double mapWidget::computeCellValue(int type, double val, double b, int cell)
{
    const double v = mapItemModel[cell].value;
    double a;
    switch (type) {
    case 1:
        a = val;
        break;
    case 2:
        a = v * b + val;
        break;
    case 3:
        // The percentage is scaled by b as well: with b 10, a cell at 20 and 5 percent, val is 50
        // and the result 20 * 10 * 1050 / 100 / 10 = 210, which becomes 21.
        a = v * b * (100 * b + val) / 100 / b;
        break;
    default:
        a = 0;
        break;
    }
    a /= b;
    mapItemModel[cell].value = toShown(a);

    // Limits are applied in raw units, before rounding. Halves round upward: 2.5 gives 3 and -2.5
    // gives -2.
    const double raw = MapKindInfo::clampRaw(m_kind, MapKindInfo::rawFromShown(m_info.mapVar, a));
    return std::floor(raw + 0.5);
}

bool mapWidget::mayWrite() const
{
    return !m_mayWrite || m_mayWrite();
}

// Index 0 is the newest change. A call writes the cells of that one entry only, so undoing three
// changes takes the indexes 0, 1 and 2 in turn, and redoing them takes 2, 1 and 0.
bool mapWidget::restoreHistory(int index, int mode)
{
    if (index < 0 || index > HistoryLimit || index >= m_history.size())
        return false;
    // Only the two directions exist; anything else would compute new values.
    if (mode != Redo && mode != Undo)
        return false;
    if (!mayWrite())
        return false;

    // Works on a copy, so the stored entry can be undone and redone any number of times. The
    // selection returns to the cells of that change.
    MapHistoryEntry entry = m_history.at(index);
    startRow = entry.startRow;
    startLine = entry.startLine;
    endRow = entry.endRow;
    endLine = entry.endLine;
    currentSelectItemList = entry.cells;
    applyChange(entry.type, 0, entry, mode);
    // Undoing index 2 leaves entries 0 to 2 undone, a count of 3; redoing index 2 leaves 0 and 1
    // undone, a count of 2. changeValue drops that many entries at the next new change.
    m_undoneCount = mode == Undo ? index + 1 : index;
    return true;
}

// Values carry the kind's number of decimals, so a text put back holds the rounded figures. The
// blank after the last value of a line does no harm, as setMapText skips empty parts.
QString mapWidget::getMapText() const
{
    QString text;
    for (int line = 0; line < MapKindInfo::GridSize; ++line) {
        for (int row = 0; row < MapKindInfo::GridSize; ++row) {
            text += QString::number(double(mapItemModel[line * 12 + row].value), 'f',
                                    m_info.decimals);
            text += QLatin1Char(' ');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

bool mapWidget::setMapText(const QString &text, bool write)
{
    // Everything is read first: a text with anything that is not a number is
    // refused whole rather than written as zeros. Blanks and tabs both
    // separate values, as spreadsheets copy them.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    QVector<QVector<double>> lines;
    for (const QString &line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        QVector<double> values;
        for (const QString &part : line.split(blanks, Qt::SkipEmptyParts)) {
            bool ok = false;
            // The decimal separator is the point whatever the system locale, so "1,5" is refused.
            // "nan" and "inf" do parse as doubles and need the finite test.
            const double v = part.toDouble(&ok);
            if (!ok || !std::isfinite(v))
                return false;
            values.append(v);
        }
        lines.append(values);
    }
    // Asked before the selection is cleared, so a refusal leaves everything as it was.
    if (write && !mayWrite())
        return false;

    currentSelectItemList.clear();
    for (int k = 0; k < lines.size() && startLine + k <= LastIndex; ++k) {
        const QVector<double> &values = lines[k];
        for (int row = startRow, j = 0; row <= LastIndex && j < values.size(); ++row, ++j) {
            const int n = (startLine + k) * 12 + row;
            mapItemModel[n].value = toShown(values[j]);
            currentSelectItemList.append(quint8(n));
            if (write) {
                // The pasted cells are the ones shown as selected.
                m_selectionShown = true;
                // Adding 0 keeps the number just placed in the cell and takes it through the usual
                // clamping, rounding, writing and history.
                changeValue(2, 0);
            }
        }
    }
    // A snapshot put back without writing selects nothing: no later change
    // may reach cells the user never selected.
    if (!write)
        currentSelectItemList.clear();
    update();
    return true;
}
