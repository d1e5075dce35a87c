/*
 * Checks two helpers the other tests can lean on: a recording notifier that answers from its queue
 * before falling back on its default, and a temporary folder that replaces the application folder
 * while it lives.
 */
#include "AppPaths.h"
#include "Notifier.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

class TestNotifier : public QObject
{
    Q_OBJECT
private slots:
    void recordsAndAnswers()
    {
        RecordingNotifier rec(Notifier::No);
        rec.queueAnswer(Notifier::Yes);
        QCOMPARE(Notifier::question(nullptr, "t", "first"), Notifier::Yes);
        QCOMPARE(Notifier::question(nullptr, "t", "second"), Notifier::No);
        QCOMPARE(rec.messages().size(), 2);
        QCOMPARE(rec.messages().at(0).text, QString("first"));
        QCOMPARE(rec.messages().at(1).kind, Notifier::Question);
    }
    void tempAppDirOverridesAndRestores()
    {
        // Read before the inner block, because the override lasts only until dir is destroyed at
        // the closing brace.
        const QString exeDir = QCoreApplication::applicationDirPath();
        {
            TempAppDir dir;
            QVERIFY(dir.isValid());
            QCOMPARE(AppPaths::appDir(), QDir::cleanPath(dir.path()));
            QVERIFY(dir.writeFile("a/b.ini", "x=1\n"));
            QVERIFY(QFile::exists(dir.path() + "/a/b.ini"));
        }
        QCOMPARE(AppPaths::appDir(), exeDir);
    }
};

QTEST_GUILESS_MAIN(TestNotifier)
#include "tst_notifier.moc"
