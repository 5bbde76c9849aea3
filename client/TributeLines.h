#pragma once
// The chat lines of the playing scene that tell who paid tribute to whom and who returned it.
// At match tables players are named by number, elsewhere by nickname and name. A line is cut
// to the 127 bytes the chat took, at a character boundary.

#include <string>

// One side of a tribute: the game chair and the user's texts.
struct TributeParty {
    int chair = 0;
    std::string nickname;
    std::string name;
};

// Longest tribute line, in bytes.
constexpr std::size_t TributeLineMaxBytes = 127;

// "from" paid (returned false) or returned (returned true) the card named cardName to "to".
std::string FormatTributeLine(bool matchTable,
                              bool returned,
                              const TributeParty& from,
                              const TributeParty& to,
                              const std::string& cardName);
