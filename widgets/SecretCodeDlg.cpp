/*
 * Guards the calibration identity editor with two password checks and writes the edited identity
 * to the ECU. The constructor sets up the input limits, fills the fields from the memory mirror
 * and loads the stored hashes before it shows the requested page. A correct login closes the
 * dialog as accepted, while a correct second password switches to the editor page. The Write
 * button first asks writeRefusal, then checks both fields, and only after that starts writing.
 */
#include "SecretCodeDlg.h"
#include "ui_SecretCodeDlg.h"

#include "AdminCredentials.h"
#include "CCPAgreement.h"
#include "CvnValidator.h"
#include "Notifier.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QString CalIdVar = QStringLiteral("CALIDcode");
const QString CvnVar = QStringLiteral("CVN_Code_u32");
const QString CvnFlagVar = QStringLiteral("CVN_Change_flag");

} // namespace

SecretCodeDlg::SecretCodeDlg(QWidget *parent, CCPAgreement *ccp, int page)
    : QDialog(parent), ui(new Ui::SecretCodeDlg), m_ccp(ccp)
{
    ui->setupUi(this);
    setValidators();
    loadCvnCalId();
    loadLoginSettings();
    showPage(page);
}

SecretCodeDlg::~SecretCodeDlg()
{
    delete ui;
}

// Both validators are children of the dialog, so Qt deletes them with it. The CVN validator is
// also kept as a member because the Write button runs it again.
void SecretCodeDlg::setValidators()
{
    // The CAL ID takes as many characters as its variable has bytes, from
    // the colon, the bar, digits and Latin letters.
    m_calIdValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[:|0-9|A-Z|a-z]{1,%1}$").arg(CalIdSize)), this);
    ui->CALIDEdit->setValidator(m_calIdValidator);
    ui->CALIDEdit->setMaxLength(CalIdSize);

    m_cvnValidator = new CvnValidator(this);
    ui->CVNEdit->setValidator(m_cvnValidator);
    ui->CVNEdit->setMaxLength(CvnValidator::MaxDigits);
}

void SecretCodeDlg::loadCvnCalId()
{
    if (!m_ccp)
        return;
    // Only the bytes of the variable itself, up to the first zero byte.
    QByteArray calId;
    // Reads one byte at a time at offset i. The zero byte ends a shorter text, and a text that
    // fills all ten bytes needs no terminator because the loop stops by itself.
    for (int i = 0; i < CalIdSize; ++i) {
        const quint8 b = quint8(m_ccp->getVarValue(CalIdVar, i, 1));
        if (b == 0)
            break;
        calId.append(char(b));
    }
    ui->CALIDEdit->setText(QString::fromLatin1(calId));

    m_ccp->addPollingOneVar(CvnVar);
    // The field gets what the mirror holds at this moment, not the answer to the read queued just
    // above. The cast to quint32 keeps values above 2147483647 from showing as negative.
    ui->CVNEdit->setText(QString::number(quint32(m_ccp->getVarValue(CvnVar))));
}

void SecretCodeDlg::loadLoginSettings()
{
    const AdminCredentials credentials = AdminCredentials::load();
    m_userName = credentials.userName();
    m_password = credentials.passwordHash();
    m_password1 = credentials.secondPasswordHash();
}

void SecretCodeDlg::showPage(int page)
{
    // The page number indexes the array of default buttons below, so an unknown page must become
    // the login page first. The array has to stay in the order of SecretCodePage.
    if (page < LoginPage || page > EditorPage)
        page = LoginPage;
    ui->stackedWidget->setCurrentIndex(page);
    QPushButton *const defaults[] = {ui->okBtn, ui->okBtn_1, ui->u_Write_btn};
    defaults[page]->setDefault(true);
}

void SecretCodeDlg::on_okBtn_released()
{
    const QString name = ui->userEdit->text();
    const QString password = ui->passEdit->text();
    if (name.isEmpty()) {
        Notifier::warning(this, tr("warning"), tr("User name cannot be empty!"));
        return;
    }
    if (password.isEmpty()) {
        Notifier::warning(this, tr("warning"), tr("Password cannot be empty!"));
        return;
    }
    // The password is checked whatever the name, so the time taken does not
    // tell whether the name was right.
    const bool passwordMatches = AdminCredentials::verifyPassword(password, m_password);
    // The stored name must be non-empty as well, so a missing user name in the settings can never
    // match. The accepted result is what tells the caller that the login succeeded.
    if (!m_userName.isEmpty() && name == m_userName && passwordMatches) {
        accept();
        return;
    }
    Notifier::warning(this, tr("warning"), tr("User name or password error!"));
}

void SecretCodeDlg::on_okBtn_1_released()
{
    const QString password = ui->passEdit_1->text();
    if (password.isEmpty()) {
        Notifier::warning(this, tr("warning"), tr("Password cannot be empty!"));
        return;
    }
    if (AdminCredentials::verifyPassword(password, m_password1)) {
        showPage(EditorPage);
        return;
    }
    Notifier::warning(this, tr("warning"), tr("Password error!"));
}

// Deliberately does nothing: Return in this field starts no write of its own.
void SecretCodeDlg::on_CVNEdit_returnPressed() { }

void SecretCodeDlg::on_CALIDEdit_returnPressed() { }

QString SecretCodeDlg::writeRefusal() const
{
    if (!m_ccp || !m_ccp->m_connected)
        return tr("The ECU is not connected: nothing was written.");
    // An address of 0 means that the variable is not in the loaded layout. All three are required,
    // since one press of Write can touch each of them.
    for (const QString &var : {CalIdVar, CvnVar, CvnFlagVar}) {
        if (m_ccp->getVarAdr(var) == 0)
            return tr("This ECU keeps no CAL ID and CVN: nothing was written.");
    }
    return QString();
}

void SecretCodeDlg::on_u_Write_btn_clicked()
{
    const QString refusal = writeRefusal();
    if (!refusal.isEmpty()) {
        Notifier::warning(this, tr("warning"), refusal);
        return;
    }

    // Everything is checked before the first write, so a refused entry
    // leaves the ECU as it was.
    QString cvnText = ui->CVNEdit->text();
    // An empty field means that its variable is left alone, so the CVN and the CAL ID can be
    // written separately.
    const bool writeCvn = !cvnText.isEmpty();
    int pos = 0;
    // A partly typed entry can be in the field without being complete, so only Acceptable passes.
    // After this check toUInt cannot overflow.
    if (writeCvn && m_cvnValidator->validate(cvnText, pos) != QValidator::Acceptable) {
        Notifier::warning(this, tr("warning"), tr("CVN must be a number from 0 to 4294967295!"));
        return;
    }
    const quint32 cvn = writeCvn ? cvnText.toUInt() : 0;
    // Latin-1 gives one byte per character, so the size compared below is the number of ECU bytes
    // needed.
    const QByteArray calId = ui->CALIDEdit->text().toLatin1();
    if (calId.size() > CalIdSize) {
        Notifier::warning(this, tr("warning"),
                          tr("CAL ID takes at most %1 characters!").arg(CalIdSize));
        return;
    }

    m_ccp->writeVarValue(CvnFlagVar, 0);
    if (!calId.isEmpty()) {
        // Every byte of the variable: the text, then zeros.
        for (int i = 0; i < CalIdSize; ++i) {
            // With the text "AB", bytes 0 and 1 end up holding the letters and bytes 2 to 9 hold
            // 0, so nothing of a longer old CAL ID remains.
            m_ccp->writeVarValue(CalIdVar, i, 1, 0);
            if (i < calId.size())
                m_ccp->writeVarValue(CalIdVar, i, 1, quint8(calId.at(i)));
        }
    }
    if (writeCvn)
        m_ccp->writeVarValue(CvnVar, double(cvn));
}
