/*
 * Links check boxes to enable variables of the ECU in both directions. Opening the dialog runs
 * loadState, which walks the list from bindings, queues a read for each variable and sets its box
 * from the value already held. After that each click slot passes its own variable name to write. A
 * new box therefore needs an entry in bindings as well as a slot.
 */
#include "GasDiaDlg.h"
#include "ui_GasDiaDlg.h"

#include "CCPAgreement.h"

namespace {
const QString GiVar = QStringLiteral("Gas_injector_Fault_En");
const QString PVar = QStringLiteral("Petrol_injector_Fault_En");
const QString RVVar = QStringLiteral("Reducer_valve_Fault_En");
const QString GPSVar = QStringLiteral("Gas_pressure_Fault_En");
const QString MVar = QStringLiteral("Map_sensor_Fault_En");
const QString EVar = QStringLiteral("Engine_trouble_Fault_En");
const QString GTSVar = QStringLiteral("Gas_temperature_Fault_En");
const QString RTSVar = QStringLiteral("Reducer_temperature_Fault_En");
const QString GPVar = QStringLiteral("Gas_Pressure_high_En");
const QString GTVar = QStringLiteral("Gas_temperature_high_En");
const QString RTVar = QStringLiteral("Reducer_temperature_high_En");
const QString RTLVar = QStringLiteral("Reducer_temperature_low_En");
} // namespace

GasDiaDlg::GasDiaDlg(QWidget *parent, CCPAgreement *ccp)
    : QDialog(parent), ui(new Ui::GasDiaDlg), m_ccp(ccp)
{
    ui->setupUi(this);
    loadState();
}

GasDiaDlg::~GasDiaDlg()
{
    delete ui;
}

// The list is built anew on each call. The box pointers belong to the dialog's form, so a returned
// list must not be used after the dialog is gone.
QList<GasDiaDlg::Binding> GasDiaDlg::bindings() const
{
    return {
        {ui->Gi_Chk, GiVar}, {ui->P_Chk, PVar},   {ui->RV_Chk, RVVar},   {ui->GPS_Chk, GPSVar},
        {ui->M_Chk, MVar},   {ui->E_Chk, EVar},   {ui->GTS_Chk, GTSVar}, {ui->RTS_Chk, RTSVar},
        {ui->GP_Chk, GPVar}, {ui->GT_Chk, GTVar}, {ui->RT_Chk, RTVar},   {ui->RTL_Chk, RTLVar},
    };
}

void GasDiaDlg::loadState()
{
    // Without a CCPAgreement the boxes keep the state the form gave them.
    if (!m_ccp)
        return;
    // The reads refresh the mirror for the next opening; this one shows the
    // mirror as it is now.
    for (const Binding &binding : bindings()) {
        m_ccp->addPollingOneVar(binding.varName);
        // Any value other than 0 checks the box, while write sends exactly 1 for checked.
        // setChecked does not emit clicked, so filling the boxes never writes back to the ECU.
        binding.box->setChecked(m_ccp->getVarValue(binding.varName) != 0);
    }
}

void GasDiaDlg::write(const QString &varName, bool checked)
{
    if (m_ccp)
        m_ccp->writeVarValue(varName, checked ? 1 : 0);
}

// This slot and those below are connected by name in setupUi: the part between on_ and _clicked
// must match the box's name in the form.
void GasDiaDlg::on_Gi_Chk_clicked(bool checked)
{
    write(GiVar, checked);
}

void GasDiaDlg::on_P_Chk_clicked(bool checked)
{
    write(PVar, checked);
}

void GasDiaDlg::on_RV_Chk_clicked(bool checked)
{
    write(RVVar, checked);
}

void GasDiaDlg::on_GPS_Chk_clicked(bool checked)
{
    write(GPSVar, checked);
}

void GasDiaDlg::on_M_Chk_clicked(bool checked)
{
    write(MVar, checked);
}

void GasDiaDlg::on_E_Chk_clicked(bool checked)
{
    write(EVar, checked);
}

void GasDiaDlg::on_GTS_Chk_clicked(bool checked)
{
    write(GTSVar, checked);
}

void GasDiaDlg::on_RTS_Chk_clicked(bool checked)
{
    write(RTSVar, checked);
}

void GasDiaDlg::on_GP_Chk_clicked(bool checked)
{
    write(GPVar, checked);
}

void GasDiaDlg::on_GT_Chk_clicked(bool checked)
{
    write(GTVar, checked);
}

void GasDiaDlg::on_RT_Chk_clicked(bool checked)
{
    write(RTVar, checked);
}

void GasDiaDlg::on_RTL_Chk_clicked(bool checked)
{
    write(RTLVar, checked);
}
