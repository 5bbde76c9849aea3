// The dialog's sounds through the recording audio back end: the call-out of each play, the
// gates, the random choices with a seeded generator, the music and the freeing of streams.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "client/GameClientDlg.h"
#include "client/SoundNames.h"
#include "tests/client/DialogHarness.h"

namespace {

using Access = GameClientDlgTestAccess;

// The tagged deck card of a card byte (the first copy, or the second with copy 1).
int Card(BYTE byte, int copy = 0) {
    for (int id = 0; id < DeckCardCount; ++id) {
        // The short-circuit lets copy count down only on a matching entry, so with copy 1 the
        // first match is passed over and the second one returned.
        if (DeckCardTable[id] == byte && copy-- == 0)
            return MakeTaggedCard(id);
    }
    return 0;
}

// A repeated byte asks for the next copy of that card, so the list never names one physical card
// twice. In the six-card bomb 06 16 26 36 06 16, the last two bytes find one earlier equal each
// and become copy 1.
CCardList Cards(std::initializer_list<BYTE> bytes) {
    CCardList list;
    std::vector<BYTE> seen;
    for (BYTE byte : bytes) {
        int copy = 0;
        for (BYTE earlier : seen)
            copy += earlier == byte ? 1 : 0;
        seen.push_back(byte);
        list.push_back(Card(byte, copy));
    }
    return list;
}

class GameClientDlgSoundTest : public ::testing::Test {
protected:
    // The order matters at the end: the generator is seeded before any test draws from it, and
    // m_seen is taken last so that sounds played while the dialog opened are not counted as the
    // test's own.
    void SetUp() override {
        ASSERT_TRUE(t.opened);
        // Chair 3 speaks with the "b" voices.
        t.frame.SeatUser(platform::MakeUser(13, 3, "player3", {}, 1), 3);
        // The three flags are voices, effects and music, as the gate and music tests below show;
        // music starts switched off.
        Access::SetSoundOptions(*t.dialog, true, true, false);
        // Tests that predict a random choice run their own std::minstd_rand from the same seed 7,
        // so both sequences must start here together.
        t.dialog->SeedSoundRandom(7);
        m_seen = t.audio->Played().size();
    }

    // The file names played since the last call, without the sound folder.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        const std::vector<std::string>& played = t.audio->Played();
        // Where a path holds no slash, rfind gives npos and npos + 1 wraps to 0, which keeps the
        // whole name.
        for (std::size_t i = m_seen; i < played.size(); ++i)
            names.push_back(played[i].substr(played[i].rfind('/') + 1));
        // Moving the mark makes each call report only its own stretch, so a sound left unread
        // would turn up in the next expectation.
        m_seen = played.size();
        return names;
    }

    // The table is filled first because PlayOutCardSound receives only the previous type and the
    // chair; the cards and the new type have to come from the table.
    void Play(CardType previous, CardType type, const CCardList& cards, WORD chair = 0) {
        Access::SetTable(*t.dialog, cards, type);
        t.dialog->PlayOutCardSound(previous, chair);
    }

    DialogHarness t;
    std::size_t m_seen = 0;
};

using Names = std::vector<std::string>;

TEST_F(GameClientDlgSoundTest, EachPlayCallsOutItsTypeAndFace) {
    struct Case {
        CardType type;
        CCardList cards;
        WORD chair;
        Names played;
    };
    // Names end in _g for chair 0 and _b for chair 3, and the number is the card's low four bits:
    // 0x4F gives 15, 0x1D gives 13. A voice is listed before its effect, as the comparison is
    // ordered. Four equal cards give the bomb effect alone, while six give the missile voice and
    // effect.
    const Case cases[] = {
        {CardType_Single, Cards({0x01}), 0, {"single_1_g.mp3"}},
        {CardType_Single, Cards({0x4F}), 3, {"single_15_b.mp3"}},
        {CardType_Double, Cards({0x1D, 0x2D}), 3, {"double_13_b.mp3"}},
        // A wild pair is called out as the pair it stands for: the level's heart 2 with a 5.
        {CardType_Double, Cards({0x22, 0x05}), 0, {"double_5_g.mp3"}},
        {CardType_Triple, Cards({0x07, 0x17, 0x27}), 0, {"triple_g.mp3"}},
        {CardType_TriplePlus2, Cards({0x07, 0x17, 0x27, 0x03, 0x13}), 0, {"tripleplus2_0_g.mp3"}},
        {CardType_SingleLink, Cards({0x09, 0x18, 0x07, 0x36, 0x05}), 0, {"singlelink_g.mp3"}},
        {CardType_DoubleLink,
         Cards({0x09, 0x19, 0x08, 0x18, 0x07, 0x17}),
         0,
         {"doublelink_0_g.mp3"}},
        {CardType_TripleLink,
         Cards({0x09, 0x19, 0x29, 0x08, 0x18, 0x28}),
         3,
         {"triplelink_b.mp3", "plane.mp3"}},
        {CardType_Bomb, Cards({0x06, 0x16, 0x26, 0x36}), 0, {"bomb.mp3"}},
        {CardType_Bomb,
         Cards({0x06, 0x16, 0x26, 0x36, 0x06, 0x16}),
         3,
         {"missile_0_b.mp3", "missile.mp3"}},
        {CardType_KingBomb, Cards({0x4F, 0x4F, 0x4E, 0x4E}), 0, {"kingbomb.mp3"}},
        {CardType_Quarte, Cards({0x39, 0x38, 0x37, 0x36, 0x35}), 0, {"quarte_g.mp3", "quarte.mp3"}},
        {CardType_Quarte,
         Cards({0x31, 0x3D, 0x3C, 0x3B, 0x3A}),
         3,
         {"quartemax_b.mp3", "quarte.mp3"}},
        {CardType_TriplePlus1, Cards({0x07, 0x17, 0x27, 0x03}), 0, {}},
    };
    for (const Case& c : cases) {
        // After an empty table no draw turns a play into the overcard call-out.
        Play(CardType_Invalid, c.type, c.cards, c.chair);
        EXPECT_EQ(Played(), c.played) << "type " << c.type;
    }
}

TEST_F(GameClientDlgSoundTest, BeatingTheSameTypeIsAnOvercardOnOddDraws) {
    // This generator mirrors the dialog's, one draw per play. Seed 7 first yields 7 * 48271 =
    // 337897, which is odd, so play 0 is an overcard; the next value, 1278240558, is even, so play
    // 1 names the pair. An extra draw in the dialog would put the two out of step.
    std::minstd_rand draws(7);
    int overcards = 0;
    for (int i = 0; i < 20; ++i) {
        const bool odd = (draws() & 1U) != 0;
        Play(CardType_Double, CardType_Double, Cards({0x1D, 0x2D}), 0);
        EXPECT_EQ(Played(), odd ? Names{"overcard_0_g.mp3"} : Names{"double_13_g.mp3"}) << i;
        overcards += odd ? 1 : 0;
    }
    // Both bounds together prove that each branch was taken at least once in the 20 plays.
    EXPECT_GT(overcards, 0);
    EXPECT_LT(overcards, 20);
    // A bomb on a bomb is never an overcard.
    for (int i = 0; i < 6; ++i) {
        // Repeated because a single plain call-out could also come from an even draw.
        Play(CardType_Bomb, CardType_Bomb, Cards({0x06, 0x16, 0x26, 0x36}), 0);
        EXPECT_EQ(Played(), Names{"bomb.mp3"});
    }
}

TEST_F(GameClientDlgSoundTest, VoiceAndEffectOptionsGateTheirParts) {
    const CCardList flush = Cards({0x39, 0x38, 0x37, 0x36, 0x35});
    // With voices off, the flush and the plane lose their spoken part and keep the effect.
    // SOUND_WIN falls silent too, so it follows the voice option, not the effect option.
    Access::SetSoundOptions(*t.dialog, false, true, false);
    Play(CardType_Invalid, CardType_Quarte, flush);
    EXPECT_EQ(Played(), Names{"quarte.mp3"});
    Play(CardType_Invalid, CardType_TripleLink, Cards({0x09, 0x19, 0x29, 0x08, 0x18, 0x28}));
    EXPECT_EQ(Played(), Names{"plane.mp3"});
    t.dialog->PlayGameSound(SOUND_WIN, 0);
    EXPECT_EQ(Played(), Names{});

    // The straight flush's call-out is asked for by its effect part, so it needs both.
    Access::SetSoundOptions(*t.dialog, true, false, false);
    Play(CardType_Invalid, CardType_Quarte, flush);
    EXPECT_EQ(Played(), Names{});
    Play(CardType_Invalid, CardType_Single, Cards({0x01}));
    EXPECT_EQ(Played(), Names{"single_1_g.mp3"});
    t.dialog->PlayGameSound(SOUND_WIN, 0);
    t.dialog->PlayGameSound(SOUND_DISPATCH_CARD);
    EXPECT_EQ(Played(), (Names{"set_win.mp3", "set_dispatchcard.mp3"}));
}

TEST_F(GameClientDlgSoundTest, PassAndReadyChooseTheirCallOutFromTheSeededDraws) {
    // The draws must be taken in the order of the dialog's calls, since pass and ready share one
    // sequence. In round 0, 337897 % 3 = 1 gives pass_1 and 1278240558 % 2 = 0 gives ready_0.
    std::minstd_rand draws(7);
    for (int i = 0; i < 6; ++i) {
        const unsigned pass = draws() % 3;
        t.dialog->PlayGameSound(SOUND_PASS, 3);
        const unsigned ready = draws() % 2;
        t.dialog->PlayGameSound(SOUND_READY, 0);
        EXPECT_EQ(Played(), (Names{"pass_" + std::to_string(pass) + "_b.mp3",
                                   "ready_" + std::to_string(ready) + "_g.mp3"}));
    }
}

TEST_F(GameClientDlgSoundTest, FinishedSoundsAreFreed) {
    platform::AudioStream first = 0;
    for (int i = 0; i < 200; ++i) {
        t.dialog->PlayGameSound(SOUND_WARN, 0);
        // Read right after the play, while the newest sound is still the one just asked for; it is
        // then ended by hand, as the recording back end has to be told that a stream is finished.
        const platform::AudioStream stream = Access::LastSound(*t.dialog);
        ASSERT_NE(stream, 0u);
        if (i == 0)
            first = stream;
        t.audio->Finish(stream);
    }
    EXPECT_EQ(t.audio->Find(first), nullptr);
    // The bound is 2 rather than 0 because a finished stream need not be freed at once; what must
    // not happen is that the 200 streams pile up.
    EXPECT_LE(Access::LiveSounds(*t.dialog), 2u);
}

TEST_F(GameClientDlgSoundTest, MusicPlaysOnlyWhenOnAndStopped) {
    const platform::AudioStream music = t.dialog->GetBackMusic();
    ASSERT_NE(music, 0u);
    // The fixture left music off, so this call must leave the loaded stream silent.
    t.dialog->PlayBackMusic();
    EXPECT_FALSE(t.audio->IsPlaying(music));
    Access::SetSoundOptions(*t.dialog, true, true, true);
    t.dialog->PlayBackMusic();
    // The second call finds the music running and must not start it again, which is why plays
    // stays at 1 until StopBackMusic allows a second start.
    t.dialog->PlayBackMusic();
    EXPECT_TRUE(t.audio->IsPlaying(music));
    EXPECT_EQ(t.audio->Find(music)->plays, 1);
    t.dialog->StopBackMusic();
    EXPECT_FALSE(t.audio->IsPlaying(music));
    t.dialog->PlayBackMusic();
    EXPECT_EQ(t.audio->Find(music)->plays, 2);
}

// The sound device opens once the table's first frame is shown, and then only.
TEST(GameClientDlgSoundStartTest, TheDeviceAndTheMusicStartAfterTheFirstFrame) {
    // Music is switched on in the options text, before the dialog is built, because the start
    // under test happens without a call to PlayBackMusic. If the BGM entry were absent, find would
    // return npos and replace would throw.
    std::string options = kSandboxOptions;
    const std::string off = "<BGM Value=\"0\"/>";
    options.replace(options.find(off), off.size(), "<BGM Value=\"1\"/>");
    DialogHarness t(1, false, options, /*firstFrame=*/false);
    ASSERT_TRUE(t.opened);
    EXPECT_EQ(t.audio->InitCount(), 0);
    EXPECT_EQ(t.dialog->GetBackMusic(), 0u);
    // Painting alone must not open the device: the start is posted work and runs when the queue is
    // drained, so the count is checked on both sides of DrainPosted.
    t.host.PaintNow();
    EXPECT_EQ(t.audio->InitCount(), 0);
    t.host.DrainPosted();
    EXPECT_EQ(t.audio->InitCount(), 1);
    const platform::AudioStream music = t.dialog->GetBackMusic();
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(t.audio->IsPlaying(music));

    // A second full frame and drain must neither open the device again nor replace the music
    // stream.
    t.dialog->GetView().UpdateGameView();
    t.host.PaintNow();
    t.host.DrainPosted();
    EXPECT_EQ(t.audio->InitCount(), 1);
    EXPECT_EQ(t.dialog->GetBackMusic(), music);
}

// A sound asked for before that frame opens the device itself and is heard.
TEST(GameClientDlgSoundStartTest, ASoundBeforeTheFirstFrameStillPlays) {
    DialogHarness t(1, false, kSandboxOptions, /*firstFrame=*/false);
    ASSERT_TRUE(t.opened);
    Access::SetSoundOptions(*t.dialog, true, true, false);
    // No frame has been painted yet, so this request itself has to bring the device up.
    t.dialog->PlayGameSound(SOUND_WIN, 0);
    EXPECT_EQ(t.audio->InitCount(), 1);
    EXPECT_FALSE(t.audio->Played().empty());
    // The delayed start still comes with the first frame and must accept the device already open,
    // leaving the count at 1.
    t.host.PaintNow();
    t.host.DrainPosted();
    EXPECT_EQ(t.audio->InitCount(), 1);
}

}  // namespace
