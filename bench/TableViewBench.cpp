// DrawTableView recomposing a busy table at 1280 x 800 (names, four hands, played cards, marks,
// level board, clock and buttons, with the built pictures), against a memcpy of the back buffer
// in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/windowing/HeadlessHost.h"
#include "platform/graphics/RasterDC.h"
#include "platform/windowing/Wnd.h"
#include "tests/view/TableScene.h"

namespace {

constexpr CSize kClient(1280, 800);

struct BusyTable {
    BusyTable() {
        ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1);
        main.CreateTopLevel("table", CRect(CPoint(0, 0), kClient));
        platform::SetMainWindow(&main);
        view.AttachFrame(&frame);
        view.SetConfigFolder(MORVELT_RESOURCE_DIR);
        view.CreateChild(&main, CRect(CPoint(0, 0), kClient));
        tablescene::MidHand(view, frame);
    }
    ~BusyTable() {
        view.DestroyWindow();
        platform::SetMainWindow(nullptr);
    }
    platform::HeadlessHost host;
    CWnd main;
    platform::FakeGameFrame frame;
    CGameClientView view;
};

void BM_DrawTableView(benchmark::State& state) {
    BusyTable table;
    platform::Surface window(kClient.cx, kClient.cy);
    platform::RasterDC dc(window);
    for (auto _ : state) {
        table.view.DrawTableView(&dc, kClient.cx, kClient.cy);
        benchmark::DoNotOptimize(window.Row(0));
    }
}
BENCHMARK(BM_DrawTableView)->Unit(benchmark::kMillisecond);

void BM_MemcpyBackBuffer(benchmark::State& state) {
    const std::size_t bytes = (kClient.cx + 12) * (kClient.cy + 12) * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_MemcpyBackBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
