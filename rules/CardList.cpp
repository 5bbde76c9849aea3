#include "rules/CardList.h"

#include <algorithm>
#include <cassert>

namespace {

// Resolves (start, count) against a source of size n: count -1 runs to the end. False when the
// range does not lie within the source.
bool ResolveRange(int n, int start, int& count) {
    if (start < 0 || start > n)
        return false;
    if (count == -1)
        count = n - start;
    return count >= 0 && count <= n - start;
}

}  // namespace

CCardList::CCardList(const DWORD* first, const DWORD* last) {
    m_cards.reserve(static_cast<size_t>(last - first));
    for (; first != last; ++first)
        m_cards.push_back(static_cast<int>(*first));
}

bool CCardList::EraseAt(int index) {
    if (index < 0 || index >= size())
        return false;
    m_cards.erase(m_cards.begin() + index);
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
        m_cards = Storage(src.m_cards.begin() + start, src.m_cards.begin() + start + count);
        return true;
    }
    m_cards.assign(src.m_cards.begin() + start, src.m_cards.begin() + start + count);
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
    // Copy first: src may be this list, whose storage the insertion can move.
    const Storage part(src.m_cards.begin() + start, src.m_cards.begin() + start + count);
    m_cards.insert(m_cards.end(), part.begin(), part.end());
    return true;
}

bool CCardList::RemoveCards(const CCardList& cards, int limit) {
    Storage removed;
    for (auto listed = cards.m_cards.rbegin(); listed != cards.m_cards.rend(); ++listed) {
        const auto found = std::find(m_cards.rbegin(), m_cards.rend(), *listed);
        if (found == m_cards.rend())
            continue;
        m_cards.erase(std::next(found).base());
        removed.push_back(*listed);
        if (limit > 0 && static_cast<int>(removed.size()) >= limit)
            return true;
    }
    if (limit > 0) {
        m_cards.insert(m_cards.end(), removed.begin(), removed.end());
        return false;
    }
    return removed.size() == cards.m_cards.size();
}

bool CCardList::RemoveAtIndices(std::span<const int> positions) {
    int erased = 0;
    for (const int p : positions) {
        if (EraseAt(p - erased))
            ++erased;
    }
    return true;
}

int CCardList::CopyToArray(std::span<int> out, int limit) const {
    int n = std::min(size(), static_cast<int>(out.size()));
    if (limit >= 0)
        n = std::min(n, limit);
    std::copy_n(m_cards.begin(), n, out.begin());
    return n;
}

bool CCardList::Contains(int card) const {
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}
