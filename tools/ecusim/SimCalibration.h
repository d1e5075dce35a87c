#pragma once

class SimEcu;

// The controller's automatic calibration run. The tool starts it by writing
// a non-zero Auto_Cal_Start_C and ends it by writing 0; meanwhile the
// controller counts Auto_Cal_Progress from 0 to 200 over Seconds, reports
// the gain it finds in Auto_Cal_Gain once the progress passes 150, and at
// 200 scales the gas/petrol ratio map (Inj_Gas_Plus_Gain_Map) by that gain.
// The gain is what the engine needs at the run's operating point (idle, or
// 2500 to 3000 rpm when Auto_Cal_Speed_Type_C is set) against what the map
// holds there, so a second run right after the first finds about 100.
//
// Completed or failed, the run waits for the tool's 0 before another start;
// while it is open (running, completed or failed) the engine is held at the
// run's operating point.
// A fault set with setFault() makes the run stop at that percentage with
// Auto_Cal_Fault holding the code (1 engine speed, 2 engine load, 3 gas
// pressure, 4 gas system, 5 coolant); the tool's 0 clears the code again.
class SimCalibration
{
public:
    enum State { Idle, Running, Complete, Failed };

    static constexpr double Seconds = 12.0;
    static constexpr int Done = 200;

    explicit SimCalibration(SimEcu &ecu);

    // code 0: no fault; 1..5 at percent 0..99 of the run.
    void setFault(int code, int percent);
    int faultCode() const { return m_faultCode; }
    int faultPercent() const { return m_faultPercent; }

    // The tool wrote Auto_Cal_Start_C.
    void startWritten(bool on);
    void step(double seconds);

    State state() const { return m_state; }
    bool running() const { return m_state == Running; }
    // The gain the run finds at its operating point from the present map.
    int gainFound() const;

private:
    void finish();

    SimEcu &m_ecu;
    State m_state = Idle;
    double m_elapsed = 0;
    int m_gain = 100;
    int m_faultCode = 0;
    int m_faultPercent = 50;
};
