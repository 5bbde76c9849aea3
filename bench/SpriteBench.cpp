// One tick and one draw of the sprite engine with every one of its 103 animations playing,
// onto a table-sized raster canvas.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/Surface.h"
#include "widgets/CartManager.h"

namespace {

// Both the ids written to the config and the ids passed to Play run from 0 to 102 from this one
// constant, so each animation played has an entry.
constexpr int kAnimations = 103;
// Sets both the strip's width (12 * 120 = 1440 pixels) and the totalFrame value in the config,
// which have to agree.
constexpr int kFrames = 12;

// A sprite list of 103 repeating animations over one 12-frame strip of 120 x 120 cells.
std::string ConfigFolder() {
    // The static's initializer runs once per process, so both benchmarks share one folder and no
    // files are written again for the second.
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / "morvelt-bench-sprites";
        std::filesystem::create_directories(dir);
        platform::Surface strip(kFrames * 120, 120);
        // Alpha comes first: 160 of 255 makes the cells translucent.
        strip.Fill(platform::MakePixel(160, 120, 90, 20));
        if (!strip.SavePng((dir / "strip.png").string()))
            std::fprintf(stderr, "bench: cannot write the sprite strip in %s\n", dir.c_str());
        // The stream is closed when the lambda returns, so the whole file is on disk before
        // LoadConfig gets the folder.
        std::ofstream xml(dir / "cartConfig.xml");
        xml << "<KindID Value=\"107\">\n";
        for (int id = 0; id < kAnimations; ++id) {
            xml << "<CartWidget><cartType value=\"2\"/><loopType value=\"3\"/>"
                << "<loopTimes value=\"2\"/><cartID value=\"" << id << "\"/>"
                << "<totalFrame value=\"" << kFrames << "\"/>"
                << "<srcPos x=\"" << (id % 10) * 80 - 400 << "\" y=\"" << (id / 10) * 50 - 300
                << "\"/><spriteDir value=\"strip.png\"/></CartWidget>\n";
        }
        xml << "</KindID>\n";
        return dir.string();
    }();
    return folder;
}

void BM_SpriteTickAndDraw(benchmark::State& state) {
    CCartManager carts;
    carts.LoadConfig(ConfigFolder(), nullptr, CRect(0, 0, 1024, 738));
    for (int id = 0; id < kAnimations; ++id)
        carts.Play(id);
    // 12 pixels larger each way than the 1024 x 738 rectangle given to LoadConfig.
    platform::Surface backBuffer(1036, 750);
    platform::RasterDC dc(backBuffer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(carts.OnTimer(false));
        carts.Draw(&dc);
        // Makes the compiler treat the drawn pixels as read, so the drawing can't be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SpriteTickAndDraw)->Unit(benchmark::kMicrosecond);

// Same setup as the tick and draw benchmark but without a canvas; the difference between the two
// figures is roughly the cost of drawing.
void BM_SpriteTickOnly(benchmark::State& state) {
    CCartManager carts;
    carts.LoadConfig(ConfigFolder(), nullptr, CRect(0, 0, 1024, 738));
    for (int id = 0; id < kAnimations; ++id)
        carts.Play(id);
    for (auto _ : state)
        benchmark::DoNotOptimize(carts.OnTimer(false));
}
BENCHMARK(BM_SpriteTickOnly);

}  // namespace
