/*
 * Checks that PNG decoding gives premultiplied pixels for several colour types and refuses
 * unusable input with a reason and an emptied surface. Ordinary pictures are written with libpng,
 * while the damaged or oversized ones are assembled chunk by chunk from the helpers below, so that
 * a header can promise more than the file holds. The file decoder and the memory decoder are held
 * to the same results and limits.
 */
#include "platform/graphics/PngFile.h"

#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/Color.h"
#include "platform/graphics/Surface.h"
#include "support/TempFolder.h"

using platform::DecodePngFile;
using platform::MakePixel;
using platform::Surface;

namespace {

// PNG stores its integers with the highest byte first: 258 becomes 00 00 01 02.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The checksum covers the type and the data but not the length, so it is run over the two in turn.
// The type must be exactly four characters, as the 4 here is fixed. With empty data, as for IEND,
// the second call leaves the checksum of the type unchanged.
std::string Chunk(const std::string& type, const std::string& data) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    return Be32(static_cast<std::uint32_t>(data.size())) + type + data +
           Be32(static_cast<std::uint32_t>(crc));
}

// Compresses a run of zero bytes in pieces of at most 1 MiB, so the 64 MiB run used below is never
// held in memory whole. For zero bytes the first pass already finishes the stream and still gives
// a valid, empty one.
std::string Deflated(std::size_t zeros) {
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<Bytef> in(1 << 20, 0), out(1 << 16);
    std::string result;
    for (std::size_t left = zeros;;) {
        const std::size_t n = std::min(left, in.size());
        left -= n;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        // A completely filled output buffer can mean that more output is pending, so deflate is
        // called again until it leaves room. By then it has taken all the input, and the next pass
        // may reset next_in.
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            rc = deflate(&z, flush);
            result.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
        if (rc == Z_STREAM_END)
            break;
    }
    deflateEnd(&z);
    return result;
}

// An 8-bit RGBA picture of w x h black transparent pixels, with `extra` chunks before the
// pixels; `rows` of them are in the file (all when negative).
std::string RgbaPng(std::uint32_t w,
                    std::uint32_t h,
                    const std::string& extra = {},
                    int rows = -1) {
    // After the size come bit depth 8, colour type 6 (RGBA) and zeros for compression, filter and
    // interlace. The explicit length 5 is needed because a plain literal would end at the first
    // zero byte.
    const std::string ihdr = Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::size_t stored = rows < 0 ? h : static_cast<std::size_t>(rows);
    // Each row is one filter byte and four bytes per pixel, so a 4 x 4 picture inflates to 4 * 17
    // = 68 bytes. Zeros throughout mean no filter and transparent black.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + extra +
           Chunk("IDAT", Deflated(stored * (w * 4 + 1))) + Chunk("IEND", "");
}

std::string Write(const TempFolder& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

long PeakKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // This is the highest resident size the process has reached so far, so it never falls when
    // memory is freed.
    return usage.ru_maxrss;
}

}  // namespace

// Colour types other than 8-bit RGB(A) come out as the same premultiplied pixels.
TEST(PngFileTest, DecodesGreyAndPalettePictures) {
    TempFolder dir;
    png_image grey{};
    grey.version = PNG_IMAGE_VERSION;
    grey.width = 2;
    grey.height = 1;
    grey.format = PNG_FORMAT_GA;
    // Pairs of grey and alpha. The second pixel is fully transparent, so premultiplying turns its
    // grey of 100 into 0.
    const png_byte greyPixels[] = {200, 255, 100, 0};
    ASSERT_TRUE(
        png_image_write_to_file(&grey, (dir / "grey.png").c_str(), 0, greyPixels, 0, nullptr));

    png_image palette{};
    palette.version = PNG_IMAGE_VERSION;
    palette.width = 2;
    palette.height = 1;
    palette.format = PNG_FORMAT_RGBA_COLORMAP;
    palette.colormap_entries = 2;
    const png_byte indexes[] = {0, 1};
    // Two RGBA entries, not premultiplied: red 255 at alpha 128 has to come out as red 128.
    const png_byte colours[] = {255, 0, 0, 128, 0, 0, 255, 255};
    ASSERT_TRUE(
        png_image_write_to_file(&palette, (dir / "palette.png").c_str(), 0, indexes, 0, colours));

    Surface s;
    ASSERT_TRUE(DecodePngFile(dir / "grey.png", s));
    EXPECT_EQ(s.At(0, 0), MakePixel(255, 200, 200, 200));
    EXPECT_EQ(s.At(1, 0), 0u);
    ASSERT_TRUE(DecodePngFile(dir / "palette.png", s));
    EXPECT_EQ(s.At(0, 0), MakePixel(128, 128, 0, 0));
    EXPECT_EQ(s.At(1, 0), MakePixel(255, 0, 0, 255));
}

// Files that must be refused at once: before any pixel is decoded, without waiting on a pipe,
// and without inflating what a chunk claims.
TEST(PngFileTest, HostileFilesAreRefusedBeforeDecoding) {
    TempFolder dir;
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    ::mkdir((dir / "folder.png").c_str(), 0755);
    // The chunks and their checksums are sound, but the pixel data ends after two of the four rows
    // the header promises.
    const std::string truncated = RgbaPng(4, 4, {}, 2);
    const std::pair<const char*, std::string> cases[] = {
        {"23000 x 23000", Write(dir, "huge.png", RgbaPng(23000, 23000, {}, 8))},
        {"more pixels than the cap", Write(dir, "wide.png", RgbaPng(8192, 4096, {}, 8))},
        {"truncated pixels", Write(dir, "cut.png", truncated)},
        {"no PNG", Write(dir, "text.png", "hello")},
        {"a FIFO", dir / "pipe.png"},
        {"a folder", dir / "folder.png"},
        {"a device", "/dev/zero"},
        {"missing", dir / "missing.png"},
    };
    for (const auto& [what, path] : cases) {
        // Starting from a 3 x 3 surface shows that a refusal empties the output instead of leaving
        // old pixels in it.
        Surface s(3, 3);
        std::string why;
        EXPECT_FALSE(DecodePngFile(path, s, &why)) << what;
        EXPECT_TRUE(s.IsNull()) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

TEST(PngFileTest, ACompressedTextBombIsNeverInflated) {
    TempFolder dir;
    // A zTXt chunk that inflates to 64 MiB ahead of a valid 2 x 2 picture.
    const std::string bomb = Chunk("zTXt", std::string("Comment\0\0", 9) + Deflated(64u << 20));
    const std::string path = Write(dir, "bomb.png", RgbaPng(2, 2, bomb));
    // Taken after the bomb is built, so the memory used for building it is already part of the
    // peak. Inflating 64 MiB into memory would go well past the 16 MiB allowed.
    const long before = PeakKiB();
    Surface s;
    EXPECT_TRUE(DecodePngFile(path, s));
    EXPECT_EQ(s.Width(), 2);
    EXPECT_LT(PeakKiB() - before, 16 * 1024) << "peak memory grew by KiB";
}

// Bytes in memory decode as the same file does, under the same limits.
TEST(PngFileTest, MemoryDecodesAsTheFileAndRefusesWhatTheFileRefuses) {
    TempFolder dir;
    png_image rgba{};
    rgba.version = PNG_IMAGE_VERSION;
    rgba.width = 2;
    rgba.height = 1;
    rgba.format = PNG_FORMAT_RGBA;
    const png_byte pixels[] = {255, 0, 0, 128, 0, 0, 255, 255};
    const std::string path = dir / "two.png";
    ASSERT_TRUE(png_image_write_to_file(&rgba, path.c_str(), 0, pixels, 0, nullptr));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    Surface fromFile, fromMemory;
    ASSERT_TRUE(DecodePngFile(path, fromFile));
    ASSERT_TRUE(platform::DecodePngMemory(data, bytes.size(), fromMemory));
    ASSERT_EQ(fromMemory.Width(), 2);
    EXPECT_EQ(fromMemory.At(0, 0), fromFile.At(0, 0));
    EXPECT_EQ(fromMemory.At(1, 0), fromFile.At(1, 0));

    const std::string huge = RgbaPng(23000, 23000, {}, 8);
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"23000 x 23000", huge},
        {"no PNG", "hello"},
        {"nothing", ""},
    };
    for (const auto& [what, hostile] : cases) {
        Surface s(3, 3);
        std::string why;
        EXPECT_FALSE(platform::DecodePngMemory(
            reinterpret_cast<const unsigned char*>(hostile.data()), hostile.size(), s, &why))
            << what;
        EXPECT_TRUE(s.IsNull()) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
    // A null pointer is refused even when the length claims there are bytes.
    EXPECT_FALSE(platform::DecodePngMemory(nullptr, 10, fromMemory));
}
