#pragma once

#include <QtEndian>
#include <cstdint>
#include <vector>

// Appends a field to a wire buffer, least significant byte first; fields are read back with
// qFromLittleEndian.
template <typename T>
void appendLittleEndian(std::vector<uint8_t> &out, T value)
{
    uint8_t bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}
