#include "platform/graphics/PngFile.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/graphics/Color.h"

#include "platform/graphics/Surface.h"

namespace platform {

namespace {

// The source: an open descriptor, or bytes in memory when data is set.
struct ReadState {
    int fd = -1;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    // libpng's message, copied: it may live in a frame the longjmp leaves.
    char failure[160] = {};
};

void PNGCBAPI OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->failure, sizeof state->failure, "%s", message);
    png_longjmp(png, 1);
}

void PNGCBAPI OnWarning(png_structp, png_const_charp) {}

void PNGCBAPI OnRead(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (state->data != nullptr) {
        if (length > state->size - state->pos)
            png_error(png, "data ends early");
        std::memcpy(data, state->data + state->pos, length);
        state->pos += length;
        return;
    }
    while (length > 0) {
        const ssize_t n = ::read(state->fd, data, length);
        if (n > 0) {
            data += n;
            length -= static_cast<png_size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            png_error(png, n == 0 ? "file ends early" : "read error");
        }
    }
}

// Decodes from the state's source into `into`; with `into` null only the chunks before the
// pixels are read and checked, and the picture's size is stored in *size. No object with a
// destructor lives in this function's frame across the setjmp, so libpng's longjmp skips nothing
// that needs running.
bool Decode(ReadState& state,
            Surface* into,
            CSize* size,
            std::vector<png_bytep>& rows,
            const char** why) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (png == nullptr) {
        *why = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *why = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (into != nullptr)
            into->Destroy();
        *why = state.failure[0] != '\0' ? state.failure : "not a PNG picture";
        return false;
    }
    png_set_read_fn(png, &state, OnRead);
    // Limits first: libpng refuses a larger header and any chunk past the cap itself.
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, 64);
    // Only the chunks a picture needs are read; text, profiles and the unknown are skipped.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    static const png_byte kSkipped[] = "zTXt\0iTXt\0tEXt\0iCCP\0sPLT\0eXIf\0";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped,
                                static_cast<int>(sizeof kSkipped / 5));

    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > static_cast<png_uint_32>(kMaxPngSide) ||
        h > static_cast<png_uint_32>(kMaxPngSide) ||
        static_cast<long long>(w) * h > kMaxPngPixels) {
        png_error(png, "picture too large");
    }
    if (into == nullptr) {
        png_destroy_read_struct(&png, &info, nullptr);
        *size = CSize(static_cast<int>(w), static_cast<int>(h));
        return true;
    }

    // Everything becomes 8-bit B, G, R, A bytes: cairo's ARGB32 word on this little-endian
    // platform.
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4)
        png_error(png, "unexpected pixel layout");

    if (!into->Create(static_cast<int>(w), static_cast<int>(h)))
        png_error(png, "out of memory");
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = reinterpret_cast<png_bytep>(into->Row(static_cast<int>(y)));
    png_read_image(png, rows.data());
    // The chunks after the pixels are never read: nothing there is needed.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// libpng gives straight alpha; the surfaces hold premultiplied pixels.
void PremultiplyAll(Surface& into) {
    for (int y = 0; y < into.Height(); ++y) {
        Pixel* row = into.Row(y);
        for (int x = 0; x < into.Width(); ++x) {
            const Pixel p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 255)
                continue;
            row[x] = Premultiply(Color{static_cast<BYTE>(a), static_cast<BYTE>(p >> 16),
                                       static_cast<BYTE>(p >> 8), static_cast<BYTE>(p)});
        }
    }
}

// Opens path for reading a picture: a regular file only. -1, with *why set, when it is not one.
int OpenPicture(const std::string& path, const char** why) {
    // Non-blocking, so that a FIFO named like a picture is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *why = "cannot open";
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = "not a regular file";
        return -1;
    }
    return fd;
}

// Reads the file at path through libpng: the whole picture into `into`, or (into null) its
// size only.
bool DecodeFile(const std::string& path, Surface* into, CSize* size, std::string* error) {
    const char* why = nullptr;
    bool done = false;
    if (const int fd = OpenPicture(path, &why); fd >= 0) {
        ReadState state;
        state.fd = fd;
        std::vector<png_bytep> rows;
        done = Decode(state, into, size, rows, &why);
        ::close(fd);
        // The message may point into the read state, so it is copied while the state lives.
        if (!done && error != nullptr)
            *error = std::string(why != nullptr ? why : "not a PNG picture") + ": " + path;
    } else if (error != nullptr) {
        *error = std::string(why) + ": " + path;
    }
    return done;
}

}  // namespace

bool DecodePngFile(const std::string& path, Surface& into, std::string* error) {
    into.Destroy();
    if (!DecodeFile(path, &into, nullptr, error)) {
        into.Destroy();
        return false;
    }
    PremultiplyAll(into);
    return true;
}

std::optional<CSize> ReadPngSize(const std::string& path, std::string* error) {
    CSize size;
    if (!DecodeFile(path, nullptr, &size, error))
        return std::nullopt;
    return size;
}

bool ReadPictureFile(const std::string& path, std::string& bytes, std::size_t limit) {
    bytes.clear();
    const char* why = nullptr;
    const int fd = OpenPicture(path, &why);
    if (fd < 0)
        return false;
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0 && st.st_size >= 0 &&
                static_cast<unsigned long long>(st.st_size) <= limit;
    if (read) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                read = false;  // an error, or the file shrank while read
                break;
            }
        }
    }
    ::close(fd);
    if (!read)
        bytes.clear();
    return read;
}

bool DecodePngMemory(const unsigned char* data,
                     std::size_t size,
                     Surface& into,
                     std::string* error) {
    into.Destroy();
    // The message may point into the read state, so it is copied while the state lives.
    std::string why = "no data";
    if (data != nullptr && size > 0) {
        ReadState state;
        state.data = data;
        state.size = size;
        std::vector<png_bytep> rows;
        const char* failure = nullptr;
        if (Decode(state, &into, nullptr, rows, &failure)) {
            PremultiplyAll(into);
            return true;
        }
        why = failure != nullptr ? failure : "not a PNG picture";
    }
    into.Destroy();
    if (error != nullptr)
        *error = why;
    return false;
}

}  // namespace platform
