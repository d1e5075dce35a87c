/*
 * Two timers answer a modal window from inside its own event loop, while the call that opened it
 * is still blocked. poll() finds the window, answers it once and then watches for it to close; the
 * deadline covers what poll() cannot see, such as an answer that is itself stuck. On trouble both
 * end in giveUp(), which records the reason and closes what is open so the blocked call can
 * return.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>

namespace {

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("none");
    // One arg() call fills all four places, so a title that contains "%1" is not expanded in turn.
    return QStringLiteral("%1 \"%2\" titled \"%3\"%4")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), w->windowTitle(),
             w->isVisible() ? QString() : QStringLiteral(" (hidden)"));
}

// How long the window may stay open after the answer: polls of 5 ms.
constexpr int ClosePolls = 400;

} // namespace

ModalAnswer::ModalAnswer(std::function<QWidget *()> find, std::function<QString(QWidget *)> answer,
                         int timeoutMs)
    : m_find(std::move(find)), m_answer(std::move(answer))
{
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswer::poll);
    m_poll.start();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this, timeoutMs] {
        if (!m_answered)
            giveUp(QStringLiteral("no window to answer within %1 ms").arg(timeoutMs));
        else if (!m_closed)
            giveUp(QStringLiteral("the window did not close after the answer"));
        else if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            giveUp(QStringLiteral("another window opened after the answer"));
    });
    m_deadline.start(timeoutMs);
}

ModalAnswer::~ModalAnswer()
{
    m_poll.stop();
    m_deadline.stop();
}

QString ModalAnswer::failure() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    // The waiting states give a text too, so the result is empty only when done() is true.
    if (!m_answered)
        return QStringLiteral("no window answered yet; open: ") + openWindows();
    if (!m_closed)
        return QStringLiteral("the answered window is still open: ") + openWindows();
    return QString();
}

QString ModalAnswer::openWindows()
{
    return QStringLiteral("modal %1, popup %2")
        .arg(describe(QApplication::activeModalWidget()),
             describe(QApplication::activePopupWidget()));
}

void ModalAnswer::closeOpenWindows()
{
    // Popups first: a popup over a dialog would keep its own loop running.
    for (int guard = 0; guard < 20 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog->isVisible() && dialog->windowModality() != Qt::NonModal)
            dialog->done(QDialog::Rejected);
    }
    // Catches modal windows that are not a QDialog; the limit of 20 ends the loop if one refuses
    // to close.
    for (int guard = 0; guard < 20 && QApplication::activeModalWidget(); ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

void ModalAnswer::poll()
{
    if (!m_answered) {
        QWidget *window = m_find();
        if (!window || !window->isVisible())
            return;
        m_window = window;
        // Set before the answer runs: if the answer blocks in a dialog of its own, the deadline
        // must report a window that did not close, not one that never came.
        m_answered = true;
        const QString why = m_answer(window);
        if (!why.isEmpty()) {
            giveUp(QStringLiteral("could not answer %1: %2").arg(describe(window), why));
            return;
        }
    }
    if (m_window.isNull() || !m_window->isVisible()) {
        // The deadline stays: a second window that nobody expects is closed
        // at that time too.
        m_closed = true;
        m_poll.stop();
        return;
    }
    // 400 polls of 5 ms give about 2 s. With a 10 s time-out, a window answered at 3 s is given up
    // at about 5 s, but one answered at 9 s meets the deadline first.
    if (++m_afterAnswerPolls >= ClosePolls)
        giveUp(QStringLiteral("%1 stayed open after the answer").arg(describe(m_window)));
}

void ModalAnswer::giveUp(const QString &why)
{
    m_poll.stop();
    m_deadline.stop();
    // The first reason wins, since a stuck answer may return an error after the deadline has
    // already given up. The open windows are listed before they are closed.
    if (m_failure.isEmpty())
        m_failure = why + QStringLiteral("; open then: ") + openWindows();
    closeOpenWindows();
    m_closed = m_window.isNull() || !m_window->isVisible();
}
