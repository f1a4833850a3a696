#pragma once

#include "MasterConn.h"

#include <cstdint>
#include <memory>

// The connection of a connection type (the first byte of a connection record), or none with a
// warning for a type this build does not have.
std::unique_ptr<MasterConn> getMasterConn(uint8_t connType);
