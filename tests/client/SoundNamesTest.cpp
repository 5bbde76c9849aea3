/*
 * Checks the rules that turn a card play into sound ids and a sound id into file names.
 * OutCardSoundCalls picks the ids from the previous and next card types and a random draw;
 * GameSoundFiles then maps an id and its SoundContext to a voice file, an effect file and possibly
 * another sound to play first. SpeakerLetter supplies the letter that ends many voice names.
 * Random numbers are passed in as plain values, so each result is repeatable.
 */
#include "client/SoundNames.h"

#include <gtest/gtest.h>

#include "platform/frame/UserData.h"

namespace {

// The remaining context fields keep their defaults, so a case shows only what it depends on.
SoundContext Speaker(char letter) {
    SoundContext context;
    context.speaker = letter;
    return context;
}

TEST(SoundNamesTest, EachSoundIdNamesItsVoiceAndEffectFiles) {
    struct Case {
        DWORD id;
        SoundContext context;
        const char* voice;
        const char* effect;
    };
    // Faces 1 and 15 are the two ends of the range that has call-outs.
    SoundContext face1 = Speaker('b');
    face1.face = 1;
    SoundContext face15 = Speaker('g');
    face15.face = 15;
    // This flag switches the straight flush voice from quarte to quartemax.
    SoundContext akq = Speaker('b');
    akq.aceKingQueen = true;
    // Five and six cards stand on either side of the limit at which a bomb changes its effect from
    // bomb.mp3 to missile.mp3.
    SoundContext five = Speaker('g');
    five.tableCardCount = 5;
    SoundContext six = Speaker('g');
    six.tableCardCount = 6;
    // One draw serves both random call-outs: 5 % 3 = 2 picks pass_2 and 5 % 2 = 1 picks ready_1.
    SoundContext draw5 = Speaker('b');
    draw5.draw = 5;
    // An empty string means that no file is played in that role. The ids 16, 17 and 25 name
    // neither file, so an unassigned id stays silent.
    const Case cases[] = {
        {SOUND_OVERCARD, Speaker('g'), "overcard_0_g.mp3", ""},
        {SOUND_PASS, draw5, "pass_2_b.mp3", ""},
        {SOUND_SINGLE, face1, "single_1_b.mp3", ""},
        {SOUND_DOUBLE, face15, "double_15_g.mp3", ""},
        {SOUND_TRIPLE, Speaker('b'), "triple_b.mp3", ""},
        {SOUND_TRIPLE_PLUS2, Speaker('g'), "tripleplus2_0_g.mp3", ""},
        {SOUND_TRIPLE_LINK, Speaker('b'), "triplelink_b.mp3", ""},
        {SOUND_SINGLE_LINK, Speaker('g'), "singlelink_g.mp3", ""},
        {SOUND_DOUBLE_LINK, Speaker('b'), "doublelink_0_b.mp3", ""},
        {SOUND_QUARTE, Speaker('b'), "", "quarte.mp3"},
        {SOUND_QUARTE_VOICE, Speaker('g'), "quarte_g.mp3", ""},
        {SOUND_QUARTE_VOICE, akq, "quartemax_b.mp3", ""},
        {SOUND_BOMB, five, "", "bomb.mp3"},
        {SOUND_BOMB, six, "", "missile.mp3"},
        {SOUND_MISSILE, Speaker('g'), "missile.mp3", ""},
        {SOUND_MISSILE_VOICE, Speaker('b'), "missile_0_b.mp3", ""},
        {SOUND_PLANE, Speaker('b'), "", "plane.mp3"},
        {SOUND_KING_BOMB, Speaker('b'), "", "kingbomb.mp3"},
        {16, Speaker('b'), "", ""},
        {17, Speaker('b'), "", ""},
        {SOUND_READY, draw5, "ready_1_b.mp3", ""},
        {SOUND_DISPATCH_CARD, Speaker('b'), "set_dispatchcard.mp3", ""},
        {SOUND_WIN, Speaker('b'), "set_win.mp3", ""},
        {SOUND_LOSE, Speaker('b'), "set_lose.mp3", ""},
        {SOUND_WARN, Speaker('b'), "set_warn.mp3", ""},
        {SOUND_RANK, Speaker('b'), "set_rank.mp3", ""},
        {SOUND_GAME_START, Speaker('b'), "set_gamestart.mp3", ""},
        {25, Speaker('b'), "", ""},
    };
    for (const Case& c : cases) {
        const SoundFiles files = GameSoundFiles(c.id, c.context);
        EXPECT_EQ(files.voice, c.voice) << "sound " << c.id;
        EXPECT_EQ(files.effect, c.effect) << "sound " << c.id;
    }
}

TEST(SoundNamesTest, StraightFlushAndMissilePlayTheirVoiceSoundFirst) {
    SoundContext six;
    six.tableCardCount = 6;
    // The voice belonging to an effect is a separate sound id, handed back in first for the caller
    // to play ahead of it.
    EXPECT_EQ(GameSoundFiles(SOUND_QUARTE, {}).first, SOUND_QUARTE_VOICE);
    EXPECT_EQ(GameSoundFiles(SOUND_BOMB, six).first, SOUND_MISSILE_VOICE);
    SoundContext four;
    four.tableCardCount = 4;
    // Four cards make a plain bomb, which has no voice to play ahead.
    EXPECT_FALSE(GameSoundFiles(SOUND_BOMB, four).first.has_value());
    // A voice sound names no further one, so following first ends after a single step.
    EXPECT_FALSE(GameSoundFiles(SOUND_MISSILE_VOICE, {}).first.has_value());
}

TEST(SoundNamesTest, FacesOutsideTheCallOutsNameNoFile) {
    // 0 and 16 lie just outside 1 to 15; the negative and the large value must also give an empty
    // name instead of a file that does not exist.
    for (int face : {0, 16, -1, 0x4E}) {
        SoundContext context;
        context.face = face;
        EXPECT_EQ(GameSoundFiles(SOUND_SINGLE, context).voice, "") << face;
        EXPECT_EQ(GameSoundFiles(SOUND_DOUBLE, context).voice, "") << face;
    }
}

TEST(SoundNamesTest, RandomDrawsChooseEveryPassAndReadyCallOut) {
    // Six draws are the shortest run that repeats both cycles evenly: each of the three pass files
    // comes up twice and each of the two ready files three times. The names end in g because that
    // is the default speaker.
    for (unsigned draw = 0; draw < 6; ++draw) {
        SoundContext context;
        context.draw = draw;
        EXPECT_EQ(GameSoundFiles(SOUND_PASS, context).voice,
                  "pass_" + std::to_string(draw % 3) + "_g.mp3");
        EXPECT_EQ(GameSoundFiles(SOUND_READY, context).voice,
                  "ready_" + std::to_string(draw % 2) + "_g.mp3");
    }
}

TEST(SoundNamesTest, SpeakerIsBOnlyForGenderOne) {
    tagUserData user;
    // A missing user still needs a letter, and gets the same one as any gender other than 1.
    EXPECT_EQ(SpeakerLetter(nullptr), 'g');
    user.cbGender = 0;
    EXPECT_EQ(SpeakerLetter(&user), 'g');
    user.cbGender = 1;
    EXPECT_EQ(SpeakerLetter(&user), 'b');
    user.cbGender = 2;
    EXPECT_EQ(SpeakerLetter(&user), 'g');
}

TEST(SoundNamesTest, PlayCallOutByTypeAndOvercardCoin) {
    struct Case {
        CardType previous;
        CardType next;
        unsigned draw;
        std::vector<DWORD> ids;
        std::vector<bool> withChair;
    };
    // The overcard needs three things at once: the same type as before, a type below the bombs,
    // and an odd draw. A triple link is the one case with two calls, the voice with the chair and
    // the plane effect without it. Types that have no call-out give an empty list.
    const Case cases[] = {
        // The same type below the bombs with an odd draw is an overcard; an even draw is not.
        {CardType_Double, CardType_Double, 1, {SOUND_OVERCARD}, {true}},
        {CardType_Double, CardType_Double, 2, {SOUND_DOUBLE}, {true}},
        // A new lead (the table was empty) never gives the overcard.
        {CardType_Invalid, CardType_Single, 1, {SOUND_SINGLE}, {true}},
        // Bombs never give the overcard.
        {CardType_Bomb, CardType_Bomb, 1, {SOUND_BOMB}, {true}},
        {CardType_Quarte, CardType_Quarte, 3, {SOUND_QUARTE}, {true}},
        {CardType_Single, CardType_Triple, 1, {SOUND_TRIPLE}, {true}},
        {CardType_Single, CardType_TriplePlus2, 1, {SOUND_TRIPLE_PLUS2}, {true}},
        {CardType_Single, CardType_SingleLink, 1, {SOUND_SINGLE_LINK}, {true}},
        {CardType_Single, CardType_DoubleLink, 1, {SOUND_DOUBLE_LINK}, {true}},
        {CardType_Single, CardType_TripleLink, 0, {SOUND_TRIPLE_LINK, SOUND_PLANE}, {true, false}},
        {CardType_Single, CardType_KingBomb, 0, {SOUND_KING_BOMB}, {true}},
        {CardType_Single, CardType_Wild, 0, {}, {}},
        {CardType_Single, CardType_TriplePlus1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<SoundCall> calls = OutCardSoundCalls(c.previous, c.next, c.draw);
        // The calls are split into two lists in call order, so comparing them also catches a
        // missing, extra or swapped sound.
        std::vector<DWORD> ids;
        std::vector<bool> withChair;
        for (const SoundCall& call : calls) {
            ids.push_back(call.soundId);
            withChair.push_back(call.withChair);
        }
        EXPECT_EQ(ids, c.ids) << c.previous << " -> " << c.next << " draw " << c.draw;
        EXPECT_EQ(withChair, c.withChair) << c.previous << " -> " << c.next;
    }
}

}  // namespace
