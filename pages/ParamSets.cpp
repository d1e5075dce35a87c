// Parameter sets and the factory reset: the three buttons of the live panel,
// their file dialogs, the question, the progress window and the refill.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "Notifier.h"
#include "OfflineEdit.h"
#include "SaveName.h"
#include "processDisplay.h"
#include "ui_MainGUI.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

bool MainGUI::ecuReadyOrTell()
{
    if (m_ccp->getSoftRunState() == 5)
        return true;
    OfflineEdit::tell(this);
    return false;
}

void MainGUI::showSetProgress(const QString &title)
{
    // Each set gets a window of its own; it deletes itself once the set's
    // commands are through.
    m_procDisplay = new processDisplay(this, m_ccp);
    m_procDisplay->setWindowTitle(title);
    m_procDisplay->show();
    // The pages show the set's values at once, before the ECU has
    // acknowledged any of them.
    refreshAllPages();
}

void MainGUI::on_l_SaveParameter_btn_clicked()
{
    // The toolkit's modal save dialog, as its static call builds it, but
    // named, so that a test can answer it while it is open.
    QFileDialog dialog(this, tr("保存"), QString(), tr("set files (*.set)"));
    dialog.setObjectName(QStringLiteral("setSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setSupportedSchemes(QStringList(QStringLiteral("file")));
    const QString chosen
        = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    const QString path = SaveName::confirmed(this, chosen, QStringLiteral("set"));
    if (path.isEmpty())
        return;
    if (!m_ccp->saveParamSet(path))
        Notifier::warning(this, tr("警告"),
                          tr("无法保存参数设定文件：%1").arg(QDir::toNativeSeparators(path)));
}

void MainGUI::on_l_LoadParameter_btn_clicked()
{
    // A set can only go into a ready ECU: say so before the user picks one.
    if (!ecuReadyOrTell())
        return;
    m_setFileDlg->setAcceptMode(QFileDialog::AcceptOpen);
    m_setFileDlg->setFileMode(QFileDialog::ExistingFile);
    m_setFileDlg->show();
}

void MainGUI::m_paraSaveSelected()
{
    const QStringList files = m_setFileDlg->selectedFiles();
    if (files.isEmpty())
        return;
    // The link may have gone while the dialog was open.
    if (!ecuReadyOrTell())
        return;
    const QString &file = files.first();
    // A file that cannot be read or holds no set writes nothing and leaves
    // the queue, with any write still on its way, as it was.
    if (!m_ccp->loadParamSet(file)) {
        Notifier::warning(this, tr("警告"),
                          tr("无法读取参数设定文件，或文件中没有有效的设定：%1")
                              .arg(QDir::toNativeSeparators(file)));
        return;
    }
    showSetProgress(tr("载入设定中"));
}

void MainGUI::on_l_FactoryParameter_btn_clicked()
{
    if (!ecuReadyOrTell())
        return;
    const Notifier::Button answer
        = Notifier::warning(nullptr, tr("提示"), tr("确定恢复出厂设定吗？"),
                            Notifier::Buttons(Notifier::Yes) | Notifier::No);
    // The link may have gone while the question was open.
    if (answer != Notifier::Yes || !ecuReadyOrTell())
        return;
    // The built-in sets are part of the program: this load always has
    // values to write.
    m_ccp->loadFactoryParamSet_All(m_fuelType);
    showSetProgress(tr("载入出厂设定中"));
}

void MainGUI::m_loadParamTimerTo()
{
    // One shot: the advanced parameters shown again after a restore.
    m_loadParamTimer->stop();
    loadAdvancedPara();
}
