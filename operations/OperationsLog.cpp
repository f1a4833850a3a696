/*
 * Defines both logging categories; QtInfoMsg keeps trace debug lines disabled by default.
 */
#include "OperationsLog.h"

Q_LOGGING_CATEGORY(lcOperations, "zem.operations")
Q_LOGGING_CATEGORY(lcOperationsTrace, "zem.operations.trace", QtInfoMsg)
