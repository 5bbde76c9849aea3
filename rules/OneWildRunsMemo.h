#pragma once
// OneWildRunsMemo: the plays of the one-wild straight tables (OneWildRuns) read so far, by
// table. The trials of one wild loop of the hint search are one hand with one card changed,
// so most of their colour lists are the same list again: each is read once per search. The
// plays of all tables stand one after another in one list, which keeps its room.

#include <cstdint>
#include <vector>

#include "rules/OneWildRuns.h"

class OneWildRunsMemo {
public:
    // Where a table's plays stand in Plays() and Hashes().
    struct Range {
        size_t first = 0;
        size_t end = 0;
    };

    void Clear() {
        m_plays.clear();
        m_hashes.clear();
        m_entries.clear();
        m_slots.assign(m_slots.size(), 0u);
        m_logic = nullptr;
    }

    // The table's plays (OneWildRuns::Append), read now or found stored; false when the table
    // does not list them (nothing stored then).
    bool Read(const OneWildRuns& table, const CCardAnalyse::LogicOf& logic, Range& range) {
        if (logic.Table() != m_logic || logic.Table() == nullptr) {
            Clear();  // the plays are sorted by logic value: stored under another, they are void
            m_logic = logic.Table();
        }
        const std::uint64_t hash = table.Hash();
        size_t slot = 0;
        if (!m_slots.empty()) {
            for (slot = hash & Mask(); m_slots[slot] != 0; slot = (slot + 1) & Mask()) {
                const Entry& entry = m_entries[m_slots[slot] - 1];
                if (entry.hash == hash && entry.table == table) {
                    range = entry.range;
                    return true;
                }
            }
        }
        range.first = m_plays.size();
        if (!table.Append(logic, m_plays, m_hashes)) {
            m_plays.resize(range.first);
            m_hashes.resize(range.first);
            return false;
        }
        range.end = m_plays.size();
        m_entries.push_back(Entry{table, hash, range});
        if (m_entries.size() * 2 > m_slots.size())
            Grow();
        else
            m_slots[slot] = static_cast<std::uint32_t>(m_entries.size());
        return true;
    }

    const CCardListArray& Plays() const { return m_plays; }
    const std::vector<std::uint64_t>& Hashes() const { return m_hashes; }

private:
    struct Entry {
        OneWildRuns table;
        std::uint64_t hash;
        Range range;
    };

    size_t Mask() const { return m_slots.size() - 1; }

    void Place(size_t i) {
        size_t slot = m_entries[i].hash & Mask();
        while (m_slots[slot] != 0)
            slot = (slot + 1) & Mask();
        m_slots[slot] = static_cast<std::uint32_t>(i + 1);
    }

    void Grow() {
        m_slots.assign(m_slots.empty() ? 64 : m_slots.size() * 2, 0u);
        for (size_t i = 0; i < m_entries.size(); ++i)
            Place(i);
    }

    CCardListArray m_plays;
    std::vector<std::uint64_t> m_hashes;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;  // 0: empty, else entry + 1
    const BYTE* m_logic = nullptr;       // the logic values the plays were sorted by
};
