// The vehicle form against the simulated ECU: what the user types reaches
// the ECU's memory in the ECU's text form, and what the ECU holds comes back
// into the fields after a read.

#include "CCPAgreement.h"
#include "CarInfoForm.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

namespace {

// Two digits per UTF-8 byte: Š is C5 A0 and becomes 12, 5, 10, 0. A zero can thus be part of a
// character and does not by itself mark the end of the text.
QByteArray digitsOf(const QString &text, int count)
{
    QByteArray out;
    for (char c : text.toUtf8().toHex())
        out.append(char(QByteArray(1, c).toInt(nullptr, 16)));
    out.append(QByteArray(count - out.size(), '\0'));
    return out;
}

} // namespace

// init() and cleanup() run around every data row, so each table gets a new link, simulated ECU and
// form. The objects are members so that cleanup() can release them even when a failed check leaves
// the test early.
class TestCarInfoFormE2e : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        m_appDir = new TempAppDir;
    }

    void cleanup()
    {
        // The form goes first because it holds a pointer to the link's CCPAgreement; the folder
        // goes last, as it was made first. Pointers not yet set are null, and deleting null does
        // nothing.
        delete m_form;
        m_form = nullptr;
        delete m_link;
        m_link = nullptr;
        delete m_appDir;
        m_appDir = nullptr;
    }

    void fieldsRoundTrip_data()
    {
        QTest::addColumn<int>("table");
        // Passed as int, which QtTest can store without registering the enum; the test casts it
        // back.
        QTest::newRow("var") << int(SimEcu::Var);
        QTest::newRow("var_new") << int(SimEcu::VarNew);
    }

    void fieldsRoundTrip()
    {
        QFETCH(int, table);
        m_link = new ConnectedLink(CableSim::UsbUart, SimEcu::Table(table));
        // Comes before the form is filled, since edits made without a connection are not written.
        QVERIFY2(m_link->connect(), qPrintable(m_link->errorString()));
        m_form = new CarInfoForm(nullptr);
        m_form->setCCPAgreement(ccp());
        m_form->show();

        // Pasted by the user (each paste is one write of the whole field; every
        // keystroke would write it again): text, non-ASCII included, and numbers.
        QLineEdit *make = m_form->findChild<QLineEdit *>(QStringLiteral("makeEdit"));
        QLineEdit *model = m_form->findChild<QLineEdit *>(QStringLiteral("modelEdit"));
        QLineEdit *comm = m_form->findChild<QLineEdit *>(QStringLiteral("commEdit"));
        paste(make, QStringLiteral("Škoda"));
        paste(model, QStringLiteral("奥迪A6L豪华型号"));
        paste(comm, QStringLiteral("保养 ok"));
        // 奥迪 takes 6 bytes, A6L 3 and 豪华 6, which makes 15; 型 would need 18.
        QCOMPARE(model->text(), QStringLiteral("奥迪A6L豪华")); // 16 bytes fit
        m_form->findChild<QSpinBox *>(QStringLiteral("capacitySBox"))->setValue(1650);
        m_form->findChild<QDoubleSpinBox *>(QStringLiteral("JetSBox"))->setValue(2.3);
        m_form->findChild<QSpinBox *>(QStringLiteral("milageSBox"))->setValue(987654);
        // The edits only queue commands; the ECU's memory can be compared once the queue has been
        // worked off.
        QVERIFY(waitForIdle());

        QCOMPARE(ecuBytes("Vehicle_maker", 32), digitsOf(QStringLiteral("Škoda"), 32));
        QCOMPARE(ecuBytes("Vehicle_model", 32), digitsOf(QStringLiteral("奥迪A6L豪华"), 32));
        QCOMPARE(ecuBytes("Vehicle_comments", 36), digitsOf(QStringLiteral("保养 ok"), 36));
        QCOMPARE(ecu()->variableValue(QStringLiteral("vehicle_Capacity")), 16u);
        QCOMPARE(ecu()->variableValue(QStringLiteral("Jet_ciameter")), 23u);
        QCOMPARE(ecu()->variableValue(QStringLiteral("Milage_total")), 987654u);

        // The ECU's values come back after a read.
        ecu()->setMemory(addr("Vehicle_reducer"), digitsOf(QStringLiteral("Tomasetto AT09"), 32));
        // Two bytes, high one first: 7 * 256 + 232 = 2024.
        ecu()->setMemory(addr("MakeYear"), QByteArray("\x07\xE8", 2)); // 2024
        for (const char *var : {"Vehicle_maker", "Vehicle_model", "Vehicle_reducer",
                                "Vehicle_comments", "vehicle_Capacity", "Jet_ciameter", "MakeYear"})
            ccp()->addPollingOneVar(QLatin1String(var));
        QVERIFY(waitForIdle());
        // Emptied by code, which is not a user's edit and so writes nothing; the texts below must
        // then come from the load.
        make->clear();
        model->clear();
        m_form->loadCarInfo();
        QCOMPARE(make->text(), QStringLiteral("Škoda"));
        QCOMPARE(model->text(), QStringLiteral("奥迪A6L豪华"));
        QCOMPARE(comm->text(), QStringLiteral("保养 ok"));
        QCOMPARE(m_form->findChild<QLineEdit *>(QStringLiteral("reducerEdit"))->text(),
                 QStringLiteral("Tomasetto AT09"));
        QCOMPARE(m_form->findChild<QSpinBox *>(QStringLiteral("capacitySBox"))->value(), 1600);
        QCOMPARE(m_form->findChild<QDoubleSpinBox *>(QStringLiteral("JetSBox"))->value(), 2.3);
        QCOMPARE(m_form->findChild<QSpinBox *>(QStringLiteral("YearSBox"))->value(), 2024);
        // Filling wrote nothing.
        QVERIFY(CcpTestAccess::queue(*ccp()).isEmpty());
    }

private:
    CCPAgreement *ccp() const { return m_link->ccp(); }
    SimEcu *ecu() const { return m_link->ecu(); }

    // Selecting everything first makes the paste replace the old text in a single change.
    static void paste(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }

    bool waitForIdle()
    {
        // Returns as soon as the queue is empty; the limit matters only when the link stalls, and
        // the caller's QVERIFY then fails.
        return waitUntil([this] { return CcpTestAccess::queue(*ccp()).isEmpty(); }, 240000);
    }

    // The address is the one the program's link object uses, so the check looks where the form's
    // writes were sent.
    quint32 addr(const char *var) const { return quint32(ccp()->getVarAdr(QLatin1String(var))); }
    QByteArray ecuBytes(const char *var, int count) const
    {
        return ecu()->memory(addr(var), count);
    }

    TempAppDir *m_appDir = nullptr;
    ConnectedLink *m_link = nullptr;
    CarInfoForm *m_form = nullptr;
};

QTEST_MAIN(TestCarInfoFormE2e)
#include "tst_carinfoform_e2e.moc"
