#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.operations.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcOperations)
// Per-frame and per-tick lines; off unless "zem.operations.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcOperationsTrace)
