#include "platform/graphics/TextEngine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

// The offsets of the outline passes, in the order they are drawn; the fill comes last.
constexpr int kOutline[8][2] = {{1, -1}, {1, 0},  {1, 1},   {0, 1},
                                {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};

// Sizes outside this range are clamped: a size from a file must not ask for a huge raster.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
// Longer texts are cut: no line of the game comes near it.
constexpr std::size_t kMaxTextBytes = 4096;

void AppendKey(std::string& key, const void* data, std::size_t n) {
    key.append(static_cast<const char*>(data), n);
}

// The key of a measured line: the font and the text.
std::string MeasureKey(std::string_view text, const Font& font) {
    std::string key;
    key.reserve(text.size() + font.face.size() + 16);
    const int size = font.pixelSize;
    const char bold = static_cast<char>(font.bold);
    const std::size_t faceLen = font.face.size();
    AppendKey(key, &size, sizeof size);
    AppendKey(key, &bold, sizeof bold);
    AppendKey(key, &faceLen, sizeof faceLen);
    key += font.face;
    key += text;
    return key;
}

std::string CacheKey(std::string_view text, const TextStyle& st) {
    std::string key;
    key.reserve(text.size() + st.font.face.size() + 24);
    const int size = st.font.pixelSize;
    const char flags[2] = {static_cast<char>(st.font.bold), static_cast<char>(st.outlined)};
    const Color colors[2] = {st.color, st.outlined ? st.outline : Color(0, 0, 0, 0)};
    AppendKey(key, &size, sizeof size);
    AppendKey(key, flags, sizeof flags);
    AppendKey(key, colors, sizeof colors);
    const std::size_t faceLen = st.font.face.size();
    AppendKey(key, &faceLen, sizeof faceLen);
    key += st.font.face;
    key += text;
    return key;
}

void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

}  // namespace

struct TextEngine::Impl {
    std::mutex mutex;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;

    using Entry = std::pair<std::string, std::shared_ptr<const TextImage>>;
    std::list<Entry> lru;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
    // Sizes of measured lines: the table measures its name lines at every paint.
    std::unordered_map<std::string, CSize> measured;

    Impl() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Greyscale antialiasing and unhinted metrics: the same pixels on every target.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        layout = pango_layout_new(context);
    }

    ~Impl() {
        g_object_unref(layout);
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    // Prepares the shared layout for one line of text in the font.
    void SetUp(std::string_view text, const Font& font) {
        PangoFontDescription* desc = pango_font_description_new();
        const std::string family = ResolveFontFamily(font.face);
        pango_font_description_set_family(desc, family.c_str());
        pango_font_description_set_weight(desc,
                                          font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        const int px = std::clamp(font.pixelSize, kMinPixelSize, kMaxPixelSize);
        pango_font_description_set_absolute_size(desc, static_cast<double>(px) * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        // Texts may come from other players: invalid UTF-8 becomes U+FFFD here rather than
        // a warning from Pango on every draw.
        const auto length = static_cast<gssize>(std::min<std::size_t>(text.size(), kMaxTextBytes));
        if (g_utf8_validate(text.data(), length, nullptr)) {
            pango_layout_set_text(layout, text.data(), static_cast<int>(length));
        } else {
            gchar* valid = g_utf8_make_valid(text.data(), length);
            pango_layout_set_text(layout, valid, -1);
            g_free(valid);
        }
    }

    std::shared_ptr<const TextImage> Rasterise(const TextStyle& st) {
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        auto image = std::make_shared<TextImage>();
        image->logical = {logical.width, logical.height};
        if (ink.width <= 0 || ink.height <= 0)
            return image;
        const int pad = st.outlined ? 1 : 0;
        image->dx = ink.x - pad;
        image->dy = ink.y - pad;
        if (!image->pixels.Create(ink.width + 2 * pad, ink.height + 2 * pad))
            return image;
        cairo_t* cr = cairo_create(image->pixels.Cairo());
        if (st.outlined) {
            SetSource(cr, st.outline);
            for (const auto& d : kOutline) {
                cairo_move_to(cr, d[0] - image->dx, d[1] - image->dy);
                pango_cairo_show_layout(cr, layout);
            }
        }
        SetSource(cr, st.color);
        cairo_move_to(cr, -image->dx, -image->dy);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(image->pixels.Cairo());
        return image;
    }
};

TextEngine& TextEngine::Instance() {
    static TextEngine engine;
    return engine;
}

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {}

TextEngine::~TextEngine() = default;

void TextEngine::WarmUp() {
    // Every face the game names maps to the one CJK family: one line loads it.
    static_cast<void>(Measure("字", Font{}));
}

CSize TextEngine::Measure(std::string_view text, const Font& font) {
    std::lock_guard lock(impl_->mutex);
    std::string key = MeasureKey(text, font);
    if (auto it = impl_->measured.find(key); it != impl_->measured.end())
        return it->second;
    impl_->SetUp(text, font);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(impl_->layout, nullptr, &logical);
    const CSize size(logical.width, logical.height);
    // Bounded: texts from other players keep coming; the ones still drawn are measured again.
    if (impl_->measured.size() >= kCacheSize)
        impl_->measured.clear();
    impl_->measured.emplace(std::move(key), size);
    return size;
}

std::shared_ptr<const TextImage> TextEngine::Render(std::string_view text, const TextStyle& style) {
    std::lock_guard lock(impl_->mutex);
    std::string key = CacheKey(text, style);
    if (auto it = impl_->index.find(key); it != impl_->index.end()) {
        impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
        return it->second->second;
    }
    impl_->SetUp(text, style.font);
    std::shared_ptr<const TextImage> image = impl_->Rasterise(style);
    impl_->lru.emplace_front(std::move(key), image);
    impl_->index.emplace(impl_->lru.front().first, impl_->lru.begin());
    if (impl_->lru.size() > kCacheSize) {
        impl_->index.erase(impl_->lru.back().first);
        impl_->lru.pop_back();
    }
    return image;
}

}  // namespace platform
