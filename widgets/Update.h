#pragma once

#include <QDialog>

class CCPAgreement;
class QCloseEvent;
class QFileDialog;
class QTimer;

namespace Ui {
class Update;
}

// The firmware update dialog: the user picks a firmware file ("*.fw" or
// "*.s19", from the "Firmware" folder of the application directory) and
// starts the bootloader download, whose progress and status it shows every
// 10 ms. A download cannot be left running behind a closed dialog: closing
// it or pressing Escape while one runs asks first and stops the download.
class Update : public QDialog
{
    Q_OBJECT

public:
    Update(QWidget *parent, CCPAgreement *ccp);
    ~Update() override;

public slots:
    void reject() override;

private slots:
    void on_u_Choose_btn_clicked();
    void on_u_Load_btn_clicked();
    void UpdateStateInfTo();
    void m_firOpenSelected();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // True when the dialog may close: no download runs, or the user agreed to
    // stop it.
    bool mayClose();

    Ui::Update *ui = nullptr;
    CCPAgreement *m_ccp = nullptr;
    QTimer *m_UpdateStateInf = nullptr;
    QFileDialog *m_fileDialog = nullptr;
    bool m_closeConfirmed = false;
};
