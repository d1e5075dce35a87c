#pragma once

#include <QString>
#include <QStringList>

class SimEcu;

// The engine behind the simulated ECU: a small model of a petrol engine with
// a gas system fitted, driven through a fixed drive that loops, and writing
// what the controller measures into the ECU's memory in the raw units of
// its variables (big-endian, limited to each variable's size and sign).
//
// One drive, about a hundred seconds:
//   key-on      3 s, 0 rpm, ignition on; the petrol ECU's OBD data come up
//   cranking    2.5 s, about 200 to 300 rpm, the battery sagging
//   warm-up     idle on petrol with the coolant warming; once the coolant
//               reaches the changeover temperature (Coolant_Temp_Min_C) and
//               the changeover delay (Fuel_Change_Delay) has passed, the
//               engine changes over to gas, cylinder by cylinder
//               (Fuel_Change_Cyl_C apart); 5 s later the drive starts
//   drive       47 s of revving, pulling away, cruising and an overtake:
//               800 to 4000 rpm, manifold pressure following the load,
//               vehicle speed up to 110 km/h
//   idle        8 s
//   parked      15 s with the engine and the ignition off, cooling down;
//               then key-on again, cold, on petrol
//
// The settings it follows are read from the memory on every step, so a
// setting the tool writes takes effect at once; the model never writes a
// setting. On gas the gas injection times are the petrol times through the
// gas/petrol ratio map (Inj_Gas_Plus_Gain_Map over Inj_Rmp_Values and
// Inj_Oil_Plus_Wide_Values), the total gain and each cylinder's correction;
// the petrol times stay what the petrol ECU asks for (the petrol
// equivalent). Fuel_State is the model's (0 petrol, 1 gas) until the tool
// writes it; from then on the engine follows the tool's value (0 petrol,
// 3 gas at once, anything else gas once the changeover conditions hold)
// and the model never writes it again. Run-time counters are counted on
// from what the memory holds, so a clear by the tool starts them from 0.
//
// No randomness: every wobble is a function of the model's time, so a run is
// the same every time. Quantities follow their targets through first-order
// lags, so they move smoothly and stay within their ranges.
class SimEngine
{
public:
    enum Phase { KeyOn, Cranking, WarmUp, Drive, Idle, Parked };
    // Where the calibration run holds the engine while it runs.
    enum Hold { NoHold, HoldIdle, HoldSpeed };

    // What the engine is doing, in physical units.
    struct State
    {
        double rpm = 0;
        double mapBar = 1.0; // manifold, absolute
        double coolantC = 20;
        double gasTempC = 20;
        double boardTempC = 20;
        double batteryV = 12.4;
        double vehicleKmh = 0;
        double gasPressureBar = 0; // above the manifold
        double petrolMs = 0; // per injection, what the petrol ECU asks for
        double gasMs = 0; // per injection, mean of the cylinders on gas
        double load = 0; // 0 idle .. 1 full load
    };

    explicit SimEngine(SimEcu &ecu);

    // Back to key-on, cold, on petrol.
    void restart();
    // Advances the model by seconds and writes the measured quantities.
    void step(double seconds);

    Phase phase() const { return m_phase; }
    static QString phaseName(Phase phase);
    // Seconds in the current phase.
    double phaseTime() const { return m_phaseTime; }
    bool onGas() const { return m_onGas; }
    const State &state() const { return m_state; }
    // A warm engine idling on gas at the given work pressure: what fault
    // memories record when the engine itself is not running.
    static State warmIdle(double workPressureBar);

    void setHold(Hold hold) { m_hold = hold; }
    // The tool wrote Fuel_State: it is the tool's from now on.
    void takeFuelStateFromTool() { m_fuelStateByTool = true; }
    bool fuelStateByTool() const { return m_fuelStateByTool; }

    // The gas/petrol ratio map's value (percent) at an operating point.
    double ratioMapAt(double rpm, double petrolUs) const;

    // Every variable the model writes besides Fuel_State.
    static const QStringList &measuredVariables();

private:
    struct Targets
    {
        double rpm = 0;
        double load = 0;
        double kmh = 0;
        double batteryV = 12.4;
        double mapBar = 1.0;
    };

    void slice(double dt);
    void advancePhase(double dt);
    void enterPhase(Phase phase);
    Targets targets() const;
    void updateFuel(double dt);
    void updateMixture(double dt);
    void writeOutputs();
    void writeInjection(int cylinders);
    void countRunTime();

    bool turning() const { return m_phase == Cranking || running(); }
    bool running() const { return m_phase == WarmUp || m_phase == Drive || m_phase == Idle; }
    bool obdPresent() const;
    bool cylinderOnGas(int index) const;
    int cylinders() const;
    double workPressure() const;
    double setting(const QString &name, double fallback, double low, double high) const;
    double mapAt(const QString &map, int cellSize, double rpm, double petrolUs) const;
    int mapCell(double rpm, double petrolUs) const;

    SimEcu &m_ecu;
    Phase m_phase = KeyOn;
    Hold m_hold = NoHold;
    double m_time = 0; // since the model started
    double m_phaseTime = 0;
    State m_state;
    bool m_onGas = false;
    bool m_valveOpen = false;
    double m_gasSince = 0; // seconds on gas
    double m_changeoverWait = 0; // seconds the changeover conditions held
    bool m_fuelStateByTool = false;
    bool m_everTurned = false;
    double m_o2Phase = 0;
    double m_closedLoop = 0; // 0 open loop .. 1 the lambda loop in charge
    double m_o2Mv = 450;
    double m_o2OutMv = 450;
    double m_fuelCut = 0;
    double m_tankCounts = 0;
    double m_runSeconds = 0; // not yet counted
};
