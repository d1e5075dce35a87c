// The calibration-map page: the host of the map editor.

#include "MainGUI.h"

#include "mapWidget.h"
#include "ui_MainGUI.h"

void MainGUI::createMapWidget()
{
    if (m_mapWidget) {
        m_mapUndoIdx = -1;
        // The editor's connections with this window and the page's controls;
        // never all of its signals: the style sheet's caches listen to its
        // destroyed().
        disconnect(m_mapWidget, nullptr, this, nullptr);
        delete m_mapWidget;
        m_mapWidget = nullptr;
    }
    m_mapWidget = new mapWidget(this, m_ccp, m_mapType);
    // The spin box's set-up for the kind, the reset button's caption and the
    // snapshot of the kind's last editor belong here.
    ui->m_gasoilRatioArea->setWidget(m_mapWidget);
    // A new change after undoing drops the undone ones: nothing is undone
    // any more.
    connect(m_mapWidget, &mapWidget::redoBranchDiscarded, this, [this] { m_mapUndoIdx = -1; });
    m_mapWidget->updateMapValue(1);
    m_mapWidget->setChkFlag(true);
}

void MainGUI::idxChangedFun_3(int)
{
    // Another map kind was chosen: keep the old editor's text, build a new
    // editor for the kind.
}
