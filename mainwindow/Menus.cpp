// The title bar's main menu: firmware update, language, cable type,
// connection control, port choice and help.

#include "MainGUI.h"

#include "AppPaths.h"
#include "CCPAgreement.h"
#include "LinkSettings.h"
#include "Notifier.h"
#include "ProgramRestart.h"
#include "Update.h"
#include "WriteDrain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace {

QIcon tickIcon()
{
    return QIcon(QStringLiteral(":/images/select.png"));
}

// Ticks one entry of a group of two and clears the other.
void tickOneOf(QAction *ticked, QAction *cleared)
{
    ticked->setIcon(tickIcon());
    cleared->setIcon(QIcon());
}

} // namespace

void MainGUI::createMenus(const QMap<QString, QString> &languages)
{
    m_upgradeAct
        = new QAction(QIcon(QStringLiteral(":/images/system_upgrade.png")), tr("固件升级"), this);
    m_mainMenu = new QMenu(this);

    m_usbcanAct = new QAction(tr("USBCAN"), this);
    m_usbuartAct = new QAction(tr("USBUART"), this);
    m_cableMenu = new QMenu(tr("数据线类型"), this);
    m_cableMenu->addAction(m_usbcanAct);
    m_cableMenu->addAction(m_usbuartAct);

    m_connectAct = new QAction(tr("连接"), this);
    m_disconnectAct = new QAction(tr("断开"), this);
    m_connCtrlMenu = new QMenu(tr("连接控制"), this);
    m_connCtrlMenu->addAction(m_connectAct);
    m_connCtrlMenu->addAction(m_disconnectAct);

    m_portMenu = new QMenu(tr("端口选择"), this);
    createLanguageMenu(languages);
    m_docAct = new QAction(QIcon(QStringLiteral(":/images/Help.png")), tr("帮助"), this);

    m_mainMenu->addAction(m_upgradeAct);
    m_mainMenu->addMenu(m_langMenu);
    m_mainMenu->addSeparator();
    m_mainMenu->addMenu(m_cableMenu);
    m_mainMenu->addMenu(m_connCtrlMenu);
    m_mainMenu->addMenu(m_portMenu);
    m_mainMenu->addSeparator();
    m_mainMenu->addSeparator();
    m_mainMenu->addAction(m_docAct);

    connect(m_portMenu, SIGNAL(triggered(QAction *)), this, SLOT(onSetPortSlot(QAction *)));
    connect(m_usbcanAct, SIGNAL(triggered()), this, SLOT(onWire_actionSlot()));
    connect(m_usbuartAct, SIGNAL(triggered()), this, SLOT(onWireless_actionSlot()));
    connect(m_upgradeAct, SIGNAL(triggered()), this, SLOT(upgrade_actionLabel()));
    connect(m_docAct, SIGNAL(triggered()), this, SLOT(doc_actionLabel()));
    connect(m_mainMenu, SIGNAL(aboutToShow()), this, SLOT(conMenuShow()));
    connect(m_connectAct, SIGNAL(triggered()), this, SLOT(connect_actionLabel()));
    connect(m_disconnectAct, SIGNAL(triggered()), this, SLOT(disconnect_actionLabel()));
}

void MainGUI::createLanguageMenu(const QMap<QString, QString> &languages)
{
    m_langMenu = new QMenu(tr("语言"), this);
    m_langMenu->setIcon(QIcon(QStringLiteral(":/images/Language.png")));
    const QString current = m_ccp->getLanguage();
    // In the order of the codes; the captions are the languages' own names.
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        auto *action = new QAction(it.value(), this);
        action->setData(it.key());
        m_langMenu->addAction(action);
        if (it.key() == current) {
            action->setIcon(tickIcon());
            m_curLangAct = action;
        }
    }
    buildPortMenu();
    connect(m_langMenu, SIGNAL(triggered(QAction *)), this, SLOT(language_actionLabel(QAction *)));
}

void MainGUI::conMenuShow()
{
    if (m_ccp->getSoftRunState() == 5)
        tickOneOf(m_connectAct, m_disconnectAct);
    else
        tickOneOf(m_disconnectAct, m_connectAct);
    // The cable settings file is read again: it is the truth, not the menu.
    if (m_ccp->loadConnectInterface() == 1)
        tickOneOf(m_usbcanAct, m_usbuartAct);
    else
        tickOneOf(m_usbuartAct, m_usbcanAct);
}

void MainGUI::connect_actionLabel()
{
    // An established link is dropped and built again, from the port search.
    m_ccp->restartConnection();
}

void MainGUI::disconnect_actionLabel()
{
    // Dropped by the link while no ECU is connected. The ECU's answer ends
    // the session and the link reports itself no longer ready.
    m_ccp->sendDisconnectCmd();
}

void MainGUI::onWire_actionSlot()
{
    m_ccp->setConnectInterface(1);
}

void MainGUI::onWireless_actionSlot()
{
    m_ccp->setConnectInterface(0);
}

void MainGUI::cnctStateSlot()
{
    // The port's open state can change while an entry of the menu is being
    // triggered (choosing a port closes the one in use): the entries are
    // replaced only after that entry's signal has returned. Several changes
    // in a row make one rebuild.
    if (m_portMenuRebuildQueued)
        return;
    m_portMenuRebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_portMenuRebuildQueued = false;
        buildPortMenu();
    });
}

void MainGUI::buildPortMenu()
{
    // The entries are the menu's own, so clearing it deletes them.
    m_portMenu->clear();
    m_manualPortAct = m_portMenu->addAction(tr("手动连接"));
    m_autoPortAct = m_portMenu->addAction(tr("自动连接"));
    if (m_ccp->chosenPort().isEmpty())
        tickOneOf(m_autoPortAct, m_manualPortAct);
    else
        tickOneOf(m_manualPortAct, m_autoPortAct);
    // Port names are shown as the system gives them; the one in use ticked.
    m_portMenu->addActions(m_ccp->getPortActions(m_portMenu));
}

void MainGUI::onSetPortSlot(QAction *act)
{
    if (!act)
        return;
    if (act == m_autoPortAct) {
        // The search chooses again, over every port.
        m_ccp->setAutomaticPort();
    } else if (act == m_manualPortAct) {
        // The port in use stays the one, and the search leaves the others
        // alone; with no port open there is nothing to keep.
        const QString inUse = m_ccp->getPortName();
        if (!inUse.isEmpty())
            m_ccp->setPortName(inUse);
    } else {
        // A port: the link is built on it and keeps to it.
        m_ccp->setPortName(act->text());
    }
    cnctStateSlot();
}

void MainGUI::language_actionLabel(QAction *action)
{
    if (!action)
        return;
    // The restart hides the window and runs the event loop: not from inside
    // the menu's signal.
    const QPointer<QAction> chosen(action);
    QTimer::singleShot(0, this, [this, chosen] {
        if (chosen)
            restartInLanguage(chosen);
    });
}

void MainGUI::restartInLanguage(QAction *action)
{
    // The code names a folder and a file at the next start: only the
    // languages the menu offers.
    const QString code = action->data().toString();
    if (!LinkSettings::isKnownLanguage(code))
        return;
    if (!m_ccp->setLanguage(code)) {
        Notifier::critical(this, tr("错误"), tr("语言设置无法保存。"));
        return;
    }
    if (m_curLangAct)
        m_curLangAct->setIcon(QIcon());
    m_curLangAct = action;

    // The new run needs the port and must not find this window still up:
    // what the user asked to be written goes out first, then the port is
    // closed, then the program starts again, without arguments.
    const bool wasShown = isVisible();
    hide();
    WriteDrain::run(m_ccp);
    m_ccp->closeConnection();
    if (ProgramRestart::launch(QCoreApplication::applicationFilePath(), QStringList())) {
        ProgramRestart::quit(0);
        return;
    }
    // This run goes on in its language; the choice is stored for the next.
    action->setIcon(tickIcon());
    if (wasShown)
        show();
    m_ccp->restartConnection();
    Notifier::critical(this, tr("错误"), tr("程序无法重新启动。新的语言将在下次启动程序时生效。"));
}

void MainGUI::doc_actionLabel()
{
    // Without the folder the file explorer has nothing to open and the
    // user would see nothing happen.
    const QString dirname = QStringLiteral("helpDoc");
    const QString path = AppPaths::appDir() + QLatin1Char('/') + dirname;
    if (!QFileInfo(path).isDir()) {
        Notifier::information(this, tr("提示"),
                              tr("帮助文档未安装。程序在以下文件夹中查找帮助文档：\n%1")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_ccp->openDir(dirname);
}

void MainGUI::upgrade_actionLabel()
{
    // One dialog at a time; a closed one is gone, with its timer.
    if (m_updateDlg) {
        m_updateDlg->show();
        m_updateDlg->raise();
        m_updateDlg->activateWindow();
        return;
    }
    m_updateDlg = new Update(this, m_ccp);
    m_updateDlg->setAttribute(Qt::WA_DeleteOnClose);
    m_updateDlg->show();
}
