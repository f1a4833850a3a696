#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.app.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
// Per-frame and per-tick lines; off unless "zem.app.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcAppTrace)
