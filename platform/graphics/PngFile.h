#pragma once
// Decoding a PNG file or PNG bytes in memory through libpng into a premultiplied ARGB32 surface.
//
// The file is untrusted: only a regular file is opened (a FIFO, a device or a folder is refused
// at once, without waiting), the size from the header is checked against the caps before any
// pixel is decoded, and libpng's own limits bound the image size and every chunk it inflates.
// Text and other ancillary chunks are skipped unread.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/system/Types.h"

namespace platform {

class Surface;

// Pictures larger than this on either side, or of more pixels in all, are refused.
constexpr int kMaxPngSide = 16384;
constexpr long long kMaxPngPixels = 4096LL * 4096LL;
// The most memory libpng may use for any one chunk it keeps or inflates.
constexpr unsigned long kMaxPngChunkBytes = 4u << 20;

// Replaces `into` with the picture; pictures without alpha get alpha 255. On failure `into` is
// empty, false is returned and `error` (when given) says why.
bool DecodePngFile(const std::string& path, Surface& into, std::string* error = nullptr);
// The size of the picture in the file at path, read from the chunks before its pixels under the
// same checks, without decoding a pixel. Nothing (and `error` says why) for a file that is
// refused before its pixels; a file whose pixels are damaged still has a size.
std::optional<CSize> ReadPngSize(const std::string& path, std::string* error = nullptr);
// The whole regular file at path into bytes, when it holds at most limit bytes (a FIFO or a
// device is refused at once). False, with bytes empty, otherwise.
bool ReadPictureFile(const std::string& path, std::string& bytes, std::size_t limit);
// The same from size bytes in memory (a resource, a caller's buffer), under the same limits.
bool DecodePngMemory(const unsigned char* data,
                     std::size_t size,
                     Surface& into,
                     std::string* error = nullptr);

}  // namespace platform
