#pragma once

#include <QString>

// The link's small settings files in the application directory: the data-line
// type ("config/config.ini", "DATALINE/para": "WIRED" or "WIRELESS") and the
// interface language ("language/lang.ini", "LANGUAGE/lang"). Values are read
// when asked, never cached; a missing file or key reads as empty.
namespace LinkSettings {

QString readDatalineType();
// Stores the data-line type; false when the file could not be written.
bool writeDatalineType(const QString &type);

// The language codes the program has translations for. The code names a
// folder and a file under "language/", so nothing else is ever taken.
bool isKnownLanguage(const QString &code);
// The stored language code; empty when missing or not a known code.
QString readLanguage();
// Stores a known language code; false for an unknown code (nothing written)
// or when the file could not be written. Takes effect at the next start.
bool writeLanguage(const QString &code);

// Shows the folder application directory + "/" + dirname in the desktop's
// file manager.
void openDir(const QString &dirname);

} // namespace LinkSettings
