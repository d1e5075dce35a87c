// The map page's step editor: only the up and down buttons send a change.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "SpinBoxForm.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QToolButton>

// Drives a SpinBoxForm through its own buttons and number box and listens on changeValSgl for what
// it sends. Each test calls setup(type, step, decimals, minimum, maximum) before it acts, because
// those values decide the box's content, its limits and the factor applied to a sent step. The
// slots ending in _data supply the rows for the test of the same name.
class TestSpinBoxForm : public QObject
{
    Q_OBJECT

private:
    // The three pointers are children found by object name and owned by the form, so they are
    // valid only as long as the fixture. A name that is not found gives null, which formAsBuilt
    // checks.
    struct Fixture
    {
        SpinBoxForm form;
        QToolButton *up;
        QToolButton *dn;
        QDoubleSpinBox *box;
        Fixture() : form(nullptr)
        {
            up = form.findChild<QToolButton *>(QStringLiteral("up_2"));
            dn = form.findChild<QToolButton *>(QStringLiteral("dn_2"));
            box = form.findChild<QDoubleSpinBox *>(QStringLiteral("spinBox"));
            form.resize(180, 40);
            form.show();
        }
    };

private slots:
    void formAsBuilt()
    {
        Fixture f;
        QVERIFY(f.up && f.dn && f.box);
        QCOMPARE(f.box->minimum(), 0.0);
        QCOMPARE(f.box->maximum(), 255.0);
        QCOMPARE(f.box->decimals(), 0);
        QCOMPARE(f.box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(f.box->keyboardTracking());
        QCOMPARE(f.up->iconSize(), QSize(32, 32));
        QVERIFY(!f.up->icon().isNull());
        QVERIFY(!f.dn->icon().isNull());
    }

    void setupOffersOneStepAndSendsNothing()
    {
        Fixture f;
        // Made before the first setup, so the zero count at the end covers both calls.
        QSignalSpy spy(&f.form, &SpinBoxForm::changeValSgl);
        f.form.setup(2, 0.01, 3, -1, 1);
        QCOMPARE(f.box->value(), 0.01);
        QCOMPARE(f.box->singleStep(), 0.01);
        QCOMPARE(f.box->decimals(), 3);
        QCOMPARE(f.box->minimum(), -1.0);
        QCOMPARE(f.box->maximum(), 1.0);
        QCOMPARE(f.form.type(), 2);
        // A step outside the range is kept within it.
        f.form.setup(0, 500, 0, 0, 255);
        QCOMPARE(f.box->value(), 255.0);
        QCOMPARE(spy.count(), 0);
    }

    // upSends is the step times a factor chosen by type: 0.1 x 10 = 1 for type 1, 0.015 x 1000 =
    // 15 for type 2, 0.05 x 100 = 5 for type 6. Types 0 and 3 send the step unchanged.
    void buttonsSendScaledStep_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("upSends");
        QTest::newRow("kind 0, 5") << 0 << 5.0 << 0 << 5.0;
        QTest::newRow("kind 1, 0.1") << 1 << 0.1 << 1 << 1.0;
        QTest::newRow("kind 2, 0.015") << 2 << 0.015 << 3 << 15.0;
        QTest::newRow("kind 6, 0.05") << 6 << 0.05 << 2 << 5.0;
        QTest::newRow("kind 3, 7") << 3 << 7.0 << 0 << 7.0;
    }

    void buttonsSendScaledStep()
    {
        QFETCH(int, type);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(double, upSends);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.form.setup(type, step, decimals, -100, 100);
        QSignalSpy spy(&f.form, &SpinBoxForm::changeValSgl);

        QTest::mouseClick(f.up, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The first argument is 2 for both buttons; the direction is only in the sign of the
        // second.
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(0).at(1).toDouble(), upSends);

        QTest::mouseClick(f.dn, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(1).toDouble(), -upSends);
        // The step is kept for the next press.
        QCOMPARE(f.box->value(), step);
    }

    void editingTheFieldSendsNothing()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.form.setup(0, 1, 0, 0, 255);
        // Set before the spy exists, so this change is not part of the count.
        f.box->setValue(5);
        QSignalSpy spy(&f.form, &SpinBoxForm::changeValSgl);

        // Typing "12" over the 5.
        f.box->setFocus();
        // With the 5 selected, the typed digits replace it instead of being added to it.
        f.box->selectAll();
        QTest::keyClicks(f.box, QStringLiteral("12"));
        QCOMPARE(f.box->value(), 12.0);
        // Keyboard steps and the wheel.
        QTest::keyClick(f.box, Qt::Key_Up);
        QCOMPARE(f.box->value(), 13.0);
        // An angle delta of 120 is one wheel notch, so the box goes up one single step, from 13 to
        // 14.
        QWheelEvent wheel(QPointF(10, 10), QPointF(f.box->mapToGlobal(QPoint(10, 10))), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.box, &wheel);
        QCOMPARE(f.box->value(), 14.0);
        QCOMPARE(spy.count(), 0);

        QTest::mouseClick(f.up, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The button sends what the edits left in the box: 14, unscaled for type 0.
        QCOMPARE(spy.at(0).at(1).toDouble(), 14.0);
    }

    void scaleValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("scaled");
        QTest::newRow("1: 0.1") << 1 << 0.1 << 1.0;
        QTest::newRow("1: 12.3 exactly") << 1 << 12.3 << 123.0;
        QTest::newRow("1: -0.5") << 1 << -0.5 << -5.0;
        QTest::newRow("2: 0.015") << 2 << 0.015 << 15.0;
        // The scaled value keeps its fraction: 0.1234 x 1000 gives 123.4, not 123.
        QTest::newRow("2: 0.1234 exactly") << 2 << 0.1234 << 123.4;
        QTest::newRow("5: 0.05") << 5 << 0.05 << 5.0;
        QTest::newRow("6: 0.05") << 6 << 0.05 << 5.0;
        QTest::newRow("7: 1.26 exactly") << 7 << 1.26 << 126.0;
        QTest::newRow("3: 2.55") << 3 << 2.55 << 2.55;
        QTest::newRow("0: 7") << 0 << 7.0 << 7.0;
        QTest::newRow("12: 3.3") << 12 << 3.3 << 3.3;
    }

    void scaleValue()
    {
        QFETCH(int, type);
        QFETCH(double, x);
        QFETCH(double, scaled);
        SpinBoxForm form(nullptr);
        // Only the type matters to scaleValue. The range does not clamp its argument: -0.5 lies
        // below the minimum of 0 and still gives -5.
        form.setup(type, 1, 0, 0, 255);
        QCOMPARE(form.scaleValue(x), scaled);
    }
};

QTEST_MAIN(TestSpinBoxForm)
#include "tst_spinboxform.moc"
