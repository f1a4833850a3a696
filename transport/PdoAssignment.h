#pragma once

#include <cstdint>
#include <vector>

// One PDO mapping entry: object index, subindex and length in bits (index 0, subindex 0: a gap).
struct PdoEntry {
    uint16_t index = 0;
    uint8_t subIndex = 0;
    uint8_t bitLength = 0;

    uint32_t mappingWord() const { return uint32_t(index) << 16 | uint32_t(subIndex) << 8 | bitLength; }
};

// The PDO assignment of one sync manager of one slave, written with CoE SDO downloads through
// the card library.
struct PdoAssignment {
    uint8_t slave = 0;
    uint8_t pdoCount = 0;
    uint16_t smIndex = 0; // 0x1C12 outputs or 0x1C13 inputs
    std::vector<uint16_t> pdoIndices;
    std::vector<std::vector<PdoEntry>> pdoEntries; // empty list: keep the slave's own mapping

    // 0 written; -1 bad sync manager; -2..-7 the step that failed (see the .cpp).
    int32_t writePdoAssignment() const;
};

// The fixed layouts every card slave gets (14 bytes each way). Each call returns a fresh copy,
// so configurations of two masters never share the slave field.
PdoAssignment defaultRxPdoTable();
PdoAssignment defaultTxPdoTable();

bool clearPdoCount(uint8_t slave, uint16_t index);
bool setPdoCount(uint8_t slave, uint16_t index, uint8_t count);
bool writePdoEntry(uint8_t slave, uint16_t pdoIndex, uint8_t subIndex, uint32_t mappingWord);
bool writeSmAssignment(uint8_t slave, uint16_t smIndex, uint8_t subIndex, uint16_t pdoIndex);
