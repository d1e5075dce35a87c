#include "OfflineEdit.h"

#include "CCPAgreement.h"
#include "Notifier.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

bool g_toldThisPass = false;

} // namespace

bool OfflineEdit::takesWrites(const CCPAgreement *ccp)
{
    return ccp && ccp->takesCommands();
}

void OfflineEdit::tell(QWidget *parent)
{
    // The main window's texts: the loads, clears and calibration runs it
    // refuses show the same message.
    Notifier::information(
        parent, QCoreApplication::translate("MainGUI", "提示"),
        QCoreApplication::translate("MainGUI", "ECU未连接或数据尚未读取完毕，请连接ECU后再试！"));
}

void OfflineEdit::tellRefused(QWidget *parent)
{
    if (g_toldThisPass)
        return;
    g_toldThisPass = true;
    tell(parent);
    // Armed only once the message is closed: its own event loop must not
    // end the action it belongs to.
    QTimer::singleShot(0, [] { g_toldThisPass = false; });
}

bool OfflineEdit::mayWrite(const CCPAgreement *ccp, QWidget *parent)
{
    if (takesWrites(ccp))
        return true;
    tellRefused(parent);
    return false;
}
