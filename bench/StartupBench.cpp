// The program's start to its first drawn frame on the headless host: the game dialog made as the
// application's factory makes it, opened by the frame (the view loads its pictures, layouts and
// sprites, InitGameFrame reads the options), shown at 1024x768 and painted once. The baseline
// loads every picture of the resource folder alone. Both start from an empty picture cache, as
// a new process does.

#include "bench/StartupBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "client/GameClientDlg.h"
#include "platform/graphics/PictureCache.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

std::vector<std::string> ResourcePictures() {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(MORVELT_RESOURCE_DIR, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            paths.push_back(entry.path().string());
    }
    return paths;
}

void LoadPicturesAlone(const std::vector<std::string>& paths) {
    platform::PictureCache& cache = platform::PictureCache::Process();
    cache.Clear();
    for (const std::string& path : paths)
        benchmark::DoNotOptimize(cache.Load(path));
}

// One start: true when the table painted.
bool StartToFirstFrame() {
    platform::PictureCache::Process().Clear();
    platform::HeadlessHost host;
    platform::FakeGameFrame frame;
    frame.SeatFourPlayers(0);
    auto dialog = std::make_unique<CGameClientDlg>();
    dialog->GetView().SetConfigFolder(MORVELT_RESOURCE_DIR);
    if (!frame.Open(*dialog))
        return false;
    return host.PaintNow() > 0;
}

struct ResourceFolder {
    ResourceFolder() { ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1); }
    ~ResourceFolder() { ::unsetenv("MORVELT_RESOURCES"); }
};

void BM_ProgramStartToFirstFrame(benchmark::State& state) {
    const ResourceFolder resources;
    for (auto _ : state) {
        if (!StartToFirstFrame()) {
            state.SkipWithError("the table did not paint");
            break;
        }
    }
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ResourcePicturesAlone(benchmark::State& state) {
    const std::vector<std::string> paths = ResourcePictures();
    for (auto _ : state)
        LoadPicturesAlone(paths);
}
BENCHMARK(BM_ResourcePicturesAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int PrintStartupSummary() {
    const std::vector<std::string> paths = ResourcePictures();
    if (paths.empty()) {
        std::fprintf(stderr, "no built pictures in %s: build the morvelt_pictures target\n",
                     MORVELT_RESOURCE_DIR);
        return 1;
    }
    const ResourceFolder resources;
    constexpr int kReps = 15;
    bool painted = true;
    const double start =
        benchtiming::MedianMs(kReps, [&] { painted = StartToFirstFrame() && painted; });
    const double pictures = benchtiming::MedianMs(kReps, [&] { LoadPicturesAlone(paths); });
    if (!painted) {
        std::fprintf(stderr, "the table did not paint\n");
        return 1;
    }
    benchtiming::PrintRow("program.start_to_first_frame_ms", start, pictures, "<150 ms");
    return 0;
}
