#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.ui.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcUi)
