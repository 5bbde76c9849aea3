#pragma once
// HintLeafMemo: the plays the nested hint searches of one search found for trials without
// wild cards, by a key that tells the trials of that search apart: the trial is the hand's
// other cards and the cards standing for its wild cards. With two wild cards the trial for the
// candidates (a, b) is the trial for (b, a), so half of the innermost searches repeat one
// already made.
//
// Each stored play also carries its form once shown (sorted by logic value), interned: most
// plays of a trial hold no substitute, so their shown form is known before the trial is merged,
// and a form already met in one merge need not be looked up again in it.
//
// The plays of all trials are kept one after another, their cards in one flat list (a full
// hand with two wild cards stores some twenty thousand plays: as card lists they would not
// stay in the cache), the trials looked up by their keys and the plays by their cards in open
// tables, so storing a trial allocates nothing of its own. The lists keep their room from one
// search to the next.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/CardList.h"
#include "rules/OpenSlots.h"

class HintLeafMemo {
public:
    struct Play {
        int form;                // the interned play sorted by logic value
        std::uint64_t cards[2];  // bit id set for each card's deck id
        std::uint32_t first;     // where the play's cards stand in the memo's card list
        std::uint32_t size;
        bool unsure;  // a card outside the deck ids: never take the quick path
    };
    // The plays of one trial, valid until the memo is next searched, stored to or cleared.
    struct Leaf {
        std::span<const Play> index;  // one per play, as the trial's search found them
        const int* cards = nullptr;
        // The cards of play k.
        std::span<const int> Cards(size_t k) const {
            return {cards + index[k].first, index[k].size};
        }
        // The plays of the table's type come first, then those of the bomb stage, then the
        // four jokers.
        size_t typePlays = 0;
        size_t bombPlays = 0;
        // The plays to merge: those before end, but for those from skipFrom to skipTo.
        size_t end = 0;
        size_t skipFrom = 0;
        size_t skipTo = 0;
    };

    // A trial without plays.
    static const Leaf& Empty() {
        static const Leaf empty;
        return empty;
    }

    void Clear() {
        m_trialSlots.Clear();
        m_stored.clear();
        m_cards.clear();
        m_index.clear();
        m_formIds.Clear();
        m_playForms.Clear();
        m_playFormIds.clear();
        m_forms.clear();
        m_formHashes.clear();
        m_stamps.clear();
        m_epoch = 0;
    }

    // The plays found for the trial of key, or nullptr when it was not searched yet.
    const Leaf* Find(std::uint64_t key) {
        const int at =
            m_trialSlots.Find(Spread(key), [&](size_t n) { return m_stored[n].key == key; });
        return at < 0 ? nullptr : View(m_stored[static_cast<size_t>(at)]);
    }

    // Stores the plays of the trial of key, not stored yet: the first
    // typePlays of the table's type and the next bombPlays of the bomb stage; sorted(i) is
    // play i sorted by logic value and hashOf its hash.
    template <typename Sorted, typename HashOf>
    const Leaf* Store(std::uint64_t key,
                      CCardListArray& plays,
                      size_t typePlays,
                      size_t bombPlays,
                      Sorted sorted,
                      HashOf hashOf) {
        const Stored stored{key, m_index.size(), plays.size(), typePlays, bombPlays};
        for (const CCardList& play : plays) {
            Play entry{0,
                       {0, 0},
                       static_cast<std::uint32_t>(m_cards.size()),
                       static_cast<std::uint32_t>(play.size()),
                       false};
            for (const int card : play) {
                const int id = GetCardId(card);
                if (id < 128)
                    entry.cards[id >> 6] |= std::uint64_t{1} << (id & 63);
                else
                    entry.unsure = true;
                m_cards.push_back(card);
            }
            entry.form = FormOf(play, sorted, hashOf);
            m_index.push_back(entry);
        }
        m_stored.push_back(stored);
        m_trialSlots.Add(m_stored.size() - 1, Spread(key),
                         [this](size_t n) { return Spread(m_stored[n].key); });
        return View(stored);
    }

    // The leaf last found or stored, to be merged only in part (see Leaf).
    const Leaf* Part(size_t end, size_t skipFrom, size_t skipTo) {
        m_view.end = end;
        m_view.skipFrom = skipFrom;
        m_view.skipTo = skipTo;
        return &m_view;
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
        std::uint64_t key;
        size_t first;  // position of the trial's first play in m_index
        size_t count;
        size_t typePlays;
        size_t bombPlays;
    };

    const Leaf* View(const Stored& stored) {
        m_view.index = {m_index.data() + stored.first, stored.count};
        m_view.cards = m_cards.data();
        m_view.typePlays = stored.typePlays;
        m_view.bombPlays = stored.bombPlays;
        m_view.end = stored.count;
        m_view.skipFrom = 0;
        m_view.skipTo = 0;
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

    static std::uint64_t Spread(std::uint64_t key) {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        return key ^ (key >> 29);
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
            m_slots.Clear();
        }
        // The number of the list equal to cards, or -1.
        int Find(const CCardList& cards, std::uint64_t hash) const {
            return m_slots.Find(hash, [&](size_t n) {
                const Entry& entry = m_lists[n];
                return entry.hash == hash &&
                       entry.size == static_cast<std::uint32_t>(cards.size()) &&
                       std::equal(cards.begin(), cards.end(), m_cards.begin() + entry.first);
            });
        }
        // Adds cards (not in the table yet) as the next number.
        void Add(const CCardList& cards, std::uint64_t hash) {
            m_lists.push_back(
                Entry{hash, m_cards.size(), static_cast<std::uint32_t>(cards.size())});
            m_cards.insert(m_cards.end(), cards.begin(), cards.end());
            m_slots.Add(m_lists.size() - 1, hash, [this](size_t n) { return m_lists[n].hash; });
        }

    private:
        struct Entry {
            std::uint64_t hash;
            size_t first;  // position of the first card in m_cards
            std::uint32_t size;
        };
        std::vector<int> m_cards;
        std::vector<Entry> m_lists;
        OpenSlots m_slots;
    };

    std::vector<Stored> m_stored;  // by trial number
    OpenSlots m_trialSlots;
    std::vector<int> m_cards;        // the cards of every stored play, trial after trial
    std::vector<Play> m_index;       // one per stored play
    Leaf m_view;                     // the trial last found or stored
    ListTable m_formIds;             // the forms, numbered as m_forms
    ListTable m_playForms;           // plays as found ...
    std::vector<int> m_playFormIds;  // ... and their forms
    std::vector<CCardList> m_forms;
    std::vector<std::uint64_t> m_formHashes;
    std::vector<std::uint32_t> m_stamps;
    std::uint32_t m_epoch = 0;
};
