/*
 * Keeps the fault lists directly in the simulated ECU's variable memory, so nothing is cached here
 * and each query scans the slots again. A slot holding 0 is empty, and both add methods ask
 * freeSlot for room or a duplicate before they write. A gas fault also gets a freeze frame, and
 * its list entry holds that frame's index. A variable the active table lacks reads as an empty
 * list and takes no new entries.
 */
#include "SimFaultMemory.h"

#include "SimEcu.h"
#include "SimEngine.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString GasCodes = QStringLiteral("Gas_Fault_Code_All");
const QString GasList = QStringLiteral("Gas_Fault_List");
const QString ObdCodes = QStringLiteral("obdDiagnosis");
const QString Stored = QStringLiteral("_Old");

// One freeze-frame array: its name without the "_Old" and its element size.
struct FrameArray
{
    const char *name;
    int width;
};
// The order must match values[] in addGasFault, which is paired with this table by index; a new
// array here needs its value at the same position there.
const FrameArray frameArrays[] = {
    {"Gas_Fault_FuelTime", 1}, {"Gas_Fault_GasTime", 1},   {"Gas_Fault_Speed", 2},
    {"Gas_Fault_BordTemp", 1}, {"Gas_Fault_WaterTemp", 1}, {"Gas_Fault_GasTemp", 1},
    {"Gas_Fault_MapPress", 1}, {"Gas_Fault_GasPress", 1},  {"Gas_Fault_VBat", 1},
    {"Gas_Fault_RunTime", 4},
};

// The clamp keeps both halves of the byte apart: 0 to 128 stand for themselves, while -1 becomes
// 254 and -126 becomes 129.
qint64 temperatureByte(double celsius)
{
    const qint64 t = qBound<qint64>(-126, std::llround(celsius), 128);
    return t >= 0 ? t : 255 + t;
}

} // namespace

// Only the reference is kept, so ecu must outlive this object.
SimFaultMemory::SimFaultMemory(SimEcu &ecu) : m_ecu(ecu) { }

QList<int> SimFaultMemory::listedIn(const QString &name, int width) const
{
    QList<int> values;
    const SimEcu::Variable *var = m_ecu.variable(name);
    for (int offset = 0; var && offset + width <= var->size; offset += width) {
        if (const quint32 v = m_ecu.readElement(name, offset, width))
            values << int(v);
    }
    return values;
}

// The offset of the first empty slot; -2 when value is listed already, -1
// when no slot is free.
int SimFaultMemory::freeSlot(const QString &name, int width, int value) const
{
    const SimEcu::Variable *var = m_ecu.variable(name);
    int free = -1;
    for (int offset = 0; var && offset + width <= var->size; offset += width) {
        const quint32 v = m_ecu.readElement(name, offset, width);
        // The scan runs on past an empty slot because value may sit behind a gap: with 5, 0, 7 in
        // one-byte slots, adding 7 gives -2, not offset 1. Callers rule out value 0, which would
        // match an empty slot here.
        if (v == quint32(value))
            return -2;
        if (v == 0 && free < 0)
            free = offset;
    }
    return free;
}

QList<int> SimFaultMemory::gasFaults(bool stored) const
{
    return listedIn(stored ? GasCodes + Stored : GasCodes, 1);
}

QList<int> SimFaultMemory::obdCodes() const
{
    return listedIn(ObdCodes, 2);
}

bool SimFaultMemory::addGasFault(int number, bool stored)
{
    if (number < 1 || number > 0xFF)
        return false;
    const QString suffix = stored ? Stored : QString();
    const QString codes = GasCodes + suffix;
    const int listed = listedIn(codes, 1).size();
    const int slot = freeSlot(codes, 1, number);
    if (slot == -2)
        return true;
    if (slot < 0)
        return false;

    const SimEngine &engine = m_ecu.engine();
    // The set pressure is in hundredths of a bar, so 180 gives an idle at 1.8 bar.
    const SimEngine::State s = m_ecu.engineRunning() && engine.state().rpm > 0
        ? engine.state()
        : SimEngine::warmIdle(m_ecu.readVariable(QStringLiteral("Gas_Press_Set_C")) * 0.01);
    const qint64 runTime = qint64(m_ecu.variableValue(QStringLiteral("Gas_Run_Time")))
        + qint64(m_ecu.variableValue(QStringLiteral("Fuel_Run_Time")));
    const qint64 values[] = {
        std::llround(s.petrolMs * 10), std::llround(s.gasMs * 10),
        std::llround(s.rpm),           temperatureByte(s.boardTempC),
        temperatureByte(s.coolantC),   temperatureByte(s.gasTempC),
        std::llround(s.mapBar * 100),  std::llround(s.gasPressureBar * 100),
        std::llround(s.batteryV * 10), runTime,
    };

    const SimEcu::Variable *first = m_ecu.variable(QLatin1String(frameArrays[0].name) + suffix);
    // The first array has one-byte elements, so its size in bytes is also the number of frames.
    const int frames = first && first->size > 0 ? first->size : 10;
    // With 10 frames and 12 faults listed, the next one takes frame 2 and overwrites what the
    // third fault recorded there.
    const int k = listed % frames;
    m_ecu.writeElement(codes, slot, 1, number);
    m_ecu.writeElement(GasList + suffix, slot, 1, k);
    for (int i = 0; i < int(sizeof frameArrays / sizeof frameArrays[0]); ++i) {
        const FrameArray &a = frameArrays[i];
        // The frame index becomes a byte offset: frame 3 lies at byte 3 of a one-byte array, 6 of
        // the speeds and 12 of the run times.
        m_ecu.writeElement(QLatin1String(a.name) + suffix, k * a.width, a.width, values[i]);
    }
    return true;
}

bool SimFaultMemory::addObdCode(int code)
{
    if (code < 1 || code > 0xFFFF)
        return false;
    const int slot = freeSlot(ObdCodes, 2, code);
    if (slot == -2)
        return true;
    // The slot is already a byte offset, so the third code goes to 4; a full list gives -1 and
    // nothing is written.
    return slot >= 0 && m_ecu.writeElement(ObdCodes, slot, 2, code);
}

void SimFaultMemory::clearGasFaults()
{
    for (const QString &suffix : {QString(), Stored}) {
        QStringList names {GasCodes + suffix, GasList + suffix};
        for (const FrameArray &a : frameArrays)
            names << QLatin1String(a.name) + suffix;
        for (const QString &name : names) {
            if (const SimEcu::Variable *var = m_ecu.variable(name))
                m_ecu.setMemory(var->addr, QByteArray(var->size, '\0'));
        }
    }
}

void SimFaultMemory::clearObdCodes()
{
    if (const SimEcu::Variable *var = m_ecu.variable(ObdCodes))
        m_ecu.setMemory(var->addr, QByteArray(var->size, '\0'));
}

int SimFaultMemory::parseObdCode(const QString &text)
{
    static const QRegularExpression lettered(QStringLiteral("^([PCBU])([0-3][0-9A-F]{3})$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("^(0x)?[0-9A-F]{1,4}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    int code = -1;
    if (const QRegularExpressionMatch m = lettered.match(t); m.hasMatch()) {
        const int system = QStringLiteral("PCBU").indexOf(m.captured(1).toUpper());
        // The letter's position, 0 to 3, fills bits 14 and 15, which is why the first digit may
        // not exceed 3. U0100 gives 3 << 14 = 0xC000, then 0xC100.
        code = (system << 14) | m.captured(2).toInt(nullptr, 16);
    } else if (plain.match(t).hasMatch()) {
        code = t.toInt(nullptr, 16);
    }
    return code > 0 ? code : -1;
}
