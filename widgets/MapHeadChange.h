#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class CCPAgreement;

namespace Ui {
class MapHeadChange;
}

// The breakpoint dialog of the calibration-map editor: the map's 12 X and 12
// Y breakpoints in a 2 x 12 table, shown exactly as the editor's headers show
// them. Submitting writes the cells the user changed; a changed cell that is
// not a breakpoint value refuses the whole submit and nothing is written.
class MapHeadChange : public QDialog
{
    Q_OBJECT
public:
    MapHeadChange(QWidget *parent, CCPAgreement *ccp, int kind);
    ~MapHeadChange() override;

    const QString &xVar() const { return m_xVar; }
    // Asked before a submit writes anything: while it answers false nothing
    // is written and the dialog closes; the gate tells the user why.
    void setWriteGate(std::function<bool()> mayWrite) { m_mayWrite = std::move(mayWrite); }
    const QString &yVar() const { return m_yVar; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_submit_clicked();
    void on_cancel_clicked();
    void on_xyTab_cellActivated(int row, int column);

private:
    // The breakpoint a cell's text stands for; false when it stands for none.
    bool readCell(int row, int column, qint32 *value) const;
    const QString &rowVar(int row) const { return row == 0 ? m_xVar : m_yVar; }

    Ui::MapHeadChange *ui;
    QString m_xVar;
    QString m_yVar;
    CCPAgreement *m_ccp;
    int m_kind;
    std::function<bool()> m_mayWrite;
    // The cell texts as this showing filled them, row 0 then row 1.
    QStringList m_filled;
};
