/*
 * Walks the list on a jthread, whose destructor requests a stop and joins.
 */
#include "platform/graphics/PicturePrefetch.h"

#include <utility>

namespace platform {

// The lambda owns the list, keeping the files alive while it runs.
PicturePrefetch::PicturePrefetch(std::vector<std::shared_ptr<PictureFile>> files)
    : m_thread([files = std::move(files)](const std::stop_token& stop) {
          for (const std::shared_ptr<PictureFile>& file : files) {
              if (stop.stop_requested())
                  return;
              if (file)
                  file->Pixels();
          }
      }) {}

}  // namespace platform
