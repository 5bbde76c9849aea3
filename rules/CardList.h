#pragma once
// CCardList: an ordered, growable list of tagged cards with value semantics. List order is
// meaningful (a sorted hand, a play ordered for display, the order of a deal).
// CCardListArray: an ordered list of card lists (groups, colour groups, candidate plays).

#include <initializer_list>
#include <span>
#include <vector>

#include "rules/Card.h"

class CCardList {
public:
    using value_type = int;
    using Storage = std::vector<int>;
    using iterator = Storage::iterator;
    using const_iterator = Storage::const_iterator;
    using reverse_iterator = Storage::reverse_iterator;
    using const_reverse_iterator = Storage::const_reverse_iterator;

    CCardList() = default;
    // count blank cards.
    explicit CCardList(BYTE count) : m_cards(count, BlankCard) {}
    // One element per byte, the byte as the element (id 0).
    CCardList(const BYTE* first, const BYTE* last) : m_cards(first, last) {}
    // One element per 32-bit value, copied unchanged.
    CCardList(const DWORD* first, const DWORD* last);
    // Note: CCardList{3} is the one-card list {3}; CCardList(3) is three blank cards.
    CCardList(std::initializer_list<int> cards) : m_cards(cards) {}

    // Growable-array operations.
    int size() const { return static_cast<int>(m_cards.size()); }
    bool empty() const { return m_cards.empty(); }
    int& operator[](int i) { return m_cards[static_cast<size_t>(i)]; }
    int operator[](int i) const { return m_cards[static_cast<size_t>(i)]; }
    int& front() { return m_cards.front(); }
    int front() const { return m_cards.front(); }
    int& back() { return m_cards.back(); }
    int back() const { return m_cards.back(); }
    void push_back(int card) { m_cards.push_back(card); }
    void pop_back() { m_cards.pop_back(); }
    void clear() { m_cards.clear(); }
    void reserve(int n) { m_cards.reserve(static_cast<size_t>(n)); }
    iterator erase(const_iterator pos) { return m_cards.erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return m_cards.erase(first, last); }
    // Erases the element at position index; an index outside the list erases nothing.
    bool EraseAt(int index);
    iterator insert(const_iterator pos, int card) { return m_cards.insert(pos, card); }

    iterator begin() { return m_cards.begin(); }
    iterator end() { return m_cards.end(); }
    const_iterator begin() const { return m_cards.begin(); }
    const_iterator end() const { return m_cards.end(); }
    reverse_iterator rbegin() { return m_cards.rbegin(); }
    reverse_iterator rend() { return m_cards.rend(); }
    const_reverse_iterator rbegin() const { return m_cards.rbegin(); }
    const_reverse_iterator rend() const { return m_cards.rend(); }

    const Storage& Cards() const { return m_cards; }

    friend bool operator==(const CCardList&, const CCardList&) = default;

    // Clear, then append the first count elements of src (-1: all). A count beyond src is an
    // error: it asserts in debug builds and changes nothing in release builds (returns false).
    bool AssignCards(const CCardList& src, int count);
    // Clear, then append count elements of src from start (-1: to the end). Errors as above.
    bool AssignCards(const CCardList& src, int start, int count);
    // Append the first count elements of src (-1: all). Errors as above.
    bool AppendCards(const CCardList& src, int count);
    // Append count elements of src from start (-1: to the end). Errors as above.
    bool AppendCards(const CCardList& src, int start, int count);

    // (Clear, then) append up to count elements from first, stopping at last.
    template <typename It>
    void AssignRange(It first, It last, int count) {
        clear();
        AppendRange(first, last, count);
    }
    template <typename It>
    void AppendRange(It first, It last, int count) {
        for (; count > 0 && first != last; ++first, --count)
            m_cards.push_back(*first);
    }

    // Removes the listed cards, matching whole tagged values. The listed cards are tried from
    // the last to the first, each one removing the last equal element of this list.
    // limit -1: true when every listed card was found (the found ones stay removed).
    // limit > 0: true as soon as limit cards are removed; when fewer are found they are put
    // back at the end (in removal order) and the result is false.
    bool RemoveCards(const CCardList& cards, int limit);

    // Erases the elements at the given positions, which refer to the list before the call
    // (ascending, no repeats). A position outside the list erases nothing. Always true.
    bool RemoveAtIndices(std::span<const int> positions);

    // Copies the elements in order into out, at most limit of them (-1: all), and never more
    // than out holds. Returns the number copied.
    int CopyToArray(std::span<int> out, int limit) const;

    bool Contains(int card) const;

private:
    Storage m_cards;
};

using CCardListArray = std::vector<CCardList>;
