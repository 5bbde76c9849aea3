#pragma once
// HintLeafMemo: the plays the nested hint searches of one search found for trials without
// wild cards, by the trial's cards. With two wild cards the trial for the candidates (a, b) is
// the trial for (b, a), so half of the innermost searches repeat one already made.
//
// Each stored play also carries its form once shown (sorted by logic value), interned: most
// plays of a trial hold no substitute, so their shown form is known before the trial is merged,
// and a form already met in one merge need not be looked up again in it.
//
// The plays of all trials are kept one after another in two lists, and the trials and plays
// looked up by their cards in open tables whose cards also stand one list after another, so
// storing a trial allocates nothing of its own. The lists keep their room from one search to
// the next (about a megabyte for a full hand with two wild cards).

#include <algorithm>
#include <cstdint>
#include <span>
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
        m_found.Clear();
        m_stored.clear();
        m_plays.clear();
        m_index.clear();
        m_formIds.Clear();
        m_playForms.Clear();
        m_playFormIds.clear();
        m_forms.clear();
        m_formHashes.clear();
        m_stamps.clear();
        m_epoch = 0;
    }

    // The plays found for trial, or nullptr when it was not searched yet.
    const Leaf* Find(const CCardList& trial) {
        const std::uint64_t hash = CardsHash(trial);
        m_findHash = hash;
        m_findTrial = &trial;
        const int at = m_found.Find(trial, hash);
        return at < 0 ? nullptr : View(m_stored[static_cast<size_t>(at)]);
    }

    // Stores the trial's plays (moved out of plays); sorted(i) is play i sorted by logic value
    // and hashOf its hash. The trial is one Find has just missed, unchanged since.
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
        // The trial was looked up just before it is stored: its hash is known.
        const std::uint64_t hash = &trial == m_findTrial ? m_findHash : CardsHash(trial);
        m_found.Add(trial, hash);
        m_stored.push_back(stored);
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
        const std::uint64_t playHash = CardsHash(play);
        const int known = m_playForms.Find(play, playHash);
        if (known >= 0)
            return m_playFormIds[static_cast<size_t>(known)];
        const CCardList form = sorted(play);
        const std::uint64_t formHash = CardsHash(form);
        int id = m_formIds.Find(form, formHash);
        if (id < 0) {
            id = static_cast<int>(m_forms.size());
            m_formIds.Add(form, formHash);
            m_forms.push_back(form);
            m_formHashes.push_back(hashOf(form));
            m_stamps.push_back(0);
        }
        m_playForms.Add(play, playHash);
        m_playFormIds.push_back(id);
        return id;
    }

    static std::uint64_t CardsHash(const CCardList& cards) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const int card : cards)
            h = (h ^ static_cast<std::uint32_t>(card)) * 0x100000001B3ull;
        return h ^ (h >> 29);
    }

    // Card lists numbered in the order they were added, found again by their cards: the cards
    // are kept one list after another, and an open table of numbers finds them by hash, so
    // adding a list allocates nothing of its own.
    class ListTable {
    public:
        void Clear() {
            m_cards.clear();
            m_lists.clear();
            std::fill(m_slots.begin(), m_slots.end(), 0u);
        }
        // The number of the list equal to cards, or -1.
        int Find(const CCardList& cards, std::uint64_t hash) const {
            if (m_slots.empty())
                return -1;
            for (size_t slot = hash & Mask(); m_slots[slot] != 0; slot = (slot + 1) & Mask()) {
                const Entry& entry = m_lists[m_slots[slot] - 1];
                if (entry.hash == hash && entry.size == static_cast<std::uint32_t>(cards.size()) &&
                    std::equal(cards.begin(), cards.end(), m_cards.begin() + entry.first))
                    return static_cast<int>(m_slots[slot] - 1);
            }
            return -1;
        }
        // Adds cards (not in the table yet) as the next number.
        void Add(const CCardList& cards, std::uint64_t hash) {
            if ((m_lists.size() + 1) * 2 > m_slots.size())
                Grow();
            m_lists.push_back(
                Entry{hash, m_cards.size(), static_cast<std::uint32_t>(cards.size())});
            m_cards.insert(m_cards.end(), cards.begin(), cards.end());
            Place(m_lists.size() - 1);
        }

    private:
        struct Entry {
            std::uint64_t hash;
            size_t first;  // position of the first card in m_cards
            std::uint32_t size;
        };
        size_t Mask() const { return m_slots.size() - 1; }
        void Place(size_t number) {
            size_t slot = m_lists[number].hash & Mask();
            while (m_slots[slot] != 0)
                slot = (slot + 1) & Mask();
            m_slots[slot] = static_cast<std::uint32_t>(number + 1);
        }
        void Grow() {
            m_slots.assign(m_slots.empty() ? 1024 : m_slots.size() * 2, 0u);
            for (size_t number = 0; number < m_lists.size(); ++number)
                Place(number);
        }

        std::vector<int> m_cards;
        std::vector<Entry> m_lists;
        std::vector<std::uint32_t> m_slots;  // 0: empty, else number + 1
    };

    ListTable m_found;             // the stored trials
    std::vector<Stored> m_stored;  // by trial number
    std::uint64_t m_findHash = 0;  // the hash of the trial last looked up
    const CCardList* m_findTrial = nullptr;
    std::vector<CCardList> m_plays;  // the plays of every stored trial, trial after trial
    std::vector<Play> m_index;       // one per play of m_plays
    Leaf m_view;                     // the trial last found or stored
    ListTable m_formIds;             // the forms, numbered as m_forms
    ListTable m_playForms;           // plays as found ...
    std::vector<int> m_playFormIds;  // ... and their forms
    std::vector<CCardList> m_forms;
    std::vector<std::uint64_t> m_formHashes;
    std::vector<std::uint32_t> m_stamps;
    std::uint32_t m_epoch = 0;
};
