/*
 * Writes which PDOs a slave's sync manager carries, and what each PDO contains, as a series of SDO
 * downloads. writePdoAssignment drives the small helpers, which go through download, log a failure
 * and return false. Counts at subindex 0 are set to zero before the lists behind them change and
 * get their real value last, so a half-written list is not in force. The two table functions
 * supply ready layouts and leave the slave field at 0 for the caller to set.
 */
#include "PdoAssignment.h"
#include "TransportLog.h"

#include "platform/EcmXfuLib.h"

#include <QDebug>

namespace {

constexpr int kSdoTimeout = 10000000;

bool download(uint8_t slave, uint16_t index, uint8_t sub, uint16_t size, const void *value)
{
    return ECM_EcatSdoWrite(slave, index, sub, size, kSdoTimeout, value) > 0;
}

QString hex(unsigned v)
{
    return QString::number(v, 16);
}

} // namespace

bool clearPdoCount(uint8_t slave, uint16_t index)
{
    const uint8_t zero = 0;
    if (download(slave, index, 0, 1, &zero))
        return true;
    qCDebug(lcTransport).noquote() << "Failed to clear PDO count for index: 0x" + hex(index);
    return false;
}

bool setPdoCount(uint8_t slave, uint16_t index, uint8_t count)
{
    if (download(slave, index, 0, 1, &count))
        return true;
    qCDebug(lcTransport).noquote() << "Failed to set PDO count for index: 0x" + hex(index);
    return false;
}

bool writePdoEntry(uint8_t slave, uint16_t pdoIndex, uint8_t subIndex, uint32_t mappingWord)
{
    // Low byte first, whatever the host's byte order: object 0x6040, subindex 0, 16 bits is the
    // word 0x60400010 and goes out as 10 00 40 60.
    const uint8_t le[4] = {uint8_t(mappingWord), uint8_t(mappingWord >> 8), uint8_t(mappingWord >> 16),
                           uint8_t(mappingWord >> 24)};
    if (download(slave, pdoIndex, subIndex, 4, le))
        return true;
    qCDebug(lcTransport).noquote() << "Failed to write PDO entry at index: 0x" + hex(pdoIndex) + ", subIndex: "
                              + QString::number(subIndex);
    return false;
}

bool writeSmAssignment(uint8_t slave, uint16_t smIndex, uint8_t subIndex, uint16_t pdoIndex)
{
    const uint8_t le[2] = {uint8_t(pdoIndex), uint8_t(pdoIndex >> 8)};
    if (download(slave, smIndex, subIndex, 2, le))
        return true;
    qCDebug(lcTransport).noquote() << "Failed to write Sync Manager mapping for SM index: 0x" + hex(smIndex);
    return false;
}

// A failure returns at once and undoes nothing, so the sync manager may be left with a count of
// zero.
int32_t PdoAssignment::writePdoAssignment() const
{
    if (smIndex != 0x1C12 && smIndex != 0x1C13) {
        qCDebug(lcTransport) << "Invalid Sync Manager Index!";
        return -1;
    }
    if (pdoIndices.size() < pdoCount || pdoEntries.size() < pdoCount) {
        qCDebug(lcTransport) << "Invalid PDO assignment: fewer PDOs than the count";
        return -1;
    }
    if (!clearPdoCount(slave, smIndex))
        return -2;
    for (uint8_t i = 0; i < pdoCount; ++i) {
        const uint16_t pdo = pdoIndices[i];
        const auto &entries = pdoEntries[i];
        if (!entries.empty()) {
            if (!clearPdoCount(slave, pdo))
                return -3;
            // The subindex is one byte and entries start at 1, so at most 255 are written.
            const size_t n = std::min<size_t>(entries.size(), 255);
            for (size_t j = 0; j < n; ++j) {
                if (!writePdoEntry(slave, pdo, uint8_t(j + 1), entries[j].mappingWord()))
                    return -4;
            }
            if (!setPdoCount(slave, pdo, uint8_t(n)))
                return -5;
        }
        if (!writeSmAssignment(slave, smIndex, uint8_t(i + 1), pdo))
            return -6;
    }
    if (!setPdoCount(slave, smIndex, pdoCount))
        return -7;
    return 0;
}

PdoAssignment defaultRxPdoTable()
{
    PdoAssignment a;
    a.pdoCount = 1;
    a.smIndex = 0x1C12;
    a.pdoIndices = {0x1600};
    // 16 + 32 + 32 + 16 + 8 bits make 13 bytes; the 8-bit gap rounds them up to 14.
    a.pdoEntries = {{{0x6040, 0, 16}, {0x607A, 0, 32}, {0x60FF, 0, 32}, {0x6071, 0, 16}, {0x6060, 0, 8}, {0, 0, 8}}};
    return a;
}

PdoAssignment defaultTxPdoTable()
{
    PdoAssignment a;
    a.pdoCount = 1;
    a.smIndex = 0x1C13;
    a.pdoIndices = {0x1A00};
    a.pdoEntries = {{{0x6041, 0, 16}, {0x6064, 0, 32}, {0x606C, 0, 32}, {0x6077, 0, 16}, {0x6061, 0, 8}, {0, 0, 8}}};
    return a;
}
