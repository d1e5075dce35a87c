#pragma once

#include <QDialog>

namespace Ui {
class GasDiaDlg;
}
class CCPAgreement;
class QCheckBox;

// The gas-system fault settings: one check box per kind of fault, each bound
// to an enable byte of the ECU (1 enabled). The boxes show the memory mirror
// as it stands when the dialog opens; every click writes the new state.
class GasDiaDlg : public QDialog
{
    Q_OBJECT
public:
    GasDiaDlg(QWidget *parent, CCPAgreement *ccp);
    ~GasDiaDlg() override;

    // Checks each box whose enable byte is not 0; writes nothing.
    void loadState();

    // The boxes and their ECU variables, in the order of the slots.
    struct Binding
    {
        QCheckBox *box;
        QString varName;
    };
    QList<Binding> bindings() const;

private slots:
    void on_Gi_Chk_clicked(bool checked);
    void on_P_Chk_clicked(bool checked);
    void on_RV_Chk_clicked(bool checked);
    void on_GPS_Chk_clicked(bool checked);
    void on_M_Chk_clicked(bool checked);
    void on_E_Chk_clicked(bool checked);
    void on_GTS_Chk_clicked(bool checked);
    void on_RTS_Chk_clicked(bool checked);
    void on_GP_Chk_clicked(bool checked);
    void on_GT_Chk_clicked(bool checked);
    void on_RT_Chk_clicked(bool checked);
    void on_RTL_Chk_clicked(bool checked);

private:
    void write(const QString &varName, bool checked);

    Ui::GasDiaDlg *ui;
    CCPAgreement *m_ccp;
};
