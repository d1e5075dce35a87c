#pragma once

#include "EcuPeer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QTimer>

#include <memory>

class QCommandLineParser;
class SimCalibration;
class SimEngine;
class SimFaultMemory;

// The simulated gas ECU: a CCP slave at station address 1 with a memory of
// the RAM window 0x40000000..0x400167FF. It serves CONNECT, DISCONNECT,
// SET_MTA (the transfer address moves on with every DNLOAD and DNLOAD_6),
// DNLOAD, DNLOAD_6 and SHORT_UP, echoes the command counter, and misbehaves
// on request so that resends, lost links and recovery can be exercised.
//
// Its memory starts from a variable table, every variable holding a plausible
// value, and optionally from a parameter set. Which table also decides what
// the CONNECT answer reports: byte 4 is 0xAA for the newer layout.
//
// Behind the memory run three models of what the real controller does on
// its own: a running engine (SimEngine) that writes the measured quantities,
// the automatic calibration run (SimCalibration) started and stopped through
// Auto_Cal_Start_C, and the fault memory (SimFaultMemory) with its reaction
// to the tool's clear flags. The engine is off until setEngineRunning(true);
// the models move with advance(), which a timer in the event loop calls with
// the real time that passed while the engine or a calibration run is on.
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
        int silentFor = 0; // with silentAfter: answer again after n unanswered ones; 0: never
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
    ~SimEcu() override;

    // Replaces the memory with one filled from the table at path (an INI file
    // with one group per variable: addr in hex, byte, signed). False when the
    // file holds no variable; the memory is then all zeros.
    bool loadTable(const QString &path);
    Table table() const { return m_table; }
    const QMap<QString, Variable> &variables() const { return m_variables; }

    // The refusals of negativeCount are counted from here.
    void setFaults(const Faults &faults)
    {
        m_faults = faults;
        m_refused = 0;
    }
    const Faults &faults() const { return m_faults; }

    void receiveCro(const QByteArray &cro) override;

    // Memory access for tests; bytes outside the window read 0 and are not
    // written.
    QByteArray memory(quint32 addr, int size) const;
    void setMemory(quint32 addr, const QByteArray &bytes);
    // The value of a variable, big-endian over its size (at most 4 bytes).
    quint32 variableValue(const QString &name) const;

    // Access by name for the models. A name the table lacks reads 0 and
    // writes nothing (false).
    const Variable *variable(const QString &name) const;
    // The whole variable (at most 4 bytes), sign-extended when the table
    // marks it signed.
    qint64 readVariable(const QString &name) const;
    // size bytes at offset into the variable, big-endian, unsigned.
    quint32 readElement(const QString &name, int offset, int size) const;
    // The value, limited to what the variable's size and sign can hold.
    bool writeVariable(const QString &name, qint64 value);
    bool writeElement(const QString &name, int offset, int size, qint64 value);

    // A write as the tool's DNLOAD makes it: the memory first, then what
    // the controller does about it (a clear flag clears the fault memory,
    // Auto_Cal_Start_C starts or ends the calibration run, a written
    // Fuel_State is the tool's from then on).
    void writeFromTool(quint32 addr, const QByteArray &bytes);

    // Writes the values of a parameter-set file (Base64 of the text with a
    // filler byte after every byte; lines "name:value[:value...]") at their
    // variables. False and a message in *error when the file cannot be read
    // or holds no line.
    bool loadParamSet(const QString &path, QString *error = nullptr);
    // The identity the tool reads its version line and page variants from;
    // raw values (627 is hardware 6.27). A negative value leaves it.
    void setVersions(int hardware, int hardwareC, int software);

    // The running engine. Off at construction; switched on it starts from
    // key-on, cold.
    void setEngineRunning(bool on);
    bool engineRunning() const { return m_engineRunning; }
    SimEngine &engine() const { return *m_engine; }
    SimCalibration &calibration() const { return *m_calibration; }
    SimFaultMemory &faultMemory() const { return *m_faultMemory; }
    // Moves the models on by ms milliseconds of their own time.
    void advance(int ms);
    // Off, only advance() moves the models (tests that drive time themselves).
    void setRealTimeClock(bool on);

    bool isConnected() const { return m_connected; }
    quint32 mta() const { return m_mta; }
    int commandsReceived() const { return m_commands; }

    // Command line of the simulator: --table, the engine, the installation
    // (parameter set, versions, fault memory, calibration fault) and the
    // fault options.
    static void addOptions(QCommandLineParser &parser);
    // Builds the ECU the options describe (the built-in factory set loaded
    // and the engine running unless they say otherwise); nullptr and a
    // message in *error when they are not valid.
    static SimEcu *fromOptions(const QCommandLineParser &parser, QObject *parent, QString *error);

private:
    QByteArray execute(const QByteArray &cro);
    QByteArray reply(quint8 returnCode, quint8 counter,
                     const QByteArray &data = QByteArray()) const;
    bool inWindow(quint32 addr, int size) const;
    void fillVariable(const QString &name, const Variable &var);
    void send(const QByteArray &crm);
    bool covers(quint32 addr, int size, const QString &name) const;
    void updateHold();
    void updateClock();
    void tick();

    Table m_table;
    QByteArray m_memory;
    QMap<QString, Variable> m_variables;
    Faults m_faults;
    bool m_connected = false;
    quint32 m_mta = 0;
    int m_commands = 0;
    int m_refused = 0;
    int m_answers = 0;

    std::unique_ptr<SimEngine> m_engine;
    std::unique_ptr<SimCalibration> m_calibration;
    std::unique_ptr<SimFaultMemory> m_faultMemory;
    bool m_engineRunning = false;
    bool m_realTime = true;
    QTimer m_clock;
    QElapsedTimer m_sinceTick;
};
