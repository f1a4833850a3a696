/*
 * Answers the XInput state call from Linux joystick devices. The first call for a pad opens its
 * device without blocking; each call then reads the waiting events, folds them one by one into the
 * state kept for that pad and copies the result out. A pad that fails to read is closed and its
 * state reset, so a later call tries to open it again.
 */
#include "XInput.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace {

struct Pad {
    int fd = -1;
    XINPUT_STATE state{};
};

QString &pattern()
{
    static QString p = QStringLiteral("/dev/input/js%1");
    return p;
}

std::array<Pad, XUSER_MAX_COUNT> &pads()
{
    static std::array<Pad, XUSER_MAX_COUNT> p;
    return p;
}

void closePad(Pad &pad)
{
    if (pad.fd >= 0)
        ::close(pad.fd);
    pad = Pad{};
}

SHORT up(int16_t linuxValue) // the joystick driver reports down and back as positive
{
    // Negating -32768 gives 32768, which does not fit a SHORT, so it is clamped to 32767.
    return static_cast<SHORT>(std::clamp(-int(linuxValue), -32768, 32767));
}

BYTE trigger(int16_t linuxValue) // -32767 released .. 32767 fully pressed
{
    // Shifts the range to start at 0 and scales it to a byte: -32767 gives 0, 0 gives 127 and
    // 32767 gives 255. The int arithmetic keeps the product from overflowing.
    return static_cast<BYTE>((int(linuxValue) + 32767) * 255 / 65534);
}

void setBit(WORD &mask, WORD bit, bool on)
{
    mask = on ? WORD(mask | bit) : WORD(mask & ~bit);
}

// The usual layout of XInput-style pads under the Linux joystick driver.
void apply(XINPUT_GAMEPAD &g, const js_event &e)
{
    // The driver marks the events that report the initial state on opening with this flag; without
    // it they are ordinary events, so buttons already held are seen.
    const uint8_t type = e.type & ~JS_EVENT_INIT;
    if (type == JS_EVENT_BUTTON) {
        // Indexed by the driver's button number; the 0 at number 8 is a button without a
        // counterpart in the mask, which is skipped.
        static constexpr WORD kButtons[] = {XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_B, XINPUT_GAMEPAD_X, XINPUT_GAMEPAD_Y,
                                            XINPUT_GAMEPAD_LEFT_SHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER,
                                            XINPUT_GAMEPAD_BACK, XINPUT_GAMEPAD_START, 0,
                                            XINPUT_GAMEPAD_LEFT_THUMB, XINPUT_GAMEPAD_RIGHT_THUMB};
        if (e.number < std::size(kButtons) && kButtons[e.number])
            setBit(g.wButtons, kButtons[e.number], e.value != 0);
    } else if (type == JS_EVENT_AXIS) {
        switch (e.number) {
        case 0: g.sThumbLX = static_cast<SHORT>(e.value); break;
        case 1: g.sThumbLY = up(e.value); break;
        case 2: g.bLeftTrigger = trigger(e.value); break;
        case 3: g.sThumbRX = static_cast<SHORT>(e.value); break;
        case 4: g.sThumbRY = up(e.value); break;
        case 5: g.bRightTrigger = trigger(e.value); break;
        // A directional pad comes as two axes; setting both bits on each event also clears the old
        // direction when the axis returns to 0.
        case 6:
            setBit(g.wButtons, XINPUT_GAMEPAD_DPAD_LEFT, e.value < 0);
            setBit(g.wButtons, XINPUT_GAMEPAD_DPAD_RIGHT, e.value > 0);
            break;
        case 7:
            setBit(g.wButtons, XINPUT_GAMEPAD_DPAD_UP, e.value < 0);
            setBit(g.wButtons, XINPUT_GAMEPAD_DPAD_DOWN, e.value > 0);
            break;
        default: break;
        }
    }
}

} // namespace

DWORD XInputGetState(DWORD dwUserIndex, XINPUT_STATE *pState)
{
    if (dwUserIndex >= XUSER_MAX_COUNT || !pState)
        return ERROR_BAD_ARGUMENTS;
    Pad &pad = pads()[dwUserIndex];
    if (pad.fd < 0) {
        const QByteArray path = pattern().arg(dwUserIndex).toLocal8Bit();
        pad.fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (pad.fd < 0)
            return ERROR_DEVICE_NOT_CONNECTED;
    }
    for (;;) {
        js_event e;
        const ssize_t n = ::read(pad.fd, &e, sizeof e);
        if (n == ssize_t(sizeof e)) {
            apply(pad.state.Gamepad, e);
            ++pad.state.dwPacketNumber;
            continue;
        }
        // End of file is no error: a plain file of events ends this way, and the pad stays open
        // with its last state.
        if (n == 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)))
            break; // nothing more for now
        if (n < 0 && errno == EINTR)
            continue;
        closePad(pad); // unplugged (or a short read, which a joystick device never gives)
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    *pState = pad.state;
    return ERROR_SUCCESS;
}

void xinputlinux::setDevicePattern(const QString &p)
{
    for (Pad &pad : pads())
        closePad(pad);
    pattern() = p;
}
