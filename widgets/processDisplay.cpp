#include "processDisplay.h"
#include "ui_processDisplay.h"

#include "CCPAgreement.h"
#include "Trace.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int PollIntervalMs = 100;
} // namespace

processDisplay::processDisplay(QWidget *parent, CCPAgreement *ccp)
    : QWidget(nullptr), ui(new Ui::processDisplay), m_ccp(ccp)
{
    // A window of its own, whoever asks for it.
    Q_UNUSED(parent)
    ui->setupUi(this);

    m_UpdateStateInf = new QTimer();
    m_UpdateStateInf->setInterval(PollIntervalMs);
    connect(m_UpdateStateInf, &QTimer::timeout, this, &processDisplay::UpdateStateInfTo);
    m_UpdateStateInf->start();
}

processDisplay::~processDisplay()
{
    m_UpdateStateInf->stop();
    m_UpdateStateInf->disconnect();
    delete m_UpdateStateInf;
    delete ui;
}

void processDisplay::UpdateStateInfTo()
{
    double p = m_ccp->getCmdRunProgress();
    // The head of the queue may be past the batch already; and the value
    // becomes a bar position, so anything that is not a number counts as no
    // progress.
    if (p > 1.0)
        p = 1.0;
    else if (!(p >= 0.0))
        p = 0.0;
    qCDebug(lcTrace) << "progress8899" << p;

    ui->progressBar->setValue(int(p * 100.0));
    m_ccp->m_dataLoaded = false;

    if (p == 1.0) {
        m_ccp->m_dataLoaded = true;
        ui->progressBar->setValue(0);
        m_UpdateStateInf->stop();
        close();
        qCDebug(lcTrace) << "m_UpdateStateInf->stop()";
        // Finished windows are never reused.
        deleteLater();
    }
}
