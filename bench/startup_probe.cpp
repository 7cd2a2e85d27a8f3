// Starts a program and measures, on the X display of $DISPLAY:
//   first_paint_ms  from fork to the first moment its top-level window with
//                   the given title is viewable AND shows the given colour at
//                   the given window pixel (so the window was really painted);
//   hwm_kb          its peak resident memory (VmHWM) after a settle time.
// Then ends the program with SIGTERM.
//
// Usage: texwater_startup_probe TITLE X Y RRGGBB SETTLE_MS PROGRAM [ARGS...]
// Prints one line "first_paint_ms=<ms> hwm_kb=<kB>"; exits 1 on timeout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    const char* title;
    int x, y;
    unsigned long rgb;  // 0xRRGGBB
};

bool HasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

bool ShowsColour(Display* display, Window window, const Target& target) {
    XImage* image = XGetImage(display, window, target.x, target.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel == target.rgb;
}

// Top-level windows are children of the root without a window manager, or
// grandchildren under one; search two levels.
bool IsPainted(Display* display, Window parent, const Target& target, int depth) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
        if (attributes.map_state != IsViewable) continue;
        if (HasTitle(display, children[i], target.title)) {
            found = ShowsColour(display, children[i], target);
        } else if (depth > 0) {
            found = IsPainted(display, children[i], target, depth - 1);
        }
    }
    if (children) XFree(children);
    return found;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// X errors come from windows that vanish while we look at them: ignore.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

pid_t StartProgram(char* argv[]) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Milliseconds from start until the window is painted; none within 30 s.
std::optional<double> MillisecondsToPaint(Display* display, const Target& target, Clock::time_point start) {
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (IsPainted(display, DefaultRootWindow(display), target, 1)) {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s TITLE X Y RRGGBB SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const Target target{argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::strtoul(argv[4], nullptr, 16)};
    const int settleMs = std::atoi(argv[5]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);

    const Clock::time_point start = Clock::now();
    const pid_t pid = StartProgram(argv + 6);
    const std::optional<double> ms = MillisecondsToPaint(display, target, start);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = PeakResidentKb(pid);
    EndProgram(pid);
    XCloseDisplay(display);
    if (!ms) {
        std::fprintf(stderr, "no painted window titled \"%s\" within 30 s\n", target.title);
        return 1;
    }
    std::printf("first_paint_ms=%.1f hwm_kb=%ld\n", *ms, hwm);
    return 0;
}
