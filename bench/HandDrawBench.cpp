// Drawing a 27-card hand onto a table-sized raster canvas, as a fan and as columns, with the
// cards cache warm (an unchanged hand: one blend) and cold (rebuilt after every change).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/Surface.h"
#include "rules/Card.h"
#include "view/MorveltCardControl.h"

namespace {

// A card sheet of 71 x 96 cells with opaque cards and transparent corners.
std::string SheetPath() {
    // The static makes the lambda run on the first call only; later scenes reuse the file already
    // written.
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "morvelt-bench-cards.png").string();
        platform::Surface sheet(13 * 71, 5 * 96);
        sheet.Fill(platform::MakePixel(255, 240, 240, 240));
        // Clears one pixel per cell, its top left: x runs 0, 71, up to 852 and y runs 0, 96, up to
        // 384, so 65 pixels in all.
        for (int y = 0; y < sheet.Height(); y += 96)
            for (int x = 0; x < sheet.Width(); x += 71)
                *(sheet.Row(y) + x) = 0;
        if (!sheet.SavePng(file))
            std::fprintf(stderr, "bench: cannot write %s\n", file.c_str());
        return file;
    }();
    return path;
}

// The card images are loaded and freed through static calls, so they are shared by all controls: a
// second scene must not overlap this one, or the first to end frees the other's images.
struct HandScene {
    HandScene(bool columns) {
        CCardControl::LoadCardImage(0, SheetPath(), 0, 0, 0, 0);
        hand.SetCardImage(0);
        hand.ShowFaces(true);
        hand.SetSpacing(20, 20, 25);
        CCardList cards;
        for (int id = 0; id < 27; ++id)
            cards.push_back(MakeTaggedCard(id * 4));
        if (columns) {
            CCardListArray groups;
            // 27 cards give 13 groups of two and, at i = 26, a last group of one, as i + 1 is then
            // no longer below 27.
            for (int i = 0; i < 27; i += 2) {
                CCardList group;
                group.AppendCards(cards, i, i + 1 < 27 ? 2 : 1);
                groups.push_back(group);
            }
            hand.SetColumnMode(true);
            hand.SetAnchorXY(512, 740, 1, 2);
            hand.SetColumns(groups, true, false);
        } else {
            hand.SetAnchorXY(512, 740, 1, 2);
            hand.SetCards(cards);
        }
        hand.SetMarkedCards(CCardList{cards[3], cards[9]});
    }
    ~HandScene() { CCardControl::FreeCardImages(); }

    CMorveltCardControl hand;
    platform::Surface target{1036, 780};
    // Declared after target because members are built in order and the DC draws on that surface.
    platform::RasterDC dc{target};
};

void Run(benchmark::State& state, bool columns, bool cold) {
    HandScene scene(columns);
    // This untimed draw fills the cache, so that the first warm pass is already a cached one; a
    // cold pass drops the cache again before it draws.
    scene.hand.Draw(&scene.dc);
    for (auto _ : state) {
        if (cold)
            scene.hand.ReleaseCache();
        scene.hand.Draw(&scene.dc);
        // Makes the compiler treat the drawn pixels as read, so the drawing can't be optimised
        // away.
        benchmark::ClobberMemory();
    }
}

void BM_HandFanWarm(benchmark::State& state) {
    Run(state, false, false);
}
void BM_HandFanCold(benchmark::State& state) {
    Run(state, false, true);
}
void BM_HandColumnsWarm(benchmark::State& state) {
    Run(state, true, false);
}
void BM_HandColumnsCold(benchmark::State& state) {
    Run(state, true, true);
}

BENCHMARK(BM_HandFanWarm);
BENCHMARK(BM_HandFanCold);
BENCHMARK(BM_HandColumnsWarm);
BENCHMARK(BM_HandColumnsCold);

}  // namespace
