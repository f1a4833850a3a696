/*
 * Turns virtual-key records into Qt key events for this application's focused window. The
 * arguments, the application type and the focus are checked before the array is walked, so a
 * refused call posts nothing. Posting only queues the events: they are handled later, when the
 * event loop runs.
 */
#include "SendInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

// 0 marks a key outside the table; SendInput skips such an input.
int qtKey(uint16_t vk)
{
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    default: return 0;
    }
}

} // namespace

UINT SendInput(UINT cInputs, const INPUT *pInputs, int cbSize)
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // which has no windows.
    if (!pInputs || cbSize != int(sizeof(INPUT)) || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    QWindow *target = QGuiApplication::focusWindow(); // ours or none: never another program's
    if (!target)
        return 0;
    UINT delivered = 0;
    for (UINT i = 0; i < cInputs; ++i) {
        const INPUT &in = pInputs[i];
        const int key = qtKey(in.ki.wVk);
        if (in.type != INPUT_KEYBOARD || key == 0)
            continue;
        const bool release = (in.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
        QCoreApplication::postEvent(target, new QKeyEvent(release ? QEvent::KeyRelease : QEvent::KeyPress, key,
                                                          Qt::NoModifier)); // the event loop deletes it
        ++delivered;
    }
    return delivered;
}
