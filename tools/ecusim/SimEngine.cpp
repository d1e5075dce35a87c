/*
 * Runs a time-stepped model of a petrol engine converted to gas and writes its readings into the
 * simulated ECU's memory. step() cuts the elapsed time into short slices; each slice first moves
 * the phase and the fuel choice on, then pulls the physical state towards that phase's targets,
 * and last updates the oxygen sensor signal and the run-time counters. Only after the last slice
 * does writeOutputs() convert the state to raw units and pass on to writeInjection(). Settings
 * come out of the same memory, with a fallback for each, so the model also runs on a table that
 * lacks them.
 */
#include "SimEngine.h"

#include "SimEcu.h"

#include <QtMath>

#include <cmath>

namespace {

constexpr double Ambient = 20.0;
constexpr double KeyOnSeconds = 3.0;
constexpr double CrankSeconds = 2.5;
constexpr double FlareSeconds = 1.5;
constexpr double GasSettleSeconds = 5.0; // on gas at idle before the drive
constexpr double WarmUpLimit = 90.0; // no changeover by then: drive on petrol
constexpr double IdleSeconds = 8.0;
constexpr double ParkedSeconds = 15.0;
constexpr double ObdAfter = 1.5; // the petrol ECU answers OBD this long after key-on
constexpr double ClosedLoopFrom = 40.0; // coolant, degrees C
// Targets and couplings are held constant within a slice, so this bounds how coarse the model
// gets. The fastest lambda swing, 0.5 s, still gets ten slices.
constexpr double MaxSlice = 0.05;
constexpr double BatteryStep = 0.00585; // volts per count of ADInput_VBat_u16
constexpr int TankStart = 3100; // gas level input counts at key-on
constexpr int TankEmpty = 600;

// The drive: targets at fixed times, joined by cosine easing.
struct Keyframe
{
    double t, rpm, load, kmh;
};
// Times must start at 0 and rise strictly, because targets() divides by the gap between two rows.
// The last row sets the length of the drive, and its zero load and speed are what the idle phase
// asks for, so the hand-over has no jump.
const Keyframe driveProfile[] = {
    // idle, then a blip in neutral
    {0, 800, 0.0, 0},
    {2, 800, 0.0, 0},
    {3.5, 2600, 0.25, 0},
    {5, 850, 0.0, 0},
    // pulling away through the gears
    {8, 2200, 0.55, 15},
    {11, 3000, 0.7, 40},
    {13, 2000, 0.45, 48},
    {17, 3200, 0.75, 75},
    // cruising, an overtake
    {20, 2500, 0.4, 85},
    {30, 2600, 0.45, 90},
    {33, 4000, 0.95, 110},
    {36, 2500, 0.35, 100},
    // coasting to a stop
    {40, 1800, 0.03, 55},
    {44, 1100, 0.05, 15},
    {47, 800, 0.0, 0},
};
constexpr int KeyframeCount = int(sizeof driveProfile / sizeof driveProfile[0]);
const double DriveSeconds = driveProfile[KeyframeCount - 1].t;

// Small fixed differences between the cylinders' petrol injectors.
const double cylinderSpread[8] = {1.000, 1.012, 0.991, 1.006, 0.996, 1.009, 0.988, 1.003};

// Firing orders the controller learns, by cylinder count.
quint32 firingOrder(int cylinders)
{
    // The order is packed as decimal digits, first cylinder leftmost: 1342 means 1-3-4-2. A count
    // without an entry, such as 7, gives 0.
    switch (cylinders) {
    case 1:
        return 1;
    case 2:
        return 12;
    case 3:
        return 132;
    case 4:
        return 1342;
    case 5:
        return 12453;
    case 6:
        return 153624;
    case 8:
        return 15486372;
    default:
        return 0;
    }
}

double lag(double current, double target, double tau, double dt)
{
    // Exact solution of a first-order lag for a constant target, so it can't overshoot whatever dt
    // is, and two half steps equal one whole step. About 63 % of the gap closes in one tau, which
    // must be above 0.
    return target + (current - target) * std::exp(-dt / tau);
}

double clampTo(double v, double low, double high)
{
    return v < low ? low : (v > high ? high : v);
}

// 0 at e0, 1 at e1 (either order), smooth in between.
double smoothstep(double e0, double e1, double x)
{
    // With e0 above e1 both differences change sign, which turns the curve into a falling one:
    // smoothstep(0.12, 0.05, load) is 0 from 0.12 up, 0.5 at 0.085 and 1 from 0.05 down. The two
    // edges must differ.
    const double t = clampTo((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

qint64 rounded(double v)
{
    return qint64(std::llround(v));
}

// Trim percent as the stored byte: 128 is 0 %, 0.78125 % a step; 0 means
// no value, so a value is kept at 1 or more.
qint64 trimByte(double percent)
{
    return qBound<qint64>(1, rounded(128.0 + percent / 0.78125), 255);
}

double sine(double t, double period, double phase = 0)
{
    return std::sin(2.0 * M_PI * t / period + phase);
}

// Where value lies on twelve breakpoints: 0..11, fractional between two.
double axisPosition(const SimEcu &ecu, const QString &axis, double value)
{
    // Breakpoints are 16-bit, so element i sits at byte offset 2 * i. They are expected in rising
    // order; the first one that reaches the value ends the search. With 500, 1000, 2000 and a
    // value of 1500 the loop stops at i = 2 and returns 1 + 500 / 1000 = 1.5. Values off either
    // end stick to 0 or 11.
    double previous = ecu.readElement(axis, 0, 2);
    if (value <= previous)
        return 0;
    for (int i = 1; i < 12; ++i) {
        const double b = ecu.readElement(axis, 2 * i, 2);
        if (b >= value)
            return b > previous ? i - 1 + (value - previous) / (b - previous) : i;
        previous = b;
    }
    return 11;
}

const QString RpmAxis = QStringLiteral("Inj_Rmp_Values");
const QString PetrolAxis = QStringLiteral("Inj_Oil_Plus_Wide_Values");
const QString RatioMap = QStringLiteral("Inj_Gas_Plus_Gain_Map");
const QString FuelState = QStringLiteral("Fuel_State");

} // namespace

// Keeps a reference, so the SimEcu must outlive the engine. Nothing is read from or written to its
// memory until the first step().
SimEngine::SimEngine(SimEcu &ecu) : m_ecu(ecu)
{
    restart();
}

QString SimEngine::phaseName(Phase phase)
{
    switch (phase) {
    case KeyOn:
        return QStringLiteral("key-on");
    case Cranking:
        return QStringLiteral("cranking");
    case WarmUp:
        return QStringLiteral("warm-up");
    case Drive:
        return QStringLiteral("drive");
    case Idle:
        return QStringLiteral("idle");
    case Parked:
        return QStringLiteral("parked");
    }
    return QString();
}

const QStringList &SimEngine::measuredVariables()
{
    // Built once on first use and kept for the life of the program, so the returned reference
    // stays valid. The list is kept by hand: a variable added to writeOutputs(), writeInjection()
    // or countRunTime() has to be added here too.
    static const QStringList names = [] {
        QStringList n {"Eng_EngCircleAver_Speed",
                       "Map_Pressure",
                       "Gas_Pressure",
                       "Gas_Pressure_Diff",
                       "ADInput_VBat_u16",
                       "ADInput_InjVot_u16",
                       "ADInput_O2In_u16",
                       "ADInput_O2Out_u16",
                       "ADInput_TbpIn_u16",
                       "ADInput_TbpOut_u16",
                       "ADInput_PresMeter_u16",
                       "SwitchPresMeter",
                       "Coolant_Temp",
                       "Gas_Temp",
                       "Board_Temp",
                       "Bank1_ShortTrim",
                       "Bank1_LongTrim",
                       "Bank2_ShortTrim",
                       "Bank2_LongTrim",
                       "OBD_State",
                       "OBD_VehicleSp_S",
                       "OBD_MAP_S",
                       "OBD_O2_Voltage",
                       "OBD_Adaptive_Value",
                       "Crank_Angle_Adv_Used",
                       "Inj_Oil_Res_Time_New",
                       "Inj_Oil_Time",
                       "Inj_Gas_Time",
                       "Inj_Oil_Time_2_8",
                       "Inj_Gas_Time_2_8",
                       "Inj_Oil_Time_New",
                       "Inj_Oil_Time_Main",
                       "Inj_Gas_Time_New",
                       "inj_oil_time_newone",
                       "MAP_X_Y",
                       "Eng_Pyh_Tooth_Num",
                       "Cyl_Sequence",
                       "Gas_Run_Time",
                       "Gas_Run_Time_Dy",
                       "Gas_Run_Time_Service_Dy",
                       "Fuel_Run_Time",
                       "Fuel_Run_Time_Dy"};
        for (int i = 1; i <= 8; ++i)
            n << QStringLiteral("Inj_Oil_Time_New%1").arg(i)
              << QStringLiteral("Inj_Gas_Time_New%1").arg(i);
        return n;
    }();
    return names;
}

SimEngine::State SimEngine::warmIdle(double workPressureBar)
{
    // Independent of any running model; load and vehicle speed keep their zero defaults.
    State s;
    s.rpm = 820;
    s.mapBar = 0.34;
    s.coolantC = 82;
    s.gasTempC = 47;
    s.boardTempC = 41;
    s.batteryV = 14.1;
    s.gasPressureBar = workPressureBar;
    s.petrolMs = 2.6;
    s.gasMs = 3.4;
    return s;
}

void SimEngine::restart()
{
    // The model time, the hold, the tool's claim on Fuel_State, m_everTurned and the run time not
    // yet counted all survive a restart.
    m_state = State();
    m_state.coolantC = m_state.gasTempC = m_state.boardTempC = Ambient;
    m_onGas = false;
    m_valveOpen = false;
    m_gasSince = 0;
    m_changeoverWait = 0;
    m_o2Phase = 0;
    m_closedLoop = 0;
    m_o2Mv = m_o2OutMv = 450;
    m_fuelCut = 0;
    m_tankCounts = TankStart;
    enterPhase(KeyOn);
}

void SimEngine::enterPhase(Phase phase)
{
    m_phase = phase;
    // The overshoot past the phase's end, less than a slice, is dropped and not carried over. The
    // physical state is left alone, so a loop back to key-on continues from the cooled-down
    // values: 90 degrees of coolant is at about 21.6 after 15 s parked.
    m_phaseTime = 0;
    if (phase == KeyOn) {
        // A new start: on petrol, the tank filled up again.
        m_onGas = false;
        m_gasSince = 0;
        m_changeoverWait = 0;
        m_tankCounts = TankStart;
    }
    if (phase == Cranking)
        m_everTurned = true;
}

void SimEngine::step(double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0))
        return;
    // 0.12 s runs as 0.05, 0.05 and 0.02. The small threshold stops a rounding remainder from
    // costing an extra slice.
    while (seconds > 1e-9) {
        const double dt = qMin(seconds, MaxSlice);
        slice(dt);
        seconds -= dt;
    }
    writeOutputs();
}

void SimEngine::slice(double dt)
{
    m_time += dt;
    // The order matters: the targets depend on the phase, and the gas pressure and temperature
    // below depend on the valve that updateFuel() sets. The changeover therefore judges the
    // coolant temperature left by the previous slice.
    advancePhase(dt);
    updateFuel(dt);

    const Targets t = targets();
    State &s = m_state;
    // The starter reaches its speed quickly; with a target of 0 the engine runs down a little more
    // slowly than it follows the throttle.
    const double rpmTau = m_phase == Cranking ? 0.12 : (t.rpm > 0 ? 0.3 : 0.4);
    s.rpm = lag(s.rpm, t.rpm, rpmTau, dt);
    s.load = lag(s.load, t.load, 0.2, dt);
    s.vehicleKmh = lag(s.vehicleKmh, t.kmh, 1.2, dt);
    s.batteryV = lag(s.batteryV, t.batteryV, 0.3, dt);
    s.mapBar = lag(s.mapBar, t.mapBar, 0.25, dt);

    if (running()) {
        // More speed warms the coolant faster: the time constant is about 46 s at 800 rpm and 23 s
        // at 3000.
        s.coolantC = lag(s.coolantC, 90.0, 70.0 / (1.0 + s.rpm / 1500.0), dt);
    } else if (m_phase == Parked) {
        s.coolantC = lag(s.coolantC, Ambient, 4.0, dt);
    }
    if (m_phase == Parked) {
        s.gasTempC = lag(s.gasTempC, Ambient, 6.0, dt);
        s.boardTempC = lag(s.boardTempC, Ambient, 8.0, dt);
    } else {
        // The reducer is heated by the coolant; the gas through it warms.
        const double share = m_valveOpen ? 0.45 : 0.1;
        // With the coolant at 90 the gas heads for 51.5 degrees when the valve is open, but only
        // for 27 when it is shut.
        s.gasTempC = lag(s.gasTempC, Ambient + share * (s.coolantC - Ambient), 25.0, dt);
        s.boardTempC = lag(s.boardTempC, Ambient + 6.0 + 0.25 * (s.coolantC - Ambient), 30.0, dt);
    }
    // A set pressure of 1.2 bar sags to 1.08 at full load. After the valve shuts, the pressure
    // bleeds off with the slower 3 s constant.
    const double pressureTarget = m_valveOpen ? workPressure() - 0.12 * s.load : 0.0;
    s.gasPressureBar = lag(s.gasPressureBar, pressureTarget, m_valveOpen ? 0.8 : 3.0, dt);

    // Petrol: what the petrol ECU asks for, richer while cold, cut while
    // coasting (throttle shut well above idle).
    m_fuelCut
        = m_phase == Drive ? smoothstep(0.12, 0.05, s.load) * smoothstep(1300, 1500, s.rpm) : 0.0;
    if (m_phase == Cranking) {
        s.petrolMs = lag(s.petrolMs, 9.0, 0.15, dt);
    } else if (running()) {
        // Enrichment fades out linearly up to 50 degrees: at 20 it is 1 + 0.35 * 0.6 = 1.21, so
        // the idle target of 2.55 ms becomes about 3.09 ms.
        const double cold = 1.0 + 0.35 * clampTo((50.0 - s.coolantC) / 50.0, 0.0, 1.0);
        s.petrolMs = lag(s.petrolMs, (2.55 + 10.5 * s.load) * cold * (1.0 - m_fuelCut), 0.15, dt);
    } else {
        // Set directly, not through a lag, so that no injection time is reported while the engine
        // stands still.
        s.petrolMs = 0;
    }
    if (m_onGas) {
        // Uses 0.8 counts a second at idle and 3.3 at full load, and stops at the empty mark.
        m_tankCounts = qMax<double>(TankEmpty, m_tankCounts - (0.8 + 2.5 * s.load) * dt);
        m_gasSince += dt;
    }
    updateMixture(dt);
    if (running())
        m_runSeconds += dt;
    countRunTime();
}

void SimEngine::advancePhase(double dt)
{
    // The calibration run keeps the driver at its operating point: the drive
    // (and a stop) wait for it.
    const bool frozen
        = m_hold != NoHold && (m_phase == Drive || m_phase == Idle || m_phase == Parked);
    // Key-on, cranking and warm-up keep counting under a hold, so the engine can still start and
    // warm up; the clock then stops once Drive is entered.
    if (!frozen)
        m_phaseTime += dt;
    switch (m_phase) {
    case KeyOn:
        if (m_phaseTime >= KeyOnSeconds)
            enterPhase(Cranking);
        break;
    case Cranking:
        if (m_phaseTime >= CrankSeconds)
            enterPhase(WarmUp);
        break;
    case WarmUp:
        // The time limit is what lets the loop go on when the changeover never happens, for
        // example while the tool keeps Fuel_State at 0.
        if ((m_onGas && m_gasSince >= GasSettleSeconds) || m_phaseTime >= WarmUpLimit)
            enterPhase(Drive);
        break;
    case Drive:
        if (m_phaseTime >= DriveSeconds)
            enterPhase(Idle);
        break;
    case Idle:
        if (m_phaseTime >= IdleSeconds)
            enterPhase(Parked);
        break;
    case Parked:
        if (m_phaseTime >= ParkedSeconds)
            enterPhase(KeyOn);
        break;
    }
}

SimEngine::Targets SimEngine::targets() const
{
    Targets t;
    const double tau = m_phaseTime;
    // Cold idle is raised: 1050 rpm up to 20 degrees, 925 at 40, and 800 from 60.
    const double idleRpm = 800.0 + 250.0 * clampTo((60.0 - m_state.coolantC) / 40.0, 0.0, 1.0);
    switch (m_phase) {
    case KeyOn:
        // Key-on, parked and cranking return early, so a hold has no effect on their targets. The
        // speed of 0 and the atmospheric 1.0 bar come from the defaults of Targets.
        t.batteryV = 12.45;
        return t;
    case Parked:
        t.batteryV = 12.55;
        return t;
    case Cranking:
        // Speed and battery voltage swing together: 210 to 290 rpm and 10.15 to 10.65 V.
        t.rpm = 250.0 + 40.0 * sine(tau, 0.5);
        t.batteryV = 10.4 + 0.25 * sine(tau, 0.5);
        t.mapBar = 0.85;
        return t;
    case WarmUp:
        t.rpm = tau < FlareSeconds ? 1300.0 : idleRpm;
        break;
    case Idle:
        t.rpm = idleRpm;
        break;
    case Drive: {
        int i = 0;
        // Finds the last row already reached; the bound keeps i + 1 inside the table. At 9 s that
        // is the 8 s row: u = 1/3, the cosine makes w = 0.25, and the speed becomes 2200 + 800 *
        // 0.25 = 2400 rpm.
        while (i + 2 < KeyframeCount && driveProfile[i + 1].t <= tau)
            ++i;
        const Keyframe &a = driveProfile[i];
        const Keyframe &b = driveProfile[i + 1];
        const double u = clampTo((tau - a.t) / (b.t - a.t), 0.0, 1.0);
        const double w = (1.0 - std::cos(M_PI * u)) / 2.0;
        t.rpm = a.rpm + (b.rpm - a.rpm) * w;
        t.load = a.load + (b.load - a.load) * w;
        t.kmh = a.kmh + (b.kmh - a.kmh) * w;
        break;
    }
    }
    if (m_hold == HoldIdle) {
        t.rpm = idleRpm;
        t.load = 0;
        t.kmh = 0;
    } else if (m_hold == HoldSpeed) {
        // Uses the model time because the phase time stands still under a hold, which would freeze
        // the wobble.
        t.rpm = 2750.0 + 60.0 * sine(m_time, 6.0);
        t.load = 0.18;
        t.kmh = 0;
    }
    t.batteryV = 14.15 - 0.2 * t.load;
    const double spin = clampTo((t.rpm - 800.0) / 3200.0, 0.0, 1.0);
    // Load raises the manifold pressure, while speed with little load lowers it. At load 0.7 and
    // 3000 rpm: 0.33 + 0.448 - 0.0165, about 0.76 bar.
    t.mapBar = clampTo(0.33 + 0.64 * t.load - 0.08 * (1.0 - t.load) * spin, 0.2, 1.0);
    return t;
}

void SimEngine::updateFuel(double dt)
{
    // -1 matches neither 0 nor 3 and means the model decides for itself. Without it the 0 that
    // writeOutputs() stores on petrol would be read back as a choice of petrol, and the changeover
    // would never come.
    const int fuelState = m_fuelStateByTool ? int(m_ecu.readVariable(FuelState)) : -1;
    // This is the only branch here that leaves gas: once changed over, the engine stays on gas
    // even if the coolant falls below the changeover temperature or the tool's value goes from 3
    // to 1.
    if (!turning() || fuelState == 0) {
        // Stopped, or petrol chosen by the tool: petrol, valve shut.
        m_onGas = false;
        m_gasSince = 0;
        m_changeoverWait = 0;
    } else if (fuelState == 3) {
        // Forced gas: at once, cranking included.
        m_onGas = true;
    } else if (!m_onGas && running()) {
        const double changeoverTemp = setting(QStringLiteral("Coolant_Temp_Min_C"), 35, 0, 255);
        const double delay = setting(QStringLiteral("Fuel_Change_Delay"), 5000, 0, 250000) / 1000.0;
        // The temperature has to hold without a break for the whole delay, since a dip below it
        // starts the wait again. The delay setting is in milliseconds, 5000 being 5 s.
        if (m_state.coolantC >= changeoverTemp) {
            m_changeoverWait += dt;
            if (m_changeoverWait >= delay) {
                m_onGas = true;
                m_gasSince = 0;
            }
        } else {
            m_changeoverWait = 0;
        }
    }
    // The reducer fills while the changeover delay runs.
    m_valveOpen = m_onGas || m_changeoverWait > 0;
}

void SimEngine::updateMixture(double dt)
{
    const State &s = m_state;
    // The lambda loop swings lean and rich, faster with more flow; it takes
    // over gradually once the engine is warm and lets go while coasting.
    const bool closedLoop = running() && s.coolantC >= ClosedLoopFrom && m_fuelCut < 0.5;
    // A blend factor instead of a switch, so the sensor signal and the short trims fade in and out
    // with the loop.
    m_closedLoop = lag(m_closedLoop, closedLoop ? 1.0 : 0.0, 0.5, dt);
    if (turning()) {
        // One swing takes 1.6 s at 800 rpm, 0.8 s at 1600 and 0.5 s from 2560 up. The floor of 1
        // rpm prevents a division by zero.
        const double period = clampTo(1.6 * 800.0 / qMax(1.0, s.rpm), 0.5, 1.6);
        // The phase is accumulated, not computed from the time, so a change of period bends the
        // curve without a jump. It stays within one turn and stands still with the engine.
        m_o2Phase = std::fmod(m_o2Phase + 2.0 * M_PI * dt / period, 2.0 * M_PI);
    }
    double open = 450;
    if (turning())
        open = 450.0 + 200.0 * clampTo((50.0 - s.coolantC) / 50.0, 0.0, 1.0);
    // tanh flattens the sine's peaks into plateaus, giving a signal that switches between about 72
    // and 828 mV.
    const double swinging = 450.0 + 380.0 * std::tanh(3.0 * std::sin(m_o2Phase));
    const double mv = open + (swinging - open) * m_closedLoop;
    // Coasting without petrol pulls the signal to a lean 60 mV.
    m_o2Mv = mv * (1.0 - m_fuelCut) + 60.0 * m_fuelCut;
    m_o2OutMv = lag(m_o2OutMv, m_o2Mv, 0.2, dt);
}

bool SimEngine::obdPresent() const
{
    return m_phase != Parked && !(m_phase == KeyOn && m_phaseTime < ObdAfter);
}

int SimEngine::cylinders() const
{
    // A count outside 1..8 gives 4. The upper limit also matches the eight entries of
    // cylinderSpread.
    return int(setting(QStringLiteral("Cylinder_Type_C"), 4, 1, 8));
}

bool SimEngine::cylinderOnGas(int index) const
{
    if (!m_onGas)
        return false;
    // Milliseconds between cylinders: at 200 the first changes over at once and the fourth (index
    // 3) after 0.6 s. At 0 they all change together.
    const double apart = setting(QStringLiteral("Fuel_Change_Cyl_C"), 0, 0, 500) / 1000.0;
    return m_gasSince >= index * apart;
}

double SimEngine::workPressure() const
{
    return setting(QStringLiteral("Gas_Press_Set_C"), 120, 50, 300) * 0.01;
}

// A setting from the memory; the fallback when the table lacks it or it
// holds something outside low..high.
double SimEngine::setting(const QString &name, double fallback, double low, double high) const
{
    if (!m_ecu.variable(name))
        return fallback;
    // Out-of-range values are replaced, not clamped: a Gas_Press_Set_C of 400 works as 120, not as
    // 300.
    const double v = double(m_ecu.readVariable(name));
    return v >= low && v <= high ? v : fallback;
}

// The map's value at the operating point, between the four cells around it.
double SimEngine::mapAt(const QString &map, int cellSize, double rpm, double petrolUs) const
{
    // Bilinear interpolation over 12 x 12 cells, each cellSize bytes. With x = 1.5 and y = 2.25 it
    // averages cells 25 and 26, averages 37 and 38, and weights the two results 0.75 and 0.25. At
    // position 11 the neighbour is the cell itself, so nothing beyond the map is read.
    const double x = axisPosition(m_ecu, RpmAxis, rpm);
    const double y = axisPosition(m_ecu, PetrolAxis, petrolUs);
    const int x0 = int(x), y0 = int(y);
    const int x1 = qMin(11, x0 + 1), y1 = qMin(11, y0 + 1);
    const double fx = x - x0, fy = y - y0;
    auto cell = [&](int line, int row) {
        return double(m_ecu.readElement(map, (line * 12 + row) * cellSize, cellSize));
    };
    const double top = cell(y0, x0) * (1 - fx) + cell(y0, x1) * fx;
    const double bottom = cell(y1, x0) * (1 - fx) + cell(y1, x1) * fx;
    return top * (1 - fy) + bottom * fy;
}

double SimEngine::ratioMapAt(double rpm, double petrolUs) const
{
    return mapAt(RatioMap, 1, rpm, petrolUs);
}

// The cell the engine runs in: line (along the petrol times) x 12 + row
// (along the engine speeds), nearest breakpoints.
int SimEngine::mapCell(double rpm, double petrolUs) const
{
    const int row = int(std::lround(axisPosition(m_ecu, RpmAxis, rpm)));
    const int line = int(std::lround(axisPosition(m_ecu, PetrolAxis, petrolUs)));
    return line * 12 + row;
}

void SimEngine::countRunTime()
{
    // Only whole seconds are booked: 1.3 adds 1 and keeps 0.3 for later. A second spent partly on
    // each fuel goes to the one in use when it completes.
    const int whole = int(m_runSeconds);
    if (whole < 1)
        return;
    m_runSeconds -= whole;
    const QStringList counters = m_onGas
        ? QStringList {"Gas_Run_Time", "Gas_Run_Time_Dy", "Gas_Run_Time_Service_Dy"}
        : QStringList {"Fuel_Run_Time", "Fuel_Run_Time_Dy"};
    for (const QString &name : counters)
        m_ecu.writeVariable(name, qint64(m_ecu.variableValue(name)) + whole);
}

void SimEngine::writeOutputs()
{
    const State &s = m_state;
    const bool obd = obdPresent();
    const bool ignition = m_phase != Parked;
    auto put = [this](const char *name, double value) {
        m_ecu.writeVariable(QLatin1String(name), rounded(value));
    };

    put("Eng_EngCircleAver_Speed", s.rpm);
    put("Map_Pressure", s.mapBar * 100);
    put("Gas_Pressure_Diff", s.gasPressureBar * 100);
    // The model keeps the gas pressure relative to the manifold, so the manifold pressure is added
    // here: 1.2 and 0.34 bar give 154.
    put("Gas_Pressure", (s.gasPressureBar + s.mapBar) * 100);
    put("ADInput_VBat_u16", s.batteryV / BatteryStep);
    // The petrol injectors' supply through the input's divider (0..10 V).
    put("ADInput_InjVot_u16", s.batteryV * 0.6 * 409.5);
    put("Coolant_Temp", s.coolantC);
    put("Gas_Temp", s.gasTempC);
    put("Board_Temp", s.boardTempC);
    // The throttle input and what the controller passes on.
    const double throttleMv = ignition ? 450.0 + 3800.0 * s.load : 0.0;
    put("ADInput_TbpIn_u16", throttleMv);
    put("ADInput_TbpOut_u16", throttleMv * 0.96);

    // The O2 input as the chosen sensor delivers it; rail-pressure sensors
    // report the gas rail's pressure instead.
    const int sensor = int(setting(QStringLiteral("O2_Senser_Type_C"), 1, 0, 255));
    double o2In = m_o2Mv, o2Out = m_o2OutMv;
    if (sensor == 2) {
        o2In *= 5;
        o2Out *= 5;
    } else if (sensor == 3) {
        // Five times the range and inverted, so a rich signal reads low: 60 mV becomes 4700, 828
        // mV becomes 860.
        o2In = 5000 - 5 * o2In;
        o2Out = 5000 - 5 * o2Out;
    } else if (sensor >= 4 && sensor <= 7) {
        o2In = o2Out = 500.0 + 1000.0 * (s.gasPressureBar + s.mapBar);
    }
    put("ADInput_O2In_u16", o2In);
    put("ADInput_O2Out_u16", o2Out);

    // Fuel trims: the short trim follows the lambda swings, the long one
    // wanders slowly; bank 2 exists on six and eight cylinders or with a
    // cylinder given to it.
    const double ramp = m_closedLoop;
    const double long1 = 2.5 * sine(m_time, 53) + 1.2 * sine(m_time, 17, 1.0);
    const double long2 = 2.0 * sine(m_time, 61, 2.0) + 1.0 * sine(m_time, 19, 0.5);
    // The cosine runs a quarter period ahead of the sine behind the voltage: at the richest point
    // the trim passes through zero on its way down. In open loop the ramp takes it to 0 %, byte
    // 128.
    put("Bank1_ShortTrim", trimByte(4.5 * ramp * std::cos(m_o2Phase)));
    put("Bank1_LongTrim", trimByte(long1));
    const int count = cylinders();
    bool secondBank = count >= 6;
    for (int i = 1; i <= count && !secondBank; ++i)
        secondBank = m_ecu.readVariable(QStringLiteral("Cylinder%1_Bank_Sel").arg(i)) != 0;
    // Without a second bank the raw 0 bypasses trimByte(), so it reads as no value and not as a
    // trim of 0 %.
    put("Bank2_ShortTrim", secondBank ? trimByte(4.5 * ramp * std::cos(m_o2Phase + 2.1)) : 0);
    put("Bank2_LongTrim", secondBank ? trimByte(long2) : 0);

    put("OBD_State", obd ? 1 : 0);
    // 255 is written when there are no OBD data, so a real speed is capped at 254 to stay
    // distinguishable.
    put("OBD_VehicleSp_S", obd ? qMin(254.0, s.vehicleKmh) : 255);
    put("OBD_MAP_S", obd ? s.mapBar * 100 : 0);
    put("OBD_O2_Voltage", obd ? m_o2Mv / 5 : 0);
    put("OBD_Adaptive_Value", 200 + (obd && m_onGas ? clampTo(0.8 * long1, -25, 25) : 0));

    writeInjection(count);

    const double tankLow[4] = {setting(QStringLiteral("GasPresMeterLev1_C"), 0, 0, 4095),
                               setting(QStringLiteral("GasPresMeterLev2_C"), 0, 0, 4095),
                               setting(QStringLiteral("GasPresMeterLev3_C"), 0, 0, 4095),
                               setting(QStringLiteral("GasPresMeterLev4_C"), 0, 0, 4095)};
    int level = 4; // the gauge codes 96 (reserve) .. 160 (full)
    // Walks down to the highest mark the tank still reaches, which presumes rising marks. With
    // 800, 1500, 2200 and 2900, a tank at 2500 gives level 3 and code 144; with all marks at 0 the
    // gauge shows full.
    while (level > 0 && m_tankCounts < tankLow[level - 1])
        --level;
    put("ADInput_PresMeter_u16", ignition ? m_tankCounts : 0);
    put("SwitchPresMeter", 96 + 16 * level);

    // Both values appear at the first cranking and then stay, even while parked and after a
    // restart.
    put("Eng_Pyh_Tooth_Num", m_everTurned ? 58 : 0);
    put("Cyl_Sequence", m_everTurned ? firingOrder(count) : 0);

    if (!m_fuelStateByTool)
        put("Fuel_State", m_onGas ? 1 : 0);
}

void SimEngine::writeInjection(int cylinders)
{
    const State &s = m_state;
    // Looked up once at the common petrol time, so all cylinders share one ratio and differ only
    // by their spread and correction.
    const double ratio = ratioMapAt(s.rpm, s.petrolMs * 1000.0) / 100.0;
    const double gain = setting(QStringLiteral("Inj_Gas_Total_Gain1_C"), 100, 1, 500) / 100.0;
    const double gasMax = setting(QStringLiteral("Inj_Gas_Time_Max_C"), 35000, 1000, 60000);
    double petrolSum = 0, gasSum = 0;
    int onGas = 0;
    for (int i = 0; i < 8; ++i) {
        // All eight are written each time, so cylinders beyond the count read 0 even after the
        // count has been lowered.
        const bool fitted = i < cylinders;
        const double petrol = fitted ? s.petrolMs * 1000.0 * cylinderSpread[i] : 0.0;
        const QString enable = QStringLiteral("INJ%1_Enable").arg(i + 1);
        // An injector whose enable variable doesn't exist counts as enabled.
        const bool gasInjector = !m_ecu.variable(enable) || m_ecu.readVariable(enable) != 0;
        double gas = 0;
        if (fitted && gasInjector && cylinderOnGas(i)) {
            const double correct
                = setting(QStringLiteral("INJ%1_Correct").arg(i + 1), 100, 50, 200) / 100.0;
            // For example 2631 us of petrol at a ratio of 130 %, with gain and correction at 100
            // %, gives 3420 us of gas. The limit applies last, after all factors.
            gas = qMin(gasMax, petrol * ratio * gain * correct);
            gasSum += gas;
            ++onGas;
        }
        petrolSum += petrol;
        m_ecu.writeElement(QStringLiteral("Inj_Oil_Time"), 2 * i, 2, rounded(petrol));
        m_ecu.writeElement(QStringLiteral("Inj_Gas_Time"), 2 * i, 2, rounded(gas));
        m_ecu.writeVariable(QStringLiteral("Inj_Oil_Time_New%1").arg(i + 1), rounded(petrol));
        m_ecu.writeVariable(QStringLiteral("Inj_Gas_Time_New%1").arg(i + 1), rounded(gas));
        if (i > 0) {
            // These arrays begin with the second cylinder, so everything sits one element lower.
            m_ecu.writeElement(QStringLiteral("Inj_Oil_Time_2_8"), 2 * (i - 1), 2, rounded(petrol));
            m_ecu.writeElement(QStringLiteral("Inj_Gas_Time_2_8"), 2 * (i - 1), 2, rounded(gas));
        }
    }
    // Averages only the cylinders already on gas, so the mean isn't diluted during a staggered
    // changeover.
    m_state.gasMs = onGas ? gasSum / onGas / 1000.0 : 0.0;
    const double petrolUs = s.petrolMs * 1000.0;
    m_ecu.writeVariable(QStringLiteral("Inj_Oil_Time_Main"), rounded(petrolUs));
    // The mean over the fitted cylinders includes their spread: on four cylinders a demand of 2600
    // us gives 2606 here, while Inj_Oil_Time_Main keeps 2600.
    m_ecu.writeVariable(QStringLiteral("Inj_Oil_Time_New"),
                        rounded(petrolSum / qMax(1, cylinders)));
    m_ecu.writeVariable(QStringLiteral("Inj_Gas_Time_New"), rounded(m_state.gasMs * 1000.0));
    m_ecu.writeVariable(QStringLiteral("MAP_X_Y"), mapCell(s.rpm, petrolUs));

    // On gas the timing advancer adds the advance map's degrees (stored +60,
    // 0.1 degree a step); the variable counts 0.01 degree from 600.
    const double advance
        = onGas ? mapAt(QStringLiteral("Crank_Angle_Adv_Map"), 1, s.rpm, petrolUs) - 60.0 : 0.0;
    // A stored 65 is 5 steps or 0.5 degree, which is 50 counts and gives 650. With no cylinder on
    // gas the value rests at 600.
    m_ecu.writeVariable(QStringLiteral("Crank_Angle_Adv_Used"), 600 + rounded(advance * 10.0));

    // Direct-injection engines keep a residual petrol pulse on gas.
    const int engineType = int(setting(QStringLiteral("Engine_Type_C"), 0, 0, 255));
    const bool direct = engineType >= 2 && engineType <= 5;
    const double residual
        = direct && onGas ? mapAt(QStringLiteral("Inj_Oil_Res_Time_Map"), 2, s.rpm, petrolUs) : 0.0;
    m_ecu.writeVariable(QStringLiteral("Inj_Oil_Res_Time_New"), rounded(residual));

    // Extra petrol pulses at high load, when the installation asks for them.
    double add = 0;
    // A missing upper speed limit falls back to 0, which keeps the extra pulses off at running
    // speeds.
    if (onGas && setting(QStringLiteral("Inj_Add_En"), 0, 0, 255) != 0 && s.load > 0.6
        && s.rpm >= setting(QStringLiteral("Inj_Add_Speed_Min"), 0, 0, 20000)
        && s.rpm <= setting(QStringLiteral("Inj_Add_Speed_Max"), 0, 0, 20000)) {
        add = setting(QStringLiteral("Inj_Add_Wide"), 0, 0, 65535);
        const double most = setting(QStringLiteral("Inj_Add_Wide_Max"), 0, 0, 65535);
        // A maximum of 0 means no limit, not a pulse of 0.
        if (most > 0)
            add = qMin(add, most);
    }
    // Written even when add is 0, so the pulses disappear as soon as the conditions no longer
    // hold.
    for (int k = 0; k < 4; ++k)
        m_ecu.writeElement(QStringLiteral("inj_oil_time_newone"), 2 * k, 2, rounded(add));
}
