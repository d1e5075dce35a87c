/*
 * Checks two helpers for other tests: RecordingNotifier, which answers Notifier::question without
 * a user and keeps the messages, and TempAppDir, which redirects AppPaths::appDir. Both work from
 * construction to destruction, so the inner scopes below are what makes the restoring visible.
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
        // Queued answers are used up first: the first question gets Yes, the second falls back to
        // the recorder's own No.
        rec.queueAnswer(Notifier::Yes);
        QCOMPARE(Notifier::question(nullptr, "t", "first"), Notifier::Yes);
        QCOMPARE(Notifier::question(nullptr, "t", "second"), Notifier::No);
        QCOMPARE(rec.messages().size(), 2);
        QCOMPARE(rec.messages().at(0).text, QString("first"));
        QCOMPARE(rec.messages().at(1).kind, Notifier::Question);
    }
    // A recorder inside another hands the messages back to the outer one
    // when it goes.
    void nestedRecorderRestoresTheOuter()
    {
        RecordingNotifier outer(Notifier::Yes);
        {
            RecordingNotifier inner(Notifier::No);
            QCOMPARE(Notifier::question(nullptr, "t", "inner"), Notifier::No);
            QCOMPARE(inner.messages().size(), 1);
        }
        QCOMPARE(Notifier::question(nullptr, "t", "outer"), Notifier::Yes);
        // One message, not two: what the inner recorder took is not passed on.
        QCOMPARE(outer.messages().size(), 1);
        QCOMPARE(outer.messages().at(0).text, QString("outer"));
    }
    void tempAppDirOverridesAndRestores()
    {
        // Read before the override exists, as the value to return to.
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
