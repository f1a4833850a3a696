/*
 * Defines the logging category that filter rules address as "zem.actions".
 */
#include "ActionsLog.h"

Q_LOGGING_CATEGORY(lcActions, "zem.actions")
