// Every sound the game can name is in the built sound folder, decodes, is short and has a sane
// level.

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "client/SoundNames.h"
#include "platform/audio/SdlAudio.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

std::string SoundFolder() {
    return platform::JoinPath(MORVELT_RESOURCE_DIR, "sound");
}

// Every file name GameSoundFiles can give, over every input that changes a name.
std::set<std::string> EveryNamedSound() {
    // The set drops repeats, so the loops may visit 31 * 2 * 17 * 2 * 4 * 6 = 50592 contexts and
    // still leave one entry per file. The music is put in by hand because no call below gives it a
    // place of its own.
    std::set<std::string> names{kBackMusicFile};
    for (DWORD id = 0; id <= 30; ++id) {
        for (char speaker : {'b', 'g'}) {
            for (int face = 0; face <= 16; ++face) {
                for (bool akq : {false, true}) {
                    for (int count : {4, 5, 6, 8}) {
                        for (unsigned draw = 0; draw < 6; ++draw) {
                            SoundContext context{speaker, face, akq, count, draw};
                            const SoundFiles files = GameSoundFiles(id, context);
                            for (const std::string& name : {files.voice, files.effect}) {
                                // An empty name stands for no sound on that side. If it were kept
                                // it would add one to the count and then be looked up as a file.
                                if (!name.empty()) {
                                    names.insert(name);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return names;
}

// Opens the mixer on SDL's dummy driver, which needs no sound card.
class SoundFilesTest : public ::testing::Test {
protected:
    // Runs once before the first test of this suite, so both tests below share one open mixer.
    static void SetUpTestSuite() {
        // SDL reads the variable when the audio subsystem starts, so it has to be set before the
        // next line; the 1 overwrites a value from the caller's environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024), 0) << Mix_GetError();
    }
    // Takes things down in the reverse order of the setup: the device first, the decoders next,
    // SDL's audio last.
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundFilesTest, TheGameNamesEveryCallOutEffectAndTheMusic) {
    // 84 call-outs of both voices, 4 ready call-outs, 6 table events, 5 effects and the music.
    EXPECT_EQ(EveryNamedSound().size(), 100U);
}

TEST_F(SoundFilesTest, EveryNamedSoundDecodesShortAndAtASaneLevel) {
    int opened = 0;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Zero would mean that no device is open. The rate and channel count reported here, not the
    // constants asked for, are used for the lengths below.
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
    for (const std::string& name : EveryNamedSound()) {
        const std::string path = platform::JoinPath(SoundFolder(), name);
        ASSERT_TRUE(platform::FileExists(path)) << path;
        // The loader decodes the whole file and converts it to the format of the open device,
        // which is why the buffer can be read as 16-bit samples after the format check above.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // Counts the samples of all channels together, hence the division by rate times channels
        // below: at 44100 Hz stereo, 176400 bytes are 88200 samples, or 1 second.
        const std::size_t count = chunk->alen / sizeof(Sint16);
        int peak = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The sample is widened to int first, so that -32768 has a positive counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        const double seconds = static_cast<double>(count) / (frequency * channels);
        // The floor of 1 keeps the logarithm defined for silence, which comes out near -90 dB and
        // fails the lower limit.
        const double peakDb = 20.0 * std::log10(std::max(peak, 1) / 32768.0);
        if (name != kBackMusicFile) {
            EXPECT_LT(seconds, 2.0) << name;
        } else {
            EXPECT_GT(seconds, 4.0) << name;
        }
        EXPECT_GT(seconds, 0.1) << name;
        // The two limits let through peaks from about 8231 to about 29204 out of 32768.
        EXPECT_GE(peakDb, -12.0) << name;
        EXPECT_LE(peakDb, -1.0) << name;
        Mix_FreeChunk(chunk);
        ++opened;
    }
    EXPECT_EQ(opened, 100);
}

TEST(SoundPlaybackTest, TwoSoundsPlayToTheirEndThroughTheAudioService) {
    // The dummy driver plays in real time, so only two short sounds are played.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.Init());
    for (const char* name : {"pass_1_b.mp3", "bomb.mp3"}) {
        const platform::AudioStream stream =
            audio.CreateStream(platform::JoinPath(SoundFolder(), name));
        ASSERT_NE(stream, 0U) << name;
        ASSERT_TRUE(audio.Play(stream)) << name;
        EXPECT_TRUE(audio.IsPlaying(stream)) << name;
        // A stream that does not finish makes the check below fail after five seconds instead of
        // hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio.IsPlaying(stream) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_FALSE(audio.IsPlaying(stream)) << name;
        audio.FreeStream(stream);
    }
    audio.Shutdown();
}

}  // namespace
