/*
 * Checks how SoundPlayer opens, tracks and frees streams, using a recording audio device in place
 * of real output. Play starts a new stream for each sound and first frees those that have
 * finished, while OpenLoop returns a stopped stream that the player does not sweep. A stream of 0
 * stands for failure throughout.
 */
#include "client/SoundPlayer.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudio.h"

namespace client {
namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_audio.Init());
        m_player.SetFolder("/res/sound/");
    }

    platform::RecordingAudio m_audio;
    std::vector<std::string> m_log;
    // Declared last because it refers to the audio device and its callback writes to the log; it
    // is therefore destroyed first, while both still exist.
    SoundPlayer m_player{m_audio, [this](const std::string& line) { m_log.push_back(line); }};
};

TEST_F(SoundPlayerTest, EachSoundIsANewStreamPlayedFromTheSoundFolder) {
    const platform::AudioStream first = m_player.Play("bomb.mp3");
    const platform::AudioStream second = m_player.Play("bomb.mp3");
    ASSERT_NE(first, 0U);
    ASSERT_NE(second, 0U);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_audio.Played(),
              (std::vector<std::string>{"/res/sound/bomb.mp3", "/res/sound/bomb.mp3"}));
    EXPECT_TRUE(m_audio.IsPlaying(first));
    EXPECT_TRUE(m_audio.IsPlaying(second));
}

TEST_F(SoundPlayerTest, FinishedStreamsAreFreedBeforeTheNextSoundAndAtTheEnd) {
    const platform::AudioStream first = m_player.Play("pass_0_b.mp3");
    const platform::AudioStream second = m_player.Play("pass_1_b.mp3");
    m_audio.Finish(first);
    // This call does the clean-up: the finished first stream goes, leaving the second and the new
    // one.
    m_player.Play("pass_2_b.mp3");
    EXPECT_EQ(m_audio.Find(first), nullptr);
    EXPECT_NE(m_audio.Find(second), nullptr);
    EXPECT_EQ(m_player.LiveStreams(), 2U);
    // A long session keeps only what still plays.
    for (int i = 0; i < 1000; ++i) {
        m_audio.Finish(m_player.Play("set_warn.mp3"));
    }
    // Two earlier streams still play, and the last finished one waits for a next call: 2 + 1 = 3.
    EXPECT_LE(m_player.LiveStreams(), 3U);
    {
        // A separate device that outlives its player, so it can be asked about the stream after
        // the player is gone.
        platform::RecordingAudio audio;
        ASSERT_TRUE(audio.Init());
        platform::AudioStream kept = 0;
        {
            SoundPlayer player(audio, {});
            kept = player.Play("bomb.mp3");
        }
        EXPECT_EQ(audio.Find(kept), nullptr);
    }
}

TEST_F(SoundPlayerTest, AMissingFilePlaysNothingAndIsLoggedOnce) {
    m_audio.AddMissingFile("/res/sound/quarte.mp3");
    EXPECT_EQ(m_player.Play("quarte.mp3"), 0U);
    // The second failure is silent, so a sound requested often cannot flood the log.
    EXPECT_EQ(m_player.Play("quarte.mp3"), 0U);
    EXPECT_TRUE(m_audio.Played().empty());
    ASSERT_EQ(m_log.size(), 1U);
    EXPECT_NE(m_log[0].find("/res/sound/quarte.mp3"), std::string::npos);
}

TEST_F(SoundPlayerTest, WithoutADeviceNothingOpensAndNothingMoreIsLogged) {
    platform::RecordingAudio silent;
    silent.SetNoDevice(true);
    EXPECT_FALSE(silent.Init());
    SoundPlayer player(silent, [this](const std::string& line) { m_log.push_back(line); });
    EXPECT_EQ(player.Play("bomb.mp3"), 0U);
    EXPECT_EQ(player.OpenLoop("bgm.mp3"), 0U);
    // The player does not even try to open a file without a device, so no missing-file line
    // appears either.
    EXPECT_TRUE(silent.Opened().empty());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SoundPlayerTest, TheMusicOpensLoopingAndStopped) {
    const platform::AudioStream music = m_player.OpenLoop("bgm.mp3");
    ASSERT_NE(music, 0U);
    ASSERT_NE(m_audio.Find(music), nullptr);
    EXPECT_TRUE(m_audio.Find(music)->loop);
    // Starting the music is left to the caller.
    EXPECT_FALSE(m_audio.IsPlaying(music));
    // The music is not one of the fire-and-forget streams: finishing sounds never frees it.
    m_player.Play("bomb.mp3");
    EXPECT_NE(m_audio.Find(music), nullptr);
}

}  // namespace
}  // namespace client
