#pragma once
// Pictures decoded ahead on a thread of their own, in the order given, so that those a frame is
// about to draw are ready when it comes. Whoever asks for one first still decodes it, or waits
// while the thread does; dropping the prefetch stops it after the picture in hand.

#include <memory>
#include <thread>
#include <vector>

#include "platform/graphics/PictureFile.h"

namespace platform {

class PicturePrefetch {
public:
    PicturePrefetch() = default;
    // Null files are passed over.
    explicit PicturePrefetch(std::vector<std::shared_ptr<PictureFile>> files);

private:
    std::jthread m_thread;
};

}  // namespace platform
