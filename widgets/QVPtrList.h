#pragma once
// CQVPtrList<T>: a growable array of T pointers. It does not own its items unless told to
// (DeleteAll).

#include <vector>

template <typename T>
class CQVPtrList {
public:
    explicit CQVPtrList(int growStep = 10) : m_nGrowStep(growStep > 0 ? growStep : 1) {}
    virtual ~CQVPtrList() = default;
    CQVPtrList(const CQVPtrList&) = delete;
    CQVPtrList& operator=(const CQVPtrList&) = delete;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Null outside 0..count-1.
    T* GetAt(int i) const {
        return i >= 0 && i < GetCount() ? m_items[static_cast<std::size_t>(i)] : nullptr;
    }
    T* GetHead() const { return GetAt(0); }

    bool AddHead(T* item) { return InsertAt(0, item); }
    bool AddTail(T* item) { return InsertAt(GetCount(), item); }
    // False for a position outside 0..count.
    bool InsertAt(int i, T* item) {
        if (i < 0 || i > GetCount())
            return false;
        if (m_items.size() == m_items.capacity())
            m_items.reserve(m_items.size() + static_cast<std::size_t>(m_nGrowStep));
        m_items.insert(m_items.begin() + i, item);
        return true;
    }
    // Keeps the list ordered by compare(a, b) (negative, zero or positive): equal items go
    // after those already in the list at the ends, and at the bisection point in between.
    template <typename Compare>
    bool InsertSorted(T* item, Compare compare) {
        const int count = GetCount();
        if (count == 0)
            return AddTail(item);
        if (count == 1)
            return compare(item, GetHead()) > 0 ? AddTail(item) : AddHead(item);
        if (compare(item, GetHead()) <= 0)
            return AddHead(item);
        if (compare(item, GetAt(count - 1)) >= 0)
            return AddTail(item);
        int lo = 0;
        int hi = count - 1;
        while (hi > lo + 1) {
            const int mid = lo + (hi - lo) / 2;
            const int c = compare(item, GetAt(mid));
            if (c == 0)
                return InsertAt(mid, item);
            if (c > 0)
                lo = mid;
            else
                hi = mid;
        }
        return InsertAt(hi, item);
    }

    // Forgets every item; releases the array when asked.
    void RemoveAll(bool freeArray = true) {
        m_items.clear();
        if (freeArray)
            m_items.shrink_to_fit();
    }
    // Deletes every item, then forgets them.
    void DeleteAll(bool freeArray = true) {
        for (T* item : m_items)
            delete item;
        RemoveAll(freeArray);
    }

private:
    int m_nGrowStep;
    std::vector<T*> m_items;
};
