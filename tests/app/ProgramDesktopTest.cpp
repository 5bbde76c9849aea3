// The program on a virtual display (run under xvfb-run): started as build/bin/morvelt without a
// server, its table window is mapped and shows the table, read back from the window; a close
// from the window manager ends the program with 0. Started with the sample replay, it plays the
// deal to the pause, goes on when its play button is clicked (real pointer input through XTest)
// and reaches the hand's end, as its log lines on stderr say.

// Before the X headers, whose macros (None) clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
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
    // args: the arguments after the program's name. The program's stderr comes back through a
    // pipe, read by WaitForLine.
    explicit Program(const std::vector<std::string>& args = {}) {
        std::vector<std::string> words{MORVELT_PROGRAM};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        int fds[2] = {-1, -1};
        if (::pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        m_started =
            posix_spawn(&m_pid, MORVELT_PROGRAM, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_stderr = fds[0];
        ::fcntl(m_stderr, F_SETFL, ::fcntl(m_stderr, F_GETFL) | O_NONBLOCK);
    }
    ~Program() {
        if (m_started && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_stderr >= 0)
            ::close(m_stderr);
    }
    bool Started() const { return m_started; }
    // The exit status once the program has ended within the time, nullopt before.
    std::optional<int> WaitExit(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            Drain();
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    // The first stderr line holding part, read within the time.
    std::optional<std::string> WaitForLine(const std::string& part,
                                           std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        for (;;) {
            Drain();
            for (const std::string& line : m_lines) {
                if (line.find(part) != std::string::npos)
                    return line;
            }
            if (std::chrono::steady_clock::now() >= end)
                return std::nullopt;
            pollfd fd{m_stderr, POLLIN, 0};
            ::poll(&fd, 1, 100);
        }
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    // Takes what the pipe holds, line by line.
    void Drain() {
        char buffer[4096];
        ssize_t n = 0;
        while (m_stderr >= 0 && (n = ::read(m_stderr, buffer, sizeof buffer)) > 0) {
            m_partial.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t eol; (eol = m_partial.find('\n')) != std::string::npos;) {
                m_lines.push_back(m_partial.substr(0, eol));
                m_partial.erase(0, eol + 1);
            }
        }
    }

    pid_t m_pid = 0;
    bool m_started = false;
    bool m_exited = false;
    int m_stderr = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
};

// The mapped table window, waited for within the time.
std::optional<Window> WaitForTable(Display* display, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < end) {
        if (auto table = FindTable(display, DefaultRootWindow(display)))
            return table;
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// The window manager's close: the frame asks the dialog and closes the free table.
void CloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// A left click at a point of the window, through the X server as a user's click arrives.
void ClickAt(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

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

    CloseWindow(display, *table);
    EXPECT_EQ(program.WaitExit(20s), std::optional<int>(0));
    XCloseDisplay(display);
}

TEST(ProgramDesktopTest, PlaysTheSampleReplayFromTheCommandLineToTheHandsEnd) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        GTEST_SKIP() << "no display";
    const std::string programPath = MORVELT_PROGRAM;
    const std::string sample =
        programPath.substr(0, programPath.find_last_of('/') + 1) + "Morvelt/sample.rep";
    Program program({"replay=" + sample});
    ASSERT_TRUE(program.Started());

    const std::optional<Window> table = WaitForTable(display, 30s);
    ASSERT_TRUE(table) << "no mapped window titled " << kTitle;
    ASSERT_TRUE(program.WaitForLine("replay opened", 30s));
    // The deal is played, then the playback waits for the play button.
    const std::optional<std::string> paused = program.WaitForLine("paused after the deal", 30s);
    ASSERT_TRUE(paused);
    int x = 0;
    int y = 0;
    ASSERT_EQ(std::sscanf(paused->c_str() + paused->find("play at ") + 8, "%d,%d", &x, &y), 2)
        << *paused;
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(program.WaitForLine("replay at the end", 0ms)) << "it waits while paused";

    // The view fills the table window from its top-left corner.
    ClickAt(display, *table, x, y);
    EXPECT_TRUE(program.WaitForLine("replay at the end of the hand", 60s))
        << "the play button did not go on; last line: "
        << (program.Lines().empty() ? "" : program.Lines().back());

    CloseWindow(display, *table);
    EXPECT_EQ(program.WaitExit(20s), std::optional<int>(0));
    XCloseDisplay(display);
}

}  // namespace
