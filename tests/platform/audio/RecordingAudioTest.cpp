#include "platform/audio/RecordingAudio.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingAudio;

TEST(RecordingAudioTest, RecordsStreamsOpenedAndPlayed) {
    RecordingAudio audio;
    ASSERT_TRUE(audio.Init());
    audio.AddMissingFile("sound/none.mp3");
    const auto bgm = audio.CreateStream("sound/bgm.mp3");
    const auto pass = audio.CreateStream("sound/pass_1_g.mp3");
    EXPECT_EQ(audio.CreateStream("sound/none.mp3"), 0u);
    ASSERT_NE(bgm, 0u);
    ASSERT_NE(pass, 0u);

    audio.SetLoop(bgm, true);
    audio.Play(bgm);
    audio.Play(pass);
    audio.Play(pass);
    // The missing file is listed too: an attempt to open counts, even though it returned 0.
    EXPECT_EQ(audio.Opened(),
              (std::vector<std::string>{"sound/bgm.mp3", "sound/pass_1_g.mp3", "sound/none.mp3"}));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"sound/bgm.mp3", "sound/pass_1_g.mp3",
                                                        "sound/pass_1_g.mp3"}));
    EXPECT_TRUE(audio.Find(bgm)->loop);
    EXPECT_EQ(audio.Find(pass)->plays, 2);

    audio.Finish(bgm);  // a looping stream goes on
    audio.Finish(pass);
    EXPECT_TRUE(audio.IsPlaying(bgm));
    EXPECT_FALSE(audio.IsPlaying(pass));

    audio.Shutdown();
    // Shutdown forgets the streams, so a handle kept from before finds nothing and cannot be
    // played.
    EXPECT_EQ(audio.Find(bgm), nullptr);
    EXPECT_FALSE(audio.Play(bgm));
}

TEST(RecordingAudioTest, WithoutDeviceNoStreamOpens) {
    RecordingAudio audio;
    audio.SetNoDevice(true);
    EXPECT_FALSE(audio.Init());
    EXPECT_EQ(audio.CreateStream("sound/bgm.mp3"), 0u);
    EXPECT_EQ(audio.Opened().size(), 1u);
}

}  // namespace
