/*
 * Answers an open modal file dialog: the path is entered and read back, and the dialog is accepted
 * only when it holds exactly that.
 */
#include "FileDialogAnswer.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

QFileDialog *activeFileDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

QString chooseFile(QFileDialog *dialog, const QString &path)
{
    if (path.isEmpty()) {
        dialog->reject();
        return QString();
    }
    // A dialog leaves the name field alone while the field has the focus.
    if (QWidget *focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
    const QStringList chosen = dialog->selectedFiles();
    if (chosen != QStringList(path)) {
        dialog->reject();
        return QStringLiteral("it holds %1 instead of %2").arg(chosen.join(", "), path);
    }
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog *>(dialog)->accept();
    return QString();
}
