#pragma once

#include <QTimer>
#include <QWidget>

namespace Ui {
class GasConForm;
}
class CCPAgreement;
class QToolButton;

// The gas/petrol switch panel: a square button that changes the fuel the ECU
// runs on, a gas and a petrol indicator beside it and a row of five gauge
// LEDs above it. It reads Fuel_State and SwitchPresMeter twice a second while
// the ECU is ready. A short press toggles between petrol (0) and gas (1); a
// press held for 2 s forces gas (3).
class GasConForm : public QWidget
{
    Q_OBJECT
public:
    // How the indicators follow Fuel_State.
    enum GasConLedMode {
        PetrolMode = 0, // petrol lit
        GasMode = 1, // gas lit
        ChangeOverMode = 2, // petrol lit, gas blinking slowly
        GasWaitMode = 3, // gas blinking
    };

    GasConForm(QWidget *parent, CCPAgreement *ccp);
    ~GasConForm() override;

    // Shows a gauge level 0..5 on the five LEDs.
    void setLedLevel(int level);

    int ledMode() const { return m_ledMode; }
    int ledLevel() const { return m_ledLevel; }
    int gasLedState() const { return m_gasLedState; }
    int petLedState() const { return m_petLedState; }
    // The flash request of the gauge codes 192 and 208.
    bool gaugeFlashRequested() const { return m_gasFlashOn; }
    bool gaugeFlashToFull() const { return m_flashToFull; }

    QTimer *updateTimer() { return &m_gasconformUpdataTimer; }
    QTimer *holdTimer() { return &m_conGasTimer; }
    QTimer *flashTimer() { return &m_fastFlashTimer; }
    QTimer *lowTimer() { return &gasLowTimer; }

private slots:
    void dalayTimerTo();
    void gasFlashTimerTo();
    void m_fastFlashTimerTo();
    void m_conGasTimerTo();
    void gasLowTimerTo();
    void m_gasconformUpdataTimerTo();
    void on_m_gasConBtn_clicked();
    void on_m_gasConBtn_pressed();
    void on_m_gasConBtn_released();

private:
    void setGasLed(int state);
    void setPetLed(int state);
    void setLed(QToolButton *led, const QString &image);
    void runFlashTimer(int intervalMs);

    Ui::GasConForm *ui;
    CCPAgreement *m_ccp;
    int m_gasLedState = 100;
    int m_petLedState = 100;
    int m_ledMode = PetrolMode;
    bool m_flashPhase = false;
    int m_ledLevel = 100;
    int m_lowStep = 0;
    bool m_gasLowOn = false;
    bool m_gasFlashOn = false;
    bool m_flashToFull = false;
    bool m_fullFlashPhase = false;

    QTimer m_gasconformUpdataTimer;
    QTimer m_conGasTimer;
    QTimer m_fastFlashTimer;
    QTimer gasLowTimer;
    QTimer gasFlashTimer;
    QTimer dalayTimer;
};
