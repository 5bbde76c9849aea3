#pragma once
// Lays out and rasterises text with Pango over cairo; caches the rasterised lines.

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/graphics/Font.h"
#include "platform/graphics/Surface.h"

namespace platform {

// A line of text as drawn for a style with the left end of its line box at (0, 0): the pixels
// (outline passes and fill) placed at (dx, dy), and the logical size used for alignment.
struct TextImage {
    Surface pixels;
    int dx = 0;
    int dy = 0;
    CSize logical;
};

// One per process, shared by every canvas (UI thread, but for WarmUp; calls are serialised).
class TextEngine {
public:
    static TextEngine& Instance();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    CSize Measure(std::string_view text, const Font& font);
    // The rasterised line; the alignment of the style is not applied.
    std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style);
    // Loads the font configuration and the CJK face, which the first text measured would
    // otherwise wait for; for a thread started early, beside the rest of the start-up.
    void WarmUp();

    // Lines kept rasterised (the oldest go first when more are drawn), and lines kept measured
    // (all forgotten when more are measured).
    static constexpr std::size_t kCacheSize = 256;

private:
    TextEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
