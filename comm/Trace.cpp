#include "Trace.h"

Q_LOGGING_CATEGORY(lcTrace, "gasecu.trace", QtInfoMsg)
