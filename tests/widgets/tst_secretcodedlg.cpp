// The administrator's dialog: the login and the second password against a
// credentials file each test writes with values made up and hashed at run
// time, the validators of the editor, and the editor's writes, which must
// stay inside the calibration-identity variables and happen only with an ECU
// that keeps them. The last test writes into the simulated ECU.

#include "AdminCredentials.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "MemoryWrite.h"
#include "SecretCodeDlg.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Keys into the link's variable table. The tests turn them into addresses with addr() after a
// table is loaded, because the address of a variable depends on the layout in force.
const QString CalIdVar = QStringLiteral("CALIDcode");
const QString CvnVar = QStringLiteral("CVN_Code_u32");
const QString FlagVar = QStringLiteral("CVN_Change_flag");
const QString CvnCodeVar = QStringLiteral("CVNcode");

// Two hex digits make one byte, so "5A5A" is two bytes and "00" is a single zero byte, which a
// plain string literal would lose as its terminator.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// bounded(size) yields 0 to size - 1, so the terminating zero is never picked; the alphabet must
// hold at least one character.
QString randomText(const char *alphabet, int length)
{
    const int size = int(qstrlen(alphabet));
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(size)]));
    return text;
}

// Credentials of the form the administrator configures, new for each run.
struct Credentials
{
    // The lengths 7, 6 and 8 differ on purpose of the tables: no two of these values can ever be
    // equal, so a row that enters one in place of another is sure to be wrong. The same holds for
    // the fixed wrong entries, "nobody" with 6 letters and "000000x" with 7 characters.
    QString user = randomText("abcdefghijklmnopqrstuvwxyz", 7);
    QString password = randomText("0123456789", 6);
    QString password1 = randomText("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz0123456789", 8);
};

} // namespace

// Each test builds a link, opens the dialog on one page, works its fields and buttons by name as a
// user would, and then looks at three places: the recorded notifications, the dialog's own state,
// and the link's command queue and mirror. With the idle link nothing is sent, so queued commands
// can be compared byte for byte; the connected link of the last test carries them through to the
// ECU's memory. The link must exist before the dialog, which is given a pointer to it, and outlive
// it. init() and cleanup() run around every table row, so rows share no files, messages or
// credentials.
class TestSecretCodeDlg : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    RecordingNotifier *m_notes = nullptr;
    // Owned by the fixture for an idle link, but by m_link for a connected one; cleanup() tells
    // the two cases apart by m_link.
    CCPAgreement *m_ccp = nullptr;
    SecretCodeDlg *m_dlg = nullptr;
    // The simulated cable and ECU of the end-to-end test; m_ccp is then its
    // link object.
    ConnectedLink *m_link = nullptr;
    Credentials m_cred;

    // Looks a widget up by its object name, so renaming one in the form breaks the tests here. A
    // missing widget ends the whole run with its name, as callers use the pointer unchecked.
    template<typename T> T *child(const char *name) const
    {
        T *w = m_dlg->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // Writes just the chosen entries, so a test can leave one out. The name is stored as it is and
    // both passwords as hashes. After a failed write the remaining ones are skipped and false is
    // returned.
    bool writeCredentials(bool userName = true, bool password = true, bool password1 = true)
    {
        const QString path = AdminCredentials::defaultFilePath();
        bool ok = true;
        if (userName)
            ok = ok && AdminCredentials::writeEntry(path, "userName", m_cred.user);
        if (password)
            ok = ok
                && AdminCredentials::writeEntry(
                     path, "password", AdminCredentials::hashPassword(m_cred.password, 1000));
        if (password1)
            ok = ok
                && AdminCredentials::writeEntry(
                     path, "password_1", AdminCredentials::hashPassword(m_cred.password1, 1000));
        return ok;
    }

    // A link object whose timers are stopped, with the given table in force:
    // commands stay in the queue where the test reads them.
    void createIdleLink(const QString &table = QStringLiteral(":/var_new.ini"),
                        bool connected = true)
    {
        m_ccp = CcpTestAccess::newIdleLink();
        QVERIFY(CcpTestAccess::loadTable(*m_ccp, table));
        // Set by hand, since no cable or ECU stands behind this link; the editor's write depends
        // on this state.
        m_ccp->m_connected = connected;
    }

    void openDialog(int page)
    {
        // The dialog has no parent and belongs to the fixture. The pointer is simply overwritten,
        // so a test that opens a second dialog has to delete the first one before.
        m_dlg = new SecretCodeDlg(nullptr, m_ccp, page);
        m_dlg->show();
        QApplication::setActiveWindow(m_dlg);
        // Keyboard focus needs an active window, and the test of the Return key relies on it.
        QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    }

    quint32 addr(const QString &var) const { return quint32(m_ccp->getVarAdr(var)); }

    int page() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // Sends the text key by key, so the field's validator judges each character in turn and can
    // drop single ones. setText() would go past the validator.
    void type(const char *edit, const QString &text)
    {
        QLineEdit *line = child<QLineEdit>(edit);
        line->clear();
        QTest::keyClicks(line, text);
    }

    // This run's credentials for the tokens of the tables: USER, PASS and
    // PASS1, and the variations UPPER (the name in capitals), USER_BLANK (a
    // blank after it) and XUSER (a letter before it); other texts as they are.
    QString expand(const QString &token) const
    {
        // The tables hold tokens and not the values themselves because QtTest builds all rows
        // before init() runs for the first of them, and init() draws new credentials for every
        // row. A value put into a row would be out of date when the row runs.
        if (token == "USER")
            return m_cred.user;
        if (token == "UPPER")
            return m_cred.user.toUpper();
        if (token == "USER_BLANK")
            return m_cred.user + " ";
        if (token == "XUSER")
            return "x" + m_cred.user;
        if (token == "PASS")
            return m_cred.password;
        if (token == "PASS1")
            return m_cred.password1;
        return token;
    }

    // Joins title and text, so one comparison checks the number of messages, their order, their
    // titles and their wording.
    QStringList noteTexts() const
    {
        QStringList texts;
        for (const Notifier::Message &m : m_notes->messages())
            texts << m.title + ": " + m.text;
        return texts;
    }

private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        m_dir = new TempAppDir;
        m_notes = new RecordingNotifier;
        // The members' initialisers run again for this temporary, which is what draws new random
        // values.
        m_cred = Credentials();
    }

    void cleanup()
    {
        // The dialog goes first because it was given the link object.
        delete m_dlg;
        m_dlg = nullptr;
        // A connected link deletes its own link object, so deleting m_ccp here as well would free
        // it twice.
        if (!m_link)
            delete m_ccp;
        m_ccp = nullptr;
        delete m_link;
        m_link = nullptr;
        delete m_notes;
        m_notes = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void opensOnTheRequestedPage_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("shown");
        QTest::newRow("login") << 0 << 0;
        QTest::newRow("second password") << 1 << 1;
        QTest::newRow("editor") << 2 << 2;
        QTest::newRow("no such page: login") << 3 << 0;
        QTest::newRow("negative: login") << -1 << 0;
    }

    void opensOnTheRequestedPage()
    {
        QFETCH(int, requested);
        QFETCH(int, shown);
        createIdleLink();
        openDialog(requested);
        QCOMPARE(page(), shown);
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Administrator Login"));
        QVERIFY(m_dlg->isModal());
    }

    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("warning"); // empty: accepted

        const QString noName = QStringLiteral("User name cannot be empty!");
        const QString noPassword = QStringLiteral("Password cannot be empty!");
        // A wrong name and a wrong password share one text, so the warning does not tell which of
        // the two was wrong.
        const QString wrong = QStringLiteral("User name or password error!");

        QTest::newRow("nothing entered: the name is missing") << ""
                                                              << "" << noName;
        QTest::newRow("password only: the name is missing") << ""
                                                            << "PASS" << noName;
        QTest::newRow("name only") << "USER"
                                   << "" << noPassword;
        // Both fields are checked for being empty before anything is compared: the unknown name
        // goes unmentioned here and the missing password is reported.
        QTest::newRow("wrong name, empty password") << "nobody"
                                                    << "" << noPassword;
        QTest::newRow("name and password") << "USER"
                                           << "PASS"
                                           << "";
        QTest::newRow("the second password") << "USER"
                                             << "PASS1" << wrong;
        QTest::newRow("wrong password") << "USER"
                                        << "000000x" << wrong;
        QTest::newRow("name in capitals") << "UPPER"
                                          << "PASS" << wrong;
        QTest::newRow("name with a blank") << "USER_BLANK"
                                           << "PASS" << wrong;
        QTest::newRow("other name") << "XUSER"
                                    << "PASS" << wrong;
    }

    // The name is checked before the password, each with its own warning; a
    // login needs both, exactly.
    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, warning);

        QVERIFY(writeCredentials());
        createIdleLink();
        openDialog(0);
        type("userEdit", expand(user));
        type("passEdit", expand(password));
        click("okBtn");

        if (warning.isEmpty()) {
            QVERIFY(m_notes->messages().isEmpty());
            QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
            QVERIFY(!m_dlg->isVisible());
            // The name can still be read after the dialog has closed.
            QCOMPARE(m_dlg->getUserName(), m_cred.user);
            return;
        }
        QCOMPARE(noteTexts(), QStringList("warning: " + warning));
        QCOMPARE(m_notes->messages().first().kind, Notifier::Warning);
        QCOMPARE(m_notes->messages().first().buttons, Notifier::Buttons(Notifier::Ok));
        // The dialog stays as it was.
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(page(), 0);
        QCOMPARE(child<QLineEdit>("userEdit")->text(), expand(user));
    }

    void noUsableCredentialsNoLogin_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");

        QTest::newRow("no file") << QByteArray() << "fitter"
                                 << "123456";
        QTest::newRow("name only") << QByteArray("[General]\nuserName=fitter\n") << "fitter"
                                   << "123456";
        // A password put into the file in the clear is not a hash: nobody
        // gets in with it.
        QTest::newRow("password in the clear")
            << QByteArray("[General]\nuserName=fitter\npassword=123456\n") << "fitter"
            << "123456";
        // The typed name is a blank because an empty field would already stop at the warning for a
        // missing name and never reach the comparison. The blank must not count as equal to the
        // empty name in the file.
        QTest::newRow("empty name in the file")
            << QByteArray("[General]\nuserName=\npassword=x\n") << " "
            << "x";
    }

    void noUsableCredentialsNoLogin()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, user);
        QFETCH(QString, password);
        // An empty column leaves the file out altogether, which is a different case from a file
        // without the entries.
        if (!file.isEmpty())
            QVERIFY(m_dir->writeFile("AppSysSet/admin.ini", file));
        createIdleLink();
        openDialog(0);
        type("userEdit", user);
        type("passEdit", password);
        click("okBtn");
        QCOMPARE(noteTexts(), QStringList("warning: User name or password error!"));
        QVERIFY(m_dlg->isVisible());
    }

    void secondPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("warning"); // empty: the editor opens

        QTest::newRow("empty") << ""
                               << "Password cannot be empty!";
        QTest::newRow("the login password") << "PASS"
                                            << "Password error!";
        QTest::newRow("the user name") << "USER"
                                       << "Password error!";
        QTest::newRow("the second password") << "PASS1"
                                             << "";
    }

    // Unlike the login, an accepted second password does not close the dialog; it turns the same
    // dialog to page 2, the editor.
    void secondPassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, warning);
        QVERIFY(writeCredentials());
        createIdleLink();
        openDialog(1);
        type("passEdit_1", expand(password));
        click("okBtn_1");
        if (warning.isEmpty()) {
            QVERIFY(m_notes->messages().isEmpty());
            QCOMPARE(page(), 2);
        } else {
            QCOMPARE(noteTexts(), QStringList("warning: " + warning));
            QCOMPARE(page(), 1);
        }
        QVERIFY(m_dlg->isVisible());
    }

    void secondPasswordWithTheLoginMissing()
    {
        // Leaves out only the second password's entry. The login password, valid in the same file,
        // must not be accepted in its place.
        QVERIFY(writeCredentials(true, true, false));
        createIdleLink();
        openDialog(1);
        type("passEdit_1", m_cred.password);
        click("okBtn_1");
        QCOMPARE(noteTexts(), QStringList("warning: Password error!"));
        QCOMPARE(page(), 1);
    }

    void returnActivatesThePagesButton_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("field");
        QTest::newRow("login") << 0 << "passEdit";
        QTest::newRow("second password") << 1 << "passEdit_1";
        QTest::newRow("editor") << 2 << "CVNEdit";
    }

    void returnActivatesThePagesButton()
    {
        QFETCH(int, startPage);
        QFETCH(QString, field);
        QVERIFY(writeCredentials());
        createIdleLink();
        openDialog(startPage);
        if (startPage == 0) {
            type("userEdit", m_cred.user);
            type("passEdit", m_cred.password);
        } else if (startPage == 1) {
            type("passEdit_1", m_cred.password1);
        } else {
            type("CVNEdit", "77");
        }
        QLineEdit *edit = child<QLineEdit>(qPrintable(field));
        edit->setFocus();
        // The key goes to the edit field, not to the button, so the test passes only if the page
        // turns Return into its own button's action. The checks below retry, which allows for an
        // action that completes after the key event.
        QTest::keyClick(edit, Qt::Key_Return);

        if (startPage == 0) {
            QTRY_COMPARE(m_dlg->result(), int(QDialog::Accepted));
        } else if (startPage == 1) {
            QTRY_COMPARE(page(), 2);
        } else {
            // No ECU answers the idle link, so 77 can only have come from the editor's own write
            // into the mirror.
            QTRY_COMPARE(m_ccp->getVarValue(CvnVar), 77);
        }
        QVERIFY(m_notes->messages().isEmpty());
    }

    void cancelRejects_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("button");
        QTest::newRow("login") << 0 << "cnclBtn";
        QTest::newRow("second password") << 1 << "cnclBtn_1";
    }

    void cancelRejects()
    {
        QFETCH(int, startPage);
        QFETCH(QString, button);
        // No credentials file is written in this test: cancelling has to work without one.
        createIdleLink();
        openDialog(startPage);
        click(qPrintable(button));
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
        QVERIFY(!m_dlg->isVisible());
    }

    // The editor shows the CAL ID from its own bytes only, and the CVN as
    // the unsigned number it is; a read of the CVN is queued.
    void editorShowsTheIdentity()
    {
        createIdleLink();
        // All ten bytes used, and the flag right behind them not zero.
        CcpTestAccess::setMirror(*m_ccp, addr(CalIdVar), QByteArray("A1:B2|c3d4"));
        // 5A is the letter Z, so reading past the ten bytes would add a visible Z to the CAL ID.
        CcpTestAccess::setMirror(*m_ccp, addr(FlagVar), hex("5A5A"));
        // As a signed 32-bit number these bytes would be -1.
        CcpTestAccess::setMirror(*m_ccp, addr(CvnVar), hex("FFFFFFFF"));
        // Taken before the dialog opens, because opening the editor queues the read and that
        // command carries the counter's value at this moment.
        const quint8 ctr = quint8(CcpTestAccess::counter(*m_ccp));
        openDialog(2);
        QCOMPARE(child<QLineEdit>("CALIDEdit")->text(), QStringLiteral("A1:B2|c3d4"));
        QCOMPARE(child<QLineEdit>("CVNEdit")->text(), QStringLiteral("4294967295"));

        // The CCP command SHORT_UP: code 0F, the counter in byte 1, the length 4 in byte 2, the
        // address extension 0 in byte 3, then the address in bytes 4 to 7.
        QByteArray read = hex("0F00040000000000");
        read[1] = char(ctr);
        // Highest byte first, by shifts of 24, 16, 8 and 0: the address 0x400007C0 would become 40
        // 00 07 C0.
        for (int i = 0; i < 4; ++i)
            read[4 + i] = char(quint8(addr(CvnVar) >> (24 - 8 * i)));
        QCOMPARE(CcpTestAccess::queuedCros(*m_ccp), QList<QByteArray>({read}));
    }

    void editorShowsTextUpToTheFirstZero()
    {
        createIdleLink();
        // The explicit length keeps the bytes behind the zero; without it the array would end at
        // "AB12" and the test would not show that they are ignored.
        CcpTestAccess::setMirror(*m_ccp, addr(CalIdVar), QByteArray("AB12\0zzzzz", 10));
        openDialog(2);
        QCOMPARE(child<QLineEdit>("CALIDEdit")->text(), QStringLiteral("AB12"));
    }

    void validators_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("acceptable");

        QTest::newRow("CVN: largest") << "CVNEdit"
                                      << "4294967295"
                                      << "4294967295" << true;
        // The first nine digits are fine, and the tenth is refused because 4294967296 is one above
        // the largest 32-bit value, so 429496729 stays.
        QTest::newRow("CVN: one more is refused") << "CVNEdit"
                                                  << "4294967296"
                                                  << "429496729" << true;
        QTest::newRow("CVN: 10 digits above the limit") << "CVNEdit"
                                                        << "9999999999"
                                                        << "999999999" << true;
        // The first ten digits make 1234567890, which is within the limit; only the eleventh key
        // is dropped.
        QTest::newRow("CVN: 11 digits") << "CVNEdit"
                                        << "12345678901"
                                        << "1234567890" << true;
        QTest::newRow("CVN: digits only") << "CVNEdit"
                                          << "-12a 3+"
                                          << "123" << true;
        QTest::newRow("CVN: zero") << "CVNEdit"
                                   << "0"
                                   << "0" << true;
        // An empty field is not acceptable input to the validator, yet the write treats it as
        // "leave this variable alone", as the rows of writes() show.
        QTest::newRow("CVN: nothing") << "CVNEdit"
                                      << "x"
                                      << "" << false;
        QTest::newRow("CAL ID: all kinds") << "CALIDEdit"
                                           << "Ab:12|z9"
                                           << "Ab:12|z9" << true;
        // Of the typed characters A, B, 1, 2 and c stay; the hyphen, blank, underscore, dot, slash
        // and hash are dropped one at a time without ending the input.
        QTest::newRow("CAL ID: others dropped") << "CALIDEdit"
                                                << "A-B 1_2.c/#"
                                                << "AB12c" << true;
        QTest::newRow("CAL ID: as long as its variable") << "CALIDEdit"
                                                         << "ABCDEFGHIJKL"
                                                         << "ABCDEFGHIJ" << true;
        QTest::newRow("CAL ID: nothing") << "CALIDEdit"
                                         << "#"
                                         << "" << false;
    }

    void validators()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, acceptable);
        createIdleLink();
        openDialog(2);
        type(qPrintable(field), typed);
        QLineEdit *edit = child<QLineEdit>(qPrintable(field));
        QCOMPARE(edit->text(), kept);
        QCOMPARE(edit->hasAcceptableInput(), acceptable);
    }

    // The declared size of the CAL ID variable is what the editor covers.
    void calIdSizeIsTheVariables()
    {
        createIdleLink();
        // The editor clears and fills CalIdSize bytes. A smaller constant would leave old
        // characters at the end of the variable, and a larger one would reach into what follows
        // it.
        QCOMPARE(CcpTestAccess::table(*m_ccp).value(CalIdVar).byte, SecretCodeDlg::CalIdSize);
        // The writes below rely on the CVN flag and number lying past it.
        QVERIFY(addr(FlagVar) >= addr(CalIdVar) + SecretCodeDlg::CalIdSize);
        QVERIFY(addr(CvnVar) >= addr(CalIdVar) + SecretCodeDlg::CalIdSize);
    }

    void writeRefusedWithoutTheRightEcu_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not connected")
            << ":/var_new.ini" << false << "The ECU is not connected: nothing was written.";
        // With both reasons present the missing connection is the one reported, so it is checked
        // before the layout.
        QTest::newRow("not connected, older layout")
            << ":/var.ini" << false << "The ECU is not connected: nothing was written.";
        QTest::newRow("older layout")
            << ":/var.ini" << true << "This ECU keeps no CAL ID and CVN: nothing was written.";
    }

    // Without an ECU that keeps the identity, nothing is written, not even
    // into the mirror.
    void writeRefusedWithoutTheRightEcu()
    {
        QFETCH(QString, table);
        QFETCH(bool, connected);
        QFETCH(QString, warning);
        createIdleLink(table, connected);
        openDialog(2);
        type("CALIDEdit", "NEWID");
        type("CVNEdit", "1234");
        // Opening the editor can queue a read of the CVN; it is dropped here so that a command
        // found after the click must come from the click.
        CcpTestAccess::clearQueue(*m_ccp);
        const int mirrorSize = CcpTestAccess::mirrorSize(*m_ccp);
        const QByteArray around = CcpTestAccess::mirror(*m_ccp, 0x400007C0, 0x30);
        // A variable the table lacks has the address 0, so a write that went ahead under the older
        // layout would show up here.
        const QByteArray low = CcpTestAccess::mirror(*m_ccp, 0, 0x20);

        click("u_Write_btn");
        QCOMPARE(noteTexts(), QStringList("warning: " + warning));
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), mirrorSize);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x400007C0, 0x30), around);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0, 0x20), low);
        QVERIFY(m_dlg->isVisible());
    }

    void writes_data()
    {
        QTest::addColumn<QString>("calId");
        QTest::addColumn<QString>("cvn");

        QTest::newRow("5 characters and a CVN") << "AB:1|"
                                                << "4000000000";
        QTest::newRow("full CAL ID, largest CVN") << "ABCDEFGHIJ"
                                                  << "4294967295";
        QTest::newRow("one character, no CVN") << "Z"
                                               << "";
        QTest::newRow("CVN only") << ""
                                  << "7";
        // Two empty fields are no error: the write goes ahead and clears the flag.
        QTest::newRow("nothing: only the flag") << ""
                                                << "";
    }

    // The flag, then every byte of the CAL ID variable (zero, then the
    // text's byte), then the CVN; nothing else.
    void writes()
    {
        QFETCH(QString, calId);
        QFETCH(QString, cvn);

        createIdleLink();
        // Ten old characters and a flag of 1 make omissions visible: a tail left uncleared behind
        // a shorter text would show digits, and a flag left alone would stay 1.
        CcpTestAccess::setMirror(*m_ccp, addr(CalIdVar), QByteArray("0123456789"));
        CcpTestAccess::setMirror(*m_ccp, addr(FlagVar), hex("01"));
        openDialog(2);
        type("CALIDEdit", calId);
        type("CVNEdit", cvn);
        CcpTestAccess::clearQueue(*m_ccp);
        // The window of 0x40 bytes starts 0x10 before CVNcode. The flag, the CAL ID and the CVN
        // must all lie inside it, since put() below turns their addresses into offsets from lo.
        const quint32 lo = addr(CvnCodeVar) - 0x10;
        const QByteArray before = CcpTestAccess::mirror(*m_ccp, lo, 0x40);

        click("u_Write_btn");
        QVERIFY(m_notes->messages().isEmpty());

        QList<MemoryWrite> expected;
        expected.append({addr(FlagVar), hex("00")});
        if (!calId.isEmpty()) {
            // "AB:1|" gives ten zero writes with five character writes between them, each
            // character right after the zero for its byte; positions 5 to 9 get the zero alone.
            for (int i = 0; i < SecretCodeDlg::CalIdSize; ++i) {
                expected.append({addr(CalIdVar) + quint32(i), hex("00")});
                if (i < calId.size())
                    expected.append({addr(CalIdVar) + quint32(i), calId.mid(i, 1).toLatin1()});
            }
        }
        if (!cvn.isEmpty()) {
            const quint32 value = cvn.toUInt();
            QByteArray bytes;
            // Highest byte first: 4000000000 is 0xEE6B2800 and goes out as EE 6B 28 00.
            for (int i = 3; i >= 0; --i)
                bytes.append(char(quint8(value >> (8 * i))));
            expected.append({addr(CvnVar), bytes});
        }
        // The lists are compared whole, so an extra write, a missing one or a different order
        // fails the test.
        const QList<MemoryWrite> written = writesIn(CcpTestAccess::queuedCros(*m_ccp));
        QVERIFY2(written == expected, describeWrites(written).constData());

        // The mirror: the new identity, and nothing else changed around it.
        QByteArray after = before;
        // Replaces as many bytes as it puts in, so the array keeps its length and later offsets
        // stay right.
        const auto put = [&](quint32 at, const QByteArray &bytes) {
            after.replace(int(at - lo), bytes.size(), bytes);
        };
        put(addr(FlagVar), hex("00"));
        if (!calId.isEmpty())
            put(addr(CalIdVar),
                calId.toLatin1() + QByteArray(SecretCodeDlg::CalIdSize - calId.size(), '\0'));
        // The CVN was appended to the expected writes last, so last() is its entry whenever one
        // was entered.
        if (!cvn.isEmpty())
            put(addr(CvnVar), expected.last().bytes);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, lo, 0x40).toHex(' '), after.toHex(' '));

        // The dialog stays open; a new one shows what was written.
        QVERIFY(m_dlg->isVisible());
        delete m_dlg;
        m_dlg = nullptr;
        openDialog(2);
        // An empty CAL ID field left the variable untouched, so the old digits come back.
        QCOMPARE(child<QLineEdit>("CALIDEdit")->text(),
                 calId.isEmpty() ? QStringLiteral("0123456789") : calId);
        if (!cvn.isEmpty())
            QCOMPARE(child<QLineEdit>("CVNEdit")->text(), cvn);
    }

    // A CVN put into the field past its validator is still refused whole.
    void cvnBeyondThirtyTwoBitsIsNeverWritten()
    {
        createIdleLink();
        openDialog(2);
        type("CALIDEdit", "ABC");
        // setText() is not held back by the validator. The value is 2 to the power of 32, which
        // cut to 32 bits would be written as 0.
        child<QLineEdit>("CVNEdit")->setText("4294967296");
        CcpTestAccess::clearQueue(*m_ccp);
        const QByteArray before = CcpTestAccess::mirror(*m_ccp, addr(CalIdVar), 0x20);
        click("u_Write_btn");
        QCOMPARE(noteTexts(), QStringList("warning: CVN must be a number from 0 to 4294967295!"));
        // The valid CAL ID "ABC" is not queued either, nor is the clearing of the flag: the CVN is
        // checked before the first write.
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, addr(CalIdVar), 0x20), before);
    }

    // Through the second password into the editor, and the writes land in
    // the simulated ECU's memory.
    void writesReachTheEcu()
    {
        QVERIFY(writeCredentials());
        m_link = new ConnectedLink(CableSim::UsbUart, SimEcu::VarNew);
        QVERIFY2(m_link->connect(), qPrintable(m_link->errorString()));
        m_ccp = m_link->ccp();
        RecordingEcu *ecu = m_link->ecu();
        // With an address of 0 the offsets computed below would be meaningless.
        QVERIFY(m_ccp->getVarAdr(CalIdVar) != 0);

        const quint32 lo = addr(CvnCodeVar);
        // Set to 1 before the snapshot, so that the cleared flag at the end is a change the editor
        // made.
        ecu->setMemory(addr(FlagVar), hex("01"));
        const QByteArray before = ecu->memory(lo, 0x20);

        openDialog(1);
        type("passEdit_1", m_cred.password1);
        click("okBtn_1");
        QCOMPARE(page(), 2);
        type("CALIDEdit", "GAS:01|X");
        // Above 2147483647, so a signed conversion on the way to the ECU would be noticed.
        type("CVNEdit", "3000000001");
        ecu->cros.clear();
        click("u_Write_btn");
        // The commands go out one after another through the simulated cable; the memory is
        // compared only once the queue has run empty.
        QVERIFY(waitUntil([this] { return CcpTestAccess::queue(*m_ccp).isEmpty(); }, 20000));

        QCOMPARE(ecu->memory(addr(CalIdVar), SecretCodeDlg::CalIdSize),
                 QByteArray("GAS:01|X\0\0", 10));
        QCOMPARE(ecu->variableValue(CvnVar), 3000000001u);
        QCOMPARE(ecu->variableValue(FlagVar), 0u);
        // Everything else in the neighbourhood as it was, CVNcode included.
        QByteArray expected = before;
        expected.replace(int(addr(CalIdVar) - lo), 10, QByteArray("GAS:01|X\0\0", 10));
        expected.replace(int(addr(FlagVar) - lo), 1, hex("00"));
        // 3000000001 in hex, highest byte first.
        expected.replace(int(addr(CvnVar) - lo), 4, hex("B2D05E01"));
        QCOMPARE(ecu->memory(lo, 0x20).toHex(' '), expected.toHex(' '));

        // An empty CVN and CAL ID: the flag alone.
        ecu->setMemory(addr(FlagVar), hex("01"));
        type("CALIDEdit", "");
        type("CVNEdit", "");
        ecu->cros.clear();
        click("u_Write_btn");
        QVERIFY(waitUntil([this] { return CcpTestAccess::queue(*m_ccp).isEmpty(); }, 10000));
        // The link may send reads of its own meanwhile; writesIn() picks out the memory writes,
        // and the flag's must be the only one.
        QCOMPARE(writesIn(ecu->cros), QList<MemoryWrite>({{addr(FlagVar), hex("00")}}));
        QCOMPARE(ecu->variableValue(FlagVar), 0u);
        QCOMPARE(ecu->variableValue(CvnVar), 3000000001u);
    }
};

QTEST_MAIN(TestSecretCodeDlg)
#include "tst_secretcodedlg.moc"
