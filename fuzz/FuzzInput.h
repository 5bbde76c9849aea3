#pragma once
// Reads a fuzz input as a stream of little-endian fields; past the end every read gives zeros,
// so a target never needs to check the length before it reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Integers.h"

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    std::size_t Left() const { return m_pos < m_size ? m_size - m_pos : 0; }

    BYTE Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    WORD Word() {
        const WORD low = Byte();
        return static_cast<WORD>(low | (Byte() << 8));
    }
    // At most count bytes (fewer at the end).
    std::vector<BYTE> Bytes(std::size_t count) {
        count = count < Left() ? count : Left();
        std::vector<BYTE> out(m_data + m_pos, m_data + m_pos + count);
        m_pos += count;
        return out;
    }
    std::string Rest() {
        std::string out(reinterpret_cast<const char*>(m_data) + m_pos, Left());
        m_pos = m_size;
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace fuzz
