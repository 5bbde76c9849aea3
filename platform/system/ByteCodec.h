#pragma once
// Little-endian integers at byte offsets, the one codec of every wire record (frame, view and
// dialog records). Records are never cast from a received buffer: each field is copied from or
// to its offset, whatever the host's byte order. Callers check a record's size before reading
// its fields; the offsets here are asserted, not checked.

#include <cassert>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "base/Integers.h"

namespace platform::le {

template <typename T>
T Read(std::span<const BYTE> bytes, std::size_t offset) {
    static_assert(std::is_integral_v<T>);
    assert(offset <= bytes.size() && sizeof(T) <= bytes.size() - offset);
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<U>(static_cast<U>(bytes[offset + i]) << (8 * i));
    return static_cast<T>(value);
}

template <typename T>
void Write(std::span<BYTE> bytes, std::size_t offset, T value) {
    static_assert(std::is_integral_v<T>);
    assert(offset <= bytes.size() && sizeof(T) <= bytes.size() - offset);
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<BYTE>((bits >> (8 * i)) & 0xFF);
}

// Appends value's sizeof(T) bytes to out, for records built field by field.
template <typename T>
void Append(std::vector<BYTE>& out, T value) {
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    Write<T>(out, at, value);
}

}  // namespace platform::le
