// The frameless window's title bar and event handlers: dragging, the
// minimise, maximise/restore and close buttons, the left-button release
// that hides the charts' live circle, keys, and the check marks that follow
// their buttons.

#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::MouseButtons)

namespace {

bool sameIcon(const QIcon &icon, const QString &path)
{
    const QSize size(20, 20);
    return icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

// Sends a mouse event to the title bar with exactly these buttons held, at
// a point given relative to the bar; true when the event was consumed.
bool mouseOnBar(QWidget *bar, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                QPoint local)
{
    QMouseEvent event(type, local, bar->mapToGlobal(local), button, held, Qt::NoModifier);
    return QCoreApplication::sendEvent(bar, &event) && event.isAccepted();
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }

private slots:
    void init()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        w()->setWindowFlags(Qt::FramelessWindowHint);
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        w()->move(40, 30);
        QTRY_COMPARE(w()->frameGeometry().topLeft(), QPoint(40, 30));
    }
    void cleanup() { m_f.reset(); }

    // Only the left button alone drags; the mouse keeps its place on the
    // window.
    void dragging_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<bool>("drags");
        QTest::newRow("left") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton) << true;
        QTest::newRow("right") << Qt::RightButton << Qt::MouseButtons(Qt::RightButton) << false;
        QTest::newRow("left and right")
            << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
        QTest::newRow("middle") << Qt::MiddleButton << Qt::MouseButtons(Qt::MiddleButton) << false;
    }

    void dragging()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(bool, drags);
        QWidget *bar = ui()->r_Speed_W_2;
        const QPoint grip(60, bar->height() / 2);
        const QPoint offset = bar->mapTo(w(), grip);
        QCOMPARE(mouseOnBar(bar, QEvent::MouseButtonPress, button, held, grip), drags);
        // The move arrives as the bar sees it: 120 right, 45 down.
        const QPoint target = bar->mapToGlobal(grip) + QPoint(120, 45);
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(target), target, Qt::NoButton, held,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        if (drags) {
            QCOMPARE(w()->frameGeometry().topLeft(), QPoint(160, 75));
            QCOMPARE(w()->mapToGlobal(offset), target);
        } else {
            QCOMPARE(w()->frameGeometry().topLeft(), QPoint(40, 30));
        }
        QVERIFY(!A::isMaximized(*w()));
    }

    // A double-click neither maximises nor restores; it is consumed.
    void doubleClickDoesNothing()
    {
        QWidget *bar = ui()->r_Speed_W_2;
        const QPoint grip(60, bar->height() / 2);
        QVERIFY(mouseOnBar(bar, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, grip));
        QVERIFY(!A::isMaximized(*w()));
        QVERIFY(!(w()->windowState() & Qt::WindowMaximized));
        QCOMPARE(w()->frameGeometry().topLeft(), QPoint(40, 30));
    }

    // A press on a title-bar button clicks it and starts no drag.
    void buttonsAreNotGrips()
    {
        QTest::mouseClick(ui()->mainGUImaxornor, Qt::LeftButton);
        QVERIFY(A::isMaximized(*w()));
        QCOMPARE(A::dragPos(*w()), QPoint(0, 0));
        QTest::mouseClick(ui()->mainGUImaxornor, Qt::LeftButton);
    }

    void maximiseAndRestore()
    {
        QTest::mouseClick(ui()->mainGUImaxornor, Qt::LeftButton);
        QVERIFY(A::isMaximized(*w()));
        QVERIFY(w()->windowState() & Qt::WindowMaximized);
        QVERIFY(sameIcon(ui()->mainGUImaxornor->icon(), QStringLiteral(":/images/reduction.png")));
        // Dragging works maximised as well and keeps the state.
        QWidget *bar = ui()->r_Speed_W_2;
        QVERIFY(mouseOnBar(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                           QPoint(60, 5)));
        QVERIFY(A::isMaximized(*w()));

        QTest::mouseClick(ui()->mainGUImaxornor, Qt::LeftButton);
        QVERIFY(!A::isMaximized(*w()));
        QVERIFY(!(w()->windowState() & Qt::WindowMaximized));
        QVERIFY(
            sameIcon(ui()->mainGUImaxornor->icon(), QStringLiteral(":/images/maximization.png")));
    }

    void minimise()
    {
        QTest::mouseClick(ui()->mainGUIminiz, Qt::LeftButton);
        QVERIFY(w()->windowState() & Qt::WindowMinimized);
    }

    // Close ends the event loop with 0 and asks nothing.
    void closeEndsTheEventLoop()
    {
        QTimer::singleShot(0, ui()->mainGUIclose,
                           [this] { QTest::mouseClick(ui()->mainGUIclose, Qt::LeftButton); });
        // A loop that is still running after this was not ended.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(m_f->notifier().messages().isEmpty());
    }

    // A left-button release hides the charts' live circle.
    void leftReleaseHidesTheLiveCircle_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("signalled");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
    }

    void leftReleaseHidesTheLiveCircle()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, signalled);
        QSignalSpy circle(w(), SIGNAL(chartCircleSgl(QPointF, bool)));
        QSignalSpy map(w(), SIGNAL(mapWidgetSgl()));
        const QPoint at(w()->width() / 2, w()->height() - 2);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        release.ignore();
        QCoreApplication::sendEvent(w(), &release);
        QVERIFY(release.isAccepted());
        QCOMPARE(circle.count(), signalled ? 1 : 0);
        QCOMPARE(map.count(), signalled ? 1 : 0);
        if (signalled) {
            QCOMPARE(circle.at(0).at(0).toPointF(), QPointF(0, 0));
            QCOMPARE(circle.at(0).at(1).toBool(), false);
        }
    }

    // No key does anything on the window, and none goes further.
    void keysStayWithTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("a") << int(Qt::Key_A);
    }

    void keysStayWithTheWindow()
    {
        QFETCH(int, key);
        const int page = ui()->MainTab->currentIndex();
        const QRect geometry = w()->geometry();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w(), &press);
        QVERIFY(press.isAccepted());
        QVERIFY(w()->isVisible());
        QCOMPARE(ui()->MainTab->currentIndex(), page);
        QCOMPARE(w()->geometry(), geometry);
    }

    // The check marks are widgets of their own; painting the window puts
    // each back beside its button.
    void checkMarksFollowTheirButtons()
    {
        // All 27 of the live panel: speed, the petrol and gas times of the
        // eight injectors, then the sensors and trims.
        QStringList names = {QStringLiteral("r_Speed_Btn")};
        for (const char *kind : {"Oil", "Gas"}) {
            for (int i = 1; i <= 8; ++i)
                names << QStringLiteral("scop_Inj_%1_Time_New_ENBtn%2")
                             .arg(QLatin1String(kind), i == 1 ? QString() : QString::number(i));
        }
        names += QStringList {"r_BoardTmp_Btn",    "r_CoolTmp_Btn",     "r_GasTmp_Btn",
                              "r_MAPPressure_Btn", "r_GasPressure_Btn", "r_BatteryVol_Btn",
                              "r_O2InVol_Btn",     "r_O2OutVol_Btn",    "r_ShortTrim_Btn",
                              "r_LongTrim_Btn"};
        QList<mQToolButton *> buttons;
        for (const QString &name : names) {
            auto *b = w()->findChild<mQToolButton *>(name);
            QVERIFY2(b, qPrintable(name));
            b->setCheckMark(true, Qt::red, true);
            b->markButton()->move(0, 0);
            buttons << b;
        }
        w()->repaint();
        for (mQToolButton *b : buttons) {
            const QPoint painted = b->markButton()->pos();
            QVERIFY2(painted != QPoint(0, 0), qPrintable(b->objectName()));
            b->updateMarkPos();
            QCOMPARE(b->markButton()->pos(), painted);
        }
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
