// Parameter sets and the factory reset from the window, against the
// simulated ECU: what reaches the ECU's memory, which files are written,
// which questions, messages and progress windows appear.

#include "FileDialogAnswer.h"
#include "ModalAnswer.h"
#include "processDisplay.h"
#include "tst_paramsets_common.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray fileContent(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

#define SAVE(name)                                                                                 \
    do {                                                                                           \
        const QString why = save(name);                                                            \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)

class TestParamSets : public QObject
{
    Q_OBJECT

    SetWindow m_s;
    std::unique_ptr<QTemporaryDir> m_files;

    MainGUI *w() const { return m_s.window(); }
    CCPAgreement *ccp() const { return m_s.ccp(); }
    Ui::MainGUI *ui() const { return m_s.ui(); }
    RecordingEcu *ecu() const { return m_s.ecu(); }
    RecordingNotifier &notifier() { return m_s.notifier(); }
    QString file(const QString &name) const { return m_files->filePath(name); }
    QMap<QString, QByteArray> setMemory() const { return m_s.setMemory(*ecu()); }
    bool settle() { return m_s.settle(); }
    static QStringList differing(const QMap<QString, QByteArray> &a,
                                 const QMap<QString, QByteArray> &b)
    {
        return SetWindow::differing(a, b);
    }

    // Saves through the button and its dialog; says what went wrong.
    QString save(const QString &typed)
    {
        ModalAnswer answer([this] { return MainGUITestAccess::setSaveDialog(*w()); },
                           [typed](QWidget *dialog) {
                               auto *files = static_cast<QFileDialog *>(dialog);
                               if (files->acceptMode() != QFileDialog::AcceptSave
                                   || files->windowTitle() != QStringLiteral("保存")
                                   || files->nameFilters() != QStringList("set files (*.set)"))
                                   return QStringLiteral("not the save dialog of a set");
                               return chooseFile(files, typed);
                           });
        ui()->l_SaveParameter_btn->click();
        return answer.done() ? QString() : answer.failure();
    }
    void load(const QString &path)
    {
        ui()->l_LoadParameter_btn->click();
        QFileDialog *dialog = MainGUITestAccess::setFileDialog(*w());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_s.start(), qPrintable(m_s.errorString()));
        QVERIFY(m_s.setVariables().size() > 150);
    }
    void cleanupTestCase() { m_s.stop(); }
    void init()
    {
        m_files = std::make_unique<QTemporaryDir>();
        QVERIFY(settle());
        notifier().clear();
    }

    void saveChangeLoadRestoresTheEcu()
    {
        const QMap<QString, QByteArray> before = setMemory();
        const qint32 savedSpeed = ccp()->getVarValue("Eng_Speed_Min_C");
        const qint32 savedPoint = ccp()->getVarValue("Gas_Press_Set_C");
        SAVE(file("car.set"));
        QVERIFY(QFile::exists(file("car.set")));
        QVERIFY(notifier().messages().isEmpty());

        // The installer changes some settings; they reach the ECU.
        ccp()->writeVarValue("Eng_Speed_Min_C", 1234);
        ccp()->writeVarValue("Gas_Press_Set_C", 99);
        ccp()->writeVarValue("Press_Gain_x", 3, 1, 77);
        ccp()->writeVarValue("INJ3_Correct", 140);
        QVERIFY(settle());
        QCOMPARE(ecu()->variableValue("Eng_Speed_Min_C"), 1234u);
        QCOMPARE(differing(before, setMemory()).size(), 4);
        MainGUITestAccess::showWorkPoint(*w(), 0.99);

        load(file("car.set"));
        QPointer<processDisplay> progress = MainGUITestAccess::procDisplay(*w());
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QString("载入设定中"));
        // The mirror holds the set at once, before the ECU has it.
        QCOMPARE(ccp()->getVarValue("Eng_Speed_Min_C"), savedSpeed);
        QCOMPARE(ecu()->variableValue("Eng_Speed_Min_C"), 1234u);
        // The pages show it at once too (within the box's range).
        const QDoubleSpinBox *point = ui()->m_PressureWork_Spin;
        QCOMPARE(point->value(), qBound(point->minimum(), savedPoint / 100.0, point->maximum()));
        QVERIFY(settle());
        QVERIFY(progress.isNull());
        QCOMPARE(differing(before, setMemory()), QStringList());
        QVERIFY(notifier().messages().isEmpty());
    }

    // The name typed in the save dialog, and the file the set goes to.
    void saveName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("with .set") << "a.set"
                                   << "a.set";
        QTest::newRow("no suffix") << "a"
                                   << "a.set";
        QTest::newRow("ending in a dot") << "a."
                                         << "a.set";
        QTest::newRow("a suffix of its own") << "a.v2"
                                             << "a.v2";
        QTest::newRow("capital suffix") << "a.SET"
                                        << "a.SET";
        QTest::newRow("dots in the folder only") << "v1.2/a"
                                                 << "v1.2/a.set";
    }
    void saveName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QVERIFY(QDir(m_files->path()).mkpath("v1.2"));
        SAVE(file(typed));
        QVERIFY(waitUntil([&] { return QFile::exists(file(saved)); }, 5000));
        if (typed != saved)
            QVERIFY(!QFile::exists(file(typed)));
        // What was saved loads back as a set.
        const int from = ecu()->cros.size();
        load(file(saved));
        QVERIFY(settle());
        QVERIFY(!m_s.writesSince(from).isEmpty());
        QVERIFY(notifier().messages().isEmpty());
    }

    void saveCancelledWritesNothing()
    {
        SAVE(QString());
        QVERIFY(QDir(m_files->path()).isEmpty());
        QVERIFY(notifier().messages().isEmpty());
    }

    void saveThatCannotBeWrittenIsReported()
    {
        // "a" typed where "a.set" is a folder: the window asks about
        // replacing it, and no set can be written in its place.
        QVERIFY(QDir(m_files->path()).mkdir("a.set"));
        notifier().queueAnswer(Notifier::Yes);
        SAVE(file("a"));
        const QList<Notifier::Message> &messages = notifier().messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).kind, Notifier::Question);
        QCOMPARE(messages.at(1).kind, Notifier::Warning);
        QVERIFY(messages.at(1).text.contains("a.set"));
        QVERIFY(QFileInfo(file("a.set")).isDir());
        QVERIFY(!QFile::exists(file("a")));
    }

    // "a" typed while "a.set" exists: the dialog asked about "a", so the
    // window asks about "a.set" before replacing it.
    void saveOverTheSuffixedName_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << int(Notifier::Yes) << true;
        QTest::newRow("no") << int(Notifier::No) << false;
    }
    void saveOverTheSuffixedName()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QFile old(file("a.set"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older set");
        old.close();
        notifier().queueAnswer(Notifier::Button(answer));
        SAVE(file("a"));
        const QList<Notifier::Message> &messages = notifier().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().kind, Notifier::Question);
        QVERIFY(messages.first().text.contains("a.set"));
        QCOMPARE(fileContent(file("a.set")) != "an older set", replaced);
        QVERIFY(!QFile::exists(file("a")));
    }

    // A file that holds no set: a message, nothing written, no progress
    // window, and a user's write still on its way is kept.
    void loadThatFails_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a set") << QByteArray("hello, this is no parameter set\n") << true;
        // Base64 of "N:1\n" with filler bytes: a name no table has.
        QByteArray unknown;
        for (char c : QByteArray("No_Such_Variable:5\n"))
            unknown.append(c).append('\x5a');
        QTest::newRow("unknown names only") << unknown.toBase64() << true;
    }
    void loadThatFails()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = file("bad.set");
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const qint32 speed = ccp()->getVarValue("Eng_Speed_Max_C");
        const QMap<QString, QByteArray> before = setMemory();

        // The installer's change, queued but not yet sent.
        ccp()->writeVarValue("Eng_Speed_Max_C", speed + 100);
        ui()->l_LoadParameter_btn->click();
        QFileDialog *dialog = MainGUITestAccess::setFileDialog(*w());
        dialog->selectFile(path);
        // The dialog would refuse a missing file; the slot is what matters.
        QMetaObject::invokeMethod(dialog, "fileSelected", Q_ARG(QString, path));
        dialog->hide();

        QVERIFY(MainGUITestAccess::procDisplay(*w()).isNull());
        const QList<Notifier::Message> &messages = notifier().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().kind, Notifier::Warning);
        QVERIFY(messages.first().text.contains("bad.set"));
        QVERIFY(settle());
        QCOMPARE(qint32(ecu()->variableValue("Eng_Speed_Max_C")), speed + 100);
        QCOMPARE(differing(before, setMemory()), QStringList {"Eng_Speed_Max_C"});
        ccp()->writeVarValue("Eng_Speed_Max_C", speed);
    }

    void twoLoadsInARow()
    {
        SAVE(file("twice.set"));
        load(file("twice.set"));
        QPointer<processDisplay> first = MainGUITestAccess::procDisplay(*w());
        load(file("twice.set"));
        QPointer<processDisplay> second = MainGUITestAccess::procDisplay(*w());
        QVERIFY(first);
        QVERIFY(second);
        QVERIFY(first != second);
        // Each window goes when the queue is through.
        QVERIFY(settle());
        QVERIFY(waitUntil([&] { return first.isNull() && second.isNull(); }, 5000));
    }

    // The factory set by fuel type and the hardware family of HardwareVer_C,
    // as the ECU reads it: the same values that set gives the simulated ECU
    // when loaded into it directly.
    // The restore of the pressure curve starts it; its first tick shows the
    // advanced parameters again, as the ECU holds them, and stops it.
    void loadParamTimerIsASingleShot()
    {
        QTimer *timer = MainGUITestAccess::timer(*w(), "m_loadParamTimer");
        QVERIFY(timer);
        const int ratio = ccp()->getVarValue("Inj_Muli_Ritio_C") == 40 ? 41 : 40;
        ccp()->writeVarValue("Inj_Muli_Ritio_C", ratio);
        QVERIFY(settle());
        {
            MainGUI::ProgramSet before(w());
            ui()->m_ParainjMuliRitioC->setValue(ratio + 10);
        }
        timer->start();
        QVERIFY(waitUntil([timer] { return !timer->isActive(); }, 2000));
        QCOMPARE(ui()->m_ParainjMuliRitioC->value(), ratio);
        QCOMPARE(ccp()->getVarValue("Inj_Muli_Ritio_C"), ratio);
    }
};

QTEST_MAIN(TestParamSets)
#include "tst_paramsets.moc"
