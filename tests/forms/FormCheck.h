#pragma once

// Helpers shared by the form tests: reading a built form's objects, captions
// and properties in the terms the form's tables use.

#include "FormHost.h"
#include "FormProbe.h"
#include "TabBarForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSet>
#include <QSizePolicy>
#include <QStyle>
#include <QtTest>

#include <initializer_list>
#include <utility>

namespace FormCheck {

struct FormObject
{
    QString name;
    QString cls;
};

// A table written as class -> names, flattened to (name, class) pairs.
inline QList<FormObject>
objects(std::initializer_list<std::pair<const char *, QStringList>> byClass)
{
    QList<FormObject> out;
    for (const auto &group : byClass) {
        for (const QString &name : group.second)
            out.append({name, QString::fromLatin1(group.first)});
    }
    return out;
}

// prefix + first .. prefix + last ("r_petrolTimeN", 1, 8).
inline QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out.append(prefix + QString::number(i));
    return out;
}

inline QFont font(int pointSize, int weight)
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSize(pointSize);
    f.setWeight(weight);
    f.setItalic(false);
    return f;
}

inline QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    return QVariant::fromValue(QSizePolicy(h, v));
}

// The one object of that name below host, or null (and a failure message)
// when there is none or more than one.
inline QObject *findOne(QWidget *host, const QString &name, QString *why = nullptr)
{
    const QList<QObject *> found = FormProbe::namedObjects(host).values(name);
    if (found.size() == 1)
        return found.first();
    if (why)
        *why = QStringLiteral("%1 found %2 times").arg(name).arg(found.size());
    return nullptr;
}

template<typename T> T *find(QWidget *host, const QString &name)
{
    return qobject_cast<T *>(findOne(host, name));
}

inline QString describe(const QVariant &v)
{
    if (v.userType() == QMetaType::QSize)
        return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    if (v.canConvert<QString>())
        return v.toString();
    return QLatin1String(v.typeName());
}

// Compares a property value with what a table expects. Enumerations and
// flags compare as their integer values, size policies and fonts by the
// parts the form sets.
inline bool sameValue(const QObject *object, const char *property, const QVariant &expected,
                      QString *why)
{
    const QMetaObject *mo = object->metaObject();
    const int index = mo->indexOfProperty(property);
    if (index < 0) {
        *why = QStringLiteral("no property %1").arg(QLatin1String(property));
        return false;
    }
    const QMetaProperty prop = mo->property(index);
    const QVariant actual = prop.read(object);
    if (prop.isEnumType()) {
        const int a = *static_cast<const int *>(actual.constData());
        *why = QStringLiteral("%1 != %2").arg(a).arg(expected.toInt());
        return a == expected.toInt();
    }
    if (expected.userType() == qMetaTypeId<QSizePolicy>()) {
        const QSizePolicy a = actual.value<QSizePolicy>();
        const QSizePolicy e = expected.value<QSizePolicy>();
        *why = QStringLiteral("policy %1x%2 stretch %3x%4")
                   .arg(a.horizontalPolicy())
                   .arg(a.verticalPolicy())
                   .arg(a.horizontalStretch())
                   .arg(a.verticalStretch());
        return a.horizontalPolicy() == e.horizontalPolicy()
            && a.verticalPolicy() == e.verticalPolicy()
            && a.horizontalStretch() == e.horizontalStretch()
            && a.verticalStretch() == e.verticalStretch();
    }
    if (expected.userType() == QMetaType::QFont) {
        const QFont a = actual.value<QFont>();
        const QFont e = expected.value<QFont>();
        *why = QStringLiteral("font %1 %2pt weight %3 italic %4")
                   .arg(a.family())
                   .arg(a.pointSize())
                   .arg(a.weight())
                   .arg(a.italic());
        return a.family() == e.family() && a.pointSize() == e.pointSize()
            && a.weight() == e.weight() && a.italic() == e.italic();
    }
    if (expected.userType() == QMetaType::Double) {
        *why = QStringLiteral("%1").arg(actual.toDouble());
        return qFuzzyCompare(actual.toDouble() + 1.0, expected.toDouble() + 1.0);
    }
    QVariant converted = actual;
    if (actual.userType() != expected.userType() && !converted.convert(expected.userType())) {
        *why = QStringLiteral("type %1").arg(QLatin1String(actual.typeName()));
        return false;
    }
    *why = describe(converted);
    return converted == expected;
}

// How a caption is carried: the text of a label, button or line edit, the
// title of a group box, the items of a combo box, the captions of a tab bar,
// or the window title of the host.
enum class Caption { Text, Title, Items, Tabs, WindowTitle };

inline QStringList captionOf(QObject *object, Caption kind)
{
    switch (kind) {
    case Caption::Text:
        return {object->property("text").toString()};
    case Caption::Title:
        return {object->property("title").toString()};
    case Caption::Items: {
        QStringList items;
        auto *box = qobject_cast<QComboBox *>(object);
        for (int i = 0; box && i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    case Caption::Tabs:
        return object->property("tabLst").toStringList();
    case Caption::WindowTitle:
        return {static_cast<QWidget *>(object)->windowTitle()};
    }
    return {};
}

// The margin a layout falls back to on a side the form leaves unset: the
// style's margin for a layout set on a widget, none for a nested layout.
inline int defaultMargin(QLayout *layout, QStyle::PixelMetric metric)
{
    QWidget *owner = layout->parentWidget();
    if (!owner || layout->parent() != owner)
        return 0;
    return owner->style()->pixelMetric(metric, nullptr, owner);
}

} // namespace FormCheck

Q_DECLARE_METATYPE(FormCheck::Caption)

#include "RecordingTranslator.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>

namespace FormCheck {

// Two builds of the form: one with a translator that only records what it is
// asked, one with a translator that marks every text of the context
// "MainGUI", to tell translated captions from texts set as they are.
class FormFixture
{
public:
    FormFixture()
        : recorder(new RecordingTranslator),
          marking(new RecordingTranslator(QStringLiteral("MainGUI"), QStringLiteral("<%1>")))
    {
        QCoreApplication::installTranslator(recorder);
        host = new FormHost;
        QCoreApplication::removeTranslator(recorder);
        calls = recorder->calls(QStringLiteral("MainGUI"));
        QCoreApplication::installTranslator(marking);
        markedHost = new FormHost;
        QCoreApplication::removeTranslator(marking);
    }
    ~FormFixture()
    {
        delete host;
        delete markedHost;
        delete recorder;
        delete marking;
    }
    FormFixture(const FormFixture &) = delete;
    FormFixture &operator=(const FormFixture &) = delete;

    QObject *object(const QString &name, bool marked = false) const
    {
        QWidget *h = marked ? markedHost : host;
        if (name == QLatin1String("MainGUI"))
            return h;
        QString why;
        QObject *o = findOne(h, name, &why);
        if (!o)
            qWarning("%s", qPrintable(why));
        return o;
    }
    template<typename T> T *widget(const QString &name) const
    {
        return qobject_cast<T *>(object(name));
    }
    QLayout *layout(const QString &name) const { return qobject_cast<QLayout *>(object(name)); }

    // How often the plain build asked for the translation of source.
    int asked(const QString &source) const
    {
        int n = 0;
        for (const RecordingTranslator::Call &c : calls)
            n += c.source == source ? 1 : 0;
        return n;
    }

    RecordingTranslator *recorder;
    RecordingTranslator *marking;
    FormHost *host = nullptr;
    FormHost *markedHost = nullptr;
    QList<RecordingTranslator::Call> calls;
};

// Checks of one kind of setting each, for the tests' data tables. Each
// returns false with the reason in why.

inline bool checkProperty(const FormFixture &f, const QString &name, const QByteArray &property,
                          const QVariant &expected, QString *why)
{
    QObject *o = f.object(name);
    if (!o) {
        *why = QStringLiteral("no %1").arg(name);
        return false;
    }
    return sameValue(o, property.constData(), expected, why);
}

// A spin box's range, step, decimals (-1 for a QSpinBox), start value and
// keyboard tracking.
inline bool checkSpinBox(const FormFixture &f, const QString &name, double minimum, double maximum,
                         double step, int decimals, double value, bool tracking, QString *why)
{
    auto *box = f.widget<QAbstractSpinBox>(name);
    if (!box) {
        *why = QStringLiteral("no spin box %1").arg(name);
        return false;
    }
    double lo, hi, st, v;
    int dec = -1;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
        lo = d->minimum();
        hi = d->maximum();
        st = d->singleStep();
        v = d->value();
        dec = d->decimals();
    } else if (auto *s = qobject_cast<QSpinBox *>(box)) {
        lo = s->minimum();
        hi = s->maximum();
        st = s->singleStep();
        v = s->value();
    } else {
        *why = QStringLiteral("%1 is no spin box").arg(name);
        return false;
    }
    *why = QStringLiteral("range %1..%2 step %3 decimals %4 value %5 tracking %6")
               .arg(lo)
               .arg(hi)
               .arg(st)
               .arg(dec)
               .arg(v)
               .arg(box->keyboardTracking());
    // Equal both as QCOMPARE takes two doubles (a zero only as zero, others
    // fuzzily) and within the precision of numbers next to 1.
    auto same = [](double a, double e) {
        const bool compared = qFuzzyIsNull(e) ? qFuzzyIsNull(a) : qFuzzyCompare(a, e);
        return compared && qFuzzyCompare(a + 1.0, e + 1.0);
    };
    return same(lo, minimum) && same(hi, maximum) && same(st, step) && dec == decimals
        && same(v, value) && box->keyboardTracking() == tracking;
}

// A layout's spacing and margins; a margin of -1 is one the form leaves
// unset, which falls back to the style (or to none in a nested layout).
inline bool checkLayout(const FormFixture &f, const QString &name, int hSpacing, int vSpacing,
                        const QList<int> &margins, QString *why)
{
    QLayout *l = f.layout(name);
    if (!l) {
        *why = QStringLiteral("no layout %1").arg(name);
        return false;
    }
    int h = l->spacing();
    int v = l->spacing();
    if (auto *g = qobject_cast<QGridLayout *>(l)) {
        h = g->horizontalSpacing();
        v = g->verticalSpacing();
    }
    const QStyle::PixelMetric sides[]
        = {QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin, QStyle::PM_LayoutRightMargin,
           QStyle::PM_LayoutBottomMargin};
    QList<int> expected;
    for (int i = 0; i < 4; ++i)
        expected.append(margins.at(i) >= 0 ? margins.at(i) : defaultMargin(l, sides[i]));
    const QMargins m = l->contentsMargins();
    const QList<int> actual {m.left(), m.top(), m.right(), m.bottom()};
    *why = QStringLiteral("spacing %1/%2 margins %3,%4,%5,%6")
               .arg(h)
               .arg(v)
               .arg(actual[0])
               .arg(actual[1])
               .arg(actual[2])
               .arg(actual[3]);
    return h == hSpacing && v == vSpacing && actual == expected;
}

// Where an object sits: in a grid its cell and span, in a box layout its
// index (column -1).
inline bool checkPlace(const FormFixture &f, const QString &name, const QString &layoutName,
                       int row, int column, int rowSpan, int columnSpan, QString *why)
{
    QObject *o = f.object(name);
    if (!o) {
        *why = QStringLiteral("no %1").arg(name);
        return false;
    }
    const FormProbe::Place p = FormProbe::placeOf(f.host, o);
    if (!p.layout) {
        *why = QStringLiteral("%1 is in no layout").arg(name);
        return false;
    }
    *why = QStringLiteral("in %1 at index %2, cell %3,%4 span %5x%6")
               .arg(p.layout->objectName())
               .arg(p.index)
               .arg(p.row)
               .arg(p.column)
               .arg(p.rowSpan)
               .arg(p.columnSpan);
    if (p.layout->objectName() != layoutName)
        return false;
    if (column < 0)
        return p.index == row;
    return p.row == row && p.column == column && p.rowSpan == rowSpan && p.columnSpan == columnSpan;
}

// A spacer by its layout and place (index in a box, or grid cell with index
// -1): its size hint and whether it is vertical (minimum x expanding) or
// horizontal (expanding x minimum).
inline bool checkSpacer(const FormFixture &f, const QString &layoutName, int index, int row,
                        int column, QSize sizeHint, bool vertical, QString *why)
{
    QSpacerItem *s = FormProbe::spacerAt(f.layout(layoutName), index, row, column);
    if (!s) {
        *why = QStringLiteral("no spacer there");
        return false;
    }
    const QSizePolicy p = s->sizePolicy();
    *why = QStringLiteral("%1x%2 policy %3x%4")
               .arg(s->sizeHint().width())
               .arg(s->sizeHint().height())
               .arg(p.horizontalPolicy())
               .arg(p.verticalPolicy());
    const QSizePolicy::Policy h = vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding;
    const QSizePolicy::Policy v = vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum;
    return s->sizeHint() == sizeHint && p.horizontalPolicy() == h && p.verticalPolicy() == v;
}

// The stretch factors of a box layout's items.
inline QList<int> stretches(QLayout *layout)
{
    QList<int> out;
    auto *box = qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; box && i < box->count(); ++i)
        out.append(box->stretch(i));
    return out;
}

// The names of the form's own widgets along the host's focus chain, in order
// (the order in which the form created them); the insides of widgets that
// build their own contents are left out.
inline QStringList focusChain(QWidget *host)
{
    QSet<const QObject *> own;
    for (QObject *o : FormProbe::namedObjects(host))
        own.insert(o);
    QStringList out;
    for (QWidget *w = host->nextInFocusChain(); w && w != host; w = w->nextInFocusChain()) {
        if (own.contains(w))
            out.append(w->objectName());
    }
    return out;
}

// Whether the names appear in this order in the chain (each exactly once).
inline bool inChainOrder(const QStringList &chain, const QStringList &names, QString *why)
{
    int last = -1;
    for (const QString &n : names) {
        if (chain.count(n) != 1) {
            *why = QStringLiteral("%1 is %2 times in the chain").arg(n).arg(chain.count(n));
            return false;
        }
        const int at = chain.indexOf(n);
        if (at < last) {
            *why = QStringLiteral("%1 comes too early").arg(n);
            return false;
        }
        last = at;
    }
    return true;
}

// The names of a list of objects, in its order.
inline QStringList names(const QList<FormObject> &list)
{
    QStringList out;
    for (const FormObject &o : list)
        out.append(o.name);
    return out;
}

// How many of the named objects below root are of exactly that class.
inline int countOfClass(QWidget *root, const QString &cls)
{
    int n = 0;
    for (QObject *o : FormProbe::namedObjects(root))
        n += FormProbe::className(o) == cls ? 1 : 0;
    return n;
}

// ---- The tables of the form tests -------------------------------------------
//
// Each kind of table that several form tests hold has its columns, the
// builders of its rows and the check of one row here, so that every test
// reads that kind of setting the same way:
//
//     void places_data()
//     {
//         using namespace PlaceTable;
//         columns();
//         cell("label_4", "gridLayout_3", 0, 1);
//     }
//     void places() { PlaceTable::verifyRow(*f); }
//
// verifyRow() fetches the current row itself and is the test's last
// statement.

// The object exists once, of exactly that class.
namespace ObjectTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
}
inline void rows(const QList<FormObject> &list)
{
    for (const FormObject &o : list)
        QTest::newRow(qPrintable(o.name)) << o.name << o.cls;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QString why;
    QObject *o = findOne(f.host, name, &why);
    QVERIFY2(o, qPrintable(why));
    QCOMPARE(FormProbe::className(o), cls);
}
} // namespace ObjectTable

// A part of the form (a widget and what is built on it) holds exactly the
// listed objects, itself included, and that many spacers.
namespace PartTable {
inline void columns()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("spacers");
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, root);
    QFETCH(QStringList, expected);
    QFETCH(int, spacers);
    auto *top = f.widget<QWidget>(root);
    QVERIFY(top);
    QStringList found = FormProbe::namedObjects(top).keys();
    found.append(root);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(FormProbe::spacers(FormProbe::layouts(top)).size(), spacers);
}
} // namespace PartTable

// A page stack's pages in order and its start page, in both builds.
namespace StackTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("current");
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QStringList, pages);
    QFETCH(int, current);
    for (bool marked : {false, true}) {
        auto *stack = qobject_cast<QStackedWidget *>(f.object(name, marked));
        QVERIFY(stack);
        QStringList actual;
        for (int i = 0; i < stack->count(); ++i)
            actual.append(stack->widget(i)->objectName());
        QCOMPARE(actual, pages);
        QCOMPARE(stack->currentIndex(), current);
    }
}
} // namespace StackTable

// One property of an object (see sameValue()).
namespace PropertyTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
}
inline void add(const QString &name, const char *property, const QVariant &value)
{
    QTest::newRow(qPrintable(name + QLatin1Char('.') + QLatin1String(property)))
        << name << QByteArray(property) << value;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QString why;
    QVERIFY2(checkProperty(f, name, property, expected, &why), qPrintable(why));
}
} // namespace PropertyTable

// A spin box's range, step, decimals (-1 for a QSpinBox) and start value; no
// spin box of the form tracks the keyboard.
namespace SpinBoxTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
}
inline void add(const QString &name, double minimum, double maximum, double step, int decimals,
                double value)
{
    QTest::newRow(qPrintable(name)) << name << minimum << maximum << step << decimals << value;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QString why;
    QVERIFY2(checkSpinBox(f, name, minimum, maximum, step, decimals, value, false, &why),
             qPrintable(why));
}
} // namespace SpinBoxTable

// A combo box's items and start item, in both builds: the marked build shows
// every item marked as translated.
namespace ComboItemsTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
}
inline void add(const QString &name, const QStringList &items, int current = 0)
{
    QTest::newRow(qPrintable(name)) << name << items << current;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QObject *o = f.object(name);
    QVERIFY(o);
    QCOMPARE(captionOf(o, Caption::Items), items);
    QCOMPARE(qobject_cast<QComboBox *>(o)->currentIndex(), current);
    QStringList marked;
    for (const QString &s : items)
        marked.append(f.marking->marked(s));
    QObject *m = f.object(name, true);
    QVERIFY(m);
    QCOMPARE(captionOf(m, Caption::Items), marked);
    QCOMPARE(qobject_cast<QComboBox *>(m)->currentIndex(), current);
}
} // namespace ComboItemsTable

// A caption and that it is translated: the marked build shows it marked, and
// the plain build asked for it (an empty caption is neither).
namespace CaptionTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FormCheck::Caption>("kind");
    QTest::addColumn<QString>("source");
}
// A text (of a label, button or line edit), UTF-8.
inline void text(const char *name, const char *source)
{
    QTest::newRow(name) << QString::fromLatin1(name) << Caption::Text << QString::fromUtf8(source);
}
// An empty group box title.
inline void title(const char *name)
{
    QTest::newRow(name) << QString::fromLatin1(name) << Caption::Title << QString();
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(FormCheck::Caption, kind);
    QFETCH(QString, source);
    QCOMPARE(captionOf(f.object(name), kind), QStringList {source});
    const QString marked = source.isEmpty() ? source : f.marking->marked(source);
    QCOMPARE(captionOf(f.object(name, true), kind), QStringList {marked});
    if (!source.isEmpty())
        QVERIFY(f.asked(source) > 0);
}
} // namespace CaptionTable

// A layout's spacing and margins (see checkLayout()) and, for a box layout,
// its items' stretch factors (an empty list leaves them unchecked).
namespace LayoutTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hSpacing");
    QTest::addColumn<int>("vSpacing");
    QTest::addColumn<QList<int>>("margins"); // -1: the side is left to the style
    QTest::addColumn<QList<int>>("stretch");
}
inline void add(const char *name, int hSpacing, int vSpacing, const QList<int> &margins,
                const QList<int> &stretch = {})
{
    QTest::newRow(name) << QString::fromLatin1(name) << hSpacing << vSpacing << margins << stretch;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(int, hSpacing);
    QFETCH(int, vSpacing);
    QFETCH(QList<int>, margins);
    QFETCH(QList<int>, stretch);
    QString why;
    QVERIFY2(checkLayout(f, name, hSpacing, vSpacing, margins, &why), qPrintable(why));
    if (!stretch.isEmpty())
        QCOMPARE(stretches(f.layout(name)), stretch);
}
} // namespace LayoutTable

// Where an object sits (see checkPlace()).
namespace PlaceTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("columnSpan");
}
// In a grid cell.
inline void cell(const QString &name, const char *layout, int row, int column, int rowSpan = 1,
                 int columnSpan = 1)
{
    QTest::newRow(qPrintable(name))
        << name << QString::fromLatin1(layout) << row << column << rowSpan << columnSpan;
}
// At an index of a box layout.
inline void box(const QString &name, const char *layout, int index)
{
    QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(layout) << index << -1 << 0 << 0;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QString, layoutName);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, rowSpan);
    QFETCH(int, columnSpan);
    QString why;
    QVERIFY2(checkPlace(f, name, layoutName, row, column, rowSpan, columnSpan, &why),
             qPrintable(why));
}
} // namespace PlaceTable

// A spacer by its layout and place (see checkSpacer()).
namespace SpacerTable {
inline void columns()
{
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QSize>("sizeHint");
    QTest::addColumn<bool>("vertical");
}
// In a grid cell.
inline void cell(const char *tag, const char *layout, int row, int column, QSize sizeHint,
                 bool vertical = false)
{
    QTest::newRow(tag) << QString::fromLatin1(layout) << -1 << row << column << sizeHint
                       << vertical;
}
// At an index of a box layout.
inline void item(const char *tag, const char *layout, int index, QSize sizeHint,
                 bool vertical = false)
{
    QTest::newRow(tag) << QString::fromLatin1(layout) << index << -1 << -1 << sizeHint << vertical;
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, layoutName);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QSize, sizeHint);
    QFETCH(bool, vertical);
    QString why;
    QVERIFY2(checkSpacer(f, layoutName, index, row, column, sizeHint, vertical, &why),
             qPrintable(why));
}
} // namespace SpacerTable

// A grid cell the form leaves empty.
namespace EmptyCellTable {
inline void columns()
{
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, layoutName);
    QFETCH(int, row);
    QFETCH(int, column);
    auto *g = qobject_cast<QGridLayout *>(f.layout(layoutName));
    QVERIFY(g);
    QVERIFY(!g->itemAtPosition(row, column));
}
} // namespace EmptyCellTable

// Objects the form creates in this order (see inChainOrder()).
namespace OrderTable {
inline void columns()
{
    QTest::addColumn<QStringList>("names");
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QStringList, names);
    QString why;
    QVERIFY2(inChainOrder(focusChain(f.host), names, &why), qPrintable(why));
}
} // namespace OrderTable

// A button's picture: the resource exists and the button shows it at the
// listed icon size.
namespace IconTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("iconSize");
}
template<typename Button> void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QString, resource);
    QFETCH(QSize, iconSize);
    QVERIFY(QFile::exists(resource));
    auto *button = f.widget<Button>(name);
    QVERIFY(button);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->iconSize(), iconSize);
    QCOMPARE(button->icon().pixmap(iconSize).toImage(), QIcon(resource).pixmap(iconSize).toImage());
}
} // namespace IconTable

// A binding by name: the object exists once in the whole window (so the
// connect-by-name finds it and no other) and has the signal its slot is
// named after.
namespace BindingTable {
inline void columns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
}
inline void add(const QString &name, const char *signal)
{
    QTest::newRow(qPrintable(name + QLatin1Char('_') + QLatin1String(signal)))
        << name << QByteArray(signal);
}
inline void verifyRow(const FormFixture &f)
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QObject *o = f.object(name);
    QVERIFY(o);
    QCOMPARE(f.host->findChildren<QObject *>(name).size(), 1);
    QVERIFY2(o->metaObject()->indexOfSignal(signal.constData()) >= 0, signal.constData());
}
} // namespace BindingTable

} // namespace FormCheck
