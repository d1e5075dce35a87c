#pragma once

#include "MapCell.h"
#include "MapHistoryEntry.h"
#include "MapKindInfo.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>

class CCPAgreement;
class MapChangeValue;
class MapHeadChange;
class QMenu;

// The calibration-map editor: a custom-painted 12 x 12 grid of one ECU map
// with its X breakpoints as the header row and its Y breakpoints as the
// header column, shaded by value, with the engine's live operating point and
// its fading trail drawn over it. Cells are selected with the mouse, the
// keyboard and the context menu; changes (set, add, percent) are clamped,
// rounded and written to the ECU in runs of at most six bytes, and recorded
// for undo and redo, which the host window walks.
//
// Grid words: a "line" is a grid row along Y (one per Y breakpoint), a "row"
// a grid column along X (one per X breakpoint); cell = line * 12 + row.
class mapWidget : public QWidget
{
    Q_OBJECT
public:
    // The number of history entries kept (newest first).
    static constexpr int HistoryLimit = 99;

    mapWidget(QWidget *parent, CCPAgreement *ccp, int kind);
    ~mapWidget() override;

    QSize sizeHint() const override;

    // Asked before a change, an undo or a redo writes anything: while it
    // answers false the editor changes nothing, neither cells nor history.
    // The host tells the user why. Without one every change is written.
    // The breakpoint dialog asks the same gate.
    void setWriteGate(std::function<bool()> mayWrite);

    // Shades the data cells by their colour level (on) or draws them white.
    void setChkFlag(bool on);
    // Draws the values in the data cells (from the next paint on).
    void setEditFlag(bool on);
    // Kinds 2, 6 and 7: the quantity that places the live point along Y.
    void setRedPointYVar(QString varName);
    // The quantity that places the live point along Y; empty for none.
    const QString &redPointYVar() const { return m_info.liveY; }
    // Shows the breakpoint dialog.
    void showHeadChange();

    // Writes history entry `index` again: mode 2 the values from before the
    // change (undo), mode 1 the values it wrote (redo). False, and nothing
    // done, for an index the history does not hold or while the write gate
    // refuses.
    Q_INVOKABLE bool restoreHistory(int index, int mode);

    // The whole map as clipboard text.
    QString getMapText() const;
    // Puts a clipboard text into the cells from the selection anchor on and
    // selects them; with write set every placed cell is written at once.
    // A text holding anything that is not a number is refused whole: nothing
    // changes and the result is false; so is one to be written that the
    // write gate refuses.
    bool setMapText(const QString &text, bool write);

    int kind() const { return m_kind; }
    const QString &mapVarName() const { return m_info.mapVar; }
    MapChangeValue *valueDialog() const { return m_valueDlg; }
    MapHeadChange *headDialog() const;

    // The selected cells in selection order, and whether they are shown.
    const QList<quint8> &selectedCells() const { return currentSelectItemList; }
    bool isSelectionShown() const { return m_selectionShown; }
    // The text of the highlighted cells as the last paint built it.
    const QString &copyText() const { return m_copyText; }

    // Pixel position along one axis of a live value a, given the 12 raw
    // breakpoints of that axis: breakpoint i lands on the centre of grid
    // column (or row) i + 1, values between breakpoints are interpolated,
    // values below the first slide toward the first data cell's leading
    // edge and values beyond the last continue its slope up to the grid's
    // far edge. halfCell is the half cell used beyond the last breakpoint.
    static int axisToPixel(double a, const std::array<qint32, 12> &b, int cell, double halfCell,
                           int gap);

public slots:
    void updateMapValue(int type);
    void updateAllValue();
    void updataRedPointTimerTo();
    void updataMAPdataTimerTo();

    // Change request for the selection: type 1 set, 2 add, 3 percent, 0 none
    // (empties the selection); val is the amount times the kind's factor.
    void changeValue(int type, double val);
    void on_m_MapCopy();
    void on_m_MapPaste();
    void a_Act_Fun();
    void e_Act_Fun();
    void e_row_Act_Fun();
    void e_col_Act_Fun();
    void e_row_up_Act_Fun();
    void e_row_dwn_Fun();
    void e_line_left_Act_Fun();
    void e_line_right_Fun();

signals:
    // For the host, which connects them to its undo and redo; never emitted
    // by the editor itself.
    void mapLeftBtnClicked();
    void mapRightBtnClicked();
    // A new change has dropped the changes that had been undone: the host's
    // undo position starts again at "nothing undone".
    void redoBranchDiscarded();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Painting.
    // Where a value stands on an axis with these breakpoints.
    int xToPixel(double a, const std::array<qint32, 12> &xb) const;
    int yToPixel(double a, const std::array<qint32, 12> &yb) const;
    std::array<qint32, 12> breakpoints(const QString &var) const;
    QString cornerLabel() const;
    // Where the live point stands and the two axes, as a paint would show
    // them now.
    struct LivePicture
    {
        int px = 0;
        int py = 0;
        std::array<qint32, 12> xb {};
        std::array<qint32, 12> yb {};
    };
    LivePicture livePicture() const;
    // What a point tick has to draw again: the marker where it was and where
    // it goes, the cells whose trail is fading and those that changed while
    // outside the part drawn last.
    QRegion tickRegion(const LivePicture &now) const;
    QRegion markerRegion(int px, int py) const;
    QRect cellRect(int index) const;
    // Takes the cells from the mirror (type 2: after queueing their reads);
    // true when a value or its colour level changed.
    bool reloadCells(int type);

    // Editing.
    bool mayWrite() const;
    bool gridCell(const QPoint &pos, int *line, int *row) const;
    void applyChange(int type, double val, MapHistoryEntry &entry, int mode);
    double computeCellValue(int type, double val, double b, int cell);
    void mapSelect(int mode);
    // Selects the one cell (kept inside the grid) from which a selection
    // is made.
    void anchorSelection(int line, int row);
    void limitSelection();
    void createMenu(QWidget *receiver);
    void showValueDialog();

    CCPAgreement *m_ccp;
    int m_kind;
    MapKindInfo m_info;
    QVector<MapCell> mapItemModel;
    QVector<double> m_levelValues;

    QList<quint8> currentSelectItemList;
    int startLine = 0;
    int startRow = 0;
    int endLine = 0;
    int endRow = 0;
    bool m_selectionShown = false;
    bool m_dragging = false;

    std::function<bool()> m_mayWrite;
    QList<MapHistoryEntry> m_history;
    // How many of the newest history entries are undone at present.
    int m_undoneCount = 0;
    QString m_copyText;

    bool m_showValues = true;
    bool m_showLevels = true;
    QFont m_font;
    int m_cellW = 24;
    int m_cellH = 24;
    const int m_gap = 4;
    const double m_trailStep = 10.0;

    MapChangeValue *m_valueDlg = nullptr;
    // A child of the host window, not of the editor; deleted with the editor.
    QPointer<MapHeadChange> m_headDlg;
    QMenu *m_menu = nullptr;
    QTimer m_pointTimer;
    QTimer m_dataTimer;
    // The timers repaint only what would change: the live point or an axis
    // moved, a trail is still fading, or a value changed. With a running
    // engine the point moves all the time, and drawing the whole grid on
    // every tick took more than a percent of a core.
    LivePicture m_paintedLive;
    static constexpr int GridCellCount = 13 * 13; // headers included
    struct CellLook
    {
        bool valid = false; // drawn whole as it looks now
        bool filled = false;
        QRgb fill = 0;
        QString text;
        bool operator==(const CellLook &o) const
        {
            return filled == o.filled && fill == o.fill && text == o.text;
        }
    };
    std::array<CellLook, GridCellCount> m_drawn;
    // The trail changes on the next paint.
    std::array<bool, GridCellCount> m_fading {};
};
