/*
 * Gathers user-visible texts by walking a widget tree and asking each widget for the texts its
 * type can hold. shownTexts() feeds the root, its descendants and then all actions below it to one
 * Collector, whose add() labels each text with its owner. The result is a flat list in visiting
 * order that may hold the same text more than once. withHan() then narrows such a list to the
 * entries with Chinese characters.
 */
#include "ShownTexts.h"

#include "TabBarForm.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

class Collector
{
public:
    QStringList texts;

    void add(const QObject *object, const QString &text)
    {
        // Empty properties are dropped here, so callers can pass every property without checking
        // it.
        if (text.isEmpty())
            return;
        // The three values go into one arg() call, which fills all places in a single pass; a text
        // such as "%1 rpm" is therefore kept as it is and not taken for a placeholder.
        texts.append(
            QStringLiteral("%1 %2: %3")
                .arg(QLatin1String(object->metaObject()->className()), object->objectName(), text));
    }

    void addAction(const QObject *owner, const QAction *action)
    {
        add(owner, action->text());
        add(owner, action->toolTip());
        add(owner, action->statusTip());
        // A submenu's title belongs to the menu, so it is read through the action that opens it.
        if (const QMenu *menu = action->menu())
            add(owner, menu->title());
    }

    void addHeader(const QObject *owner, const QAbstractItemModel *model, int section,
                   Qt::Orientation orientation)
    {
        add(owner, model->headerData(section, orientation, Qt::DisplayRole).toString());
        add(owner, model->headerData(section, orientation, Qt::ToolTipRole).toString());
    }

    void addModel(const QObject *owner, const QAbstractItemModel *model,
                  const QModelIndex &parent = QModelIndex())
    {
        // An invalid parent means the top level. Headers belong to the whole model, so they are
        // read there once and not again for each nested branch.
        if (!parent.isValid()) {
            for (int c = 0; c < model->columnCount(); ++c)
                addHeader(owner, model, c, Qt::Horizontal);
            for (int r = 0; r < model->rowCount(); ++r)
                addHeader(owner, model, r, Qt::Vertical);
        }
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex index = model->index(r, c, parent);
                add(owner, index.data(Qt::DisplayRole).toString());
                add(owner, index.data(Qt::ToolTipRole).toString());
                // Tree models nest rows under an index, so the walk goes down depth first; flat
                // lists and tables end here.
                if (model->hasChildren(index))
                    addModel(owner, model, index);
            }
        }
    }

    void addChart(const QObject *owner, const QtCharts::QChart *chart)
    {
        add(owner, chart->title());
        for (const QtCharts::QAbstractAxis *axis : chart->axes())
            add(owner, axis->titleText());
        for (const QtCharts::QAbstractSeries *series : chart->series())
            add(owner, series->name());
    }

    void addWidget(const QWidget *w)
    {
        add(w, w->windowTitle());
        add(w, w->toolTip());
        add(w, w->statusTip());
        add(w, w->whatsThis());
        for (const QAction *action : w->actions())
            addAction(w, action);

        // The casts are separate tests and not an else chain, because one widget can match
        // several: a QSpinBox is also a QAbstractSpinBox, and gives its special text there and its
        // prefix and suffix further down.
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(w, label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, button->text());
        if (auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, box->title());
        if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
            add(w, edit->text());
            add(w, edit->placeholderText());
        }
        // Plain text leaves out the markup of rich text, so only what the user reads is collected.
        if (auto *edit = qobject_cast<const QTextEdit *>(w))
            add(w, edit->toPlainText());
        if (auto *edit = qobject_cast<const QPlainTextEdit *>(w))
            add(w, edit->toPlainText());
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            add(w, spin->specialValueText());
        if (auto *spin = qobject_cast<const QSpinBox *>(w)) {
            add(w, spin->prefix());
            add(w, spin->suffix());
        }
        if (auto *spin = qobject_cast<const QDoubleSpinBox *>(w)) {
            add(w, spin->prefix());
            add(w, spin->suffix());
        }
        if (auto *bar = qobject_cast<const QProgressBar *>(w))
            add(w, bar->text());
        // The entries are read from the model, so they count even while the list is closed.
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            addModel(w, combo->model());
        if (auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            // A view has no model until one is set.
            if (view->model())
                addModel(w, view->model());
        }
        if (auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, tabs->tabText(i));
                add(w, tabs->tabToolTip(i));
            }
        }
        // A QTabWidget holds its own QTabBar as a child, so its captions come up under both
        // owners.
        if (auto *bar = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                add(w, bar->tabText(i));
                add(w, bar->tabToolTip(i));
            }
        }
        // The custom tab bar keeps the captions of hidden tabs too.
        if (auto *bar = qobject_cast<const TabBarForm *>(w))
            add(w, bar->getTabLst().join(QLatin1Char('|')));
        if (auto *menu = qobject_cast<const QMenu *>(w))
            add(w, menu->title());
        if (auto *chartView = qobject_cast<const QtCharts::QChartView *>(w)) {
            if (chartView->chart())
                addChart(w, chartView->chart());
        }
    }
};

} // namespace

QStringList shownTexts(QWidget *root)
{
    Collector collector;
    // findChildren() searches all levels but leaves out the root itself, hence the prepend.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (const QWidget *w : qAsConst(widgets))
        collector.addWidget(w);
    // Actions that no widget shows yet, such as those of menus built later.
    const QList<QAction *> actions = root->findChildren<QAction *>();
    // An action that a widget also shows is collected a second time, here with itself as the
    // owner.
    for (const QAction *action : actions)
        collector.addAction(action, action);
    return collector.texts;
}

bool hasHan(const QString &text)
{
    // Static, so the pattern is built once and shared by all calls. It matches by Unicode script,
    // so one Han character anywhere in the text is enough, while Latin text and digits do not
    // match.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

QStringList withHan(const QStringList &texts)
{
    QStringList found;
    // The order and any repeats of the input are kept.
    for (const QString &text : texts) {
        if (hasHan(text))
            found.append(text);
    }
    return found;
}
