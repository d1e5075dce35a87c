#pragma once

#include <QPointer>
#include <QWidget>

// Stands in for the main window as the host of a calibration-map editor:
// the parent whose undo and redo slots the editor's context menu calls, and
// the keeper of the position in the editor's history. It reaches the editor
// only through its meta-object, so it needs nothing but Qt.
class MapHostStub : public QWidget
{
    Q_OBJECT
public:
    explicit MapHostStub(QWidget *parent = nullptr);

    // The editor now shown; the undo position starts again at "nothing
    // undone" and follows the editor's redo-branch resets.
    void setEditor(QObject *editor);
    // -1: nothing undone; k >= 0: history entries 0 to k are undone.
    int undoIndex() const { return m_undoIdx; }

public slots:
    void on_m_Map0Left_Btn_clicked();
    void on_m_Map0Right_Btn_clicked();
    void resetUndoIndex() { m_undoIdx = -1; }

private:
    bool restore(int index, int mode);

    QPointer<QObject> m_editor;
    int m_undoIdx = -1;
};
