#pragma once
// The frame's record of a user at the table. Not a wire record: the frame fills it from the
// server's user record (docs/frame-protocol.md) and the replay viewer fills its own. Texts are
// UTF-8, zero-terminated and cut to their field (SetUserText), so a reader may treat each field
// as a C string.

#include <cstddef>
#include <string_view>

#include "platform/system/Types.h"

constexpr WORD INVALID_CHAIR = 0xFFFF;
constexpr WORD GAME_PLAYER = 4;  // chairs at a table

// Status byte of a user.
constexpr BYTE US_NULL = 0;
constexpr BYTE US_FREE = 1;
constexpr BYTE US_SIT = 2;
constexpr BYTE US_READY = 3;
constexpr BYTE US_LOOKON = 4;
constexpr BYTE US_PLAY = 5;
constexpr BYTE US_OFFLINE = 6;

constexpr std::size_t USER_TEXT_LEN = 32;

struct tagUserData {
    DWORD dwUserID = 0;
    char szName[USER_TEXT_LEN] = {};
    char szNickName[USER_TEXT_LEN] = {};
    char szDescribe[USER_TEXT_LEN] = {};  // the third line the view draws under the names
    BYTE cbGender = 0;                    // 1 selects the "b" voices
    WORD wChairID = INVALID_CHAIR;        // platform chair
    BYTE cbUserStatus = US_NULL;
};

namespace platform {

// Copies text into a fixed field, cut at a character boundary so that no UTF-8 sequence is
// split, and zero-terminated.
template <std::size_t N>
void SetUserText(char (&field)[N], std::string_view text) {
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n < text.size()) {
        // Step back over continuation bytes to the start of the cut character.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
            --n;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        field[i] = text[i];
    }
    for (std::size_t i = n; i < N; ++i) {
        field[i] = '\0';
    }
}

}  // namespace platform
