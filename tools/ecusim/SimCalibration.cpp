/*
 * Plays a calibration run as a small state machine on the simulated ECU's variables.
 * startWritten() fixes the gain and opens the run, step() advances it by the time passed in, and
 * it ends either in finish(), which scales the map, or at the configured fault. Both ends hold
 * their state until a 0 comes in.
 */
#include "SimCalibration.h"

#include "SimEcu.h"
#include "SimEngine.h"

#include <cmath>

namespace {

const QString Progress = QStringLiteral("Auto_Cal_Progress");
const QString Fault = QStringLiteral("Auto_Cal_Fault");
const QString Gain = QStringLiteral("Auto_Cal_Gain");
const QString RatioMap = QStringLiteral("Inj_Gas_Plus_Gain_Map");

// From 150 on the gain found shows, reaching its value at 190.
constexpr int GainFrom = 150;
constexpr int GainAt = 190;

} // namespace

SimCalibration::SimCalibration(SimEcu &ecu) : m_ecu(ecu) { }

void SimCalibration::setFault(int code, int percent)
{
    m_faultCode = code;
    m_faultPercent = percent;
}

// For LPG a map cell of 120 gives 100 * 138 / 120 = 115; a cell of 100 under CNG would give 152
// and is held at 150. A cell below 1, which includes a zero divisor, gets the upper limit.
int SimCalibration::gainFound() const
{
    // The ratio (in percent) the gas injectors need against the petrol
    // ones at the operating point: CNG needs more than LPG.
    const bool cng = m_ecu.readVariable(QStringLiteral("Eng_Fuel_Type_C")) == 0;
    const double needed = cng ? 152.0 : 138.0;
    const bool atSpeed = m_ecu.readVariable(QStringLiteral("Auto_Cal_Speed_Type_C")) != 0;
    const double cell = m_ecu.engine().ratioMapAt(atSpeed ? 2750 : 800, atSpeed ? 4440 : 2550);
    if (cell < 1)
        return 150;
    return qBound(50, int(std::lround(100.0 * needed / cell)), 150);
}

void SimCalibration::startWritten(bool on)
{
    if (!on) {
        if (m_state == Running || m_state == Failed)
            m_ecu.writeVariable(Fault, 0);
        m_state = Idle;
        return;
    }
    if (m_state != Idle)
        return;
    m_state = Running;
    m_elapsed = 0;
    m_gain = gainFound();
    m_ecu.writeVariable(Progress, 0);
    m_ecu.writeVariable(Fault, 0);
    m_ecu.writeVariable(Gain, 100);
}

void SimCalibration::step(double seconds)
{
    if (m_state != Running || !(seconds > 0))
        return;
    m_elapsed += seconds;
    if (m_elapsed >= Seconds && m_faultCode == 0) {
        finish();
        return;
    }
    // The scale has 200 counts, so 6 of 12 seconds give 100, and a fault at 50 percent also trips
    // at 100. The cap of 199 leaves 200 to finish().
    const int progress = qMin(Done - 1, int(Done * m_elapsed / Seconds));
    if (m_faultCode != 0 && progress >= 2 * m_faultPercent) {
        m_ecu.writeVariable(Progress, 2 * m_faultPercent);
        m_ecu.writeVariable(Fault, m_faultCode);
        m_state = Failed;
        return;
    }
    m_ecu.writeVariable(Progress, progress);
    if (progress >= GainFrom) {
        // Halfway, at progress 170, a gain of 120 shows as 110.
        const double share = qMin(1.0, double(progress - GainFrom) / (GainAt - GainFrom));
        m_ecu.writeVariable(Gain, std::lround(100 + (m_gain - 100) * share));
    }
}

void SimCalibration::finish()
{
    // The whole ratio map moves by the gain found.
    const SimEcu::Variable *map = m_ecu.variable(RatioMap);
    // The map is scaled before the progress is set to 200, so the end is reported only with the
    // new cells in place.
    for (int n = 0; map && n < map->size; ++n) {
        const double cell = m_ecu.readElement(RatioMap, n, 1);
        m_ecu.writeElement(RatioMap, n, 1, std::lround(cell * m_gain / 100.0));
    }
    m_ecu.writeVariable(Gain, m_gain);
    m_ecu.writeVariable(Progress, Done);
    m_state = Complete;
}
