// The window's reaction to the link's connection state, and the one fixed
// sequence that refills every page from the ECU memory mirror.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "CarInfoForm.h"
#include "EcuVersionText.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "processDisplay.h"
#include "ui_MainGUI.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The pictures of the connection indicator, by m_connIconState.
const char *const ConnectionPictures[] = {
    ":/images/Devdisconnected.png",
    ":/images/connecting.png",
    ":/images/Devconnect.png",
};

} // namespace

void MainGUI::showConnectionPicture(int picture)
{
    if (m_connIconState == picture)
        return;
    ui->ConnectInfo_dispaly->setIcon(QIcon(QString::fromLatin1(ConnectionPictures[picture])));
    m_connIconState = picture;
}

void MainGUI::updateECUstate()
{
    switch (m_ccp->getSoftRunState()) {
    case 0:
        if (m_connIconState != ConnDisconnected) {
            ConnectInfoTimer->stop();
            showConnectionPicture(ConnDisconnected);
        }
        break;
    case 1:
        m_connSubState = 1;
        // With the USBCAN cable the blink waits for the cable's answer.
        if (m_ccp->getConnectInterface() == 0)
            ConnectInfoTimer->start();
        break;
    case 2:
        m_connSubState = 2;
        ConnectInfoTimer->start();
        break;
    case 3:
        ConnectInfoTimer->start();
        break;
    case 4:
        // One progress window at a time: one left from an earlier read
        // would follow the same queue.
        delete m_procDisplay.data();
        m_procDisplay = new processDisplay(this, m_ccp);
        m_procDisplay->setWindowTitle(QCoreApplication::translate("QObject", "数据加载中"));
        m_procDisplay->show();
        ConnectInfoTimer->start();
        break;
    case 5:
        refreshAllPages();
        ui->carInfo->loadCarInfo();
        m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        m_connHardwareVer = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
        m_pagesLoaded = true;
        ConnectInfoTimer->stop();
        showConnectionPicture(ConnConnected);
        break;
    case 6:
        if (m_connSubState == 1) {
            // The blink takes over from this picture at its next tick.
            if (m_connIconState != ConnDisconnected) {
                ConnectInfoTimer->start();
                showConnectionPicture(ConnDisconnected);
            }
        } else if (m_connSubState == 2) {
            ConnectInfoTimer->start();
        }
        // No ECU was ever ready: the pages show the factory values.
        if (!m_pagesLoaded)
            refreshAllPages();
        break;
    default:
        break;
    }
}

void MainGUI::ConnectInfoTimerTo()
{
    // The phase carries over from one run of the blink to the next.
    m_connBlink = !m_connBlink;
    showConnectionPicture(m_connBlink ? ConnConnecting : ConnConnected);
}

void MainGUI::refreshAllPages()
{
    // The pages show what the mirror holds; nothing shown is written back.
    ProgramSet refill(this);
    updateEcuInfo();
    loadParaPage();
    updateCrecTables();
    if (m_mapWidget)
        m_mapWidget->updateMapValue(1);
    loadObdSetting();
}

void MainGUI::updateEcuInfo()
{
    // The mirror only: no read is queued.
    const int h = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
    const int hc = m_ccp->getVarValue(QStringLiteral("HardwareVer_C"));
    const int s = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    m_hardwareText = EcuVersionText::hardware(h, hc);
    m_softwareText = EcuVersionText::firmware(s);

    const bool cutDelay = EcuVersionText::hasCutDelayRows(m_hardwareText, s);
    const QList<QWidget *> cutDelayRows
        = {ui->InjCutdelayTimeLab, ui->InjCutdelayTime, ui->lab_i1_2,     ui->r_petroladd_0,
           ui->r_petroladd_1,      ui->r_petroladd_2,   ui->r_petroladd_3};
    for (QWidget *w : cutDelayRows)
        w->setVisible(cutDelay);

    ui->eCUInfo->setText(EcuVersionText::versionLine(m_hardwareText, m_softwareText));
    updateParaPageByVersion(m_hardwareText);
}
