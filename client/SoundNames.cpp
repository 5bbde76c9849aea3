/*
 * Turns game events into names of sounds without playing anything. OutCardSoundCalls maps a play's
 * card type to sound ids, and GameSoundFiles maps one id and its context to file names. Both are
 * free of state, and the random draw is passed in, so the same input gives the same result.
 */
#include "client/SoundNames.h"

#include "platform/frame/UserData.h"

namespace {

// "<word>_<letter>.mp3"
std::string Spoken(const char* word, char speaker) {
    // Wrapping word in a std::string first makes each + append text; adding '_' directly to the
    // pointer would move the pointer instead.
    return std::string(word) + '_' + speaker + ".mp3";
}

// "<word>_<n>_<letter>.mp3"
std::string SpokenNumbered(const char* word, int n, char speaker) {
    return std::string(word) + '_' + std::to_string(n) + '_' + speaker + ".mp3";
}

// "<word>.mp3"
std::string Plain(const char* word) {
    return std::string(word) + ".mp3";
}

// A face outside the call-outs names no file, so a bad card from the table plays nothing.
std::string FaceCallOut(const char* word, int face, char speaker) {
    // Both limits are playable: 1 and 15 give names, while 0 and 16 give an empty one.
    if (face < kFirstSoundFace || face > kLastSoundFace) {
        return {};
    }
    return SpokenNumbered(word, face, speaker);
}

}  // namespace

SoundFiles GameSoundFiles(DWORD soundId, const SoundContext& context) {
    const char l = context.speaker;
    switch (soundId) {
        case SOUND_OVERCARD:
            return {SpokenNumbered("overcard", 0, l), {}, {}};
        case SOUND_PASS:
            // The remainder picks one of three recordings: a draw of 7 gives pass_1_b.mp3 for
            // speaker 'b'.
            return {SpokenNumbered("pass", static_cast<int>(context.draw % 3), l), {}, {}};
        case SOUND_SINGLE:
            return {FaceCallOut("single", context.face, l), {}, {}};
        case SOUND_DOUBLE:
            return {FaceCallOut("double", context.face, l), {}, {}};
        case SOUND_TRIPLE:
            return {Spoken("triple", l), {}, {}};
        case SOUND_TRIPLE_PLUS2:
            return {SpokenNumbered("tripleplus2", 0, l), {}, {}};
        case SOUND_TRIPLE_LINK:
            return {Spoken("triplelink", l), {}, {}};
        case SOUND_SINGLE_LINK:
            return {Spoken("singlelink", l), {}, {}};
        case SOUND_DOUBLE_LINK:
            return {SpokenNumbered("doublelink", 0, l), {}, {}};
        case SOUND_QUARTE:
            // The effect names no speaker; the voice is a separate id in `first`, to be played
            // ahead of it.
            return {{}, Plain("quarte"), SOUND_QUARTE_VOICE};
        case SOUND_QUARTE_VOICE:
            return {Spoken(context.aceKingQueen ? "quartemax" : "quarte", l), {}, {}};
        case SOUND_BOMB:
            // Five cards give bomb.mp3 alone. Six give missile.mp3, preceded by
            // SOUND_MISSILE_VOICE, which resolves to missile_0_b.mp3 for speaker 'b'.
            if (context.tableCardCount < kMissileCardCount) {
                return {{}, Plain("bomb"), {}};
            }
            return {{}, Plain("missile"), SOUND_MISSILE_VOICE};
        case SOUND_MISSILE:
            return {Plain("missile"), {}, {}};
        case SOUND_MISSILE_VOICE:
            return {SpokenNumbered("missile", 0, l), {}, {}};
        case SOUND_PLANE:
            return {{}, Plain("plane"), {}};
        case SOUND_KING_BOMB:
            return {{}, Plain("kingbomb"), {}};
        case SOUND_READY:
            return {SpokenNumbered("ready", static_cast<int>(context.draw % 2), l), {}, {}};
        case SOUND_DISPATCH_CARD:
            return {Plain("set_dispatchcard"), {}, {}};
        case SOUND_WIN:
            return {Plain("set_win"), {}, {}};
        case SOUND_LOSE:
            return {Plain("set_lose"), {}, {}};
        case SOUND_WARN:
            return {Plain("set_warn"), {}, {}};
        case SOUND_RANK:
            return {Plain("set_rank"), {}, {}};
        case SOUND_GAME_START:
            return {Plain("set_gamestart"), {}, {}};
        default:
            // An unknown id gives two empty names and no preceding sound, so nothing plays.
            return {};
    }
}

char SpeakerLetter(const tagUserData* user) {
    // The null test comes first, so a missing record never has its gender read.
    return user != nullptr && user->cbGender == 1 ? 'b' : 'g';
}

std::vector<SoundCall> OutCardSoundCalls(CardType previousType, CardType newType, unsigned draw) {
    const bool coin = (draw & 1U) != 0;
    // Only the lowest bit of the draw counts: repeating a type gives the overcard call on a draw
    // of 7 and the type's own call on 6. The comparison relies on enum order, so types from
    // CardType_Bomb upwards always keep their own sound.
    if (newType == previousType && coin && newType < CardType_Bomb) {
        return {{SOUND_OVERCARD, true}};
    }
    switch (newType) {
        case CardType_Single:
            return {{SOUND_SINGLE, true}};
        case CardType_Double:
            return {{SOUND_DOUBLE, true}};
        case CardType_Triple:
            return {{SOUND_TRIPLE, true}};
        case CardType_TriplePlus2:
            return {{SOUND_TRIPLE_PLUS2, true}};
        case CardType_SingleLink:
            return {{SOUND_SINGLE_LINK, true}};
        case CardType_DoubleLink:
            return {{SOUND_DOUBLE_LINK, true}};
        case CardType_TripleLink:
            // The only play with two calls: the voice goes with the chair, the plane effect
            // without one.
            return {{SOUND_TRIPLE_LINK, true}, {SOUND_PLANE, false}};
        case CardType_Bomb:
            return {{SOUND_BOMB, true}};
        case CardType_KingBomb:
            return {{SOUND_KING_BOMB, true}};
        case CardType_Quarte:
            return {{SOUND_QUARTE, true}};
        default:
            return {};
    }
}
