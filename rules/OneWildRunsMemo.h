#pragma once
// OneWildRunsMemo: the plays of the one-wild straight tables (OneWildRuns) read so far, by
// table. The trials of one wild loop of the hint search are one hand with one card changed,
// so most of their colour lists are the same list again: each is read once per search. The
// plays of all tables stand one after another in one list, which keeps its room.

#include <cstdint>
#include <vector>

#include "rules/OneWildRuns.h"
#include "rules/OpenSlots.h"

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
        m_slots.Clear();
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
        const int found = m_slots.Find(hash, [&](size_t n) {
            return m_entries[n].hash == hash && m_entries[n].table == table;
        });
        if (found >= 0) {
            range = m_entries[static_cast<size_t>(found)].range;
            return true;
        }
        range.first = m_plays.size();
        if (!table.Append(logic, m_plays, m_hashes)) {
            m_plays.resize(range.first);
            m_hashes.resize(range.first);
            return false;
        }
        range.end = m_plays.size();
        m_entries.push_back(Entry{table, hash, range});
        m_slots.Add(m_entries.size() - 1, hash, [this](size_t n) { return m_entries[n].hash; });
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

    CCardListArray m_plays;
    std::vector<std::uint64_t> m_hashes;
    std::vector<Entry> m_entries;
    OpenSlots m_slots;
    const BYTE* m_logic = nullptr;  // the logic values the plays were sorted by
};
