#pragma once
// CCardList: an ordered, growable list of tagged cards with value semantics. List order is
// meaningful (a sorted hand, a play ordered for display, the order of a deal).
// CCardListArray: an ordered list of card lists (groups, colour groups, candidate plays).

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "rules/Card.h"

class CCardList {
public:
    using value_type = int;
    using iterator = int*;
    using const_iterator = const int*;
    using reverse_iterator = std::reverse_iterator<int*>;
    using const_reverse_iterator = std::reverse_iterator<const int*>;

    // A whole hand fits in the list itself: the searches copy hands and build many short
    // plays, and none of them then touches the heap.
    static constexpr int InlineCapacity = 28;

    CCardList() noexcept {}  // user-provided: the inline room is not cleared
    // count blank cards.
    explicit CCardList(BYTE count);
    // One element per byte, the byte as the element (id 0).
    CCardList(const BYTE* first, const BYTE* last);
    // One element per 32-bit value, copied unchanged.
    CCardList(const DWORD* first, const DWORD* last);
    // Note: CCardList{3} is the one-card list {3}; CCardList(3) is three blank cards.
    CCardList(std::initializer_list<int> cards);
    CCardList(const CCardList& other) { CopyFrom(other); }
    CCardList(CCardList&& other) noexcept { MoveFrom(other); }
    CCardList& operator=(const CCardList& other) {
        if (this != &other) {
            m_size = 0;
            CopyFrom(other);
        }
        return *this;
    }
    CCardList& operator=(CCardList&& other) noexcept {
        if (this != &other) {
            m_heap.reset();
            m_data = m_inline;
            m_capacity = InlineCapacity;
            MoveFrom(other);
        }
        return *this;
    }
    ~CCardList() = default;

    // Growable-array operations.
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int& operator[](int i) { return m_data[i]; }
    int operator[](int i) const { return m_data[i]; }
    int& front() { return m_data[0]; }
    int front() const { return m_data[0]; }
    int& back() { return m_data[m_size - 1]; }
    int back() const { return m_data[m_size - 1]; }
    void push_back(int card) {
        if (m_size == m_capacity)
            Grow(m_size + 1);
        m_data[m_size++] = card;
    }
    void pop_back() { --m_size; }
    void clear() { m_size = 0; }
    void reserve(int n) {
        if (n > m_capacity)
            Grow(n);
    }
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last);
    // Erases the element at position index; an index outside the list erases nothing.
    bool EraseAt(int index);
    iterator insert(const_iterator pos, int card);

    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    std::span<const int> Cards() const { return {m_data, static_cast<size_t>(m_size)}; }

    friend bool operator==(const CCardList& a, const CCardList& b) {
        return a.m_size == b.m_size && std::equal(a.begin(), a.end(), b.begin());
    }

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
            push_back(*first);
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

    bool Contains(int card) const { return std::find(begin(), end(), card) != end(); }
    // Replaces the first element equal to from by to, if there is one.
    void ReplaceFirst(int from, int to) {
        const auto it = std::find(begin(), end(), from);
        if (it != end())
            *it = to;
    }

private:
    // Room for at least n elements, the elements kept.
    void Grow(int n);
    // Appends other's elements (this list may hold some already).
    void CopyFrom(const CCardList& other);
    // Takes other's elements into an empty inline list; other is left empty.
    void MoveFrom(CCardList& other) noexcept;

    int m_inline[InlineCapacity];
    std::unique_ptr<int[]> m_heap;  // the elements once they outgrow m_inline
    int* m_data = m_inline;
    int m_size = 0;
    int m_capacity = InlineCapacity;
};

using CCardListArray = std::vector<CCardList>;
