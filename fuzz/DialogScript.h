#pragma once
// The fuzz input of the dialog targets, and the form the seed corpus is written in: a set-up
// byte, then records, each a WORD sub-command, a WORD size and that many bytes (fewer at the
// input's end). The first record is the scene (its sub-command's low byte is the game status)
// that opens the dialog's gate; every later one is a game message, except kAdvanceSub, whose size
// field is the milliseconds the clock moves on (its record carries no bytes).

#include <cstdint>
#include <vector>

#include "base/Integers.h"

namespace fuzz {

// The set-up byte: bits 0-1 the local chair, bit 2 the local user watches it.
inline constexpr BYTE kWatcherBit = 0x04;
inline constexpr WORD kAdvanceSub = 0xFFFF;
// Each clock step is cut to this, and the steps of one input together to kMaxInputMs, so that
// an input runs in a bounded time.
inline constexpr unsigned kMaxAdvanceMs = 5000;
inline constexpr unsigned kMaxInputMs = 20000;
// Records after this many are left unread.
inline constexpr int kMaxRecords = 64;

struct ScriptRecord {
    WORD sub = 0;
    std::vector<BYTE> bytes;  // the clock step's milliseconds for kAdvanceSub
};

// Writes a script in the input's form.
std::vector<std::uint8_t> EncodeScript(BYTE setup, const std::vector<ScriptRecord>& records);

// Plays an input against the dialog of its set-up; see the file comment.
void RunDialogScript(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
