// Start-up to the first frame on the desktop: the program's game dialog (sound, options, layout,
// sprites, the table view with the built pictures) through its runner (RunGameFrameApp),
// against a bare GTK window of the same size (the table shows maximized: the work area), each
// started as a fresh process of this program, alternately. Each child also reports its resident
// memory at the first frame and how often its main loop wakes up in a second of idling (two seconds
// later) while nothing plays.
//
//   morvelt_desktop_bench [Google Benchmark flags]   the start-up benchmarks
//   morvelt_desktop_bench --summary                  the rows beside their baselines
//   morvelt_desktop_bench --child bare|table --exit-at-frame
//                                                    one child that exits at its first frame,
//                                                    for counting instructions (callgrind)
// Both need an X display (scripts/bench runs them under xvfb-run).

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchTiming.h"
#include "client/GameClientApp.h"
#include "client/GameClientDlg.h"
#include "platform/frame/GameFrameApp.h"
#include "platform/gtk/GameFrameRunner.h"
#include "platform/gtk/GtkHost.h"
#include "platform/windowing/Host.h"

extern char** environ;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr guint kSettleMs = 2000;
// Between children: the X server frees the last child's windows and pixels after it exits, and a
// child started meanwhile would wait for that (the one after the heavier child, the bare window,
// most).
constexpr auto kServerSettle = std::chrono::milliseconds(300);
bool g_exitAtFrame = false;

// ---- in the child -------------------------------------------------------------------------

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

// Main-loop wake-ups: every return from poll.
int g_wakeups = 0;
GPollFunc g_poll = nullptr;
gint CountingPoll(GPollFD* fds, guint n, gint timeout) {
    const gint result = g_poll(fds, n, timeout);
    ++g_wakeups;
    return result;
}

// Counts the wake-ups of one second, then exits.
void CountIdleSecond() {
    g_wakeups = 0;
    g_poll = g_main_context_get_poll_func(nullptr);
    g_main_context_set_poll_func(nullptr, CountingPoll);
    g_timeout_add(
        1000,
        [](gpointer) -> gboolean {
            // The wake-up that ends the second is not the program's.
            std::printf("wakeups %d\n", g_wakeups > 0 ? g_wakeups - 1 : 0);
            std::fflush(stdout);
            std::_Exit(0);
        },
        nullptr);
}

// Reports the first frame at once; the idle second is counted once start-up has settled (the
// window manager's and GTK's own animations of the first moments are not idling).
void FirstFrameShown() {
    std::printf("frame %ld\n", ResidentKb());
    std::fflush(stdout);
    if (g_exitAtFrame)
        std::_Exit(0);
    g_timeout_add(
        kSettleMs,
        [](gpointer) -> gboolean {
            CountIdleSecond();
            return G_SOURCE_REMOVE;
        },
        nullptr);
}

// The first draw of `area` is the first frame: reported once its handlers have run.
void ReportAfterFirstDraw(GtkWidget* area) {
    static GtkWidget* watched = nullptr;
    watched = area;
    g_signal_add_emission_hook(
        g_signal_lookup("draw", GTK_TYPE_WIDGET), 0,
        +[](GSignalInvocationHint*, guint, const GValue* params, gpointer) -> gboolean {
            if (watched == nullptr || g_value_get_object(&params[0]) != watched)
                return TRUE;
            watched = nullptr;
            g_idle_add_full(
                G_PRIORITY_HIGH,
                [](gpointer) -> gboolean {
                    FirstFrameShown();
                    return G_SOURCE_REMOVE;
                },
                nullptr, nullptr);
            return FALSE;
        },
        nullptr, nullptr);
}

int BareChild() {
    if (!gtk_init_check(nullptr, nullptr))
        return 2;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // As large as the table's window, which fills the work area.
    GdkRectangle workArea{0, 0, kWidth, kHeight};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr)
        monitor = gdk_display_get_monitor(display, 0);
    if (monitor != nullptr)
        gdk_monitor_get_workarea(monitor, &workArea);
    gtk_window_set_default_size(GTK_WINDOW(window), workArea.width, workArea.height);
    GtkWidget* area = gtk_drawing_area_new();
    g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
                         cairo_set_source_rgb(cr, 0.1, 0.4, 0.2);
                         cairo_paint(cr);
                         return TRUE;
                     }),
                     nullptr);
    gtk_container_add(GTK_CONTAINER(window), area);
    ReportAfterFirstDraw(area);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}

// The program's own game dialog, made as its application object makes it (with the sound
// device), its view watched from the moment its window exists.
class TableDialog : public CGameClientDlg {
public:
    explicit TableDialog(std::unique_ptr<platform::AudioService> audio)
        : CGameClientDlg(std::move(audio)) {
        GetView().SetConfigFolder(MORVELT_RESOURCE_DIR);
    }
    bool InitGameFrame() override {
        const bool ready = CGameClientDlg::InitGameFrame();
        auto& host = static_cast<platform::GtkHost&>(platform::Host::Current());
        ReportAfterFirstDraw(host.DrawingArea(GetView()));
        return ready;
    }
};

class TableApp : public CGameClientApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return new TableDialog(CreateAudio()); }
    CRect InitialWindowRect() const override { return CRect(0, 0, kWidth, kHeight); }
};

int TableChild(char* argv0) {
    ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1);
    TableApp app;
    char* argv[] = {argv0, nullptr};
    return platform::RunGameFrameApp(app, 1, argv);
}

// ---- in the parent ------------------------------------------------------------------------

struct Start {
    double firstFrameMs = 0;
    double residentMb = 0;
    int wakeups = 0;
};

// Starts this program as a child of the given kind and reads its report.
std::optional<Start> RunChild(const char* kind) {
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string childFlag = "--child";
    std::string kindArg = kind;
    char* argv[] = {self.data(), childFlag.data(), kindArg.data(), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    FILE* report = ::fdopen(out[0], "r");
    Start start;
    bool framed = false, counted = false;
    char line[128];
    while (report != nullptr && std::fgets(line, sizeof(line), report) != nullptr) {
        long value = 0;
        if (std::sscanf(line, "frame %ld", &value) == 1) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - started;
            start.firstFrameMs = took.count();
            start.residentMb = static_cast<double>(value) / 1024.0;
            framed = true;
        } else if (std::sscanf(line, "wakeups %ld", &value) == 1) {
            start.wakeups = static_cast<int>(value);
            counted = true;
        }
    }
    if (report != nullptr)
        std::fclose(report);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::this_thread::sleep_for(kServerSettle);
    if (!framed || !counted)
        return std::nullopt;
    return start;
}

bool PicturesBuilt() {
    return std::filesystem::exists(std::filesystem::path(MORVELT_RESOURCE_DIR) / "image" /
                                   "block.png");
}

void BM_DesktopStartToFirstFrame(benchmark::State& state, const char* kind) {
    if (!PicturesBuilt()) {
        state.SkipWithError("no built pictures in " MORVELT_RESOURCE_DIR);
        return;
    }
    double resident = 0;
    for (auto _ : state) {
        const std::optional<Start> start = RunChild(kind);
        if (!start) {
            state.SkipWithError("the child showed no frame (no display?)");
            return;
        }
        state.SetIterationTime(start->firstFrameMs / 1000.0);
        resident = start->residentMb;
    }
    state.counters["rss_mb"] = resident;
}
BENCHMARK_CAPTURE(BM_DesktopStartToFirstFrame, bare_gtk_window, "bare")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesktopStartToFirstFrame, table, "table")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

int PrintSummary() {
    if (!PicturesBuilt()) {
        std::fprintf(stderr, "no built pictures in %s: build the morvelt_pictures target\n",
                     MORVELT_RESOURCE_DIR);
        return 1;
    }
    constexpr int kRuns = 7;
    std::vector<double> bareMs, tableMs, bareMb, tableMb, bareWake, tableWake;
    for (int i = 0; i < kRuns; ++i) {
        const std::optional<Start> bare = RunChild("bare");
        const std::optional<Start> table = RunChild("table");
        if (!bare || !table) {
            std::fprintf(stderr, "a child showed no frame (no display?)\n");
            return 1;
        }
        bareMs.push_back(bare->firstFrameMs);
        tableMs.push_back(table->firstFrameMs);
        bareMb.push_back(bare->residentMb);
        tableMb.push_back(table->residentMb);
        bareWake.push_back(bare->wakeups);
        tableWake.push_back(table->wakeups);
    }
    benchtiming::PrintRow("desktop.start_to_first_frame_ms", Median(tableMs), Median(bareMs),
                          "1.3x");
    benchtiming::PrintRow("desktop.resident_mb", Median(tableMb), Median(bareMb), "+25 MB");
    benchtiming::PrintRow("desktop.idle_wakeups_per_s", Median(tableWake), Median(bareWake),
                          "0 /s");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--child" && argc > 2) {
        g_exitAtFrame = argc > 3 && std::string(argv[3]) == "--exit-at-frame";
        return std::string(argv[2]) == "bare" ? BareChild() : TableChild(argv[0]);
    }
    if (mode == "--summary") {
        benchtiming::PrintHeader();
        return PrintSummary();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
