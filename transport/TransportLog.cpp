/*
 * Defines the log categories; trace starts at info level, hiding its debug lines.
 */
#include "TransportLog.h"

Q_LOGGING_CATEGORY(lcTransport, "zem.transport")
Q_LOGGING_CATEGORY(lcTransportTrace, "zem.transport.trace", QtInfoMsg)
