#pragma once
// KeySet: a set of small keys (0 to 255) that knows its size, so "is nothing but these few
// keys left?" takes a few tests: the hint search's innermost trials ask it of the shared
// hand's plays not merged yet, once per trial.

#include <algorithm>
#include <bitset>
#include <cstddef>

class KeySet {
public:
    // Keys outside 0 to 255 are ignored.
    void Add(int key) {
        if (key < 0 || key >= kKeys || m_keys.test(static_cast<size_t>(key)))
            return;
        m_keys.set(static_cast<size_t>(key));
        ++m_count;
    }
    // True, the key taken out, when the set holds key.
    bool Take(int key) {
        if (key < 0 || key >= kKeys || !m_keys.test(static_cast<size_t>(key)))
            return false;
        m_keys.reset(static_cast<size_t>(key));
        --m_count;
        return true;
    }
    // True when the set holds no key outside first to last.
    bool OnlyWithin(int first, int last) const {
        int inside = 0;
        for (int key = std::max(first, 0); key <= last && key < kKeys; ++key)
            inside += m_keys.test(static_cast<size_t>(key)) ? 1 : 0;
        return inside == m_count;
    }

private:
    static constexpr int kKeys = 256;
    std::bitset<kKeys> m_keys;
    int m_count = 0;
};
