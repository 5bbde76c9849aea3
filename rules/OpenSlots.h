#pragma once
// OpenSlots: the slots of an open hash table over entries numbered 0, 1, 2, ... that the
// caller keeps in a list of its own (linear probing, at most half full). The search memos
// find their entries through it, so adding one allocates nothing of its own.

#include <algorithm>
#include <cstdint>
#include <vector>

class OpenSlots {
public:
    // Empties every slot; the room stays.
    void Clear() { std::fill(m_slots.begin(), m_slots.end(), 0u); }

    // The number of the first entry in hash's probe sequence for which matches(number) is
    // true, or -1.
    template <typename Matches>
    int Find(std::uint64_t hash, Matches matches) const {
        if (m_slots.empty())
            return -1;
        for (size_t slot = hash & Mask(); m_slots[slot] != 0; slot = (slot + 1) & Mask())
            if (matches(static_cast<size_t>(m_slots[slot] - 1)))
                return static_cast<int>(m_slots[slot] - 1);
        return -1;
    }

    // Adds entry number (the caller's newest, count - 1 of count) with hash; hashOf(n) gives
    // the hash of entry n when the slots grow.
    template <typename HashOf>
    void Add(size_t number, std::uint64_t hash, HashOf hashOf) {
        if ((number + 1) * 2 > m_slots.size()) {
            m_slots.assign(m_slots.empty() ? kFirstSize : m_slots.size() * 2, 0u);
            for (size_t n = 0; n < number; ++n)
                Place(n, hashOf(n));
        }
        Place(number, hash);
    }

private:
    static constexpr size_t kFirstSize = 64;

    size_t Mask() const { return m_slots.size() - 1; }
    void Place(size_t number, std::uint64_t hash) {
        size_t slot = hash & Mask();
        while (m_slots[slot] != 0)
            slot = (slot + 1) & Mask();
        m_slots[slot] = static_cast<std::uint32_t>(number + 1);
    }

    std::vector<std::uint32_t> m_slots;  // 0: empty, else number + 1
};
