// A synthetic recompose, not the table's: generated pictures drawn the way a busy table is, to
// time the canvas operations alone against a plain memcpy of the same surface. The real table
// is TableViewBench.
//
// One repaint of a 1280 x 800 surface: a background copied into a 1292 x 812 buffer, 60
// card-sized alpha blends from a generated card sheet, 20 outlined name texts, and the copy of
// the buffer to a window-sized surface.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/RasterDC.h"

using platform::Color;
using platform::MakePixel;
using platform::RasterDC;
using platform::Surface;

namespace {

constexpr int kBufferW = 1292;
constexpr int kBufferH = 812;
constexpr int kCardW = 105;
constexpr int kCardH = 150;

// A sheet of 13 x 5 opaque cards with transparent corners and a half-transparent rim,
// like the card sheets the hands draw from.
Surface CardSheet() {
    Surface sheet(13 * kCardW, 5 * kCardH);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            const int cx = x % kCardW, cy = y % kCardH;
            const int ex = std::min(cx, kCardW - 1 - cx), ey = std::min(cy, kCardH - 1 - cy);
            platform::Pixel p = MakePixel(255, 250, static_cast<BYTE>(x), static_cast<BYTE>(y));
            if (ex + ey < 4) {
                p = 0;
            } else if (ex == 0 || ey == 0) {
                p = MakePixel(96, 40, 40, 40);
            }
            sheet.Row(y)[x] = p;
        }
    }
    return sheet;
}

Surface Background() {
    Surface bg(kBufferW, kBufferH);
    for (int y = 0; y < kBufferH; ++y)
        for (int x = 0; x < kBufferW; ++x)
            bg.Row(y)[x] = MakePixel(255, 20, static_cast<BYTE>(80 + (x ^ y) % 40), 40);
    return bg;
}

void BM_SyntheticRecompose(benchmark::State& state) {
    const Surface background = Background();
    const Surface sheet = CardSheet();
    Surface backBuffer(kBufferW, kBufferH);
    Surface window(kBufferW - 12, kBufferH - 12);
    platform::TextStyle name;
    name.font = {"宋体", 12, false};
    name.color = Color(255, 255, 255, 255);
    name.outlined = true;
    name.outline = Color(255, 0, 0, 0);
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i)
        texts.push_back("玩家" + std::to_string(i) + "号 [昵称]");

    for (auto _ : state) {
        RasterDC dc(backBuffer);
        dc.BitBlt(0, 0, kBufferW, kBufferH, background, 0, 0);
        // A hand of 27 cards fanned at the bottom, three backs columns, played cards on top.
        for (int i = 0; i < 60; ++i) {
            const int col = i % 13, row = (i / 13) % 5;
            const int x = 20 + (i % 27) * 40 + (i / 27) * 13;
            const int y = 560 - (i / 27) * 220;
            dc.AlphaBlend(
                CRect(x, y, x + kCardW, y + kCardH), sheet,
                CRect(col * kCardW, row * kCardH, (col + 1) * kCardW, (row + 1) * kCardH));
        }
        for (int i = 0; i < 20; ++i)
            dc.DrawText(texts[i], name, 40 + (i % 4) * 300, 40 + (i / 4) * 20);
        RasterDC windowDC(window);
        windowDC.BitBlt(0, 0, window.Width(), window.Height(), backBuffer, 6, 6);
        benchmark::DoNotOptimize(window.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kBufferW} * kBufferH * 4);
}
BENCHMARK(BM_SyntheticRecompose)->Unit(benchmark::kMicrosecond);

void BM_SyntheticRecomposeMemcpyBaseline(benchmark::State& state) {
    const std::size_t bytes = std::size_t{kBufferW} * kBufferH * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SyntheticRecomposeMemcpyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
