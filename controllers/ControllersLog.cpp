/*
 * Defines the logging category under which the controllers' messages can be filtered.
 */
#include "ControllersLog.h"

Q_LOGGING_CATEGORY(lcControllers, "zem.controllers")
