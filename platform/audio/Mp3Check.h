#pragma once
// A structural check of an MPEG audio file before the mixer plays it. The mixer's decoder plays
// a file whose frames are damaged as loud noise and writes a note to stderr for every frame it
// cannot use; this walk reads every frame header and each layer III frame's side information
// (nothing is decoded, a three-minute file takes a few milliseconds) and refuses the file at the
// first frame no encoder writes.

#include <optional>
#include <string>

namespace platform {

// Whether the mixer would take the file for MPEG audio: its name ends in .mp3 (in any case), or
// it starts as MPEG audio does (an ID3v2 tag or a frame sync word). Only such files are walked;
// other formats go to the mixer as they are.
bool LooksLikeMpegAudio(const std::string& path);

// Why the MPEG audio file at path cannot be played, or nothing when every frame is sound. Loss of
// the frame sync within the last kMp3TailSlack bytes is accepted (junk or a tag after the last
// frame).
std::optional<std::string> CheckMp3File(const std::string& path);

inline constexpr long kMp3TailSlack = 2048;

}  // namespace platform
