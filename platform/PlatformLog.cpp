/*
 * Defines the logging category that the header only declares, so it exists once in the program.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "zem.platform")
