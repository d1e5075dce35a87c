// Screen classes: the class a screen width picks and its sizes, the six
// style sheets, loading a style sheet, and the window built on screens of
// several sizes: its panels, its size capped at the free area and its
// place on the screen.

#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "ScreenProfile.h"
#include "TestSupport.h"
#include "ui_MainGUI.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using A = MainGUITestAccess;

namespace {

// The rules of a style sheet as (selector, declarations) pairs, blanks and
// line breaks taken out.
QList<QPair<QString, QString>> rules(const QString &sheet)
{
    // The pairs keep the order of the sheet, so a comparison of two results also compares the
    // order of the rules.
    QList<QPair<QString, QString>> out;
    QString text = sheet;
    // Blanks go everywhere, inside selectors and quotes too, so "font: 12pt 'Calibri';" becomes
    // "font:12pt'Calibri';". Expected texts have to be written without any blank.
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString &block : text.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        // A block without an opening brace gives -1 here; left(-1) and mid(0) then both return the
        // whole block, so stray text shows up as a pair of its own instead of vanishing.
        const int open = block.indexOf(QLatin1Char('{'));
        out.append({block.left(open), block.mid(open + 1)});
    }
    return out;
}

// Gives an empty string when the path cannot be opened, which looks the same as an empty file. A
// caller that needs the difference between a sheet and nothing has to check for emptiness first,
// as styleSheets() does.
QString resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Object names of the widgets that share the last font rule of a sheet. styleSheets() joins them
// into one selector and compares it as text, so their order must be that of the sheets, not just
// their set.
QStringList livePanelNames()
{
    QStringList names = {"r_GasTmp_txt_7"};
    for (int cyl = 1; cyl <= 8; ++cyl) {
        // The button names carry no number for the first cylinder, while the value names do: cyl 1
        // gives scop_Inj_Oil_Time_New_ENBtn with r_petrolTimeN1, and cyl 2 gives
        // scop_Inj_Oil_Time_New_ENBtn2 with r_petrolTimeN2.
        const QString n = cyl == 1 ? QString() : QString::number(cyl);
        names << "scop_Inj_Oil_Time_New_ENBtn" + n << QStringLiteral("r_petrolTimeN%1").arg(cyl)
              << "scop_Inj_Gas_Time_New_ENBtn" + n << QStringLiteral("r_gasTimeN%1").arg(cyl);
    }
    names << QStringList {"r_Speed_Btn",
                          "label_31",
                          "r_Speed_txt",
                          "r_BoardTmp_Btn",
                          "r_BoardTmp_txt",
                          "label_32",
                          "r_CoolTmp_Btn",
                          "r_CoolTmp_txt",
                          "label_33",
                          "r_GasTmp_Btn",
                          "r_GasTmp_txt",
                          "label_34",
                          "r_MAPPressure_Btn",
                          "r_MAPPressure_txt",
                          "label_35",
                          "lab_i1_2",
                          "lab_i21_2",
                          "lab_i31_2",
                          "lab_i41_2",
                          "r_petroladd_0",
                          "r_petroladd_1",
                          "r_petroladd_2",
                          "r_petroladd_3",
                          "r_GasPressure_Btn",
                          "r_GasPressure_txt",
                          "label_36",
                          "r_BatteryVol_Btn",
                          "r_BatteryVol_txt",
                          "label_37",
                          "r_O2InVol_Btn",
                          "r_O2InVol_txt",
                          "label_38",
                          "r_O2OutVol_Btn",
                          "r_O2OutVol_txt",
                          "label_56",
                          "r_O2InVol_Btn_2",
                          "r_O2InVol_txt_2",
                          "label_130",
                          "r_O2OutVol_Btn_2",
                          "r_O2OutVol_txt_2",
                          "label_131",
                          "r_TimingAdvancer",
                          "r_TimingAdvancer_txt",
                          "label_50",
                          "r_Inj_Oil_Res_Time_New",
                          "r_Inj_Oil_Res_Time_New_txt",
                          "label_111",
                          "r_OBDAdaptive",
                          "r_OBDAdaptive_txt",
                          "label_51",
                          "r_ShortTrim_Btn",
                          "shortLab_B1",
                          "r_ShortTrim_txt",
                          "r_LongTrim_Btn",
                          "longLab_B1",
                          "r_LongTrim_txt",
                          "shortTrim_Btn_B2",
                          "shortLab_B2",
                          "shortTrim_txt_B2",
                          "shortTirmLab_B2",
                          "longTrim_Btn_B2",
                          "longLab_B2",
                          "longTrim_txt_B2",
                          "longTrimLab_B2"};
    return names;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a test once for each row its
// _data partner adds. They all run in one process and share qApp, so an application style sheet
// set by one test stays for the next.
class TestScreenClass : public QObject
{
    Q_OBJECT

private slots:
    void profiles_data()
    {
        // W and H are the screen's size; w and h are the window's, g the width of its groups, L
        // the largest width of the left part and r the width of the right part. Fractions are cut,
        // not rounded: 68 percent of 3840 is 2611.2 and the row expects 2611.
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("screenClass");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("L");
        QTest::addColumn<int>("r");
        QTest::newRow("3840x2160")
            << 3840 << 2160 << 1 << "css_3120" << 2611 << 1644 << 1566 << 263 << 803;
        // The height follows the window's width here, not the screen's height: 1336 is 63 percent
        // of 2121, just as 1644 is 63 percent of 2611 in the row above.
        QTest::newRow("3120x2080")
            << 3120 << 2080 << 1 << "css_3120" << 2121 << 1336 << 1272 << 204 << 656;
        // The widest class is narrower at its lower edge than the next one.
        QTest::newRow("3000x2000")
            << 3000 << 2000 << 1 << "css_3120" << 2040 << 1285 << 1224 << 194 << 632;
        // One pixel less picks the next class, whose window takes 70 percent of the width instead
        // of 68. That is why 2999 gives 2099 while 3000 gives 2040.
        QTest::newRow("2999x2000")
            << 2999 << 2000 << 2 << "css_2500" << 2099 << 1427 << 1259 << 201 << 649;
        QTest::newRow("2560x1440")
            << 2560 << 1440 << 2 << "css_2500" << 1792 << 1218 << 1075 << 165 << 557;
        QTest::newRow("1920x1080")
            << 1920 << 1080 << 3 << "css_1900" << 1440 << 979 << 864 << 147 << 452;
        QTest::newRow("1899x1000")
            << 1899 << 1000 << 4 << "css_1600" << 1614 << 860 << 968 << 185 << 504;
        // In this class the height comes from the screen's height: 774 is 86 percent of 900.
        QTest::newRow("1600x900") << 1600 << 900 << 4 << "css_1600" << 1360 << 774 << 816 << 150
                                  << 428;
        QTest::newRow("1366x768") << 1366 << 768 << 5 << "css_1280" << 1188 << 752 << 712 << 138
                                  << 356;
        QTest::newRow("1280x1024")
            << 1280 << 1024 << 5 << "css_1280" << 1113 << 1003 << 667 << 126 << 333;
        // Just below 1280 the window takes the full screen width, so it jumps from 1113 to 1279
        // although the screen is one pixel narrower.
        QTest::newRow("1279x1024")
            << 1279 << 1024 << 6 << "css_other" << 1279 << 1003 << 703 << 154 << 383;
        // Never lower than 690.
        QTest::newRow("1024x600") << 1024 << 600 << 6 << "css_other" << 1024 << 690 << 563 << 113
                                  << 307;
        QTest::newRow("800x600") << 800 << 600 << 6 << "css_other" << 800 << 690 << 440 << 78
                                 << 240;
        // The lower limit on the height is not special to the smallest class: 86 percent of 700
        // would be 602, so 690 is expected. The widths stay those of the 1600x900 row, as they do
        // not depend on the height.
        QTest::newRow("1600x700") << 1600 << 700 << 4 << "css_1600" << 1360 << 690 << 816 << 150
                                  << 428;
    }

    void profiles()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, screenClass);
        QFETCH(QString, sheet);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, g);
        QFETCH(int, L);
        QFETCH(int, r);
        // Where the screen lies does not matter, only its size.
        for (const QPoint origin : {QPoint(0, 0), QPoint(1920, -300)}) {
            // The second origin has a negative y and an x beyond zero, so a calculation that used
            // an edge of the rectangle, such as right(), in place of its width would give other
            // numbers.
            const ScreenProfile p = ScreenProfile::forScreen(QRect(origin, QSize(W, H)));
            QCOMPARE(p.screenClass, screenClass);
            QCOMPARE(p.styleSheet, QStringLiteral(":/assets/%1.qss").arg(sheet));
            QCOMPARE(p.width, w);
            QCOMPARE(p.height, h);
            QCOMPARE(p.groupWidth, g);
            QCOMPARE(p.leftMaxWidth, L);
            QCOMPARE(p.rightWidth, r);
        }
    }

    // The nine rules of each sheet, with the values of its class.
    void styleSheets_data()
    {
        // f1 is the general font size, f2 and t the font and height of the title bar, a and z the
        // least and greatest height of tabs and buttons, f3 and z2 the font and greatest height of
        // the tool buttons, and f4 the font of the live panel.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("f1");
        QTest::addColumn<QString>("background");
        QTest::addColumn<int>("f2"); // 0: no title-bar rule
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("f3");
        QTest::addColumn<int>("z2");
        QTest::addColumn<int>("f4");
        QTest::addColumn<bool>("label120");
        QTest::newRow("class 1") << "css_3120" << 12 << "rgb(64,128,128)" << 12 << 62 << 50 << 70
                                 << 13 << 70 << 16 << true;
        QTest::newRow("class 2") << "css_2500" << 12 << "rgb(64,128,128)" << 11 << 42 << 40 << 60
                                 << 12 << 60 << 14 << true;
        // The one class where z and z2 differ, 80 against 60, so the tool buttons need a limit
        // separate from that of the form around them.
        QTest::newRow("class 3") << "css_1900" << 12 << "rgb(64,128,128)" << 11 << 42 << 40 << 80
                                 << 12 << 60 << 14 << false;
        QTest::newRow("class 4") << "css_1600" << 12 << "rgb(64,128,128)" << 11 << 60 << 30 << 80
                                 << 12 << 80 << 14 << false;
        // With f2 at 0 the title-bar rule is left out and t is not used, so this sheet is expected
        // to hold eight rules.
        QTest::newRow("class 5") << "css_1280" << 11 << "rgb(200,220,220)" << 0 << 0 << 28 << 80
                                 << 12 << 80 << 12 << false;
        QTest::newRow("class 6") << "css_other" << 11 << "rgb(200,220,220)" << 10 << 42 << 25 << 80
                                 << 11 << 80 << 11 << false;
    }

    void styleSheets()
    {
        QFETCH(QString, file);
        QFETCH(int, f1);
        QFETCH(QString, background);
        QFETCH(int, f2);
        QFETCH(int, t);
        QFETCH(int, a);
        QFETCH(int, z);
        QFETCH(int, f3);
        QFETCH(int, z2);
        QFETCH(int, f4);
        QFETCH(bool, label120);
        const QString sheet = resourceText(QStringLiteral(":/assets/%1.qss").arg(file));
        // A missing resource reads as empty text; stopping here reports that plainly instead of as
        // a long mismatch of rules.
        QVERIFY(!sheet.isEmpty());
        const auto font = [](int size) { return QStringLiteral("font:%1pt'Calibri';").arg(size); };
        // The same declarations are expected in three rules: the tab bars, the frames directly
        // inside them, and BtnForm.
        const QString tabs = QStringLiteral("background-color:rgb(255,255,255);min-height:%1px;"
                                            "max-height:%2px;")
                                 .arg(a)
                                 .arg(z);
        QStringList live;
        for (const QString &n : livePanelNames())
            live << "#" + n;
        // The extra label stands at the end of the selector in the sheets of classes 1 and 2; the
        // other four do not have it.
        if (label120)
            live << "#label_120";
        QList<QPair<QString, QString>> expected = {
            {"*", font(f1)},
            {"#RightGUI", QStringLiteral("background-color:%1;").arg(background)},
            {"CarInfoForm", font(f1)},
        };
        // Appended at this point because the rule stands between CarInfoForm and the tab bars. A
        // single arg(t) fills both places marked %1, so t = 62 gives a least and a greatest height
        // of 62px, a fixed height.
        if (f2 > 0) {
            expected.append({"#r_Speed_W_2",
                             font(f2)
                                 + QStringLiteral("background-color:#00aaff;min-height:%1px;"
                                                  "max-height:%1px;")
                                       .arg(t)});
        }
        expected.append({"TabBarForm#tabBar_0,#tabBar_1,#tabBar_2,#tabBar_3", tabs});
        expected.append(
            {"TabBarForm#tabBar_0>QFrame,#tabBar_1>QFrame,#tabBar_2>QFrame,#tabBar_3>QFrame",
             tabs});
        expected.append({"BtnForm", tabs});
        // The declarations are compared as one string, so their order counts as well: colour,
        // font, heights, then background. Each arg() call works on the literal it follows and
        // leaves the font text alone.
        expected.append({"BtnForm>QToolButton",
                         QStringLiteral("color:rgb(0,0,0);") + font(f3)
                             + QStringLiteral("min-height:%1px;max-height:%2px;"
                                              "background-color:rgb(255,255,255);")
                                   .arg(a)
                                   .arg(z2)});
        expected.append({live.join(QLatin1Char(',')), font(f4)});
        // Lists are equal only with the same pairs in the same order, so a rule added, dropped or
        // moved in a sheet fails here even when the widgets would look the same.
        QCOMPARE(rules(sheet), expected);
    }

    // The sheets' fonts as a widget gets them: a number in front of the
    // size would be a weight on the 100 to 900 scale (75 an extra-light
    // face, grey and thin as if disabled), so every text keeps the normal
    // weight, with the family and the sizes of its class.
    void styleSheetFonts_data() { styleSheets_data(); }
    void styleSheetFonts()
    {
        QFETCH(QString, file);
        QFETCH(int, f1);
        QFETCH(int, f4);
        // The labels are children of this widget: they take its style sheet and are deleted with
        // it at the end of the row.
        QWidget top;
        top.setStyleSheet(resourceText(QStringLiteral(":/assets/%1.qss").arg(file)));
        auto *plain = new QLabel(QStringLiteral("Gas"), &top);
        auto *live = new QLabel(QStringLiteral("1.0"), &top);
        // The name makes the label match the live panel's rule, which wins over the "*" rule
        // because an id is more specific. The unnamed label gets the "*" font alone.
        live->setObjectName(QStringLiteral("r_Speed_txt"));
        const QList<QPair<QWidget *, int>> widgets = {{plain, f1}, {live, f4}};
        for (const auto &[widget, size] : widgets) {
            // Style sheet fonts reach a widget when it is polished, which normally happens as it
            // is first shown. These labels are never shown, so without this call font() could
            // still return the default.
            widget->ensurePolished();
            // family() returns the name that was asked for, not the face the system found, so the
            // check on it does not need Calibri to be installed.
            const QFont font = widget->font();
            QCOMPARE(font.weight(), int(QFont::Normal));
            QCOMPARE(font.pointSize(), size);
            QCOMPARE(font.family(), QStringLiteral("Calibri"));
        }
    }

    void loadStyleSheetFile()
    {
        TempAppDir dir;
        const QString before = QStringLiteral("QLabel { color: red; }");
        // A known sheet has to be in place first, or the failed load below could not be told from
        // one that clears the sheet.
        qApp->setStyleSheet(before);
        // A sheet that cannot be read leaves the current one.
        loadStyleSheet(dir.path() + QStringLiteral("/missing.qss"));
        QCOMPARE(qApp->styleSheet(), before);
        // The text is UTF-8 and ends at the first zero byte.
        QVERIFY(
            dir.writeFile(QStringLiteral("a.qss"),
                          QByteArray("QLabel { font-family: '微软雅黑'; }\0QWidget { x }", 51)));
        // The length given for the file's bytes carries them past the zero; without it QByteArray
        // would end at the zero itself and the cut in the loader would not be tested. The wanted
        // rule takes 39 bytes in UTF-8, three for each Chinese character, the zero is the 40th,
        // and 11 more follow.
        loadStyleSheet(dir.path() + QStringLiteral("/a.qss"));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { font-family: '微软雅黑'; }"));
        // A path into the resources goes through the same function as a file on disk, and the new
        // text replaces the old one rather than being added to it.
        loadStyleSheet(QStringLiteral(":/assets/css_1900.qss"));
        QCOMPARE(qApp->styleSheet(), resourceText(QStringLiteral(":/assets/css_1900.qss")));
        // The sheet belongs to the whole application, so it is cleared here to keep it out of the
        // tests that follow.
        qApp->setStyleSheet(QString());
    }

    // The window built on screens of several sizes; the free area is the
    // screen less a task bar along its bottom.
    void window_data()
    {
        // The expected size is the class's size with each side cut to the free area. On 1600x900
        // the class's height of 774 is below the 860 free pixels and stays.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("taskBar");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 40 << QSize(1440, 979);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 40 << QSize(2611, 1644);
        QTest::newRow("3120x2080") << QSize(3120, 2080) << 40 << QSize(2121, 1336);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 40 << QSize(1792, 1218);
        QTest::newRow("1600x900") << QSize(1600, 900) << 40 << QSize(1360, 774);
        // The window's height is never below 690, but never beyond the free
        // area either, or its title bar could leave the screen.
        QTest::newRow("1366x768") << QSize(1366, 768) << 40 << QSize(1188, 728);
        // Two limits meet here: the class asks for at least 690, but 600 less a task bar of 30
        // leaves 570, and the free area wins.
        QTest::newRow("1024x600") << QSize(1024, 600) << 30 << QSize(1024, 570);
        QTest::newRow("1024x600 no task bar") << QSize(1024, 600) << 0 << QSize(1024, 600);
    }

    void window()
    {
        QFETCH(QSize, screen);
        QFETCH(int, taskBar);
        QFETCH(QSize, size);
        const QRect screenRect(QPoint(0, 0), screen);
        const QRect free(0, 0, screen.width(), screen.height() - taskBar);
        MainWindowFixture f;
        f.setScreen(screenRect, free);
        // A failed start ends the row here, before the window pointer is used.
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        MainGUI *w = f.window();
        Ui::MainGUI *ui = A::ui(*w);
        // The limits of the panels below are worked out from this profile, which knows the screen
        // but not the free area. On 1366x768 the window is cut to 728 high while p.height stays
        // 752.
        const ScreenProfile p = ScreenProfile::forScreen(screenRect);
        QCOMPARE(A::screenProfile(*w).screenClass, p.screenClass);
        QCOMPARE(qApp->styleSheet(), resourceText(p.styleSheet));

        // Equal least and greatest sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        QCOMPARE(ui->RightGUI->minimumWidth(), p.rightWidth);
        QCOMPARE(ui->RightGUI->maximumWidth(), p.rightWidth);
        QCOMPARE(ui->r_PetrolGasTime_W->maximumWidth(), p.rightWidth - 5);
        QCOMPARE(ui->r_PetrolGasTime_W->styleSheet(),
                 QStringLiteral("background-color:rgb(225,225,128);"));
        // The product is cut to a whole number: 979 * 0.045 is 44.055 and gives 44. On 1366x768 it
        // is 752 * 0.045, or 33; the capped height of 728 would give 32.
        QCOMPARE(ui->r_Speed_W_2->maximumHeight(), int(p.height * 0.045));
        QCOMPARE(ui->r_Speed_W_2->minimumHeight(), int(p.height * 0.045));
        QCOMPARE(ui->widget->maximumWidth(), p.leftMaxWidth);
        for (QWidget *g : {ui->groupBox_16, ui->groupBox_17, ui->m_PTModGroupBox, ui->groupBox_6,
                           ui->groupBox_10, ui->groupBox_7}) {
            // A fixed height of a fifth of the class's height, cut down: 979 gives 195.
            QCOMPARE(g->minimumHeight(), int(p.height * 0.2));
            QCOMPARE(g->maximumHeight(), int(p.height * 0.2));
        }
        QCOMPARE(ui->carInfo->minimumWidth(), p.groupWidth);
        QCOMPARE(ui->carInfo->maximumWidth(), p.groupWidth);
        for (QWidget *g : {ui->m_BasicSetGroupBox, ui->m_SensorSetGroupBox, ui->groupBox_4,
                           ui->m_OthSetGroupBox_4}) {
            QCOMPARE(g->minimumWidth(), p.groupWidth);
            QCOMPARE(g->maximumWidth(), p.groupWidth);
        }
        // This one gets a limit above only.
        QCOMPARE(ui->m_OthSetGroupBox_5->maximumWidth(), p.groupWidth);
        // Shows that this box was not given a fixed width like the four above; an equal minimum
        // would mean it had been.
        QVERIFY(ui->m_OthSetGroupBox_5->minimumWidth() < p.groupWidth);

        // Where the program puts it: on the screen, title bar inside the
        // free area.
        const QPoint pos
            = ScreenProfile::windowPosition(screenRect, free, w->frameGeometry().size());
        // The whole frame must lie inside, its lower edge too. This depends on the capped size: a
        // window 690 high could not fit into the 570 free pixels of the 1024x600 row at any
        // position.
        QVERIFY(free.contains(QRect(pos, w->frameGeometry().size())));
    }

    void windowPosition_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        // Centred: the sums and halves cut toward zero.
        QTest::newRow("centred") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040)
                                 << QSize(1440, 979) << QPoint(239, 50);
        // Each half is cut before the subtraction: the columns 0 to 1365 have their middle at 682,
        // and 682 - 593 is 89.
        QTest::newRow("odd sizes") << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768)
                                   << QSize(1187, 751) << QPoint(89, 8);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024)
                                       << QSize(1113, 1003) << QPoint(2003, 10);
        // The negative side shows which way the cut goes: -1280 and -1 add up to -1281, half of
        // that is -640 when cut toward zero, and -640 - 556 is -1196. Rounding down would give
        // -1197.
        QTest::newRow("screen left of the first")
            << QRect(-1280, 0, 1280, 1024) << QRect(-1280, 0, 1280, 1024) << QSize(1113, 1003)
            << QPoint(-1196, 10);
        // Pushed inside the free area: a task bar at the top.
        QTest::newRow("task bar on top") << QRect(0, 0, 1024, 600) << QRect(0, 30, 1024, 570)
                                         << QSize(1024, 570) << QPoint(0, 30);
        // A task bar at the bottom lifts a window that would reach into it.
        QTest::newRow("task bar below") << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 728)
                                        << QSize(1188, 728) << QPoint(88, 0);
        // A task bar on the left.
        QTest::newRow("task bar left") << QRect(0, 0, 1280, 1024) << QRect(60, 0, 1220, 1024)
                                       << QSize(1220, 1003) << QPoint(60, 10);
        // Larger than the free area: the top-left corner stays inside.
        QTest::newRow("too large")
            << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600) << QSize(1100, 690) << QPoint(0, 0);
    }

    void windowPosition()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, free);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        // The rows that get pushed start from the same centring. With the task bar on top, y is
        // 299 - 285 = 14 and rises to 30; with it below, y is 383 - 364 = 19, but 19 + 728 passes
        // 728, so it drops to 0. For the window that is too large, the top-left corner takes
        // precedence over the bottom-right one.
        QCOMPARE(ScreenProfile::windowPosition(screen, free, size), pos);
    }

    void windowSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits") << QSize(1920, 1080) << QRect(0, 0, 1920, 1040) << QSize(1440, 979);
        QTest::newRow("too high") << QSize(1024, 600) << QRect(0, 0, 1024, 560) << QSize(1024, 560);
        // Each side is capped on its own: the width falls from 1024 to 944, while the height of
        // 752 fits into 768 and stays.
        QTest::newRow("too wide") << QSize(1024, 768) << QRect(80, 0, 944, 768) << QSize(944, 752);
        // No free area known: the class's size.
        QTest::newRow("no free area") << QSize(1024, 600) << QRect() << QSize(1024, 690);
    }

    void windowSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, free);
        QFETCH(QSize, size);
        // An empty rectangle has width and height 0, so capping to it would leave no window at
        // all; it has to count as no limit, as the last row expects.
        QCOMPARE(ScreenProfile::forScreen(QRect(QPoint(0, 0), screen)).windowSize(free), size);
    }
};

// Makes a main() with a QApplication, which has to exist before any widget is created or qApp is
// used.
QTEST_MAIN(TestScreenClass)
#include "tst_screenclass.moc"
