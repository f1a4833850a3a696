#pragma once

#include <cstdint>

// The key-injection call of the Windows user interface, narrowed to what the game pad needs:
// keyboard input by virtual-key code. Unlike the system call, keys go to this application's own
// focused window only, never to other programs; with no window of ours focused they are dropped.
// GUI thread only.

using UINT = unsigned int;

constexpr uint32_t INPUT_KEYBOARD = 1;
constexpr uint32_t KEYEVENTF_KEYUP = 0x0002;

constexpr uint16_t VK_RETURN = 0x0D;
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;

struct KEYBDINPUT {
    uint16_t wVk;
    uint16_t wScan;
    uint32_t dwFlags;
    uint32_t time;
    uintptr_t dwExtraInfo;
};

struct INPUT {
    uint32_t type;
    KEYBDINPUT ki;
};

// The number of inputs delivered: 0 when cbSize is wrong or no window of this application has the
// focus; inputs of another type or with an unknown key are skipped.
UINT SendInput(UINT cInputs, const INPUT *pInputs, int cbSize);
