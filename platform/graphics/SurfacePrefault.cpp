/*
 * Asks the kernel to map in surface pixels on a background thread, one surface after another. The
 * constructor takes shared handles first, so the thread does not touch the caller's Surface
 * objects, which may be moved or destroyed meanwhile.
 */
#include "platform/graphics/SurfacePrefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace platform {

namespace {

// Maps in the whole pages lying within the surface's pixels.
void MapIn(const Surface& surface) {
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto* pixels = reinterpret_cast<const unsigned char*>(surface.Row(0));
    const std::size_t bytes = static_cast<std::size_t>(surface.Stride()) *
                              static_cast<std::size_t>(surface.Height()) * sizeof(Pixel);
    // Rounds the start up and the end down, leaving out edge pages that may hold other data. With
    // 4096-byte pages, 10000 bytes at address 4100 give 8192 to 12288, one page.
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(pixels) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(pixels) + bytes) & ~(page - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

}  // namespace

SurfacePrefault::SurfacePrefault(const std::vector<const Surface*>& surfaces) {
    std::vector<Surface> held;
    for (const Surface* surface : surfaces) {
        if (surface != nullptr && !surface->IsNull())
            held.push_back(surface->Share({}));
    }
    if (held.empty())
        return;
    // The jthread's destructor requests a stop and joins, so it waits for the surface in hand.
    // While the handles live, Surface::Create allocates instead of clearing in place.
    m_thread = std::jthread([held = std::move(held)](const std::stop_token& stop) {
        for (const Surface& surface : held) {
            if (stop.stop_requested())
                return;
            MapIn(surface);
        }
    });
}

}  // namespace platform
