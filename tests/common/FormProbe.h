#pragma once

#include <QList>
#include <QMultiMap>
#include <QString>

class QLayout;
class QObject;
class QSpacerItem;
class QWidget;

// Looks at a built form the way a reader of its outline does: which named
// objects it holds, of which class, and where each one sits in its layout.
namespace FormProbe {

// The class the form created the object as. mQToolButton has no meta-object
// of its own, so it is told apart from a plain tool button by its C++ type.
QString className(const QObject *object);

// Every named widget and layout the form put below host, by object name (a
// name held twice shows up twice). The insides of widgets that build their
// own contents (combo and spin boxes, tables, plots, CarInfoForm, SpinBoxForm,
// the tab buttons of a TabBarForm) are not part of the form and are skipped;
// the layout the form sets on a TabBarForm is included.
QMultiMap<QString, QObject *> namedObjects(QWidget *host);

// The layouts among namedObjects(host), unnamed ones below them included.
QList<QLayout *> layouts(QWidget *host);

// The spacer items held by the given layouts.
QList<QSpacerItem *> spacers(const QList<QLayout *> &layouts);

// Where a widget or layout sits: the layout that holds it, its item index and,
// in a grid, its cell and span (row and column -1 in a box layout).
struct Place
{
    QLayout *layout = nullptr;
    int index = -1;
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
};
Place placeOf(QWidget *host, const QObject *item);

// The spacer at item index of a box layout, or in the cell of a grid layout
// (index -1 then); null when that item is no spacer.
QSpacerItem *spacerAt(QLayout *layout, int index, int row = -1, int column = -1);

} // namespace FormProbe
