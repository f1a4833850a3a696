#include "NextwUsbLib.h"

#include "EcmUsbFrame.h"
#include "SimEcmUsbLink.h"

#include <mutex>

namespace {
std::mutex g_lock;
// The bench's box unless a test attaches its own.
NextwUsbBackend *g_backend = &SimEcmUsbLink::processLink();
bool g_open = false;
} // namespace

void setNextwUsbBackend(NextwUsbBackend *backend)
{
    std::lock_guard lock(g_lock);
    g_backend = backend ? backend : &SimEcmUsbLink::processLink();
    g_open = false;
}

bool NextwUsbOpen()
{
    std::lock_guard lock(g_lock);
    if (!g_backend)
        return false;
    g_open = g_backend->open();
    return g_open;
}

void NextwUsbClose()
{
    NextwUsbBackend *backend = nullptr;
    {
        std::lock_guard lock(g_lock);
        if (g_open)
            backend = g_backend;
        g_open = false;
    }
    if (backend)
        backend->close();
}

namespace {
// The backend of an open link; the call itself runs outside the lock, so a close from another
// thread is not held up by a frame transfer that hangs (as a USB transfer can).
NextwUsbBackend *openBackend(const uint8_t *frame, int length)
{
    std::lock_guard lock(g_lock);
    if (!g_backend || !g_open || !frame || length != EcmUsbFrame::kSize)
        return nullptr;
    return g_backend;
}
} // namespace

bool NextwUsbWrite(const uint8_t *frame, int length)
{
    NextwUsbBackend *backend = openBackend(frame, length);
    return backend && backend->write(frame);
}

bool NextwUsbRead(uint8_t *frame, int length)
{
    NextwUsbBackend *backend = openBackend(frame, length);
    return backend && backend->read(frame);
}
