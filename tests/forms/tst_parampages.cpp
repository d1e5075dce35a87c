// The main window's form, second part: the conversion settings, sensors and
// actuators and advanced settings pages of the parameter page stack.
#include "FormCheck.h"
#include "FormInventory.h"
#include "FormProbe.h"
#include "ui_MainGUI.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace FormCheck;
using namespace FormInventory;

namespace {

// The largest width or height Qt gives a widget without a limit, 2^24 - 1. QSize(Max, 100)
// therefore caps the height at 100 and leaves the width free, and QSize(200, Max) does the
// reverse.
const int Max = 16777215;

// The expected sheet is exact text, so the order of the declarations and the missing spaces count.
// The conversion page has a variant with an added font size, and the advanced page a variant with
// a colour added after the closing brace; both are built in properties_data().
const char *const Panel
    = "QGroupBox{border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}";

// The 25 captions stand in item order, and the box reports a choice by its index through
// activated(int). Inserting or moving an entry shifts the number of each one behind it: "Matrix"
// is 4, and a new first entry would make it 5.
const QStringList InjectorTypes = {"Zelvar 1 Ohm",   "Zelvar 2 Ohm", "Zelvar 3 Ohm",
                                   "I-PLUS",         "Matrix",       "Matrix HD",
                                   "Matrix XS15",    "Matrix XS20",  "Matrix HD 544 2ohm",
                                   "Matrix HS",      "Valtek",       "Valtek 30 3ohm",
                                   "Valtek 30 2ohm", "Valtek 34",    "IG1 3ohm",
                                   "IG1 2ohm",       "IG3 2ohm",     "IG3 2.8ohm",
                                   "IG5 3ohm",       "IG5 2ohm",     "Keihin",
                                   "HANA 1.9ohm",    "HANA 1.3ohm",  "OMVL Fast",
                                   "Dymco 1.7"};

} // namespace

// Checks three pages of the built form against tables of expected values. Qt Test runs the private
// slots in the order they are declared; for a test X it first calls X_data() to fill the table and
// then X() once per row, so one failing row does not hide the others. Apart from the typing test,
// which builds its own form, the tests read one shared fixture. The lists from sensorRows() and
// injectorColumns() feed several tables at once, so a change to them moves the expected
// properties, places, creation order and, for the injectors, ranges and signals together.
class TestParameterPages : public QObject
{
    Q_OBJECT

private:
    // Owned by this class through a plain pointer: created in initTestCase(), deleted in
    // cleanupTestCase() and used by the tests in between. Because they share it, a test that
    // changed a widget would change what the later ones see.
    FormFixture *f = nullptr;

private slots:
    void initTestCase()
    {
        // Numbers are shown the same way whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        // The form has to be built after the default locale is set, because widgets pick up their
        // locale when they are created. Under a locale with a decimal comma the working pressure
        // would read "0,80" and startTexts() would fail.
        f = new FormFixture;
    }
    // Runs after the last test but still inside the test run, so the form is destroyed while the
    // application object that its widgets need is alive.
    void cleanupTestCase() { delete f; }

    // Joins the object lists of the three pages into one table. The braces build a temporary list,
    // which works only while the three functions return the same type.
    void objectsExist_data()
    {
        // Qt Test needs the columns before the first row, so each data function in this class
        // starts by declaring them.
        ObjectTable::columns();
        for (const auto &list :
             {conversionPageObjects(), sensorsPageObjects(), advancedPageObjects()})
            ObjectTable::rows(list);
    }

    void objectsExist() { ObjectTable::verifyRow(*f); }

    // Each page holds exactly its listed objects and spacers.
    void pagesComplete_data()
    {
        // The names come from the same page lists that objectsExist_data() uses. An object added
        // to a page is therefore entered once, in its list, and both tests follow; the number at
        // the end of the row has to be kept by hand.
        PartTable::columns();
        QTest::newRow("conversion") << "tab_5" << names(conversionPageObjects()) << 20;
        QTest::newRow("sensors") << "tab_6" << names(sensorsPageObjects()) << 29;
        QTest::newRow("advanced") << "tab_7" << names(advancedPageObjects()) << 15;
    }

    void pagesComplete() { PartTable::verifyRow(*f); }

    // Fixes the position of each page in the stack, since code that switches pages by number
    // depends on it. The index counts from 0, so "tab_5" at index 1 is the second page of the
    // stack.
    void pagePlaces_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::newRow("conversion") << "tabWidget" << 1 << "tab_5";
        QTest::newRow("sensors") << "tabWidget" << 2 << "tab_6";
        QTest::newRow("advanced") << "tabWidget" << 3 << "tab_7";
    }

    void pagePlaces()
    {
        QFETCH(QString, stack);
        QFETCH(int, index);
        QFETCH(QString, page);
        // The object is called "tabWidget" but is looked up as a QStackedWidget: the pages are
        // switched by index and the widget itself has no tab bar.
        auto *s = f->widget<QStackedWidget>(stack);
        QVERIFY(s);
        QCOMPARE(s->widget(index)->objectName(), page);
    }

    // Each row names an object, one of its properties and the expected value. Objects that share
    // values are handled in loops, and the ones that deviate get rows of their own beside the
    // loop. When a widget has to differ from its group, take the row out of the loop instead of
    // adding a second one for the same property.
    void properties_data()
    {
        using PropertyTable::add;
        PropertyTable::columns();
        using P = QSizePolicy;
        const QVariant formFont = font(12, 50);
        // The plain sheet for the separator lines on the sensors and advanced pages. The
        // separators of the conversion page have a longer one with rounded corners and a size.
        const QString line = QStringLiteral("border:2px solid #999999;");
        const QString panel = QString::fromLatin1(Panel);
        // Enum values are cast to int so that the rows hold plain numbers. Qt::AlignCenter is
        // AlignHCenter (4) plus AlignVCenter (128), so the expected value is 132; left with
        // vertical centring, used for some labels, is 1 + 128 = 129.
        const int centre = int(Qt::AlignCenter);

        // Conversion settings.
        const QString convRule = QStringLiteral(
            "border-radius:5px 5px 0 0;border:2px solid #999999;width:300px; height:80px;");
        // The same look as panel, plus a space and "font: 12pt" before the closing brace. The two
        // differ as strings, so neither can stand in for the other in a row.
        const QString convBox
            = QStringLiteral("QGroupBox{border-radius:10px 10px 0 0;border:2px solid "
                             "#999999;background-color:#bbcae9; font: 12pt}");
        for (const char *g : {"m_ConvSetGroupBox", "m_OthSetGroupBox_2", "m_ConvSetGroupBox_2"}) {
            add(g, "minimumSize", QSize(500, 0));
            add(g, "alignment", centre);
            add(g, "flat", true);
            add(g, "title", QString());
        }
        // The style sheets stay outside the loop above because the three boxes do not agree: the
        // first and third carry the 12pt variant, while the middle one, m_OthSetGroupBox_2, has
        // the plain panel sheet.
        add("m_ConvSetGroupBox", "styleSheet", convBox);
        add("m_ConvSetGroupBox_2", "styleSheet", convBox);
        add("m_OthSetGroupBox_2", "styleSheet", panel);
        for (const char *l : {"line_7", "line_8", "line_24"}) {
            add(l, "frameShape", int(QFrame::HLine));
            add(l, "frameShadow", int(QFrame::Sunken));
            add(l, "styleSheet", convRule);
        }
        for (const char *h : {"label_4", "label_6", "label_102"}) {
            add(h, "alignment", centre);
            add(h, "maximumSize", QSize(Max, 100));
        }
        // Minimum and maximum width are both 200, which pins the width of these controls whatever
        // their contents, so that they line up at the right of their rows. The height has no limit
        // other than the Fixed policy, which keeps it at the size hint.
        for (const char *c :
             {"m_ParafuelChangeTypeC", "m_ParafuelChangeEngSpeedC", "m_ParacoolantTempMinC",
              "m_ParafuelChangeCylC", "m_ParafuelChangeDelay", "m_ParaengSpeedMinC",
              "m_ParaengSpeedMaxC", "m_ParafuelChangeCylC_2", "m_ParafuelChangeCoolantTempC",
              "m_ParagasPressureMinC", "m_ParalowPressToOilDelay", "m_PressureWork_Spin",
              "m_Inj_Add_En", "m_Inj_Add_Wide_Max", "m_Inj_Add_Wide"}) {
            add(c, "sizePolicy", policy(P::Fixed, P::Fixed));
            add(c, "minimumSize", QSize(200, 0));
            add(c, "maximumSize", QSize(200, Max));
        }
        // The four range boxes share their rows with two labels and so are allowed to be narrower.
        // With the Fixed policy a box keeps its size hint, raised to 90 where the hint is smaller;
        // the maximum of 10000 is a value of its own and not the unlimited Max.
        for (const char *c : {"m_Inj_Add_VSpeed_Min", "m_Inj_Add_VSpeed_Max", "m_Inj_Add_Speed_Min",
                              "m_Inj_Add_Speed_Max"}) {
            add(c, "sizePolicy", policy(P::Fixed, P::Fixed));
            add(c, "minimumSize", QSize(90, 0));
            add(c, "maximumSize", QSize(10000, Max));
        }
        add("label_105", "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        add("label_165", "maximumSize", QSize(300, 35));
        add("label_165", "alignment", centre);
        add("m_OBD_VehicleSp_S", "minimumSize", QSize(38, 21));
        add("m_OBD_VehicleSp_S", "maximumSize", QSize(100, 35));
        add("m_OBD_VehicleSp_S", "alignment", centre);
        add("frame_3", "frameShape", int(QFrame::StyledPanel));
        add("frame_3", "frameShadow", int(QFrame::Raised));

        // Sensors and actuators.
        add("frame_4", "frameShape", int(QFrame::NoFrame));
        add("frame_4", "frameShadow", int(QFrame::Raised));
        add("frame_4", "maximumSize", QSize(Max, 1024));
        // The selector in this sheet is QGroupBox, so it does not style the frame that carries it.
        // Qt style sheets also apply to the descendants of a widget, and group boxes inside the
        // frame pick the look up from there.
        add("frame_4", "styleSheet", panel);
        add("m_SensorSetGroupBox", "minimumSize", QSize(500, 0));
        add("m_SensorSetGroupBox", "maximumSize", QSize(600, 1920));
        add("m_SensorSetGroupBox", "font", formFont);
        add("m_SensorSetGroupBox", "alignment", centre);
        add("m_SensorSetGroupBox", "flat", true);
        // An empty sheet is expected on purpose here, unlike on the other group boxes of this
        // page, which each carry the panel sheet themselves.
        add("m_SensorSetGroupBox", "styleSheet", QString());
        add("m_SensorSetGroupBox", "title", QString());
        add("label_9", "maximumSize", QSize(Max, 100));
        add("label_9", "alignment", centre);
        for (const char *l : {"line_10", "line_21"}) {
            add(l, "frameShape", int(QFrame::HLine));
            add(l, "frameShadow", int(QFrame::Sunken));
            add(l, "styleSheet", line);
        }
        // One pass for each sensor row, with the label and control named by the shared table. A
        // row added to sensorRows() is expected at once to have these sizes, so a control with
        // another width needs an exception here.
        for (const SensorRow &r : sensorRows()) {
            const QString control = QLatin1String(r.control);
            add(QLatin1String(r.label), "maximumSize", QSize(Max, 28));
            add(control, "minimumSize", QSize(300, 0));
            // These two controls are capped at a width of 200 and the others at 350. They are the
            // same two whose rows have no spacer between label and control, see
            // rowsWithoutSpacer().
            const bool narrow = control == QLatin1String("m_ParaInj_Gas_Time_Min1_C")
                || control == QLatin1String("m_ParaInj_Gas_Time_Map_C");
            add(control, "maximumSize", QSize(narrow ? 200 : 350, Max));
        }
        add("m_ParaInj_Gas_Time_Max_C", "sizePolicy", policy(P::Preferred, P::Fixed));
        for (const char *g : {"m_GasInfo_W", "groupBox_9"}) {
            add(g, "minimumSize", QSize(500, 0));
            add(g, "maximumSize", QSize(600, Max));
            add(g, "styleSheet", panel);
        }
        add("m_GasInfo_W", "title", QString());
        add("groupBox_9", "alignment", centre);
        for (const char *l : {"label_152", "label_156", "label_157", "label_158", "label_163",
                              "label_160", "label_161", "label_164"}) {
            add(l, "minimumSize", QSize(85, 21));
            add(l, "maximumSize", QSize(Max, 30));
            add(l, "font", formFont);
            add(l, "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        }
        // The first level box has its own rows because its limits differ from those of the other
        // three: 50 to 100 wide, with a fixed size policy.
        add("m_ParagasPresMeterLev1C", "minimumSize", QSize(50, 26));
        add("m_ParagasPresMeterLev1C", "maximumSize", QSize(100, Max));
        add("m_ParagasPresMeterLev1C", "sizePolicy", policy(P::Fixed, P::Fixed));
        add("m_ParagasPresMeterLev1C", "font", formFont);
        for (const char *s :
             {"m_ParagasPresMeterLev2C", "m_ParagasPresMeterLev3C", "m_ParagasPresMeterLev4C"}) {
            add(s, "minimumSize", QSize(85, 26));
            add(s, "font", formFont);
        }
        add("m_ParagasPresMeterLev2C", "maximumSize", QSize(50, Max));
        add("m_ParagasPresMeterLev3C", "maximumSize", QSize(50, Max));
        add("m_ParagasPresMeterLev4C", "maximumSize", QSize(50, 35));
        add("label_153", "maximumSize", QSize(300, 35));
        add("label_153", "font", formFont);
        add("label_153", "alignment", centre);
        add("m_ParaaDInputPresMeteru16", "minimumSize", QSize(38, 21));
        add("m_ParaaDInputPresMeteru16", "maximumSize", QSize(100, 35));
        add("m_ParaaDInputPresMeteru16", "alignment", centre);
        add("m_gasbtnAccept", "minimumSize", QSize(100, 0));
        add("m_gasbtnAccept", "maximumSize", QSize(100, Max));
        add("m_gasbtnAccept", "font", formFont);
        add("label_43", "maximumSize", QSize(Max, 30));
        add("label_43", "alignment", centre);
        add("label_97", "maximumSize", QSize(100, Max));
        add("label_95", "maximumSize", QSize(300, Max));
        // Each injector column has a label, a correction box and a bank button. Label and
        // correction box have equal minimum and maximum heights, 46 and 26, which keeps the
        // columns level with each other; the width is left to the layout.
        for (const InjectorColumn &c : injectorColumns()) {
            const QString lab = QLatin1String(c.label);
            add(lab, "sizePolicy", policy(P::Maximum, P::Maximum));
            add(lab, "minimumSize", QSize(0, 46));
            add(lab, "maximumSize", QSize(Max, 46));
            add(lab, "layoutDirection", int(Qt::RightToLeft));
            add(lab, "alignment", int(Qt::AlignRight | Qt::AlignTop));
            add(QLatin1String(c.correction), "minimumSize", QSize(0, 26));
            add(QLatin1String(c.correction), "maximumSize", QSize(Max, 26));
            const QString bank = QLatin1String(c.bank);
            add(bank, "maximumSize", QSize(Max, 23));
            add(bank, "font", formFont);
            add(bank, "autoRaise", true);
            // The button has no text, and bankButtonsWithoutPictures() checks that it has no icon
            // either, so a freshly built form shows it blank.
            add(bank, "text", QString());
            // Only the first bank button is laid out from right to left. For m_Bank1Sel1 the
            // expected value is int(Qt::RightToLeft), which is 1; for each of the others it is
            // int(Qt::LeftToRight), which is 0.
            add(bank, "layoutDirection",
                int(bank == QLatin1String("m_Bank1Sel1") ? Qt::RightToLeft : Qt::LeftToRight));
        }
        add("m_O2emul_Group", "maximumSize", QSize(600, Max));
        add("m_O2emul_Group", "styleSheet", panel);
        add("m_O2Sensor_Discon", "font", formFont);
        add("m_O2emul_Enable", "font", formFont);
        add("label_154", "font", formFont);
        add("label_154", "alignment", centre);
        add("label_155", "alignment", centre);
        // Button and icon have the same size, so the picture fills the button. With autoRaise the
        // button frame is drawn only while the mouse is over it.
        for (const char *b : {"m_O2emul_ValuetoS", "m_O2emul_ValuetoB"}) {
            add(b, "minimumSize", QSize(50, 50));
            add(b, "maximumSize", QSize(50, 50));
            add(b, "iconSize", QSize(50, 50));
            add(b, "autoRaise", true);
        }
        add("m_O2emul_Value", "orientation", int(Qt::Horizontal));
        add("m_O2emul_Value", "minimum", 0);
        add("m_O2emul_Value", "maximum", 600);
        // The start value lies above a slider's default maximum of 99. The form has to set the
        // maximum of 600 first; in the other order Qt would clamp the value to 99 and this row
        // would fail.
        add("m_O2emul_Value", "value", 100);
        add("m_O2emul_Value", "tickPosition", int(QSlider::TicksBelow));
        add("m_O2emul_Value", "sizePolicy", policy(P::Expanding, P::Preferred));
        add("m_O2emul_Value", "maximumSize", QSize(Max, 35));
        // This is the source text. That it also passes through the translation is checked
        // separately in sliderToolTipIsTranslated().
        add("m_O2emul_Value", "toolTip", QStringLiteral("0"));
        add("m_GasInfo_W_4", "maximumSize", QSize(600, 100));
        add("m_GasInfo_W_2", "maximumSize", QSize(600, 100));
        add("m_GasInfo_W_3", "maximumSize", QSize(600, Max));
        for (const char *g : {"m_GasInfo_W_4", "m_GasInfo_W_2", "m_GasInfo_W_3"})
            add(g, "styleSheet", panel);
        for (const char *s :
             {"m_Coefficient_A_C", "m_Coefficient_B_C", "m_Inj_Plus_Wide_Max_C",
              "m_Inj_Plus_Wide_Min_C", "m_Inj_Rail_Press_Min", "m_Inj_Rail_Press_Max"}) {
            add(s, "minimumSize", QSize(50, 26));
            add(s, "maximumSize", QSize(100, Max));
            add(s, "sizePolicy", policy(P::Fixed, P::Fixed));
            add(s, "font", formFont);
        }

        // Advanced settings.
        const QString orange = panel + QStringLiteral("\ncolor: rgb(255, 170, 0);");
        // The expected sheet is the panel text, a line break and a colour declaration. The line
        // break belongs to the string, so reformatting the sheet in the form editor is enough to
        // fail these rows.
        for (const char *g : {"m_OthSetGroupBox", "m_OthSetGroupBox_3", "m_OthSetGroupBox_5"}) {
            add(g, "minimumSize", QSize(500, 0));
            add(g, "font", formFont);
            add(g, "alignment", centre);
            add(g, "flat", true);
            add(g, "title", QString());
            add(g, "styleSheet", orange);
        }
        // Not flat and aligned to the left are the defaults of QGroupBox. These rows hold the two
        // boxes to them, in contrast to the three flat, centred boxes above.
        for (const char *g : {"groupBox_8", "groupBox_5"}) {
            add(g, "minimumSize", QSize(500, 0));
            add(g, "styleSheet", panel);
            add(g, "title", QString());
            add(g, "flat", false);
            add(g, "alignment", int(Qt::AlignLeft));
        }
        for (const char *h : {"label_11", "label_52", "label_126", "label_30", "label_15"}) {
            add(h, "alignment", centre);
            add(h, "maximumSize", QSize(Max, 100));
        }
        for (const char *l : {"line_11", "line_22", "line_25", "line_19", "line_17"}) {
            add(l, "frameShape", int(QFrame::HLine));
            add(l, "frameShadow", int(QFrame::Sunken));
            add(l, "styleSheet", line);
        }
        add("frame", "frameShape", int(QFrame::StyledPanel));
        add("frame", "frameShadow", int(QFrame::Raised));
        add("label_23", "layoutDirection", int(Qt::LeftToRight));
        add("m_ParainjFuelMuliEnC", "font", formFont);
        add("m_ParainjFuelMuliModfyEnC", "maximumSize", QSize(300, Max));
        add("m_ParainjFuelMuliWideC", "minimumSize", QSize(100, 0));
        add("m_ParainjFuelMuliWideC", "maximumSize", QSize(100, Max));
        // The lower and higher buttons of the two sliders on this page. They work like the ones
        // for the oxygen sensor emulation but are 30 pixels in size instead of 50, which
        // icons_data() repeats for their pictures.
        for (const char *b : {"m_ParainjMuliRitioCMi", "m_ParainjMuliRitioCMa",
                              "m_Inj_Plus_Filter_I", "m_Inj_Plus_Filter_A"}) {
            add(b, "minimumSize", QSize(30, 30));
            add(b, "maximumSize", QSize(30, 30));
            add(b, "iconSize", QSize(30, 30));
            add(b, "autoRaise", true);
            add(b, "text", QString());
        }
        // Both sliders of this page start disabled, so a freshly built form does not let the user
        // move them until code enables them.
        add("m_ParainjMuliRitioC", "enabled", false);
        add("m_ParainjMuliRitioC", "orientation", int(Qt::Horizontal));
        add("m_ParainjMuliRitioC", "minimum", 0);
        add("m_ParainjMuliRitioC", "maximum", 180);
        // A single step of 10 divides the range from 0 to 180 into 18 steps. It applies to the
        // arrow keys, while dragging can still stop on values in between.
        add("m_ParainjMuliRitioC", "singleStep", 10);
        // With tracking off, the slider's value changes only when the handle is released and not
        // while it is dragged. This fits the sliderReleased() row that bindings_data() has for it.
        add("m_ParainjMuliRitioC", "tracking", false);
        add("m_ParainjMuliRitioC", "tickPosition", int(QSlider::TicksAbove));
        add("m_txt_0", "alignment", centre);
        add("m_txt_0", "text", QString());
        add("m_Inj_Plus_Filter_C", "enabled", false);
        add("m_Inj_Plus_Filter_C", "minimum", 50);
        add("m_Inj_Plus_Filter_C", "maximum", 200);
        // The value equals the minimum. A new slider starts at 0, and setting a minimum of 50
        // lifts it to 50, so this row holds even if the form sets no value itself.
        add("m_Inj_Plus_Filter_C", "value", 50);
        add("m_Inj_Plus_Filter_C", "tracking", true);
        add("m_Inj_Plus_Filter_C", "tickPosition", int(QSlider::TicksAbove));
        for (const char *c : {"m_ACC_Fuel_Rich_En", "m_Dece_ChangePetrol_En"}) {
            add(c, "maximumSize", QSize(30, Max));
            add(c, "font", formFont);
        }
        for (const char *s : {"m_ACC_Fuel_Rich_Time", "m_ACC_Fuel_Rich_Ct", "m_Dece_Change_Map",
                              "m_Dece_Change_Rpm_Min", "m_Dece_Change_Rpm_Max"}) {
            add(s, "minimumSize", QSize(50, 0));
            add(s, "maximumSize", QSize(100, Max));
        }
        // The check boxes of the other settings split in two: these four may grow with their cell,
        // while the two in the next loop stay at their size hint.
        for (const char *c : {"m_ParahotGasStartFlagChkBox", "m_ParagasCylinderValveConCChkBox",
                              "m_ECU_PowerOff_C_Box", "m_Force_Gas_Box"})
            add(c, "sizePolicy", policy(P::Expanding, P::Fixed));
        for (const char *c : {"m_4Cyl8Inj_En_Box", "m_Petrol_Gas_Fix_En_Box"})
            add(c, "sizePolicy", policy(P::Fixed, P::Fixed));
        for (const char *l : {"m_GasRunTime_Txt", "m_OilRunTime_Txt", "m_ServiceTime_Remaining"}) {
            add(l, "maximumSize", QSize(150, Max));
            add(l, "font", formFont);
            add(l, "alignment", centre);
        }
        add("serverSet", "minimumSize", QSize(150, 0));
        add("serialNumber", "alignment", centre);
        // Equal minimum and maximum widths fix the input field at 121 pixels, so it does not
        // stretch with its row.
        add("serialNumEdit", "minimumSize", QSize(121, 0));
        add("serialNumEdit", "maximumSize", QSize(121, Max));
    }

    void properties() { PropertyTable::verifyRow(*f); }

    // Each row gives a button, the resource it shows and the icon size, which must agree with the
    // iconSize rows in properties_data(). Resource paths are case-sensitive, so the capital in
    // "Minussign.png" has to stay.
    void icons_data()
    {
        IconTable::columns();
        const QString minus = QStringLiteral(":/images/Minussign.png");
        const QString plus = QStringLiteral(":/images/plus.png");
        QTest::newRow("O2 lower") << "m_O2emul_ValuetoS" << minus << QSize(50, 50);
        QTest::newRow("O2 higher") << "m_O2emul_ValuetoB" << plus << QSize(50, 50);
        QTest::newRow("ratio lower") << "m_ParainjMuliRitioCMi" << minus << QSize(30, 30);
        QTest::newRow("ratio higher") << "m_ParainjMuliRitioCMa" << plus << QSize(30, 30);
        QTest::newRow("filter lower") << "m_Inj_Plus_Filter_I" << minus << QSize(30, 30);
        QTest::newRow("filter higher") << "m_Inj_Plus_Filter_A" << plus << QSize(30, 30);
    }

    void icons()
    {
        QFETCH(QString, resource);
        // An image that cannot be loaded is null and has width 0, so a missing resource fails here
        // with a clear cause instead of letting two empty pictures compare as equal. The limit of
        // 50 is the largest icon size in the table, which means no button has to enlarge its
        // picture.
        QVERIFY(QImage(resource).width() >= 50);
        IconTable::verifyRow<QToolButton>(*f);
    }

    // The bank buttons get their pictures from the page handlers only.
    void bankButtonsWithoutPictures()
    {
        // Goes through all bank buttons in one test, and the first that is missing or has a
        // picture ends it. A picture set in the form would show a bank state before any handler
        // has determined one.
        for (const InjectorColumn &c : injectorColumns()) {
            auto *b = f->widget<QToolButton>(QLatin1String(c.bank));
            QVERIFY(b);
            QVERIFY(b->icon().isNull());
        }
    }

    // Only two of the correction boxes show their value in Times New Roman,
    // and they get that style sheet through the translation.
    void correctionFonts_data()
    {
        // There is a row for each correction box and not just for the two special ones, so a style
        // sheet added to one of the other boxes by mistake is noticed as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("times");
        for (const InjectorColumn &c : injectorColumns()) {
            const QString n = QLatin1String(c.correction);
            QTest::newRow(c.correction)
                << n
                << (n == QLatin1String("m_INJ4_Correct") || n == QLatin1String("m_INJ7_Correct"));
        }
    }

    void correctionFonts()
    {
        QFETCH(QString, name);
        QFETCH(bool, times);
        // The quotation marks around the font name are part of the text. The translation is looked
        // up by exactly this string, so the same sheet with another spacing would count as a
        // different text.
        const QString sheet = QStringLiteral("font: 12pt \"Times New Roman\";");
        auto *box = f->widget<QWidget>(name);
        QVERIFY(box);
        QCOMPARE(box->styleSheet(), times ? sheet : QString());
        // The second lookup, with true, reaches the form whose translated texts carry a mark. A
        // sheet set directly, without the translation, would look right in the comparison above
        // but would lack the mark here.
        auto *marked = qobject_cast<QWidget *>(f->object(name, true));
        QVERIFY(marked);
        QCOMPARE(marked->styleSheet(), times ? f->marking->marked(sheet) : QString());
        // Exactly two requests for this text are expected, one for each flagged box. The count is
        // the same in each row, so a third box using the sheet fails the whole table and not only
        // its own row.
        QCOMPARE(f->asked(sheet), 2);
    }

    // The tooltip is only "0", so the plain form cannot show whether it was translated. Here the
    // marked form is read, where an untranslated "0" would differ from the expected marked text.
    void sliderToolTipIsTranslated()
    {
        auto *marked = qobject_cast<QWidget *>(f->object(QStringLiteral("m_O2emul_Value"), true));
        QVERIFY(marked);
        QCOMPARE(marked->toolTip(), f->marking->marked(QStringLiteral("0")));
    }

    void spinBoxes_data()
    {
        SpinBoxTable::columns();
        // Each starts at its lowest value, or at 0 where the range holds it.
        auto i = [](const QString &n, int lo, int hi, int step = 1) {
            // For whole-number boxes -1 is passed in place of a number of decimals. The start
            // value follows from the range: 500 to 5000 gives qMax(500, 0) = 500, and -40 to 20
            // gives 0. A range that ended below 0 would need a start value of its own, since 0
            // would lie outside it.
            SpinBoxTable::add(n, lo, hi, step, -1, qMax(lo, 0));
        };
        // Takes a plain C string, while the function above takes a QString because it is also
        // called with names from the injector table. Whole-number arguments such as 1 and 50 are
        // converted to double on the way in.
        auto d = [](const char *n, double lo, double hi, double step, int dec) {
            SpinBoxTable::add(QString::fromLatin1(n), lo, hi, step, dec, qMax(lo, 0.0));
        };
        // Conversion settings.
        i("m_ParafuelChangeEngSpeedC", 500, 5000, 100);
        i("m_ParacoolantTempMinC", 0, 80);
        i("m_ParafuelChangeCylC", 0, 500);
        i("m_ParafuelChangeDelay", 0, 250);
        i("m_ParaengSpeedMinC", 0, 1500, 10);
        i("m_ParaengSpeedMaxC", 2500, 10000, 100);
        i("m_ParafuelChangeCylC_2", 0, 500);
        i("m_ParafuelChangeCoolantTempC", -40, 20);
        d("m_ParagasPressureMinC", 0.0, 1.5, 0.1, 1);
        d("m_ParalowPressToOilDelay", 0.0, 5.0, 0.1, 1);
        // Two decimals with a step of 0.1: the arrows move in tenths, but hundredths can be typed.
        // The box therefore shows "0.80" at the start, and 1.25 is a valid entry in
        // typedValuesReportedWhenFinished().
        d("m_PressureWork_Spin", 0.8, 2.1, 0.1, 2);
        i("m_Inj_Add_VSpeed_Min", 0, 255);
        i("m_Inj_Add_VSpeed_Max", 0, 255);
        i("m_Inj_Add_Speed_Min", 0, 9000, 100);
        i("m_Inj_Add_Speed_Max", 0, 9000, 100);
        d("m_Inj_Add_Wide_Max", 0.0, 30.0, 0.1, 1);
        d("m_Inj_Add_Wide", 1.0, 30.0, 0.1, 1);
        // Sensors and actuators.
        i("m_ParagasLeakSensorConnetedDalayC", 0, 1000);
        d("m_ParaInj_Gas_Time_Min_C", 0.0, 5.0, 0.1, 1);
        d("m_ParaInj_Gas_Time_Min1_C", 0.0, 5.0, 0.1, 1);
        d("m_ParaInj_Gas_Time_Map_C", 0.0, 2.0, 0.01, 2);
        i("m_ParaInj_Gas_Time_Max_C", 30, 50);
        for (const char *lev : {"m_ParagasPresMeterLev1C", "m_ParagasPresMeterLev2C",
                                "m_ParagasPresMeterLev3C", "m_ParagasPresMeterLev4C"})
            d(lev, 0.0, 5.0, 0.1, 1);
        // All correction boxes share one range around zero, so each of them starts at 0 and not at
        // its lowest value of -50.
        for (const InjectorColumn &c : injectorColumns())
            i(QLatin1String(c.correction), -50, 100);
        d("m_Coefficient_A_C", 0.0, 10.0, 0.01, 2);
        d("m_Coefficient_B_C", -1.0, 1.0, 0.01, 2);
        d("m_Inj_Rail_Press_Min", 0.0, 5.0, 0.1, 1);
        d("m_Inj_Rail_Press_Max", 0.0, 5.0, 0.1, 1);
        // Advanced settings.
        d("m_ParainjFuelMuliWideC", 0.0, 3.0, 0.1, 1);
        d("m_ACC_Fuel_Rich_Time", 1.0, 20.0, 0.1, 1);
        // A double box with no decimals looks like a whole-number box but reports
        // valueChanged(double). The same holds for the two engine speed boxes below, and
        // bindings_data() lists all three among the double boxes.
        d("m_ACC_Fuel_Rich_Ct", 1, 50, 1, 0);
        d("m_Dece_Change_Map", 0.0, 2.0, 0.01, 2);
        d("m_Dece_Change_Rpm_Min", 0, 6000, 1, 0);
        d("m_Dece_Change_Rpm_Max", 0, 6000, 1, 0);
        i("m_Eng_hotstart_temp", 0, 100);
    }

    void spinBoxes() { SpinBoxTable::verifyRow(*f); }

    // The pulse-width boxes keep the toolkit's own range, with one decimal.
    void pulseWidthRangeLeftToToolkit_data()
    {
        // These two boxes have no row in spinBoxes_data(), because the form gives them no range
        // and the expected limits are read from the toolkit at run time.
        QTest::addColumn<QString>("name");
        QTest::newRow("maximum") << "m_Inj_Plus_Wide_Max_C";
        QTest::newRow("minimum") << "m_Inj_Plus_Wide_Min_C";
    }

    void pulseWidthRangeLeftToToolkit()
    {
        QFETCH(QString, name);
        // A fresh box supplies the expected limits, so that no number has to be written down. The
        // decimals must be set before the limits are read, because Qt rounds the range to them:
        // the default maximum of 99.99 becomes 100.0 with one decimal.
        QDoubleSpinBox plain;
        plain.setDecimals(1);
        QString why;
        // Only the range and the start value come from the plain box. The step of 0.1 is set by
        // the form, as the toolkit's own default is 1.0. The reason for a mismatch is returned in
        // why and becomes the failure message.
        QVERIFY2(checkSpinBox(*f, name, plain.minimum(), plain.maximum(), 0.1, 1, plain.minimum(),
                              false, &why),
                 qPrintable(why));
    }

    // Checks what the user reads and not just the number behind it. "0.80" and "1.0" depend on the
    // decimals as well as the value: the working pressure with one decimal would still be 0.8 but
    // would read "0.8".
    void startTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("speed") << "m_ParafuelChangeEngSpeedC"
                               << "500";
        QTest::newRow("maximum speed") << "m_ParaengSpeedMaxC"
                                       << "2500";
        QTest::newRow("coolant") << "m_ParafuelChangeCoolantTempC"
                                 << "0";
        QTest::newRow("working pressure") << "m_PressureWork_Spin"
                                          << "0.80";
        QTest::newRow("added petrol") << "m_Inj_Add_Wide"
                                      << "1.0";
        QTest::newRow("maximum pulse") << "m_ParaInj_Gas_Time_Max_C"
                                       << "30";
        QTest::newRow("enrichment time") << "m_ACC_Fuel_Rich_Time"
                                         << "1.0";
        QTest::newRow("enrichment strength") << "m_ACC_Fuel_Rich_Ct"
                                             << "1";
        QTest::newRow("coefficient B") << "m_Coefficient_B_C"
                                       << "0.00";
    }

    void startTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The common base class lets whole-number and decimal boxes share the table. Its text()
        // includes any prefix and suffix, so the comparison also fails if the form adds a unit to
        // the number.
        auto *box = f->widget<QAbstractSpinBox>(name);
        QVERIFY(box);
        QCOMPARE(box->text(), text);
    }

    // A number typed digit by digit is reported once, when the edit is
    // finished, never digit by digit: the handlers write every reported value
    // to the ECU at once. This holds for the working pressure and the hot
    // start temperature as for every other box.
    void typedValuesReportedWhenFinished_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        // The result is a double for both kinds of box. Each number typed lies inside its box's
        // range and differs from the start value, since a box that ends on its old value would
        // report nothing and the count of 1 could not be reached.
        QTest::addColumn<double>("finished");
        QTest::newRow("working pressure") << "m_PressureWork_Spin"
                                          << "1.25" << 1.25;
        QTest::newRow("hot start temperature") << "m_Eng_hotstart_temp"
                                               << "45" << 45.0;
        QTest::newRow("minimum pressure") << "m_ParagasPressureMinC"
                                          << "1.2" << 1.2;
        QTest::newRow("gas change speed") << "m_ParafuelChangeEngSpeedC"
                                          << "1200" << 1200.0;
    }

    void typedValuesReportedWhenFinished()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(double, finished);
        // The test changes a value, so it works on a form of its own and leaves the shared fixture
        // as built. The host is declared before the spy and thus outlives it.
        FormHost host;
        auto *box = qobject_cast<QAbstractSpinBox *>(findOne(&host, name));
        QVERIFY(box);
        // The two kinds of box have different signals, and a spy on a signature that the object
        // does not have would record nothing. The type found here decides which one is watched.
        const bool isDouble = qobject_cast<QDoubleSpinBox *>(box) != nullptr;
        QSignalSpy spy(box, isDouble ? SIGNAL(valueChanged(double)) : SIGNAL(valueChanged(int)));
        // With the old text selected, the first key replaces it. Otherwise the digits would join
        // the start value, and "45" typed beside "0" would not be the entry meant.
        box->selectAll();
        QTest::keyClicks(box, typed);
        // This check has to come before the Return key. With keyboard tracking on, typing 1.25
        // would already have reported 1, 1.2 and 1.25 by now.
        QCOMPARE(spy.count(), 0);
        // Return ends the edit: the box interprets its text and reports the value. For 1200 this
        // also avoids the steps 1, 12 and 120, which lie below the minimum of 500.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        // The reported argument is an int for some boxes and a double for others. Converting it
        // through QVariant makes 45 and 45.0 equal, so one comparison serves both.
        QCOMPARE(spy.first().at(0).toDouble(), finished);
    }

    // The order of the items matters as much as their text, because the choice is reported by
    // index. In m_Pararail_Hot the item "0°C" has index 3, so the index must not be mistaken for
    // the temperature. The captions contain Chinese text and degree signs, which means this source
    // has to be read as UTF-8.
    void comboBoxes_data()
    {
        using ComboItemsTable::add;
        ComboItemsTable::columns();
        add("m_ParafuelChangeTypeC", {"加速转换", "减速转换"});
        add("m_Inj_Add_En", {"燃气", "燃油增加", "燃油"});
        add("m_ParaoSenserTypeC", {"不连接", "0-1V氧传感器", "0-5V氧传感器", "5-0V氧传感器"});
        add("m_ParagaspressSenserTypeC", {"绝对压力", "相对压力"});
        add("m_ParapressSenType", {"Zelvar 4  bar", "4.5bar", "6  bar", "不使用"});
        add("m_ParagasPressDiffMod",
            {"1.0 bar", "1.5 bar", "2.0 bar", "Zelvar 2.5 bar", "3.0 bar", "4.0 bar", "仿真信号",
             "y=Ax+B"});
        add("m_ParacoolantTempSenserTypeC", {"2K", "Zelvar 4.7K", "10K", "仿真信号"});
        add("m_ParagasTempSenserTypeC", {"2K", "Zelvar 4.7K", "10K", "仿真信号"});
        add("m_ParagasLeakSensorConnetedC", {"不连接", "前置探头", "后直探头", "前置+后置"});
        add("m_ParagasCylinderValveCon", {"否", "是"});
        add("m_ParaSwitch_Type_C", {"标准", "类型2", "液晶"});
        add("m_PararailTpyeC", InjectorTypes);
        add("railInjTpyeC", {"禁止", "弱", "中", "强"});
        add("m_Pararail_Hot", {"禁止", "-20°C", "-10°C", "0°C", "10°C", "20°C"});
        add("m_ParagasPresMeterTpyeC", {"Zelvar 1050", "Zelvar 0-90ohm", "非标准", "非标准反向"});
        add("serverSet", {"不设定", "300h", "500h", "800h", "1000h", "2000h", "5000h", "8000h"});
    }

    // The lists as the form gives them, item 0 current; each item captioned
    // through the translation.
    void comboBoxes() { ComboItemsTable::verifyRow(*f); }

    // Covers a selection of the captions, with text() for labels and buttons and title() for group
    // boxes. A text has to match to the character, including full-width colons and brackets, which
    // stand beside ordinary brackets in other captions.
    void captions_data()
    {
        using CaptionTable::text;
        using CaptionTable::title;
        CaptionTable::columns();
        text("label_4", "转为燃气设置");
        text("label_99", "转速/rpm");
        text("label_101", "水温/°C");
        text("label_87", "逐缸切换");
        text("label_98", "逐缸切换");
        text("label_100", "油转气延迟/s");
        text("label_91", "最小水温/°C");
        text("label_105", "工作压力/bar");
        text("label_102", "燃油增加设置");
        text("m_Inj_Add_VSpeed_En", "使用车速");
        text("label_165", "当前车速/KMH：");
        text("m_OBD_VehicleSp_S", "---");
        text("label_118", "从");
        text("label_113", "到");
        text("label_109", "燃油增加的喷油时间/ms");
        // The space at the end belongs to the source text, as does the one at the start of
        // label_160 and label_161. Translations are found by the exact source text, so trimming it
        // here and in the form would leave existing translations unmatched.
        text("label_9", "传感器执行器设置 ");
        text("label_142", "燃气压力传感器类型");
        text("label_112", "燃气报警延迟（s）");
        text("label_40", "最小喷气脉宽切换真空(bar)");
        text("label_152", "LEV1");
        text("label_158", "LEV4");
        text("label_153", "当前气量：");
        text("m_ParaaDInputPresMeteru16", "---");
        text("m_gasbtnAccept", "确定");
        text("label_43", "喷阀设定");
        text("label_97", "修正(%)");
        text("label_95", "Bank选择");
        text("label_62", "I1");
        text("label_84", "I8");
        text("m_Bank1Sel3", "");
        text("m_O2Sensor_Discon", "断开氧传感器");
        text("m_O2emul_Enable", "氧仿真使能");
        text("label_154", "低频");
        text("label_155", "高频");
        text("m_O2emul_ValuetoS", "");
        text("label_24", "系数A");
        text("label_160", " 最小喷射脉宽(ms)");
        text("label_161", " 最小油轨压力(V)");
        text("label_164", "最大油轨压力(V)");
        text("label_11", "额外喷射设定");
        text("label_42", "额外喷射识别时间/ms");
        text("m_ParainjFuelMuliEnC", "");
        text("m_txt_0", "");
        text("label_85", "识别时间/ms");
        text("label_83", "强度");
        text("label_128", "识别真空/bar");
        text("m_ParahotGasStartFlagChkBox", "热态气启动");
        text("label_115", "°C");
        text("m_4Cyl8Inj_En_Box", "双喷嘴");
        text("m_Petrol_Gas_Fix_En_Box", "补油功能");
        text("m_Force_Gas_Box", "强制气启动");
        text("label_65", "燃气运行时间（h:m:s）");
        text("m_GasRunTime_Txt", "n.a.");
        text("ClearRuntime_Button", "清除");
        text("Service_time_current", "服务剩余时间/h");
        text("ClearServicetimeBtn", "重置");
        text("serialNumber", "--");
        text("serialNumLab", "序列号写入");
        text("serialNumBtn", "W");
        // Called without a text: these are boxes to which the form does give a title, an empty
        // one. The boxes given no title at all are in untitledBoxes_data().
        title("m_ConvSetGroupBox");
        title("m_SensorSetGroupBox");
        title("groupBox_9");
        title("m_OthSetGroupBox_5");
        title("groupBox_5");
    }

    // Source texts right after building, each given through the translation
    // (an empty caption is set as an empty text, not translated).
    void captions() { CaptionTable::verifyRow(*f); }

    // The boxes without a title: the form sets none, not even an empty one.
    void untitledBoxes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n :
             {"m_GasInfo_W", "m_GasInfo_W_2", "m_GasInfo_W_3", "m_GasInfo_W_4", "m_O2emul_Group"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void untitledBoxes()
    {
        QFETCH(QString, name);
        // Reads the marked form, where a title that passed through the translation would be
        // visible.
        auto *box = qobject_cast<QGroupBox *>(f->object(name, true));
        QVERIFY(box);
        QCOMPARE(box->title(), QString());
    }

    void layouts_data()
    {
        using LayoutTable::add;
        // A -1 stands among the expected numbers of many layouts, so it has to be told apart from
        // 0: the two are different entries, as in gridLayout_71 with both in one list.
        LayoutTable::columns();
        add("gridLayout_52", 6, 6, {11, 11, 11, 11});
        add("gridLayout_71", 6, 6, {-1, 0, -1, -1});
        // Where a last list is given, it has one number for each item of the layout, spacers
        // included. This layout has seven items, and places_data() puts the last one at index 6. A
        // new item therefore needs a new number here as well as new indexes there.
        add("verticalLayout_35", 1, 1, {9, 1, 9, -1}, {0, 0, 0, 0, 0, 0, 0});
        add("horizontalLayout_73", 0, 0, {0, 0, 0, 0}, {1, 0, 1});
        add("horizontalLayout_87", 0, 0, {0, 0, 0, 0}, {1, 0, 1});
        add("gridLayout_9", 6, 1, {11, 1, 11, -1});
        add("horizontalLayout_75", 0, 0, {0, 0, 0, 0}, {0, 0, 0});
        add("horizontalLayout_109", 0, 0, {0, 0, 0, 0}, {1, 0, 1});
        add("horizontalLayout_85", 0, 0, {0, 0, 0, 0}, {0, 0, 0});
        add("gridLayout_46", 6, 1, {-1, 1, -1, -1});
        add("horizontalLayout_95", 0, 0, {0, 0, 0, 0}, {1, 0, 1});
        add("horizontalLayout_16", 6, 6, {0, 0, 0, 0}, {0, 0, 0, 0});
        // The six entries match the label, the spacer, "from", the lower box, "to" and the upper
        // box, at indexes 0 to 5. Only the label has a 1. The engine speed row in the next line is
        // built the same way.
        add("horizontalLayout_117", 0, 0, {0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
        add("horizontalLayout_110", 0, 0, {0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
        add("horizontalLayout_113", 0, 0, {0, 0, 0, 0}, {1, 0, 0});
        add("gridLayout_70", 6, 6, {11, 11, 11, 11});
        add("gridLayout_51", 6, 6, {-1, 0, -1, -1});
        add("gridLayout_13", 1, 1, {-1, 1, -1, 1});
        add("horizontalLayout_140", 1, 1, {0, 0, 0, 0});
        add("horizontalLayout_114", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_41", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_60", 6, 6, {0, 0, 0, 0});
        add("horizontalLayout_148", 1, 1, {0, 0, 0, 0});
        add("gridLayout_58", 6, 6, {-1, 1, -1, -1});
        add("verticalLayout_2", 6, 6, {0, 0, 0, 0});
        add("verticalLayout_6", 6, 6, {0, 0, 0, 0});
        add("gridLayout_77", 6, 1, {-1, 0, -1, -1});
        add("horizontalLayout_59", 0, 0, {0, 0, 0, 0});
        add("verticalLayout_10", 6, 6, {0, 0, 0, 0});
        add("gridLayout_62", 6, 1, {-1, 0, -1, -1});
        add("verticalLayout_12", 0, 0, {0, 0, 0, 0});
        add("verticalLayout_3", 6, 6, {0, 0, 0, 0});
        add("gridLayout_45", 6, 6, {11, 11, 11, 11});
        add("horizontalLayout_56", 1, 1, {0, 0, 0, 0});
        add("gridLayout_40", 6, 6, {11, 11, 11, 11});
        add("horizontalLayout_55", 1, 1, {0, 0, 0, 0});
        add("gridLayout_63", 6, 6, {11, 11, 11, 11});
        add("gridLayout_53", 6, 6, {-1, 0, -1, -1});
        add("verticalLayout_33", 1, 1, {-1, 1, -1, -1});
        add("horizontalLayout_123", 6, 6, {0, 0, 0, 0});
        add("verticalLayout_5", 0, 0, {0, 0, 0, 0});
        add("verticalLayout_8", 1, 1, {-1, 1, -1, -1});
        add("horizontalLayout_36", 0, 0, {0, 0, 0, 0});
        add("gridLayout_78", 6, 1, {-1, 1, -1, -1});
        add("gridLayout_16", 6, 1, {-1, 1, -1, -1});
        add("verticalLayout_4", 1, 1, {-1, 1, -1, -1});
        add("horizontalLayout_31", 6, 6, {0, 0, 0, 0});
    }

    void layouts() { LayoutTable::verifyRow(*f); }

    // cell() gives a row and column in a grid, with an optional span, and box() an index in a row
    // or column layout. The child may itself be a layout, so the rows trace the nesting from the
    // page down to the control. Spacers take up an index too: m_ParafuelChangeTypeC is at 2
    // because a spacer lies between it and its label.
    void places_data()
    {
        using PlaceTable::box;
        using PlaceTable::cell;
        PlaceTable::columns();
        // Conversion settings.
        cell("frame_3", "gridLayout_52", 0, 0);
        cell("m_ConvSetGroupBox", "gridLayout_71", 0, 0);
        cell("m_OthSetGroupBox_2", "gridLayout_71", 1, 0);
        cell("m_ConvSetGroupBox_2", "gridLayout_71", 2, 0);
        box("label_4", "verticalLayout_35", 0);
        box("line_7", "verticalLayout_35", 1);
        box("horizontalLayout_73", "verticalLayout_35", 2);
        box("horizontalLayout_87", "verticalLayout_35", 6);
        box("label_86", "horizontalLayout_73", 0);
        box("m_ParafuelChangeTypeC", "horizontalLayout_73", 2);
        cell("label_6", "gridLayout_9", 0, 0);
        cell("line_8", "gridLayout_9", 1, 0);
        cell("horizontalLayout_75", "gridLayout_9", 2, 0);
        cell("horizontalLayout_109", "gridLayout_9", 4, 0);
        cell("horizontalLayout_85", "gridLayout_9", 8, 0);
        box("m_PressureWork_Spin", "horizontalLayout_85", 2);
        cell("horizontalLayout_16", "gridLayout_46", 3, 0);
        box("m_Inj_Add_VSpeed_En", "horizontalLayout_16", 0);
        box("label_165", "horizontalLayout_16", 2);
        box("m_OBD_VehicleSp_S", "horizontalLayout_16", 3);
        cell("horizontalLayout_117", "gridLayout_46", 4, 0);
        box("label_118", "horizontalLayout_117", 2);
        box("m_Inj_Add_VSpeed_Min", "horizontalLayout_117", 3);
        box("label_119", "horizontalLayout_117", 4);
        box("m_Inj_Add_VSpeed_Max", "horizontalLayout_117", 5);
        box("m_Inj_Add_Speed_Max", "horizontalLayout_110", 5);
        cell("horizontalLayout_113", "gridLayout_46", 7, 0);
        // Sensors and actuators.
        cell("frame_4", "gridLayout_70", 0, 0);
        cell("m_SensorSetGroupBox", "gridLayout_51", 0, 0);
        cell("m_GasInfo_W", "gridLayout_51", 1, 0);
        cell("groupBox_9", "gridLayout_51", 2, 0);
        cell("m_O2emul_Group", "gridLayout_51", 3, 0);
        cell("m_GasInfo_W_4", "gridLayout_51", 4, 0);
        cell("m_GasInfo_W_2", "gridLayout_51", 5, 0);
        cell("m_GasInfo_W_3", "gridLayout_51", 6, 0);
        cell("label_9", "gridLayout_13", 0, 0);
        cell("line_10", "gridLayout_13", 1, 0);
        // The heading and its line take grid rows 0 and 1, so the sensor rows start at 2.
        int row = 2;
        // The row number rises with each entry, which makes the order of sensorRows() the order on
        // the page. Swapping two entries in that table moves the expected places of both.
        for (const SensorRow &r : sensorRows()) {
            cell(QLatin1String(r.layout), "gridLayout_13", row++, 0);
            box(QLatin1String(r.label), r.layout, 0);
        }
        box("m_ParaoSenserTypeC", "horizontalLayout_140", 2);
        box("m_ParagasLeakSensorConnetedDalayC", "horizontalLayout_114", 2);
        // Index 1 and not 2, because this row and the next have no spacer after the label.
        box("m_ParaInj_Gas_Time_Min1_C", "horizontalLayout_60", 1);
        box("m_ParaInj_Gas_Time_Map_C", "horizontalLayout_61", 1);
        box("m_ParagasPresMeterTpyeC", "horizontalLayout_141", 2);
        // The four levels and the reading use the even columns 0 to 8. The columns between them
        // are for spacing, as the spacers at columns 1 and 7 in spacers_data() show.
        cell("verticalLayout_2", "gridLayout_58", 0, 0);
        cell("verticalLayout_19", "gridLayout_58", 0, 2);
        cell("verticalLayout_20", "gridLayout_58", 0, 4);
        cell("verticalLayout_21", "gridLayout_58", 0, 6);
        cell("verticalLayout_6", "gridLayout_58", 0, 8);
        box("label_152", "verticalLayout_2", 0);
        box("m_ParagasPresMeterLev1C", "verticalLayout_2", 1);
        box("m_ParagasPresMeterLev4C", "verticalLayout_21", 1);
        box("horizontalLayout_5", "verticalLayout_6", 0);
        box("horizontalLayout_14", "verticalLayout_6", 1);
        box("m_ParaaDInputPresMeteru16", "horizontalLayout_5", 1);
        box("m_gasbtnAccept", "horizontalLayout_14", 1);
        cell("horizontalLayout_128", "gridLayout_77", 0, 0);
        box("label_43", "horizontalLayout_128", 1);
        cell("line_21", "gridLayout_77", 1, 0);
        cell("horizontalLayout_59", "gridLayout_77", 2, 0);
        box("verticalLayout_11", "horizontalLayout_59", 0);
        box("label_97", "verticalLayout_11", 0);
        box("label_95", "verticalLayout_11", 1);
        // Index 0 holds the layout with the two headings, so the injectors start at 1.
        int index = 1;
        // Each injector takes two places, its label and then the layout with its two controls. The
        // first gets 1 and 2, the second 3 and 4, and number n gets 2n - 1 and 2n. Within the
        // inner layout the correction box is above the bank button.
        for (const InjectorColumn &c : injectorColumns()) {
            box(QLatin1String(c.label), "horizontalLayout_59", index++);
            box(QLatin1String(c.layout), "horizontalLayout_59", index++);
            box(QLatin1String(c.correction), c.layout, 0);
            box(QLatin1String(c.bank), c.layout, 1);
        }
        cell("horizontalLayout_38", "gridLayout_62", 0, 0);
        box("verticalLayout_12", "horizontalLayout_38", 0);
        box("verticalLayout_3", "horizontalLayout_38", 1);
        box("m_O2Sensor_Discon", "verticalLayout_12", 0);
        box("m_O2emul_Enable", "verticalLayout_3", 0);
        cell("horizontalLayout_37", "gridLayout_62", 1, 0);
        box("label_154", "horizontalLayout_37", 0);
        box("m_O2emul_ValuetoS", "horizontalLayout_37", 1);
        box("m_O2emul_Value", "horizontalLayout_37", 2);
        box("m_O2emul_ValuetoB", "horizontalLayout_37", 3);
        box("label_155", "horizontalLayout_37", 4);
        cell("horizontalLayout_56", "gridLayout_45", 0, 0);
        cell("horizontalLayout_54", "gridLayout_47", 0, 0);
        cell("horizontalLayout_55", "gridLayout_40", 0, 0);
        box("label_24", "horizontalLayout_56", 0);
        box("m_Coefficient_A_C", "horizontalLayout_56", 1);
        box("label_28", "horizontalLayout_56", 3);
        box("m_Coefficient_B_C", "horizontalLayout_56", 4);
        box("label_163", "horizontalLayout_54", 0);
        // Index 4 because the row holds a label, a box, a spacer, a second label and this box. The
        // rows for the coefficients and the rail pressures follow the same pattern.
        box("m_Inj_Plus_Wide_Min_C", "horizontalLayout_54", 4);
        box("label_161", "horizontalLayout_55", 0);
        box("m_Inj_Rail_Press_Max", "horizontalLayout_55", 4);
        // Advanced settings.
        cell("frame", "gridLayout_63", 0, 0);
        cell("m_OthSetGroupBox", "gridLayout_53", 0, 0);
        cell("m_OthSetGroupBox_3", "gridLayout_53", 1, 0);
        cell("m_OthSetGroupBox_5", "gridLayout_53", 2, 0);
        cell("groupBox_8", "gridLayout_53", 3, 0);
        cell("groupBox_5", "gridLayout_53", 4, 0);
        box("label_11", "verticalLayout_33", 0);
        box("horizontalLayout_123", "verticalLayout_33", 2);
        box("horizontalLayout_23", "verticalLayout_33", 5);
        box("m_ParainjMuliRitioCMi", "horizontalLayout_23", 0);
        box("verticalLayout_5", "horizontalLayout_23", 1);
        box("m_ParainjMuliRitioCMa", "horizontalLayout_23", 2);
        box("m_ParainjMuliRitioC", "verticalLayout_5", 0);
        box("m_txt_0", "verticalLayout_5", 1);
        box("label_58", "horizontalLayout_126", 0);
        box("m_ACC_Fuel_Rich_En", "horizontalLayout_126", 1);
        box("label_85", "horizontalLayout_126", 3);
        box("m_ACC_Fuel_Rich_Ct", "horizontalLayout_126", 6);
        box("horizontalLayout_36", "verticalLayout_8", 3);
        box("m_Inj_Plus_Filter_C", "horizontalLayout_36", 1);
        cell("horizontalLayout_130", "gridLayout_78", 2, 0);
        box("m_Dece_Change_Map", "horizontalLayout_130", 4);
        box("m_Dece_Change_Rpm_Max", "horizontalLayout_130", 7);
        // Heading, separator and the hot start row span all three columns, while the check boxes
        // below sit in columns 0 and 2. Column 1 is kept as a gap between them.
        cell("label_30", "gridLayout_16", 0, 0, 1, 3);
        cell("line_19", "gridLayout_16", 1, 0, 1, 3);
        cell("horizontalLayout_20", "gridLayout_16", 2, 0, 1, 3);
        cell("m_ECU_PowerOff_C_Box", "gridLayout_16", 3, 0);
        cell("m_Force_Gas_Box", "gridLayout_16", 3, 2);
        cell("m_Petrol_Gas_Fix_En_Box", "gridLayout_16", 4, 0);
        cell("m_4Cyl8Inj_En_Box", "gridLayout_16", 4, 2);
        box("m_ParahotGasStartFlagChkBox", "horizontalLayout_20", 0);
        box("m_Eng_hotstart_temp", "horizontalLayout_20", 1);
        box("label_115", "horizontalLayout_20", 2);
        box("m_ParagasCylinderValveConCChkBox", "horizontalLayout_20", 4);
        box("label_15", "verticalLayout_4", 0);
        box("line_17", "verticalLayout_4", 1);
        box("horizontalLayout_62", "verticalLayout_4", 4);
        box("horizontalLayout_31", "verticalLayout_4", 8);
        box("ClearRuntime_Button", "horizontalLayout_62", 0);
        box("serverSet", "horizontalLayout_32", 2);
        box("m_ServiceTime_Remaining", "horizontalLayout_49", 2);
        box("ClearServicetimeBtn", "horizontalLayout_49", 3);
        box("serialNumber", "horizontalLayout_35", 2);
        box("serialNumEdit", "horizontalLayout_31", 2);
        box("serialNumBtn", "horizontalLayout_31", 3);
    }

    void places() { PlaceTable::verifyRow(*f); }

    // Lists cells that must stay free, which a table of occupied places cannot show. In
    // gridLayout_70 the frame is in row 0 and the spacer in row 2, with nothing in row 1. In
    // gridLayout_16 the gap in column 1 is held open by a spacer in row 4, so row 3 needs none.
    void emptyCells_data()
    {
        EmptyCellTable::columns();
        QTest::newRow("sensor page row 1") << "gridLayout_70" << 1 << 0;
        QTest::newRow("other settings (3,1)") << "gridLayout_16" << 3 << 1;
    }

    void emptyCells() { EmptyCellTable::verifyRow(*f); }

    // A spacer is not a QObject and has no object name to look up, so each one is found by its
    // place in a layout. The first argument only labels the test row. The sizes are the spacers'
    // size hints and not the space they take up on the screen.
    void spacers_data()
    {
        using SpacerTable::cell;
        using SpacerTable::item;
        SpacerTable::columns();
        cell("conversion page", "gridLayout_52", 0, 1, QSize(36, 758));
        // The rows that end in true are the spacers in a grid row of their own below the contents,
        // one for each of the three pages.
        cell("conversion frame", "gridLayout_71", 3, 0, QSize(20, 100), true);
        item("change type", "horizontalLayout_73", 1, QSize(800, 0));
        item("minimum speed", "horizontalLayout_75", 1, QSize(800, 0));
        item("vehicle speed", "horizontalLayout_16", 1, QSize(800, 0));
        item("speed range", "horizontalLayout_117", 1, QSize(800, 0));
        item("added petrol", "horizontalLayout_113", 1, QSize(800, 0));
        cell("sensor page", "gridLayout_70", 2, 0, QSize(620, 75), true);
        cell("sensor box", "gridLayout_51", 0, 1, QSize(40, 20));
        cell("injector box", "gridLayout_51", 2, 1, QSize(40, 20));
        // A hint of 0 by 0 is a real expectation and not a missing value: the spacer has to be
        // there, and it takes up an index in its row.
        item("emulation type", "horizontalLayout_140", 1, QSize(0, 0));
        item("leak delay", "horizontalLayout_114", 1, QSize(40, 0));
        item("minimum gas pulse", "horizontalLayout_41", 1, QSize(17, 17));
        item("maximum gas pulse", "horizontalLayout_148", 1, QSize(240, 0));
        item("gas meter", "horizontalLayout_141", 1, QSize(0, 0));
        cell("level 1", "gridLayout_58", 0, 1, QSize(40, 20));
        cell("level 4", "gridLayout_58", 0, 7, QSize(40, 20));
        item("confirm", "horizontalLayout_14", 0, QSize(40, 20));
        item("injector heading left", "horizontalLayout_128", 0, QSize(40, 20));
        item("injector heading right", "horizontalLayout_128", 2, QSize(40, 20));
        item("coefficients", "horizontalLayout_56", 2, QSize(40, 0));
        item("pulse widths", "horizontalLayout_54", 2, QSize(40, 0));
        item("rail pressures", "horizontalLayout_55", 2, QSize(40, 0));
        cell("advanced page", "gridLayout_63", 1, 0, QSize(20, 50), true);
        cell("advanced page side", "gridLayout_63", 0, 1, QSize(19, 20));
        item("extra injection filter", "horizontalLayout_123", 1, QSize(40, 0));
        item("enrichment", "horizontalLayout_126", 2, QSize(276, 20));
        item("deceleration", "horizontalLayout_130", 2, QSize(276, 20));
        item("hot start", "horizontalLayout_20", 3, QSize(10000, 20));
        cell("other settings", "gridLayout_16", 4, 1, QSize(100000, 0));
        item("gas time", "horizontalLayout_33", 1, QSize(40, 20));
        item("service interval", "horizontalLayout_32", 1, QSize(147, 20));
        item("remaining time", "horizontalLayout_49", 1, QSize(0, 0));
        item("serial number", "horizontalLayout_31", 1, QSize(0, 0));
    }

    void spacers() { SpacerTable::verifyRow(*f); }

    // The two rows without a spacer hold just their label and control.
    void rowsWithoutSpacer_data()
    {
        QTest::addColumn<QString>("layoutName");
        QTest::newRow("deceleration pulse") << "horizontalLayout_60";
        QTest::newRow("switch vacuum") << "horizontalLayout_61";
    }

    void rowsWithoutSpacer()
    {
        QFETCH(QString, layoutName);
        QLayout *l = f->layout(layoutName);
        QVERIFY(l);
        // The count is checked first so that both items are known to exist before they are used
        // below. It also guarantees that the control comes directly after the label, at index 1,
        // where places_data() expects it.
        QCOMPARE(l->count(), 2);
        // spacerItem() returns null for an item that holds a widget or a layout, so both positions
        // are shown to be something other than a spacer.
        QVERIFY(!l->itemAt(0)->spacerItem() && !l->itemAt(1)->spacerItem());
    }

    // The pages' tables list their objects in creation order, which is also
    // the focus order; in groupBox_8 it differs from the order of the cells.
    void creationOrder_data()
    {
        // Qt appends each new widget to the end of the focus chain, and placing it in a layout
        // afterwards does not move it. Rearranging the form can thus change the Tab order while
        // the page looks the same, and the tables of places would not notice.
        OrderTable::columns();
        QStringList sensors {"label_9", "line_10"};
        for (const SensorRow &r : sensorRows())
            sensors << QLatin1String(r.label) << QLatin1String(r.control);
        QTest::newRow("sensor rows") << sensors;
        // The headings come before the columns; after them each injector adds its label,
        // correction box and bank button in turn. Tab therefore goes down one column before it
        // moves on to the next.
        QStringList injectors {"label_43", "line_21", "label_97", "label_95"};
        for (const InjectorColumn &c : injectorColumns())
            injectors << QLatin1String(c.label) << QLatin1String(c.correction)
                      << QLatin1String(c.bank);
        QTest::newRow("injector columns") << injectors;
        QTest::newRow("gas level") << QStringList {
            "label_152", "m_ParagasPresMeterLev1C",   "label_156",     "m_ParagasPresMeterLev2C",
            "label_157", "m_ParagasPresMeterLev3C",   "label_158",     "m_ParagasPresMeterLev4C",
            "label_153", "m_ParaaDInputPresMeteru16", "m_gasbtnAccept"};
        // The box where creation and position part: label_30 is in the top grid row but is created
        // after several of the controls below it. Sorting this list by position would break the
        // test.
        QTest::newRow("other settings") << QStringList {
            "line_19",        "m_ParahotGasStartFlagChkBox",      "m_Eng_hotstart_temp",
            "label_115",      "m_ParagasCylinderValveConCChkBox", "m_4Cyl8Inj_En_Box",
            "label_30",       "m_Petrol_Gas_Fix_En_Box",          "m_ECU_PowerOff_C_Box",
            "m_Force_Gas_Box"};
        // Covers the order across pages: each page first and then its group boxes from top to
        // bottom, as in the place tables.
        QTest::newRow("pages") << QStringList {
            "tab_5",          "m_ConvSetGroupBox",   "m_OthSetGroupBox_2", "m_ConvSetGroupBox_2",
            "tab_6",          "m_SensorSetGroupBox", "m_GasInfo_W",        "groupBox_9",
            "m_O2emul_Group", "m_GasInfo_W_4",       "m_GasInfo_W_2",      "m_GasInfo_W_3",
            "tab_7",          "m_OthSetGroupBox",    "m_OthSetGroupBox_3", "m_OthSetGroupBox_5",
            "groupBox_8",     "groupBox_5"};
    }

    void creationOrder() { OrderTable::verifyRow(*f); }

    // Pairs each control with the signal that is expected to be bound. The signatures are compared
    // as text, so they use Qt's normalised form without spaces or argument names.
    void bindings_data()
    {
        using BindingTable::add;
        BindingTable::columns();
        // activated(int) is sent when the user picks an item and not when the program sets the
        // current index. A binding to currentIndexChanged would also fire while stored settings
        // are loaded into the page.
        for (const char *n :
             {"m_ParafuelChangeTypeC", "m_Inj_Add_En", "m_ParaoSenserTypeC",
              "m_ParagaspressSenserTypeC", "m_ParapressSenType", "m_ParagasPressDiffMod",
              "m_ParacoolantTempSenserTypeC", "m_ParagasTempSenserTypeC",
              "m_ParagasLeakSensorConnetedC", "m_ParagasCylinderValveCon", "m_ParaSwitch_Type_C",
              "m_PararailTpyeC", "railInjTpyeC", "m_Pararail_Hot", "m_ParagasPresMeterTpyeC",
              "serverSet"})
            add(QString::fromLatin1(n), "activated(int)");
        // The whole-number spin boxes, the same set as in spinBoxes_data(). Unlike activated and
        // clicked, valueChanged also fires when code sets a new value, so code that fills the page
        // has to take the handlers into account.
        for (const char *n :
             {"m_ParafuelChangeEngSpeedC", "m_ParacoolantTempMinC", "m_ParafuelChangeCylC",
              "m_ParafuelChangeDelay", "m_ParaengSpeedMinC", "m_ParaengSpeedMaxC",
              "m_ParafuelChangeCylC_2", "m_ParafuelChangeCoolantTempC", "m_Inj_Add_VSpeed_Min",
              "m_Inj_Add_VSpeed_Max", "m_Inj_Add_Speed_Min", "m_Inj_Add_Speed_Max",
              "m_ParagasLeakSensorConnetedDalayC", "m_ParaInj_Gas_Time_Max_C",
              "m_Eng_hotstart_temp"})
            add(QString::fromLatin1(n), "valueChanged(int)");
        for (const InjectorColumn &c : injectorColumns()) {
            add(QLatin1String(c.correction), "valueChanged(int)");
            add(QLatin1String(c.bank), "clicked()");
        }
        // Includes the double boxes without decimals and the two pulse-width boxes that have no
        // range in the form. The four m_ParagasPresMeterLev boxes have no row here, so a new value
        // in them is not expected to be bound; m_gasbtnAccept beside them is listed with
        // clicked().
        for (const char *n :
             {"m_ParagasPressureMinC",     "m_ParalowPressToOilDelay", "m_PressureWork_Spin",
              "m_Inj_Add_Wide_Max",        "m_Inj_Add_Wide",           "m_ParaInj_Gas_Time_Min_C",
              "m_ParaInj_Gas_Time_Min1_C", "m_ParaInj_Gas_Time_Map_C", "m_Coefficient_A_C",
              "m_Coefficient_B_C",         "m_Inj_Plus_Wide_Max_C",    "m_Inj_Plus_Wide_Min_C",
              "m_Inj_Rail_Press_Min",      "m_Inj_Rail_Press_Max",     "m_ParainjFuelMuliWideC",
              "m_ACC_Fuel_Rich_Time",      "m_ACC_Fuel_Rich_Ct",       "m_Dece_Change_Map",
              "m_Dece_Change_Rpm_Min",     "m_Dece_Change_Rpm_Max"})
            add(QString::fromLatin1(n), "valueChanged(double)");
        // clicked(bool) carries the new state and comes only from the user. Setting the check box
        // from code sends toggled() but not clicked(), so showing a stored setting does not
        // trigger the handler.
        for (const char *n :
             {"m_Inj_Add_VSpeed_En", "m_O2Sensor_Discon", "m_O2emul_Enable", "m_ParainjFuelMuliEnC",
              "m_ACC_Fuel_Rich_En", "m_Dece_ChangePetrol_En", "m_ParahotGasStartFlagChkBox",
              "m_ParagasCylinderValveConCChkBox", "m_4Cyl8Inj_En_Box", "m_Petrol_Gas_Fix_En_Box",
              "m_ECU_PowerOff_C_Box", "m_Force_Gas_Box"})
            add(QString::fromLatin1(n), "clicked(bool)");
        for (const char *n : {"m_gasbtnAccept", "m_O2emul_ValuetoS", "m_O2emul_ValuetoB",
                              "m_ParainjFuelMuliModfyEnC", "m_ParainjMuliRitioCMi",
                              "m_ParainjMuliRitioCMa", "m_Inj_Plus_Filter_I", "m_Inj_Plus_Filter_A",
                              "ClearRuntime_Button", "ClearServicetimeBtn", "serialNumBtn"})
            add(QString::fromLatin1(n), "clicked()");
        // sliderMoved(int) follows the handle while it is dragged. A value set from code, or with
        // the arrow keys, does not send it.
        add(QStringLiteral("m_O2emul_Value"), "sliderMoved(int)");
        add(QStringLiteral("m_ParainjMuliRitioC"), "sliderReleased()");
        // Tracking is on for this slider, so its value follows the handle, but the bound signal
        // still comes only once, at the end of a drag.
        add(QStringLiteral("m_Inj_Plus_Filter_C"), "sliderReleased()");
    }

    void bindings() { BindingTable::verifyRow(*f); }
};

// Creates the application object that widgets need and then runs the class. The include after it
// is required because the class has Q_OBJECT and is defined in a source file: the generated code
// needs the full class definition before it.
QTEST_MAIN(TestParameterPages)
#include "tst_parampages.moc"
