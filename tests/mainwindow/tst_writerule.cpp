// The write rule of the main window: a value the program sets into a
// control itself never travels back to the ECU; a user's change does.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"

#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

const QString kVar = QStringLiteral("Eng_Speed_Min_C");

} // namespace

class TestWriteRule : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }

private slots:
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The link counts as connected so that writes queue their commands;
        // its timers stand still, so nothing leaves the queue.
        CcpTestAccess::stopTimers(*ccp());
        ccp()->m_connected = true;
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        CcpTestAccess::clearQueue(*ccp());
        ccp()->writeVarValue(kVar, 0);
        CcpTestAccess::clearQueue(*ccp());
    }

    // Guards held: 0 a user's change, 1 the program setting, 2 nested.
    void writeUserVar_data()
    {
        QTest::addColumn<int>("guards");
        QTest::addColumn<bool>("written");
        QTest::newRow("user") << 0 << true;
        QTest::newRow("program") << 1 << false;
        QTest::newRow("nested") << 2 << false;
    }

    void writeUserVar()
    {
        QFETCH(int, guards);
        QFETCH(bool, written);
        {
            std::unique_ptr<MainGUI::ProgramSet> outer, inner;
            if (guards >= 1)
                outer.reset(new MainGUI::ProgramSet(w()));
            if (guards >= 2)
                inner.reset(new MainGUI::ProgramSet(w()));
            QCOMPARE(w()->programIsSetting(), guards > 0);
            QCOMPARE(w()->writeUserVar(kVar, 1500), written);
            QCOMPARE(w()->writeUserVar(kVar, 1, 1, 7), written);
            QCOMPARE(ccp()->getVarValue(kVar), written ? 1500 - 1500 % 256 + 7 : 0);
            QCOMPARE(ccp()->pendingWriteCount() > 0, written);
            // The inner guard gone, the outer still holds.
            inner.reset();
            QCOMPARE(w()->programIsSetting(), guards > 0);
        }
        QVERIFY(!w()->programIsSetting());
        // Afterwards a user's change writes again.
        QVERIFY(w()->writeUserVar(kVar, 321));
        QCOMPARE(ccp()->getVarValue(kVar), 321);
    }

    // A handler on a change signal the program can cause: the program's
    // value is not written, the other reaction still runs, the user's value
    // is written.
    void handlerOnAProgramChange()
    {
        QSpinBox box;
        box.setRange(0, 8000);
        int reactions = 0;
        QObject::connect(&box, qOverload<int>(&QSpinBox::valueChanged), w(), [&](int value) {
            ++reactions;
            w()->writeUserVar(kVar, value);
        });
        {
            MainGUI::ProgramSet refill(w());
            box.setValue(2500);
        }
        QCOMPARE(reactions, 1);
        QCOMPARE(ccp()->getVarValue(kVar), 0);
        QCOMPARE(ccp()->pendingWriteCount(), 0);
        // The user steps the box.
        box.stepUp();
        QCOMPARE(reactions, 2);
        QCOMPARE(ccp()->getVarValue(kVar), 2501);
        QVERIFY(ccp()->pendingWriteCount() > 0);
    }
};

QTEST_MAIN(TestWriteRule)
#include "tst_writerule.moc"
