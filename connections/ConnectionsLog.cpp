/*
 * Defines the two logging categories, the trace one with info as its default threshold.
 */
#include "ConnectionsLog.h"

Q_LOGGING_CATEGORY(lcConnections, "zem.connections")
Q_LOGGING_CATEGORY(lcConnectionsTrace, "zem.connections.trace", QtInfoMsg)
