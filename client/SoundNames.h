#pragma once
// The file names of the game's sounds and the play call-out's choice of sound, as pure functions:
// the game dialog supplies the speaker, the card faces and the random draw, and plays what these
// name. Every name is relative to the sound folder.

#include <optional>
#include <string>
#include <vector>

#include "platform/system/Types.h"
#include "rules/CardType.h"

struct tagUserData;

// Sound ids of CGameClientDlg::PlayGameSound.
inline constexpr DWORD SOUND_OVERCARD = 0;
inline constexpr DWORD SOUND_PASS = 1;
inline constexpr DWORD SOUND_SINGLE = 2;
inline constexpr DWORD SOUND_DOUBLE = 3;
inline constexpr DWORD SOUND_TRIPLE = 4;
inline constexpr DWORD SOUND_TRIPLE_PLUS2 = 5;
inline constexpr DWORD SOUND_TRIPLE_LINK = 6;
inline constexpr DWORD SOUND_SINGLE_LINK = 7;
inline constexpr DWORD SOUND_DOUBLE_LINK = 8;
inline constexpr DWORD SOUND_QUARTE = 9;
inline constexpr DWORD SOUND_QUARTE_VOICE = 10;
inline constexpr DWORD SOUND_BOMB = 11;
inline constexpr DWORD SOUND_MISSILE = 12;
inline constexpr DWORD SOUND_MISSILE_VOICE = 13;
inline constexpr DWORD SOUND_PLANE = 14;
inline constexpr DWORD SOUND_KING_BOMB = 15;
inline constexpr DWORD SOUND_READY = 18;
inline constexpr DWORD SOUND_DISPATCH_CARD = 19;
inline constexpr DWORD SOUND_WIN = 20;
inline constexpr DWORD SOUND_LOSE = 21;
inline constexpr DWORD SOUND_WARN = 22;
inline constexpr DWORD SOUND_RANK = 23;
inline constexpr DWORD SOUND_GAME_START = 24;

// Faces of the call-outs of singles and pairs: 1 the ace to 13 the king, 14 and 15 the jokers.
inline constexpr int kFirstSoundFace = 1;
inline constexpr int kLastSoundFace = 15;
// A bomb of at least this many cards is a missile.
inline constexpr int kMissileCardCount = 6;

// What a sound id depends on besides its id.
struct SoundContext {
    char speaker = 'g';         // 'b' or 'g', from SpeakerLetter
    int face = 0;               // the first table card's face value (sounds 2 and 3)
    bool aceKingQueen = false;  // the first three table cards are A, K, Q (sound 10)
    int tableCardCount = 0;     // the cards on the table (sound 11)
    unsigned draw = 0;          // a random draw: pass_n uses draw % 3, ready_n draw % 2
};

// The two parts of one sound id. An empty name plays nothing; `first` is a sound id to play
// before this one, under its own gates.
struct SoundFiles {
    std::string voice;
    std::string effect;
    std::optional<DWORD> first;
};

SoundFiles GameSoundFiles(DWORD soundId, const SoundContext& context);

// "b" for a user record with gender 1; "g" for any other gender and for no record.
char SpeakerLetter(const tagUserData* user);

// The looping background music.
inline constexpr const char* kBackMusicFile = "bgm.mp3";

// One PlayGameSound call of the play call-out; a call without the chair gets no chair (0xFFFF).
struct SoundCall {
    DWORD soundId = 0;
    bool withChair = true;
};

// The sounds a play of newType makes after a table of previousType, given one random draw (an
// odd draw sets the coin of the overcard call-out).
std::vector<SoundCall> OutCardSoundCalls(CardType previousType, CardType newType, unsigned draw);
