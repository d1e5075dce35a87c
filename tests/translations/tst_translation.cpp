// The translations as the program gets them: the .qm files that the build
// puts into language/<code>/ beside the executable, and the .ts files they
// are made from; English in detail, every language for what all share.

#include "BtnForm.h"
#include "CCPAgreement.h"
#include "CCPTestW.h"
#include "CarInfoForm.h"
#include "CcpTestAccess.h"
#include "FormHost.h"
#include "GasDiaDlg.h"
#include "MapChangeValue.h"
#include "MapHeadChange.h"
#include "SecretCodeDlg.h"
#include "ShownTexts.h"
#include "TabBarForm.h"
#include "TestSupport.h"
#include "Update.h"
#include "ui_MainGUI.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The context and source together form the key that translate() looks up. The tests compare the
// other fields or use them to name an entry in a fault.
struct TsEntry
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
    // Where the parser stood once it had read the message's start tag, so a fault text can point
    // to the place in the .ts file.
    qint64 line = 0;
};

// Every message of a .ts file, in file order.
QList<TsEntry> readTs(const QString &path, QString *error)
{
    QList<TsEntry> entries;
    QFile file(path);
    // The error string is written on failure and left alone otherwise, so the caller has to pass
    // an empty one to be able to tell the two apart.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    // A context is named once, ahead of its messages, so the name is kept across loop turns and
    // copied into each entry.
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // This is a view into the reader's own data. It is compared before readElementText() moves
        // the reader on, and the else-if chain makes sure it is not used afterwards.
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            // readElementText() takes plain text only. A child element, such as a numerusform in a
            // translation, raises a parse error, which also ends the loop because atEnd() then
            // returns true.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh entry keeps the source or type of the previous message from
            // leaking into this one.
            entry = TsEntry();
            entry.context = context;
            entry.line = xml.lineNumber();
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            // The translation element completes an entry, as it follows the source in a message. A
            // message without that element adds nothing to the list.
            entries.append(entry);
        }
    }
    // Entries read before a parse error are still returned, so a list with content does not prove
    // success; loadLanguage() tests the error text first.
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// The %1, %2 ... markers of a text, sorted, so reordering is allowed.
QStringList markers(const QString &text)
{
    // The digits are matched greedily, so %12 is one marker and not %1 followed by a 2.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    // "%2 of %1" and "%1 of %2" both give %1, %2. Repeats are kept, so a text that uses %1 twice
    // differs from one that uses it once.
    found.sort();
    return found;
}

// The seven translations of the language menu (Chinese is the source).
const char *const kTranslations[] = {"LG_EN", "LG_SP", "LG_RU", "LG_FR", "LG_TU", "LG_IT", "LG_RA"};

QString tsFile(const QString &code)
{
    // The folder macro has to be a string literal, as it is joined to the next literal at compile
    // time.
    return QStringLiteral(GASECU_TS_DIR "/%1.ts").arg(code);
}

QString qmFile(const QString &code)
{
    // One arg() call fills both places: LG_FR ends in /LG_FR/LG_FR.qm.
    return QStringLiteral(GASECU_QM_DIR "/%1/%1.qm").arg(code);
}

void addLanguageRows()
{
    // The column has to exist before the first row is added, and the tests fetch it by this name.
    QTest::addColumn<QString>("code");
    for (const char *code : kTranslations)
        QTest::newRow(code) << QString::fromLatin1(code);
}

} // namespace

// QtTest runs the private slots in the order declared, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data supplies the rows for the test of the same name.
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void qmSitsWhereTheProgramLooks_data();
    void qmSitsWhereTheProgramLooks();
    void sampleTexts_data();
    void sampleTexts();
    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void qmHoldsEveryEntry_data();
    void qmHoldsEveryEntry();
    void windowsShowNoSourceText_data();
    void windowsShowNoSourceText();
    void hiddenMapTabsStayHidden();

private:
    // The language's .ts entries and its built file, or a failure naming
    // what is missing.
    bool loadLanguage(const QString &code, QList<TsEntry> *entries, QTranslator *qm,
                      QString *error);

    // Holds English and stays installed for the whole run, except while windowsShowNoSourceText()
    // swaps it for the language under test.
    QTranslator m_translator;
};

// Either output may be null, which skips that half of the work. The error string must be empty on
// entry, because a leftover text would be taken for a failure of readTs().
bool TestTranslation::loadLanguage(const QString &code, QList<TsEntry> *entries, QTranslator *qm,
                                   QString *error)
{
    if (!QFile::exists(tsFile(code))) {
        *error = QStringLiteral("%1: the translation is missing (%2)").arg(code, tsFile(code));
        return false;
    }
    if (entries) {
        *entries = readTs(tsFile(code), error);
        // An empty list counts as a failure; otherwise the loops over the entries would pass
        // without having checked anything.
        if (!error->isEmpty() || entries->isEmpty()) {
            *error = QStringLiteral("%1: %2").arg(
                code, error->isEmpty() ? QStringLiteral("no entries") : *error);
            return false;
        }
    }
    if (qm && !qm->load(qmFile(code))) {
        *error = QStringLiteral("%1: cannot load %2").arg(code, qmFile(code));
        return false;
    }
    return true;
}

void TestTranslation::initTestCase()
{
    // If a check fails here, QtTest runs none of the test functions, so they can rely on English
    // being loaded.
    QVERIFY2(m_translator.load(QStringLiteral(GASECU_LG_EN_QM)), GASECU_LG_EN_QM);
    QVERIFY(!m_translator.isEmpty());
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestTranslation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestTranslation::qmSitsWhereTheProgramLooks_data()
{
    addLanguageRows();
}

// The program loads "<application directory>/language/<code>/<code>.qm"; the
// application directory is the executable's, the build's bin folder.
void TestTranslation::qmSitsWhereTheProgramLooks()
{
    QFETCH(QString, code);
    QVERIFY2(QFile::exists(tsFile(code)),
             qPrintable(code + QStringLiteral(": no ") + tsFile(code)));
    const QFileInfo qm(qmFile(code));
    QVERIFY2(qm.exists(), qPrintable(qm.filePath()));
    // Two levels above the file's folder: from bin/language/LG_EN the path leads back to bin.
    const QDir appDir(qm.absolutePath() + QStringLiteral("/../.."));
    // The path is resolved first, since dirName() gives the last component, which would otherwise
    // be ".." and not the folder's name.
    QCOMPARE(QDir(appDir.absolutePath()).dirName(), QStringLiteral("bin"));
    QCOMPARE(
        QStringLiteral("%1/language/%2/%2.qm").arg(QDir::cleanPath(appDir.absolutePath()), code),
        qm.absoluteFilePath());
    // The English file that initTestCase() loads must be this same one, so that the sample texts
    // are checked against the file the program uses.
    if (code == QLatin1String("LG_EN"))
        QCOMPARE(QFileInfo(QStringLiteral(GASECU_LG_EN_QM)).absoluteFilePath(),
                 qm.absoluteFilePath());
}

void TestTranslation::sampleTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");

    // The sources hold Chinese characters, so the literals are decoded as UTF-8, matching the
    // encoding sampleTexts() uses for the lookup.
    auto row = [](const char *tag, const char *context, const char *source, const char *english) {
        QTest::newRow(tag) << QString::fromUtf8(context) << QString::fromUtf8(source)
                           << QString::fromUtf8(english);
    };
    // The form: captions, combo items, tab captions.
    row("load button", "MainGUI", "载入设定", "Load settings");
    row("factory button", "MainGUI", "出厂设定", "Factory reset");
    row("live MAP", "MainGUI", "真空压力", "MAP");
    // The three inner blanks are part of the lookup key. The source has to match exactly, so other
    // spacing would find nothing.
    row("spaced caption", "MainGUI", "转   速", "Speed");
    row("fuel CNG", "MainGUI", "天然气", "CNG");
    row("fuel LPG", "MainGUI", "液化气", "LPG");
    row("cylinder item", "MainGUI", "8缸", "8 cylinders");
    row("MAP sensor", "MainGUI", "歧管压力传感器类型", "MAP sensor type");
    row("changeover heading", "MainGUI", "转为燃气设置", "Changeover to gas");
    row("reducer valve", "MainGUI", "减压器电磁阀", "Reducer valve");
    row("injector row", "MainGUI", "喷阀3", "Injector 3");
    row("shared item", "MainGUI", "标准", "Standard");
    row("hidden tab keeps its mark", "MainGUI", "--缸外喷射", "--Port injection");
    row("hidden tab with unit", "MainGUI", "--点火提前角(°CA)", "--Ign. advance (°CA)");
    row("main tab", "MainGUI", "示波器", "Oscilloscope");
    // Texts that must come back as they are.
    row("blanks kept", "MainGUI", " 0.00  ", " 0.00  ");
    row("tag with blank", "MainGUI", "B2 ", "B2 ");
    row("injector model", "MainGUI", "Zelvar 4  bar", "Zelvar 4  bar");
    row("style sheet", "MainGUI", "font: 12pt \"Times New Roman\";",
        "font: 12pt \"Times New Roman\";");
    row("brand", "MainGUI", "Quenby AUTOGAS", "Quenby AUTOGAS");
    row("shortcut", "SecretCodeDlg", "Return", "Return");
    row("undo key", "mapWidget", "Ctrl+Z", "Ctrl+Z");
    // Other windows and messages.
    row("update title", "Update", "固件升级", "Firmware update");
    row("download done", "CCPAgreement", "下载成功", "Download successful");
    row("unknown fault", "FaultTexts", "未知故障", "Unknown fault");
    row("line marker", "FirmwareFileReader", "固件文件第 %1 行校验和错误。",
        "Firmware file line %1: checksum error.");
    row("gas fault box", "GasDiaDlg", "压差故障", "MAP sensor fault");
    row("vehicle form", "CarInfoForm", "减压器", "Reducer");
    row("test window", "CCPTestW", "数值超出 %1 个字节的范围（最大 %2）。",
        "The value exceeds the range of %1 byte(s) (maximum %2).");
    row("fragment", "LatencyTweak", " 值", " value");
}

void TestTranslation::sampleTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // The translator is asked directly, without the fallback to the source text that tr() has. A
    // missing entry gives a null string, so even a text that stays as it is must really be in the
    // file.
    QCOMPARE(m_translator.translate(context.toUtf8().constData(), source.toUtf8().constData()),
             english);
}

void TestTranslation::everyEntryTranslated_data()
{
    addLanguageRows();
}

// Finished, not empty, translated, with the markers, the hidden-tab mark and
// no mnemonic ampersand that the source does not have.
void TestTranslation::everyEntryTranslated()
{
    QFETCH(QString, code);
    QList<TsEntry> entries;
    QString error;
    // The .qm is not asked for, so this test judges the .ts file alone.
    QVERIFY2(loadLanguage(code, &entries, nullptr, &error), qPrintable(error));
    // Faults are collected and reported together, so one run shows every bad entry of a language.
    QStringList faults;
    for (const TsEntry &e : qAsConst(entries)) {
        // The line number goes in first, then context and source in a single call. A %1 inside a
        // source text is therefore left as it stands and not filled by a later arg().
        const QString where
            = QStringLiteral("line %1 (%2) \"%3\": ").arg(e.line).arg(e.context, e.source);
        if (!e.type.isEmpty())
            faults.append(where + QStringLiteral("marked ") + e.type);
        if (e.translation.isEmpty())
            faults.append(where + QStringLiteral("empty"));
        if (hasHan(e.translation))
            faults.append(where + QStringLiteral("not translated: ") + e.translation);
        if (markers(e.translation) != markers(e.source))
            faults.append(where + QStringLiteral("markers differ: ") + e.translation);
        // Only the presence of the dashes is compared, not their place or number.
        if (e.translation.contains(QLatin1String("--")) != e.source.contains(QLatin1String("--")))
            faults.append(where + QStringLiteral("hidden-tab mark differs: ") + e.translation);
        // In a caption Qt takes a single ampersand as the mark of a shortcut letter and does not
        // show it, so an extra one would change both text and keys.
        if (e.translation.count(QLatin1Char('&')) != e.source.count(QLatin1Char('&')))
            faults.append(where + QStringLiteral("ampersand differs: ") + e.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslation::qmHoldsEveryEntry_data()
{
    addLanguageRows();
}

// The built file is the current .ts: every entry comes out as written there.
void TestTranslation::qmHoldsEveryEntry()
{
    QFETCH(QString, code);
    QList<TsEntry> entries;
    QTranslator qm;
    QString error;
    QVERIFY2(loadLanguage(code, &entries, &qm, &error), qPrintable(error));
    QStringList faults;
    for (const TsEntry &e : qAsConst(entries)) {
        // A missing entry gives a null string, which compares equal to an empty translation;
        // everyEntryTranslated() is the test that reports empty ones.
        const QString got
            = qm.translate(e.context.toUtf8().constData(), e.source.toUtf8().constData());
        if (got != e.translation)
            faults.append(QStringLiteral("(%1) \"%2\" gives \"%3\", the .ts says \"%4\"")
                              .arg(e.context, e.source, got, e.translation));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslation::windowsShowNoSourceText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    for (const char *code : kTranslations) {
        // Each name needs a branch in windowsShowNoSourceText(). Seven languages and eight windows
        // make 56 rows, named like "LG_FR Update".
        for (const char *name : {"MainGUI", "CCPTestW", "Update", "CarInfoForm", "GasDiaDlg",
                                 "MapChangeValue", "MapHeadChange", "SecretCodeDlg"})
            QTest::addRow("%s %s", code, name)
                << QString::fromLatin1(code) << QString::fromLatin1(name);
    }
}

// With a translation installed (alone), no Chinese text is left anywhere in
// the program's windows, on hidden pages and in combo lists either.
void TestTranslation::windowsShowNoSourceText()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    // Declared before the guard, so it is destroyed after the guard has uninstalled it.
    QTranslator qm;
    QString error;
    QVERIFY2(loadLanguage(code, nullptr, &qm, &error), qPrintable(error));
    // English has to go, because Qt asks the remaining translators when one has no entry. An
    // English text would then hide the gap, whereas now the Chinese source shows through and is
    // found.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&qm);
    // A failing QVERIFY2 returns from the function at once. The guard still puts English back,
    // which later rows and hiddenMapTabsStayHidden() need.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&qm);
        QCoreApplication::installTranslator(&m_translator);
    });
    TempAppDir app;
    CcpTestAccess::resetRunCounters();
    // Declared before the window, so the window that received this raw pointer is destroyed first.
    std::unique_ptr<CCPAgreement> ccp(CcpTestAccess::newIdleLink());

    // The windows are built after the language was installed, so their texts are looked up in it.
    // They get no parent, which leaves this pointer as their only owner.
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("MainGUI"))
        w.reset(new FormHost);
    else if (window == QLatin1String("CCPTestW"))
        w.reset(new CCPTestW(nullptr, ccp.get()));
    else if (window == QLatin1String("Update"))
        w.reset(new Update(nullptr, ccp.get()));
    else if (window == QLatin1String("CarInfoForm"))
        w.reset(new CarInfoForm);
    else if (window == QLatin1String("GasDiaDlg"))
        w.reset(new GasDiaDlg(nullptr, ccp.get()));
    else if (window == QLatin1String("MapChangeValue"))
        w.reset(new MapChangeValue(nullptr));
    else if (window == QLatin1String("MapHeadChange"))
        w.reset(new MapHeadChange(nullptr, ccp.get(), 0));
    else if (window == QLatin1String("SecretCodeDlg"))
        w.reset(new SecretCodeDlg(nullptr, ccp.get(), 0));
    // Fails for a window name that matched none of the branches.
    QVERIFY(w);

    const QStringList texts = shownTexts(w.get());
    // Without any collected text the search for Chinese would pass while proving nothing.
    QVERIFY(!texts.isEmpty());
    const QStringList chinese = withHan(texts);
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

// The translated captions still start the same map tabs hidden, and a tab
// shows its caption without the mark.
void TestTranslation::hiddenMapTabsStayHidden()
{
    FormHost host;
    TabBarForm *bar = host.ui()->tabBar_3;
    // The checks below go by index, so a tab added or removed shows up here first.
    QCOMPARE(bar->count(), 13);
    QList<int> hidden;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            hidden.append(i);
    }
    // Indexes count from 0. Tab 5 stays visible between hidden neighbours, so the hidden tabs are
    // not one unbroken run.
    QCOMPARE(hidden, QList<int>({1, 2, 3, 4, 6, 7}));
    // The English entry reads "--Port injection"; the button must show it without the dashes,
    // although the tab is hidden.
    QCOMPARE(bar->tabButton(1)->text(), QStringLiteral("Port injection"));
    QCOMPARE(bar->tabButton(0)->text(), QStringLiteral("Gas/petrol ratio"));
}

// The windows need a full application object, which this macro creates. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
