#pragma once

#include <cstdint>

// Our stand-in for NEXTWUSBLib.dll, the USB EtherCAT master box's library. The vendor exports its
// four calls by ordinal only: 1 open, 2 close, 3 write one request frame, 4 read the box's current
// response frame; frames are EcmUsbFrame::kSize bytes. The link is process-wide. Behind it sits
// the device bench's box (SimEcmUsbLink; no bench: open fails, as with no box plugged in) or
// whichever simulated box a test attaches with setNextwUsbBackend. Safe to call from any thread:
// the link state is under one lock, while a write or read runs outside it, so a backend must be
// thread-safe itself. A write or read on a closed link fails; the library's lock never holds a
// close up behind a transfer under way (the bench link's own lock does, up to its reply time-out).
class NextwUsbBackend
{
public:
    virtual ~NextwUsbBackend() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool write(const uint8_t *frame) = 0; // kSize bytes
    virtual bool read(uint8_t *frame) = 0;        // kSize bytes
};

// Not owned; detach (nullptr: back to the bench's box) before the backend goes, with no transfer
// under way.
void setNextwUsbBackend(NextwUsbBackend *backend);

bool NextwUsbOpen();                                 // ordinal 1
void NextwUsbClose();                                // ordinal 2
bool NextwUsbWrite(const uint8_t *frame, int length); // ordinal 3
bool NextwUsbRead(uint8_t *frame, int length);        // ordinal 4
