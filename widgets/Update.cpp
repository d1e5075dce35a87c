/*
 * Hands a chosen firmware file to m_ccp for download and mirrors the progress while that call
 * runs. The file dialog puts its choice into the combo box, and the Load button passes the current
 * entry on; the call returns only at the end, so a timer refreshes the bar and the status text
 * meanwhile. The disabled Load button doubles as the mark of a running download, which both ways
 * of closing the dialog check.
 */
#include "Update.h"

#include "AppPaths.h"
#include "CCPAgreement.h"
#include "Notifier.h"
#include "Trace.h"
#include "ui_Update.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <QTimer>

Update::Update(QWidget *parent, CCPAgreement *ccp) : QDialog(parent), ui(new Ui::Update), m_ccp(ccp)
{
    setModal(true);
    ui->setupUi(this);
    m_ccp->s19DownloadClearInf();

    m_UpdateStateInf = new QTimer(this);
    m_UpdateStateInf->setInterval(10);
    connect(m_UpdateStateInf, SIGNAL(timeout()), this, SLOT(UpdateStateInfTo()));
    m_UpdateStateInf->start();

    m_fileDialog = new QFileDialog(this, Qt::Dialog);
    m_fileDialog->setNameFilter(tr("Firmware files (*.fw *.s19)"));
    m_fileDialog->setDirectory(AppPaths::appDir() + QStringLiteral("/Firmware/"));
    connect(m_fileDialog, SIGNAL(fileSelected(QString)), this, SLOT(m_firOpenSelected()));
}

Update::~Update()
{
    delete ui;
}

void Update::on_u_Choose_btn_clicked()
{
    m_fileDialog->show();
}

void Update::m_firOpenSelected()
{
    const QStringList files = m_fileDialog->selectedFiles();
    qCDebug(lcTrace) << "result==" << files;
    if (files.isEmpty())
        return;
    // The file just chosen is the one to download.
    int index = ui->u_programeFileBox->findText(files.first());
    // A file picked a second time is selected again, not listed twice.
    if (index < 0) {
        ui->u_programeFileBox->addItem(files.first());
        index = ui->u_programeFileBox->count() - 1;
    }
    ui->u_programeFileBox->setCurrentIndex(index);
}

void Update::on_u_Load_btn_clicked()
{
    const QString file = ui->u_programeFileBox->currentText();
    if (file.isEmpty()) {
        Notifier::warning(nullptr, tr("警告"), tr("请选择程序文件！"));
        return;
    }
    // Besides preventing a second start, this is what mayClose reads to tell that a download runs.
    ui->u_Load_btn->setEnabled(false);
    // Returns when the download has ended; the event loop runs meanwhile.
    const bool done = m_ccp->s19DownloadInt(file, 99);
    ui->u_Load_btn->setEnabled(true);
    // Shows the final state at once, without waiting for the next timer tick. The button is
    // enabled before this, so the close below asks no question; after a failure the dialog stays
    // open with its status text.
    UpdateStateInfTo();
    if (done)
        close();
}

void Update::UpdateStateInfTo()
{
    // The maximum goes first because a progress bar ignores a value beyond its range. Both numbers
    // are unsigned and are capped at INT_MAX, since a larger one would turn negative as an int.
    ui->u_Load_Bar->setMaximum(int(qMin(m_ccp->downloadFileSizeF(), uint(INT_MAX))));
    ui->u_Load_Bar->setValue(int(qMin(m_ccp->downloadProsessF(), uint(INT_MAX))));
    ui->u_LoadStateInf->setText(m_ccp->downloadStateInfF());
}

bool Update::mayClose()
{
    if (ui->u_Load_btn->isEnabled())
        return true;
    if (Notifier::question(this, tr("警告"), tr("正在下载程序，关闭将终止下载！"),
                           Notifier::Buttons(Notifier::Yes) | Notifier::No)
        != Notifier::Yes)
        return false;
    m_ccp->s19DownloadStop();
    return true;
}

void Update::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // The base class closes through reject(); the question has been asked.
    QScopedValueRollback<bool> confirmed(m_closeConfirmed, true);
    // The flag falls back to its former value on return, so a later Escape or close asks again.
    QDialog::closeEvent(event);
}

void Update::reject()
{
    // Escape lands here as well as a close: neither may hide a running
    // download.
    if (m_closeConfirmed || mayClose())
        QDialog::reject();
}
