/*
 * Runs the SDL audio layer under SDL's dummy driver, so no sound card is needed. Each test writes
 * its own short files to the temporary directory, opens streams on them and checks the playing
 * state, the memory used and the lines logged. The driver is picked through an environment
 * variable, which has to be set before Init.
 */
#include "platform/audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/Log.h"

namespace {

// A short MP3 made on the spot: MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono) whose side
// information is all zero, which decodes as silence.
std::string WriteSilentMp3(const std::string& name, int frames) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(path, std::ios::binary);
    // 417 bytes are one frame at this bit rate and sampling rate; after the four header bytes the
    // rest stays zero.
    std::vector<char> frame(417, 0);
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    for (int i = 0; i < frames; ++i) {
        out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
    }
    return path;
}

class SdlAudioTest : public ::testing::Test {
protected:
    // SDL reads this variable when its audio starts. Setting it before each test also undoes the
    // bad driver name that the last test leaves behind.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, OpensAndPlaysAnMp3UnderTheDummyDriver) {
    const std::string path = WriteSilentMp3("morvelt_audio_test.mp3", 80);
    const platform::LogCapture log;
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.Init()) << (log.Lines().empty() ? "" : log.Lines().front());

    const platform::AudioStream music = audio.CreateStream(path);
    // The same file is opened twice: each call gives a stream of its own, and below one is stopped
    // while the other plays on.
    const platform::AudioStream effect = audio.CreateStream(path);
    ASSERT_NE(music, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_NE(music, effect);
    EXPECT_TRUE(audio.SetLoop(music, true));

    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.Play(music));
    EXPECT_TRUE(audio.Play(effect));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));

    EXPECT_TRUE(audio.Stop(music));
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.Play(music));  // from the start again
    EXPECT_TRUE(audio.IsPlaying(music));

    // The effect is still playing here, so this also covers a shutdown in the middle of playback.
    audio.Shutdown();
    EXPECT_FALSE(audio.IsReady());
    EXPECT_FALSE(audio.IsPlaying(effect));
    EXPECT_FALSE(audio.Play(effect));
    std::filesystem::remove(path);
}

TEST_F(SdlAudioTest, MissingFilesAndUnknownStreamsAreHarmless) {
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.Init());
    EXPECT_EQ(audio.CreateStream("/nonexistent/bgm.mp3"), 0u);
    // Neither 0, the value of a failed open, nor a number that was never handed out may do
    // anything but return false. FreeStream has no result to check, so returning at all is its
    // test.
    EXPECT_FALSE(audio.Play(0));
    EXPECT_FALSE(audio.Play(12345));
    EXPECT_FALSE(audio.Stop(12345));
    EXPECT_FALSE(audio.IsPlaying(12345));
    audio.FreeStream(12345);
}

// On Linux ru_maxrss is the highest resident size so far, in KiB. It never falls, so a difference
// of two readings shows only growth beyond the earlier peak.
long PeakKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Three minutes of looping music are decoded as they play, not whole at the start (that would
// take some 30 MB), and a file that is no sound, or whose frames are damaged, is refused with one
// log line.
TEST_F(SdlAudioTest, MusicIsStreamedAndUndecodableFilesAreRefused) {
    // A frame holds 1152 samples, about 26 ms at 44.1 kHz, or 38.3 frames a second. 180 * 39 =
    // 7020 frames therefore last a little over three minutes.
    const std::string path = WriteSilentMp3("morvelt_audio_long.mp3", 180 * 39);
    const platform::LogCapture capture;
    // A reference, not a copy: lines logged later are seen through it.
    const std::vector<std::string>& log = capture.Lines();
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.Init());
    const long before = PeakKiB();
    const platform::AudioStream music = audio.CreateStream(path);
    ASSERT_NE(music, 0u);
    ASSERT_TRUE(audio.SetLoop(music, true));
    ASSERT_TRUE(audio.Play(music));
    // 200 ms of real time, during which the stream must keep playing while it is decoded bit by
    // bit.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(audio.IsPlaying(music));
    }
    // The limit is 12 MiB, well below what the whole decoded file would take.
    EXPECT_LT(PeakKiB() - before, 12 * 1024) << "KiB more at the peak";
    audio.FreeStream(music);
    EXPECT_TRUE(log.empty());

    // Random bytes, and sound headers over damaged frames: both refused, nothing on stderr.
    const std::string noise =
        (std::filesystem::temp_directory_path() / "morvelt_noise.mp3").string();
    const std::string damaged =
        (std::filesystem::temp_directory_path() / "morvelt_damaged.mp3").string();
    {
        // The inner block closes both files before the audio layer opens them; otherwise their
        // last bytes might still sit in the stream buffers.
        std::ofstream out(noise, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(static_cast<char>((i * 7919) % 251));
        std::ofstream bad(damaged, std::ios::binary);
        // 65536 bytes hold 157 whole frames of 417 bytes, each with a valid header at its start
        // and patterned bytes behind it.
        for (int i = 0; i < 4096 * 16; ++i)
            bad.put(static_cast<char>(i % 417 == 0   ? 0xFF
                                      : i % 417 == 1 ? 0xFB
                                      : i % 417 == 2 ? 0x90
                                      : i % 417 == 3 ? 0xC0
                                                     : (i * 7919) % 251));
    }
    // Decoder libraries may print complaints by themselves; capturing stderr shows that the
    // refusals appear in the log alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.CreateStream(noise), 0u);
    EXPECT_EQ(audio.CreateStream(damaged), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find(noise), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(damaged), std::string::npos) << log[1];
    std::filesystem::remove(damaged);
    std::filesystem::remove(noise);
    std::filesystem::remove(path);
}

TEST_F(SdlAudioTest, WithoutDeviceEveryCallIsSilentAndTheLogSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const platform::LogCapture log;
    platform::SdlAudio audio;
    EXPECT_FALSE(audio.Init());
    // The second attempt fails as well but adds no line to the log.
    EXPECT_FALSE(audio.Init());
    EXPECT_EQ(log.Lines().size(), 1u);
    const std::string path = WriteSilentMp3("morvelt_audio_nodev.mp3", 4);
    EXPECT_EQ(audio.CreateStream(path), 0u);
    EXPECT_FALSE(audio.Play(1));
    audio.Shutdown();
    std::filesystem::remove(path);
}

}  // namespace
