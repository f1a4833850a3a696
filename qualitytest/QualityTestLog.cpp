/*
 * Defines the logging category under which quality test messages are filtered.
 */
#include "QualityTestLog.h"

Q_LOGGING_CATEGORY(lcQualityTest, "zem.qualitytest")
