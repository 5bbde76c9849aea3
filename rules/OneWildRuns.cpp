#include "rules/OneWildRuns.h"

#include <algorithm>
#include <bit>

#include "rules/PlayIndex.h"

namespace {

constexpr unsigned kRun = 0x1Fu;  // five faces in a row

// The faces with the ace also at 14, where it ends a straight high.
unsigned WithAceHigh(unsigned held) {
    return (held & 2u) != 0 ? held | (1u << 14) : held;
}

bool HoldsRun(unsigned held, int low) {
    return ((held >> low) & kRun) == kRun;
}

// Bit low: the faces from low to low + 4 are held, for low 1 to 10.
unsigned RunsFrom(unsigned held) {
    return held & (held >> 1) & (held >> 2) & (held >> 3) & (held >> 4) & 0x7FEu;
}

// The plays appended from where it starts, each once: a play equal to an earlier one is not
// appended again.
class DistinctPlays {
public:
    DistinctPlays(CCardListArray& plays, std::vector<std::uint64_t>& hashes)
        : m_plays(plays), m_hashes(hashes), m_first(plays.size()) {}

    void Add(const CCardList& play) {
        const std::uint64_t hash = PlayIndex::HashOf(play);
        size_t slot = hash & kMask;
        for (; m_slots[slot] != 0; slot = (slot + 1) & kMask) {
            const size_t i = m_first + m_slots[slot] - 1;
            if (m_hashes[i] == hash && m_plays[i] == play)
                return;
        }
        m_plays.push_back(play);
        m_hashes.push_back(hash);
        m_slots[slot] = static_cast<std::uint16_t>(m_plays.size() - m_first);
    }

private:
    // A list holds at most 10 natural runs and 60 with the wild card standing in.
    static constexpr size_t kMask = 255;
    CCardListArray& m_plays;
    std::vector<std::uint64_t>& m_hashes;
    size_t m_first;
    std::array<std::uint16_t, kMask + 1> m_slots{};  // 0: empty, else position from m_first + 1
};

}  // namespace

void OneWildRuns::SortByLogic(CCardList& play, const CCardAnalyse::LogicOf& logic) {
    std::array<std::uint64_t, 5> keys{};
    const int n = std::min(play.size(), 5);
    for (int i = 0; i < n; ++i) {
        const std::uint64_t key = (static_cast<std::uint64_t>(logic(play[i])) << 32) |
                                  static_cast<std::uint32_t>(play[i]);
        int j = i;
        for (; j > 0 && keys[static_cast<size_t>(j - 1)] < key; --j)
            keys[static_cast<size_t>(j)] = keys[static_cast<size_t>(j - 1)];
        keys[static_cast<size_t>(j)] = key;
    }
    for (int i = 0; i < n; ++i)
        play[i] = static_cast<int>(static_cast<std::uint32_t>(keys[static_cast<size_t>(i)]));
}

bool OneWildRuns::Append(const CCardAnalyse::LogicOf& logic,
                         CCardListArray& plays,
                         std::vector<std::uint64_t>& hashes) const {
    DistinctPlays kept(plays, hashes);
    CCardList play;
    const auto topAt = [](const std::array<std::uint32_t, 15>& top, int face) {
        return static_cast<int>(top[static_cast<size_t>(face == 14 ? 1 : face)]);
    };

    // The natural runs, the wild card at its own face, in face order: ace high, then ace low
    // when the list holds an ace, where only A-5 is not a run found ace high.
    const int wildFace = GetCardValue(m_wild);
    std::array<std::uint32_t, 15> natural = m_top;
    if ((m_held & (1u << wildFace)) == 0 ||
        static_cast<std::uint32_t>(m_wild) > natural[static_cast<size_t>(wildFace)])
        natural[static_cast<size_t>(wildFace)] = static_cast<std::uint32_t>(m_wild);
    const unsigned naturalHeld = WithAceHigh(m_held | (1u << wildFace));
    const auto appendNatural = [&](int low) {
        if (!HoldsRun(naturalHeld, low))
            return;
        play.clear();
        for (int face = low + 4; face >= low; --face)
            play.push_back(topAt(natural, face));
        kept.Add(play);
    };
    for (int low = 2; low <= 10; ++low)
        appendNatural(low);
    if ((naturalHeld & 2u) != 0)
        appendNatural(1);

    // The candidates, as the wild part lists them: the highest card of each face and the wild
    // card, each with its neighbours, none wild and no joker, by logic value. A candidate
    // stands in its trial (shows as the wild card) when it is the trial's highest card of its
    // face. The trials of one face find the same plays whichever candidate stood, and those
    // standing come first (the higher tagged values), so per face it is only known whether
    // some candidate stands and whether some does not.
    std::array<std::uint8_t, 14> kinds{};  // bit 0: one stands, bit 1: one does not
    std::array<BYTE, 14> logicOf{};
    const BYTE wildByte = GetCardByte(m_wild);
    const auto consider = [&](int card) {
        const BYTE byte = GetCardByte(card);
        if (byte == wildByte || byte >= CardColor_Joker || !IsTaggedDeckCard(card))
            return;
        const int face = GetCardValue(card);
        const bool stands = (m_held & (1u << face)) == 0 ||
                            static_cast<std::uint32_t>(card) >= m_top[static_cast<size_t>(face)];
        kinds[static_cast<size_t>(face)] |= stands ? 1u : 2u;
        logicOf[static_cast<size_t>(face)] = logic(card);
    };
    const auto withNeighbours = [&](int card) {
        consider(card);
        consider(card + NextFaceStep);
        consider(card - NextFaceStep);
    };
    for (int face = 1; face <= 13; ++face)
        if ((m_held & (1u << face)) != 0)
            withNeighbours(topAt(m_top, face));
    withNeighbours(m_wild);
    // The faces by logic value, highest first. Each face has its own logic value; were two
    // to share one, their candidates would interleave by tagged value: false then.
    std::array<int, 18> faceOf{};  // by logic value: the face, or 0
    for (int face = 1; face <= 13; ++face) {
        if (kinds[static_cast<size_t>(face)] == 0)
            continue;
        const BYTE value = logicOf[static_cast<size_t>(face)];
        if (value >= faceOf.size() || faceOf[value] != 0)
            return false;
        faceOf[value] = face;
    }

    // Each trial's runs ace high, then A-5. A run without the standing candidate is the
    // list's own run, and a run with the wild card at one face is the same play whichever
    // candidate stood there: each is made once.
    const unsigned held = WithAceHigh(m_held);
    unsigned naturalSeen = 0;    // bit low: the list's own run from low
    std::uint64_t wildSeen = 0;  // bit 5 * (low - 1) + place: the run with the wild card there
    const auto appendTrial = [&](int standing, int low) {
        int wildAt = 0;
        if (standing != 0 &&
            (((1u << standing) | (standing == 1 ? 1u << 14 : 0u)) & (kRun << low)) != 0) {
            wildAt = standing == 1 && low == 10 ? 14 : standing;
            const std::uint64_t bit = std::uint64_t{1} << (5 * (low - 1) + (wildAt - low));
            if ((wildSeen & bit) != 0)
                return;
            wildSeen |= bit;
        } else {
            if ((naturalSeen & (1u << low)) != 0)
                return;
            naturalSeen |= 1u << low;
        }
        play.clear();
        for (int f = low + 4; f >= low; --f)
            play.push_back(f == wildAt ? m_wild : topAt(m_top, f));
        SortByLogic(play, logic);
        kept.Add(play);
    };
    const auto appendTrials = [&](unsigned trialHeld, int standing) {
        const unsigned runs = RunsFrom(trialHeld);
        for (unsigned lows = runs & ~3u; lows != 0; lows &= lows - 1)
            appendTrial(standing, std::countr_zero(lows));
        if ((runs & 2u) != 0)
            appendTrial(standing, 1);
    };
    for (int value = static_cast<int>(faceOf.size()) - 1; value >= 0; --value) {
        const int face = faceOf[static_cast<size_t>(value)];
        if (face == 0)
            continue;
        if ((kinds[static_cast<size_t>(face)] & 1u) != 0)
            appendTrials(WithAceHigh(m_held | (1u << face)), face);
        if ((kinds[static_cast<size_t>(face)] & 2u) != 0)
            appendTrials(held, 0);
    }
    return true;
}
