#pragma once

#include <QString>
#include <cstdint>

// The game-pad state call of XInput, as the operations expect it: the state of pad 0..3 with a
// packet number, a button mask, two trigger bytes and four signed stick axes (up and right
// positive). On Linux the pad is the joystick device /dev/input/js<index>; see docs/gamepad.md for
// how its buttons and axes are mapped. Not thread-safe: call from one thread (the GUI thread).

using DWORD = uint32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using SHORT = int16_t;

constexpr DWORD XUSER_MAX_COUNT = 4;
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_BAD_ARGUMENTS = 160;
constexpr DWORD ERROR_DEVICE_NOT_CONNECTED = 1167;

constexpr WORD XINPUT_GAMEPAD_DPAD_UP = 0x0001;
constexpr WORD XINPUT_GAMEPAD_DPAD_DOWN = 0x0002;
constexpr WORD XINPUT_GAMEPAD_DPAD_LEFT = 0x0004;
constexpr WORD XINPUT_GAMEPAD_DPAD_RIGHT = 0x0008;
constexpr WORD XINPUT_GAMEPAD_START = 0x0010;
constexpr WORD XINPUT_GAMEPAD_BACK = 0x0020;
constexpr WORD XINPUT_GAMEPAD_LEFT_THUMB = 0x0040;
constexpr WORD XINPUT_GAMEPAD_RIGHT_THUMB = 0x0080;
constexpr WORD XINPUT_GAMEPAD_LEFT_SHOULDER = 0x0100;
constexpr WORD XINPUT_GAMEPAD_RIGHT_SHOULDER = 0x0200;
constexpr WORD XINPUT_GAMEPAD_A = 0x1000;
constexpr WORD XINPUT_GAMEPAD_B = 0x2000;
constexpr WORD XINPUT_GAMEPAD_X = 0x4000;
constexpr WORD XINPUT_GAMEPAD_Y = 0x8000;

constexpr SHORT XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE = 7849;
constexpr SHORT XINPUT_GAMEPAD_RIGHT_THUMB_DEADZONE = 8689;

struct XINPUT_GAMEPAD {
    WORD wButtons;
    BYTE bLeftTrigger;
    BYTE bRightTrigger;
    SHORT sThumbLX;
    SHORT sThumbLY;
    SHORT sThumbRX;
    SHORT sThumbRY;
};

struct XINPUT_STATE {
    DWORD dwPacketNumber; // changes whenever the state changes
    XINPUT_GAMEPAD Gamepad;
};

// ERROR_SUCCESS with the state of pad dwUserIndex; ERROR_DEVICE_NOT_CONNECTED when there is no
// pad there; ERROR_BAD_ARGUMENTS for an index above 3 or no record. Never blocks.
DWORD XInputGetState(DWORD dwUserIndex, XINPUT_STATE *pState);

namespace xinputlinux {
// Where pad i is read: the pattern with "%1" replaced by i ("/dev/input/js%1"). Tests point it at
// files of joystick events. Closes the devices open so far.
void setDevicePattern(const QString &pattern);
} // namespace xinputlinux
