#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.transport.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcTransport)
// Per-frame and per-tick lines; off unless "zem.transport.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTransportTrace)
