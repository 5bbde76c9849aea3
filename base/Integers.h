#pragma once
// The integer aliases the game code is written in, in one home below every layer: rules/ and
// platform/ both use them and may depend on nothing of ours, so they live here, header-only.

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONGLONG = std::int64_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
