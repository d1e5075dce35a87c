/*
 * Answers the tool's CCP commands from a byte image of the controller's memory and drives the
 * models that change that image over time. receiveCro() applies the configured misbehaviour,
 * execute() carries out the command, and send() emits the answer at once or after a delay. Bytes
 * the tool downloads pass through writeFromTool(), which stores them first and then tells the
 * engine, calibration or fault memory when a variable that concerns them was touched. Time moves
 * in advance(), which tick() calls from the event loop while a model needs it. fromOptions()
 * builds an ECU in a fixed order: variable table, misbehaviour, installation settings, engine
 * start.
 */
#include "SimEcu.h"

#include "SimCalibration.h"
#include "SimEngine.h"
#include "SimFaultMemory.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSettings>
#include <QStringList>

namespace {

// Command codes (CRO byte 0).
constexpr quint8 Connect = 0x01;
constexpr quint8 SetMta = 0x02;
constexpr quint8 Dnload = 0x03;
constexpr quint8 Disconnect = 0x07;
constexpr quint8 ShortUp = 0x0F;
constexpr quint8 Dnload6 = 0x23;

// Byte 0 of every answer reply() builds; the return code and the echoed counter follow it.
constexpr quint8 PacketId = 0xFF;
constexpr int MessageSize = 8;
// An 8-byte answer has three leading bytes, which leaves five for data; a SHORT_UP asking for more
// is refused.
constexpr int MaxData = 5;
constexpr quint16 StationAddress = 1;
// Reported in byte 4 of the CONNECT answer for the VarNew table; the other table reports 0 there.
constexpr quint8 NewLayoutCode = 0xAA;
constexpr int TickMs = 40; // the models' clock in the event loop
constexpr int LongestTickMs = 250; // a stalled event loop does not make the engine jump
// The longest step the models are given at once; advance() cuts longer times into slices of this
// length.
constexpr int SliceMs = 50;

// Reads four bytes, highest first, without a bounds check: pos + 3 must lie inside b. The quint8
// casts keep a byte of 0x80 or more from being sign-extended into the higher bytes.
quint32 bigEndian32(const QByteArray &b, int pos)
{
    return (quint32(quint8(b.at(pos))) << 24) | (quint32(quint8(b.at(pos + 1))) << 16)
        | (quint32(quint8(b.at(pos + 2))) << 8) | quint32(quint8(b.at(pos + 3)));
}

// A stable number per name, so that every run starts from the same memory.
quint32 nameHash(const QString &name)
{
    // FNV-1a, taken over the name's UTF-16 units. The multiplication is meant to wrap at 32 bits.
    // Changing the hash changes the starting value of each variable filled from it.
    quint32 h = 2166136261u;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Keeps the low size bytes, highest first: 3200 in two bytes gives 0C 80, and -5 in one byte gives
// FB. A value too large loses its upper bytes silently, so callers that want clamping do it
// beforehand. The size must not exceed 8, or the shift would go past 64 bits.
QByteArray bigEndianBytes(qint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[size - 1 - i] = char(quint8(quint64(value) >> (8 * i)));
    return bytes;
}

// Text stored one hexadecimal digit per byte, two digits per character.
QByteArray hexDigitText(const QByteArray &text, int size)
{
    // The letter J (0x4A) becomes the two bytes 4 and 10. toHex() gives lower-case digits, which
    // is why the letters are counted from 'a'. Text that is too long is cut and unused bytes stay
    // zero.
    QByteArray bytes(size, '\0');
    const QByteArray digits = text.toHex();
    for (int i = 0; i < digits.size() && i < size; ++i) {
        const char c = digits.at(i);
        bytes[i] = char(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return bytes;
}

// What an installed system reports standing at idle on gas.
struct KnownValue
{
    // Must match a group name of the variable table exactly; a name the loaded layout lacks is
    // passed over, so one list serves both layouts.
    const char *name;
    // The raw number as stored in memory, before any scaling for display.
    qint64 value;
};
const KnownValue knownValues[] = {
    {"HardwareVer", 200},
    {"HardwareVer_C", 200},
    {"SoftwareVer", 312},
    {"Eng_Fuel_Type_C", 1},
    {"Fuel_State", 1},
    {"Cylinder_Type_C", 4},
    {"Engine_Type_C", 0},
    {"Eng_Speed_Min_C", 800},
    {"Eng_Speed_Max_C", 6500},
    {"Eng_EngCircleAver_Speed", 850},
    {"Fuel_Change_Eng_Speed_C", 1500},
    {"Fuel_Change_Coolant_Temp_C", 35},
    {"Fuel_Change_Delay", 30},
    {"Coolant_Temp", 85},
    {"Gas_Temp", 35},
    {"Board_Temp", 42},
    {"Gas_Pressure", 120},
    {"Map_Pressure", 45},
    {"Gas_Pressure_Min_C", 60},
    // The work point, 1.20 bar: inside the range the page offers.
    {"Gas_Press_Set_C", 120},
    {"Bank1_ShortTrim", 128},
    {"Bank1_LongTrim", 131},
    {"Bank2_ShortTrim", 126},
    {"Bank2_LongTrim", 128},
    {"ADInput_VBat_u16", 2208},
    {"Inj_Gas_Time", 3200},
    {"Inj_Oil_Time", 2900},
    {"RunAutoCali_EN", 0},
    // The driving calibration's style "标准" and its narrowest range, ±25:
    // entries the page's lists offer.
    {"RunAutoCali_Style_C", 0},
    {"RunAutoCali_Strong_C", 0},
    {"Auto_Cal_Start_C", 0},
    {"Auto_Cal_Progress", 0},
    {"Auto_Cal_Fault", 0},
    {"Auto_Cal_Gain", 100},
    {"en_ClearEOBD_C", 0},
    {"en_ClearGasFault_C", 0},
    {"System_Reset_Con", 0},
    {"Data_save_flag", 0},
    {"MakeYear", 2015},
    {"Milage_total", 86000},
};

// Goes by the name alone and is case-sensitive. fillVariable() uses it just for variables wider
// than four bytes; a narrower one gets a generic number unless knownValues sets it.
bool isFaultStore(const QString &name)
{
    return name.contains(QLatin1String("Fault")) || name.contains(QLatin1String("DTC"))
        || name == QLatin1String("obdDiagnosis");
}

// Case-sensitive as well: Data_save_flag does not match "Flag" and owes its 0 to knownValues. A
// match limits the generic value to 0 or 1.
bool isEnable(const QString &name)
{
    return name.endsWith(QLatin1String("_En")) || name.endsWith(QLatin1String("_EN"))
        || name.endsWith(QLatin1String("_En_C")) || name.endsWith(QLatin1String("_EN_C"))
        || name.contains(QLatin1String("Enable")) || name.contains(QLatin1String("Flag"));
}

// An option that was not given counts as success and leaves *value alone, so the caller's initial
// value serves as the default. On a bad number *value is also unchanged and *error, which must not
// be null, is filled.
bool parseCount(const QCommandLineParser &parser, const QString &name, int min, int *value,
                QString *error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // Base 0 follows the C notation: 15 and 0x0F are the same number, and a leading 0 means octal.
    const int v = parser.value(name).toInt(&ok, 0);
    if (!ok || v < min) {
        *error = QStringLiteral("--%1 needs a number of %2 or more").arg(name).arg(min);
        return false;
    }
    *value = v;
    return true;
}

} // namespace

// The models receive a reference to this object and live as long as it does. The clock is only
// prepared here; updateClock() starts it once real time is on and something is running.
SimEcu::SimEcu(Table table, QObject *parent)
    : EcuPeer(parent), m_table(table), m_memory(int(RamSize), '\0'),
      m_engine(std::make_unique<SimEngine>(*this)),
      m_calibration(std::make_unique<SimCalibration>(*this)),
      m_faultMemory(std::make_unique<SimFaultMemory>(*this))
{
    loadTable(table == VarNew ? QStringLiteral(":/var_new.ini") : QStringLiteral(":/var.ini"));
    m_clock.setInterval(TickMs);
    connect(&m_clock, &QTimer::timeout, this, &SimEcu::tick);
}

// Defined here, where the three model classes are complete types, as deleting them requires.
SimEcu::~SimEcu() = default;

// Clears the memory and the table before reading, so whatever was set earlier is lost; parameter
// sets, versions and faults have to come afterwards. Returns false when no usable variable was
// found, which leaves the memory all zeros.
bool SimEcu::loadTable(const QString &path)
{
    m_memory.fill('\0', int(RamSize));
    m_variables.clear();
    QSettings ini(path, QSettings::IniFormat);
    const QStringList groups = ini.childGroups();
    for (const QString &group : groups) {
        ini.beginGroup(group);
        Variable var;
        bool ok = false;
        // Addresses are hexadecimal text, so "4000" means 16384, while the size below is read as a
        // decimal number.
        var.addr = ini.value(QStringLiteral("addr")).toString().toUInt(&ok, 16);
        var.size = ini.value(QStringLiteral("byte")).toString().toInt();
        var.isSigned = ini.value(QStringLiteral("signed")).toBool();
        ini.endGroup();
        // An entry without a readable address or a positive size is left out. The rest of the
        // class relies on this: sizes in m_variables are at least 1, so the sign-bit shifts stay
        // valid.
        if (ok && var.size > 0)
            m_variables.insert(group.trimmed(), var);
    }
    // Generic values first, then the telling ones: some variables share
    // their bytes (a trim pair and its two halves), and the named values win.
    for (auto it = m_variables.constBegin(); it != m_variables.constEnd(); ++it)
        fillVariable(it.key(), it.value());
    for (const KnownValue &known : knownValues) {
        const auto it = m_variables.constFind(QLatin1String(known.name));
        if (it != m_variables.constEnd() && it->size <= 4)
            setMemory(it->addr, bigEndianBytes(known.value, it->size));
    }
    return !m_variables.isEmpty();
}

// Picks a starting pattern by name first and by size second. The sizes 144, 24 and 12 have to be
// tested before the general case above four bytes, which would otherwise take them.
void SimEcu::fillVariable(const QString &name, const Variable &var)
{
    const quint32 h = nameHash(name);
    const int size = var.size;
    QByteArray bytes(size, '\0');

    // Tested first so that a fault store that happens to be 12, 24 or 144 bytes long is not filled
    // with curve values.
    if (isFaultStore(name) && size > 4) {
        // No stored faults.
    } else if (name.startsWith(QLatin1String("Vehicle_")) && size >= 8) {
        bytes = hexDigitText(
            name == QLatin1String("Vehicle_maker") ? QByteArray("Demo") : QByteArray(), size);
    } else if (size == 144) {
        // A 12 x 12 map rising smoothly with both axes; the crank-advance
        // map holds 60 + degrees.
        const int base = name == QLatin1String("Crank_Angle_Adv_Map") ? 70 : 40 + int(h % 40);
        // Stored row by row. The largest cell is 79 + 44 + 33 = 156, so no cell overflows its
        // byte. In the crank-advance map the first cell of 70 means 10 degrees.
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 12; ++col)
                bytes[row * 12 + col] = char(quint8(base + row * 4 + col * 3));
    } else if (size == 24) {
        // Twelve rising two-byte breakpoints.
        const int step = 50 + int(h % 200);
        // The step lies between 50 and 249, so the last breakpoint is at most 2988 and fits its
        // two bytes, high byte first.
        for (int i = 0; i < 12; ++i) {
            const int v = step * (i + 1);
            bytes[2 * i] = char(quint8(v >> 8));
            bytes[2 * i + 1] = char(quint8(v));
        }
    } else if (size == 12) {
        // A correction curve around zero (signed) or rising breakpoints.
        for (int i = 0; i < 12; ++i)
            bytes[i] = char(var.isSigned ? qint8(i - 5) : quint8(10 + 10 * i));
    } else if (size > 4) {
        // The mask keeps each byte between 0 and 63; the 7 makes neighbouring bytes differ.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(quint8((h + quint32(i) * 7u) & 0x3F));
    } else {
        qint64 value = 0;
        // The ranges fit their sizes: one byte holds -20 to 39 signed or 0 to 99 unsigned, two
        // bytes -500 to 1499 or 1 to 1000, and three or four bytes 0 to 99999. The hash is widened
        // to qint64 before the subtraction, since an unsigned one would wrap instead of going
        // negative.
        if (isEnable(name))
            value = h & 1u;
        else if (size == 1)
            value = var.isSigned ? qint64(h % 60) - 20 : qint64(h % 100);
        else if (size == 2)
            value = var.isSigned ? qint64(h % 2000) - 500 : qint64(h % 1000) + 1;
        else
            value = qint64(h % 100000);
        bytes = bigEndianBytes(value, size);
    }
    setMemory(var.addr, bytes);
}

// True when the whole range lies in the simulated RAM. The end is computed in 64 bits because an
// address near 0xFFFFFFFF plus the size would wrap around and seem to fit. The size must not be
// negative.
bool SimEcu::inWindow(quint32 addr, int size) const
{
    if (addr < RamStart)
        return false;
    const quint64 end = quint64(addr) + quint64(size);
    return end <= quint64(RamStart) + RamSize;
}

// Returns exactly size bytes, with zeros for addresses outside the RAM, so a caller that has to
// refuse such addresses must ask inWindow() first. A negative size gives an empty array.
QByteArray SimEcu::memory(quint32 addr, int size) const
{
    QByteArray bytes(qMax(0, size), '\0');
    for (int i = 0; i < size; ++i) {
        const quint64 a = quint64(addr) + quint64(i);
        if (a >= RamStart && a < quint64(RamStart) + RamSize)
            bytes[i] = m_memory.at(int(a - RamStart));
    }
    return bytes;
}

// Bytes outside the RAM are dropped without notice while the others are stored. No model is told
// about the change; that is the job of writeFromTool().
void SimEcu::setMemory(quint32 addr, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const quint64 a = quint64(addr) + quint64(i);
        if (a >= RamStart && a < quint64(RamStart) + RamSize)
            m_memory[int(a - RamStart)] = bytes.at(i);
    }
}

// The raw unsigned value, high byte first. An unknown name and a variable wider than four bytes
// both give 0, which cannot be told from a stored 0.
quint32 SimEcu::variableValue(const QString &name) const
{
    const auto it = m_variables.constFind(name);
    if (it == m_variables.constEnd() || it->size > 4)
        return 0;
    const QByteArray bytes = memory(it->addr, it->size);
    quint32 value = 0;
    for (const char b : bytes)
        value = (value << 8) | quint8(b);
    return value;
}

// The pointer leads into m_variables and is invalid once loadTable() has run again.
const SimEcu::Variable *SimEcu::variable(const QString &name) const
{
    const auto it = m_variables.constFind(name);
    return it == m_variables.constEnd() ? nullptr : &it.value();
}

qint64 SimEcu::readVariable(const QString &name) const
{
    const Variable *var = variable(name);
    if (!var || var->size > 4)
        return 0;
    const qint64 value = variableValue(name);
    // Sign extension by hand, for sizes up to four bytes: a signed byte of 0xFB reads as 251, its
    // bit 7 is set, and 251 - 256 gives -5.
    const int bits = 8 * var->size;
    if (var->isSigned && ((value >> (bits - 1)) & 1) != 0)
        return value - (qint64(1) << bits);
    return value;
}

// The offset counts bytes, not elements: the third entry of a two-byte array is at offset 4. The
// result is unsigned whatever the variable's sign, and anything reaching past the variable's end
// gives 0.
quint32 SimEcu::readElement(const QString &name, int offset, int size) const
{
    const Variable *var = variable(name);
    if (!var || offset < 0 || size < 1 || size > 4 || offset + size > var->size)
        return 0;
    quint32 value = 0;
    for (const char b : memory(var->addr + quint32(offset), size))
        value = (value << 8) | quint8(b);
    return value;
}

// Clamps to the variable's range instead of wrapping: 300 into an unsigned byte stores 255, -200
// into a signed one stores -128. True means the name was usable, not that the value was kept
// unchanged. As with setMemory(), the models are not told.
bool SimEcu::writeVariable(const QString &name, qint64 value)
{
    const Variable *var = variable(name);
    if (!var || var->size > 4)
        return false;
    const int bits = 8 * var->size;
    const qint64 low = var->isSigned ? -(qint64(1) << (bits - 1)) : 0;
    const qint64 high = var->isSigned ? (qint64(1) << (bits - 1)) - 1 : (qint64(1) << bits) - 1;
    setMemory(var->addr, bigEndianBytes(qBound(low, value, high), var->size));
    return true;
}

// Elements are treated as unsigned, as in readElement(): a negative value is stored as 0, and
// 70000 in two bytes as 65535.
bool SimEcu::writeElement(const QString &name, int offset, int size, qint64 value)
{
    const Variable *var = variable(name);
    if (!var || offset < 0 || size < 1 || size > 4 || offset + size > var->size)
        return false;
    const qint64 high = (qint64(1) << (8 * size)) - 1;
    setMemory(var->addr + quint32(offset), bigEndianBytes(qBound<qint64>(0, value, high), size));
    return true;
}

// Overlap of two half-open ranges, so sharing a single byte is enough. For a two-byte variable at
// 0x100, six bytes from 0xFC reach 0x101 and touch it, while a write starting at 0x102 does not. A
// name the layout lacks is never touched.
bool SimEcu::covers(quint32 addr, int size, const QString &name) const
{
    const Variable *var = variable(name);
    return var && quint64(addr) < quint64(var->addr) + quint64(var->size)
        && quint64(var->addr) < quint64(addr) + quint64(size);
}

// The bytes go into memory first because the checks below read the new values back. One download
// can span several variables, so each check stands on its own rather than in an else chain.
void SimEcu::writeFromTool(quint32 addr, const QByteArray &bytes)
{
    setMemory(addr, bytes);
    const int size = bytes.size();
    // Any write that touches Fuel_State counts, even one that repeats the present value.
    if (covers(addr, size, QStringLiteral("Fuel_State")))
        m_engine->takeFuelStateFromTool();
    // Both conditions matter: without the overlap test a value left non-zero would clear the codes
    // again on every later write, and without the value test writing 0 would clear them too.
    if (covers(addr, size, QStringLiteral("en_ClearEOBD_C"))
        && readVariable(QStringLiteral("en_ClearEOBD_C")) != 0)
        m_faultMemory->clearObdCodes();
    if (covers(addr, size, QStringLiteral("en_ClearGasFault_C"))
        && readVariable(QStringLiteral("en_ClearGasFault_C")) != 0)
        m_faultMemory->clearGasFaults();
    // The 0 is passed on as well, since it closes the run. The hold is renewed at once rather than
    // at the next step, and the clock may have to start for the run even when the engine is off.
    if (covers(addr, size, QStringLiteral("Auto_Cal_Start_C"))) {
        m_calibration->startWritten(readVariable(QStringLiteral("Auto_Cal_Start_C")) != 0);
        updateHold();
        updateClock();
    }
}

// Each line holds a name and its values separated by colons. Names the layout lacks are skipped
// but still counted, so a set made for another layout succeeds. The error pointer may be null.
// When false is returned the memory is unchanged.
bool SimEcu::loadParamSet(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the parameter set %1").arg(path);
        return false;
    }
    // Base64 (characters outside its alphabet skipped) of the text with one
    // filler byte after each of its bytes; the text ends at a zero byte.
    const QByteArray decoded = QByteArray::fromBase64(file.readAll());
    // Only even positions are tested for the ending zero; a filler byte of zero does not end the
    // text.
    QByteArray text;
    for (int i = 0; i < decoded.size() && decoded.at(i) != '\0'; i += 2)
        text.append(decoded.at(i));

    int lines = 0;
    for (QString line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char(':'));
        if (fields.size() < 2 || fields.first().isEmpty())
            continue;
        ++lines;
        const Variable *var = variable(fields.first());
        if (!var)
            continue;
        // A value that is not a number stands for 0. Arrays come in pieces
        // of four bytes (the last one shorter), each a big-endian number;
        // the crank-advance map's pieces are kept 60 lower than stored.
        auto number = [&](int field) {
            bool ok = false;
            // Parsed in 64 bits so that a four-byte piece above 2147483647 is accepted;
            // bigEndianBytes() then keeps the low bytes.
            const qint64 v = fields.at(field).toLongLong(&ok);
            return ok ? v : 0;
        };
        if (var->size <= 4) {
            setMemory(var->addr, bigEndianBytes(number(1), var->size));
            continue;
        }
        const bool advanceMap = fields.first() == QLatin1String("Crank_Angle_Adv_Map");
        // Field 0 is the name, so the piece for byte 8 is field 3. When the line has too few
        // fields, the remaining bytes keep what they held.
        for (int k = 0; k < var->size && k / 4 + 1 < fields.size(); k += 4) {
            const quint32 piece = quint32(number(k / 4 + 1)) + (advanceMap ? 60u : 0u);
            // In a six-byte variable the second piece fills two bytes, taken from the low 16 bits
            // of its number.
            setMemory(var->addr + quint32(k), bigEndianBytes(piece, qMin(4, var->size - k)));
        }
    }
    if (lines == 0) {
        if (error)
            *error = QStringLiteral("the parameter set %1 holds no parameter").arg(path);
        return false;
    }
    return true;
}

// A negative number leaves that variable as it is. A name the layout lacks is ignored, because the
// results of writeVariable() are not looked at.
void SimEcu::setVersions(int hardware, int hardwareC, int software)
{
    if (hardware >= 0)
        writeVariable(QStringLiteral("HardwareVer"), hardware);
    if (hardwareC >= 0)
        writeVariable(QStringLiteral("HardwareVer_C"), hardwareC);
    if (software >= 0) {
        writeVariable(QStringLiteral("SoftwareVer"), software);
        writeVariable(QStringLiteral("SoftwareVer_C"), software);
    }
}

void SimEcu::setEngineRunning(bool on)
{
    // Only the change from off to on restarts the drive; switching on an engine that already runs
    // does not set it back.
    if (on && !m_engineRunning)
        m_engine->restart();
    m_engineRunning = on;
    updateClock();
}

// While this is off the timer does not run, and time passes only when advance() is called
// directly.
void SimEcu::setRealTimeClock(bool on)
{
    m_realTime = on;
    updateClock();
}

// Moves the models on in slices: 120 ms become steps of 50, 50 and 20. The calibration is stepped
// even with the engine off. Zero or a negative time steps nothing.
void SimEcu::advance(int ms)
{
    for (int left = ms; left > 0; left -= SliceMs) {
        const double dt = qMin(left, SliceMs) / 1000.0;
        if (m_engineRunning)
            m_engine->step(dt);
        m_calibration->step(dt);
        // Renewed after every slice, so a change in the run or in Auto_Cal_Speed_Type_C reaches
        // the engine before its next step.
        updateHold();
    }
    // The run may have ended during the slices, and with the engine off nothing needs the clock
    // any more.
    updateClock();
}

void SimEcu::updateHold()
{
    // The driver keeps the engine at the run's operating point until the
    // tool closes the run.
    SimEngine::Hold hold = SimEngine::NoHold;
    // Compared with Idle instead of asking running(), because a completed or failed run is still
    // open and must keep the hold.
    if (m_calibration->state() != SimCalibration::Idle)
        hold = readVariable(QStringLiteral("Auto_Cal_Speed_Type_C")) != 0 ? SimEngine::HoldSpeed
                                                                          : SimEngine::HoldIdle;
    m_engine->setHold(hold);
}

void SimEcu::updateClock()
{
    const bool run = m_realTime && (m_engineRunning || m_calibration->running());
    // A clock that already runs is left alone: starting m_sinceTick again would lose the time
    // since the last tick. m_sinceTick has to be started with the clock because tick() measures
    // from it.
    if (run && !m_clock.isActive()) {
        m_sinceTick.start();
        m_clock.start();
    } else if (!run) {
        m_clock.stop();
    }
}

// Uses the time really elapsed, not the nominal interval, so late ticks do not slow the models
// down. Beyond the limit the rest is given up: after a stall of one second the models move 250 ms,
// in five slices.
void SimEcu::tick()
{
    advance(int(qMin<qint64>(m_sinceTick.restart(), LongestTickMs)));
}

// Always eight bytes: data starts at byte 3, anything beyond five bytes is cut off, and unused
// bytes are zero.
QByteArray SimEcu::reply(quint8 returnCode, quint8 counter, const QByteArray &data) const
{
    QByteArray crm(MessageSize, '\0');
    crm[0] = char(PacketId);
    crm[1] = char(returnCode);
    crm[2] = char(counter);
    for (int i = 0; i < data.size() && 3 + i < MessageSize; ++i)
        crm[3 + i] = data.at(i);
    return crm;
}

void SimEcu::receiveCro(const QByteArray &cro)
{
    // Counted before any check, so a message of the wrong length or one that gets no answer also
    // counts towards silentAfter.
    ++m_commands;
    // With silentAfter 3 and silentFor 2, commands 4 and 5 go unanswered and command 6 is served
    // again; a silentFor of 0 or less means silence for good. An unanswered command is not carried
    // out either.
    if (m_faults.silentAfter >= 0 && m_commands > m_faults.silentAfter
        && (m_faults.silentFor <= 0 || m_commands <= m_faults.silentAfter + m_faults.silentFor))
        return;
    if (cro.size() != MessageSize)
        return;

    QByteArray crm;
    const quint8 code = quint8(cro.at(0));
    const quint8 counter = quint8(cro.at(1));
    // A refused command never reaches execute(), so it changes nothing, and it is refused even
    // before a CONNECT. A negativeCount of 0 sets no limit.
    if (m_faults.negativeCode == int(code)
        && (m_faults.negativeCount == 0 || m_refused < m_faults.negativeCount)) {
        ++m_refused;
        crm = reply(AccessDenied, counter);
    } else {
        crm = execute(cro);
    }
    if (crm.isEmpty())
        return;

    // Only commands that get an answer are counted. With wrongCounterEvery at 3, answers 3, 6 and
    // 9 carry the counter plus one, where 255 wraps to 0.
    ++m_answers;
    if (m_faults.wrongCounterEvery > 0 && m_answers % m_faults.wrongCounterEvery == 0)
        crm[2] = char(quint8(counter + 1));
    send(crm);
}

void SimEcu::send(const QByteArray &crm)
{
    if (m_faults.delayMs <= 0) {
        emit answer(crm);
        return;
    }
    // The command has already taken effect; only its answer waits. The lambda copies crm because
    // the reference is gone by then, and naming this as context drops the answer if the ECU is
    // destroyed first.
    QTimer::singleShot(m_faults.delayMs, this, [this, crm] { emit answer(crm); });
}

// Carries out one 8-byte command; the length was checked by receiveCro(). An empty result means
// that no answer is to be sent.
QByteArray SimEcu::execute(const QByteArray &cro)
{
    const quint8 code = quint8(cro.at(0));
    const quint8 counter = quint8(cro.at(1));

    // Handled ahead of the switch because it is the one command served without a session. A
    // repeated CONNECT is acknowledged again and leaves the transfer address as it was.
    if (code == Connect) {
        // Station address, low byte first. Another station's CONNECT is not
        // for this ECU and gets no answer.
        const quint16 station = quint16(quint8(cro.at(2)) | (quint8(cro.at(3)) << 8));
        if (station != StationAddress)
            return QByteArray();
        m_connected = true;
        QByteArray data(2, '\0');
        data[1] = char(m_table == VarNew ? NewLayoutCode : 0x00);
        return reply(Acknowledge, counter, data);
    }
    // Without a session a CCP slave answers nothing but CONNECT.
    if (!m_connected)
        return QByteArray();

    switch (code) {
    case Disconnect: {
        // DISCONNECT carries the station address in bytes 4 and 5, not in 2 and 3 as CONNECT does.
        // One meant for another station leaves the session open.
        const quint16 station = quint16(quint8(cro.at(4)) | (quint8(cro.at(5)) << 8));
        if (station != StationAddress)
            return QByteArray();
        m_connected = false;
        return reply(Acknowledge, counter);
    }
    case SetMta: {
        const quint8 mtaNumber = quint8(cro.at(2));
        const quint32 addr = bigEndian32(cro, 4);
        // Transfer addresses 0 and 1 are both acknowledged, but only number 0 is kept and used by
        // the downloads. Only the first byte is checked against the RAM here, as the length is not
        // known until the download. The address extension in byte 3 must be 0.
        if (mtaNumber > 1 || quint8(cro.at(3)) != 0 || !inWindow(addr, 1))
            return reply(OutOfRange, counter);
        if (mtaNumber == 0)
            m_mta = addr;
        return reply(Acknowledge, counter);
    }
    case Dnload:
    case Dnload6: {
        // DNLOAD names its length in byte 2 and has room for five data bytes; DNLOAD_6 has no
        // length byte, so its six start at byte 2.
        const int size = code == Dnload ? quint8(cro.at(2)) : 6;
        const int first = code == Dnload ? 3 : 2;
        if (size < 1 || first + size > MessageSize)
            return reply(CommandSyntax, counter);
        // Checked before anything is stored: a refused download writes no part of its data and
        // leaves the transfer address where it was.
        if (!inWindow(m_mta, size))
            return reply(OutOfRange, counter);
        writeFromTool(m_mta, cro.mid(first, size));
        // Lets the tool send consecutive blocks without another SET_MTA. After a block that ends
        // at the last RAM byte the address stands just past the RAM, and the next download is
        // refused.
        m_mta += quint32(size);
        // The answer reports where the transfer address stands now.
        QByteArray data(1, '\0');
        data += bigEndianBytes(m_mta, 4);
        return reply(Acknowledge, counter, data);
    }
    case ShortUp: {
        // SHORT_UP brings its own address and neither uses nor moves the transfer address. A size
        // of 0 is acknowledged without data, but its address is still checked as if one byte were
        // wanted.
        const int size = quint8(cro.at(2));
        const quint32 addr = bigEndian32(cro, 4);
        if (size > MaxData)
            return reply(OutOfRange, counter);
        if (quint8(cro.at(3)) != 0 || !inWindow(addr, qMax(size, 1)))
            return reply(OutOfRange, counter);
        return reply(Acknowledge, counter, memory(addr, size));
    }
    default:
        return reply(UnknownCommand, counter);
    }
}

// The names must agree with those read in fromOptions() and applyInstallation(). Only "table" and
// "engine" have parser defaults; for the others the readers test whether the option was given.
void SimEcu::addOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("table"),
                      QStringLiteral("Memory layout of the ECU: var or var_new (default var); "
                                     "var_new makes the CONNECT answer report the newer "
                                     "layout."),
                      QStringLiteral("name"), QStringLiteral("var")});
    parser.addOption({QStringLiteral("engine"),
                      QStringLiteral("on (default): a simulated engine runs a drive that loops "
                                     "(key-on, cranking, warm-up on petrol, changeover to gas, "
                                     "driving, idle, parked) and writes what the ECU measures; "
                                     "off: the memory stays as it is unless the tool writes."),
                      QStringLiteral("on|off"), QStringLiteral("on")});
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("Parameter set the installation's settings come from: a "
                                     "*.set file, or none (default: the built-in "
                                     "default_LPG_2.set)."),
                      QStringLiteral("file|none")});
    parser.addOption({QStringLiteral("hardware"),
                      QStringLiteral("Raw hardware number of HardwareVer and HardwareVer_C "
                                     "(default 200; 627 is hardware 6.27)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("hardware-c"),
                      QStringLiteral("Raw hardware number of HardwareVer_C alone (default: that "
                                     "of --hardware)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("software"),
                      QStringLiteral("Raw firmware number of SoftwareVer and SoftwareVer_C "
                                     "(default 312)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("gas-fault"),
                      QStringLiteral("A current gas-system fault, number 1 to 255 (e.g. 0x1D), "
                                     "with its freeze frame; may be given more than once."),
                      QStringLiteral("number")});
    parser.addOption({QStringLiteral("gas-fault-old"),
                      QStringLiteral("A stored (historic) gas-system fault, as --gas-fault."),
                      QStringLiteral("number")});
    parser.addOption({QStringLiteral("obd-code"),
                      QStringLiteral("An OBD trouble code collected from the petrol ECU (P0420, "
                                     "or hexadecimal 0420); may be given more than once."),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("calfault"),
                      QStringLiteral("The automatic calibration fails with fault <code> (1 engine "
                                     "speed, 2 load, 3 gas pressure, 4 gas system, 5 coolant) "
                                     "at <percent> of the run (0 to 99, default 50)."),
                      QStringLiteral("code[@percent]")});
    parser.addOption({QStringLiteral("silent-after"),
                      QStringLiteral("The ECU answers only the first <n> commands."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("silent-for"),
                      QStringLiteral("With --silent-after: answer again after <n> commands went "
                                     "unanswered."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("negative"),
                      QStringLiteral("Refuse commands with code <code> (e.g. 0x0F) with a "
                                     "negative answer."),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("negative-count"),
                      QStringLiteral("Refuse only the first <n> of those commands."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("wrong-counter-every"),
                      QStringLiteral("Every <n>-th answer echoes a wrong command counter."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("delay"),
                      QStringLiteral("Send each answer <ms> milliseconds after its command."),
                      QStringLiteral("ms")});
}

namespace {

// The settings, identity and fault memory the options ask for, in this
// order, on a freshly built ECU.
bool applyInstallation(const QCommandLineParser &parser, SimEcu *ecu, QString *error)
{
    // Failing to load the built-in set is only worth a warning and the table's values stay,
    // whereas a file the user named must load.
    if (!parser.isSet(QStringLiteral("set"))) {
        if (!ecu->loadParamSet(QStringLiteral(":/default_LPG_2.set")))
            qWarning("ecusim: the factory set is not built in; the settings come from the table");
    } else if (parser.value(QStringLiteral("set")) != QLatin1String("none")
               && !ecu->loadParamSet(parser.value(QStringLiteral("set")), error)) {
        return false;
    }

    // -1 marks a number that was not given; setVersions() then leaves the variable alone.
    int hardware = -1, hardwareC = -1, software = -1;
    if (!parseCount(parser, QStringLiteral("hardware"), 0, &hardware, error)
        || !parseCount(parser, QStringLiteral("hardware-c"), 0, &hardwareC, error)
        || !parseCount(parser, QStringLiteral("software"), 0, &software, error))
        return false;
    if (qMax(hardware, qMax(hardwareC, software)) > 0xFFFF) {
        *error = QStringLiteral("version numbers go up to 65535");
        return false;
    }
    // Without --hardware-c the number of --hardware serves both variables. This follows the
    // parameter set, which could otherwise overwrite the versions.
    ecu->setVersions(hardware, hardwareC >= 0 ? hardwareC : hardware, software);

    // Current faults are entered before stored ones, whatever their order on the command line.
    for (const bool stored : {false, true}) {
        const QString option
            = stored ? QStringLiteral("gas-fault-old") : QStringLiteral("gas-fault");
        for (const QString &value : parser.values(option)) {
            bool ok = false;
            const int number = value.toInt(&ok, 0);
            if (!ok || number < 1 || number > 0xFF) {
                *error = QStringLiteral("--%1 needs a fault number of 1 to 255").arg(option);
                return false;
            }
            if (!ecu->faultMemory().addGasFault(number, stored)) {
                *error = QStringLiteral("--%1: no free fault slot").arg(option);
                return false;
            }
        }
    }
    for (const QString &value : parser.values(QStringLiteral("obd-code"))) {
        const int code = SimFaultMemory::parseObdCode(value);
        if (code < 0) {
            *error = QStringLiteral("--obd-code needs a code such as P0420");
            return false;
        }
        if (!ecu->faultMemory().addObdCode(code)) {
            *error = QStringLiteral("--obd-code: no free slot");
            return false;
        }
    }

    if (parser.isSet(QStringLiteral("calfault"))) {
        const QStringList parts = parser.value(QStringLiteral("calfault")).split(QLatin1Char('@'));
        // percentOk starts true because nothing sets it when no percentage is given. "3" means
        // fault 3 at 50, "3@40" at 40; "3@" is refused since the empty part is no number, and so
        // is a second "@".
        bool codeOk = false, percentOk = true;
        const int code = parts.first().toInt(&codeOk);
        const int percent = parts.size() > 1 ? parts.at(1).toInt(&percentOk) : 50;
        if (parts.size() > 2 || !codeOk || code < 1 || code > 5 || !percentOk || percent < 0
            || percent > 99) {
            *error = QStringLiteral("--calfault needs a code of 1 to 5 and a percentage of 0 "
                                    "to 99 (3@40)");
            return false;
        }
        ecu->calibration().setFault(code, percent);
    }
    return true;
}

} // namespace

// Returns nullptr with *error filled when an option is unusable; error must not be null. On
// success the ECU belongs to parent, or to the caller if parent is null.
SimEcu *SimEcu::fromOptions(const QCommandLineParser &parser, QObject *parent, QString *error)
{
    const QString tableName = parser.value(QStringLiteral("table"));
    Table table = Var;
    if (tableName == QLatin1String("var_new")) {
        table = VarNew;
    } else if (tableName != QLatin1String("var")) {
        *error = QStringLiteral("--table must be var or var_new");
        return nullptr;
    }
    const QString engine = parser.value(QStringLiteral("engine"));
    if (engine != QLatin1String("on") && engine != QLatin1String("off")) {
        *error = QStringLiteral("--engine must be on or off");
        return nullptr;
    }

    Faults faults;
    if (!parseCount(parser, QStringLiteral("silent-after"), 0, &faults.silentAfter, error)
        || !parseCount(parser, QStringLiteral("silent-for"), 1, &faults.silentFor, error)
        || !parseCount(parser, QStringLiteral("negative"), 0, &faults.negativeCode, error)
        || !parseCount(parser, QStringLiteral("negative-count"), 1, &faults.negativeCount, error)
        || !parseCount(parser, QStringLiteral("wrong-counter-every"), 1, &faults.wrongCounterEvery,
                       error)
        || !parseCount(parser, QStringLiteral("delay"), 0, &faults.delayMs, error))
        return nullptr;
    // The code is compared with a single byte of the command, so a larger number could never
    // match.
    if (faults.negativeCode > 0xFF) {
        *error = QStringLiteral("--negative needs a command code of 0 to 0xFF");
        return nullptr;
    }

    // Held by a unique_ptr and without a parent until all options are applied, so an early return
    // deletes the unfinished ECU.
    auto ecu = std::make_unique<SimEcu>(table);
    // Not fatal: commands go by address and work on the zeroed memory, while access by name finds
    // nothing.
    if (ecu->variables().isEmpty())
        qWarning("ecusim: the variable table is not built in; the ECU memory starts all zeros");
    ecu->setFaults(faults);
    if (!applyInstallation(parser, ecu.get(), error))
        return nullptr;
    ecu->setParent(parent);
    // Comes last so that the engine restarts with the settings, versions and faults already in
    // memory.
    ecu->setEngineRunning(engine == QLatin1String("on"));
    return ecu.release();
}
