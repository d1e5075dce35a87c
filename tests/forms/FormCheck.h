#pragma once

// Helpers shared by the form tests: reading a built form's objects, captions
// and properties in the terms the form's tables use.

#include "FormHost.h"
#include "FormProbe.h"
#include "TabBarForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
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
    auto same = [](double a, double b) { return qFuzzyCompare(a + 1.0, b + 1.0); };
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

} // namespace FormCheck
