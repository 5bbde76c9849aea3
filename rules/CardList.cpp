/*
 * Keeps the elements in one contiguous block that m_data points at, either the array inside the
 * object or a heap block. Additions make room first, then write the elements and update m_size.
 * Growing replaces the block, so pointers and iterators into a list do not survive it. The range
 * transfers check start and count before changing anything, and the bulk removals are built on
 * erase.
 */
#include "rules/CardList.h"

#include <algorithm>
#include <cassert>

namespace {

// Resolves (start, count) against a source of size n: count -1 runs to the end. False when the
// range does not lie within the source.
bool ResolveRange(int n, int start, int& count) {
    if (start < 0 || start > n)
        return false;
    // With 10 cards and start 7, -1 becomes 3; start equal to n gives an empty range, which is
    // valid.
    if (count == -1)
        count = n - start;
    // Comparing with n - start, known to be non-negative here, avoids the overflow that start +
    // count could have.
    return count >= 0 && count <= n - start;
}

}  // namespace

CCardList::CCardList(BYTE count) {
    reserve(count);
    std::fill_n(m_data, count, static_cast<int>(BlankCard));
    m_size = count;
}

CCardList::CCardList(const BYTE* first, const BYTE* last) {
    reserve(static_cast<int>(last - first));
    for (; first != last; ++first)
        m_data[m_size++] = *first;
}

CCardList::CCardList(const DWORD* first, const DWORD* last) {
    reserve(static_cast<int>(last - first));
    for (; first != last; ++first)
        m_data[m_size++] = static_cast<int>(*first);
}

CCardList::CCardList(std::initializer_list<int> cards) {
    reserve(static_cast<int>(cards.size()));
    for (const int card : cards)
        m_data[m_size++] = card;
}

void CCardList::Grow(int n) {
    // Doubling keeps repeated push_back cheap: the 29th card takes the capacity from 28 to 56. A
    // larger request wins over the doubling.
    const int capacity = std::max(n, m_capacity * 2);
    auto heap = std::make_unique_for_overwrite<int[]>(static_cast<size_t>(capacity));
    std::copy_n(m_data, m_size, heap.get());
    // Only after the copy, since this assignment frees the old heap block that m_data may still
    // point to.
    m_heap = std::move(heap);
    m_data = m_heap.get();
    m_capacity = capacity;
}

void CCardList::CopyFrom(const CCardList& other) {
    reserve(m_size + other.m_size);
    std::copy_n(other.m_data, other.m_size, m_data + m_size);
    m_size += other.m_size;
}

void CCardList::MoveFrom(CCardList& other) noexcept {
    // A heap block changes hands by pointer, and other must then point back at its own array.
    // Inline elements live inside other, so they are copied; they fit because a list without a
    // heap block holds at most 28.
    if (other.m_heap) {
        m_heap = std::move(other.m_heap);
        m_data = m_heap.get();
        m_capacity = other.m_capacity;
        other.m_data = other.m_inline;
        other.m_capacity = InlineCapacity;
    } else {
        std::copy_n(other.m_data, other.m_size, m_data);
    }
    m_size = other.m_size;
    other.m_size = 0;
}

CCardList::iterator CCardList::erase(const_iterator first, const_iterator last) {
    int* const at = m_data + (first - m_data);
    const int removed = static_cast<int>(last - first);
    std::copy(at + removed, end(), at);
    m_size -= removed;
    return at;
}

CCardList::iterator CCardList::insert(const_iterator pos, int card) {
    // Taken as an index before Grow, which would leave pos dangling.
    const int index = static_cast<int>(pos - m_data);
    if (m_size == m_capacity)
        Grow(m_size + 1);
    // Copies from the last element down, so the overlapping tail is not overwritten before it has
    // moved.
    std::copy_backward(m_data + index, end(), end() + 1);
    m_data[index] = card;
    ++m_size;
    return m_data + index;
}

bool CCardList::EraseAt(int index) {
    if (index < 0 || index >= size())
        return false;
    erase(m_data + index);
    return true;
}

bool CCardList::AssignCards(const CCardList& src, int count) {
    return AssignCards(src, 0, count);
}

bool CCardList::AssignCards(const CCardList& src, int start, int count) {
    if (!ResolveRange(src.size(), start, count)) {
        assert(!"AssignCards: range outside the source list");
        return false;
    }
    if (&src == this) {
        // Moving down within the list itself.
        std::copy_n(m_data + start, count, m_data);
        m_size = count;
        return true;
    }
    // Emptied before reserve, so that growing does not copy elements about to be replaced.
    m_size = 0;
    reserve(count);
    std::copy_n(src.m_data + start, count, m_data);
    m_size = count;
    return true;
}

bool CCardList::AppendCards(const CCardList& src, int count) {
    return AppendCards(src, 0, count);
}

bool CCardList::AppendCards(const CCardList& src, int start, int count) {
    if (!ResolveRange(src.size(), start, count)) {
        assert(!"AppendCards: range outside the source list");
        return false;
    }
    // Room first: src may be this list, whose storage growing moves.
    reserve(m_size + count);
    std::copy_n(src.m_data + start, count, m_data + m_size);
    m_size += count;
    return true;
}

bool CCardList::RemoveCards(const CCardList& cards, int limit) {
    // The listed cards may be this list: walk a copy.
    const CCardList listed = cards;
    CCardList removed;
    for (auto card = listed.rbegin(); card != listed.rend(); ++card) {
        const auto found = std::find(rbegin(), rend(), *card);
        if (found == rend())
            continue;
        // A reverse iterator's base() is one past its element, so it is advanced once to get the
        // forward position of the card found.
        erase(std::next(found).base());
        removed.push_back(*card);
        if (limit > 0 && removed.size() >= limit)
            return true;
    }
    if (limit > 0) {
        AppendCards(removed, -1);
        return false;
    }
    // Each listed copy uses up one element: removing {5, 5, 5} from {5, 5, 7} leaves {7} and gives
    // false. A limit of 0 also ends here, acting as no limit.
    return removed.size() == listed.size();
}

bool CCardList::RemoveAtIndices(std::span<const int> positions) {
    int erased = 0;
    for (const int p : positions) {
        // Each erasure moves later cards down by one: for positions 1 and 3, the second call
        // erases index 2. Positions that erased nothing do not count towards the shift.
        if (EraseAt(p - erased))
            ++erased;
    }
    return true;
}

int CCardList::CopyToArray(std::span<int> out, int limit) const {
    int n = std::min(size(), static_cast<int>(out.size()));
    if (limit >= 0)
        n = std::min(n, limit);
    std::copy_n(m_data, n, out.begin());
    return n;
}
