// The simulated ECU as it comes, read by the window: every choice list a
// page shows holds an entry of its list, so the demo shows no blank box.

#include "MainGUI.h"
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Shown when its page is: nothing between it and the window is hidden,
// except the pages of a stack (the pages the user goes to, the tabs).
bool shownWithItsPage(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

class TestChoicesE2e : public QObject
{
    Q_OBJECT

private slots:
    void noBlankChoiceAfterTheRefill()
    {
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        MainGUI *w = f.window();
        QStringList blank;
        int walked = 0;
        for (QComboBox *combo : w->findChildren<QComboBox *>()) {
            if (!shownWithItsPage(combo, w))
                continue;
            ++walked;
            if (combo->currentIndex() < 0 || combo->currentText().isEmpty()) {
                blank << QStringLiteral("%1 (index %2 of %3)")
                             .arg(combo->objectName())
                             .arg(combo->currentIndex())
                             .arg(combo->count());
            }
        }
        QVERIFY2(walked > 25, qPrintable(QString::number(walked)));
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestChoicesE2e)
#include "tst_choices_e2e.moc"
