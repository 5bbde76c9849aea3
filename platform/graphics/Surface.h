#pragma once
// An off-screen 32-bit picture: a cairo ARGB32 image surface, premultiplied alpha.

#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/graphics/Color.h"
#include "platform/system/Types.h"

namespace platform {

// Owns its pixels; move-only. An empty surface has size 0 and no pixels. Rows are contiguous
// Pixel arrays (Stride() pixels apart). Loaded pictures carry their path as their name, which
// the recording canvas reports; other surfaces may be given a name.
class Surface {
public:
    Surface() = default;
    // A w x h surface cleared fully transparent; empty when either size is not positive.
    Surface(int w, int h);
    ~Surface();
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Replaces the pixels with a w x h transparent surface. False (and empty) when a size is
    // not positive or the pixels cannot be had.
    bool Create(int w, int h);
    // Replaces the pixels with those of an ARGB32 image surface made elsewhere (a display's
    // shared-memory picture), taking over the reference and clearing them transparent. False
    // (and empty, the reference dropped) when it is no such surface or too large.
    bool CreateFrom(cairo_surface_t* image);
    // Reads a PNG file (any colour type) into premultiplied pixels; pictures without alpha get
    // alpha 255. Untrusted files are bounded before decoding (PngFile.h). On failure the
    // surface is empty and false is returned.
    [[nodiscard]] bool LoadPng(const std::string& path);
    [[nodiscard]] bool SavePng(const std::string& path) const;
    void Destroy();

    bool IsNull() const { return surface_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    CSize Size() const { return {width_, height_}; }
    CRect Bounds() const { return {0, 0, width_, height_}; }
    // Pixels between the starts of two rows.
    int Stride() const { return stride_; }
    // A new value whenever the surface gets new pixels (created, loaded, moved in); 0 when
    // empty. A drawer that keeps what it drew last time tells a fresh surface by it.
    std::uint64_t Generation() const { return generation_; }
    // A value no other surface's pixels ever had, new whenever these pixels may have changed
    // (written through Row, Fill or cairo since it was last asked for); 0 when empty. A drawer
    // that compares what it drew frame after frame tells changed pictures by it.
    std::uint64_t Stamp() const;

    Pixel* Row(int y) {
        touched_ = true;
        return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }
    const Pixel* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    // The pixel at (x, y); 0 (transparent) outside the surface.
    Pixel At(int x, int y) const;
    // Sets every pixel to p.
    void Fill(Pixel p);
    // Waits until whoever reads the pixels outside this process (a display server showing a
    // shared-memory surface) is done with them; call before writing a frame.
    void WaitForReaders() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The cairo surface, for handing to cairo (a window presenting this surface). Marks the
    // pixels as changed behind cairo's back first, so cairo never uses a stale copy.
    cairo_surface_t* Cairo() const;

    // A deep copy, name included.
    Surface Clone() const;
    // Another surface on the same pixels, named name: for pictures nobody writes to (the
    // picture cache hands out identical files' pictures this way).
    Surface Share(std::string name) const;

private:
    bool Adopt(cairo_surface_t* s);

    cairo_surface_t* surface_ = nullptr;
    Pixel* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::uint64_t generation_ = 0;
    mutable std::uint64_t stamp_ = 0;
    mutable bool touched_ = false;  // written since stamp_ was handed out
    std::string name_;
};

}  // namespace platform
