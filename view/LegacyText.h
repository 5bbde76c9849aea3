#pragma once
// Text lengths counted the way the table's name limits count them: one for an ASCII
// character, two for any other (a Chinese character took two bytes in the legacy encoding), so
// that a name keeps its visible length whatever its script. Cuts never split a character.

#include <string>
#include <string_view>

// The width of UTF-8 text: 1 per ASCII character, 2 per other character. A stray byte that
// starts no character counts 1.
int LegacyTextWidth(std::string_view text);

// The longest leading part of text whose width is at most maxWidth (none for maxWidth <= 0).
std::string LegacyTextPrefix(std::string_view text, int maxWidth);

// text when its width is at most limit, else its prefix of width keep followed by "..".
std::string LegacyShorten(std::string_view text, int limit, int keep);
