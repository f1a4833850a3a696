#pragma once

#include <QLoggingCategory>

// Log category of the platform stand-ins ("zem.platform").
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
