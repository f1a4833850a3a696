#pragma once

#include <cstdint>

// Our stand-in for NEXTWUSBLib.dll, the USB EtherCAT master box's library. The vendor exports its
// four calls by ordinal only: 1 open, 2 close, 3 write one request frame, 4 read the box's current
// response frame; frames are EcmUsbFrame::kSize bytes. The link is process-wide. Behind it sits
// whichever simulated box is attached with setNextwUsbBackend (none: open fails, as with no box
// plugged in). Calls are serialised by one lock, so it is safe to call from any thread; a write or
// read on a closed link fails.
class NextwUsbBackend
{
public:
    virtual ~NextwUsbBackend() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool write(const uint8_t *frame) = 0; // kSize bytes
    virtual bool read(uint8_t *frame) = 0;        // kSize bytes
};

// Not owned; detach (nullptr) before the backend goes.
void setNextwUsbBackend(NextwUsbBackend *backend);

bool NextwUsbOpen();                                 // ordinal 1
void NextwUsbClose();                                // ordinal 2
bool NextwUsbWrite(const uint8_t *frame, int length); // ordinal 3
bool NextwUsbRead(uint8_t *frame, int length);        // ordinal 4
