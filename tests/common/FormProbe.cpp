/*
 * Walks a built form recursively and answers questions about its objects and layouts. addWidget()
 * goes down the widget tree and hands each layout it meets to addLayout(), which follows the
 * nested layouts; both fill the same two collections. The public functions keep nothing between
 * calls, so each query sees the form as it is at that moment.
 */
#include "FormProbe.h"

#include "mQToolButton.h"

#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QWidget>

namespace FormProbe {

QString className(const QObject *object)
{
    if (dynamic_cast<const mQToolButton *>(object))
        return QStringLiteral("mQToolButton");
    return QString::fromLatin1(object->metaObject()->className());
}

namespace {

// Widgets whose children the form itself creates.
bool isContainer(const QWidget *w)
{
    // Names are compared exactly, so a subclass with its own meta-object is listed but not
    // entered.
    const QString cls = className(w);
    return cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame")
        || cls == QLatin1String("QGroupBox") || cls == QLatin1String("QStackedWidget");
}

void addLayout(QLayout *layout, QMultiMap<QString, QObject *> &named, QList<QLayout *> &all)
{
    if (!layout)
        return;
    all.append(layout);
    if (!layout->objectName().isEmpty())
        named.insert(layout->objectName(), layout);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout())
            addLayout(inner, named, all);
    }
}

// self is false only for the host: its own name is left out, and its children are visited whatever
// its class.
void addWidget(QWidget *w, QMultiMap<QString, QObject *> &named, QList<QLayout *> &all, bool self)
{
    if (self && !w->objectName().isEmpty())
        named.insert(w->objectName(), w);
    const QString cls = className(w);
    if (cls == QLatin1String("TabBarForm")) {
        addLayout(w->layout(), named, all);
        return;
    }
    // The viewport and scroll bars are children of the area too, so the walk goes straight to the
    // content widget.
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        if (area->widget())
            addWidget(area->widget(), named, all, true);
        return;
    }
    if (!self || isContainer(w)) {
        addLayout(w->layout(), named, all);
        // Only direct children are taken, as the recursion reaches the deeper ones; a full search
        // would list them repeatedly.
        const QList<QWidget *> children
            = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children)
            addWidget(child, named, all, true);
    }
}

} // namespace

QMultiMap<QString, QObject *> namedObjects(QWidget *host)
{
    QMultiMap<QString, QObject *> named;
    QList<QLayout *> all;
    addWidget(host, named, all, false);
    return named;
}

QList<QLayout *> layouts(QWidget *host)
{
    QMultiMap<QString, QObject *> named;
    QList<QLayout *> all;
    addWidget(host, named, all, false);
    return all;
}

QList<QSpacerItem *> spacers(const QList<QLayout *> &layouts)
{
    QList<QSpacerItem *> out;
    for (QLayout *layout : layouts) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QSpacerItem *s = layout->itemAt(i)->spacerItem())
                out.append(s);
        }
    }
    return out;
}

Place placeOf(QWidget *host, const QObject *item)
{
    Place place;
    const QList<QLayout *> all = layouts(host);
    for (QLayout *layout : all) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *li = layout->itemAt(i);
            // An item is a widget, a layout or a spacer, so both pointers are compared. If none
            // matches, the returned Place keeps its null layout and index -1.
            if (li->widget() != item && li->layout() != item)
                continue;
            place.layout = layout;
            place.index = i;
            if (auto *g = qobject_cast<QGridLayout *>(layout))
                g->getItemPosition(i, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
            return place;
        }
    }
    return place;
}

QSpacerItem *spacerAt(QLayout *layout, int index, int row, int column)
{
    if (!layout)
        return nullptr;
    // An index of 0 or more takes precedence over row and column, in a grid as well.
    if (index >= 0)
        return index < layout->count() ? layout->itemAt(index)->spacerItem() : nullptr;
    auto *g = qobject_cast<QGridLayout *>(layout);
    if (!g)
        return nullptr;
    QLayoutItem *li = g->itemAtPosition(row, column);
    return li ? li->spacerItem() : nullptr;
}

} // namespace FormProbe
