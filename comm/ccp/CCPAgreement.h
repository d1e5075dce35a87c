#pragma once

// comm/ccp: the CCP master towards the ECU. CCPAgreement owns the link,
// the command queue with its priorities and resends, the connection state
// machine, the variable table (VarInfo) and the memory mirror; its member
// definitions are spread over the CCPAgreement*.cpp files by concern. The
// parameter sets and the firmware download, also members, live with the
// files and the firmware rooms.

#include "BootloaderSettings.h"
#include "CmdEntry.h"
#include "FirmwareBlock.h"
#include "FirmwarePiece.h"
#include "InterfaceConfig.h"
#include "JsonWriter.h"
#include "VarInfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class DataProcess;
class FirmwareFileReader;
class PreciseWake;
class QAction;
class QTimer;
class QWidget;

// The one object through which the program talks to the gas ECU. It owns the
// serial link to the interface cable, the CCP command queue with one command
// in flight, the connection state machine that finds the cable, connects and
// reads all ECU data once, the variable table and the mirror of ECU memory
// through which everything above reads and writes ECU data by name.
//
// Everything runs on the GUI thread, paced by three timers: the 1 ms command
// scheduler, the 100 ms connection state machine and the 50 ms port check.
// Besides its tick, the scheduler sends the next command as soon as the
// answer to the one in flight has been handled, but never sooner than 1 ms
// after the previous sending. Its tick sleeps while the queue is empty, and
// while a command sent waits for its answer, until it is due to be sent
// again.
class CCPAgreement : public QObject
{
    Q_OBJECT

public:
    // The ECU addresses that may be read or written on the wire.
    static constexpr quint32 RamWindowStart = 0x40000000u;
    static constexpr quint32 RamWindowEnd = 0x400167FFu; // inclusive

    // CCP command codes (CRO byte 0).
    enum CcpCode {
        CcpConnect = 0x01,
        CcpSetMta = 0x02,
        CcpDnload = 0x03,
        CcpDisconnect = 0x07,
        CcpShortUp = 0x0F,
        CcpDnload6 = 0x23,
    };

    // Byte 4 of a CONNECT answer that selects the newer variable layout.
    static constexpr quint8 NewTableCode = 0xAA;

    explicit CCPAgreement(QObject *parent = nullptr);
    ~CCPAgreement() override;

    static bool inRamWindow(quint32 addr) { return addr >= RamWindowStart && addr <= RamWindowEnd; }

    // ---- Connection state ------------------------------------------------
    // 0 searching the port, 1 waiting for the cable's handshake, 2 sending
    // CONNECT, 3 connected, 4 reading all variables, 5 ready, 6 start-up
    // time-out (at most once per run). The answer to DISCONNECT leaves 0 as
    // well, with the search stopped until restartConnection().
    qint8 getSoftRunState() const { return qint8(m_softRunState); }
    // Starts the connection over from the port search.
    void restartConnection();
    // The search's first step now rather than at the timers' first ticks:
    // the port list read and, with a cable there, its port opened (and, with
    // USBCAN, the cable's handshake sent), so that the handshake's wait can
    // run while the caller goes on building. Only at the start of a search,
    // as the constructor leaves it; nothing is announced, the states move on
    // once the event loop runs.
    void searchNow();
    // Ends the connection without a word to the ECU and keeps it ended: the
    // state machine, the port check, the search and the command scheduler
    // stop, the queue is emptied and the port is closed; state 0 is
    // announced. restartConnection() builds it again.
    void closeConnection();
    quint8 getBootloadRunState() const { return m_bootloadRunState; }

    // ---- Command queue and CCP messages ----------------------------------
    Q_INVOKABLE void sendConnectCmd();
    Q_INVOKABLE void sendDisconnectCmd();
    Q_INVOKABLE bool sendShortUploadCmd(quint32 startAddr, qint8 dataSize);
    void sendSetMtaCmd(quint32 addr);
    void sendDownloadCmd(const QByteArray &data);
    void sendDownload6Cmd(const QByteArray &data);
    // Queues a built command; while no ECU is connected only CONNECT is taken.
    void addCmd(const QByteArray &cro);
    // Whether commands other than CONNECT are taken: while an ECU is
    // connected. Reads and writes asked for otherwise are dropped.
    bool takesCommands() const { return m_connected; }
    // Commands queued or in flight that write ECU memory (SET_MTA, DNLOAD,
    // DNLOAD_6), not yet acknowledged.
    int pendingWriteCount() const;
    // Commands queued and not yet acknowledged, the one in flight included.
    int queuedCommandCount() const;

    // ---- Variable table, memory mirror and access by name ----------------
    // Queues the read of a variable (or of byteNum bytes at offset in it)
    // for a reader that polls: a piece whose read already waits in the
    // queue, with no write to its bytes queued after it, is not queued again.
    Q_INVOKABLE void addPollingOneVar(const QString &varName);
    Q_INVOKABLE void addPollingOneVar(const QString &varName, qint32 offset, quint8 byteNum);
    Q_INVOKABLE qint32 getAdrValue(quint32 addr, qint8 byteNum) const;
    Q_INVOKABLE int getVarAdr(const QString &varName) const;
    // Whether the variable table in force knows the name. A name it lacks
    // reads 0 and writes nothing, so callers that show a value use this to
    // tell "no such quantity" from a real 0.
    bool hasVar(const QString &varName) const { return m_varTable.contains(varName); }
    // The variable's size in bytes in the table in force; 0 for a name it lacks.
    int getVarSize(const QString &varName) const;
    Q_INVOKABLE void writeAdrValue(quint32 addr, qint32 value, qint8 byteNum);
    Q_INVOKABLE void saveMapValue(quint8 dataBuf);
    Q_INVOKABLE void writeMapValue(const QString &varName, qint32 offset, qint8 dataNum,
                                   qint8 dataDrc);
    Q_INVOKABLE qint32 getVarValue(const QString &varName) const;
    Q_INVOKABLE qint32 getVarValue(const QString &varName, qint32 offset, quint8 byte,
                                   int indx = 0) const;
    Q_INVOKABLE double getVarConverValue(const QString &varName) const;
    Q_INVOKABLE void writeVarValue(const QString &varName, double value);
    Q_INVOKABLE void writeVarValue(const QString &varName, qint32 offset, quint8 byte,
                                   double value);
    // Writes like writeVarValue, but queues the commands ahead of the commands
    // not yet sent: after the one in flight, after any earlier queued write of
    // the same bytes, and never between a SET_MTA and the DNLOADs that write
    // at its address. Nothing queued is dropped.
    void writeVarValueAhead(const QString &varName, double value);

    Q_INVOKABLE void loadParamStartCntSet() { setProgressStartPos(); }
    Q_INVOKABLE void loadParamStopCntSet() { setProgressEndPos(); }

    // ---- Link settings ---------------------------------------------------
    Q_INVOKABLE bool setLanguage(const QString &strLanguage);
    Q_INVOKABLE QString getLanguage() const;
    Q_INVOKABLE bool setDatalineType(const QString &strDatalineType);
    Q_INVOKABLE QString getDatalineType() const;
    Q_INVOKABLE QString getAppPath() const;

    // ---- Fault texts -----------------------------------------------------
    // The fault pages' reply for one fault slot, as JSON text with the keys
    // "errorCode", "errorString" and "ok", from the mirror (nothing is read
    // from the ECU): type 0 the stored gas faults, 1 the OBD codes, 2 the
    // current gas faults; the table is the one of the user's language.
    Q_INVOKABLE QString getDiagnosisCode(int type, int id);

    // ---- Batch progress --------------------------------------------------
    Q_INVOKABLE double getCmdRunProgress() const;
    Q_INVOKABLE void setProgressStartPos();
    Q_INVOKABLE void setProgressEndPos();

    Q_INVOKABLE bool setDatalineBaude(int mBaude);
    Q_INVOKABLE void openDir(const QString &dirname);
    Q_INVOKABLE void bootloadChangeRunState() { m_bootloadRunState = 0; }

    // ---- Table and bulk read ---------------------------------------------
    void loadVarTable(int tableCode);
    void uploadAllVars();

    // ---- Text forms ------------------------------------------------------
    QString getVarString(const QString &varName) const;
    QByteArray getVarHexString(int count, const QString &varName) const;
    void writeVarHexString(int count, const QByteArray &text, const QString &varName);

    // ---- Serial port -----------------------------------------------------
    // The serial link to the cable, for its portChanged() signal.
    DataProcess *dataProcess() const { return m_dataProcess; }
    QString getPortName() const;
    QList<QAction *> getPortActions(QWidget *parent);
    // The user's choice of a port: from now on the link uses that port alone
    // and the search leaves every other port alone. Unless the ECU is ready
    // on that very port already, the connection starts over on it.
    void setPortName(const QString &name);
    // Hands the choice of the port back to the search over all ports; the
    // present connection is kept.
    void setAutomaticPort();
    // The port chosen by hand; empty while the search chooses.
    QString chosenPort() const;

    // ---- Cable type ------------------------------------------------------
    int loadConnectInterface();
    void setConnectInterface(int usbcnct);
    int getConnectInterface() const { return m_connectInterface; }
    bool loadDatalineType();

signals:
    void connectStateChanged();
    void softRunStateChanged();
    void bootloadRunStateChanged();

public slots:
    void readCanData(QByteArray data);
    void sendCmdListData();
    void startSet();
    int checkDevConn();

public:
    // Set and cleared by the data-load progress window; the live panel runs
    // only while it is set.
    bool m_dataLoaded = false;
    // The ECU has acknowledged CONNECT.
    bool m_connected = false;

private:
    friend struct CcpTestAccess;

    bool loadVarTableFile(const QString &path);
    // Whether a read is queued when the same one already waits in the
    // queue: polling skips it, the full read and the read-back of a
    // parameter set queue every read they make.
    enum class ReadRepeat { Always, UnlessWaiting };
    void queueVarReads(const QString &varName, ReadRepeat repeat);
    // SHORT_UP reads covering n bytes from base, in pieces of at most five.
    void queueReads(quint32 base, int n, ReadRepeat repeat);
    // A read of these bytes is queued, not yet sent, and no write to them
    // is queued after it.
    bool readWaiting(quint32 addr, int size) const;
    void declareLinkLost();
    // What the connection's current state waits for has happened: the state
    // machine takes its next tick now instead of up to a period later, and
    // its period runs on from there. Nothing is sent that the tick would not
    // send.
    void stepConnectionSoon();
    bool m_stepSoonQueued = false;
    // The cable has answered a handshake while the handshake timer ran: the
    // timer's last request is out or still to come, and its answer with it.
    bool m_handshakeAnswerDue = false;
    // The scheduler is on: its tick runs, or sleeps while the queue is empty
    // until the next command is queued, or while the command sent waits for
    // its answer until it is due again. Off while a restart or a firmware
    // download has stopped it.
    bool schedulerRunning() const;
    void startScheduler();
    void stopScheduler();
    // The command sent is due to be sent again: the tick runs again, and the
    // command leaves now unless its answer came meanwhile.
    void resumeTick();
    // The scheduler's work outside a firmware download: the head of the
    // queue sent, sent again or given up on.
    void sendQueuedCommand();
    // How long until a millisecond has passed since the last sending; 0 once
    // it has.
    qint64 nsUntilSendingDue() const;
    // Once an answer has been handled, or the wake-up at the end of the
    // millisecond has come: the next command now, or at the end of the
    // millisecond since the last sending, without waiting for a tick.
    void sendNextWhenDue();
    // Queues a SET_MTA ahead of the DNLOAD at the head before it is sent
    // again; see sendCmdListData().
    void rewindTransferAddress();
    // A run of bytes too long for one DNLOAD, at the current transfer address.
    void sendDownloadRun(const QByteArray &data);
    bool toRawInteger(double value, qint32 *out) const;
    quint32 nextCounter();

    QTimer *m_checkDevConnTimer = nullptr;
    QTimer *m_startSetTimer = nullptr;
    DataProcess *m_dataProcess = nullptr;
    QTimer *m_cmdListTimer = nullptr;
    // The last sending of any command, and the wake-up at the end of the
    // millisecond after it.
    QElapsedTimer m_lastSending;
    PreciseWake *m_sendingDueWake = nullptr;
    // The scheduler is on, its tick stopped for want of commands.
    bool m_schedulerIdle = false;
    // The scheduler is on, its tick stopped while the command sent waits for
    // its answer: this single shot starts it again when the command is due
    // to be sent again.
    QTimer *m_resendDueTimer = nullptr;
    int m_softRunState = 0;
    QList<CmdEntry> m_cmdList;
    bool m_downloadDone = false;
    int m_connectInterface = 1;
    InterfaceConfig m_interfaceConfig;
    qint32 m_cmdCounter = 0;
    QMap<quint32, quint8> m_ecuMemory;
    QMap<QString, VarInfo> m_varTable;
    // Where the ECU's transfer address will stand once everything queued so
    // far has run (-1: unknown); gives each queued DNLOAD its address.
    qint64 m_queuedMta = -1;
    quint32 m_progressStart = 0;
    quint32 m_progressEnd = 0;
    QByteArray m_mapBuffer;
    JsonWriter m_jsonWriter;
    quint8 m_bootloadRunState = 0;

    // Counters of the connection state machine. They are process-wide: the
    // start-up time-out fires at most once per run of the program.
    static int m_timeoutTicks;
    static bool m_timeoutFired;
    static int m_timeoutStateTicks;

    // ---- Parameter sets and factory sets (CCPAgreementParamSet.cpp) -------
    // A parameter set holds the values of the variables of paramSetNames()
    // as a file; installers keep such files, so their format never changes.
public:
    // The names that make up a parameter set, in file order.
    static QStringList paramSetNames();
    // The built-in factory set for the whole installation, by fuel type
    // (0 CNG, 1 LPG) and hardware family (HardwareVer_C / 100).
    static QString factorySetPath(int fueltype, int family);
    // The built-in set one variable is restored from, by the ECU's fuel type
    // and hardware family (HardwareVer / 100).
    static QString factorySetPathForVariable(int fuel, int family);

    // Writes what the mirror holds (nothing is read from the ECU first).
    // False when the file could not be written; an existing file is then
    // left as it was.
    Q_INVOKABLE bool saveParamSet(const QString &file);
    // Writes the set's values (the mirror at once, the ECU through the
    // queue), then queues a read-back of the same variables, all between the
    // progress marks. With varName only the lines that name it are used.
    // False, with nothing written and the marks left alone, when the file
    // cannot be read or holds no value of a variable the table knows.
    Q_INVOKABLE bool loadParamSet(const QString &file, const QString &varName);
    Q_INVOKABLE bool loadParamSet(const QString &file);
    // Restores the factory set for the fuel type and the ECU's hardware
    // family, after an optional "default_CNG_1.set" in the application folder.
    Q_INVOKABLE void loadFactoryParamSet_All(int fueltype);
    // Restores one variable from the factory set of the ECU's fuel type.
    Q_INVOKABLE void loadFactoryParamSet(const QString &varName);

private:
    QStringList m_paramNameList;

    // ==== Firmware download through the bootloader ===========================
    // (CCPAgreementDownload.cpp) The whole download runs inside
    // s19DownloadInt(), which keeps the event loop going until it ends.
public:
    // The download: true only when the whole file was programmed and the
    // bootloader took the end marker. A file that cannot be programmed whole,
    // or missing bootloader settings, end it before anything is sent.
    Q_INVOKABLE bool s19DownloadInt(const QString &S19file, int option);
    // Asks a running download to stop at its next step.
    Q_INVOKABLE bool s19DownloadStop();
    Q_INVOKABLE bool s19DownloadClearInf();
    Q_INVOKABLE QString downloadStateInfF() const;
    // Firmware bytes sent so far, and to send.
    Q_INVOKABLE uint downloadProsessF() const;
    Q_INVOKABLE uint downloadFileSizeF() const;

public slots:
    void auxTimerTo();
    void sciTimerTo();
    void sciSerTimerTo();
    void closeAllTimerTo();
    void SCIReDoTimerTo();

private:
    void ensureDownloadTimers();
    void runDownload();
    void spinDownloadLoop();
    void downloadWarning(const QString &text);
    void downloadStep();
    void programStep();
    void parseBootAnswer();
    bool checkBootFrame(const QByteArray &frame);
    void sendBootFrame(const QByteArray &command);
    void writeBootFrame(const QByteArray &frame);
    void bootTransferError();
    void endDownload();
    void restartAnswerClock();
    quint32 computeUnlockKey(quint8 s0, quint8 s1, quint8 s2, quint8 s3) const;

    FirmwareFileReader *m_reader = nullptr;
    FirmwareBlock m_block;
    FirmwarePiece m_piece;
    BootloaderSettings m_bootSettings;
    quint8 m_chunkSize = 120;
    quint8 m_pieceOffset = 0;
    bool m_endPhase = false;
    QByteArray m_bootCro;
    quint8 m_bootCtr = 0;
    QByteArray m_bootCrm;
    quint8 m_bootStep = 0;
    bool m_bootAnswerOk = false;
    bool m_bootAnswerMatched = false;
    bool m_bootFrameSent = false;
    bool m_bootAnswerArrived = false;
    bool m_bootFrameStart = false; // USBUART: a frame start has been found
    int m_waitStatus = 0; // 0 idle, 2 waiting for the ECU, 3 its answer came
    uint m_tickCount = 0; // 10 ms ticks since the last sending
    uint m_msCount = 0; // milliseconds since the exchange began
    bool m_tick50 = false; // set every 50 ms
    QElapsedTimer m_answerClock;
    QElapsedTimer m_downloadClock;
    QByteArray m_lastBootFrame;
    QString m_downloadStatus;
    uint m_downloadSent = 0;
    uint m_downloadSize = 149500;
    bool m_downloadStop = false;
    bool m_downloadRunning = false;
    bool m_downloadSucceeded = false;
    bool m_inDownloadStep = false;
    bool m_transferErrorShown = false;
    int m_blocksProgrammed = 0;
    int m_resetWrites = 0;
    QTimer *m_auxTimer = nullptr;
    QTimer *m_sciTimer = nullptr;
    QTimer *m_sciSerTimer = nullptr;
    QTimer *m_closeAllTimer = nullptr;
    QTimer *m_SCIReDoTimer = nullptr;
    // ==== end of the firmware download ========================================
};
