#include "platform/graphics/PictureFile.h"

#include <utility>

namespace platform {

PictureFile::PictureFile(std::string name,
                         std::string file,
                         CSize size,
                         std::shared_ptr<PictureDecoder> decoder)
    : m_name(std::move(name)),
      m_file(std::move(file)),
      m_size(size),
      m_decoder(std::move(decoder)) {}

const Surface& PictureFile::Pixels() {
    if (!m_decoded) {
        m_decoded = true;
        if (m_decoder)
            m_pixels = m_decoder->Decode(m_name, m_file);
        m_decoder.reset();
        // The file may have changed since its header was read: the pixels tell the size.
        m_size = m_pixels.Size();
    }
    return m_pixels;
}

}  // namespace platform
