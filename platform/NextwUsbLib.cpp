#include "NextwUsbLib.h"

#include "EcmUsbFrame.h"

#include <mutex>

namespace {
std::mutex g_lock;
NextwUsbBackend *g_backend = nullptr;
bool g_open = false;
} // namespace

void setNextwUsbBackend(NextwUsbBackend *backend)
{
    std::lock_guard lock(g_lock);
    g_backend = backend;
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
    std::lock_guard lock(g_lock);
    if (g_backend && g_open)
        g_backend->close();
    g_open = false;
}

bool NextwUsbWrite(const uint8_t *frame, int length)
{
    std::lock_guard lock(g_lock);
    if (!g_backend || !g_open || !frame || length != EcmUsbFrame::kSize)
        return false;
    return g_backend->write(frame);
}

bool NextwUsbRead(uint8_t *frame, int length)
{
    std::lock_guard lock(g_lock);
    if (!g_backend || !g_open || !frame || length != EcmUsbFrame::kSize)
        return false;
    return g_backend->read(frame);
}
