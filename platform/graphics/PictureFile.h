#pragma once
// platform::PictureFile: one PNG file of the picture cache. Its size is read from the file's
// header when it is opened; its pixels are decoded when they are first asked for, so a picture
// that is never drawn is never decoded. Every picture showing the file shares one PictureFile.

#include <memory>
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

// Used from one thread at a time (the UI thread); the cache that opens it may be called from any.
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
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }
    bool IsNull() const { return m_size.cx <= 0 || m_size.cy <= 0; }

    // The pixels, decoded on the first call; an empty surface when they do not decode.
    const Surface& Pixels();
    bool IsDecoded() const { return m_decoded; }

private:
    std::string m_name;
    std::string m_file;
    CSize m_size;
    std::shared_ptr<PictureDecoder> m_decoder;  // released once decoded
    bool m_decoded = false;
    Surface m_pixels;
};

}  // namespace platform
