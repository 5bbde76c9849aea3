#include "platform/graphics/SurfacePrefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using platform::Surface;

// The whole pages lying within the surface's pixels.
struct PageRange {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};
PageRange WholePages(const Surface& surface) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(surface.Row(0));
    const std::size_t bytes = static_cast<std::size_t>(surface.Stride()) *
                              static_cast<std::size_t>(surface.Height()) * sizeof(platform::Pixel);
    return {(start + page - 1) & ~(page - 1), (start + bytes) & ~(page - 1)};
}

// How many of the whole pages within the surface's pixels are in memory, of how many.
struct Residency {
    std::size_t resident = 0;
    std::size_t pages = 0;
};
Residency PagesInMemory(const Surface& surface) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const PageRange range = WholePages(surface);
    std::vector<unsigned char> in((range.end - range.first) / page);
    Residency r{0, in.size()};
    if (::mincore(reinterpret_cast<void*>(range.first), range.end - range.first, in.data()) != 0)
        return r;
    for (const unsigned char p : in)
        r.resident += p & 1;
    return r;
}

bool KernelMapsInAhead() {
    void* probe = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool ok = probe != MAP_FAILED && ::madvise(probe, 4096, MADV_POPULATE_WRITE) == 0;
    if (probe != MAP_FAILED)
        ::munmap(probe, 4096);
    return ok;
}

// Fresh pixels' pages come into memory without a write of ours, and what was drawn stays.
TEST(SurfacePrefaultTest, MapsInTheFreshPagesOfASurfaceLeavingItsPixels) {
    if (!KernelMapsInAhead())
        GTEST_SKIP() << "the kernel cannot map pages in ahead";
    Surface surface(1024, 1024);
    // Its whole pages handed back, as fresh pixels' are (an allocator may reuse pages in
    // memory): they read as zeros, the transparent pixels they held.
    const PageRange range = WholePages(surface);
    ASSERT_EQ(
        ::madvise(reinterpret_cast<void*>(range.first), range.end - range.first, MADV_DONTNEED), 0);
    surface.Row(0)[0] = platform::MakePixel(255, 1, 2, 3);
    const Residency before = PagesInMemory(surface);
    ASSERT_GT(before.pages, 1000u);
    ASSERT_LT(before.resident, before.pages / 2);

    const platform::SurfacePrefault prefault({&surface, nullptr});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Residency after = PagesInMemory(surface);
    while (after.resident < after.pages && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        after = PagesInMemory(surface);
    }
    EXPECT_EQ(after.resident, after.pages);
    EXPECT_EQ(surface.At(0, 0), platform::MakePixel(255, 1, 2, 3));
    EXPECT_EQ(surface.At(1023, 1023), 0u);
}

}  // namespace
