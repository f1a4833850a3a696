/*
 * Defines the lcCoders logging category, which Qt filter rules address as zem.coders.
 */
#include "CodersLog.h"

Q_LOGGING_CATEGORY(lcCoders, "zem.coders")
