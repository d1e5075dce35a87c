#pragma once

#include <QString>

// Answers the next modal file dialog once it is up: chooses path, or
// cancels when path is empty. Call it before the click that opens the
// dialog.
void answerFileDialog(const QString &path);
