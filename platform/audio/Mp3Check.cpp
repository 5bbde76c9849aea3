#include "platform/audio/Mp3Check.h"

#include <mpg123.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Reads the side information of a layer III frame bit by bit.
class BitReader {
public:
    BitReader(const unsigned char* data, std::size_t bytes) : m_data(data), m_bits(bytes * 8) {}

    bool Has(std::size_t bits) const { return m_pos + bits <= m_bits; }
    unsigned Take(unsigned bits) {
        unsigned value = 0;
        for (unsigned i = 0; i < bits; ++i, ++m_pos) {
            value = (value << 1) | ((m_data[m_pos / 8] >> (7 - m_pos % 8)) & 1U);
        }
        return value;
    }

private:
    const unsigned char* m_data;
    std::size_t m_bits;
    std::size_t m_pos = 0;
};

// The largest big_values a granule may hold: 576 spectral lines in pairs.
constexpr unsigned kMaxBigValues = 288;

// Why a layer III frame's side information is one no encoder writes; nothing when it is sound.
std::optional<std::string> CheckSideInfo(unsigned long header,
                                         const unsigned char* body,
                                         std::size_t bodyBytes) {
    const bool mpeg1 = ((header >> 19) & 3U) == 3U;
    const bool mono = ((header >> 6) & 3U) == 3U;
    const bool crc = ((header >> 16) & 1U) == 0U;
    const unsigned channels = mono ? 1 : 2;
    const unsigned granules = mpeg1 ? 2 : 1;
    const std::size_t sideBytes = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::size_t skip = crc ? 2 : 0;
    if (bodyBytes < skip + sideBytes) {
        return "a frame too short for its side information";
    }
    BitReader bits(body + skip, sideBytes);
    const unsigned mainDataBegin = bits.Take(mpeg1 ? 9 : 8);
    bits.Take(mpeg1 ? (mono ? 5 : 3) : (mono ? 1 : 2));  // private bits
    if (mpeg1) {
        bits.Take(4 * channels);  // scale factor selection
    }
    unsigned long neededBits = 0;
    for (unsigned gr = 0; gr < granules; ++gr) {
        for (unsigned ch = 0; ch < channels; ++ch) {
            neededBits += bits.Take(12);  // part2_3_length
            if (bits.Take(9) > kMaxBigValues) {
                return "a granule with more spectral values than a frame holds";
            }
            bits.Take(8);                 // global gain
            bits.Take(mpeg1 ? 4 : 9);     // scale factor compression
            if (bits.Take(1) != 0) {      // window switching
                if (bits.Take(2) == 0) {  // block type
                    return "a switched window with the normal block type";
                }
                bits.Take(1 + 2 * 5 + 3 * 3);
            } else {
                bits.Take(3 * 5 + 4 + 3);
            }
            bits.Take(mpeg1 ? 3 : 2);
        }
    }
    // The frame's audio data comes from its own main data and the reservoir before it.
    const unsigned long availableBits = (mainDataBegin + (bodyBytes - skip - sideBytes)) * 8UL;
    if (neededBits > availableBits) {
        return "audio data longer than the frame and its reservoir";
    }
    return std::nullopt;
}

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

}  // namespace

bool LooksLikeMpegAudio(const std::string& path) {
    if (path.size() >= 4) {
        std::string extension = path.substr(path.size() - 4);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".mp3")
            return true;
    }
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 3> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return false;
    }
    const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    const bool sync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || sync;
}

std::optional<std::string> CheckMp3File(const std::string& path) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });

    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) {
        return std::string("no MPEG decoder (") + mpg123_plain_strerror(error) + ")";
    }
    // Quiet: the walk's findings go into its result, never to stderr. No resync: a lost frame
    // sync ends the walk where it happened.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0.0);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        return std::string("not MPEG audio (") + mpg123_strerror(handle.get()) + ")";
    }
    off_t fileBytes = 0;
    {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        fileBytes = static_cast<off_t>(in.tellg());
    }
    long frames = 0;
    for (;;) {
        const int result = mpg123_framebyframe_next(handle.get());
        if (result == MPG123_DONE) {
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            const off_t at = mpg123_tell_stream(handle.get());
            if (frames > 0 && at >= 0 && fileBytes - at < kMp3TailSlack) {
                break;  // junk after the last frame
            }
            return "frame sync lost after frame " + std::to_string(frames) + " (" +
                   mpg123_strerror(handle.get()) + ")";
        }
        unsigned long header = 0;
        unsigned char* body = nullptr;
        std::size_t bodyBytes = 0;
        if (mpg123_framedata(handle.get(), &header, &body, &bodyBytes) != MPG123_OK ||
            body == nullptr) {
            continue;  // the format notice before the first frame
        }
        ++frames;
        if (((header >> 17) & 3U) == 1U) {  // layer III
            if (auto why = CheckSideInfo(header, body, bodyBytes)) {
                return "frame " + std::to_string(frames) + ": " + *why;
            }
        }
    }
    if (frames == 0) {
        return std::string("no audio frame");
    }
    return std::nullopt;
}

}  // namespace platform
