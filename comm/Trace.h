#pragma once

#include <QLoggingCategory>

// The program's debug traces (what the link, the pages and the windows are
// doing), kept out of a user's terminal: switched on with
// QT_LOGGING_RULES="gasecu.trace.debug=true". Warnings and errors do not
// go through it.
Q_DECLARE_LOGGING_CATEGORY(lcTrace)
