#pragma once
// HintLeafMemo: the plays the nested hint searches of one search found for trials without
// wild cards, by the trial's cards. With two wild cards the trial for the candidates (a, b) is
// the trial for (b, a), so half of the innermost searches repeat one already made.

#include <cstdint>
#include <unordered_map>

#include "rules/CardList.h"

class HintLeafMemo {
public:
    void Clear() { m_found.clear(); }

    // The plays found for trial, or nullptr when it was not searched yet.
    const CCardListArray* Find(const CCardList& trial) const {
        const auto it = m_found.find(trial);
        return it == m_found.end() ? nullptr : &it->second;
    }

    const CCardListArray& Store(const CCardList& trial, CCardListArray plays) {
        return m_found.insert_or_assign(trial, std::move(plays)).first->second;
    }

private:
    struct Hash {
        size_t operator()(const CCardList& cards) const {
            std::uint64_t h = 0x9E3779B97F4A7C15ull;
            for (const int card : cards)
                h = (h ^ static_cast<std::uint32_t>(card)) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<CCardList, CCardListArray, Hash> m_found;
};
