#pragma once
// platform::PictureFile: one PNG file of the picture cache. Its size is read from the file's
// header when it is opened; its pixels are decoded when they are first asked for, so a picture
// that is never drawn is never decoded. Every picture showing the file shares one PictureFile.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/graphics/Surface.h"
#include "platform/system/Types.h"

namespace platform {

// What decodes a picture file's pixels (the picture cache, which also shares the pixels of
// identical files under other paths).
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The picture in file, named name; empty when its pixels do not decode.
    virtual Surface Decode(const std::string& name, const std::string& file) = 0;
};

// Its pixels may be asked for from any thread (a prefetch decodes them ahead of the UI thread):
// the first to ask decodes them, the others wait.
class PictureFile {
public:
    // The file's path as asked for (name), as opened (file), and the size from its header.
    PictureFile(std::string name,
                std::string file,
                CSize size,
                std::shared_ptr<PictureDecoder> decoder);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // The header's size until the pixels are decoded, then theirs: 0 x 0 when they turned out
    // not to decode (a file damaged after its header).
    int Width() const { return Size().cx; }
    int Height() const { return Size().cy; }
    bool IsNull() const { return Width() <= 0 || Height() <= 0; }

    // The pixels, decoded on the first call; an empty surface when they do not decode.
    const Surface& Pixels();
    bool IsDecoded() const { return m_decoded.load(std::memory_order_acquire); }

private:
    CSize Size() const { return IsDecoded() ? m_pixels.Size() : m_header; }

    const std::string m_name;
    const std::string m_file;
    const CSize m_header;
    std::mutex m_decoding;
    std::shared_ptr<PictureDecoder> m_decoder;  // released once decoded
    Surface m_pixels;                           // written once, before m_decoded is set
    std::atomic<bool> m_decoded{false};
};

}  // namespace platform
