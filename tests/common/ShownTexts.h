#pragma once

// The texts a window shows or can show its user, gathered from its widgets
// for a check of the translation:
//
//     const QStringList chinese = withHan(shownTexts(window));
//     QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join('\n')));
//
// Hidden pages, hidden tabs, closed menus and combo lists count as well:
// the user reaches them all.

#include <QString>
#include <QStringList>

class QWidget;

// Every text below root (root included), as "<class> <object name>: <text>":
// window titles, tool and status tips, captions of labels, buttons and group
// boxes, line-edit texts and placeholders, spin-box prefixes, suffixes and
// special texts, combo entries, the entries and header captions of item
// views, tab captions (of tab widgets, tab bars and the custom tab bars with
// their hidden tabs), menu titles and actions, and the titles, axis titles
// and series names of charts.
QStringList shownTexts(QWidget *root);

bool hasHan(const QString &text);

// The texts that hold a Chinese character.
QStringList withHan(const QStringList &texts);
