// The real main window in each language of the language menu, started as
// the program starts it when "language/lang.ini" names that language:
// - no Chinese text is left anywhere in the window but in Chinese, once it
//   is built, once the pages are refilled from the ECU's values of each
//   hardware variant, after the user's choices that rebuild captions, in the
//   windows the pages open, in the fault tables and in the messages;
// - in every language, Chinese included, no caption of a label, button,
//   check box, radio button, group box or tab of a shown page is wider than
//   the room its widget gives it, on every page and sub-page of every
//   hardware variant.
//
// Every test function runs once per language (the global table). A language
// whose translation is not there makes each of its rows fail, naming it.
//
// With GASECU_SHOTS=<folder> set, the pages of one variant are saved there
// as <code>-<nn>-<page>.png while they are checked, for looking at them.

#include "AppPaths.h"
#include "AppStartup.h"
#include "BtnForm.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ClearProcesss.h"
#include "LinkSettings.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "QueuedWindow.h"
#include "ShownTexts.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "fuelprocess.h"
#include "processDisplay.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

const char *const kLanguages[]
    = {"LG_ZH", "LG_EN", "LG_SP", "LG_RU", "LG_FR", "LG_TU", "LG_IT", "LG_RA"};

// The screens the window sizes itself by, each class with its own style sheet
// and window size: the narrowest of the laptop class and the most common
// laptop screen, a full-HD desktop's (where the other checks build it) and a
// large desktop's.
const QSize kScreens[] = {{1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}};
const QSize kDefaultScreen(1920, 1080);

// A caption as drawn: without the mnemonic marks.
QString drawnText(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// The widest line of a plain caption in the widget's font.
int textWidth(const QWidget *w, const QString &text)
{
    int widest = 0;
    for (const QString &line : drawnText(text).split(QLatin1Char('\n')))
        widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

struct Cut
{
    int needed = 0; // pixels the caption needs
    int given = 0; // pixels its widget gives it
    bool isCut() const { return needed > given; }
};

Cut labelCut(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return {};
    // The label's own measure of its caption (frame, margin, indent, rich
    // text and all), against its size.
    if (label->wordWrap()) {
        // A wrapped caption is cut when it needs more lines than fit, or
        // when one word is wider than the label.
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
            return {height, label->height()};
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            doc.setHtml(label->text());
        else
            doc.setPlainText(label->text());
        const int room = label->contentsRect().width() - 2 * label->margin();
        doc.setTextWidth(room);
        const int needed = qCeil(doc.idealWidth());
        if (needed > room)
            return {needed, room};
        return {};
    }
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // The label's own measure of its caption (frame, margin, indent and
    // all), the room Qt's layouts give it.
    int needed = label->sizeHint().width();
    if (!rich) {
        // The blank a left-to-right caption's last glyph leaves beside its
        // ink (a CJK glyph's side bearing) is no part of the text: a caption
        // that loses only that has lost nothing.
        const QFontMetrics fm = label->fontMetrics();
        QString widest;
        for (const QString &line : label->text().split(QLatin1Char('\n'))) {
            if (fm.horizontalAdvance(line) > fm.horizontalAdvance(widest))
                widest = line;
        }
        if (!widest.isEmpty() && !widest.isRightToLeft() && !widest.back().isSpace())
            needed -= qMax(0, fm.rightBearing(widest.back()));
    }
    return {needed, label->width()};
}

Cut buttonCut(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int needed = textWidth(button, text) + iconRoom;
    const QStyle *style = button->style();
    if (auto *check = qobject_cast<const QCheckBox *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = text;
        opt.icon = check->icon();
        opt.iconSize = check->iconSize();
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
        return {needed, room.width()};
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = text;
        opt.icon = radio->icon();
        opt.iconSize = radio->iconSize();
        const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        return {needed, room.width()};
    }
    if (auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = text;
        opt.icon = push->icon();
        opt.iconSize = push->iconSize();
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        return {needed, room.width()};
    }
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        // A button that follows the style shows what the style says.
        Qt::ToolButtonStyle shows = tool->toolButtonStyle();
        if (shows == Qt::ToolButtonFollowStyle)
            shows
                = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
        if (shows == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return {};
        QStyleOptionToolButton opt;
        opt.initFrom(tool);
        opt.text = text;
        opt.icon = tool->icon();
        opt.iconSize = tool->iconSize();
        opt.toolButtonStyle = shows;
        opt.subControls = QStyle::SC_ToolButton;
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            opt.subControls |= QStyle::SC_ToolButtonMenu;
        const QRect area
            = style->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, tool);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, tool);
        // Beside or under its icon, or alone.
        const bool beside = shows == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull();
        const int textOnly = textWidth(tool, text);
        return {beside ? needed : textOnly, area.width() - 2 * frame};
    }
    return {};
}

Cut groupBoxCut(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(box->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (!box->title().isEmpty())
        opt.subControls |= QStyle::SC_GroupBoxLabel;
    if (box->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const int needed = textWidth(box, box->title());
    // The title needs its width inside the box.
    const QRect inside = label.intersected(box->rect());
    return {needed, qMin(inside.width(), label.width())};
}

// Every cut caption on what the window shows now, as "<class> <object>:
// <caption> (needs N px, has M)".
QStringList cutTexts(QWidget *root)
{
    QStringList cuts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        // Hidden, or clipped away entirely (an absent cylinder's column is
        // collapsed to no width).
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        QString text;
        Cut cut;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            cut = labelCut(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            cut = buttonCut(button);
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            text = box->title();
            cut = groupBoxCut(box);
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const int space
                    = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
                const Cut tab {textWidth(bar, bar->tabText(i)) + space, bar->tabRect(i).width()};
                if (tab.isCut())
                    cuts << QStringLiteral("QTabBar %1 tab %2: %3 (needs %4 px, has %5)")
                                .arg(bar->objectName())
                                .arg(i)
                                .arg(bar->tabText(i))
                                .arg(tab.needed)
                                .arg(tab.given);
            }
            continue;
        }
        if (!cut.isCut())
            continue;
        // A tab of the window's own tab bars is named after its bar.
        QString name = w->objectName();
        if (auto *tab = qobject_cast<BtnForm *>(w->parentWidget())) {
            if (tab->parentWidget())
                name = QStringLiteral("%1 tab %2")
                           .arg(tab->parentWidget()->objectName())
                           .arg(tab->index());
        }
        cuts << QStringLiteral("%1 %2: %3 (needs %4 px, has %5)")
                    .arg(QLatin1String(w->metaObject()->className()), name,
                         QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
                    .arg(cut.needed)
                    .arg(cut.given);
    }
    return cuts;
}

// What a right-to-left translation says, the toolkit's Arabic file among
// them: the application's layout direction.
class RightToLeftTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("RTL");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The layouts settle before anything is measured: the events waiting are
// handled, then every layout request they made (a caption a timer changed
// on the way asks its layouts again, nested layouts one after another).
void settle()
{
    QCoreApplication::processEvents();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

class TestLanguageWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedWindow> m_q;
    std::unique_ptr<QTranslator> m_translator;
    QString m_code; // the window's language
    QSize m_screen; // and the screen it is built for

    MainGUI *w() const { return m_q->window(); }
    CCPAgreement *ccp() const { return m_q->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    RecordingNotifier &notifier() const { return m_q->fixture().notifier(); }

    static QString language()
    {
        QFETCH_GLOBAL(QString, code);
        return code;
    }
    static bool isChinese() { return language() == QLatin1String("LG_ZH"); }
    static QString tsFile(const QString &code)
    {
        return QStringLiteral(GASECU_TS_DIR "/%1.ts").arg(code);
    }
    static QString qmFile(const QString &code)
    {
        return QStringLiteral(GASECU_QM_DIR "/%1/%1.qm").arg(code);
    }
    bool buildWindow(const QString &code, const QSize &screen, QString *error);
    // The window of the case's language on that screen, built when the
    // last one was of another.
    bool ensureWindow(const QSize &screen, QString *error)
    {
        if (m_q && m_code == language() && m_screen == screen)
            return true;
        return buildWindow(language(), screen, error);
    }

    void setVersions(int hw, int hwC, int sw)
    {
        m_q->setVar(QStringLiteral("HardwareVer"), hw);
        m_q->setVar(QStringLiteral("HardwareVer_C"), hwC);
        m_q->setVar(QStringLiteral("SoftwareVer"), sw);
    }
    // The link announces a state, as it does while it connects.
    void announce(int state)
    {
        CcpTestAccess::setState(*ccp(), state);
        emit ccp()->softRunStateChanged();
    }
    // The read of the ECU (with its progress window), then the refill.
    void connectAndRefill()
    {
        announce(4);
        announce(5);
    }
    QStringList chineseLeft();
    QStringList cutsOnEveryPage(const QString &shotsTag = QString());
    void setFaultSlot(const QString &array, int slot, int bytes, quint32 number)
    {
        setMirrorVar(*ccp(), array, number, slot * bytes, bytes);
    }

private slots:
    void initTestCase_data();
    void initTestCase();
    void cleanupTestCase();
    void init();

    void constructed();
    void refilled_data();
    void refilled();
    void userChoices_data();
    void userChoices();
    void progressWindows();
    void faultTables();
    void leftToRight();
};

// The window of a language as the program builds it: the language stored
// in lang.ini, its translation loaded from the application directory and
// installed before the window exists.
bool TestLanguageWindows::buildWindow(const QString &code, const QSize &screen, QString *error)
{
    m_q.reset();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_code.clear();
    m_q = std::make_unique<QueuedWindow>();
    m_q->fixture().setScreen(QRect(QPoint(0, 0), screen));
    TempAppDir &appDir = m_q->fixture().appDir();
    if (!appDir.isValid()) {
        *error = QStringLiteral("no temporary application directory");
        return false;
    }
    if (!LinkSettings::writeLanguage(code)) {
        *error = QStringLiteral("lang.ini not written");
        return false;
    }
    if (code != QLatin1String("LG_ZH")) {
        if (!QFile::exists(tsFile(code)) || !QFile::exists(qmFile(code))) {
            *error = QStringLiteral("%1: the translation is missing (%2)")
                         .arg(code, QFile::exists(tsFile(code)) ? qmFile(code) : tsFile(code));
            return false;
        }
        const QString qm = AppStartup::translationFile(AppPaths::appDir(), code);
        if (!QDir().mkpath(QFileInfo(qm).absolutePath()) || !QFile::copy(qmFile(code), qm)) {
            *error = QStringLiteral("cannot copy the translation to ") + qm;
            return false;
        }
        m_translator = std::make_unique<QTranslator>();
        if (!m_translator->load(
                AppStartup::translationFile(AppPaths::appDir(), LinkSettings::readLanguage()))) {
            *error = QStringLiteral("%1: cannot load ").arg(code) + qm;
            return false;
        }
        QCoreApplication::installTranslator(m_translator.get());
    }
    if (!m_q->start()) {
        *error = m_q->fixture().errorString();
        return false;
    }
    w()->setWindowFlags(Qt::FramelessWindowHint);
    w()->show();
    settle();
    m_code = code;
    m_screen = screen;
    return true;
}

// Everything the window and the messages shown since the last call hold
// in Chinese, but for the language menu's entries (each names its language
// in that language, whatever the translation) and, where the language has
// no gas-fault table of its own, the gas-fault descriptions (they come from
// the Chinese table).
QStringList TestLanguageWindows::chineseLeft()
{
    QStringList texts = shownTexts(w());
    for (const Notifier::Message &m : notifier().messages())
        texts << QStringLiteral("message: ") + m.title << QStringLiteral("message: ") + m.text;
    notifier().clear();
    if (isChinese())
        return {};
    QStringList names;
    for (const QAction *language : MainGUITestAccess::langMenu(*w())->actions())
        names << language->text();
    QStringList descriptions;
    if (language() == QLatin1String("LG_RA")) {
        const QTableWidget *gas = ui()->m_GasDiagnosis_Tab;
        for (int row = 0; row < gas->rowCount(); ++row) {
            if (const QTableWidgetItem *item = gas->item(row, 1))
                descriptions << item->text();
        }
    }
    QStringList left;
    for (const QString &text : withHan(texts)) {
        const QString shown = text.section(QStringLiteral(": "), 1);
        if (!names.contains(shown) && !descriptions.contains(shown))
            left << text;
    }
    return left;
}

// Brings every page forward, and on it every sub-page its tab bar shows,
// and gathers the cut captions of each, the page named in front.
QStringList TestLanguageWindows::cutsOnEveryPage(const QString &shotsTag)
{
    const QString shots = qEnvironmentVariable("GASECU_SHOTS");
    int shot = 0;
    QStringList cuts;
    const auto check = [&](const QString &page) {
        settle();
        // The custom tab bars place their tabs while they paint, as on the
        // screen: one paint of each first, then the layouts again.
        for (TabBarForm *bar : w()->findChildren<TabBarForm *>()) {
            if (bar->isVisible())
                bar->grab();
        }
        settle();
        for (const QString &cut : cutTexts(w())) {
            const QString line = page + QStringLiteral(": ") + cut;
            if (!cuts.contains(line))
                cuts << line;
        }
        if (!shots.isEmpty() && !shotsTag.isEmpty()) {
            const QString name
                = QStringLiteral("%1/%2-%3-%4.png")
                      .arg(shots, shotsTag)
                      .arg(shot++, 2, 10, QLatin1Char('0'))
                      .arg(QString(page).replace(QLatin1Char(' '), QLatin1Char('_')));
            w()->grab().save(name);
        }
    };
    const QList<QPair<int, TabBarForm *>> subBars = {
        {MainGUITestAccess::ui(*w())->MainTab->indexOf(ui()->Parameter), ui()->tabBar_1},
        {MainGUITestAccess::ui(*w())->MainTab->indexOf(ui()->tab_13), ui()->tabBar_2},
        {MainGUITestAccess::ui(*w())->MainTab->indexOf(ui()->MAPCalibration), ui()->tabBar_3},
    };
    TabBarForm *pages = ui()->tabBar_0;
    for (int page = 0; page < pages->count(); ++page) {
        if (!pages->isTabVisible(page))
            continue;
        pages->setCurrentIndex(page);
        TabBarForm *sub = nullptr;
        for (const auto &bar : subBars) {
            if (bar.first == ui()->MainTab->currentIndex())
                sub = bar.second;
        }
        if (!sub) {
            check(QStringLiteral("page %1").arg(page));
            continue;
        }
        for (int tab = 0; tab < sub->count(); ++tab) {
            if (!sub->isTabVisible(tab))
                continue;
            sub->setCurrentIndex(tab);
            check(QStringLiteral("page %1 %2 %3").arg(page).arg(sub->objectName()).arg(tab));
        }
        sub->setCurrentIndex(0);
    }
    pages->setCurrentIndex(0);
    m_q->takeWrites();
    return cuts;
}

void TestLanguageWindows::initTestCase_data()
{
    QTest::addColumn<QString>("code");
    // GASECU_LANGUAGE_SHARD="i/n" (CTest runs the languages in n parts side
    // by side): the languages whose place in the list leaves i when divided
    // by n. Without it, all of them.
    int shard = 0, shards = 1;
    const QString part = qEnvironmentVariable("GASECU_LANGUAGE_SHARD");
    if (!part.isEmpty()) {
        bool ok1 = false, ok2 = false;
        shard = part.section(QLatin1Char('/'), 0, 0).toInt(&ok1);
        shards = part.section(QLatin1Char('/'), 1, 1).toInt(&ok2);
        // A part that names no languages would pass having checked nothing.
        if (!ok1 || !ok2 || shards < 1 || shard < 0 || shard >= shards) {
            QTest::newRow(qPrintable(QStringLiteral("bad GASECU_LANGUAGE_SHARD ") + part)) << part;
            return;
        }
    }
    for (int i = 0; i < int(std::size(kLanguages)); ++i) {
        if (i % shards == shard)
            QTest::newRow(kLanguages[i]) << QString::fromLatin1(kLanguages[i]);
    }
}

void TestLanguageWindows::initTestCase()
{
    // The built translations are those of the .ts files there are.
    const QStringList built = QStringLiteral(GASECU_TRANSLATIONS).split(QLatin1Char(','));
    QVERIFY2(built.contains(QStringLiteral("LG_EN")), GASECU_TRANSLATIONS);
}

void TestLanguageWindows::cleanupTestCase()
{
    m_q.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void TestLanguageWindows::init()
{
    // The refill's cases choose their screen themselves.
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("refilled")) {
        QString error;
        if (!ensureWindow(kDefaultScreen, &error))
            QFAIL(qPrintable(error));
    }
    if (m_q)
        notifier().clear();
}

void TestLanguageWindows::constructed()
{
    QVERIFY(!shownTexts(w()).isEmpty());
    // Texts of the form and texts set at run time are both translated.
    const QString oneCylinder = QCoreApplication::translate("MainGUI", "1缸");
    const QString connect = QCoreApplication::translate("MainGUI", "连接");
    QCOMPARE(ui()->m_ParacylinderTypeC->itemText(0), oneCylinder);
    QCOMPARE(MainGUITestAccess::connectAct(*w())->text(), connect);
    if (!isChinese()) {
        QVERIFY(!hasHan(oneCylinder));
        QVERIFY(!hasHan(connect));
    }
    if (language() == QLatin1String("LG_EN")) {
        QCOMPARE(ui()->m_ParacylinderTypeC->itemText(0), QStringLiteral("1 cylinder"));
        QCOMPARE(MainGUITestAccess::connectAct(*w())->text(), QStringLiteral("Connect"));
    }
    // The language menu ticks the window's language.
    QVERIFY(MainGUITestAccess::curLangAct(*w()));
    QCOMPARE(MainGUITestAccess::curLangAct(*w())->data().toString(), language());
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    // The curves' captions and call-outs are made before any curve exists.
    const QStringList curveTexts
        = isChinese() ? QStringList() : withHan(MainGUITestAccess::chartText(*w()));
    QVERIFY2(curveTexts.isEmpty(), qPrintable(curveTexts.join(QLatin1Char('\n'))));
}

void TestLanguageWindows::refilled_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("hwC");
    QTest::addColumn<int>("sw");
    // The values that choose captions: engine type, cylinder type, O2
    // sensor type, rpm source, OBD auto-clear mode.
    QTest::addColumn<QList<int>>("values");

    const auto rows = [](const QSize &screen) {
        const auto row = [&screen](const char *variant) -> QTestData & {
            return QTest::addRow("%dx%d %s", screen.width(), screen.height(), variant) << screen;
        };
        // clang-format off
        row("no ECU")              << 0   << 0   << 0   << QList<int>{0, 3, 0, 1, 0};
        row("9 series, mixed jet") << 931 << 0   << 351 << QList<int>{5, 5, 7, 10, 1};
        row("9 series, 932")       << 932 << 0   << 350 << QList<int>{2, 6, 4, 5, 3};
        row("8 series")            << 830 << 0   << 372 << QList<int>{1, 6, 8, 9, 1};
        row("5 series")            << 520 << 0   << 400 << QList<int>{0, 3, 5, 10, 3};
        row("3 series")            << 350 << 0   << 350 << QList<int>{1, 2, 1, 11, 1};
        row("2 series")            << 200 << 0   << 312 << QList<int>{0, 1, 2, 2, 3};
        row("4 series")            << 410 << 0   << 0   << QList<int>{0, 0, 3, 3, 1};
        row("6 series, 423")       << 640 << 630 << 423 << QList<int>{3, 3, 6, 12, 1};
        row("6 series, C 626")     << 630 << 626 << 386 << QList<int>{2, 3, 7, 4, 3};
        row("6 series, C 624")     << 650 << 624 << 407 << QList<int>{0, 3, 5, 1, 0};
        row("1 series")            << 120 << 0   << 0   << QList<int>{0, 3, 0, 10, 1};
        // clang-format on
    };
    for (const QSize &screen : kScreens)
        rows(screen);
}

// The refill after a connection lays the pages out for the ECU's hardware
// and values: choice lists, captions and tab captions of every variant, on
// every page and sub-page.
void TestLanguageWindows::refilled()
{
    QFETCH(QSize, screen);
    QFETCH(int, hw);
    QFETCH(int, hwC);
    QFETCH(int, sw);
    QFETCH(QList<int>, values);
    QString error;
    QVERIFY2(ensureWindow(screen, &error), qPrintable(error));
    notifier().clear();
    setVersions(hw, hwC, sw);
    const char *names[] = {"Engine_Type_C", "Cylinder_Type_C", "O2_Senser_Type_C",
                           "Inj_Speed_Num_C", "OBD_Fault_Auto_Clear_En"};
    for (int i = 0; i < values.size(); ++i)
        m_q->setVar(QLatin1String(names[i]), values.at(i));

    connectAndRefill();
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    // The pages of the 6 series, looked at in every language.
    const QString shotsRow
        = qEnvironmentVariable("GASECU_SHOTS_ROW", QStringLiteral("6 series, 423"));
    const QString tag = QLatin1String(QTest::currentDataTag());
    const QString shots = tag.section(QLatin1Char(' '), 1) == shotsRow
        ? QStringLiteral("%1-%2").arg(language(), tag.section(QLatin1Char(' '), 0, 0))
        : QString();
    const QStringList cuts = cutsOnEveryPage(shots);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    m_q->takeWrites();
}

void TestLanguageWindows::userChoices_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("hwC");
    QTest::addColumn<int>("sw");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QList<int>>("entries"); // chosen one after another

    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // clang-format off
    // Every O2 sensor type of the longest list, with the rail and boost rows.
    QTest::newRow("O2 sensor, 6 series") << 640 << 630 << 423 << "m_ParaoSenserTypeC"  << all;
    QTest::newRow("O2 sensor, 9 series") << 931 << 0   << 351 << "m_ParaoSenserTypeC"  << all;
    // The direct-injection engines re-caption the map tabs and channels.
    QTest::newRow("engine type")         << 931 << 0   << 351 << "m_ParaengineTypeC"   << QList<int>{4, 5, 0, 2, 1};
    QTest::newRow("cylinders")           << 931 << 0   << 351 << "m_ParacylinderTypeC" << all;
    QTest::newRow("rpm source, 5 series") << 520 << 0  << 400 << "m_ParainjSpeedNumC"  << all;
    QTest::newRow("rpm source, 6 series") << 640 << 630 << 423 << "m_ParainjSpeedNumC" << all;
    QTest::newRow("speed signal")        << 520 << 0   << 400 << "m_ParaspeedSignalTypeC" << all;
    QTest::newRow("injection mode")      << 640 << 630 << 423 << "m_ParafuelInjectType" << all;
    QTest::newRow("OBD auto-clear")      << 200 << 0   << 312 << "m_OBDAutoClearEn_Box" << all;
    // clang-format on
}

// The user's choices that rebuild rows and captions.
void TestLanguageWindows::userChoices()
{
    QFETCH(int, hw);
    QFETCH(int, hwC);
    QFETCH(int, sw);
    QFETCH(QString, combo);
    QFETCH(QList<int>, entries);
    setVersions(hw, hwC, sw);
    connectAndRefill();
    // A change of the injection mode asks first while the system runs on
    // forced gas.
    m_q->setVar(QStringLiteral("Fuel_State"), 3);
    notifier().clear();

    auto *box = w()->findChild<QComboBox *>(combo);
    QVERIFY(box);
    int chosen = 0;
    for (int entry : qAsConst(entries)) {
        if (entry >= box->count())
            continue;
        QVERIFY(chooseEntry(box, entry));
        ++chosen;
        const QStringList chinese = chineseLeft();
        QVERIFY2(
            chinese.isEmpty(),
            qPrintable(QStringLiteral("entry %1:\n").arg(entry) + chinese.join(QLatin1Char('\n'))));
        // The captions the choice rebuilds, on the page it is made on.
        settle();
        const QStringList cuts = cutTexts(w());
        QVERIFY2(
            cuts.isEmpty(),
            qPrintable(QStringLiteral("entry %1:\n").arg(entry) + cuts.join(QLatin1Char('\n'))));
    }
    QVERIFY(chosen > 1);
    m_q->setVar(QStringLiteral("Fuel_State"), 0);
    m_q->takeWrites();
}

// The progress windows: the ECU's read, the petrol-mode sequence, the two
// fault clears.
void TestLanguageWindows::progressWindows()
{
    announce(4);
    QVERIFY(MainGUITestAccess::procDisplay(*w()));
    QCOMPARE(MainGUITestAccess::procDisplay(*w())->windowTitle(),
             QCoreApplication::translate("QObject", "数据加载中"));
    if (language() == QLatin1String("LG_EN"))
        QCOMPARE(MainGUITestAccess::procDisplay(*w())->windowTitle(),
                 QStringLiteral("Loading data"));
    announce(5);

    // The recalculation asks first while the system runs on forced gas.
    m_q->setVar(QStringLiteral("Fuel_State"), 3);
    notifier().queueAnswer(Notifier::Yes);
    ui()->CylinderRecacu_btn->click();
    QCOMPARE(notifier().messages().size(), 1);
    QCOMPARE(MainGUITestAccess::fuelProcess(*w())->windowTitle(),
             QCoreApplication::translate("MainGUI", "处理进度"));
    if (language() == QLatin1String("LG_EN"))
        QCOMPARE(MainGUITestAccess::fuelProcess(*w())->windowTitle(), QStringLiteral("Progress"));
    QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));

    for (QAbstractButton *clear : {ui()->m_gasDiaClear_Btn, ui()->m_OilDiaClear_Btn}) {
        clear->click();
        QPointer<ClearProcesss> window = MainGUITestAccess::clearProcess(*w());
        QVERIFY(window);
        if (language() == QLatin1String("LG_EN"))
            QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
        chinese = chineseLeft();
        if (!isChinese())
            chinese += withHan(shownTexts(window.data()));
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
        delete window.data();
    }
    m_q->setVar(QStringLiteral("Fuel_State"), 0);
    m_q->takeWrites();
}

// The fault texts come from the language's tables; the program's own parts
// of the rows are translated.
void TestLanguageWindows::faultTables()
{
    setVersions(200, 0, 300);
    connectAndRefill();
    // The ECU's versions that keep stored faults where the page reads them.
    MainGUITestAccess::setVersions(*w(), 200, 300);
    setFaultSlot(QStringLiteral("Gas_Fault_Code_All_Old"), 0, 1, 1);
    setFaultSlot(QStringLiteral("Gas_Fault_Code_All"), 0, 1, 2);
    // A code the table knows, and one it does not.
    setFaultSlot(QStringLiteral("obdDiagnosis"), 0, 2, 0x0001);
    setFaultSlot(QStringLiteral("obdDiagnosis"), 1, 2, 0xFFFE);
    MainGUITestAccess::updateGasDiagnosis(*w());
    QVERIFY(QMetaObject::invokeMethod(w(), "m_OBDUpdateTimerTo"));

    QTableWidget *gas = ui()->m_GasDiagnosis_Tab;
    QCOMPARE(gas->rowCount(), 2);
    QVERIFY(!gas->item(0, 1)->text().isEmpty());
    QVERIFY(!gas->item(1, 1)->text().isEmpty());
    QTableWidget *obd = ui()->m_OilDiagnosis_Tab;
    QCOMPARE(obd->item(0, 0)->text(), QStringLiteral("P0001"));
    QCOMPARE(obd->item(1, 0)->text(), QStringLiteral("PFFFE"));
    QCOMPARE(obd->item(1, 1)->text(), QCoreApplication::translate("FaultTexts", "未知故障"));
    if (language() == QLatin1String("LG_EN")) {
        QCOMPARE(gas->item(0, 1)->text(),
                 QStringLiteral("Cylinder 1 fuel injector no signal (stored)"));
        QCOMPARE(gas->item(1, 1)->text(), QStringLiteral("Cylinder 2 fuel injector no signal"));
        QCOMPARE(obd->item(1, 1)->text(), QStringLiteral("Unknown fault"));
    }
    const QStringList chinese = chineseLeft();
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    m_q->takeWrites();
}

// The window stays left to right where a translation turns the application
// right to left, and its pages keep their captions whole that way.
void TestLanguageWindows::leftToRight()
{
    RightToLeftTranslator rightToLeft;
    QCoreApplication::installTranslator(&rightToLeft);
    QCoreApplication::processEvents();
    QString error;
    const bool built = buildWindow(language(), kDefaultScreen, &error);
    const Qt::LayoutDirection application = QGuiApplication::layoutDirection();
    QStringList turned; // the parts of the window laid out right to left
    QStringList cuts;
    if (built) {
        cuts = cutsOnEveryPage();
        QList<QWidget *> parts = w()->findChildren<QWidget *>();
        parts.prepend(w());
        // (The few the form itself lays out right to left keep that; the
        // dialogs the window owns are windows of their own and follow the
        // language.)
        for (const QWidget *part : qAsConst(parts)) {
            if (part->window() == w() && part->layoutDirection() == Qt::RightToLeft
                && !part->testAttribute(Qt::WA_SetLayoutDirection))
                turned << QLatin1String(part->metaObject()->className()) + QLatin1Char(' ')
                        + part->objectName();
        }
    }
    QCoreApplication::removeTranslator(&rightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The next case builds its own window.
    m_q.reset();
    m_code.clear();
    QVERIFY2(built, qPrintable(error));
    QCOMPARE(application, Qt::RightToLeft);
    QVERIFY2(turned.isEmpty(), qPrintable(turned.join(QLatin1Char('\n'))));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguageWindows)
#include "tst_languagewindows.moc"
