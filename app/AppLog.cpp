/*
 * Defines the application's two logging categories, the trace one starting at info level.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "zem.app")
Q_LOGGING_CATEGORY(lcAppTrace, "zem.app.trace", QtInfoMsg)
