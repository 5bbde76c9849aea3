/*
 * Decodes the pixels once under double-checked locking; later calls see the flag and return them
 * without taking the mutex.
 */
#include "platform/graphics/PictureFile.h"

#include <utility>

namespace platform {

PictureFile::PictureFile(std::string name,
                         std::string file,
                         CSize size,
                         std::shared_ptr<PictureDecoder> decoder)
    : m_name(std::move(name)),
      m_file(std::move(file)),
      m_header(size),
      m_decoder(std::move(decoder)) {}

const Surface& PictureFile::Pixels() {
    if (IsDecoded())
        return m_pixels;
    std::lock_guard<std::mutex> lock(m_decoding);
    // A thread that waited for the lock finds the flag set here; relaxed suffices because the
    // mutex orders it.
    if (!m_decoded.load(std::memory_order_relaxed)) {
        if (m_decoder)
            m_pixels = m_decoder->Decode(m_name, m_file);
        m_decoder.reset();
        m_decoded.store(true, std::memory_order_release);
    }
    return m_pixels;
}

}  // namespace platform
