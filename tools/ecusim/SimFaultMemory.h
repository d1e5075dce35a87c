#pragma once

#include <QList>
#include <QString>

class SimEcu;

// The controller's fault memory: gas-system faults, current
// (Gas_Fault_Code_All) and stored (Gas_Fault_Code_All_Old), 45 one-byte
// slots each holding a fault number or 0, and the OBD trouble codes it has
// collected from the petrol ECU (obdDiagnosis, twelve two-byte slots).
//
// Every gas fault gets a freeze frame: Gas_Fault_List (_Old) holds, at the
// fault's slot, the index k of its frame in the freeze-frame arrays, which
// hold at k what the engine was doing when the fault was recorded (petrol
// and gas time in 0.1 ms, rpm, board, coolant and gas temperature, manifold
// and gas pressure in 0.01 bar, battery in 0.1 V, run time in seconds).
// Temperatures are stored as t for t >= 0 and 255 + t below 0. Frames are
// taken in turn and start over when the arrays are full.
//
// The tool's clear flags clear as the controller does: a non-zero
// en_ClearGasFault_C empties both gas-fault lists with their frames, a
// non-zero en_ClearEOBD_C the OBD codes.
class SimFaultMemory
{
public:
    explicit SimFaultMemory(SimEcu &ecu);

    // number 1..255 into the first free slot, recorded at what the engine is
    // doing (a warm idle on gas while it is not running). A number already
    // listed stays where it is. False when the list is full or the active
    // table lacks it.
    bool addGasFault(int number, bool stored);
    // code 1..0xFFFF (P0420 is 0x0420) into the first free slot.
    bool addObdCode(int code);
    void clearGasFaults();
    void clearObdCodes();

    // The listed numbers, slot by slot, empty slots left out.
    QList<int> gasFaults(bool stored) const;
    QList<int> obdCodes() const;

    // "P0420", "C0035", "U0100" (the letter sets the top two bits) or plain
    // hexadecimal ("0420", "0x0420"); -1 when it is none of these or 0.
    static int parseObdCode(const QString &text);

private:
    QList<int> listedIn(const QString &name, int width) const;
    int freeSlot(const QString &name, int width, int value) const;

    SimEcu &m_ecu;
};
