/*
 * Writes small MP3 files to the temporary directory and checks which ones the frame walk accepts
 * and which it refuses with a reason. The helpers build a file from 417-byte frames with a valid
 * header over a silent or random body, and can append noise. The name-and-content test that
 * decides whether a file is walked at all is checked separately. Most files are made on the spot,
 * and one comes from the source tree.
 */
#include "platform/audio/Mp3Check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono, no CRC: 417 bytes a frame.
constexpr unsigned char kHeader[] = {0xFF, 0xFB, 0x90, 0xC0};
// 144 * 128000 / 44100 is 417.96, cut to 417 because the header's padding bit is clear. The next
// header must stand exactly this far on.
constexpr std::size_t kFrameBytes = 417;

Bytes SilentFrame() {
    Bytes frame(kFrameBytes, 0);
    std::copy(std::begin(kHeader), std::end(kHeader), frame.begin());
    return frame;
}

// The standard fixes this generator's sequence, so one seed gives the same bytes on each run and a
// failure can be repeated.
Bytes Random(std::size_t n, unsigned seed) {
    std::minstd_rand random(seed);
    Bytes bytes(n);
    for (auto& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

Bytes Silent(int frames) {
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        const Bytes frame = SilentFrame();
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// Every header sound, every body noise: what the mixer played as two seconds of loud noise.
Bytes DamagedBodies(int frames) {
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        // Seeds start at 1: this generator treats a seed of 0 as 1, so starting at 0 would give
        // the first two frames the same body.
        Bytes frame = Random(kFrameBytes, static_cast<unsigned>(i + 1));
        std::copy(std::begin(kHeader), std::end(kHeader), frame.begin());
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

struct Case {
    const char* name;
    Bytes bytes;
    const char* refusal;  // nullptr: accepted
};

TEST(Mp3CheckTest, DamagedFramesAreRefusedAndSoundFilesPass) {
    // The junk tail of 300 bytes is shorter than one frame and passes, while 60000 bytes of noise
    // after five good frames count as lost sync. Three bytes are too few for even one four-byte
    // header.
    const std::vector<Case> cases = {
        {"silent", Silent(40), nullptr},
        {"junk_tail", Join(Silent(40), Random(300, 7)), nullptr},
        {"damaged_bodies", DamagedBodies(150), "frame "},
        {"sync_lost", Join(Silent(5), Random(60000, 5)), "frame sync lost after frame 5"},
        {"no_frame", Bytes{0xFF, 0xFB, 0x90}, "no audio frame"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(std::string("morvelt_mp3check_") + c.name + ".mp3", c.bytes);
        EXPECT_TRUE(platform::LooksLikeMpegAudio(path)) << c.name;
        const auto why = platform::CheckMp3File(path);
        if (c.refusal == nullptr) {
            EXPECT_FALSE(why.has_value()) << c.name << ": " << why.value_or("");
        } else {
            // This must end the test on failure, since the next check dereferences the optional.
            ASSERT_TRUE(why.has_value()) << c.name;
            EXPECT_NE(why->find(c.refusal), std::string::npos) << c.name << ": " << *why;
        }
        std::filesystem::remove(path);
    }
}

// A file from a real encoder (joint stereo, bit reservoir, an ID3v2 tag) passes whole.
TEST(Mp3CheckTest, AnEncodersFilePasses) {
    const std::string path = MORVELT_SOURCE_DIR "/tests/fixtures/audio/tone.mp3";
    ASSERT_TRUE(platform::LooksLikeMpegAudio(path));
    const auto why = platform::CheckMp3File(path);
    EXPECT_FALSE(why.has_value()) << why.value_or("");
}

TEST(Mp3CheckTest, OtherFormatsAreNotWalked) {
    const std::string wav = Write("morvelt_mp3check.wav", Bytes{'R', 'I', 'F', 'F', 0, 0});
    EXPECT_FALSE(platform::LooksLikeMpegAudio(wav));
    // The mixer takes a file named .mp3 for MPEG audio whatever it holds.
    const std::string named = Write("morvelt_mp3check.MP3", Bytes{'R', 'I', 'F', 'F', 0, 0});
    // The capital letters matter here: the extension is matched whatever its case.
    EXPECT_TRUE(platform::LooksLikeMpegAudio(named));
    std::filesystem::remove(named);
    std::filesystem::remove(wav);
}

}  // namespace
