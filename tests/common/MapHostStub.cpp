/*
 * Drives an editor's history through its meta-object and keeps the undo position between clicks.
 * Setting a new editor cuts the old one's connections first, so a late signal from it cannot reset
 * the new position.
 */
#include "MapHostStub.h"

MapHostStub::MapHostStub(QWidget *parent) : QWidget(parent) { }

void MapHostStub::setEditor(QObject *editor)
{
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = editor;
    m_undoIdx = -1;
    if (editor)
        connect(editor, SIGNAL(redoBranchDiscarded()), this, SLOT(resetUndoIndex()));
}

bool MapHostStub::restore(int index, int mode)
{
    bool done = false;
    if (m_editor)
        QMetaObject::invokeMethod(m_editor, "restoreHistory", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, done), Q_ARG(int, index), Q_ARG(int, mode));
    return done;
}

void MapHostStub::on_m_Map0Left_Btn_clicked()
{
    // The step counts only if the editor accepts it: from -1, a refused undo of entry 0 returns to
    // -1.
    ++m_undoIdx;
    if (!restore(m_undoIdx, 2))
        --m_undoIdx;
}

void MapHostStub::on_m_Map0Right_Btn_clicked()
{
    if (restore(m_undoIdx, 1))
        --m_undoIdx;
}
