#pragma once

#include <QWidget>

namespace Ui {
class ClearProcesss;
}
class QTimer;

// The progress window shown while the ECU clears fault codes. The ECU sends
// no answer to wait for, so the bar fills by itself in about 2.5 s (100 ticks
// of 25 ms) and the window closes. A closed window stops its timer and
// deletes itself; callers create one with new for every request.
class ClearProcesss : public QWidget
{
    Q_OBJECT
public:
    explicit ClearProcesss(QWidget *parent = nullptr);
    ~ClearProcesss() override;

    int count() const { return m_count; }
    bool isTimerActive() const;

public slots:
    void ActionTimerTo();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::ClearProcesss *ui;
    QTimer *m_timer;
    int m_count = 0;
};
