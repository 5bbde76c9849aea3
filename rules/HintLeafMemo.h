#pragma once
// HintLeafMemo: the plays the nested hint searches of one search found for trials without
// wild cards, by the trial's cards. With two wild cards the trial for the candidates (a, b) is
// the trial for (b, a), so half of the innermost searches repeat one already made.
//
// Each stored play also carries its form once shown (sorted by logic value), interned: most
// plays of a trial hold no substitute, so their shown form is known before the trial is merged,
// and a form already met in one merge need not be looked up again in it.
//
// The plays of all trials are kept one after another in two lists, so storing a trial costs
// no allocation of its own beyond its entry in the table of trials. The lists keep their room
// from one search to the next (about a megabyte for a full hand with two wild cards).

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "rules/CardList.h"

class HintLeafMemo {
public:
    struct Play {
        int form;                // the interned play sorted by logic value
        std::uint64_t cards[2];  // bit id set for each card's deck id
        bool unsure;             // a card outside the deck ids: never take the quick path
    };
    // The plays of one trial, valid until the memo is next searched, stored to or cleared.
    struct Leaf {
        std::span<const CCardList> plays;  // as the trial's search found them
        std::span<const Play> index;       // one per play
    };

    void Clear() {
        m_found.clear();
        m_plays.clear();
        m_index.clear();
        m_formIds.clear();
        m_playForms.clear();
        m_forms.clear();
        m_formHashes.clear();
        m_stamps.clear();
        m_epoch = 0;
    }

    // The plays found for trial, or nullptr when it was not searched yet.
    const Leaf* Find(const CCardList& trial) {
        const auto it = m_found.find(trial);
        return it == m_found.end() ? nullptr : View(it->second);
    }

    // Stores the trial's plays (moved out of plays); sorted(i) is play i sorted by logic value
    // and hashOf its hash.
    template <typename Sorted, typename HashOf>
    const Leaf* Store(const CCardList& trial, CCardListArray& plays, Sorted sorted, HashOf hashOf) {
        const Stored stored{m_plays.size(), plays.size()};
        for (CCardList& play : plays) {
            Play entry{0, {0, 0}, false};
            for (const int card : play) {
                const int id = GetCardId(card);
                if (id < 128)
                    entry.cards[id >> 6] |= std::uint64_t{1} << (id & 63);
                else
                    entry.unsure = true;
            }
            entry.form = FormOf(play, sorted, hashOf);
            m_index.push_back(entry);
            m_plays.push_back(std::move(play));
        }
        m_found.emplace(trial, stored);
        return View(stored);
    }

    // True when the play may hold card (always for a play with a card outside the deck ids).
    static bool MayHold(const Play& play, int card) {
        const int id = GetCardId(card);
        return play.unsure || id >= 128 || ((play.cards[id >> 6] >> (id & 63)) & 1) != 0;
    }

    const CCardList& Form(int form) const { return m_forms[static_cast<size_t>(form)]; }
    std::uint64_t FormHash(int form) const { return m_formHashes[static_cast<size_t>(form)]; }

    // A new mark for one merge: forms met in it are marked with it.
    std::uint32_t NextEpoch() { return ++m_epoch; }
    bool Marked(int form, std::uint32_t epoch) const {
        return m_stamps[static_cast<size_t>(form)] == epoch;
    }
    void Mark(int form, std::uint32_t epoch) { m_stamps[static_cast<size_t>(form)] = epoch; }

private:
    struct Stored {
        size_t first;  // position of the trial's first play in m_plays and m_index
        size_t count;
    };

    const Leaf* View(const Stored& stored) {
        m_view.plays = {m_plays.data() + stored.first, stored.count};
        m_view.index = {m_index.data() + stored.first, stored.count};
        return &m_view;
    }

    // The interned form of play. Most plays recur in trial after trial as the same cards in
    // the same order, so the form is first looked up by the play as found.
    template <typename Sorted, typename HashOf>
    int FormOf(const CCardList& play, Sorted sorted, HashOf hashOf) {
        const auto known = m_playForms.find(play);
        if (known != m_playForms.end())
            return known->second;
        const CCardList form = sorted(play);
        int id = 0;
        const auto found = m_formIds.find(form);
        if (found != m_formIds.end()) {
            id = found->second;
        } else {
            id = static_cast<int>(m_forms.size());
            m_formIds.emplace(form, id);
            m_forms.push_back(form);
            m_formHashes.push_back(hashOf(form));
            m_stamps.push_back(0);
        }
        m_playForms.emplace(play, id);
        return id;
    }

    struct Hash {
        size_t operator()(const CCardList& cards) const {
            std::uint64_t h = 0x9E3779B97F4A7C15ull;
            for (const int card : cards)
                h = (h ^ static_cast<std::uint32_t>(card)) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<CCardList, Stored, Hash> m_found;
    std::vector<CCardList> m_plays;  // the plays of every stored trial, trial after trial
    std::vector<Play> m_index;       // one per play of m_plays
    Leaf m_view;                     // the trial last found or stored
    std::unordered_map<CCardList, int, Hash> m_formIds;
    std::unordered_map<CCardList, int, Hash> m_playForms;  // plays as found, to their forms
    std::vector<CCardList> m_forms;
    std::vector<std::uint64_t> m_formHashes;
    std::vector<std::uint32_t> m_stamps;
    std::uint32_t m_epoch = 0;
};
