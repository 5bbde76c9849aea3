#pragma once
// Integers read the way the game's files expect: leading white space and one sign allowed,
// reading stops at the first character that is no digit, no number at all reads as 0. Values
// beyond the range of int saturate instead of wrapping.

#include <string_view>

namespace platform {

int AtoI(std::string_view text);

}  // namespace platform
