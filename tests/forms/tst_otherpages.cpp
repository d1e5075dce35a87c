// The main window's form, third part: the OBD settings and vehicle
// information pages, the automatic calibration and correction-curve pages,
// the calibration-map, diagnosis and oscilloscope pages.
#include "BtnForm.h"
#include "CarInfoForm.h"
#include "FormCheck.h"
#include "FormInventory.h"
#include "FormProbe.h"
#include "TabBarForm.h"
#include "ui_MainGUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace FormCheck;
using namespace FormInventory;

namespace {

// Equals 2^24 - 1, Qt's own limit for a widget's width or height, so a side set to it in a
// maximumSize row is left without a limit. QSize(150, Max) caps the width at 150 and leaves the
// height free.
const int Max = 16777215;
// Expected sheet of groupBox_3, groupBox_4, m_StopCalGroupBox and widget_2. m_OthSetGroupBox_4
// expects the same text with a colour line appended, while m_OilDisGroupBox has a radius of 8px
// instead of 10px and therefore spells out its own literal in properties_data().
const char *const Panel
    = "QGroupBox{border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}";
// Compared with QCOMPARE against styleSheet() of both fault tables, so the text has to match the
// form character by character, down to the spacing and the last semicolon.
const char *const FaultTableStyle
    = "border-bottom-width: 0.5px;border-style: outset;border-color: rgb(229,229,229);";

// A host with slots standing for some of the handlers of these pages.
class BindingHost : public FormHost
{
    Q_OBJECT
public:
    // The form is built from this body and not inside the base constructor. While a base
    // constructor runs, the virtual metaObject() still answers for the base class, so binding by
    // name at that moment would miss the slots declared below. The list of calls is already
    // constructed when the body starts, so a slot that runs during the build can append to it.
    BindingHost() : FormHost(QString(), false) { build(); }
    // One entry per slot run, in the order of the runs, made of a short tag and the arguments
    // received. bindByName() compares the whole list, so an extra, missing or reordered call fails
    // there; it clears the list between its phases.
    QStringList calls;

public slots:
    // Both overloads are bound by name. The signal clicked(bool) has a default argument, which
    // makes Qt list it as clicked() as well, and each slot pairs with the signature that equals
    // its own. One click therefore adds two entries, "ENC" and "ENC 1" when the box becomes
    // checked.
    void on_m_gasDiaENC_Cek_clicked() { calls.append(QStringLiteral("ENC")); }
    void on_m_gasDiaENC_Cek_clicked(bool c) { calls.append(QStringLiteral("ENC %1").arg(c)); }
    // Bound to a signal that follows the index itself, so a change made from code arrives here as
    // well as one made by the user. Setting the index the box already has sends nothing.
    void on_m_OBDFaultGetEN_Com_currentIndexChanged(int i)
    {
        calls.append(QStringLiteral("FaultGet %1").arg(i));
    }
    void on_m_OBDO2read_Con_currentIndexChanged(int i)
    {
        calls.append(QStringLiteral("O2read %1").arg(i));
    }
    // The counterpart of the two slots above: activated is sent for a choice made by the user and
    // not for setCurrentIndex(). The slot is here so that bindByName() can show that it stays out
    // of the log.
    void on_m_OBDFailDiagnosisEN_Com_activated(int i)
    {
        calls.append(QStringLiteral("FailDiagnosis %1").arg(i));
    }
    // Takes an int because this box is an integer spin box; the adaptive limits next to it on the
    // page report valueChanged(double) instead, as bindings_data() lists.
    void on_m_OBD_Speed_C_valueChanged(int v)
    {
        calls.append(QStringLiteral("OBD speed %1").arg(v));
    }
    void on_m_SpeedCrec_Tab_cellActivated(int r, int c)
    {
        calls.append(QStringLiteral("speed table %1,%2").arg(r).arg(c));
    }
    // The bool is the button's new state and is logged as a digit, so a click that switches the
    // button on gives "rail manual 1".
    void on_railPressManulBtn_clicked(bool c)
    {
        calls.append(QStringLiteral("rail manual %1").arg(c));
    }
    void on_m_scopStartorStop_clicked(bool c) { calls.append(QStringLiteral("scope %1").arg(c)); }
    void on_m_Map0Left_Btn_clicked() { calls.append(QStringLiteral("undo")); }
    void on_chk_clicked(bool c) { calls.append(QStringLiteral("chk %1").arg(c)); }
    void on_injBtn_9_clicked() { calls.append(QStringLiteral("reducer test")); }
};

} // namespace

// Most tests come in pairs: a function ending in _data fills a table, and the function of the same
// name runs once for each row. The rows state what the form should contain, and the included
// helper tables do the comparing for many of them. The reading tests share one fixture, while the
// tests that click, step or show a hidden tab build a host of their own, so the shared form keeps
// its start state whatever order the tests run in.
class TestOtherPages : public QObject
{
    Q_OBJECT

private:
    // Owned by this object: made once in initTestCase(), used by the tests and deleted in
    // cleanupTestCase(). A test that altered the form behind it would change what later tests see.
    FormFixture *f = nullptr;

private slots:
    // Qt Test calls this before the first test. The default locale has to be set before the
    // fixture is built, because widgets take the default locale when they are created and spin
    // boxes use it to write their numbers. Swapping the two lines would let the machine's settings
    // decide the decimal sign.
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        f = new FormFixture;
    }
    void cleanupTestCase() { delete f; }

    // The lists are looped over as one braced list, which compiles only while the seven functions
    // return the same type. A list added here needs its own row in pagesComplete_data() too, since
    // the two tables are kept separately.
    void objectsExist_data()
    {
        ObjectTable::columns();
        for (const auto &list :
             {obdPageObjects(), vehicleInfoPageObjects(), calibrationPageObjects(),
              curvesPageObjects(), mapPageObjects(), diagnosisPageObjects(), scopePageObjects()})
            ObjectTable::rows(list);
    }

    // The fixture is the only argument, so the helper has to take the current row's values from Qt
    // Test itself. The other one-line tests that call verifyRow work the same way, and each
    // depends on the columns() call in its _data function.
    void objectsExist() { ObjectTable::verifyRow(*f); }

    // The rows follow the order of the lists in objectsExist_data() and tie each list to the
    // object name of its page. The values are streamed in the order of the declared columns. A
    // plain literal such as "tab_8" is stored as a QString, so a column that receives one has to
    // be of that type.
    void pagesComplete_data()
    {
        PartTable::columns();
        QTest::newRow("OBD settings") << "tab_8" << names(obdPageObjects()) << 13;
        QTest::newRow("vehicle information") << "tab_9" << names(vehicleInfoPageObjects()) << 1;
        QTest::newRow("automatic calibration") << "page" << names(calibrationPageObjects()) << 2;
        QTest::newRow("correction curves") << "tab_13" << names(curvesPageObjects()) << 6;
        QTest::newRow("calibration maps") << "MAPCalibration" << names(mapPageObjects()) << 0;
        QTest::newRow("diagnosis") << "Diagnosis" << names(diagnosisPageObjects()) << 3;
        QTest::newRow("oscilloscope") << "Scope" << names(scopePageObjects()) << 0;
    }

    void pagesComplete() { PartTable::verifyRow(*f); }

    // The six pages stand in the same order as in the "correction tab bar after its pages" row of
    // creationOrder_data(), and the tabBar_2 row of tabBars_data() has six captions. Nothing links
    // these tables, so a page added or moved has to be changed in each of them.
    void stacks_data()
    {
        StackTable::columns();
        QTest::newRow("correction pages")
            << "tabWidget_2"
            << QStringList {"tab_14", "tab_15", "tab_16", "tab_17", "page_2", "railPressTab"} << 0;
    }

    void stacks() { StackTable::verifyRow(*f); }

    // Each add() names an object, one of its Qt properties and the value expected there.
    // Enumerations and flags are converted to int first, so frame shapes, alignments and
    // orientations are all written as plain numbers. The rows are independent of each other, and
    // their grouping by page is only for the reader.
    void properties_data()
    {
        using PropertyTable::add;
        // Has to come before the first add(): Qt Test needs the columns of a table declared before
        // rows are put into it. The same holds for the other _data functions.
        PropertyTable::columns();
        using P = QSizePolicy;
        const QString panel = QString::fromLatin1(Panel);
        // Sheet shared by the thicker separators of several pages. line_15 and line_16 are checked
        // for a different value and do not use it.
        const QString line = QStringLiteral("border:2px solid #999999;");
        const int centre = int(Qt::AlignCenter);

        // OBD settings.
        add("groupBox_3", "minimumSize", QSize(500, 0));
        add("groupBox_3", "styleSheet", panel);
        add("label_25", "alignment", centre);
        add("line_15", "frameShape", int(QFrame::HLine));
        add("line_15", "frameShadow", int(QFrame::Sunken));
        add("line_15", "styleSheet", QString());
        for (const char *l : {"r_ShortTrim_txt_1", "r_LongTrim_txt_1", "r_ShortTrim_txt_2",
                              "r_LongTrim_txt_2", "r_OBD_MAP_S_txt"})
            add(l, "maximumSize", QSize(150, Max));
        for (const char *b : {"r_ShortTrim_Btn_1", "r_LongTrim_Btn_1", "r_ShortTrim_Btn_2",
                              "r_LongTrim_Btn_2", "r_OBD_MAP_S"})
            add(b, "autoRaise", true);
        add("m_OilDisGroupBox", "sizePolicy", policy(P::Expanding, P::Preferred));
        add("m_OilDisGroupBox", "maximumSize", QSize(Max, 1677215));
        add("m_OilDisGroupBox", "styleSheet",
            QStringLiteral("QGroupBox{border-radius:8px 8px 0 0;border:2px solid "
                           "#999999;background-color:#bbcae9;}"));
        add("label_5", "alignment", centre);
        add("line_14", "styleSheet", line);
        // Seven combo boxes and one spin box share the minimum width of 330, so a control added to
        // this column of inputs should join the list.
        for (const char *c : {"m_OBDFailDiagnosisEN_Com", "m_OBDAutoClearEn_Box",
                              "m_OBDAutoClearType_Box", "m_OBDFaultGetEN_Com", "m_OBDO2read_Con",
                              "m_OBDAutoAdaptiveEn_Box", "m_OBDEnabletime_Box", "m_OBD_Speed_C"})
            add(c, "minimumSize", QSize(330, 0));
        add("m_OBDAutoClearEn_Box", "sizeAdjustPolicy", int(QComboBox::AdjustToContents));
        for (const char *l : {"label_77", "label_78", "label_93"})
            add(l, "maximumSize", QSize(Max, 28));
        // Minimum and maximum width are both 100, which fixes the width of these five spin boxes.
        // The height stays free, with 0 as the minimum and Max as the maximum.
        for (const char *s :
             {"m_ParaOBD_Adaptive_Min_C", "m_ParaOBD_Adaptive_Max_C", "m_ParaOBD_Adaptive_Speed_C",
              "m_ParaOBD_Adaptive_MaxMin_C", "m_ParaOBD_Adaptive_Ct_C"}) {
            add(s, "minimumSize", QSize(100, 0));
            add(s, "maximumSize", QSize(100, Max));
        }
        add("m_ParaOBD_Adaptive_Speed_C", "layoutDirection", int(Qt::LeftToRight));
        add("m_OthSetGroupBox_4", "minimumSize", QSize(500, 0));
        add("m_OthSetGroupBox_4", "alignment", centre);
        add("m_OthSetGroupBox_4", "flat", true);
        // The panel sheet with a newline and a colour rule after it. The newline is part of the
        // expected text, so joining the two pieces on one line would no longer describe the same
        // sheet.
        add("m_OthSetGroupBox_4", "styleSheet",
            panel + QStringLiteral("\ncolor: rgb(255, 170, 0);"));
        add("label_70", "alignment", centre);
        add("line_23", "styleSheet", line);
        for (const char *e : {"DTC_AutoCleared_Code_1", "DTC_AutoCleared_Code_2"}) {
            add(e, "minimumSize", QSize(80, 0));
            add(e, "maximumSize", QSize(120, Max));
        }
        // Width and height are fixed at 30, and the caption is empty because the button shows a
        // picture. The icon size set here is also the size at which icons() draws and compares
        // that picture.
        for (const char *b : {"m_OBD_Clear_Speed_I", "m_OBD_Clear_Speed_A"}) {
            add(b, "minimumSize", QSize(30, 30));
            add(b, "maximumSize", QSize(30, 30));
            add(b, "iconSize", QSize(50, 50));
            add(b, "autoRaise", true);
            add(b, "text", QString());
        }
        // The slider starts at its minimum. A page step adds 10, so the first one leads from 5 to
        // 15, and the slider clamps at its ends: from 245 a page step stops at 250.
        add("m_OBD_Clear_Speed", "orientation", int(Qt::Horizontal));
        add("m_OBD_Clear_Speed", "minimum", 5);
        add("m_OBD_Clear_Speed", "maximum", 250);
        add("m_OBD_Clear_Speed", "pageStep", 10);
        add("m_OBD_Clear_Speed", "value", 5);
        add("m_OBD_Clear_Speed", "tickPosition", int(QSlider::TicksAbove));
        add("groupBox_4", "minimumSize", QSize(600, 270));
        add("groupBox_4", "maximumSize", QSize(Max, 800));
        add("groupBox_4", "styleSheet", panel);
        add("label_7", "alignment", centre);
        add("m_OilDiaClear_Btn", "maximumSize", QSize(100, 30));
        add("m_OilDiaClear_Btn", "layoutDirection", int(Qt::LeftToRight));
        add("line_16", "styleSheet", QString());
        add("carInfo", "minimumSize", QSize(500, 200));

        // Automatic calibration.
        add("m_StopCalGroupBox", "minimumSize", QSize(500, 0));
        add("m_StopCalGroupBox", "styleSheet", panel);
        for (const char *h : {"label_16", "label_122"}) {
            add(h, "alignment", centre);
            add(h, "maximumSize", QSize(Max, 1000));
        }
        for (const char *l : {"line_13", "line_27", "line_26"})
            add(l, "styleSheet", line);
        add("m_autoStartStop", "maximumSize", QSize(120, Max));
        for (const char *l : {"label_133", "label_47", "label_132"}) {
            add(l, "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
            add(l, "layoutDirection", int(Qt::LeftToRight));
        }
        // The range ends at 200 and not at 100, so the value is not a percentage: code that sets
        // 100 fills half of the bar.
        add("m_autoProgress", "minimum", 0);
        add("m_autoProgress", "maximum", 200);
        add("m_autoProgress", "value", 0);
        add("m_autoProgress", "sizePolicy", policy(P::Expanding, P::Preferred));
        for (const char *c : {"m_AutoCalistyleTypeC", "m_AutoCaliStrongTypeC"}) {
            add(c, "sizePolicy", policy(P::Fixed, P::Fixed));
            add(c, "minimumSize", QSize(200, 0));
            add(c, "maximumSize", QSize(200, Max));
        }
        // The start value 100 is the midpoint of 50 to 150. In the picture directly below the
        // slider the middle lies near x = 326 of 653, inside the green band that
        // calibrationScale() samples from 184 to 461.
        add("m_autoDialvalue", "orientation", int(Qt::Horizontal));
        add("m_autoDialvalue", "minimum", 50);
        add("m_autoDialvalue", "maximum", 150);
        add("m_autoDialvalue", "value", 100);
        add("m_autoDialvalue", "sizePolicy", policy(P::Expanding, P::Preferred));
        add("m_autoDialvalue", "maximumSize", QSize(Max, 35));
        add("r_CoolTmp_W_5", "minimumSize", QSize(0, 60));
        add("r_CoolTmp_W_5", "maximumSize", QSize(1960, Max));
        // The leading newline belongs to the expected sheet. Other sheets on these pages end with
        // one, so these strings should not be trimmed or tidied when they are edited.
        add("r_CoolTmp_W_5", "styleSheet",
            QStringLiteral("\nborder-image: url(:/images/autocalishow.png);"));
        for (const char *l : {"label_20", "label_21", "label_41"})
            add(l, "alignment", centre);

        // Correction curves.
        add("tabWidget_2", "sizePolicy", policy(P::Preferred, P::Minimum));
        add("tabWidget_2", "styleSheet",
            QStringLiteral("QGroupBox{ border-radius:10px 10px 0 0;border:2px solid #999999;}\n"));
        add("tabBar_2", "sizePolicy", policy(P::Preferred, P::Preferred));
        // Four rows for the settings panel of each correction page, taken from the shared page
        // list. A page added to correctionPages() is then covered here and in the other loops over
        // that list, with no names to copy.
        for (const CorrectionPage &c : correctionPages()) {
            const QString panelName = QLatin1String(c.panel);
            add(panelName, "sizePolicy", policy(P::Preferred, P::Minimum));
            add(panelName, "maximumSize", QSize(Max, 150));
            add(panelName, "title", QString());
            add(panelName, "styleSheet",
                QStringLiteral("QGroupBox{ border-radius:10px 10px 0 0;border:2px solid "
                               "#999999;background-color:#bbcae9;}\n"));
        }
        add("m_ParainjGasTotalGain1C", "sizePolicy", policy(P::Preferred, P::Preferred));
        add("m_ParaInj_Compensation_Time_C", "sizePolicy", policy(P::Preferred, P::Preferred));
        for (const char *b : {"m_SpeedCrecRst_Btn", "m_PulseCrecRst_Btn", "m_TempCrecRst_Btn",
                              "m_TempCrecRst_Btn_2"})
            add(b, "maximumSize", QSize(100, Max));
        // This button and railPressBtn reset their curves too, but unlike the four buttons above
        // they have no width limit, so they are kept out of that loop.
        add("m_PressureRstClose_Btn", "maximumSize", QSize(Max, Max));
        add("railPressBtn", "maximumSize", QSize(Max, Max));

        // Calibration maps.
        add("tabBar_3", "sizePolicy", policy(P::Preferred, P::Preferred));
        add("groupBox_11", "styleSheet", QString());
        add("groupBox_11", "title", QString());
        // With this on, the scroll area stretches its content to fill the visible part. Without
        // it, a widget placed there would keep its own size and leave the rest of the area bare.
        add("m_gasoilRatioArea", "widgetResizable", true);
        add("f_0", "frameShape", int(QFrame::NoFrame));
        add("f_0", "styleSheet", QString());
        for (const char *b : {"m_Map0Left_Btn", "m_Map0Right_Btn"}) {
            add(b, "sizePolicy", policy(P::Preferred, P::Preferred));
            add(b, "iconSize", QSize(32, 32));
            add(b, "autoRaise", true);
            add(b, "text", QString());
        }
        for (const char *b : {"m_Map0RstParamete_Btn", "m_mapChangeNtn", "spinB"})
            add(b, "sizePolicy", policy(P::Expanding, P::Preferred));
        // The start state matters to bindByName() as well: the first click unchecks the box, so
        // the slot receives false and logs "chk 0".
        add("chk", "checked", true);

        // Diagnosis.
        add("widget_2", "styleSheet", panel);
        add("m_GasDisGrpBox", "minimumSize", QSize(500, 240));
        add("m_GasDisGrpBox", "styleSheet", QString());
        add("groupBox_test", "minimumSize", QSize(500, 245));
        add("groupBox_test", "styleSheet", QString());
        add("label_22", "alignment", centre);
        add("label_108", "alignment", centre);
        add("line_18", "styleSheet", line);
        add("line", "styleSheet", line);
        add("m_gasDiaClear_Btn", "maximumSize", QSize(100, Max));
        add("frame_7", "frameShape", int(QFrame::StyledPanel));
        add("frame_7", "frameShadow", int(QFrame::Raised));
        add("frame_7", "styleSheet",
            QStringLiteral("QFrame{background-color: rgb(250, 250, 250);}"));
        for (const TestRow &r : testRows())
            add(QLatin1String(r.button), "maximumSize", QSize(150, Max));

        // Oscilloscope.
        add("m_scopStartorStop", "checkable", true);
        add("m_scopStartorStop", "checked", false);
    }

    void properties() { PropertyTable::verifyRow(*f); }

    // The object name serves both as the row's tag and as its value, so a failure report shows
    // directly which group box is concerned.
    void titles_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *g :
             {"groupBox_3", "m_OilDisGroupBox", "m_OthSetGroupBox_4", "groupBox_4",
              "m_StopCalGroupBox", "groupBox_11", "m_GasDisGrpBox", "groupBox_test"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }

    // Every group box here is given an empty title.
    void titles()
    {
        QFETCH(QString, name);
        // The second argument asks the fixture for the object of its marked form, where translated
        // texts carry a mark, as curveTables() shows for "0". The expected list has exactly one
        // entry, so a box for which no title at all was reported would fail as well.
        QCOMPARE(captionOf(f->object(name, true), Caption::Title), QStringList {QString()});
    }

    // The picture size is that of the file, not of the icon on the button: the first two are 64 by
    // 64 and are shown at 50 by 50, the other two are 256 by 256 and are shown at 32 by 32.
    void icons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("clear speed lower") << "m_OBD_Clear_Speed_I"
                                           << ":/images/Minussign.png" << QSize(64, 64);
        QTest::newRow("clear speed higher") << "m_OBD_Clear_Speed_A"
                                            << ":/images/plus.png" << QSize(64, 64);
        QTest::newRow("undo") << "m_Map0Left_Btn"
                              << ":/images/left_pressed.png" << QSize(256, 256);
        QTest::newRow("redo") << "m_Map0Right_Btn"
                              << ":/images/right_pressed.png" << QSize(256, 256);
    }

    void icons()
    {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QFETCH(QSize, pictureSize);
        // Checked before the picture is loaded. A missing resource gives a null image of size 0 by
        // 0, so without this line the failure would look like a wrong picture size.
        QVERIFY(QFile::exists(resource));
        const QImage picture(resource);
        QCOMPARE(picture.size(), pictureSize);
        QVERIFY(picture.hasAlphaChannel());
        auto *button = f->widget<QToolButton>(name);
        QVERIFY(button);
        // QIcon has no comparison operator, so the test draws the button's icon and a fresh icon
        // from the resource at the same size and compares the two images. Taking the size from the
        // button makes the comparison cover the picture as it is displayed.
        const QSize shown = button->iconSize();
        QCOMPARE(button->icon().pixmap(shown).toImage(), QIcon(resource).pixmap(shown).toImage());
    }

    // The scale behind the calibration slider: red, green and yellow bands
    // split where the labels below it sit.
    void calibrationScale()
    {
        const QImage scale(QStringLiteral(":/images/autocalishow.png"));
        QCOMPARE(scale.size(), QSize(653, 66));
        // A quarter of the height by integer division: 66 / 4 = 16. The samples are all taken
        // along this one row of pixels in the upper part of the picture.
        const int y = scale.height() / 4;
        // Returns the whole colour of a pixel in the sampled row, not a hue angle. The callers
        // test its red, green and blue parts against loose limits, so slight shading within a band
        // does not matter.
        auto hue = [&](int x) { return QColor(scale.pixel(x, y)); };
        // Each of the three loops tests the first pixel, an inner pixel and the last pixel of a
        // band. The bands are 0 to 183, 184 to 461 and 462 to 652, which is 184 + 278 + 191 = 653
        // pixels, the full width. A border moved by one pixel can therefore show up at one of the
        // neighbouring samples, and the message gives the x that failed.
        for (int x : {0, 90, 183}) {
            QVERIFY2(hue(x).red() > 150 && hue(x).green() < 120, qPrintable(QString::number(x)));
        }
        for (int x : {184, 320, 461}) {
            QVERIFY2(hue(x).green() > 150 && hue(x).red() < 120, qPrintable(QString::number(x)));
        }
        // Yellow is strong in red and in green, so it fails both tests above: the red band needs
        // green below 120 and the green band needs red below 120. The limit on blue keeps white
        // and light grey from passing as yellow.
        for (int x : {462, 560, 652}) {
            QVERIFY2(hue(x).red() > 180 && hue(x).green() > 150 && hue(x).blue() < 120,
                     qPrintable(QString::number(x)));
        }
    }

    // Whole-number and decimal boxes share one table, so the limits, steps and start values are
    // written as doubles. The OBD interval is the one box here bound to valueChanged(int), and it
    // has -1 where the others have 0 or 1. bindByName() depends on its step of 10 and start value
    // of 100.
    void spinBoxes_data()
    {
        SpinBoxTable::columns();
        QTest::newRow("OBD interval") << "m_OBD_Speed_C" << 10.0 << 250.0 << 10.0 << -1 << 100.0;
        // The ranges of the lower and the upper limit meet at 0: one runs from -25 to 0, the other
        // from 0 to 25. Whatever is entered, the lower limit cannot end up above the upper one.
        QTest::newRow("lower limit")
            << "m_ParaOBD_Adaptive_Min_C" << -25.0 << 0.0 << 1.0 << 0 << 0.0;
        QTest::newRow("upper limit")
            << "m_ParaOBD_Adaptive_Max_C" << 0.0 << 25.0 << 1.0 << 0 << 0.0;
        QTest::newRow("adaptive speed")
            << "m_ParaOBD_Adaptive_Speed_C" << 0.0 << 8000.0 << 1.0 << 0 << 0.0;
        QTest::newRow("largest correction")
            << "m_ParaOBD_Adaptive_MaxMin_C" << 0.0 << 30.0 << 1.0 << 0 << 0.0;
        // The step of 0.1 goes with a 1 in the next column, and the whole steps go with 0. A
        // decimal spin box rounds its value to the decimals it shows, so a step of 0.1 in a box
        // without decimals would be rounded away.
        QTest::newRow("delay") << "m_ParaOBD_Adaptive_Ct_C" << 0.0 << 8000.0 << 0.1 << 1 << 0.0;
        QTest::newRow("total ratio")
            << "m_ParainjGasTotalGain1C" << 0.0 << 500.0 << 1.0 << 0 << 0.0;
        QTest::newRow("total offset")
            << "m_ParaInj_Compensation_Time_C" << 0.0 << 500.0 << 0.1 << 1 << 0.0;
    }

    void spinBoxes() { SpinBoxTable::verifyRow(*f); }

    // The order of the items is checked as well as their text, because a handler that takes an int
    // receives the position and not the caption. Swapping two items would change the meaning of an
    // index without any change in the handler. The literals are read as UTF-8, so the source file
    // has to be saved in that encoding.
    void comboBoxes_data()
    {
        ComboItemsTable::columns();
        QTest::newRow("fault diagnosis") << "m_OBDFailDiagnosisEN_Com"
                                         << QStringList {"禁止", "AUTO", "CAN BUS2", "K-Line"} << 0;
        QTest::newRow("automatic clearing")
            << "m_OBDAutoClearEn_Box"
            << QStringList {"禁止", "故障自动清除", "强制清除", "强制实时清除"} << 0;
        QTest::newRow("clearing command")
            << "m_OBDAutoClearType_Box" << QStringList {"标准", "类型1", "类型2", "类型3"} << 0;
        // The only list here that starts at 1. bindByName() relies on this: its setCurrentIndex(0)
        // is a real change and reaches the slot, whereas a box already standing at 0 would send
        // nothing.
        QTest::newRow("read petrol faults")
            << "m_OBDFaultGetEN_Com" << QStringList {"禁止", "使能"} << 1;
        QTest::newRow("data stream")
            << "m_OBDO2read_Con"
            << QStringList {"标准", "MAP", "氧传感器电压", "氧传感器电流", "转速", "禁止"} << 0;
        QTest::newRow("adaptation")
            << "m_OBDAutoAdaptiveEn_Box" << QStringList {"禁止", "使能"} << 0;
        QTest::newRow("engagement")
            << "m_OBDEnabletime_Box" << QStringList {"上电介入", "转气介入"} << 0;
        QTest::newRow("calibration style")
            << "m_AutoCalistyleTypeC" << QStringList {"标准", "偏稀", "较稀"} << 0;
        QTest::newRow("calibration range")
            << "m_AutoCaliStrongTypeC" << QStringList {"±25", "±30", "±35", "±40", "±45", "±50"}
            << 0;
    }

    void comboBoxes() { ComboItemsTable::verifyRow(*f); }

    // A selection of the captions, not all of them; often one or two stand for a numbered series,
    // such as injLab_1 and injLab_8. Several strings mix ASCII brackets with full-width ones,
    // which are different characters, so a caption is better copied from the form than typed
    // again.
    void captions_data()
    {
        using CaptionTable::text;
        CaptionTable::columns();
        text("label_25", "参数");
        text("r_ShortTrim_Btn_1", "短期修正 B1");
        text("r_LongTrim_Btn_2", "长期修正 B2");
        text("r_OBD_MAP_S", "OBD.MAP(bar)");
        text("r_OBD_MAP_S_txt", "n.a.");
        text("label_5", "OBD燃油系统诊断");
        text("label_77", "清除指令类型");
        text("label_96", "OBD间隔时间（ms）");
        text("label_79", "修正下限（%）");
        text("label_123", "修正转速(RPM)");
        text("label_125", "修正延迟(S)");
        text("label_70", "OBD额外设定");
        text("label_63", "清除故障码1：P");
        text("DCTBtn_2", "写入");
        text("label_7", "故障码信息");
        text("m_OilDiaClear_Btn", "清除");
        text("m_OBD_Clear_Speed_I", "");
        text("label_16", "怠速自动标定");
        text("m_autoCalChangeTypeC", "全部喷嘴一起工作");
        text("m_autoStartStop", "开始");
        text("label_133", "怠速标定进度");
        text("m_Runautocali_C", "使能行驶自动标定");
        text("label_20", "太小");
        text("label_21", "合适");
        text("label_41", "太大");
        text("m_SpeedCrecManul_Btn", "手动");
        text("m_TempCrecClose_Btn", "关闭");
        text("railPressManulBtn", "手动");
        text("label_106", "全段比例");
        text("label_107", "全段偏移(ms）");
        text("m_PressureRstClose_Btn", "默认");
        text("railPressBtn", "默认");
        text("m_Map0Left_Btn", "");
        text("m_Map0RstParamete_Btn", "恢复默认");
        text("m_mapChangeNtn", "MAP表头修改");
        text("chk", "图配置文件");
        text("label_22", "燃气系统诊断");
        text("m_gasDiaENC_Cek", "严重故障转油");
        text("m_gasDiaDisC_Cek", "冻结帧");
        text("label_108", "电磁阀测试功能");
        text("label_114", "电磁阀");
        text("label_124", "测试功能");
        text("injLab_1", "喷阀1");
        text("injLab_8", "喷阀8");
        text("injLab_9", "减压器电磁阀");
        text("injBtn_5", "测试");
        text("m_scopStartorStop", "开始");
        text("scop_Save", "保存");
        text("scope_load", "加载");
    }

    void captions() { CaptionTable::verifyRow(*f); }

    // The hidden column holds the positions of the captions that begin with "--". For tabBar_3
    // these are 1, 2, 3, 4, 6 and 7, which leaves 7 of its 13 tabs visible. Inserting a caption
    // shifts the positions behind it, so the list of numbers has to be renewed along with the
    // captions.
    void tabBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QString>("layoutName");
        QTest::newRow("correction pages")
            << "tabBar_2"
            << QStringList {"脉宽比例", "脉宽修正", "压力修正", "气温修正", "水温修正", "轨压仿真"}
            << QList<int> {} << "tabWidgetLayout_13";
        QTest::newRow("map kinds") << "tabBar_3"
                                   << QStringList {"油气比例",
                                                   "--缸外喷射",
                                                   "--轨压修正",
                                                   "--点火提前角(°CA)",
                                                   "--剩余脉宽(ms)",
                                                   "喷射延迟角度(°CA)",
                                                   "--剩余油量修正1(ms)",
                                                   "--剩余油量修正2(ms)",
                                                   "负荷修正B1",
                                                   "轨压仿真",
                                                   "B1_P",
                                                   "B1_G",
                                                   "B1_D"}
                                   << QList<int> {1, 2, 3, 4, 6, 7} << "m_mapsWidgetBar";
    }

    // The captions as given (through the translation), the tabs with "--"
    // hidden and shown without it, no tab checked, the bar's own empty layout.
    void tabBars()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, hidden);
        QFETCH(QString, layoutName);
        auto *bar = f->widget<TabBarForm>(name);
        QVERIFY(bar);
        // The bar hands back its captions as they were given, dashes included, and hidden tabs
        // still count. A tab's index is therefore the same as its position in the caption list,
        // whether or not some tabs are hidden.
        QCOMPARE(bar->getTabLst(), captions);
        QCOMPARE(bar->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(bar->isTabVisible(i), !hidden.contains(i));
            // Rebuilds the text a button should show. remove() takes out every "--" in the
            // caption, not just the leading one, and trimmed() drops spaces left at the ends:
            // "--剩余脉宽(ms)" becomes "剩余脉宽(ms)".
            QString shown = captions.at(i);
            shown.remove(QStringLiteral("--"));
            QCOMPARE(bar->tabButton(i)->text(), shown.trimmed());
            QVERIFY(!bar->tabButton(i)->isChecked());
            // The text must have been asked for with its dashes. A translation therefore has to be
            // filed under the full caption, not under the shortened one seen on the button.
            QVERIFY(f->asked(captions.at(i)) > 0);
        }
        // The same captions as the marked form should hold them: each one is marked separately and
        // keeps its place, so a caption that bypassed the translation or moved would make the
        // lists differ.
        QStringList marked;
        for (const QString &c : captions)
            marked.append(f->marking->marked(c));
        QCOMPARE(captionOf(f->object(name, true), Caption::Tabs), marked);
        QLayout *l = f->layout(layoutName);
        QVERIFY(l);
        // The parent being the bar shows that this is the layout set on the bar itself and not one
        // nested in another layout. Its count of 0 means the tab buttons are not managed by it,
        // although the bar has tabs.
        QCOMPARE(l->parent(), bar);
        QCOMPARE(l->count(), 0);
    }

    // Works on a host of its own, because showing the tab changes the bar. On the shared fixture
    // it would leave tab 1 visible and tabBars() would fail if it ran later.
    void hiddenMapTabShowsWithoutDashes()
    {
        FormHost host;
        auto *bar = qobject_cast<TabBarForm *>(findOne(&host, QStringLiteral("tabBar_3")));
        QVERIFY(bar);
        QVERIFY(!bar->isTabVisible(1));
        bar->setTabVisible(1, true);
        QVERIFY(bar->isTabVisible(1));
        QCOMPARE(bar->tabButton(1)->text(), QStringLiteral("缸外喷射"));
    }

    // Most tables share a section size of 50 without cascading. The gas pressure table has
    // sections of 100 that cascade when resized, and the second temperature table alone sets a
    // smallest row height, 20.
    void curveTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sectionSize");
        QTest::addColumn<bool>("cascading");
        QTest::addColumn<bool>("elideMiddle");
        QTest::addColumn<int>("rowMinimum"); // -1: left to the toolkit
        QTest::newRow("speed ratio") << "m_SpeedCrec_Tab" << 50 << false << true << -1;
        QTest::newRow("pulse width") << "m_PulseCrec_Tab" << 50 << false << false << -1;
        QTest::newRow("gas pressure") << "m_Pressure_Tab" << 100 << true << false << -1;
        QTest::newRow("gas temperature") << "m_TempCrec_Tab" << 50 << false << false << -1;
        QTest::newRow("coolant temperature") << "m_TempCrec_Tab_2" << 50 << false << false << 20;
        QTest::newRow("rail pressure") << "railPressTbl" << 50 << false << true << -1;
    }

    // Two rows of twelve points, every cell holding "0" through the
    // translation; the column header hidden, the row header shown.
    void curveTables()
    {
        QFETCH(QString, name);
        QFETCH(int, sectionSize);
        QFETCH(bool, cascading);
        QFETCH(bool, elideMiddle);
        QFETCH(int, rowMinimum);
        auto *table = f->widget<QTableWidget>(name);
        // The same table in the marked form. Reading each cell in both forms shows that its "0" is
        // right and also that it went through the translation, which the plain form alone could
        // not tell.
        auto *marked = qobject_cast<QTableWidget *>(f->object(name, true));
        QVERIFY(table && marked);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 12);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 12; ++c) {
                QVERIFY(table->item(r, c));
                QCOMPARE(table->item(r, c)->text(), QStringLiteral("0"));
                QCOMPARE(marked->item(r, c)->text(), f->marking->marked(QStringLiteral("0")));
            }
            // No header item is set, so the row header, which stays visible, shows Qt's own row
            // numbers.
            QVERIFY(!table->verticalHeaderItem(r));
        }
        for (int c = 0; c < 12; ++c)
            QVERIFY(!table->horizontalHeaderItem(c));
        QVERIFY(table->horizontalHeader()->isHidden());
        QVERIFY(!table->verticalHeader()->isHidden());
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(), sectionSize);
        QCOMPARE(table->horizontalHeader()->cascadingSectionResizes(), cascading);
        QCOMPARE(table->textElideMode(), elideMiddle ? Qt::ElideMiddle : Qt::ElideRight);
        // An untouched table supplies the toolkit's value for rows marked -1. That size depends on
        // the style in use, so a number written here would hold on some systems and fail on
        // others.
        QTableWidget plain;
        QCOMPARE(table->verticalHeader()->minimumSectionSize(),
                 rowMinimum >= 0 ? rowMinimum : plain.verticalHeader()->minimumSectionSize());
        QVERIFY(!table->isSortingEnabled());
    }

    // The two fault tables: read-only, whole rows selected, no grid, the
    // shared style sheet and header setup.
    void faultTables_data()
    {
        // Both tables have the same 10 rows and header setup and differ in their columns. The
        // petrol table gives its sections a default of 400, while the gas table is expected to
        // keep the size a new table would have.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("defaultSection"); // -1: left to the toolkit
        QTest::newRow("petrol faults") << "m_OilDiagnosis_Tab" << 2 << 400;
        QTest::newRow("gas faults") << "m_GasDiagnosis_Tab" << 12 << -1;
    }

    void faultTables()
    {
        QFETCH(QString, name);
        QFETCH(int, columns);
        QFETCH(int, defaultSection);
        auto *table = f->widget<QTableWidget>(name);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(table->styleSheet(), QString::fromLatin1(FaultTableStyle));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!table->showGrid());
        QHeaderView *h = table->horizontalHeader();
        QVERIFY(h->cascadingSectionResizes());
        // Sections cannot be dragged below 400 pixels, and the last one takes up what is left of
        // the width. With 12 columns the gas table therefore needs far more room than the petrol
        // table with 2, and scrolls sideways when it is narrower.
        QCOMPARE(h->minimumSectionSize(), 400);
        QVERIFY(h->stretchLastSection());
        QVERIFY(table->verticalHeader()->isHidden());
        QTableWidget plain;
        QCOMPARE(h->defaultSectionSize(),
                 defaultSection >= 0 ? defaultSection
                                     : plain.horizontalHeader()->defaultSectionSize());
    }

    // item() and horizontalHeaderItem() return null where nothing was ever set. Code that writes
    // into this table has to create the items first; calling setText() on the result of item()
    // would use a null pointer.
    void petrolFaultTableHasNoItems()
    {
        auto *table = f->widget<QTableWidget>(QStringLiteral("m_OilDiagnosis_Tab"));
        QVERIFY(table);
        for (int c = 0; c < 2; ++c) {
            QVERIFY(!table->horizontalHeaderItem(c));
            for (int r = 0; r < 10; ++r)
                QVERIFY(!table->item(r, c));
        }
    }

    // Header items "新建列" for columns 0 to 9 only; empty items in columns
    // 10 and 11 of every row, no others.
    void gasFaultTableItems()
    {
        auto *table = f->widget<QTableWidget>(QStringLiteral("m_GasDiagnosis_Tab"));
        auto *marked
            = qobject_cast<QTableWidget *>(f->object(QStringLiteral("m_GasDiagnosis_Tab"), true));
        QVERIFY(table && marked);
        for (int c = 0; c < 12; ++c) {
            // Column 10 is the border between the two kinds of column: below it a header item and
            // no cells, from it on cells and no header item. The tests ask for null or not null
            // because an item with empty text looks the same on screen as a missing one but
            // behaves differently for code that fetches it.
            if (c < 10) {
                QVERIFY(table->horizontalHeaderItem(c));
                QCOMPARE(table->horizontalHeaderItem(c)->text(), QStringLiteral("新建列"));
                QCOMPARE(marked->horizontalHeaderItem(c)->text(),
                         f->marking->marked(QStringLiteral("新建列")));
            } else {
                QVERIFY(!table->horizontalHeaderItem(c));
            }
            for (int r = 0; r < 10; ++r) {
                QTableWidgetItem *item = table->item(r, c);
                if (c < 10) {
                    QVERIFY(!item);
                } else {
                    QVERIFY(item);
                    QVERIFY(item->text().isEmpty());
                }
            }
        }
        // One request for each of the ten header items. The count covers the whole form, so
        // another widget given the same text, or a header translated twice, would raise it above
        // 10.
        QCOMPARE(f->asked(QStringLiteral("新建列")), 10);
    }

    // One row for each correction page, pairing the name of its chart layout with the name of the
    // grid it belongs to.
    void chartLayoutsEmpty_data()
    {
        QTest::addColumn<QString>("layoutName");
        QTest::addColumn<QString>("pageGrid");
        for (const CorrectionPage &c : correctionPages())
            QTest::newRow(c.chart) << QString::fromLatin1(c.chart) << QString::fromLatin1(c.grid);
    }

    // Box layouts left empty for the main window's chart views.
    void chartLayoutsEmpty()
    {
        QFETCH(QString, layoutName);
        QFETCH(QString, pageGrid);
        auto *l = qobject_cast<QVBoxLayout *>(f->layout(layoutName));
        QVERIFY(l);
        QCOMPARE(l->count(), 0);
        QCOMPARE(l->spacing(), 0);
        // Receives the reason from checkPlace() when the place is wrong. QVERIFY2 evaluates the
        // condition before the message, so the text is filled in by the time it is printed. The
        // layout has to sit in cell (0, 0) of the page's grid, above the settings panel that
        // places_data() expects in row 1.
        QString why;
        QVERIFY2(checkPlace(*f, layoutName, pageGrid, 0, 0, 1, 1, &why), qPrintable(why));
    }

    // The scroll area holds the form's empty content widget until the main
    // window sets its map editor there.
    void mapAreaEmpty()
    {
        auto *area = f->widget<QScrollArea>(QStringLiteral("m_gasoilRatioArea"));
        QVERIFY(area);
        QWidget *content = area->widget();
        QVERIFY(content);
        QCOMPARE(content->objectName(), QStringLiteral("scrollAreaWidgetContents_2"));
        // Searches all levels below the content widget, so a nested child counts too. The widget
        // has to stay bare because QScrollArea::setWidget() deletes the one it replaces, and
        // anything placed on it in the form would be lost with it.
        QVERIFY(content->findChildren<QObject *>().isEmpty());
        QVERIFY(!content->layout());
    }

    void vehicleForm()
    {
        auto *form = f->widget<CarInfoForm>(QStringLiteral("carInfo"));
        QVERIFY(form);
        // A widget becomes the child of the widget whose layout it is put into. The parent's name
        // therefore shows that the form sits inside carInfoBox and not directly on the page.
        QCOMPARE(form->parentWidget()->objectName(), QStringLiteral("carInfoBox"));
        QCOMPARE(form->minimumSize(), QSize(500, 200));
    }

    void startStates()
    {
        // Both switches of each panel start unchecked. Radio buttons that exclude each other can
        // be in this state only until the first click; after that one of them stays on, since
        // clicking the checked one does not clear it.
        for (const CorrectionPage &c : correctionPages()) {
            QVERIFY(!f->widget<QRadioButton>(QLatin1String(c.manual))->isChecked());
            QVERIFY(!f->widget<QRadioButton>(QLatin1String(c.off))->isChecked());
        }
        QVERIFY(f->widget<QCheckBox>(QStringLiteral("chk"))->isChecked());
        QVERIFY(!f->widget<QCheckBox>(QStringLiteral("m_gasDiaENC_Cek"))->isChecked());
        for (const char *n : {"r_ShortTrim_txt_1", "r_LongTrim_txt_1", "r_ShortTrim_txt_2",
                              "r_LongTrim_txt_2", "r_OBD_MAP_S_txt"})
            QCOMPARE(f->widget<QLabel>(QLatin1String(n))->text(), QStringLiteral("n.a."));
    }

    // The switches of one panel exclude each other; panels are independent.
    void panelSwitches()
    {
        // A separate host keeps these clicks away from the shared form, where startStates()
        // expects the switches of each panel to be off.
        FormHost host;
        auto radio = [&](const char *n) {
            return qobject_cast<QRadioButton *>(findOne(&host, QLatin1String(n)));
        };
        QRadioButton *manual = radio("m_SpeedCrecManul_Btn");
        QRadioButton *off = radio("m_SpeedCrecClose_Btn");
        QRadioButton *otherManual = radio("m_PulseCrecManul_Btn");
        QVERIFY(manual && off && otherManual);
        // The sequence covers both rules. After the first two clicks the manual switches of two
        // panels are on together. Clicking off then clears only the manual switch of its own
        // panel, and the last click goes back. Radio buttons exclude each other among the children
        // of one parent, so moving a switch to another parent would break this.
        manual->click();
        otherManual->click();
        QVERIFY(manual->isChecked() && otherManual->isChecked());
        off->click();
        QVERIFY(off->isChecked() && !manual->isChecked());
        QVERIFY(otherManual->isChecked());
        manual->click();
        QVERIFY(manual->isChecked() && !off->isChecked());
    }

    // gridLayout_12 is the one row whose two numbers after the name differ, 0 and 6. Elsewhere
    // they are equal, so a mix-up of their order would show only there.
    void layouts_data()
    {
        using LayoutTable::add;
        LayoutTable::columns();
        add("gridLayout_54", 6, 6, {11, 11, 11, 11});
        add("gridLayout_22", 6, 6, {-1, 0, -1, -1});
        add("gridLayout_74", 1, 1, {-1, 1, -1, -1});
        add("gridLayout_6", 1, 1, {0, 0, 0, 0});
        add("gridLayout_35", 1, 1, {-1, 1, -1, 4});
        add("horizontalLayout", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_122", 6, 6, {0, 0, 0, 0});
        add("gridLayout_18", 0, 0, {-1, 1, -1, 4});
        add("horizontalLayout_46", 0, 0, {0, 0, 0, 0});
        add("gridLayout_24", 1, 1, {-1, 1, -1, 4});
        add("verticalLayout_9", 6, 6, {9, 9, 0, -1});
        add("verticalLayout", 0, 0, {9, 0, 9, 0});
        add("gridLayout_11", 6, 6, {11, 11, 11, 11});
        add("gridLayout_27", 1, 1, {-1, 1, -1, 9});
        add("gridLayout_12", 0, 6, {0, 0, 0, 0});
        add("gridLayout_32", 6, 6, {0, 0, 0, 0});
        add("tabWidgetLayout_13", 0, 0, {0, 0, 0, 0});
        add("gridLayout_41", 6, 6, {11, 11, 11, 11});
        add("gridLayout_30", 6, 6, {11, 11, 11, 11});
        add("gridLayout_68", 6, 6, {11, 11, 11, 11});
        add("gridLayout_72", 6, 6, {11, 11, 11, 11});
        add("verticalLayout_17", 0, 0, {0, 0, 0, 0});
        add("m_mapsWidgetBar", 0, 0, {0, 0, 0, 0});
        add("verticalLayout_25", 0, 0, {0, 0, 0, 0});
        add("verticalLayout_18", 0, 0, {0, 0, 0, 0});
        add("horizontalLayout_90", 6, 6, {11, 11, 11, 11});
        add("gridLayout_34", 0, 0, {0, 0, 0, 0});
        add("gridLayout_73", 6, 6, {11, 11, 11, 11});
        add("verticalLayout_16", 1, 1, {-1, 1, -1, -1});
        add("horizontalLayout_24", 6, 6, {0, 0, 0, 0});
        add("gridLayout_19", 6, 6, {11, 11, 11, 11});
        add("gridLayout_8", 6, 6, {11, 11, 11, 11});
        add("hori_9", 6, 6, {0, 0, 0, 0});
        add("gridLayout_10", 6, 6, {11, 11, 11, 11});
    }

    void layouts() { LayoutTable::verifyRow(*f); }

    void stretchFactors()
    {
        for (const CorrectionPage &c : correctionPages()) {
            auto *g = qobject_cast<QGridLayout *>(f->layout(QLatin1String(c.grid)));
            QVERIFY(g);
            // page_2 sets no stretch, so its two rows have 0. On the other pages the ratio is 8 to
            // 2: the chart in row 0 gets about four parts of the height for each one given to the
            // panel in row 1.
            const bool none = QLatin1String(c.page) == QLatin1String("page_2");
            QCOMPARE(g->rowStretch(0), none ? 0 : 8);
            QCOMPARE(g->rowStretch(1), none ? 0 : 2);
        }
        auto *curves = qobject_cast<QGridLayout *>(f->layout(QStringLiteral("gridLayout_32")));
        QVERIFY(curves);
        // Row 0 holds the tab bar and row 1 the pages, so extra height goes to the pages and the
        // bar keeps its natural height. The two box layouts below follow the same rule: the map
        // group box and the scroll area have 10, the tab bar and the button strip 0.
        QCOMPARE(curves->rowStretch(0), 0);
        QCOMPARE(curves->rowStretch(1), 10);
        // The extra round brackets are needed because the preprocessor would otherwise treat the
        // comma inside the braces as separating two macro arguments.
        QCOMPARE(stretches(f->layout(QStringLiteral("verticalLayout_17"))), (QList<int> {0, 10}));
        QCOMPARE(stretches(f->layout(QStringLiteral("verticalLayout_18"))), (QList<int> {10, 0}));
    }

    // cell() gives a grid with row and column, followed by row span and column span where they are
    // not 1; box() gives a box layout with the position in it. The first name may be a widget or a
    // nested layout, as with gridLayout_6. Spacers take up positions too, which explains the gaps
    // in the numbers; they are checked in spacers_data().
    void places_data()
    {
        using PlaceTable::box;
        using PlaceTable::cell;
        PlaceTable::columns();
        cell("widget1", "gridLayout_54", 0, 0);
        cell("groupBox_3", "gridLayout_22", 0, 0);
        cell("m_OilDisGroupBox", "gridLayout_22", 1, 0);
        cell("m_OthSetGroupBox_4", "gridLayout_22", 2, 0);
        cell("groupBox_4", "gridLayout_22", 3, 0);
        cell("label_25", "gridLayout_74", 0, 0);
        cell("gridLayout_6", "gridLayout_74", 1, 0);
        // The separator and the first value overlap in cell (1, 2).
        cell("line_15", "gridLayout_6", 0, 0, 2, 3);
        cell("r_ShortTrim_txt_1", "gridLayout_6", 1, 2, 2, 1);
        cell("r_ShortTrim_Btn_1", "gridLayout_6", 2, 0);
        cell("r_LongTrim_Btn_1", "gridLayout_6", 3, 0);
        cell("r_LongTrim_txt_1", "gridLayout_6", 3, 2);
        cell("r_ShortTrim_Btn_2", "gridLayout_6", 4, 0);
        cell("r_ShortTrim_txt_2", "gridLayout_6", 4, 2);
        cell("r_LongTrim_Btn_2", "gridLayout_6", 5, 0);
        cell("r_LongTrim_txt_2", "gridLayout_6", 5, 2);
        cell("r_OBD_MAP_S", "gridLayout_6", 6, 0);
        cell("r_OBD_MAP_S_txt", "gridLayout_6", 6, 2);
        cell("label_5", "gridLayout_35", 0, 0, 1, 2);
        cell("line_14", "gridLayout_35", 1, 0, 1, 2);
        // The row layouts in the order they appear on the page, which is not the numeric order of
        // their names alone: the first one has no number.
        const char *obdRows[]
            = {"horizontalLayout",     "horizontalLayout_15",  "horizontalLayout_111",
               "horizontalLayout_115", "horizontalLayout_118", "horizontalLayout_119",
               "horizontalLayout_120", "horizontalLayout_121", "horizontalLayout_122",
               "horizontalLayout_129"};
        // The separator ends in row 1, so entry i lies in row 2 + i: the first in row 2, the tenth
        // in row 11. The two cells after the loop continue with row 12. The bound is written as a
        // number, so a layout added to the array needs a new bound and moves those two cells down.
        for (int i = 0; i < 10; ++i)
            cell(QLatin1String(obdRows[i]), "gridLayout_35", 2 + i, 0, 1, 2);
        cell("label_125", "gridLayout_35", 12, 0);
        cell("m_ParaOBD_Adaptive_Ct_C", "gridLayout_35", 12, 1);
        // Position 2, because the row's label comes first and a spacer stands at 1. In
        // horizontalLayout_122 the spacer is at 2, between the lower limit at 1 and label_81 at 3.
        box("m_OBDFailDiagnosisEN_Com", "horizontalLayout", 2);
        box("m_OBDO2read_Con", "horizontalLayout_118", 2);
        box("m_ParaOBD_Adaptive_Min_C", "horizontalLayout_122", 1);
        box("label_81", "horizontalLayout_122", 3);
        box("m_ParaOBD_Adaptive_Max_C", "horizontalLayout_122", 4);
        box("m_ParaOBD_Adaptive_MaxMin_C", "horizontalLayout_129", 4);
        cell("label_70", "gridLayout_18", 0, 0, 1, 6);
        cell("line_23", "gridLayout_18", 1, 0, 1, 6);
        cell("horizontalLayout_46", "gridLayout_18", 2, 0, 1, 6);
        cell("label_63", "gridLayout_18", 3, 0);
        cell("DTC_AutoCleared_Code_1", "gridLayout_18", 3, 1);
        cell("DCTBtn_1", "gridLayout_18", 3, 2);
        cell("label_72", "gridLayout_18", 3, 3);
        cell("DTC_AutoCleared_Code_2", "gridLayout_18", 3, 4);
        cell("DCTBtn_2", "gridLayout_18", 3, 5);
        box("m_OBD_Clear_Speed_I", "horizontalLayout_46", 0);
        box("m_OBD_Clear_Speed", "horizontalLayout_46", 1);
        box("m_OBD_Clear_Speed_A", "horizontalLayout_46", 2);
        cell("label_7", "gridLayout_24", 0, 0);
        cell("m_OilDiaClear_Btn", "gridLayout_24", 0, 1);
        cell("line_16", "gridLayout_24", 1, 0, 1, 2);
        cell("m_OilDiagnosis_Tab", "gridLayout_24", 2, 0, 1, 2);
        box("carInfoBox", "verticalLayout_9", 0);
        box("carInfo", "verticalLayout", 0);
        cell("m_StopCalGroupBox", "gridLayout_11", 0, 0);
        // The heading starts in row 1 and the slider block in row 4. Rows 0 and 3 hold nothing,
        // which emptyCells_data() checks, so the numbering should not be closed up.
        cell("label_16", "gridLayout_27", 1, 0, 1, 3);
        cell("line_13", "gridLayout_27", 2, 0, 1, 3);
        cell("gridLayout_12", "gridLayout_27", 4, 0, 1, 3);
        cell("m_autoCalSpeedTypeC", "gridLayout_27", 5, 0, 1, 2);
        cell("m_autoCalChangeTypeC", "gridLayout_27", 6, 0, 1, 2);
        cell("m_autoStartStop", "gridLayout_27", 6, 2);
        cell("label_133", "gridLayout_27", 7, 0);
        cell("m_autoProgress", "gridLayout_27", 7, 1, 1, 2);
        cell("line_27", "gridLayout_27", 8, 0, 1, 3);
        cell("label_122", "gridLayout_27", 9, 0, 1, 3);
        cell("line_26", "gridLayout_27", 10, 0, 1, 3);
        cell("m_Runautocali_C", "gridLayout_27", 11, 0);
        cell("label_47", "gridLayout_27", 12, 0, 1, 2);
        cell("m_AutoCalistyleTypeC", "gridLayout_27", 12, 2);
        cell("label_132", "gridLayout_27", 13, 0);
        cell("m_AutoCaliStrongTypeC", "gridLayout_27", 13, 2);
        cell("m_autoDialvalue", "gridLayout_12", 0, 0, 1, 3);
        cell("r_CoolTmp_W_5", "gridLayout_12", 1, 0, 1, 3);
        cell("label_20", "gridLayout_12", 2, 0);
        cell("label_21", "gridLayout_12", 2, 1);
        cell("label_41", "gridLayout_12", 2, 2);
        cell("tabBar_2", "gridLayout_32", 0, 0);
        cell("tabWidget_2", "gridLayout_32", 1, 0);
        // The common part of the correction pages: the panel under the chart, and its two switches
        // in the first two cells of the panel's own grid. What differs from page to page follows
        // as single rows.
        for (const CorrectionPage &c : correctionPages()) {
            cell(QLatin1String(c.panel), c.grid, 1, 0);
            cell(QLatin1String(c.manual), c.panelGrid, 0, 0);
            cell(QLatin1String(c.off), c.panelGrid, 0, 1);
        }
        // In this panel the switches take columns 0 and 1, a spacer takes 2, and the label, spin
        // box and button take 3 to 5. The table below spans all six. The pressure and the two
        // temperature panels have no spin box and an empty column 2, so their tables span five
        // columns.
        cell("label_106", "gridLayout_30", 0, 3);
        cell("m_ParainjGasTotalGain1C", "gridLayout_30", 0, 4);
        cell("m_SpeedCrecRst_Btn", "gridLayout_30", 0, 5);
        cell("m_SpeedCrec_Tab", "gridLayout_30", 1, 0, 1, 6);
        cell("label_107", "gridLayout_21", 0, 3);
        cell("m_ParaInj_Compensation_Time_C", "gridLayout_21", 0, 4);
        cell("m_PulseCrecRst_Btn", "gridLayout_21", 0, 5);
        cell("m_PulseCrec_Tab", "gridLayout_21", 1, 0, 1, 6);
        cell("m_PressureRstClose_Btn", "gridLayout_23", 0, 4);
        cell("m_Pressure_Tab", "gridLayout_23", 1, 0, 2, 5);
        cell("m_TempCrecRst_Btn", "gridLayout_25", 0, 4);
        cell("m_TempCrec_Tab", "gridLayout_25", 1, 0, 2, 5);
        cell("m_TempCrecRst_Btn_2", "gridLayout_33", 0, 4);
        cell("m_TempCrec_Tab_2", "gridLayout_33", 1, 0, 2, 5);
        cell("railPressBtn", "gridLayout_72", 0, 3);
        cell("railPressTbl", "gridLayout_72", 1, 0, 1, 4);
        box("tabBar_3", "verticalLayout_17", 0);
        box("groupBox_11", "verticalLayout_17", 1);
        box("verticalLayout_18", "verticalLayout_25", 0);
        box("m_gasoilRatioArea", "verticalLayout_18", 0);
        box("f_0", "verticalLayout_18", 1);
        box("m_Map0Left_Btn", "horizontalLayout_90", 0);
        box("m_Map0RstParamete_Btn", "horizontalLayout_90", 1);
        box("m_mapChangeNtn", "horizontalLayout_90", 2);
        box("m_Map0Right_Btn", "horizontalLayout_90", 3);
        box("spinB", "horizontalLayout_90", 4);
        box("chk", "horizontalLayout_90", 5);
        cell("widget_2", "gridLayout_34", 0, 0);
        cell("m_GasDisGrpBox", "gridLayout_73", 0, 0);
        cell("groupBox_test", "gridLayout_73", 1, 0);
        box("label_22", "verticalLayout_16", 0);
        box("line_18", "verticalLayout_16", 1);
        box("horizontalLayout_24", "verticalLayout_16", 2);
        box("m_GasDiagnosis_Tab", "verticalLayout_16", 3);
        box("m_gasDiaENC_Cek", "horizontalLayout_24", 0);
        box("m_gasDiaDisC_Cek", "horizontalLayout_24", 1);
        box("m_gasDiaClear_Btn", "horizontalLayout_24", 2);
        cell("label_108", "gridLayout_19", 0, 0);
        cell("line", "gridLayout_19", 1, 0);
        cell("horizontalLayout_127", "gridLayout_19", 2, 0);
        cell("frame_7", "gridLayout_19", 3, 0);
        box("label_114", "horizontalLayout_127", 0);
        box("label_124", "horizontalLayout_127", 2);
        // Counts the grid rows while the loop runs, so the solenoid test rows have to lie in
        // gridLayout_8 in the order of testRows(), beginning at row 0 and without gaps.
        int row = 0;
        for (const TestRow &r : testRows()) {
            cell(QLatin1String(r.layout), "gridLayout_8", row++, 0);
            box(QLatin1String(r.label), r.layout, 0);
            box(QLatin1String(r.button), r.layout, 1);
        }
        // Listed from top to bottom as they appear on the page. The order in which the plots are
        // created is different and is checked in creationOrder_data(). Each plot spans three
        // columns, one for each of the buttons in row 5.
        cell("scope", "gridLayout_10", 0, 0, 1, 3);
        cell("scope_2", "gridLayout_10", 1, 0, 1, 3);
        cell("scope_3", "gridLayout_10", 2, 0, 1, 3);
        cell("scope_4", "gridLayout_10", 3, 0, 1, 3);
        cell("scope_5", "gridLayout_10", 4, 0, 1, 3);
        cell("m_scopStartorStop", "gridLayout_10", 5, 0);
        cell("scop_Save", "gridLayout_10", 5, 1);
        cell("scope_load", "gridLayout_10", 5, 2);
    }

    void places() { PlaceTable::verifyRow(*f); }

    // Cells the form leaves free on purpose of its numbering. A widget that slipped into one of
    // them would still satisfy the rows of places_data(), which only say where the named objects
    // are.
    void emptyCells_data()
    {
        EmptyCellTable::columns();
        QTest::newRow("calibration row 0") << "gridLayout_27" << 0 << 0;
        QTest::newRow("calibration row 3") << "gridLayout_27" << 3 << 0;
        QTest::newRow("pressure panel (0,2)") << "gridLayout_23" << 0 << 2;
        QTest::newRow("temperature panel (0,2)") << "gridLayout_25" << 0 << 2;
        QTest::newRow("coolant panel (0,2)") << "gridLayout_33" << 0 << 2;
    }

    void emptyCells() { EmptyCellTable::verifyRow(*f); }

    // cell() addresses a spacer by row and column in a grid, item() by its position in a box
    // layout. Spacers have no object name to search for, so the first text is only the tag of the
    // row. The closing true is given for the four spacers that stand below their page's content.
    void spacers_data()
    {
        using SpacerTable::cell;
        using SpacerTable::item;
        SpacerTable::columns();
        cell("OBD page side", "gridLayout_54", 0, 1, QSize(22, 20));
        cell("OBD page bottom", "gridLayout_54", 1, 0, QSize(20, 300), true);
        cell("trims", "gridLayout_6", 2, 1, QSize(37, 0));
        item("fault diagnosis", "horizontalLayout", 1, QSize(248, 0));
        item("automatic clearing", "horizontalLayout_15", 1, QSize(248, 0));
        item("clearing command", "horizontalLayout_111", 1, QSize(40, 0));
        item("read faults", "horizontalLayout_115", 1, QSize(248, 0));
        item("data stream", "horizontalLayout_118", 1, QSize(307, 0));
        item("adaptation", "horizontalLayout_119", 1, QSize(40, 0));
        item("engagement", "horizontalLayout_120", 1, QSize(40, 0));
        item("interval", "horizontalLayout_121", 1, QSize(800, 0));
        item("limits", "horizontalLayout_122", 2, QSize(800, 0));
        item("speed", "horizontalLayout_129", 2, QSize(800, 0));
        item("vehicle form", "verticalLayout", 1, QSize(20, 2000), true);
        cell("calibration side", "gridLayout_11", 0, 1, QSize(48, 20));
        cell("calibration bottom", "gridLayout_11", 1, 0, QSize(20, 10000), true);
        cell("speed ratio", "gridLayout_30", 0, 2, QSize(10, 20));
        cell("pulse width", "gridLayout_21", 0, 2, QSize(40, 20));
        cell("gas pressure", "gridLayout_23", 0, 3, QSize(40, 20));
        cell("gas temperature", "gridLayout_25", 0, 3, QSize(40, 20));
        cell("coolant temperature", "gridLayout_33", 0, 3, QSize(40, 20));
        cell("rail pressure", "gridLayout_72", 0, 2, QSize(10, 20));
        cell("diagnosis side", "gridLayout_73", 1, 1, QSize(126, 20));
        cell("diagnosis bottom", "gridLayout_73", 2, 0, QSize(20, 40), true);
        item("test heading", "horizontalLayout_127", 1, QSize(40, 20));
    }

    void spacers() { SpacerTable::verifyRow(*f); }

    // Creation order where it differs from the order of the cells: the plots,
    // and the tab bars built after their page stacks.
    void creationOrder_data()
    {
        // Creation order has visible effects in Qt: by default the Tab key visits widgets in that
        // order, and a widget created later lies on top of the siblings it overlaps. Moving code
        // in the form can change both while each cell stays the same.
        OrderTable::columns();
        QTest::newRow("plots") << QStringList {"scope",     "scope_4",   "scope_3",
                                               "scope_2",   "scope_5",   "m_scopStartorStop",
                                               "scop_Save", "scope_load"};
        QTest::newRow("correction tab bar after its pages")
            << QStringList {"tabWidget_2", "tab_14",       "tab_15",       "tab_16",  "tab_17",
                            "page_2",      "railPressTab", "railPressTbl", "tabBar_2"};
        QTest::newRow("main tab bar last") << QStringList {
            "MainTab",        "Parameter", "tab_4", "tab_9",      "page",    "tab_13",
            "MAPCalibration", "Diagnosis", "Scope", "scope_load", "tabBar_0"};
        // line_15 comes before r_ShortTrim_txt_1. The two share a cell in gridLayout_6, so the
        // value, created later, is drawn over the separator.
        QTest::newRow("OBD trims") << QStringList {
            "label_25",         "line_15",          "r_ShortTrim_txt_1", "r_ShortTrim_Btn_1",
            "r_LongTrim_Btn_1", "r_LongTrim_txt_1", "r_ShortTrim_Btn_2", "r_ShortTrim_txt_2",
            "r_LongTrim_Btn_2", "r_LongTrim_txt_2", "r_OBD_MAP_S",       "r_OBD_MAP_S_txt"};
    }

    void creationOrder() { OrderTable::verifyRow(*f); }

    // Pairs each object with a signal that a slot is to be bound to by name. The signatures are
    // written in Qt's normalized form, without spaces or argument names. An object with two
    // bindings needs two rows: m_gasDiaENC_Cek appears under clicked() and again under
    // clicked(bool).
    void bindings_data()
    {
        using BindingTable::add;
        BindingTable::columns();
        // These five react only to a choice by the user, while the four in the next loop also
        // react when code sets the index. Moving a name from one group to the other changes
        // whether loading settings into the form runs its handler.
        for (const char *n :
             {"m_OBDFailDiagnosisEN_Com", "m_OBDAutoAdaptiveEn_Box", "m_OBDEnabletime_Box",
              "m_AutoCalistyleTypeC", "m_AutoCaliStrongTypeC"})
            add(QString::fromLatin1(n), "activated(int)");
        for (const char *n : {"m_OBDAutoClearEn_Box", "m_OBDAutoClearType_Box",
                              "m_OBDFaultGetEN_Com", "m_OBDO2read_Con"})
            add(QString::fromLatin1(n), "currentIndexChanged(int)");
        add(QStringLiteral("m_OBD_Speed_C"), "valueChanged(int)");
        for (const char *n :
             {"m_ParaOBD_Adaptive_Min_C", "m_ParaOBD_Adaptive_Max_C", "m_ParaOBD_Adaptive_Speed_C",
              "m_ParaOBD_Adaptive_MaxMin_C", "m_ParaOBD_Adaptive_Ct_C", "m_ParainjGasTotalGain1C",
              "m_ParaInj_Compensation_Time_C"})
            add(QString::fromLatin1(n), "valueChanged(double)");
        for (const char *n : {"DCTBtn_1",
                              "DCTBtn_2",
                              "m_OBD_Clear_Speed_I",
                              "m_OBD_Clear_Speed_A",
                              "m_OilDiaClear_Btn",
                              "m_autoCalSpeedTypeC",
                              "m_autoCalChangeTypeC",
                              "m_autoStartStop",
                              "m_Runautocali_C",
                              "m_Map0Left_Btn",
                              "m_Map0RstParamete_Btn",
                              "m_mapChangeNtn",
                              "m_Map0Right_Btn",
                              "m_gasDiaENC_Cek",
                              "m_gasDiaClear_Btn",
                              "injBtn_1",
                              "injBtn_2",
                              "injBtn_3",
                              "injBtn_4",
                              "injBtn_9",
                              "scop_Save",
                              "scope_load"})
            add(QString::fromLatin1(n), "clicked()");
        // The rail pressure page binds its two switches with the checked state, the other pages
        // without it. The reset button and the table are bound in the same way on each page.
        for (const CorrectionPage &c : correctionPages()) {
            const bool rail = QLatin1String(c.page) == QLatin1String("railPressTab");
            add(QLatin1String(c.manual), rail ? "clicked(bool)" : "clicked()");
            add(QLatin1String(c.off), rail ? "clicked(bool)" : "clicked()");
            add(QLatin1String(c.reset), "clicked()");
            add(QLatin1String(c.table), "cellActivated(int,int)");
        }
        for (const char *n : {"chk", "m_gasDiaENC_Cek", "m_gasDiaDisC_Cek", "m_scopStartorStop"})
            add(QString::fromLatin1(n), "clicked(bool)");
        // Sent when the mouse lets go of the slider handle, not during the drag. Setting the value
        // from code does not send it either, so code that changes the value has to take care of
        // the consequences itself.
        add(QStringLiteral("m_OBD_Clear_Speed"), "sliderReleased()");
    }

    void bindings() { BindingTable::verifyRow(*f); }

    // Building runs no handler (the start indexes are set before the slots
    // are bound). Afterwards index changes from code reach the handlers
    // bound to currentIndexChanged but not those bound to activated; one
    // click of the freezing-frame check box runs both of its handlers.
    void bindByName()
    {
        BindingHost host;
        // The build sets start indexes, among them 1 for m_OBDFaultGetEN_Com. Had the slots been
        // bound earlier, that change would already be in the list.
        QCOMPARE(host.calls, QStringList());
        Ui::MainGUI *ui = host.ui();
        // Three changes from code but two entries expected. The first box goes from 1 to 0 and the
        // second from 0 to 4, and both report it. The third is bound to activated and stays silent
        // although its index really becomes 2.
        ui->m_OBDFaultGetEN_Com->setCurrentIndex(0);
        ui->m_OBDO2read_Con->setCurrentIndex(4);
        ui->m_OBDFailDiagnosisEN_Com->setCurrentIndex(2);
        QCOMPARE(host.calls, (QStringList {"FaultGet 0", "O2read 4"}));
        host.calls.clear();

        ui->m_gasDiaENC_Cek->click();
        // Only the number and the presence of the two entries are checked, so the test does not
        // depend on which of the two overloads runs first.
        QCOMPARE(host.calls.size(), 2);
        QVERIFY(host.calls.contains(QStringLiteral("ENC")));
        QVERIFY(host.calls.contains(QStringLiteral("ENC 1")));
        host.calls.clear();

        // One step of 10 from the start value of 100 gives the 110 in the expected list. The
        // clicks that follow use the start states as well: the rail switch and the scope button go
        // on and report 1, while chk goes off and reports 0.
        ui->m_OBD_Speed_C->stepUp();
        ui->railPressManulBtn->click();
        ui->m_scopStartorStop->click();
        ui->m_Map0Left_Btn->click();
        ui->chk->click();
        ui->injBtn_9->click();
        // The signal is sent directly, because which key or click activates a cell depends on the
        // platform's style. Row 1, column 11 is the last cell of the 2 by 12 table.
        emit ui->m_SpeedCrec_Tab->cellActivated(1, 11);
        QCOMPARE(host.calls,
                 (QStringList {"OBD speed 110", "rail manual 1", "scope 1", "undo", "chk 0",
                               "reducer test", "speed table 1,11"}));
    }
};

// Supplies main() with a QApplication, which must exist before any widget is created. The include
// after it brings in the generated meta-object code, needed in this place because both classes
// with Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(TestOtherPages)
#include "tst_otherpages.moc"
