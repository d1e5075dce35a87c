// The title bar's main menu: firmware update, language, cable type,
// connection control, port choice and help.

#include "MainGUI.h"

#include "CCPAgreement.h"

#include <QAction>
#include <QMenu>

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
            action->setIcon(QIcon(QStringLiteral(":/images/select.png")));
            m_curLangAct = action;
        }
    }
    cnctStateSlot();
    connect(m_langMenu, SIGNAL(triggered(QAction *)), this, SLOT(language_actionLabel(QAction *)));
}

void MainGUI::conMenuShow()
{
    // Ticks the connection state and the cable type each time the menu opens.
}

void MainGUI::connect_actionLabel()
{
    // Builds the connection again from the port search.
}

void MainGUI::disconnect_actionLabel()
{
    // Ends the ECU session.
}

void MainGUI::onWire_actionSlot()
{
    // Chooses the USBCAN cable.
}

void MainGUI::onWireless_actionSlot()
{
    // Chooses the USBUART cable.
}

void MainGUI::cnctStateSlot()
{
    // Rebuilds the port menu: the two fixed entries, then the known ports.
}

void MainGUI::onSetPortSlot(QAction *)
{
    // Opens the chosen port, or rebuilds the menu for the two fixed entries.
}

void MainGUI::language_actionLabel(QAction *)
{
    // Stores the chosen language and starts the program again in it.
}

void MainGUI::doc_actionLabel()
{
    // Opens the folder of help documents.
}

void MainGUI::upgrade_actionLabel()
{
    // Opens the firmware-update dialog.
}
