// DrawTableView recomposing a busy table (names, four hands, played cards, marks, level board,
// clock and buttons, with the built pictures) at three window sizes: warm (nothing changed: the
// layers are listed and compared with the last frame, nothing is redrawn), whole (everything
// redrawn, as after a layout), after a clock tick (one digit changed) and after a play (the hand
// and the played cards changed, so their card caches are rebuilt), each beside a memcpy of the
// view's back buffer in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/TableViewBench.h"
#include "platform/graphics/RasterDC.h"
#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/Wnd.h"
#include "tests/view/TableScene.h"

namespace {

constexpr int kBufferMargin = 12;  // the view's back buffer is this much larger for the shake
constexpr CSize kSizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};

// The built pictures: without them the table would draw nothing and every figure would lie.
bool PicturesBuilt() {
    return std::filesystem::exists(std::filesystem::path(MORVELT_RESOURCE_DIR) / "image" /
                                   "block.png");
}

struct BusyTable {
    explicit BusyTable(CSize size) : client(size), window(size.cx, size.cy), dc(window) {
        ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1);
        main.CreateTopLevel("table", CRect(CPoint(0, 0), size));
        platform::SetMainWindow(&main);
        view.AttachFrame(&frame);
        view.SetConfigFolder(MORVELT_RESOURCE_DIR);
        view.CreateChild(&main, CRect(CPoint(0, 0), client));
        tablescene::MidHand(view, frame);
        Draw();  // the caches warm
    }
    ~BusyTable() {
        view.DestroyWindow();
        platform::SetMainWindow(nullptr);
    }
    void Draw() { view.DrawTableView(&dc, client.cx, client.cy); }
    // The bottom seat plays three cards and the next seat answers: the hand and two played
    // card rows change. Every other play takes them back, so the table stays busy.
    void Play() {
        played = !played;
        static const std::vector<int> full = tablescene::Cards(
            {0x4F, 0x4E, 0x31, 0x21, 0x11, 0x3D, 0x2D, 0x0C, 0x3B, 0x1B, 0x2A, 0x0A, 0x39, 0x19,
             0x28, 0x37, 0x27, 0x07, 0x36, 0x16, 0x35, 0x24, 0x14, 0x33, 0x23, 0x22, 0x02});
        std::vector<int> hand = full;
        const std::vector<int> out(full.begin() + 2, full.begin() + 5);
        if (played)
            hand.erase(hand.begin() + 2, hand.begin() + 5);
        view.m_HandCardControl.SetCardArray(hand.data(), static_cast<int>(hand.size()));
        view.m_OutCardControl[2].SetCardArray(out.data(), played ? 3 : 0);
        view.m_OutCardControl[3].SetCardArray(out.data(), played ? 0 : 3);
    }

    // The running clock counts down a second.
    void Tick() {
        seconds = seconds == 18 ? 17 : 18;
        frame.SetGameTimer(0, 1, seconds);
    }

    platform::HeadlessHost host;
    CSize client;
    CWnd main;
    platform::FakeGameFrame frame;
    CGameClientView view;
    platform::Surface window;
    platform::RasterDC dc;
    bool played = false;
    WORD seconds = 18;
};

// A memcpy of the view's back buffer, the unit the recompose is measured in.
struct BackBufferCopy {
    explicit BackBufferCopy(CSize client)
        : bytes(std::size_t(client.cx + kBufferMargin) * (client.cy + kBufferMargin) * 4),
          from(bytes, 1),
          to(bytes) {}
    void Run() {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    std::size_t bytes;
    std::vector<unsigned char> from, to;
};

void RecomposeBench(benchmark::State& state, bool afterPlay) {
    if (!PicturesBuilt()) {
        state.SkipWithError("no built pictures in " MORVELT_RESOURCE_DIR);
        return;
    }
    const CSize client(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BusyTable table(client);
    BackBufferCopy copy(client);
    for (auto _ : state) {
        if (afterPlay)
            table.Play();
        table.Draw();
        benchmark::DoNotOptimize(table.window.Row(0));
    }
    const double memcpyMs = benchtiming::MedianMs(50, [&] { copy.Run(); });
    state.counters["memcpy_ms"] = memcpyMs;
    // The time of one recompose over that of the memcpy: a rate of the run's time, inverted.
    state.counters["x_memcpy"] =
        benchmark::Counter(memcpyMs * 1e-3 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RecomposeWarm(benchmark::State& state) {
    RecomposeBench(state, false);
}
void BM_RecomposeAfterPlay(benchmark::State& state) {
    RecomposeBench(state, true);
}
BENCHMARK(BM_RecomposeWarm)
    ->Args({1024, 768})
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecomposeAfterPlay)->Args({1280, 800})->Unit(benchmark::kMillisecond);

}  // namespace

int PrintTableViewSummary() {
    if (!PicturesBuilt()) {
        std::fprintf(stderr, "no built pictures in %s: build the morvelt_pictures target\n",
                     MORVELT_RESOURCE_DIR);
        return 1;
    }
    constexpr int kReps = 101;
    for (const CSize size : kSizes) {
        BusyTable table(size);
        BackBufferCopy copy(size);
        // One row: the frame after `change`, beside the memcpy.
        const auto row = [&](const char* what, const char* aim, auto&& change) {
            const auto [ms, memcpyMs] = benchtiming::MedianMsBeside(
                kReps,
                [&] {
                    change();
                    table.Draw();
                },
                [&] { copy.Run(); });
            char name[64];
            std::snprintf(name, sizeof(name), "view.recompose.%s.%dx%d_ms", what, size.cx, size.cy);
            benchtiming::PrintRow(name, ms, memcpyMs, aim);
        };
        row("warm", "2x", [] {});
        // What a frame costs that redraws everything, as the first after a layout does.
        row("whole", "-", [&] { table.view.m_lastFrame = {}; });
        row("clock_tick", "2x", [&] { table.Tick(); });
        if (size == CSize(1280, 800))
            row("after_play", "3x", [&] { table.Play(); });
    }
    return 0;
}
