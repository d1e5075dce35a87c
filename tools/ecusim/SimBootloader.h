#pragma once

#include "EcuPeer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class QCommandLineParser;
class SimEcu;

// The ECU's bootloader behind the simulated cable. It sleeps until the
// application is told to restart into it (222 written to System_Reset_Con),
// then serves the bootloader's CCP commands, which the cable carries in the
// bootloader framing: CONNECT, GET_SEED, UNLOCK, SET_MTA, CLEAR_MEMORY,
// PROGRAM and PROGRAM_6, on a flash memory of its own with an
// auto-incrementing transfer address.
//
// The key it accepts follows the seed-to-key rule of a bootloader settings
// file (the "keyRule" and "endMarker" of group BOOTLOADER); without one it
// accepts no key. After the firmware it expects the end marker at 0x17FFF0;
// a SET_MTA after a correct marker ends the session and the bootloader
// sleeps again (the application restarts). The application keeps answering
// its own framing meanwhile, so a test can check on the wire that the tool
// sends none of it during a download.
//
// The flash starts holding an older firmware (OldFirmwareSize bytes at
// 0x8000), so an erase shows. Answers: byte 0 0xFF, byte 1 the return code,
// byte 2 the command's counter; GET_SEED adds the protection status and the
// seed, UNLOCK the unlocked resources (0x40 programming, 0 none), PROGRAM and
// PROGRAM_6 the address extension and the transfer address after the write.
class SimBootloader : public EcuPeer
{
    Q_OBJECT
public:
    static constexpr quint32 OldFirmwareStart = 0x00008000u;
    static constexpr int OldFirmwareSize = 1024;
    static constexpr quint32 EndMarkerAddress = 0x0017FFF0u;
    static constexpr quint8 ResourceProgramming = 0x40;

    enum ReturnCode : quint8 {
        Acknowledge = 0x00,
        UnknownCommand = 0x30,
        CommandSyntax = 0x31,
        OutOfRange = 0x32,
        AccessDenied = 0x33,
    };

    // Ways to misbehave. Commands are counted from the restart into the
    // bootloader.
    struct Faults
    {
        bool wrongKey = false; // no key is accepted
        int negativeCode = -1; // command code answered with AccessDenied; -1: none
        int silentAfter = -1; // answer only the first n commands; -1: answer all
        int wrongCounterAt = 0; // the n-th answer echoes a wrong counter; 0: none
        int delayMs = 0; // each answer leaves this long after its command
    };

    explicit SimBootloader(QObject *parent = nullptr);

    // The key rule and end marker, as in the tool's settings file.
    bool loadSettings(const QString &path, QString *error);
    bool setRule(const QString &keyRule, const QString &endMarker);
    // The seed that GET_SEED hands out; without one every GET_SEED gives a
    // new seed.
    void setSeed(quint32 seed);
    // Whether GET_SEED reports the programming resource protected (default).
    void setProtected(bool on) { m_protected = on; }
    void setFaults(const Faults &faults) { m_faults = faults; }
    // Rewrites the file with the flash contents after every change.
    void setDumpPath(const QString &path) { m_dumpPath = path; }

    // Restarts into the bootloader whenever the application is given 222 in
    // System_Reset_Con.
    void watch(SimEcu *ecu);
    void restartIntoBootloader();
    bool isActive() const { return m_active; }

    void receiveCro(const QByteArray &cro) override;

    // Flash address to byte, erased bytes absent.
    const QMap<quint32, quint8> &flash() const { return m_flash; }
    // One line per run of programmed bytes: the address as 8 hex digits, a
    // blank, the bytes in upper-case hex.
    QByteArray flashText() const;
    bool endMarkerOk() const { return m_markerOk; }
    bool sessionComplete() const { return m_complete; }
    int commandsReceived() const { return m_commands; }
    quint32 lastSeed() const { return m_seed; }

    // Command line of the simulator: the bootloader's options ("--bl-...").
    static void addOptions(QCommandLineParser &parser);
    static SimBootloader *fromOptions(const QCommandLineParser &parser, QObject *parent,
                                      QString *error);

private:
    QByteArray execute(const QByteArray &cro);
    QByteArray reply(quint8 code, quint8 counter, const QByteArray &data = QByteArray()) const;
    void program(const QByteArray &data);
    quint32 expectedKey(quint32 seed) const;
    void dump() const;
    void send(const QByteArray &crm);

    struct RuleStep
    {
        QString op;
        quint32 a = 0;
        quint32 b = 0;
    };
    QList<RuleStep> m_rule;
    QByteArray m_endMarker;
    Faults m_faults;
    bool m_protected = true;
    bool m_fixedSeed = false;
    quint32 m_seed = 0;
    quint32 m_seedState = 0x2545F491u;
    bool m_seedIssued = false;
    bool m_active = false;
    bool m_connected = false;
    bool m_unlocked = false;
    bool m_markerOk = false;
    bool m_complete = false;
    quint32 m_mta = 0;
    int m_commands = 0;
    int m_answers = 0;
    QMap<quint32, quint8> m_flash;
    QString m_dumpPath;
};
