#pragma once

#include "EcuReadBack.h"
#include "MemoryWrite.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CCPAgreement;
class MainGUI;
class MainWindowFixture;
class QComboBox;
class QIcon;
namespace Ui {
class MainGUI;
}

// What the window tests use: the writes they expect to see queued on the
// link object (held connected with its timers stopped, so every command
// stays in the queue), and the user's actions they take:
//
//     holdCommands(*ccp);
//     chooseEntry(ui->m_ParacylinderTypeC, 6);          // the user's action
//     COMPARE_WRITES(queuedWrites(*ccp), {varWrite(*ccp, "Cylinder_Type_C", 8)});
//
// holdCommands stops the link's timers and marks it connected, so writes
// queue their commands and nothing leaves the queue.
void holdCommands(CCPAgreement &ccp);

// varWrite is the memory write that giving `value` to `bytes` bytes at byte
// `offset` of the named variable makes, big-endian, taken from the
// variable table alone; bytes 0 stands for the variable's own size.
MemoryWrite varWrite(const CCPAgreement &ccp, const QString &name, qint64 value, int offset = 0,
                     int bytes = 0);
// Gives a variable (or `bytes` bytes at byte `offset` of it) a value in the
// link's mirror, as a read of the ECU would, with the bytes varWrite makes;
// nothing is queued.
void setMirrorVar(CCPAgreement &ccp, const QString &name, qint64 value, int offset = 0,
                  int bytes = 0);
QList<MemoryWrite> queuedWrites(const CCPAgreement &ccp);
// The addresses of the reads (SHORT_UP) queued, in order.
QList<quint32> queuedReads(const CCPAgreement &ccp);
// The address of a variable's first byte, from the table.
quint32 varAddress(const CCPAgreement &ccp, const QString &name);

// Whether an icon shows the picture at path.
bool iconShows(const QIcon &icon, const QString &path);

// The user picks entry `index`: the combo moves to it, then reports it as
// chosen (activated). False when the signal could not be raised.
bool chooseEntry(QComboBox *combo, int index);

// Both lists of writes, for a failure message, after what they are of
// when `what` is given.
QByteArray describeWrites(const QList<MemoryWrite> &actual, const QList<MemoryWrite> &expected,
                          const char *what = nullptr);

// The writes queued so far against the expected list (a braced list, or
// any expression that gives one).
#define COMPARE_WRITES(actual, ...) COMPARE_WRITES_OF(nullptr, actual, __VA_ARGS__)
// The same, the failure message naming what the writes are of.
#define COMPARE_WRITES_OF(what, actual, ...)                                                       \
    do {                                                                                           \
        const QList<MemoryWrite> a_ = (actual);                                                    \
        const QList<MemoryWrite> e_ = QList<MemoryWrite>(__VA_ARGS__);                             \
        QVERIFY2(a_ == e_, describeWrites(a_, e_, what).constData());                              \
    } while (false)

// The base of a test case on one main window for all its cases: built
// without a port and holding its commands (startHeld), or joined to ecusim
// with the engine standing still, so the ECU's memory changes only by what
// the tool writes (startJoined).
class WindowTestCase : public QObject
{
protected:
    WindowTestCase();
    ~WindowTestCase() override;

    bool startHeld();
    bool startJoined();
    void stop();

    MainWindowFixture &fixture() const { return *m_f; }
    MainGUI *w() const;
    Ui::MainGUI *ui() const;
    CCPAgreement *ccp() const;
    EcuReadBack ecu() const;
    // Gives a variable a value in the mirror, as a read of the ECU would;
    // nothing stays queued.
    void setVar(const QString &var, int value) const;
    MemoryWrite write(const char *var, qint64 value, int offset = 0, int bytes = 0) const;

private:
    std::unique_ptr<MainWindowFixture> m_f;
};
