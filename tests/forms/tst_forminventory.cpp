// The complete main window form: its whole inventory of named objects by
// class, its spacers, every text it translates, the start pages of its
// stacks and every binding by name that the main window relies on.
#include "FormCheck.h"
#include "FormInventory.h"
#include "FormProbe.h"
#include "ui_MainGUI.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

using namespace FormCheck;
using namespace FormInventory;

class TestFormInventory : public QObject
{
    Q_OBJECT

private:
    FormFixture *f = nullptr;

private slots:
    void initTestCase() { f = new FormFixture; }
    void cleanupTestCase() { delete f; }

    // The inventory lists every object once, and the form holds exactly the
    // objects of the inventory, each under a name of its own.
    void inventoryComplete()
    {
        QStringList expected = names(allObjects());
        QCOMPARE(expected.size(), 842);
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), expected.size());

        const QMultiMap<QString, QObject *> named = FormProbe::namedObjects(f->host);
        QStringList found = named.keys();
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void exactClasses_data()
    {
        ObjectTable::columns();
        ObjectTable::rows(allObjects());
    }

    void exactClasses() { ObjectTable::verifyRow(*f); }

    void classCounts_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("count");
        const QList<QPair<const char *, int>> counts
            = {{"QLabel", 239},     {"QToolButton", 41},    {"QComboBox", 36},
               {"QSpinBox", 34},    {"QDoubleSpinBox", 34}, {"mQToolButton", 33},
               {"QGroupBox", 33},   {"QFrame", 32},         {"QPushButton", 29},
               {"QWidget", 28},     {"QCheckBox", 20},      {"QRadioButton", 12},
               {"QLineEdit", 7},    {"QTblWidget", 6},      {"QSlider", 5},
               {"QCustomPlot", 5},  {"TabBarForm", 4},      {"QStackedWidget", 3},
               {"QTableWidget", 2}, {"SpinBoxForm", 1},     {"CarInfoForm", 1},
               {"QScrollArea", 1},  {"QProgressBar", 1},    {"QHBoxLayout", 126},
               {"QGridLayout", 67}, {"QVBoxLayout", 42}};
        for (const auto &c : counts)
            QTest::newRow(c.first) << QString::fromLatin1(c.first) << c.second;
    }

    void classCounts()
    {
        QFETCH(QString, cls);
        QFETCH(int, count);
        QCOMPARE(countOfClass(f->host, cls), count);
    }

    void widgetsAndLayouts()
    {
        int widgets = 0;
        int layouts = 0;
        for (QObject *o : FormProbe::namedObjects(f->host)) {
            widgets += o->isWidgetType() ? 1 : 0;
            layouts += qobject_cast<QLayout *>(o) ? 1 : 0;
        }
        QCOMPARE(widgets, 607);
        QCOMPARE(layouts, 235);
    }

    void spacerCount() { QCOMPARE(FormProbe::spacers(FormProbe::layouts(f->host)).size(), 134); }

    // Every translatable text is asked for once per build, in the context
    // "MainGUI", never with an empty source or a disambiguation.
    void translateCalls()
    {
        QCOMPARE(f->calls.size(), 684);
        for (const RecordingTranslator::Call &c : f->calls) {
            QVERIFY2(!c.source.isEmpty(), "empty source text");
            QVERIFY2(c.disambiguation.isEmpty(), qPrintable(c.source));
        }
    }

    // The four texts besides captions that go through the translation.
    void translatedNonCaptions()
    {
        const QString times = QStringLiteral("font: 12pt \"Times New Roman\";");
        for (const char *n : {"m_INJ4_Correct", "m_INJ7_Correct"}) {
            auto *w = qobject_cast<QWidget *>(f->object(QLatin1String(n), true));
            QVERIFY(w);
            QCOMPARE(w->styleSheet(), f->marking->marked(times));
        }
        auto *slider = qobject_cast<QSlider *>(f->object(QStringLiteral("m_O2emul_Value"), true));
        QVERIFY(slider);
        QCOMPARE(slider->toolTip(), f->marking->marked(QStringLiteral("0")));
        auto *simulation
            = qobject_cast<QComboBox *>(f->object(QStringLiteral("m_InjSimType"), true));
        QVERIFY(simulation);
        QCOMPARE(simulation->currentIndex(), 0);
        QCOMPARE(simulation->currentText(), f->marking->marked(QStringLiteral("标准")));
        // The voltage field is set to an empty text, which is not translated.
        for (bool marked : {false, true}) {
            auto *field = qobject_cast<QLineEdit *>(f->object(QStringLiteral("m_Inj_Vot"), marked));
            QVERIFY(field);
            QVERIFY(field->text().isEmpty());
        }
    }

    // No spin box reports values while the user types, so a number typed
    // digit by digit never reaches the ECU one digit at a time.
    void spinBoxesReportFinishedEdits()
    {
        int boxes = 0;
        for (QObject *o : FormProbe::namedObjects(f->host)) {
            if (auto *box = qobject_cast<QAbstractSpinBox *>(o)) {
                ++boxes;
                QVERIFY2(!box->keyboardTracking(), qPrintable(box->objectName()));
            }
        }
        QCOMPARE(boxes, 68);
    }

    // No group box shows a title.
    void groupBoxTitles()
    {
        int boxes = 0;
        for (QObject *o : FormProbe::namedObjects(f->markedHost)) {
            if (auto *g = qobject_cast<QGroupBox *>(o)) {
                ++boxes;
                QVERIFY2(g->title().isEmpty(), qPrintable(g->objectName()));
            }
        }
        QCOMPARE(boxes, 33);
    }

    void stacks_data()
    {
        StackTable::columns();
        QTest::newRow("main pages")
            << "MainTab"
            << QStringList {"Parameter", "page", "tab_13", "MAPCalibration", "Diagnosis", "Scope"}
            << 0;
        QTest::newRow("parameter pages")
            << "tabWidget" << QStringList {"tab_4", "tab_5", "tab_6", "tab_7", "tab_8", "tab_9"}
            << 3;
        QTest::newRow("correction pages")
            << "tabWidget_2"
            << QStringList {"tab_14", "tab_15", "tab_16", "tab_17", "page_2", "railPressTab"} << 0;
    }

    // Page order and start page of every stack, also with a translation.
    void stacks() { StackTable::verifyRow(*f); }

    void comboStartIndexes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("current");
        QTest::newRow("read petrol faults") << "m_OBDFaultGetEN_Com" << 1;
        QTest::newRow("data stream") << "m_OBDO2read_Con" << 0;
    }

    void comboStartIndexes()
    {
        QFETCH(QString, name);
        QFETCH(int, current);
        for (bool marked : {false, true}) {
            auto *box = qobject_cast<QComboBox *>(f->object(name, marked));
            QVERIFY(box);
            QCOMPARE(box->currentIndex(), current);
        }
    }

    void bindings_data()
    {
        BindingTable::columns();
        for (const Binding &b : boundSignals()) {
            const QByteArray slot = "on_" + b.object.toLatin1() + '_' + b.signal;
            QTest::newRow(slot.constData()) << b.object << b.signal;
        }
    }

    // The object exists once in the whole window (so the connect-by-name
    // finds it and no other) and has the signal its slot is named after.
    void bindings() { BindingTable::verifyRow(*f); }

    void bindingsListedOnce()
    {
        QSet<QByteArray> seen;
        for (const Binding &b : boundSignals()) {
            const QByteArray slot = "on_" + b.object.toLatin1() + '_' + b.signal;
            QVERIFY2(!seen.contains(slot), slot.constData());
            seen.insert(slot);
        }
    }
};

QTEST_MAIN(TestFormInventory)
#include "tst_forminventory.moc"
