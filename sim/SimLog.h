#pragma once

#include <QLoggingCategory>

// Filter with QT_LOGGING_RULES, e.g. "zem.sim.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcSim)
