// The program on a virtual display (run under xvfb-run): started as build/bin/morvelt without a
// server, its table window is mapped and shows the table, read back from the window; a close
// from the window manager ends the program with 0.

// Before the X headers, whose macros (None) clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Morvelt游戏";

std::string WindowName(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return name;
}

// The mapped top-level window with the table's title, searched depth first.
std::optional<Window> FindTable(Display* display, Window under) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (WindowName(display, children[i]) == kTitle &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
            found = children[i];
        else
            found = FindTable(display, children[i]);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

Shot ReadWindow(Display* display, Window window) {
    Shot shot;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return shot;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return shot;
    shot.width = attributes.width;
    shot.height = attributes.height;
    for (int y = 0; y < shot.height; y += 8) {
        for (int x = 0; x < shot.width; x += 8)
            shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return shot;
}

// The table's felt: most of the window is neither black nor one flat colour, and green leads.
bool LooksLikeTheTable(const Shot& shot) {
    if (shot.pixels.empty())
        return false;
    std::size_t dark = 0;
    std::size_t greenish = 0;
    std::uint32_t first = shot.pixels.front();
    bool varied = false;
    for (const std::uint32_t p : shot.pixels) {
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        if (r + g + b < 30)
            ++dark;
        if (g > r && g > b)
            ++greenish;
        varied = varied || p != first;
    }
    return varied && dark * 4 < shot.pixels.size() && greenish * 3 > shot.pixels.size();
}

class Program {
public:
    Program() {
        char arg0[] = MORVELT_PROGRAM;
        char* argv[] = {arg0, nullptr};
        m_started = posix_spawn(&m_pid, MORVELT_PROGRAM, nullptr, nullptr, argv, environ) == 0;
    }
    ~Program() {
        if (m_started && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool Started() const { return m_started; }
    // The exit status once the program has ended within the time, nullopt before.
    std::optional<int> WaitExit(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

private:
    pid_t m_pid = 0;
    bool m_started = false;
    bool m_exited = false;
};

TEST(ProgramDesktopTest, OpensTheTableWindowShowsTheFeltAndCloses) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        GTEST_SKIP() << "no display";
    Program program;
    ASSERT_TRUE(program.Started());

    std::optional<Window> table;
    Shot shot;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        if (!table)
            table = FindTable(display, DefaultRootWindow(display));
        if (table) {
            shot = ReadWindow(display, *table);
            if (LooksLikeTheTable(shot))
                break;
        }
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(table) << "no mapped window titled " << kTitle;
    EXPECT_TRUE(LooksLikeTheTable(shot))
        << shot.width << "x" << shot.height << " first pixel " << std::hex
        << (shot.pixels.empty() ? 0u : shot.pixels.front());

    // The window manager's close: the frame asks the dialog and closes the free table.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *table;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *table, False, NoEventMask, &event);
    XFlush(display);
    EXPECT_EQ(program.WaitExit(20s), std::optional<int>(0));
    XCloseDisplay(display);
}

}  // namespace
