// The UI loop's longest turn while the server floods the link: 20,000 game messages arrive at
// once and the dialog spends 20 µs on each. The frame hands over a bounded number per turn, so
// the longest turn stays short however long the flood.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/frame/GameFrame.h"
#include "platform/frame/GameFrameApp.h"
#include "platform/frame/GameFrameDlg.h"
#include "platform/frame/GameFrameView.h"
#include "platform/frame/LoopbackLink.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

using namespace platform;

// Draws nothing, so that painting adds no work of its own to the timed turns.
class SlowView : public CGameFrameView {
public:
    SlowView() : CGameFrameView(true, 24, nullptr) {}
    void DrawTableView(CDC*, int, int) override {}
};

// A dialog whose every game message takes 20 µs.
class SlowDialog : public CGameFrameDlg {
public:
    SlowDialog() : CGameFrameDlg(&m_view) {}
    bool OnGameMessage(WORD, const void*, WORD) override {
        // Spins instead of sleeping, because a sleep can overrun 20 µs by far and would leave the
        // thread idle, where a real handler keeps it busy.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
        while (std::chrono::steady_clock::now() < until) {
        }
        ++handled;
        return true;
    }
    int handled = 0;

private:
    SlowView m_view;
};

// Keeps plain pointers to the dialog and the link for the benchmark to use. The frame owns the
// link once it is moved in, so link is valid only as long as that frame lives.
class FloodApp : public CGameFrameApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return dialog = new SlowDialog; }
    std::unique_ptr<GameFrame> CreateFrame() override {
        auto owned = std::make_unique<LoopbackLink>();
        link = owned.get();
        // Queued before the frame exists, so the welcome is ahead of every game message.
        link->Push(FK_WELCOME, 0, {kProtocolVersion, 0, 0, 0});
        return std::make_unique<GameFrame>(std::move(owned), std::nullopt);
    }
    SlowDialog* dialog = nullptr;
    LoopbackLink* link = nullptr;
};

// The handlers alone need 20,000 × 20 µs = 400 ms, so a frame that handed over the whole flood in
// one turn would show a longest turn of at least that.
void BM_LinkFloodLongestTurn(benchmark::State& state) {
    constexpr int kFrames = 20000;
    double longestMs = 0;
    double medianMs = 0;
    for (auto _ : state) {
        HeadlessHost host;
        FloodApp app;
        if (!app.InitInstance()) {
            state.SkipWithError("no table");
            return;
        }
        // One poll interval passes untimed before the flood, which keeps the start-up work out of
        // the turns.
        host.Advance(GameFrame::kPollIntervalMs);
        for (int i = 0; i < kFrames; ++i)
            app.link->Push(FK_GAME, 101, {});
        std::vector<double> turns;
        // Ends on the count of handled messages, not on a number of turns, so it relies on each
        // pushed message reaching OnGameMessage.
        while (app.dialog->handled < kFrames) {
            const auto start = std::chrono::steady_clock::now();
            host.Advance(GameFrame::kPollIntervalMs);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            turns.push_back(took.count());
        }
        std::sort(turns.begin(), turns.end());
        // Both figures are overwritten in each iteration, so the counters show the last one. There
        // is at least one turn, as handled starts at 0.
        longestMs = turns.back();
        medianMs = turns[turns.size() / 2];
        app.ExitInstance();
    }
    state.counters["longest_turn_ms"] = longestMs;
    state.counters["median_turn_ms"] = medianMs;
}
BENCHMARK(BM_LinkFloodLongestTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
