#pragma once

#include "EcuPeer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class QCommandLineParser;

// The simulated gas ECU: a CCP slave at station address 1 with a memory of
// the RAM window 0x40000000..0x400167FF. It serves CONNECT, DISCONNECT,
// SET_MTA (the transfer address moves on with every DNLOAD and DNLOAD_6),
// DNLOAD, DNLOAD_6 and SHORT_UP, echoes the command counter, and misbehaves
// on request so that resends, lost links and recovery can be exercised.
//
// Its memory starts from a variable table, every variable holding a plausible
// value. Which table also decides what the CONNECT answer reports: byte 4 is
// 0xAA for the newer layout.
//
// Answers: byte 0 0xFF (command return message), byte 1 the return code,
// byte 2 the counter of the command, data from byte 3; unused bytes are 0.
class SimEcu : public EcuPeer
{
    Q_OBJECT
public:
    enum Table { Var, VarNew };

    static constexpr quint32 RamStart = 0x40000000u;
    static constexpr quint32 RamSize = 0x16800u; // up to 0x400167FF

    // Return codes of the answers.
    enum ReturnCode : quint8 {
        Acknowledge = 0x00,
        UnknownCommand = 0x30,
        CommandSyntax = 0x31,
        OutOfRange = 0x32,
        AccessDenied = 0x33,
    };

    // Ways to misbehave. Commands are counted as they arrive, resends
    // included.
    struct Faults
    {
        int silentAfter = -1; // answer only the first n commands; -1: answer all
        int negativeCode = -1; // command code answered with AccessDenied; -1: none
        int negativeCount = 0; // how many of those are refused; 0: every one
        int wrongCounterEvery = 0; // every n-th answer echoes a wrong counter; 0: never
        int delayMs = 0; // each answer leaves this long after its command
    };

    struct Variable
    {
        quint32 addr = 0;
        int size = 0;
        bool isSigned = false;
    };

    explicit SimEcu(Table table = Var, QObject *parent = nullptr);

    // Replaces the memory with one filled from the table at path (an INI file
    // with one group per variable: addr in hex, byte, signed). False when the
    // file holds no variable; the memory is then all zeros.
    bool loadTable(const QString &path);
    Table table() const { return m_table; }
    const QMap<QString, Variable> &variables() const { return m_variables; }

    void setFaults(const Faults &faults) { m_faults = faults; }
    const Faults &faults() const { return m_faults; }

    void receiveCro(const QByteArray &cro) override;

    // Memory access for tests; bytes outside the window read 0 and are not
    // written.
    QByteArray memory(quint32 addr, int size) const;
    void setMemory(quint32 addr, const QByteArray &bytes);
    // The value of a variable, big-endian over its size (at most 4 bytes).
    quint32 variableValue(const QString &name) const;

    bool isConnected() const { return m_connected; }
    quint32 mta() const { return m_mta; }
    int commandsReceived() const { return m_commands; }

    // Command line of the simulator: --table and the fault options.
    static void addOptions(QCommandLineParser &parser);
    // Builds the ECU the options describe; nullptr and a message in *error
    // when they are not valid.
    static SimEcu *fromOptions(const QCommandLineParser &parser, QObject *parent, QString *error);

private:
    QByteArray execute(const QByteArray &cro);
    QByteArray reply(quint8 returnCode, quint8 counter,
                     const QByteArray &data = QByteArray()) const;
    bool inWindow(quint32 addr, int size) const;
    void fillVariable(const QString &name, const Variable &var);
    void send(const QByteArray &crm);

    Table m_table;
    QByteArray m_memory;
    QMap<QString, Variable> m_variables;
    Faults m_faults;
    bool m_connected = false;
    quint32 m_mta = 0;
    int m_commands = 0;
    int m_refused = 0;
    int m_answers = 0;
};
