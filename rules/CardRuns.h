#pragma once
// CardRuns: the runs of equal logic value of a list sorted by logic value (descending), listed
// in ascending order as positions in the list. The searchers run many times per hint search,
// so this index is built on the stack instead of copying the cards into groups.

#include <algorithm>
#include <array>
#include <vector>

#include "rules/CardList.h"

struct CardRun {
    int start;  // position of the run's first card in the list
    int size;
    int value;  // the logic value shared by the run's cards
};

class CardRuns {
public:
    template <typename LogicOf>
    CardRuns(const CCardList& sorted, LogicOf logicOf) {
        const int n = sorted.size();
        if (n > InlineRuns) {
            m_spill.resize(static_cast<size_t>(n));
            m_runs = m_spill.data();
        }
        if constexpr (requires { logicOf.Table(); }) {
            // The table read in the loop, without asking each time whether there is one.
            if (const BYTE* table = logicOf.Table()) {
                Read(sorted, [table](int card) { return table[card & 0xFF]; });
                return;
            }
        }
        Read(sorted, logicOf);
    }
    // The runs of base's list with one card of logic value inserted at position, the list
    // still sorted: the innermost trials of a hint search are one list with one card added.
    CardRuns(const CardRuns& base, int position, int value) {
        const int n = base.m_count;
        if (n + 1 > InlineRuns) {
            m_spill.resize(static_cast<size_t>(n + 1));
            m_runs = m_spill.data();
        }
        // Ascending values: the runs below the card's value stand after it in the list.
        int below = 0;
        while (below < n && base.m_runs[below].value < value)
            ++below;
        std::copy(base.m_runs, base.m_runs + below, m_runs);
        for (int i = 0; i < below; ++i)
            ++m_runs[i].start;
        m_maxSize = base.m_maxSize;
        if (below < n && base.m_runs[below].value == value) {
            std::copy(base.m_runs + below, base.m_runs + n, m_runs + below);
            m_maxSize = std::max(m_maxSize, ++m_runs[below].size);
            m_count = n;
        } else {
            m_runs[below] = CardRun{position, 1, value};
            std::copy(base.m_runs + below, base.m_runs + n, m_runs + below + 1);
            m_maxSize = std::max(m_maxSize, 1);
            m_count = n + 1;
        }
    }
    CardRuns(const CardRuns&) = delete;
    CardRuns& operator=(const CardRuns&) = delete;

    int Count() const { return m_count; }
    // The size of the largest run.
    int MaxSize() const { return m_maxSize; }
    const CardRun& operator[](int i) const { return m_runs[i]; }

    // Calls visit(run) for every run of at least n cards whose value is above minLogic, in
    // the order the equal-card searches list groups: the runs of exactly n cards first, then
    // each larger size, every size in ascending value. Stops when visit returns false.
    template <typename Visit>
    void ForEachBySize(int n, int minLogic, Visit visit) const {
        for (int size = n; size <= m_maxSize; ++size)
            for (int i = 0; i < m_count; ++i)
                if (m_runs[i].size == size && m_runs[i].value > minLogic && !visit(m_runs[i]))
                    return;
    }

    // The first n cards of run i, appended to play.
    static void AppendFirst(const CCardList& sorted, const CardRun& run, int n, CCardList& play) {
        const auto first = sorted.begin() + run.start;
        play.AppendRange(first, first + run.size, n);
    }

private:
    static constexpr int InlineRuns = 128;

    template <typename LogicOf>
    void Read(const CCardList& sorted, LogicOf logicOf) {
        // Worked on locals: the stores into the runs cannot then be taken for changes of the
        // list or of the counts.
        const int* const cards = sorted.begin();
        CardRun* const runs = m_runs;
        int count = 0;
        int maxSize = 0;
        for (int end = sorted.size(); end > 0;) {
            const int value = logicOf(cards[end - 1]);
            int start = end - 1;
            while (start > 0 && logicOf(cards[start - 1]) == value)
                --start;
            runs[count++] = CardRun{start, end - start, value};
            maxSize = std::max(maxSize, end - start);
            end = start;
        }
        m_count = count;
        m_maxSize = maxSize;
    }

    std::array<CardRun, InlineRuns> m_inline;
    std::vector<CardRun> m_spill;
    CardRun* m_runs = m_inline.data();
    int m_count = 0;
    int m_maxSize = 0;
};
