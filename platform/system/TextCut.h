#pragma once
// Cutting UTF-8 text to a byte budget (fixed-size name fields, shortened names) without
// splitting a character.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest prefix of text of at most maxBytes bytes that does not end inside a UTF-8
// sequence. Bytes that are not UTF-8 count as one character each.
std::string CutAtCharBoundary(std::string_view text, std::size_t maxBytes);

}  // namespace platform
