/*
 * Wraps a reference-counted cairo image surface, with its pixel pointer, sizes and stride cached
 * beside it. Surfaces created here or handed in from cairo enter through Adopt, which sets the
 * cached fields together, and Destroy clears them together. Generation and stamp come from one
 * process-wide counter: the first tells new pixels, the second changed contents. Non-const Row and
 * Cairo set touched_, and Stamp takes a new number only when next asked.
 */
#include "platform/graphics/Surface.h"

#include <atomic>
#include <cstring>
#include <utility>

#include "platform/graphics/PngFile.h"

namespace platform {

namespace {

// Surfaces larger than this on either side are refused (cairo's own limit is 32767).
constexpr int kMaxSide = kMaxPngSide;

// Counting starts at 1, which leaves 0 to mean an empty surface; the atomic keeps numbers distinct
// across threads.
std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

Surface::Surface(int w, int h) {
    Create(w, h);
}

Surface::~Surface() {
    Destroy();
}

// The source is left without pixels, so its destructor releases nothing and the cairo reference
// keeps a single owner.
Surface::Surface(Surface&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      pixels_(std::exchange(other.pixels_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      generation_(std::exchange(other.generation_, 0)),
      stamp_(std::exchange(other.stamp_, 0)),
      touched_(std::exchange(other.touched_, false)),
      name_(std::move(other.name_)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Moving a surface onto itself would otherwise destroy the pixels about to be taken.
    if (this != &other) {
        Destroy();
        surface_ = std::exchange(other.surface_, nullptr);
        pixels_ = std::exchange(other.pixels_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
        generation_ = std::exchange(other.generation_, 0);
        stamp_ = std::exchange(other.stamp_, 0);
        touched_ = std::exchange(other.touched_, false);
        name_ = std::move(other.name_);
    }
    return *this;
}

// Drops one reference only: pixels also held by another Surface or by cairo live on. name_ is
// kept.
void Surface::Destroy() {
    if (surface_ != nullptr)
        cairo_surface_destroy(surface_);
    surface_ = nullptr;
    pixels_ = nullptr;
    width_ = height_ = stride_ = 0;
    generation_ = 0;
    stamp_ = 0;
    touched_ = false;
}

// Takes over the reference to s whatever the outcome, dropping it on failure, so callers must not
// release it.
bool Surface::Adopt(cairo_surface_t* s) {
    Destroy();
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    surface_ = s;
    pixels_ = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(s));
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    // cairo counts the stride in bytes, Row in pixels: 400 bytes become 100 with 4-byte pixels.
    stride_ = cairo_image_surface_get_stride(s) / static_cast<int>(sizeof(Pixel));
    generation_ = NextGeneration();
    stamp_ = NextGeneration();
    touched_ = false;
    return true;
}

// However many writes came before, one new number is taken, and asking again without a write
// returns the same one. A Row pointer kept from before the call does not mark later writes, so
// fetch it again.
std::uint64_t Surface::Stamp() const {
    if (touched_ && surface_ != nullptr) {
        stamp_ = NextGeneration();
        touched_ = false;
    }
    return stamp_;
}

bool Surface::Create(int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        Destroy();
        return false;
    }
    // Pixels of that size that no other surface or canvas holds are cleared in place: fresh
    // ones cost an allocation and a first write to every page.
    if (surface_ != nullptr && w == width_ && h == height_ &&
        cairo_surface_get_reference_count(surface_) == 1) {
        // cairo requires a flush before its memory is written directly and a mark_dirty
        // afterwards.
        cairo_surface_flush(surface_);
        std::memset(
            pixels_, 0,
            static_cast<std::size_t>(stride_) * static_cast<std::size_t>(h) * sizeof(Pixel));
        cairo_surface_mark_dirty(surface_);
        // The memory is the same but the contents are not, so drawers comparing numbers must see a
        // fresh surface.
        generation_ = NextGeneration();
        stamp_ = NextGeneration();
        touched_ = false;
        return true;
    }
    // cairo hands out zeroed pixels: fully transparent.
    return Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

bool Surface::CreateFrom(cairo_surface_t* image) {
    if (image == nullptr) {
        Destroy();
        return false;
    }
    // The type is tested first because the getters after it apply to image surfaces alone.
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_data(image) == nullptr ||
        cairo_image_surface_get_width(image) > kMaxSide ||
        cairo_image_surface_get_height(image) > kMaxSide) {
        cairo_surface_destroy(image);
        Destroy();
        return false;
    }
    if (!Adopt(image))
        return false;
    std::memset(
        pixels_, 0,
        static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_) * sizeof(Pixel));
    cairo_surface_mark_dirty(surface_);
    return true;
}

bool Surface::LoadPng(const std::string& path) {
    if (!DecodePngFile(path, *this))
        return false;
    name_ = path;
    return true;
}

bool Surface::SavePng(const std::string& path) const {
    if (surface_ == nullptr)
        return false;
    // Cairo() sets touched_, so the next Stamp is a new number although saving changes no pixel.
    return cairo_surface_write_to_png(Cairo(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Pixel Surface::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return Row(y)[x];
}

void Surface::Fill(Pixel p) {
    for (int y = 0; y < height_; ++y) {
        Pixel* row = Row(y);
        std::fill(row, row + width_, p);
    }
}

void Surface::WaitForReaders() const {
    // cairo's flush of a shared-memory picture waits for the display server to have read it.
    if (surface_ != nullptr)
        cairo_surface_flush(surface_);
}

cairo_surface_t* Surface::Cairo() const {
    // Whoever asks may draw with cairo.
    touched_ = true;
    if (surface_ != nullptr)
        cairo_surface_mark_dirty(surface_);
    return surface_;
}

Surface Surface::Share(std::string name) const {
    Surface shared;
    if (surface_ != nullptr) {
        shared.surface_ = cairo_surface_reference(surface_);
        shared.pixels_ = pixels_;
        shared.width_ = width_;
        shared.height_ = height_;
        shared.stride_ = stride_;
        shared.generation_ = generation_;
        // Stamp() settles pending writes, so both surfaces start with the same number. Later
        // writes through one do not show in the other's stamp.
        shared.stamp_ = Stamp();
    }
    shared.name_ = std::move(name);
    return shared;
}

Surface Surface::Clone() const {
    Surface copy;
    if (surface_ != nullptr && copy.Create(width_, height_)) {
        // Copied row by row, so the two strides need not match. The const Row used for reading
        // leaves this surface's stamp alone.
        for (int y = 0; y < height_; ++y)
            std::memcpy(copy.Row(y), Row(y), static_cast<std::size_t>(width_) * sizeof(Pixel));
    }
    copy.name_ = name_;
    return copy;
}

}  // namespace platform
