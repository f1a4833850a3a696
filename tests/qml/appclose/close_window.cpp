// Finds and closes the mapped top-level windows of a process as a window manager does.
// usage: close_window <pid>          sends each such window the close request a window manager
//                                    sends when the user clicks its close button (WM_DELETE_WINDOW);
//                                    exits 0 when at least one window was asked, 1 when none was found.
//        close_window --wait S <pid> waits up to S seconds for such a window to be mapped; exits 0
//                                    once one is, 1 when none came, 3 when the process ended first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

// A window can go away between the query of the tree and the reads of its attributes while the
// program starts or opens a popup; the reads then fail and the window is skipped. Xlib's default
// handler would end this program instead (xdotool's search ends that way: "BadWindow").
int ignoreGoneWindows(Display *, XErrorEvent *)
{
    return 0;
}

long windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data); // 32-bit items come as longs
        XFree(data);
    }
    return pid;
}

// Without a window manager the top-level windows are the root's own children.
std::vector<Window> mappedWindowsOf(Display *display, long pid, Atom pidAtom)
{
    std::vector<Window> found;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
                && windowPid(display, children[i], pidAtom) == pid)
                found.push_back(children[i]);
        }
        if (children)
            XFree(children);
    }
    return found;
}

// A process that has ended but is not yet reaped by its parent still answers kill(pid, 0).
bool processEnded(long pid)
{
    if (kill(pid_t(pid), 0) != 0)
        return true;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE *file = std::fopen(path, "r");
    if (!file)
        return true;
    char state = 0;
    // "pid (name) state ...": the name may hold spaces, so the state follows the last ')'.
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (const char *close = read ? std::strrchr(line, ')') : nullptr; close && close[1] == ' ')
        state = close[2];
    return state == 'Z' || state == 'X';
}

double secondsSince(const timespec &start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) + double(now.tv_nsec - start.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    double waitSeconds = -1;
    int at = 1;
    if (argc == 4 && std::strcmp(argv[1], "--wait") == 0) {
        waitSeconds = std::strtod(argv[2], nullptr);
        at = 3;
    } else if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--wait seconds] <pid>\n", argv[0]);
        return 2;
    }
    const long pid = std::strtol(argv[at], nullptr, 10);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreGoneWindows);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    if (waitSeconds >= 0) {
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        int result = 1;
        for (;;) {
            if (!mappedWindowsOf(display, pid, pidAtom).empty()) {
                result = 0;
                break;
            }
            if (processEnded(pid)) {
                result = 3;
                break;
            }
            if (secondsSince(start) >= waitSeconds)
                break;
            usleep(100 * 1000);
        }
        XCloseDisplay(display);
        return result;
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const std::vector<Window> windows = mappedWindowsOf(display, pid, pidAtom);
    for (const Window window : windows) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XCloseDisplay(display);
    return windows.empty() ? 1 : 0;
}
