#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal window (dialog or popup menu) that the next call opens,
// and makes sure that call returns whatever happens:
//
//     ModalAnswer answer([&] { return A::setSaveDialog(*w()); },
//                        [&](QWidget *d) { return chooseFile(d, path); });
//     ui()->l_SaveParameter_btn->click();
//     QVERIFY2(answer.done(), qPrintable(answer.failure()));
//
// find() is looked at every 5 ms and returns the window once it is up (null
// until then). answer() acts on it and returns an empty string, or says why
// it could not answer. If no window comes within timeoutMs, if the window
// is still open a while after the answer, or if another window is open
// when timeoutMs have passed, every modal dialog and popup still open is
// closed so that the call under test returns, and failure() says what was
// seen.
class ModalAnswer : public QObject
{
public:
    ModalAnswer(std::function<QWidget *()> find, std::function<QString(QWidget *)> answer,
                int timeoutMs = 10000);
    ~ModalAnswer() override;

    // The window was answered and closed by the answer.
    bool done() const { return m_closed && m_failure.isEmpty(); }
    QString failure() const;

    // What is open that a test could be waiting on: the active modal
    // window and popup, by class, name and title.
    static QString openWindows();
    // Closes every visible modal dialog (rejected) and every popup.
    static void closeOpenWindows();

private:
    void poll();
    void giveUp(const QString &why);

    std::function<QWidget *()> m_find;
    std::function<QString(QWidget *)> m_answer;
    QTimer m_poll;
    // A timer of its own: the poll may be inside an answer whose window
    // opened another one (a question over the dialog), and a timer is not
    // run again while its own slot is still running.
    QTimer m_deadline;
    QPointer<QWidget> m_window;
    bool m_answered = false;
    bool m_closed = false;
    int m_afterAnswerPolls = 0;
    QString m_failure;
};
