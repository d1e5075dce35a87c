// The calibration-map page: the host of the map editor. Every map kind
// chosen gets a new editor; the page configures the step editor for the
// kind, walks the editor's undo history with its two buttons, restores a
// map's factory values or clears the learnt maps, and opens the editor's
// value dialog.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "MapChangeValue.h"
#include "MapKindInfo.h"
#include "SpinBoxForm.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

namespace {

// The step editor's settings for one map kind, in the units the map shows.
struct StepSetting
{
    double step;
    int decimals;
    double low;
    double high;
};

// By kind. Kind 1 holds whole numbers, kind 3 the ignition advance in
// tenths of a degree: each gets the step its cells can take.
const StepSetting kStepSettings[MapKindInfo::KindCount] = {
    {1, 0, 0, 255}, // 0 gas/petrol ratio
    {1, 0, 0, 255}, // 1 port injection
    {1, 0, 0, 255}, // 2 rail-pressure correction
    {0.1, 1, -6, 18}, // 3 ignition advance [deg]
    {0.001, 3, 0.01, 20}, // 4 residual pulse [ms]
    {1, 0, 0, 255}, // 5 injection delay angle
    {0.01, 2, 0, 2.55}, // 6 residual petrol correction 1 [ms]
    {0.01, 2, 0, 2.55}, // 7 residual petrol correction 2 [ms]
    {1, 0, 0, 255}, // 8 load correction B1
    {1, 0, 0, 255}, // 9 rail simulation
    {0.1, 1, 0, 50}, // 10 learnt petrol times
    {0.1, 1, 0, 50}, // 11 learnt gas times
    {1, 0, 0, 255}, // 12 learnt gain
};

// The kinds the automatic calibration learns: the user clears them, never
// edits them.
constexpr int FirstLearntKind = 10;
constexpr int LearntGainKind = 12;

// What clearing a learnt map writes into each of its 144 elements.
struct LearntMap
{
    int kind;
    const char *var;
    int elementSize;
    int clearedValue;
};

const LearntMap kLearntMaps[] = {
    {10, "Inj_Fuel_Time_OnFuel_Map", 2, 0},
    {11, "Inj_Fuel_Time_OnGas_Map", 2, 0},
    {12, "Inj_Fuel_Gas_Gain_Learn_Map", 1, 100},
};

// updateMapValue: convert what the mirror holds, or queue a read of every
// element first.
constexpr int FromMirror = 1;
constexpr int ReadFirst = 2;
// restoreHistory: the values a change wrote, and those from before it.
constexpr int Redo = 1;
constexpr int Undo = 2;

} // namespace

void MainGUI::createMapWidget()
{
    if (m_mapWidget) {
        m_mapUndoIdx = -1;
        // The editor's connections with this window and the page's
        // controls go with it; never all of its signals: the style sheet's
        // caches listen to its destroyed().
        disconnect(m_mapWidget, nullptr, this, nullptr);
        disconnect(ui->spinB, nullptr, m_mapWidget, nullptr);
        delete m_mapWidget;
        m_mapWidget = nullptr;
    }
    // The check box is bound by name as well: one connection, made below.
    disconnect(ui->chk, nullptr, this, nullptr);

    m_mapWidget = new mapWidget(this, m_ccp, m_mapType);
    // The editor changes nothing the link would not take: its cells and
    // history stay as they are and the user is told.
    m_mapWidget->setWriteGate([this] { return userEditTakes(); });

    ui->m_Map0RstParamete_Btn->setText(tr("恢复出厂"));
    if (MapKindInfo::isValidKind(m_mapType)) {
        const StepSetting &s = kStepSettings[m_mapType];
        // Sets the step as the box's value; the box reaches no editor yet.
        ui->spinB->setup(m_mapType, s.step, s.decimals, s.low, s.high);
        if (m_mapType >= FirstLearntKind) {
            m_mapWidget->setEnabled(false);
            ui->m_Map0RstParamete_Btn->setText(tr("清除数据"));
            if (m_mapType != LearntGainKind)
                m_mapWidget->setEditFlag(false);
        }
    }

    // The kind's last cells come back for show only; nothing is written.
    const auto state = m_mapStates.constFind(m_mapType);
    if (state != m_mapStates.constEnd())
        m_mapWidget->setMapText(state.value(), false);

    ui->m_gasoilRatioArea->setWidget(m_mapWidget);

    connect(ui->chk, SIGNAL(clicked(bool)), this, SLOT(on_chk_clicked(bool)));
    connect(ui->spinB, &SpinBoxForm::changeValSgl, m_mapWidget, &mapWidget::changeValue);
    connect(m_mapWidget, SIGNAL(mapLeftBtnClicked()), this, SLOT(on_m_Map0Left_Btn_clicked()));
    connect(m_mapWidget, SIGNAL(mapRightBtnClicked()), this, SLOT(on_m_Map0Right_Btn_clicked()));
    // A new change after undoing drops the undone ones: nothing is undone
    // any more.
    connect(m_mapWidget, &mapWidget::redoBranchDiscarded, this, [this] { m_mapUndoIdx = -1; });

    m_mapWidget->updateMapValue(FromMirror);
    m_mapWidget->setChkFlag(true);
}

void MainGUI::idxChangedFun_3(int idx)
{
    // The same kind again builds a new editor as well.
    m_mapStates.insert(m_mapType, m_mapWidget->getMapText());
    m_mapType = idx;
    createMapWidget();
}

void MainGUI::on_m_Map0Left_Btn_clicked()
{
    ++m_mapUndoIdx;
    if (!m_mapWidget->restoreHistory(m_mapUndoIdx, Undo))
        --m_mapUndoIdx;
}

void MainGUI::on_m_Map0Right_Btn_clicked()
{
    if (m_mapWidget->restoreHistory(m_mapUndoIdx, Redo))
        --m_mapUndoIdx;
}

void MainGUI::on_m_Map0RstParamete_Btn_clicked()
{
    if (!userEditTakes())
        return;
    if (m_mapType >= 0 && m_mapType < FirstLearntKind) {
        // The factory values reach the mirror at once and the ECU through
        // the queue.
        m_ccp->loadFactoryParamSet(m_mapWidget->mapVarName());
        m_mapWidget->updateMapValue(FromMirror);
        return;
    }
    for (const LearntMap &map : kLearntMaps) {
        if (map.kind != m_mapType)
            continue;
        const QString name = QString::fromLatin1(map.var);
        for (int n = 0; n < MapKindInfo::CellCount; ++n)
            m_ccp->writeVarValue(name, n * map.elementSize, quint8(map.elementSize),
                                 map.clearedValue);
        m_mapWidget->updateMapValue(ReadFirst);
    }
}

void MainGUI::on_m_mapChangeNtn_clicked()
{
    m_mapWidget->valueDialog()->show();
}

void MainGUI::on_chk_clicked(bool checked)
{
    m_mapWidget->setChkFlag(checked);
}
