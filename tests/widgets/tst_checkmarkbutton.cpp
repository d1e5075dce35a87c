// The tool button with a check mark beside it.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "mQToolButton.h"

// The mark is a separate widget beside the button, not a child of it, so its position, visibility,
// clicks and lifetime don't follow from Qt's parent and child rules. The tests check that the
// button handles each of these.
class TestCheckMarkButton : public QObject
{
    Q_OBJECT

private:
    // The parent is a member and owns the button, so nothing needs deleting. The button is created
    // before the parent is shown and becomes visible with it.
    struct Fixture
    {
        QWidget parent;
        mQToolButton *button;
        Fixture()
        {
            parent.resize(300, 200);
            button = new mQToolButton(&parent);
            button->setGeometry(100, 50, 40, 30);
            parent.show();
        }
        QToolButton *mark() const { return button->markButton(); }
    };

private slots:
    void markIsASiblingHiddenAtStart()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        QVERIFY(f.mark());
        QCOMPARE(f.mark()->parentWidget(), &f.parent);
        QCOMPARE(f.mark()->text(), QStringLiteral("√"));
        QCOMPARE(f.mark()->maximumSize(), QSize(20, 20));
        // The parent is already on screen here, so the mark must have been hidden explicitly.
        QVERIFY(!f.mark()->isVisible());
        QVERIFY(!f.button->getCheckMark());
        QVERIFY(f.button->autoRaise());
        // No meta-object of its own: forms see a plain tool button.
        QCOMPARE(f.button->metaObject(), &QToolButton::staticMetaObject);
    }

    void setCheckMark_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("showMark");
        QTest::addColumn<bool>("markShown");
        QTest::newRow("checked, shown") << true << true << true;
        QTest::newRow("checked, not shown") << true << false << false;
        QTest::newRow("unchecked") << false << true << false;
        QTest::newRow("unchecked, not shown") << false << false << false;
    }

    void setCheckMark()
    {
        QFETCH(bool, checked);
        QFETCH(bool, showMark);
        QFETCH(bool, markShown);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        // Hidden first to show that setCheckMark brings the button back, even when it is called
        // with false.
        f.button->hide();
        f.button->setCheckMark(checked, Qt::red, showMark);
        QCOMPARE(f.button->getCheckMark(), checked);
        QVERIFY(f.button->isVisible());
        QCOMPARE(f.mark()->isVisible(), markShown);
        // The mark is 20 wide and ends at the button's left edge: 100 - 20 = 80, with the same top
        // of 50. It is placed even when it stays hidden.
        QCOMPARE(f.mark()->pos(), QPoint(80, 50));
        // Raised above its siblings.
        QCOMPARE(f.parent.children().last(), f.mark());
    }

    // The checked state outlives the mark's visibility. Set with showMark false, the mark stays
    // hidden until setButtonVisible(true) shows it; once unchecked, showing the button no longer
    // brings it up.
    void buttonVisibilityCarriesMark()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        f.button->setCheckMark(true, Qt::blue, false);
        QVERIFY(!f.mark()->isVisible());
        f.button->setButtonVisible(true);
        QVERIFY(f.mark()->isVisible());

        f.button->setButtonVisible(false);
        QVERIFY(!f.button->isVisible());
        QVERIFY(!f.mark()->isVisible());

        f.button->setCheckMark(false, Qt::black, true);
        f.button->setButtonVisible(false);
        f.button->setButtonVisible(true);
        QVERIFY(f.button->isVisible());
        QVERIFY(!f.mark()->isVisible());
    }

    void markClickIsButtonClick()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        f.button->setCheckMark(true, Qt::red, true);
        QSignalSpy clicked(f.button, &QToolButton::clicked);
        QTest::mouseClick(f.mark(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
    }

    void markStaysUntilUpdated()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        f.button->setCheckMark(true, Qt::red, true);
        f.button->move(200, 120);
        // Moving the button alone leaves the mark behind. Whoever moves it has to call
        // updateMarkPos, which gives 200 - 20 = 180.
        QCOMPARE(f.mark()->pos(), QPoint(80, 50));
        f.button->updateMarkPos();
        QCOMPARE(f.mark()->pos(), QPoint(180, 120));
    }

    void markDiesWithButton()
    {
        QWidget parent;
        auto *button = new mQToolButton(&parent);
        QPointer<QToolButton> mark = button->markButton();
        // The parent is still alive and would keep a sibling widget, so the mark only goes if the
        // button deletes it.
        delete button;
        QVERIFY(mark.isNull());

        // Without a parent the mark is the button's to delete as well.
        auto *lone = new mQToolButton(nullptr);
        QPointer<QToolButton> loneMark = lone->markButton();
        delete lone;
        QVERIFY(loneMark.isNull());
    }
};

QTEST_MAIN(TestCheckMarkButton)
#include "tst_checkmarkbutton.moc"
