#pragma once

#include <QDialog>
#include <QString>

class CCPAgreement;
class CvnValidator;
class QRegularExpressionValidator;

namespace Ui {
class SecretCodeDlg;
}

// The administrator's dialog: a login (user name and password), a second
// password, and an editor for the ECU's calibration identity, the CAL ID text
// and the CVN number. The editor is reached through the second password, or
// directly when the caller asks for its page.
//
// The credentials come from the administrator's settings file (see
// AdminCredentials); the program holds none of its own, so without that file
// nobody can log in. Passwords are compared as salted hashes.
//
// The editor writes only while an ECU is connected whose variable layout
// keeps a calibration identity; otherwise the Write button says why and
// writes nothing, not even into the memory mirror. The CAL ID fills exactly
// the CALIDcode variable it is read from; the CVN is the unsigned 32-bit
// number CVN_Code_u32.
class SecretCodeDlg : public QDialog
{
    Q_OBJECT

public:
    // The page the dialog opens on.
    enum SecretCodePage { LoginPage = 0, SecondPasswordPage = 1, EditorPage = 2 };

    // Bytes of the CAL ID variable, and so the longest CAL ID text.
    static constexpr int CalIdSize = 10;

    // The link object is not owned.
    SecretCodeDlg(QWidget *parent, CCPAgreement *ccp, int page);
    ~SecretCodeDlg() override;

    // The configured user name (the one entered at a successful login).
    QString getUserName() const { return m_userName; }

private slots:
    void on_okBtn_released();
    void on_okBtn_1_released();
    void on_CVNEdit_returnPressed();
    void on_CALIDEdit_returnPressed();
    void on_u_Write_btn_clicked();

private:
    void setValidators();
    // Fills the editor from the memory mirror and queues a read of the CVN.
    void loadCvnCalId();
    void loadLoginSettings();
    void showPage(int page);
    // Why the editor may not write now; empty when it may.
    QString writeRefusal() const;

    Ui::SecretCodeDlg *ui;
    CCPAgreement *m_ccp; // not owned
    QString m_userName;
    QString m_password; // stored hash of the login password
    QString m_password1; // stored hash of the second password
    QRegularExpressionValidator *m_calIdValidator = nullptr;
    CvnValidator *m_cvnValidator = nullptr;
};
