/*
 * A repeating timer drives the bar: each tick adds one to a count, and the last tick closes the
 * window. Every close passes through closeEvent, which stops the timer before Qt deletes the
 * object.
 */
#include "ClearProcesss.h"
#include "ui_ClearProcesss.h"

#include <QCloseEvent>
#include <QTimer>

namespace {
constexpr int TickMs = 25;
constexpr int Ticks = 100;
} // namespace

ClearProcesss::ClearProcesss(QWidget *parent)
    : QWidget(parent), ui(new Ui::ClearProcesss), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    // Nobody keeps a pointer to a finished window.
    setAttribute(Qt::WA_DeleteOnClose);
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &ClearProcesss::ActionTimerTo);
    m_timer->start();
}

ClearProcesss::~ClearProcesss()
{
    delete ui;
}

bool ClearProcesss::isTimerActive() const
{
    return m_timer->isActive();
}

void ClearProcesss::ActionTimerTo()
{
    ++m_count;
    ui->progressBar->setValue(m_count);
    if (m_count >= Ticks) {
        m_count = 0;
        close();
    }
}

void ClearProcesss::closeEvent(QCloseEvent *event)
{
    // A user can close the window early, with ticks still due.
    m_timer->stop();
    QWidget::closeEvent(event);
}
