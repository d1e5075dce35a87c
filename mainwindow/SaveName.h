#pragma once

#include <QString>

class QWidget;

// The file a save goes to, from the name chosen in a save dialog.
namespace SaveName {

// The chosen name with "." and suffix added when it has no suffix of its
// own ("car" and "car." become "car.set"; "car.v2" stays).
QString withSuffix(const QString &chosen, const QString &suffix);

// The file to write: the chosen name with the suffix added, once the user
// has agreed to replace a file of that name (the dialog asked about the name
// it returned, not about the one with the suffix). Empty when nothing was
// chosen or the user keeps the existing file.
QString confirmed(QWidget *parent, const QString &chosen, const QString &suffix);

} // namespace SaveName
