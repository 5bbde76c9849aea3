#pragma once
// Field-by-field access to a wire record at fixed byte offsets. A record lists its fields once,
// in a static template that both walkers run:
//   template <typename Io, typename Self> static void Fields(Io& io, Self& r) {
//       io.Field(0, r.wFirstUser);
//       io.Array(4, r.dwCardData);
//       io.Block(132, r.LevelInfo);
//   }
// RecordReader copies the fields out of the received bytes, RecordWriter writes them (the bytes
// between fields, padding and the unread parts, stay zero). A field that does not lie inside
// the span is not touched and makes the walk fail, so a wrong offset shows in every test.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/system/ByteCodec.h"
#include "platform/system/Types.h"

class RecordReader {
public:
    explicit RecordReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }

    template <typename T>
    void Field(std::size_t offset, T& value) {
        if (Fits(offset, sizeof(T)))
            value = platform::le::Read<T>(m_bytes, offset);
    }
    template <typename T, std::size_t N>
    void Array(std::size_t offset, std::array<T, N>& values) {
        for (std::size_t i = 0; i < N; ++i)
            Field(offset + i * sizeof(T), values[i]);
    }
    template <typename T, std::size_t N, std::size_t M>
    void Array(std::size_t offset, std::array<std::array<T, M>, N>& rows) {
        for (std::size_t i = 0; i < N; ++i)
            Array(offset + i * M * sizeof(T), rows[i]);
    }
    // A nested record with its own Decode and kWireSize.
    template <typename Nested>
    void Block(std::size_t offset, Nested& block) {
        if (!Fits(offset, Nested::kWireSize))
            return;
        if (const std::optional<Nested> decoded =
                Nested::Decode(m_bytes.subspan(offset, Nested::kWireSize)))
            block = *decoded;
        else
            m_ok = false;
    }

private:
    bool Fits(std::size_t offset, std::size_t size) {
        m_ok = m_ok && offset <= m_bytes.size() && size <= m_bytes.size() - offset;
        return m_ok;
    }

    std::span<const BYTE> m_bytes;
    bool m_ok = true;
};

class RecordWriter {
public:
    explicit RecordWriter(std::span<BYTE> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }

    template <typename T>
    void Field(std::size_t offset, const T& value) {
        if (Fits(offset, sizeof(T)))
            platform::le::Write<T>(m_bytes, offset, value);
    }
    template <typename T, std::size_t N>
    void Array(std::size_t offset, const std::array<T, N>& values) {
        for (std::size_t i = 0; i < N; ++i)
            Field(offset + i * sizeof(T), values[i]);
    }
    template <typename T, std::size_t N, std::size_t M>
    void Array(std::size_t offset, const std::array<std::array<T, M>, N>& rows) {
        for (std::size_t i = 0; i < N; ++i)
            Array(offset + i * M * sizeof(T), rows[i]);
    }
    template <typename Nested>
    void Block(std::size_t offset, const Nested& block) {
        if (Fits(offset, Nested::kWireSize))
            m_ok = block.Encode(m_bytes.subspan(offset, Nested::kWireSize)) && m_ok;
    }

private:
    bool Fits(std::size_t offset, std::size_t size) {
        m_ok = m_ok && offset <= m_bytes.size() && size <= m_bytes.size() - offset;
        return m_ok;
    }

    std::span<BYTE> m_bytes;
    bool m_ok = true;
};

// A run of count tagged cards (DWORDs) from offset; the caller has checked that they fit.
inline std::vector<DWORD> ReadCards(std::span<const BYTE> bytes,
                                    std::size_t offset,
                                    std::size_t count) {
    std::vector<DWORD> cards;
    cards.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        cards.push_back(platform::le::Read<DWORD>(bytes, offset + 4 * i));
    return cards;
}

// Writes the first count cards from offset; the caller has sized the bytes.
inline void WriteCards(std::span<BYTE> bytes,
                       std::size_t offset,
                       const std::vector<DWORD>& cards,
                       std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        platform::le::Write<DWORD>(bytes, offset + 4 * i, cards[i]);
}

// The bytes a handler received, empty for no data.
inline std::span<const BYTE> ReceivedBytes(const void* data, std::size_t size) {
    if (data == nullptr)
        return {};
    return {static_cast<const BYTE*>(data), size};
}

// Decodes a record from the first Record::kWireSize bytes; nullopt when fewer are given.
template <typename Record>
std::optional<Record> DecodeRecord(std::span<const BYTE> bytes) {
    if (bytes.size() < Record::kWireSize)
        return std::nullopt;
    Record record;
    RecordReader reader(bytes.first(Record::kWireSize));
    Record::Fields(reader, record);
    if (!reader.ok())
        return std::nullopt;
    return record;
}

// Writes a record into the first Record::kWireSize bytes, every byte it has no field for
// zeroed; false when the span is too short.
template <typename Record>
[[nodiscard]] bool EncodeRecord(const Record& record, std::span<BYTE> out) {
    if (out.size() < Record::kWireSize)
        return false;
    const std::span<BYTE> bytes = out.first(Record::kWireSize);
    std::fill(bytes.begin(), bytes.end(), BYTE{0});
    RecordWriter writer(bytes);
    Record::Fields(writer, record);
    return writer.ok();
}
