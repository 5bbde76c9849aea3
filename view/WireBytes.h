#pragma once
// Little-endian reads and writes at byte offsets, for the wire records the view is handed.
// Records are never cast from a received buffer; each field is copied from its offset.

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/system/Types.h"

namespace wire {

template <typename T>
T Read(std::span<const BYTE> bytes, std::size_t offset) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<U>(static_cast<U>(bytes[offset + i]) << (8 * i));
    return static_cast<T>(value);
}

template <typename T>
void Write(std::span<BYTE> bytes, std::size_t offset, T value) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<BYTE>((bits >> (8 * i)) & 0xFF);
}

}  // namespace wire
