// The main window's form, first part: the window and its frame, the title
// bar, the live-data panel, the page navigation and the vehicle settings
// page, built on a plain host widget.
#include "BtnForm.h"
#include "FormCheck.h"
#include "FormHost.h"
#include "FormInventory.h"
#include "FormProbe.h"
#include "RecordingTranslator.h"
#include "TabBarForm.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

using namespace FormCheck;
using namespace FormInventory;

namespace {

// The largest extent Qt allows a widget, 2^24 - 1, and the default for both maximum sizes. In the
// rows below it marks the direction without a limit: QSize(Max, 40) caps the height at 40 and
// leaves the width free, QSize(60, Max) does the reverse.
const int Max = 16777215;

// A host whose slots stand for some of the main window's and the page
// handlers' slots, to see the form bind them by name and only after building.
class BindingHost : public FormHost
{
    Q_OBJECT
public:
    // The base gets false and the form is built here instead, because metaObject() answers for
    // BindingHost only once the FormHost constructor has returned. Built from the base
    // constructor, the form would look for slots to bind in FormHost alone and find none of those
    // below.
    BindingHost() : FormHost(QString(), false) { build(); }
    // Log of the slots that ran, oldest first, each entry a tag and, where the signal carries one,
    // its argument. The tests compare the whole list, so a call too many, a missing one or a
    // changed order fails as well.
    QStringList calls;

public slots:
    // The slot name is the wiring: Qt splits on_mainGUIclose_clicked into the object
    // "mainGUIclose" and the signal "clicked". No connect call names these slots, so renaming a
    // slot or its object breaks the link without a compile error.
    void on_mainGUIclose_clicked() { calls.append(QStringLiteral("mainGUIclose")); }
    void on_r_Speed_Btn_clicked() { calls.append(QStringLiteral("r_Speed_Btn")); }
    void on_l_FactoryParameter_btn_clicked()
    {
        calls.append(QStringLiteral("l_FactoryParameter_btn"));
    }
    void on_m_ParacorrectDelegateBtn8_clicked()
    {
        calls.append(QStringLiteral("m_ParacorrectDelegateBtn8"));
    }
    // The parameter type is part of the match. jetTime is a whole-number spin box, so its slot
    // takes an int; a slot with another type would not be bound to valueChanged(int).
    void on_jetTime_valueChanged(int v) { calls.append(QStringLiteral("jetTime %1").arg(v)); }
    // This field is a fractional spin box, hence the double. arg() writes it in its shortest usual
    // form, so 7.5 is logged as "jetIdenVot 7.5" without trailing zeros.
    void on_jetIdenVot_valueChanged(double v)
    {
        calls.append(QStringLiteral("jetIdenVot %1").arg(v));
    }
    // Bound to activated, which Qt sends for a choice made by the user, and not to
    // currentIndexChanged, which would also report changes made by the program.
    void on_m_ParafuleTypeC_activated(int i)
    {
        calls.append(QStringLiteral("m_ParafuleTypeC %1").arg(i));
    }
    void on_m_InjSimType_activated(int i)
    {
        calls.append(QStringLiteral("m_InjSimType %1").arg(i));
    }
    // Receives the state after the click. The bool is promoted to int by arg(), so ticking the box
    // is logged as "startStop 1" and clearing it as "startStop 0".
    void on_m_ParastartStopFlagChkBox_clicked(bool c)
    {
        calls.append(QStringLiteral("startStop %1").arg(c));
    }
    // Runs only when the page really changes; setting the page that is already current sends no
    // signal and leaves no entry.
    void on_tabWidget_currentChanged(int i) { calls.append(QStringLiteral("tabWidget %1").arg(i)); }
    void on_MainTab_currentChanged(int i) { calls.append(QStringLiteral("MainTab %1").arg(i)); }
    // Named after an object the form does not create: stays unbound.
    void on_r_ToGas_Btn_clicked() { calls.append(QStringLiteral("r_ToGas_Btn")); }
};

} // namespace

// Most tests here come in pairs: a _data function lists one row per object, and the test of the
// same name runs once for each row, often just handing it to the table helper that listed it. They
// read a form built once in initTestCase, either the plain host or the host with the marking
// translation. The tests that click and set values build a BindingHost of their own, so the shared
// windows keep the state straight after building that the other rows expect.
class TestMainForm : public QObject
{
    Q_OBJECT

private:
    // Owned by this class from initTestCase to cleanupTestCase and shared by the tests in between.
    // Since it is built once, a test that changed a widget in it would disturb the tests that run
    // after it.
    FormFixture *f = nullptr;

    // These three shorten the lookups in the fixture's plain host. Callers pass the result through
    // QVERIFY before using it: a failed QVERIFY leaves the test function, so a missing object
    // fails its row instead of being dereferenced.
    QObject *object(const QString &name) { return f->object(name); }
    template<typename T> T *widget(const QString &name) { return f->widget<T>(name); }
    QLayout *layout(const QString &name) { return f->layout(name); }

private slots:
    // Qt Test runs this once before the first test, when the application object already exists,
    // which widgets need.
    void initTestCase() { f = new FormFixture; }
    // Runs once after the last test. If the fixture was never built, f is still null and the
    // delete does nothing.
    void cleanupTestCase() { delete f; }

    // A host that already has a name must keep it, while the fixture's host ends up as "MainGUI".
    // The name matters beyond this test: the caption rows use "MainGUI" to mean the window itself.
    void hostName()
    {
        QCOMPARE(f->host->objectName(), QStringLiteral("MainGUI"));
        FormHost named(QStringLiteral("already named"));
        QCOMPARE(named.objectName(), QStringLiteral("already named"));
    }

    // Reads the size without showing the window, so it is the one the form sets and not one a
    // window manager has adjusted.
    void windowSettings()
    {
        QCOMPARE(f->host->size(), QSize(956, 1402));
        QString why;
        // The font is compared through sameValue, which is given a place for the reason; QVERIFY2
        // prints that text, so a failure can tell more than that the two fonts differ.
        QVERIFY2(sameValue(f->host, "font", font(12, 50), &why), qPrintable(why));
        QCOMPARE(f->host->windowTitle(), QStringLiteral("Quenby AUTOGAS"));
    }

    // The rows come from the shared inventory, so this finds a listed object that the form lacks.
    // The opposite case, an object in the form that no list mentions, is left to
    // finishedPartsComplete.
    void objectsExist_data()
    {
        ObjectTable::columns();
        ObjectTable::rows(frameObjects());
        ObjectTable::rows(titleBarObjects());
        ObjectTable::rows(livePanelObjects());
        ObjectTable::rows(navigationObjects());
        ObjectTable::rows(vehiclePageObjects());
    }

    // Qt Test calls this once per row of objectsExist_data, pairing the two by name. Renaming one
    // of them without the other would leave the test with no rows of its own.
    void objectsExist() { ObjectTable::verifyRow(*f); }

    // The finished parts hold exactly their listed objects, no more.
    void finishedPartsComplete_data()
    {
        // The columns have to be declared before the first newRow, since a row's values are
        // checked against them one by one in that order. The other _data functions follow the same
        // rule.
        PartTable::columns();
        QTest::newRow("title bar") << "r_Speed_W_2" << names(titleBarObjects()) << 1;
        QTest::newRow("live panel") << "RightGUI" << names(livePanelObjects()) << 16;
        QTest::newRow("vehicle page") << "tab_4" << names(vehiclePageObjects()) << 28;
    }

    void finishedPartsComplete() { PartTable::verifyRow(*f); }

    void classCounts_data()
    {
        // Three columns: the widget to start from, the class name and the expected number.
        // Together with the name lists this notices an object that keeps its name but changes its
        // class.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("count");
        QTest::newRow("title bar labels") << "r_Speed_W_2"
                                          << "QLabel" << 4;
        QTest::newRow("title bar tool buttons") << "r_Speed_W_2"
                                                << "QToolButton" << 4;
        QTest::newRow("panel labels") << "RightGUI"
                                      << "QLabel" << 60;
        QTest::newRow("panel check-mark buttons") << "RightGUI"
                                                  << "mQToolButton" << 33;
        QTest::newRow("panel tool buttons") << "RightGUI"
                                            << "QToolButton" << 9;
        QTest::newRow("panel push buttons") << "RightGUI"
                                            << "QPushButton" << 3;
        // Only the two lines count as QFrame although the panel also has 60 labels, and QLabel
        // derives from QFrame. The numbers are therefore for the exact class, and a derived class
        // needs a row of its own, as mQToolButton has beside QToolButton.
        QTest::newRow("panel lines") << "RightGUI"
                                     << "QFrame" << 2;
        QTest::newRow("panel widgets") << "RightGUI"
                                       << "QWidget" << 2;
        QTest::newRow("panel group boxes") << "RightGUI"
                                           << "QGroupBox" << 1;
        // The 25 rows can be added up from places_data: 8 cylinder rows, the extra injections, the
        // speed, 13 further quantities and the 2 trims. A new line in the panel changes this
        // number and the places below it.
        QTest::newRow("panel horizontal boxes") << "RightGUI"
                                                << "QHBoxLayout" << 25;
        QTest::newRow("panel vertical boxes") << "RightGUI"
                                              << "QVBoxLayout" << 3;
        QTest::newRow("panel grids") << "RightGUI"
                                     << "QGridLayout" << 5;
        QTest::newRow("vehicle labels") << "tab_4"
                                        << "QLabel" << 32;
        QTest::newRow("vehicle combo boxes") << "tab_4"
                                             << "QComboBox" << 11;
        // These ten and the three double spin boxes are the thirteen rows of spinBoxes_data, so a
        // field added to the page has to be entered in both.
        QTest::newRow("vehicle spin boxes") << "tab_4"
                                            << "QSpinBox" << 10;
        QTest::newRow("vehicle double spin boxes") << "tab_4"
                                                   << "QDoubleSpinBox" << 3;
        QTest::newRow("vehicle line edits") << "tab_4"
                                            << "QLineEdit" << 4;
        QTest::newRow("vehicle push buttons") << "tab_4"
                                              << "QPushButton" << 2;
        QTest::newRow("vehicle check boxes") << "tab_4"
                                             << "QCheckBox" << 1;
        QTest::newRow("vehicle group boxes") << "tab_4"
                                             << "QGroupBox" << 3;
        QTest::newRow("vehicle frames") << "tab_4"
                                        << "QFrame" << 4;
        QTest::newRow("vehicle grids") << "tab_4"
                                       << "QGridLayout" << 13;
        QTest::newRow("vehicle horizontal boxes") << "tab_4"
                                                  << "QHBoxLayout" << 18;
    }

    // The start widget is looked up first, because the count is taken from it and a wrong root
    // name should show up as such rather than as a wrong number.
    void classCounts()
    {
        QFETCH(QString, root);
        QFETCH(QString, cls);
        QFETCH(int, count);
        auto *top = widget<QWidget>(root);
        QVERIFY(top);
        QCOMPARE(countOfClass(top, cls), count);
    }

    // Objects the host has slots for, which the form deliberately lacks.
    void absentObjects_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList absent = {"l_Update_btn",
                                    "r_ToGas_Btn",
                                    "r_ToOil_Btn",
                                    "r_ToGasForce_Btn",
                                    "m_mapsWidget",
                                    "m_Inj_Gas_Adv_Agle_CBox",
                                    "m_OBDAutoFitEn_Box",
                                    "m_OBDAutoFitBANK_Box",
                                    "m_OBDMAPChkBox",
                                    "m_OBDO2ChkBox",
                                    "scop_Speed_EN",
                                    "scop_Map_Pressure_EN",
                                    "scop_Gas_Pressure_Diff_EN",
                                    "scop_Gas_Pressure_EN",
                                    "scop_Gas_Temp_EN",
                                    "scop_Coolant_Temp_EN",
                                    "scop_ADInput_VBat_EN",
                                    "scop_Bank1_ShortTrim_EN",
                                    "scop_Bank1_LongTrim_EN",
                                    "scop_Bank2_ShortTrim_EN",
                                    "scop_Bank2_LongTrim_EN",
                                    "scop_Inj_Oil_Time_New_EN",
                                    "scop_Inj_Gas_Time_New_EN",
                                    "scop_ADInput_O2In_EN",
                                    "scop_ADInput_O2Out_EN"};
        // qPrintable points into a temporary that ends with this statement. newRow copies the tag,
        // so the row keeps its name afterwards.
        for (const QString &name : absent)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Asks in two ways: Qt's own recursive search, and the map of named objects on which the
    // inventory test is built. The name has to be missing from both.
    void absentObjects()
    {
        QFETCH(QString, name);
        QVERIFY(!f->host->findChild<QObject *>(name));
        QVERIFY(!FormProbe::namedObjects(f->host).contains(name));
    }

    // Widget settings, read through the toolkit's properties.
    void properties_data()
    {
        using PropertyTable::add;
        // Each add below is one row: object, property name, expected value. Because a row names
        // the property as text, a misspelt one is noticed when the test runs and not by the
        // compiler.
        PropertyTable::columns();
        using P = QSizePolicy;
        // A style sheet read back through its property is the very text that was set. Line breaks
        // and blanks therefore count in these strings, even where they make no difference to the
        // look.
        const QString menuStyle = QStringLiteral(
            "QToolButton{\ncolor: white;\n}\nQToolButton::menu-indicator{\nimage:none;\n}\n"
            "QToolButton:hover {\nbackground-color: rgb(99, 99, 99);\n}\nrgb(255, 255, 255)");
        const QString greyHover
            = QStringLiteral("QToolButton::menu-indicator{image:none;\n}\nQToolButton:hover {\n"
                             "background-color: rgb(99, 99, 99);\n}");
        const QString redHover
            = QStringLiteral("QToolButton::menu-indicator{image:none;\n}\nQToolButton:hover {\n"
                             "background-color: rgb(255, 0, 0);\n}");
        const QString titleStyle = QStringLiteral("font: 14pt \"Calibri\";");
        const QString emptySpan = QStringLiteral(
            "<html><head/><body><p><span style=\" font-family:'Calibri,sans-serif'; "
            "font-size:11pt;\"/></p></body></html>");

        // Frame.
        add("frame_6", "frameShape", int(QFrame::Box));
        // Enum and flag values are passed as int, so properties of many different enum types can
        // share the one column for the expected value.
        add("frame_6", "frameShadow", int(QFrame::Plain));
        add("frame_6", "lineWidth", 1);

        // Title bar.
        add("r_Speed_W_2", "minimumSize", QSize(0, 40));
        // With the minimum height of 40 from the row above, this fixes the bar at exactly 40 while
        // its width follows the window.
        add("r_Speed_W_2", "maximumSize", QSize(Max, 40));
        add("r_Speed_W_2", "styleSheet",
            QStringLiteral("#r_Speed_W_2{background-color: #00aaff;}"));
        add("label_14", "sizePolicy", policy(P::Preferred, P::Expanding));
        add("label_14", "minimumSize", QSize(36, 36));
        // Minimum and maximum are equal, which pins the logo to 36 by 36 and lets it fit into the
        // bar's height of 40.
        add("label_14", "maximumSize", QSize(36, 36));
        // Makes the label stretch its picture to those 36 by 36. Without it a larger picture would
        // be cut off at the label's edge.
        add("label_14", "scaledContents", true);
        add("label_14", "alignment", int(Qt::AlignLeft | Qt::AlignTop));
        add("eCUInfo", "font", font(14, 50));
        add("eCUInfo", "styleSheet", titleStyle);
        add("eCUInfo", "text",
            QStringLiteral(
                "<html><head/><body><p><span style=\" font-family:'Calibri','sans-serif'; "
                "font-size:11pt;\">Zelvar Korbel</span></p></body></html>"));
        add("CVN_Lab", "font", font(14, 50));
        add("CVN_Lab", "styleSheet", titleStyle);
        add("CVN_Lab", "text", emptySpan);
        add("CALID_Lab", "styleSheet", titleStyle);
        add("CALID_Lab", "text", emptySpan);
        add("mainGUImenu", "sizePolicy", policy(P::Preferred, P::Expanding));
        add("mainGUImenu", "maximumSize", QSize(2000, 1000));
        add("mainGUImenu", "font", font(12, 50));
        add("mainGUImenu", "layoutDirection", int(Qt::LeftToRight));
        add("mainGUImenu", "styleSheet", menuStyle);
        add("mainGUImenu", "iconSize", QSize(25, 25));
        add("mainGUImenu", "toolButtonStyle", int(Qt::ToolButtonTextBesideIcon));
        add("mainGUImenu", "autoRaise", true);
        // The three window buttons agree in all but their style sheets, which follow after the
        // loop: closing turns red under the pointer, the other two turn grey.
        for (const char *b : {"mainGUIminiz", "mainGUImaxornor", "mainGUIclose"}) {
            add(b, "sizePolicy", policy(P::Preferred, P::Expanding));
            add(b, "maximumSize", QSize(1000, 1000));
            add(b, "iconSize", QSize(20, 20));
            add(b, "autoRaise", true);
        }
        add("mainGUIminiz", "styleSheet", greyHover);
        add("mainGUImaxornor", "styleSheet", greyHover);
        add("mainGUIclose", "styleSheet", redHover);

        // Live-data panel.
        add("RightGUI", "sizePolicy", policy(P::Fixed, P::Preferred));
        add("RightGUI", "font", font(15, 50));
        add("r_GasTmp_txt_7", "sizePolicy", policy(P::Expanding, P::Preferred));
        add("r_GasTmp_txt_7", "maximumSize", QSize(Max, 1000));
        add("r_GasTmp_txt_7", "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        add("line_5", "frameShape", int(QFrame::HLine));
        add("line_5", "frameShadow", int(QFrame::Sunken));
        add("line_20", "frameShape", int(QFrame::HLine));
        add("line_20", "frameShadow", int(QFrame::Sunken));
        // One shade per cylinder, 20 darker each time: 240 - 20 * i. Petrol uses it as blue and
        // gas as red, so cylinder 1 has rgb(0,0,240) and rgb(240,0,0), and cylinder 8 has
        // rgb(0,0,100) and rgb(100,0,0).
        const int shades[] = {240, 220, 200, 180, 160, 140, 120, 100};
        for (int i = 0; i < 8; ++i) {
            // The names are kept in variables of their own because constData() points into the
            // byte array. A pointer saved from a temporary would no longer be valid when add() is
            // called further down.
            const QByteArray p = petrolButtons().at(i).toLatin1();
            const QByteArray g = gasButtons().at(i).toLatin1();
            add(p.constData(), "styleSheet", QStringLiteral("color:rgb(0,0,%1);").arg(shades[i]));
            add(g.constData(), "styleSheet", QStringLiteral("color:rgb(%1,0,0);").arg(shades[i]));
        }
        add("scop_Inj_Oil_Time_New_ENBtn", "maximumSize", QSize(60, Max));
        add("scop_Inj_Oil_Time_New_ENBtn", "autoRaise", true);
        add("scop_Inj_Gas_Time_New_ENBtn5", "maximumSize", QSize(60, Max));
        add("r_petrolTimeN1", "maximumSize", QSize(100, Max));
        add("r_petrolTimeN1", "alignment", int(Qt::AlignCenter));
        add("r_gasTimeN7", "maximumSize", QSize(100, Max));
        add("r_gasTimeN7", "alignment", int(Qt::AlignRight | Qt::AlignVCenter));
        add("m_ParacorrectDelegateBtn3", "maximumSize", QSize(Max, 20));
        add("m_ParacorrectDelegateBtn3", "autoRaise", true);
        add("lab_i1_2", "sizePolicy", policy(P::Minimum, P::Preferred));
        // The same blue as the first petrol button, so the extra injections read as petrol values.
        add("lab_i1_2", "styleSheet", QStringLiteral("color:rgb(0,0,240);"));
        add("lab_i1_2", "alignment", int(Qt::AlignCenter));
        add("r_petroladd_0", "font", font(14, 50));
        add("r_petroladd_3", "alignment", int(Qt::AlignCenter));
        add("r_Speed_Btn", "styleSheet", QStringLiteral("color:red;"));
        add("r_Speed_Btn", "sizePolicy", policy(P::Fixed, P::Expanding));
        add("r_Speed_Btn", "locale", QLocale(QLocale::Chinese, QLocale::China));
        add("r_BoardTmp_Btn", "locale", QLocale(QLocale::Chinese, QLocale::China));
        add("r_BoardTmp_Btn", "styleSheet", QStringLiteral("color:#8B4513;"));
        add("r_BoardTmp_txt", "minimumSize", QSize(50, 0));
        add("r_BatteryVol_Btn", "focusPolicy", int(Qt::StrongFocus));
        add("r_BatteryVol_Btn", "styleSheet", QStringLiteral("color:\"#A52A2A\";"));
        add("r_O2InVol_Btn_2", "styleSheet", QStringLiteral("color:#228B22"));
        add("r_O2OutVol_Btn_2", "styleSheet", QString());
        add("r_O2OutVol_Btn", "styleSheet", QString());
        add("r_TimingAdvancer", "styleSheet", QStringLiteral("color: #ff00ff"));
        add("r_OBDAdaptive", "styleSheet", QStringLiteral("color: #871F78;"));
        add("r_OBDAdaptive", "autoRaise", true);
        add("label_31", "alignment", int(Qt::AlignRight | Qt::AlignVCenter));
        add("r_MAPPressure_txt", "alignment", int(Qt::AlignRight | Qt::AlignVCenter));
        add("label_35", "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        add("r_ShortTrim_Btn", "styleSheet", QStringLiteral("color:#550000"));
        add("r_LongTrim_Btn", "styleSheet", QStringLiteral("color:#008B8B"));
        add("shortLab_B2", "styleSheet",
            QStringLiteral("color: #5500ff;\nfont: 14pt \"Calibri\";\n"));
        add("shortTrim_txt_B2", "sizePolicy", policy(P::Minimum, P::Preferred));
        add("shortTrim_txt_B2", "minimumSize", QSize(35, 0));
        add("shortLab_B1", "styleSheet",
            QStringLiteral("color:#550000;font: 14pt \"Calibri\";"));
        add("shortTirmLab_B2", "minimumSize", QSize(30, 0));
        add("shortTirmLab_B2", "maximumSize", QSize(50, Max));
        add("longLab_B2", "styleSheet",
            QStringLiteral("color: #ad0000;font: 14pt \"Calibri\";\n"));
        add("longLab_B1", "styleSheet", QStringLiteral("color:#008B8B;font: 14pt \"Calibri\";"));
        add("r_LongTrim_txt", "styleSheet", QStringLiteral("font: 14pt \"Calibri\";"));
        add("r_LongTrim_txt", "alignment", int(Qt::AlignRight | Qt::AlignVCenter));
        add("longTrimLab_B2", "maximumSize", QSize(50, Max));
        add("l_LoadParameter_btn", "sizePolicy", policy(P::Expanding, P::Minimum));
        add("l_LoadParameter_btn", "maximumSize", QSize(Max, 35));
        add("l_LoadParameter_btn", "styleSheet",
            QStringLiteral("background-color: rgb(240, 240, 240);\nfont: 14pt \"Calibri\";"));
        add("l_SaveParameter_btn", "sizePolicy", policy(P::Expanding, P::Fixed));
        add("l_SaveParameter_btn", "font", font(14, 50));
        add("l_SaveParameter_btn", "styleSheet",
            QStringLiteral("background-color: rgb(240, 240, 240);\nfont: 14pt \"Calibri\";"));
        add("l_FactoryParameter_btn", "font", font(14, 50));
        add("l_FactoryParameter_btn", "styleSheet",
            QStringLiteral("background-color: rgb(240, 240, 240);font: 14pt \"Calibri\";"));
        add("ConnectInfo_dispaly_1", "sizePolicy", policy(P::Preferred, P::Minimum));
        add("ConnectInfo_dispaly_1", "maximumSize", QSize(60, 60));
        add("ConnectInfo_dispaly_1", "iconSize", QSize(60, 60));
        add("ConnectInfo_dispaly_1", "autoRaise", true);
        add("ConnectInfo_dispaly", "maximumSize", QSize(60, 60));
        add("ConnectInfo_dispaly", "toolButtonStyle", int(Qt::ToolButtonFollowStyle));
        add("ConnectInfo_dispaly", "autoRaise", true);
        add("widget", "minimumSize", QSize(110, 124));
        add("widget", "layoutDirection", int(Qt::LeftToRight));
        add("groupBox", "maximumSize", QSize(110, 124));
        add("groupBox", "styleSheet", QStringLiteral("border:none;"));
        add("groupBox", "title", QString());
        add("groupBox", "alignment", int(Qt::AlignCenter));

        // Navigation.
        add("frame_5", "frameShape", int(QFrame::StyledPanel));
        add("frame_5", "frameShadow", int(QFrame::Raised));
        add("MainTab", "layoutDirection", int(Qt::LeftToRight));
        add("Parameter", "layoutDirection", int(Qt::LeftToRight));
        add("tabBar_0", "sizePolicy", policy(P::Preferred, P::Expanding));
        add("tabWidget", "minimumSize", QSize(250, 0));

        // Vehicle settings page.
        const QString rule = QStringLiteral("border:2px solid #999999;background-color:#bbcae9;");
        // The selector matters: a style sheet with a bare list of properties also applies to the
        // widgets inside, while QGroupBox{...} keeps border and fill on the box and off its labels
        // and fields. The lines, which have nothing inside them, use the bare form above.
        const QString panel = QStringLiteral("QGroupBox{border-radius:10px 10px 0 0;border:2px "
                                             "solid #999999;background-color:#bbcae9;}");
        add("frame_2", "frameShape", int(QFrame::NoFrame));
        add("frame_2", "frameShadow", int(QFrame::Raised));
        add("m_BasicSetGroupBox", "styleSheet",
            QStringLiteral(
                "QGroupBox{ border-radius:10px 10px 0 0;border:2px solid "
                "#999999;background-color:#bbcae9;}\nbackground-color: rgb(255, 255, 127);\n\n"));
        add("groupBox1", "styleSheet", panel);
        add("groupBox_2", "styleSheet", panel);
        for (const char *l : {"line_6", "line_9", "line_12"}) {
            add(l, "frameShape", int(QFrame::HLine));
            add(l, "frameShadow", int(QFrame::Sunken));
            add(l, "styleSheet", rule);
        }
        for (const char *h : {"label", "label_8", "label_13"}) {
            add(h, "alignment", int(Qt::AlignCenter));
            add(h, "maximumSize", QSize(Max, 100));
        }
        // Gives the choices and the two counters the same minimum width of 320, which the spin
        // boxes further down share. A field left out of this list could end up narrower than its
        // neighbours.
        for (const char *c :
             {"m_ParacylinderTypeC", "m_ParaengineTypeC", "m_ParafuleTypeC", "m_ParainjSpeedNumC",
              "m_ParaspeedSignalTypeC1", "m_ParaInj_Fuel_Sequential_C", "m_ParafuelInjectType",
              "m_InjSimType", "m_ParaspeedSignalTypeC", "m_ParacrankshaftOutput",
              "m_ParacrankshaftOutputSig", "m_ParaquzhouTypePhyCnt", "m_ParaquzhouTypeCnt"})
            add(c, "minimumSize", QSize(320, 0));
        // This box has no items after building, as comboBoxes_data shows, so it must measure
        // itself again whenever its contents change. The cylinder box below gets its items from
        // the form and can settle its size when first shown.
        add("m_ParainjSpeedNumC", "sizeAdjustPolicy", int(QComboBox::AdjustToContents));
        add("m_ParacylinderTypeC", "sizeAdjustPolicy", int(QComboBox::AdjustToContentsOnFirstShow));
        for (const char *c :
             {"m_ParaspeedSignalTypeC", "m_ParacrankshaftOutput", "m_ParacrankshaftOutputSig"})
            add(c, "sizePolicy", policy(P::Expanding, P::Fixed));
        add("m_ParafuleTypeC", "sizePolicy", policy(P::Preferred, P::Fixed));
        add("jetIdenVot_label", "minimumSize", QSize(0, 28));
        add("jetIdenVot_label", "maximumSize", QSize(Max, 25));
        add("jetDrvVot_label", "minimumSize", QSize(0, 28));
        add("jetDrvVot_label", "maximumSize", QSize(Max, 25));
        add("jetIdenVot", "sizePolicy", policy(P::Preferred, P::Fixed));
        add("jetIdenVot", "minimumSize", QSize(320, 25));
        add("jetDrvVot", "sizePolicy", policy(P::Preferred, P::Fixed));
        add("jetDrvVot", "minimumSize", QSize(320, 0));
        add("label_Inj_Vot", "minimumSize", QSize(0, 25));
        add("label_Inj_Vot", "maximumSize", QSize(Max, 28));
        add("m_Inj_Vot", "minimumSize", QSize(100, 0));
        add("m_Inj_Vot", "maximumSize", QSize(120, Max));
        add("InjVotRecacu_btn", "minimumSize", QSize(200, 20));
        add("label_74", "maximumSize", QSize(Max, 25));
        // These labels may be 25 to 28 high and as wide as they like, so the rows of the page stay
        // equally dense whatever the length of the caption.
        for (const char *l :
             {"label_55", "jetAngleLab", "label_Inj_Siu_Type", "InjCurrSiuTimeLab", "jetcutTimeLab",
              "InjCutdelayTimeLab", "Filtertime_Soft_Lab", "jetTimeLab", "jetTimeLab_4", "label_69",
              "label_57", "label_54", "label_66", "label_68", "label_12", "label_44"}) {
            add(l, "minimumSize", QSize(0, 25));
            add(l, "maximumSize", QSize(Max, 28));
        }
        // The crank labels have the same heights but may be at most 250 wide, since two pairs of
        // label and field share a line there.
        for (const char *l :
             {"CrankTimeLab", "CrankTimeLab_4", "CrankTimeLab_5", "CrankTimeLab_6"}) {
            add(l, "minimumSize", QSize(0, 25));
            add(l, "maximumSize", QSize(250, 28));
        }
        for (const char *s : {"jetAngle", "InjSiuCurrWide", "jetcutTime", "InjCutdelayTime",
                              "Filtertime_Soft", "jetTime", "jetTime_4"}) {
            add(s, "sizePolicy", policy(P::Preferred, P::Fixed));
            add(s, "minimumSize", QSize(320, 25));
        }
        // Minimum and maximum width are both 60, so these four fields do not grow with the page;
        // only their height may, from 25 upwards.
        for (const char *s : {"CrankTime", "CrankRate", "CrankRateP", "CrankRateM"}) {
            add(s, "sizePolicy", policy(P::Preferred, P::Fixed));
            add(s, "minimumSize", QSize(60, 25));
            add(s, "maximumSize", QSize(60, Max));
        }
        add("m_Cyl_Sequence", "minimumSize", QSize(100, 0));
        add("m_Cyl_Sequence", "maximumSize", QSize(120, Max));
        add("CylinderRecacu_btn", "minimumSize", QSize(200, 25));
        add("m_ParastartStopFlagChkBox", "sizePolicy", policy(P::Expanding, P::Fixed));
        add("m_ParastartStopFlagChkBox", "minimumSize", QSize(208, 0));
        add("m_ParastartStopFlagChkBox", "maximumSize", QSize(205, 20));
        for (const char *g : {"m_BasicSetGroupBox", "groupBox1", "groupBox_2"})
            add(g, "title", QString());
    }

    void properties() { PropertyTable::verifyRow(*f); }

    // Every widget of the live panel shows the panel's font, set on the
    // panel or given again on the widget, except where its row sets another.
    void panelFonts_data()
    {
        // The expected font is worked out from the inventory, so a widget added to the panel's
        // list gets its row without a change here. It then has to show 15 point unless an
        // exception is added below.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("weight");
        for (const FormObject &o : livePanelObjects()) {
            // Layouts are named objects too and stand in the same list, but they have no font.
            // They are told apart by the end of their class name, as in QHBoxLayout or
            // QGridLayout.
            if (o.cls.endsWith(QLatin1String("Layout")))
                continue;
            int size = 15;
            int weight = 50;
            if (o.name.startsWith(QLatin1String("r_petroladd_")))
                size = 14;
            // Only these two buttons are excepted. l_LoadParameter_btn keeps 15 although its style
            // sheet asks for 14pt, because the row is about the font set on the widgets and not
            // about the one in a style sheet.
            if (o.name == QLatin1String("l_SaveParameter_btn")
                || o.name == QLatin1String("l_FactoryParameter_btn")) {
                size = 14;
                weight = 50;
            }
            QTest::newRow(qPrintable(o.name)) << o.name << size << weight;
        }
    }

    void panelFonts()
    {
        QFETCH(QString, name);
        QFETCH(int, pointSize);
        QFETCH(int, weight);
        // font() gives the resolved font: a widget without a font of its own answers with what it
        // inherits from its parents. That is how one setting on the panel can satisfy all these
        // rows.
        auto *w = widget<QWidget>(name);
        QVERIFY(w);
        // QFont::family() returns the family that was asked for, not the one found on the machine,
        // so this holds even where Calibri is not installed.
        QCOMPARE(w->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(w->font().pointSize(), pointSize);
        QCOMPARE(w->font().weight(), weight);
        QVERIFY(!w->font().italic());
    }

    // The trim tags, values and units take their font from their style sheet.
    void trimLabelsSetNoFont_data()
    {
        // The lists of labels here and in the style sheet rows belong together: a label that drops
        // the font from its style sheet would fall back to the panel's 15 point.
        QTest::addColumn<QString>("name");
        for (const char *n : {"shortLab_B2", "shortTrim_txt_B2", "shortLab_B1", "r_ShortTrim_txt",
                              "shortTirmLab_B2", "longLab_B2", "longTrim_txt_B2", "longLab_B1",
                              "r_LongTrim_txt", "longTrimLab_B2"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void trimLabelsSetNoFont()
    {
        QFETCH(QString, name);
        auto *w = widget<QWidget>(name);
        QVERIFY(w);
        // Qt sets this attribute when a font is given to the widget itself. Inheriting one from
        // the panel leaves it clear, so the check tells the two cases apart where font() could
        // not.
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
    }

    void icons_data()
    {
        IconTable::columns();
        QTest::newRow("menu") << "mainGUImenu"
                              << ":/images/triangle.png" << QSize(25, 25);
        QTest::newRow("ECU link") << "ConnectInfo_dispaly"
                                  << ":/images/Devdisconnected.png" << QSize(60, 60);
        QTest::newRow("OBD link") << "ConnectInfo_dispaly_1"
                                  << ":/images/OBD_NO.png" << QSize(60, 60);
    }

    // QAbstractButton is the class that owns icon() and iconSize(), so the one instantiation
    // covers whatever kind of button a row names.
    void icons() { IconTable::verifyRow<QAbstractButton>(*f); }

    // The form gives the window buttons and the injector buttons no picture.
    void buttonsWithoutPictures_data()
    {
        QTest::addColumn<QString>("name");
        // numbered() includes both ends, so this adds m_ParacorrectDelegateBtn1 to
        // m_ParacorrectDelegateBtn8 to the three window buttons, eleven rows in all.
        for (const QString &n : QStringList {"mainGUIminiz", "mainGUImaxornor", "mainGUIclose"}
                 + numbered("m_ParacorrectDelegateBtn", 1, 8))
            QTest::newRow(qPrintable(n)) << n;
    }

    void buttonsWithoutPictures()
    {
        QFETCH(QString, name);
        auto *button = widget<QAbstractButton>(name);
        QVERIFY(button);
        QVERIFY(button->icon().isNull());
    }

    void logo()
    {
        auto *logo = widget<QLabel>(QStringLiteral("label_14"));
        QVERIFY(logo);
        // This form of pixmap() returns a picture by value, a null one if the label has none, so
        // there is no pointer to test. A null picture also results when the image resource is not
        // linked into the program.
        const QPixmap picture = logo->pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        // The label scales its picture to 36 by 36, so one at least that large is only ever made
        // smaller and does not turn blurred.
        QVERIFY(picture.width() >= 36 && picture.height() >= 36);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FormCheck::Caption>("kind");
        QTest::addColumn<QStringList>("sources");
        // Says whether the form passes the text through the translation. The same rows serve
        // captions and captionsAreTranslated, which read this flag in two ways: was the text asked
        // for, and does it change.
        QTest::addColumn<bool>("translated");
        // Saves each row from naming all its columns. The flag defaults to true, so a trailing
        // false stands out as a text that has to stay the same in every language.
        auto add = [](const char *tag, const char *name, Caption kind, const QStringList &s,
                      bool tr = true) {
            QTest::newRow(tag) << QString::fromLatin1(name) << kind << s << tr;
        };
        // The only row about the window itself. A search below the host does not return the host,
        // so both caption tests treat the name "MainGUI" separately.
        add("window title", "MainGUI", Caption::WindowTitle, {"Quenby AUTOGAS"});
        add("logo", "label_14", Caption::Text, {""});
        add("version line", "eCUInfo", Caption::Text,
            {"<html><head/><body><p><span style=\" font-family:'Calibri','sans-serif'; "
             "font-size:11pt;\">Zelvar Korbel</span></p></body></html>"},
            false);
        add("CVN", "CVN_Lab", Caption::Text,
            {"<html><head/><body><p><span style=\" font-family:'Calibri,sans-serif'; "
             "font-size:11pt;\"/></p></body></html>"},
            false);
        // From here on the sources are the Chinese texts as the form has them. They are the keys
        // of the translation, so changing one in the form also loses its translations until those
        // are updated.
        add("menu", "mainGUImenu", Caption::Text, {"菜单"});
        add("minimise", "mainGUIminiz", Caption::Text, {"..."});
        add("close", "mainGUIclose", Caption::Text, {"..."});
        add("heading", "r_GasTmp_txt_7", Caption::Text, {"喷射时间 [ms]"});
        add("petrol 1", "scop_Inj_Oil_Time_New_ENBtn", Caption::Text, {"P1"});
        add("petrol 6", "scop_Inj_Oil_Time_New_ENBtn6", Caption::Text, {"P6"});
        add("gas 1", "scop_Inj_Gas_Time_New_ENBtn", Caption::Text, {"G1"});
        add("gas 8", "scop_Inj_Gas_Time_New_ENBtn8", Caption::Text, {"G8"});
        // Blanks are part of the text: the petrol times end in two of them, the gas times in none.
        // They have to match here, in the form and in the translations.
        add("petrol time", "r_petrolTimeN4", Caption::Text, {" 0.00  "});
        add("gas time", "r_gasTimeN2", Caption::Text, {" 0.00"});
        add("injector", "m_ParacorrectDelegateBtn5", Caption::Text, {""});
        add("extra injections", "lab_i1_2", Caption::Text, {"extra-inj"});
        add("extra injection", "r_petroladd_2", Caption::Text, {" 0.00"});
        add("speed", "r_Speed_Btn", Caption::Text, {"转   速"});
        add("coolant", "r_CoolTmp_Btn", Caption::Text, {"水   温"});
        add("battery", "r_BatteryVol_Btn", Caption::Text, {"蓄  电  池"});
        add("turbo", "r_O2InVol_Btn_2", Caption::Text, {"涡轮压力"});
        add("turbo emulation", "r_O2OutVol_Btn_2", Caption::Text, {"涡轮模拟"});
        add("oxygen", "r_O2InVol_Btn", Caption::Text, {"氧传感器"});
        add("emulation", "r_O2OutVol_Btn", Caption::Text, {"模拟电压"});
        add("advance", "r_TimingAdvancer", Caption::Text, {"点火提前角"});
        add("value", "r_GasPressure_txt", Caption::Text, {"n.a."});
        add("rpm unit", "label_31", Caption::Text, {"[RPM]"});
        add("degree unit", "label_32", Caption::Text, {"[℃]"});
        add("crank unit", "label_50", Caption::Text, {"[°CA]"});
        add("turbo unit", "label_130", Caption::Text, {"[V]"});
        add("STFT", "r_ShortTrim_Btn", Caption::Text, {"STFT"});
        add("LTFT", "r_LongTrim_Btn", Caption::Text, {"LTFT"});
        add("bank 2 tag", "longLab_B2", Caption::Text, {"B2 "});
        add("bank 1 tag", "shortLab_B1", Caption::Text, {"B1 "});
        add("trim unit", "shortTirmLab_B2", Caption::Text, {"[%]"});
        add("load", "l_LoadParameter_btn", Caption::Text, {"载入设定"});
        add("save", "l_SaveParameter_btn", Caption::Text, {"保存设定"});
        add("factory", "l_FactoryParameter_btn", Caption::Text, {"出厂设定"});
        add("ECU link", "ConnectInfo_dispaly", Caption::Text, {"Gas"});
        add("OBD link", "ConnectInfo_dispaly_1", Caption::Text, {"..."});
        add("main tabs", "tabBar_0", Caption::Tabs,
            {"参数", "自动标定", "曲线", "图表", "诊断", "示波器"});
        add("parameter tabs", "tabBar_1", Caption::Tabs,
            {"车辆参数设置", "转换设置", "传感器和执行器设置", "高级设置", "OBD设置", "车辆信息"});
        add("engine heading", "label", Caption::Text, {"发动机参数"});
        add("cylinders", "label_46", Caption::Text, {"发动机缸数"});
        // Seven entries, from one to six cylinders and then eight; cylinderItemsSkipSeven shows
        // what this means for the index.
        add("cylinder items", "m_ParacylinderTypeC", Caption::Items,
            {"1缸", "2缸", "3缸", "4缸", "5缸", "6缸", "8缸"});
        // An empty list is an expectation too: the box must have no items at all. With no sources
        // there is also nothing that the translator should have been asked for.
        add("engine items", "m_ParaengineTypeC", Caption::Items, {});
        add("fuel items", "m_ParafuleTypeC", Caption::Items, {"天然气", "液化气"});
        add("signal items", "m_ParaspeedSignalTypeC1", Caption::Items, {"弱信号", "强信号"});
        add("injector voltage", "jetIdenVot_label", Caption::Text, {"喷油识别电压"});
        add("injector voltage field", "m_Inj_Vot", Caption::Text, {""});
        add("set voltage", "InjVotRecacu_btn", Caption::Text, {"设定识别电压"});
        add("sequence items", "m_ParaInj_Fuel_Sequential_C", Caption::Items,
            {"顺序喷射", "顺序喷射MJ", "分组喷射"});
        add("gas injection items", "m_ParafuelInjectType", Caption::Items,
            {"顺序喷射", "提前0.5缸", "提前1缸", "提前1.5缸", "提前2缸", "DYNAMIC"});
        add("delay angle", "jetAngleLab", Caption::Text, {"喷射延迟角度（°CA)"});
        add("simulation items", "m_InjSimType", Caption::Items,
            {"标准", "仿真类型1", "仿真类型2", "仿真类型3", "仿真类型4", "仿真类型5", "仿真类型6",
             "仿真类型7", "仿真类型8"});
        add("precharge", "jetTimeLab", Caption::Text, {"喷射预充时间(us)"});
        add("recalculate", "CylinderRecacu_btn", Caption::Text, {"重新计算"});
        add("start-stop", "m_ParastartStopFlagChkBox", Caption::Text, {""});
        add("crank heading", "label_13", Caption::Text, {"曲轴参数设定"});
        add("crank signal items", "m_ParaspeedSignalTypeC", Caption::Items,
            {"磁电双线", "霍尔信号1", "霍尔信号2", "磁电单线"});
        add("advance items", "m_ParacrankshaftOutput", Caption::Items,
            {"不使用", "转气介入", "启动介入"});
        add("crank width", "CrankTimeLab", Caption::Text, {"仿真宽度(us)"});
        add("crank minus", "CrankTimeLab_6", Caption::Text, {"仿真减少延迟"});
        add("basic box", "m_BasicSetGroupBox", Caption::Title, {""});
        add("holder", "groupBox", Caption::Title, {""}, false);
    }

    // Right after building, the captions are the source texts, and each
    // translated one was asked of the translator in the context "MainGUI".
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(FormCheck::Caption, kind);
        QFETCH(QStringList, sources);
        QFETCH(bool, translated);
        // The window is taken directly, anything else is looked up by name below it.
        QObject *o = name == QLatin1String("MainGUI") ? f->host : object(name);
        QVERIFY(o);
        QCOMPARE(captionOf(o, kind), sources);
        // Two outcomes are possible for each source. "保存设定" must have been asked for at least
        // once, while the version line, though shown, must not have been. An empty source always
        // takes the second branch, even in a row marked as translated, because the form does not
        // ask for empty texts.
        for (const QString &s : sources) {
            const int asked = f->asked(s);
            if (translated && !s.isEmpty())
                QVERIFY2(asked > 0, qPrintable(s));
            else
                QVERIFY2(asked == 0, qPrintable(s));
        }
    }

    // With a translation installed, the form shows the translated captions;
    // texts the form sets without translation stay as they are.
    void captionsAreTranslated_data() { captions_data(); }

    // Runs the same rows on the second window, which was built with the marking translator. A
    // caption set without translation goes unnoticed in the plain window, since both ways show the
    // source text; here it lacks the mark.
    void captionsAreTranslated()
    {
        QFETCH(QString, name);
        QFETCH(FormCheck::Caption, kind);
        QFETCH(QStringList, sources);
        QFETCH(bool, translated);
        QObject *o
            = name == QLatin1String("MainGUI") ? f->markedHost : findOne(f->markedHost, name);
        QVERIFY(o);
        QStringList expected;
        // Builds the expectation with the translator's own marking: the menu row expects the
        // marked form of "菜单", the version line its plain text, and empty texts stay empty.
        for (const QString &s : sources)
            expected.append(translated && !s.isEmpty() ? f->marking->marked(s) : s);
        QCOMPARE(captionOf(o, kind), expected);
    }

    void translationCalls()
    {
        // Needed before the loop, which would pass without checking anything if the recorder had
        // noted no calls.
        QVERIFY(!f->calls.isEmpty());
        for (const RecordingTranslator::Call &c : f->calls) {
            QVERIFY2(!c.source.isEmpty(), "empty source text");
            QVERIFY(c.disambiguation.isEmpty());
        }
    }

    void stacks_data()
    {
        // A row holds the stack, its pages in order and the page shown first. The order counts
        // because pages are chosen by index: moving one in the form would make the same index open
        // another page.
        StackTable::columns();
        QTest::newRow("main pages")
            << "MainTab"
            << QStringList {"Parameter", "page", "tab_13", "MAPCalibration", "Diagnosis", "Scope"}
            << 0;
        // This stack starts on its fourth page, index 3, and not on the first. bindByName relies
        // on it: going to page 0 is a real change only because the start is elsewhere.
        QTest::newRow("parameter pages")
            << "tabWidget" << QStringList {"tab_4", "tab_5", "tab_6", "tab_7", "tab_8", "tab_9"}
            << 3;
    }

    void stacks() { StackTable::verifyRow(*f); }

    void tabBars_data()
    {
        // Each bar has six captions, as many as the stack of the same part has pages in
        // stacks_data. A page added to a stack needs a tab here as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("layoutName");
        QTest::newRow("main") << "tabBar_0"
                              << QStringList {"参数", "自动标定", "曲线", "图表", "诊断", "示波器"}
                              << "MainTabBarLayout";
        QTest::newRow("parameters")
            << "tabBar_1" << QStringList {"车辆参数设置", "转换设置", "传感器和执行器设置",
                                          "高级设置",     "OBD设置",  "车辆信息"}
            << "tabWidgetBarLayout";
    }

    // Six visible tabs, none checked, and the bar's own empty box layout.
    void tabBars()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        QFETCH(QString, layoutName);
        auto *bar = widget<TabBarForm>(name);
        QVERIFY(bar);
        QCOMPARE(bar->getTabLst(), captions);
        // The number is settled before the loop. If the bar had fewer tabs, the test would end
        // here and not ask for a button that does not exist.
        QCOMPARE(bar->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY(bar->isTabVisible(i));
            QVERIFY(!bar->tabButton(i)->isChecked());
        }
        // This layout is separate from the grid that holds the bar. Its parent must be the bar
        // itself, and with no items, spacing or margins it takes up no room of its own.
        auto *l = qobject_cast<QVBoxLayout *>(layout(layoutName));
        QVERIFY(l);
        QCOMPARE(l->parent(), bar);
        QCOMPARE(l->count(), 0);
        QCOMPARE(l->spacing(), 0);
        QCOMPARE(l->contentsMargins(), QMargins(0, 0, 0, 0));
    }

    void spinBoxes_data()
    {
        using SpinBoxTable::add;
        // The numbers are minimum, maximum, step, decimals and start value. Whole-number boxes
        // have no decimals and carry -1 there; jetAngle has 0 because it is a fractional box that
        // shows whole degrees.
        SpinBoxTable::columns();
        // The limits also matter to bindByName, which sets this field to 7.5. A value outside 1 to
        // 11 would be pulled to the nearer limit and reported as that.
        add("jetIdenVot", 1.0, 11.0, 0.1, 1, 5.0);
        add("jetDrvVot", 0.0, 10.0, 0.1, 1, 5.0);
        add("jetAngle", 0, 360, 1, 0, 0);
        add("InjSiuCurrWide", 0, 20000, 1, -1, 0);
        add("jetcutTime", 0, 600, 1, -1, 0);
        add("InjCutdelayTime", 0, 300, 1, -1, 0);
        add("Filtertime_Soft", 0, 300, 1, -1, 0);
        add("jetTime", 0, 3000, 1, -1, 0);
        // A new spin box stands at 0, and a minimum above that lifts the value. So the start is 10
        // here and for CrankTime, and 1 for CrankRate, while boxes that begin at 0 stay at 0.
        add("jetTime_4", 10, 3000, 1, -1, 10);
        add("CrankTime", 10, 100, 1, -1, 10);
        add("CrankRate", 1, 100, 1, -1, 1);
        add("CrankRateP", 0, 100, 1, -1, 0);
        add("CrankRateM", 0, 100, 1, -1, 0);
    }

    // Ranges, steps, start values; typing reports only when the edit ends.
    void spinBoxes() { SpinBoxTable::verifyRow(*f); }

    void comboBoxes_data()
    {
        // Count, index and text depend on each other: the first item added to an empty box becomes
        // current, giving index 0 and its text. A box without items has index -1 and an empty
        // text, as the engine row expects.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("currentText");
        QTest::newRow("cylinders") << "m_ParacylinderTypeC" << 7 << 0 << "1缸";
        QTest::newRow("engine") << "m_ParaengineTypeC" << 0 << -1 << "";
        QTest::newRow("fuel") << "m_ParafuleTypeC" << 2 << 0 << "天然气";
        QTest::newRow("speed source") << "m_ParainjSpeedNumC" << 0 << -1 << "";
        QTest::newRow("signal") << "m_ParaspeedSignalTypeC1" << 2 << 0 << "弱信号";
        QTest::newRow("sequence") << "m_ParaInj_Fuel_Sequential_C" << 3 << 0 << "顺序喷射";
        QTest::newRow("gas injection") << "m_ParafuelInjectType" << 6 << 0 << "顺序喷射";
        QTest::newRow("simulation") << "m_InjSimType" << 9 << 0 << "标准";
        QTest::newRow("crank signal") << "m_ParaspeedSignalTypeC" << 4 << 0 << "磁电双线";
        QTest::newRow("advance") << "m_ParacrankshaftOutput" << 3 << 0 << "不使用";
        QTest::newRow("advance type") << "m_ParacrankshaftOutputSig" << 0 << -1 << "";
    }

    void comboBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QString, currentText);
        auto *box = widget<QComboBox>(name);
        QVERIFY(box);
        QCOMPARE(box->count(), count);
        QCOMPARE(box->currentIndex(), current);
        QCOMPARE(box->currentText(), currentText);
        // In a box that is not editable the current text can only be one of the items, so a
        // handler can rely on the index alone.
        QVERIFY(!box->isEditable());
    }

    void cylinderItemsSkipSeven()
    {
        auto *box = widget<QComboBox>(QStringLiteral("m_ParacylinderTypeC"));
        QVERIFY(box);
        // The index is not simply the number of cylinders less one. Indexes 0 to 5 stand for one
        // to six cylinders, but index 6 stands for eight, so code that turns the index into a
        // number has to treat the last entry separately.
        QCOMPARE(box->itemText(6), QStringLiteral("8缸"));
        QCOMPARE(box->findText(QStringLiteral("7缸")), -1);
    }

    void layouts_data()
    {
        using LayoutTable::add;
        // A row names the layout, its two spacings and its four margins. Layouts cannot be seen on
        // the screen, so a lost margin would otherwise show only as a slight shift of the widgets
        // inside.
        LayoutTable::columns();
        add("verticalLayout_26", 0, 0, {0, 0, 0, 0});
        add("gridLayout_2", 0, 0, {0, 0, 0, 0});
        add("gridLayout_69", 6, 6, {9, 0, 9, 0});
        add("gridLayout_7", 6, 6, {3, 3, 5, 5});
        add("gridLayout_3", 6, 6, {11, 11, 11, 11});
        add("verticalLayout_27", 0, 0, {5, 0, 0, 0});
        add("horizontalLayout_80", 0, 0, {22, 0, 0, 0});
        add("horizontalLayout_102", 0, 0, {22, 0, 0, 0});
        add("horizontalLayout_116", 0, 0, {22, 0, 0, 0});
        // The cylinder and quantity rows start with a margin of 22. The speed row sits inside this
        // layout, which already has the 22, so horizontalLayout_7 below has 0; giving it 22 as
        // well would indent the speed twice.
        add("verticalLayout_15", 0, 0, {22, 0, 0, 0});
        add("horizontalLayout_7", 0, 0, {0, 0, 0, 0});
        add("horizontalLayout_12", 0, 0, {22, 0, 0, 0});
        add("horizontalLayout_21", 0, 0, {22, 0, 0, 0});
        add("gridLayout_65", 0, 0, {0, 0, 0, 0});
        add("gridLayout_67", 6, 6, {0, 0, 0, 0});
        add("gridLayout_66", 6, 6, {0, 0, 0, 0});
        add("verticalLayout_28", 0, 0, {2, 2, 2, 2});
        add("verticalLayout_7", 0, 0, {0, 0, 0, 0});
        add("gridLayout_59", 0, 0, {0, 0, 0, 0});
        add("gridLayout_28", 0, 0, {0, 0, 0, 0});
        add("gridLayout_61", 6, 6, {11, 11, 11, 11});
        add("gridLayout_5", 6, 6, {-1, 0, -1, -1});
        add("gridLayout_4", 1, 1, {-1, 1, -1, -1});
        add("horizontalLayout_29", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_44", 6, 6, {0, 0, 0, 0});
        add("gridLayout_76", 1, 1, {-1, 1, -1, -1});
        add("gridLayout_75", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_40", 6, 6, {0, 0, 0, 0});
        add("gridLayout_14", 1, 1, {11, 1, 9, -1});
        add("gridLayout_60", 6, 6, {0, 0, 0, 0});
    }

    void layouts() { LayoutTable::verifyRow(*f); }

    void rowStretch()
    {
        auto *g = qobject_cast<QGridLayout *>(layout(QStringLiteral("gridLayout_7")));
        QVERIFY(g);
        // Row 0 holds the measured values and row 1 the buttons below them. With 9 against 0 the
        // spare height goes to the values, and the buttons keep the height they need.
        QCOMPARE(g->rowStretch(0), 9);
        QCOMPARE(g->rowStretch(1), 0);
    }

    // Where objects sit: grid cell and span, or the index in a box layout
    // (column -1).
    void places_data()
    {
        using PlaceTable::box;
        using PlaceTable::cell;
        // The object placed may itself be a layout, as with gridLayout_65 in gridLayout_7. An
        // index in a box layout counts the spacers too, so the widget after a spacer stands one
        // further on than the widgets alone suggest.
        PlaceTable::columns();
        box("frame_6", "verticalLayout_26", 0);
        // Spans one row and two columns, which puts the title bar across both the pages on the
        // left and the live panel on the right. Rows without a span are for a single cell.
        cell("r_Speed_W_2", "gridLayout_2", 0, 0, 1, 2);
        cell("LeftGUI", "gridLayout_2", 1, 0);
        cell("RightGUI", "gridLayout_2", 1, 1);
        cell("label_14", "gridLayout_69", 0, 0);
        cell("eCUInfo", "gridLayout_69", 0, 1);
        // Column 3 and not 2: the cell between is taken by the title bar's spacer, listed in
        // spacers_data, which separates the version line from the group on the right.
        cell("CVN_Lab", "gridLayout_69", 0, 3);
        cell("CALID_Lab", "gridLayout_69", 0, 4);
        cell("mainGUImenu", "gridLayout_69", 0, 5);
        cell("mainGUIminiz", "gridLayout_69", 0, 6);
        cell("mainGUImaxornor", "gridLayout_69", 0, 7);
        cell("mainGUIclose", "gridLayout_69", 0, 8);
        cell("r_PetrolGasTime_W", "gridLayout_7", 0, 0);
        cell("gridLayout_65", "gridLayout_7", 1, 0);
        cell("gridLayout_67", "gridLayout_65", 0, 0);
        cell("gridLayout_66", "gridLayout_65", 0, 1);
        cell("widget", "gridLayout_65", 0, 2);
        cell("l_LoadParameter_btn", "gridLayout_67", 0, 0);
        cell("l_SaveParameter_btn", "gridLayout_67", 1, 0);
        cell("l_FactoryParameter_btn", "gridLayout_67", 2, 0);
        cell("ConnectInfo_dispaly_1", "gridLayout_66", 0, 0);
        cell("ConnectInfo_dispaly", "gridLayout_66", 1, 0);
        box("groupBox", "verticalLayout_28", 0);
        cell("verticalLayout_27", "gridLayout_3", 0, 0);
        const char *cylinderRows[]
            = {"horizontalLayout_80",  "horizontalLayout_93", "horizontalLayout_97",
               "horizontalLayout_98",  "horizontalLayout_99", "horizontalLayout_100",
               "horizontalLayout_101", "horizontalLayout_102"};
        // Row 0 of the grid holds the heading, so cylinder row i stands in grid row i + 1:
        // horizontalLayout_80 for i = 0 in row 1, horizontalLayout_102 for i = 7 in row 8. The
        // extra injections follow in row 9.
        for (int i = 0; i < 8; ++i)
            cell(cylinderRows[i], "gridLayout_3", i + 1, 0);
        cell("horizontalLayout_116", "gridLayout_3", 9, 0);
        cell("line_20", "gridLayout_3", 10, 0);
        cell("verticalLayout_15", "gridLayout_3", 11, 0);
        const char *quantityRows[]
            = {"horizontalLayout_82", "horizontalLayout_8",  "horizontalLayout_9",
               "horizontalLayout_10", "horizontalLayout_11", "horizontalLayout_12",
               "horizontalLayout_42", "horizontalLayout_63", "horizontalLayout_22",
               "horizontalLayout_51", "horizontalLayout_57", "horizontalLayout_69",
               "horizontalLayout_58"};
        // Continues below the speed in row 11: horizontalLayout_82 stands in row 12 and
        // horizontalLayout_58, the last for i = 12, in row 24. The two trim rows then take 25 and
        // 26, so a quantity added in between moves both.
        for (int i = 0; i < 13; ++i)
            cell(quantityRows[i], "gridLayout_3", 12 + i, 0);
        cell("horizontalLayout_18", "gridLayout_3", 25, 0);
        cell("horizontalLayout_21", "gridLayout_3", 26, 0);
        box("r_GasTmp_txt_7", "verticalLayout_27", 0);
        box("line_5", "verticalLayout_27", 1);
        // One cylinder row from left to right: petrol button, petrol time, gas button, injector
        // button, gas time. The seventh row is checked at both ends as a second sample.
        box("scop_Inj_Oil_Time_New_ENBtn", "horizontalLayout_80", 0);
        box("r_petrolTimeN1", "horizontalLayout_80", 1);
        box("scop_Inj_Gas_Time_New_ENBtn", "horizontalLayout_80", 2);
        box("m_ParacorrectDelegateBtn1", "horizontalLayout_80", 3);
        box("r_gasTimeN1", "horizontalLayout_80", 4);
        box("scop_Inj_Oil_Time_New_ENBtn7", "horizontalLayout_101", 0);
        box("r_gasTimeN7", "horizontalLayout_101", 4);
        box("lab_i1_2", "horizontalLayout_116", 0);
        box("r_petroladd_0", "horizontalLayout_116", 1);
        box("r_petroladd_3", "horizontalLayout_116", 4);
        box("horizontalLayout_7", "verticalLayout_15", 0);
        // A quantity row has its button at 0 and its value at 2; index 1 is the stretch between
        // them, found in spacers_data. The unit comes last, at 3.
        box("r_Speed_Btn", "horizontalLayout_7", 0);
        box("r_Speed_txt", "horizontalLayout_7", 2);
        box("label_31", "horizontalLayout_7", 3);
        box("r_BatteryVol_Btn", "horizontalLayout_12", 0);
        box("r_BatteryVol_txt", "horizontalLayout_12", 2);
        box("label_37", "horizontalLayout_12", 3);
        box("r_OBDAdaptive_txt", "horizontalLayout_58", 2);
        // A trim row shows two banks behind one button: tag and value of bank 2 at 1 and 2, a
        // spacer at 3, tag and value of bank 1 at 4 and 5, and the shared unit at 6.
        box("r_ShortTrim_Btn", "horizontalLayout_18", 0);
        box("shortLab_B2", "horizontalLayout_18", 1);
        box("shortTrim_txt_B2", "horizontalLayout_18", 2);
        box("shortLab_B1", "horizontalLayout_18", 4);
        box("r_ShortTrim_txt", "horizontalLayout_18", 5);
        box("shortTirmLab_B2", "horizontalLayout_18", 6);
        box("longTrimLab_B2", "horizontalLayout_21", 6);
        box("frame_5", "verticalLayout_7", 0);
        cell("tabBar_0", "gridLayout_59", 0, 0);
        cell("MainTab", "gridLayout_59", 1, 0);
        cell("tabBar_1", "gridLayout_28", 0, 0);
        cell("tabWidget", "gridLayout_28", 1, 0);
        cell("frame_2", "gridLayout_61", 0, 0);
        cell("m_BasicSetGroupBox", "gridLayout_5", 0, 0);
        cell("groupBox1", "gridLayout_5", 1, 0);
        cell("groupBox_2", "gridLayout_5", 2, 0);
        cell("label", "gridLayout_4", 0, 0, 1, 4);
        cell("line_6", "gridLayout_4", 1, 0, 1, 4);
        cell("horizontalLayout_29", "gridLayout_4", 2, 0, 1, 4);
        cell("horizontalLayout_2", "gridLayout_4", 6, 0, 1, 4);
        // Covers rows 7 and 8, which is why the next line of the page begins in row 9.
        cell("horizontalLayout_44", "gridLayout_4", 7, 0, 2, 4);
        cell("label_Inj_Vot", "gridLayout_4", 9, 0);
        cell("m_Inj_Vot", "gridLayout_4", 9, 2);
        cell("InjVotRecacu_btn", "gridLayout_4", 9, 3);
        cell("horizontalLayout_45", "gridLayout_4", 10, 0, 1, 4);
        cell("horizontalLayout_50", "gridLayout_4", 11, 0, 1, 4);
        box("label_46", "horizontalLayout_29", 0);
        box("m_ParacylinderTypeC", "horizontalLayout_29", 2);
        box("jetIdenVot", "horizontalLayout_44", 2);
        cell("label_8", "gridLayout_76", 0, 0);
        cell("horizontalLayout_17", "gridLayout_76", 2, 0);
        cell("gridLayout_75", "gridLayout_76", 5, 0);
        cell("gridLayout_39", "gridLayout_76", 10, 0);
        cell("horizontalLayout_19", "gridLayout_76", 12, 0);
        cell("InjCurrSiuTimeLab", "gridLayout_75", 0, 0);
        cell("InjSiuCurrWide", "gridLayout_75", 0, 2);
        cell("jetTime", "gridLayout_26", 0, 2);
        box("label_69", "horizontalLayout_40", 0);
        box("m_Cyl_Sequence", "horizontalLayout_40", 2);
        box("CylinderRecacu_btn", "horizontalLayout_40", 3);
        box("m_ParastartStopFlagChkBox", "horizontalLayout_19", 2);
        cell("horizontalLayout_27", "gridLayout_14", 2, 0);
        cell("horizontalLayout_30", "gridLayout_14", 6, 0);
        cell("gridLayout_60", "gridLayout_14", 7, 0);
        cell("gridLayout_64", "gridLayout_14", 8, 0);
        cell("CrankTimeLab", "gridLayout_60", 0, 0);
        // Label and field fill columns 0 and 1, the second pair columns 3 and 4. Column 2 belongs
        // to the narrow spacer that keeps the pairs apart.
        cell("CrankTime", "gridLayout_60", 0, 1);
        cell("CrankTimeLab_4", "gridLayout_60", 0, 3);
        cell("CrankRate", "gridLayout_60", 0, 4);
        cell("CrankTimeLab_6", "gridLayout_64", 0, 3);
        cell("CrankRateM", "gridLayout_64", 0, 4);
    }

    void places() { PlaceTable::verifyRow(*f); }

    // Spacers by their layout and place (index in a box, or grid cell).
    void spacers_data()
    {
        using SpacerTable::cell;
        using SpacerTable::item;
        // A spacer is not a QObject and has no name to search for, so it can be identified only by
        // its layout and position. The tags are there for the test's output alone.
        SpacerTable::columns();
        // The very wide hint makes this spacer claim the room left over in the bar, which pushes
        // the menu and the window buttons to the right edge.
        cell("title bar", "gridLayout_69", 0, 2, QSize(4000, 20));
        item("speed", "horizontalLayout_7", 1, QSize(40, 20));
        item("board temperature", "horizontalLayout_82", 1, QSize(40, 20));
        item("gas pressure", "horizontalLayout_11", 1, QSize(40, 20));
        item("battery", "horizontalLayout_12", 1, QSize(40, 0));
        item("gas correction", "horizontalLayout_58", 1, QSize(40, 0));
        item("short trim", "horizontalLayout_18", 3, QSize(40, 20));
        item("long trim", "horizontalLayout_21", 3, QSize(40, 20));
        cell("vehicle page", "gridLayout_61", 1, 0, QSize(20, 40), true);
        cell("vehicle frame", "gridLayout_5", 0, 1, QSize(85, 20));
        item("cylinders", "horizontalLayout_29", 1, QSize(1, 0));
        item("injector voltage", "horizontalLayout_44", 1, QSize(38, 0));
        item("sequence", "horizontalLayout_50", 1, QSize(0, 0));
        item("gas injection", "horizontalLayout_17", 1, QSize(0, 0));
        item("delay angle", "horizontalLayout_48", 1, QSize(38, 0));
        cell("simulation width", "gridLayout_75", 0, 1, QSize(38, 0));
        cell("precharge", "gridLayout_26", 0, 1, QSize(38, 0));
        item("cylinder order", "horizontalLayout_40", 1, QSize(13, 0));
        item("start-stop", "horizontalLayout_19", 1, QSize(0, 0));
        item("crank signal", "horizontalLayout_27", 1, QSize(0, 0));
        // Fills the column that places_data leaves out between the crank width and its second
        // field.
        cell("crank width", "gridLayout_60", 0, 2, QSize(13, 0));
        cell("crank delay", "gridLayout_64", 0, 2, QSize(17, 0));
    }

    void spacers() { SpacerTable::verifyRow(*f); }

    // Right after building, the live panel shows its placeholders.
    void livePanelStartsEmpty_data()
    {
        // The texts are what a driver sees before any data has arrived, so they must not look like
        // measured values of a particular engine.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const QString &n : numbered("r_petrolTimeN", 1, 8))
            QTest::newRow(qPrintable(n)) << n << " 0.00  ";
        // Eight gas times and four extra injections. They differ from the petrol times above only
        // in the missing blanks at the end, so the two groups cannot share a loop.
        for (const QString &n : numbered("r_gasTimeN", 1, 8) + numbered("r_petroladd_", 0, 3))
            QTest::newRow(qPrintable(n)) << n << " 0.00";
        // Eighteen values: the speed, the 13 quantities below it and two banks for each of the two
        // trims. "n.a." keeps a missing value apart from a measured zero.
        for (const char *n :
             {"r_Speed_txt", "r_BoardTmp_txt", "r_CoolTmp_txt", "r_GasTmp_txt", "r_MAPPressure_txt",
              "r_GasPressure_txt", "r_BatteryVol_txt", "r_O2InVol_txt_2", "r_O2OutVol_txt_2",
              "r_O2InVol_txt", "r_O2OutVol_txt", "r_TimingAdvancer_txt",
              "r_Inj_Oil_Res_Time_New_txt", "r_OBDAdaptive_txt", "shortTrim_txt_B2",
              "r_ShortTrim_txt", "longTrim_txt_B2", "r_LongTrim_txt"})
            QTest::newRow(n) << QString::fromLatin1(n) << "n.a.";
    }

    void livePanelStartsEmpty()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *l = widget<QLabel>(name);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
    }

    // Each binding the main window and the page handlers rely on: the object
    // exists once and has the signal the slot is named after.
    void bindings_data()
    {
        using BindingTable::add;
        // The signal is given by its full signature, since one name can have several forms:
        // clicked() and clicked(bool) are separate entries to the lookup, and so are
        // valueChanged(int) and valueChanged(double).
        BindingTable::columns();
        for (const char *n :
             {"mainGUIclose",        "mainGUIminiz",           "mainGUImaxornor",
              "l_LoadParameter_btn", "l_SaveParameter_btn",    "l_FactoryParameter_btn",
              "r_Speed_Btn",         "r_BoardTmp_Btn",         "r_CoolTmp_Btn",
              "r_GasTmp_Btn",        "r_MAPPressure_Btn",      "r_GasPressure_Btn",
              "r_BatteryVol_Btn",    "r_O2InVol_Btn",          "r_O2OutVol_Btn",
              "r_TimingAdvancer",    "r_Inj_Oil_Res_Time_New", "r_OBDAdaptive",
              "r_ShortTrim_Btn",     "r_LongTrim_Btn",         "CylinderRecacu_btn"})
            add(QString::fromLatin1(n), "clicked()");
        // Twenty-four buttons, one injector, one petrol and one gas button for each of the eight
        // cylinders. The lists come from the helpers that the style sheet rows use, so a renamed
        // button has to be changed in one place only.
        for (const QString &n :
             numbered("m_ParacorrectDelegateBtn", 1, 8) + petrolButtons() + gasButtons())
            add(n, "clicked()");
        add(QStringLiteral("MainTab"), "currentChanged(int)");
        add(QStringLiteral("tabWidget"), "currentChanged(int)");
        for (const char *n :
             {"m_ParacylinderTypeC", "m_ParaengineTypeC", "m_ParafuleTypeC", "m_ParainjSpeedNumC",
              "m_ParaspeedSignalTypeC1", "m_ParaInj_Fuel_Sequential_C", "m_ParafuelInjectType",
              "m_InjSimType", "m_ParaspeedSignalTypeC", "m_ParacrankshaftOutput",
              "m_ParacrankshaftOutputSig"})
            add(QString::fromLatin1(n), "activated(int)");
        // These three are the page's fractional spin boxes. Changing one to whole numbers in the
        // form would take valueChanged(double) away and leave its slot unbound.
        for (const char *n : {"jetIdenVot", "jetDrvVot", "jetAngle"})
            add(QString::fromLatin1(n), "valueChanged(double)");
        for (const char *n :
             {"InjSiuCurrWide", "jetcutTime", "InjCutdelayTime", "Filtertime_Soft", "jetTime",
              "jetTime_4", "CrankTime", "CrankRate", "CrankRateP", "CrankRateM"})
            add(QString::fromLatin1(n), "valueChanged(int)");
        // Listed with the bool because its slot needs the new state of the box, while the buttons
        // above only report that they were pressed.
        add(QStringLiteral("m_ParastartStopFlagChkBox"), "clicked(bool)");
    }

    void bindings() { BindingTable::verifyRow(*f); }

    // The form binds the host's slots by name only once it is complete, so
    // building it calls none of them; afterwards they run on their signals,
    // and a slot named after an object the form lacks stays unbound.
    void bindByName()
    {
        // Has to come before the host is built, as the warning is issued while it is being built.
        // It also works as a check: Qt Test fails the test if the announced message does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg,
                             "QMetaObject::connectSlotsByName: No matching signal for "
                             "on_r_ToGas_Btn_clicked()");
        BindingHost host;
        // Building sets values, items and pages, which send signals of their own. An entry here
        // would mean that the slots were connected too early and that starting the window could
        // already trigger its handlers.
        QCOMPARE(host.calls, QStringList());
        Ui::MainGUI *ui = host.ui();

        // click() acts like a user's click and also works on a window that is not shown, provided
        // the button is enabled.
        ui->mainGUIclose->click();
        ui->r_Speed_Btn->click();
        ui->l_FactoryParameter_btn->click();
        ui->m_ParacorrectDelegateBtn8->click();
        // The box starts cleared, so the click ticks it and the slot receives true.
        ui->m_ParastartStopFlagChkBox->click();
        // Both values differ from the start values and lie within the limits of their fields. Only
        // so does the signal go out, and with the number given here: 1200 of at most 3000, and 7.5
        // between 1 and 11.
        ui->jetTime->setValue(1200);
        ui->jetIdenVot->setValue(7.5);
        // Real changes for both stacks, from page 3 to 0 and from page 0 to 5, so each sends its
        // signal exactly once.
        ui->tabWidget->setCurrentIndex(0);
        ui->MainTab->setCurrentIndex(5);
        // Index changes from code do not count as a user's choice.
        ui->m_ParafuleTypeC->setCurrentIndex(1);
        ui->m_InjSimType->setCurrentIndex(3);
        // Nine actions give nine entries in the order of the calls. The two combo boxes changed in
        // between must not appear.
        QCOMPARE(host.calls,
                 (QStringList {"mainGUIclose", "r_Speed_Btn", "l_FactoryParameter_btn",
                               "m_ParacorrectDelegateBtn8", "startStop 1", "jetTime 1200",
                               "jetIdenVot 7.5", "tabWidget 0", "MainTab 5"}));
        host.calls.clear();
        // Sends by hand what a user's choice would send. This shows that the slot is bound, and
        // that its absence from the list above is due to the signal and not to a failed
        // connection.
        emit ui->m_ParafuleTypeC->activated(0);
        // The logged 0 is the signal's argument; the box itself still stands at 1. The slot
        // therefore works with the index it is handed.
        QCOMPARE(host.calls, QStringList {"m_ParafuleTypeC 0"});
    }

    // A click on a channel button's check mark counts as a click on it.
    void checkMarkClickBinds()
    {
        // An announcement covers one message, and each new BindingHost issues the warning again,
        // so this test has to announce it for itself.
        QTest::ignoreMessage(QtWarningMsg,
                             "QMetaObject::connectSlotsByName: No matching signal for "
                             "on_r_ToGas_Btn_clicked()");
        BindingHost host;
        // static_cast makes no check at run time. It holds as long as the form creates r_Speed_Btn
        // as an mQToolButton, which is needed here to reach the check mark.
        auto *speed = static_cast<mQToolButton *>(host.ui()->r_Speed_Btn);
        speed->setCheckMark(true, Qt::red, true);
        // The mark has to be switched on first; its button is then verified before the click goes
        // through the pointer.
        QVERIFY(speed->markButton());
        speed->markButton()->click();
        // Exactly one entry: the click on the mark must reach the channel's slot, and it must not
        // count twice, once for the mark and once for the button around it.
        QCOMPARE(host.calls, QStringList {"r_Speed_Btn"});
    }
};

// Provides main(), which creates the application object before any test runs. The moc file has to
// be included after it because the Q_OBJECT classes are defined in this source file and not in a
// header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
