#pragma once

#include <QWidget>

class CCPAgreement;
class QTimer;

namespace Ui {
class processDisplay;
}

// The small window with one progress bar that follows a batch of queued ECU
// commands: the first read of all variables after connecting, or the writes
// and read-backs of a loaded parameter set. It polls the link object every
// 100 ms and closes itself once the batch is through.
//
// It also drives the link object's m_dataLoaded, which gates the live-data
// panel: cleared on every tick while a batch runs, set on the tick that sees
// it finished.
//
// Each batch gets a window of its own. The window is always top-level, and
// it deletes itself once it has seen its batch finish; a window the user
// closes early only hides and keeps following the batch, so m_dataLoaded is
// still set when the batch ends.
class processDisplay : public QWidget
{
    Q_OBJECT

public:
    // parent is not used: the window has no parent widget. The window starts
    // polling at once but is not shown; the creator titles and shows it.
    processDisplay(QWidget *parent, CCPAgreement *ccp);
    ~processDisplay() override;

public slots:
    // One poll of the batch progress.
    void UpdateStateInfTo();

private:
    Ui::processDisplay *ui;
    CCPAgreement *m_ccp; // not owned
    QTimer *m_UpdateStateInf; // owned
};
