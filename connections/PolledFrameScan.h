#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

// CRC-8 of polled reply frames: polynomial 0x97, initial 0, MSB first, no reflection, no final
// XOR ("abc" gives 0x60).
uint8_t polledFrameCrc8(const char *data, qsizetype size);

// True when the frame is at least 2 bytes long and its last byte is the CRC-8 of the others.
bool isGoodPolledFrame(const QByteArray &frame);

// Takes frames of frameLen bytes off the front of buf while whole ones remain: a good frame is
// handed to onGood and skipped whole; a bad one is handed to onBad and only its first byte is
// dropped, so the scan resynchronises byte by byte. A trailing partial frame stays in buf.
// Returns the number of good frames.
int scanPolledFrames(QByteArray &buf, int frameLen,
                     const std::function<void(const QByteArray &)> &onGood,
                     const std::function<void(const QByteArray &)> &onBad);
