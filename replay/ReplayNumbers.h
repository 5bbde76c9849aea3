#pragma once
// Strict number reading for replay files. A replay file is untrusted: a number that is missing,
// malformed or too large for its field is refused, never wrapped.

#include <cstdint>
#include <optional>
#include <string_view>

// Unsigned decimal of digits only (no sign, no blanks), at most max.
std::optional<std::uint32_t> ParseReplayUnsigned(std::string_view text, std::uint32_t max);

// The first run of digits anywhere in the text, as Pass and Rank data hold it. No digits gives
// 0. A run preceded by '-' or above max is refused.
std::optional<std::uint32_t> ParseFirstNumber(std::string_view text, std::uint32_t max);
