#pragma once

#include <cstdint>

// EtherCAT vendor identifier of the joint modules: the card interface maps these slaves to logical
// ids, the simulated slaves report it.
constexpr uint32_t kEcatJointVendorId = 0x00005A45;
