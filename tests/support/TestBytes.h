#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace zem::test {

// A frame written as a list of byte values.
inline QByteArray bytes(const std::vector<uint8_t> &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

} // namespace zem::test
