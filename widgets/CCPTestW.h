#pragma once

#include <QWidget>

class CCPAgreement;
class QTimer;

namespace Ui {
class CCPTestW;
}

// A small service window for raw access to ECU memory by address, past the
// variable table: it writes a value of 1 to 4 bytes to an address and reads
// 1 to 4 bytes from one, the numbers in hexadecimal or decimal.
//
// A write puts the bytes into the link object's memory mirror and queues
// SET_MTA and DNLOAD. A read queues SHORT_UP; for the next half second the
// value field then follows what the mirror holds at that address, which is
// long enough for the answer to arrive. Addresses outside the ECU's RAM
// window never reach the wire.
//
// Addresses are hexadecimal, values hexadecimal or decimal, all unsigned
// 32-bit. Text that is not such a number, and a value too large for the
// chosen byte count, are refused with a message: nothing is queued or written.
class CCPTestW : public QWidget
{
    Q_OBJECT

public:
    // parent is not used: the window is always top-level. The link object is
    // not owned.
    CCPTestW(QWidget *parent, CCPAgreement *ccp);
    ~CCPTestW() override;

private slots:
    void on_ccpWriteBtn_clicked();
    void on_ccpReadBtn_clicked();
    // One refresh of the read value from the mirror, every 10 ms after a read.
    void UpdateReadInfTo();

private:
    // Refresh ticks after a read: half a second.
    static constexpr int ReadPolls = 50;
    static constexpr int RefreshMs = 10;

    Ui::CCPTestW *ui;
    CCPAgreement *m_ccp; // not owned
    QTimer *m_UpdateReadInf; // owned, no parent
    int m_readPolls = ReadPolls;
};
