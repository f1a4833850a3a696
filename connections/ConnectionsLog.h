#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.connections.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcConnections)
// Per-frame and per-tick lines; off unless "zem.connections.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcConnectionsTrace)
