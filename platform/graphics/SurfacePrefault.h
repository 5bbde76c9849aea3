#pragma once
// The pages of fresh surfaces mapped in on a thread of their own, ahead of their first frame:
// the first write to each page of new pixels costs the drawing thread a fault, which this
// thread takes instead. The kernel is asked to map the pages without touching their contents,
// so the surfaces may be drawn into meanwhile. Where the kernel cannot (before Linux 5.14),
// nothing happens.

#include <thread>
#include <vector>

#include "platform/graphics/Surface.h"

namespace platform {

class SurfacePrefault {
public:
    SurfacePrefault() = default;
    // Each surface's pixels are held until their pages are mapped in; empty ones are passed
    // over. Dropping the prefault stops it after the surface in hand.
    explicit SurfacePrefault(const std::vector<const Surface*>& surfaces);

private:
    std::jthread m_thread;
};

}  // namespace platform
