#pragma once
// PlayIndex: the plays at the front of a list of plays, indexed by a hash of their cards, so
// the duplicate checks of the wild stages ask "is this play already listed?" in one probe
// instead of comparing it with every earlier play.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/CardList.h"

class PlayIndex {
public:
    explicit PlayIndex(const CCardListArray& plays) : m_plays(plays) {}
    // An index of the plays from the end of parent's on, for a search nested in the one that
    // keeps parent: the plays parent indexes (the list up to its End) hold no duplicates and
    // stay in place while this index lives. A parent of another list is ignored.
    PlayIndex(const CCardListArray& plays, const PlayIndex* parent)
        : m_plays(plays),
          m_parent(parent != nullptr && &parent->m_plays == &plays ? parent : nullptr),
          m_end(m_parent != nullptr ? m_parent->m_end : 0) {}
    PlayIndex(const PlayIndex&) = delete;
    PlayIndex& operator=(const PlayIndex&) = delete;

    // True when an indexed play equals play, position by position.
    bool Contains(const CCardList& play) const { return Contains(play, HashOf(play)); }
    // The same, with the play's hash (HashOf) known.
    bool Contains(const CCardList& play, std::uint64_t hash) const {
        if (m_parent != nullptr && m_parent->Contains(play, hash))
            return true;
        if (m_slots.empty())
            return false;
        for (size_t slot = hash & Mask(); m_slots[slot] != 0; slot = (slot + 1) & Mask())
            if (m_plays[m_slots[slot] - 1] == play)
                return true;
        return false;
    }

    // Indexes the play at position i of the list; the indexed positions must keep their plays.
    void Add(size_t i) {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        Place(i);
        ++m_count;
        m_end = std::max(m_end, i + 1);
    }

    // The position from which the list may hold plays this index (with its parent) does not:
    // the parent's end, or 0.
    size_t Base() const { return m_parent != nullptr ? m_parent->m_end : 0; }

    // Removes the plays from position first on that equal an indexed play or an earlier one of
    // them, indexing those kept; the order does not change.
    static void RemoveLaterDuplicates(CCardListArray& plays, PlayIndex& index, size_t first) {
        size_t kept = first;
        for (size_t i = first; i < plays.size(); ++i) {
            if (index.Contains(plays[i]))
                continue;
            if (kept != i)
                plays[kept] = std::move(plays[i]);
            index.Add(kept);
            ++kept;
        }
        plays.resize(kept);
    }

    static std::uint64_t HashOf(const CCardList& play) {
        std::uint64_t h = static_cast<std::uint64_t>(play.size()) * 0x9E3779B97F4A7C15ull;
        for (const int card : play)
            h = (h ^ static_cast<std::uint32_t>(card)) * 0x100000001B3ull;
        return h ^ (h >> 29);
    }

private:
    size_t Mask() const { return m_slots.size() - 1; }

    void Place(size_t i) {
        size_t slot = HashOf(m_plays[i]) & Mask();
        while (m_slots[slot] != 0)
            slot = (slot + 1) & Mask();
        m_slots[slot] = static_cast<std::uint32_t>(i + 1);
    }

    void Grow() {
        std::vector<std::uint32_t> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 64 : old.size() * 2, 0u);
        for (const std::uint32_t entry : old)
            if (entry != 0)
                Place(entry - 1);
    }

    const CCardListArray& m_plays;
    const PlayIndex* m_parent = nullptr;
    std::vector<std::uint32_t> m_slots;  // 0: empty, else position + 1
    size_t m_count = 0;
    size_t m_end = 0;  // one past the last position indexed
};
