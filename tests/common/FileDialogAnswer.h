#pragma once

#include <QString>

class QFileDialog;

// The file dialog that is open and modal, or null.
QFileDialog *activeFileDialog();

// Chooses path in an open file dialog and accepts it, or cancels it when
// path is empty. Says what the dialog held when it would not take the name;
// meant as the answer of a ModalAnswer, which gives the dialog a deadline.
QString chooseFile(QFileDialog *dialog, const QString &path);
