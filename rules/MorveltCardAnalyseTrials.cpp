// The innermost trials of a hint search merged without searching them. Such a trial is the
// hand its wild loop shares with one candidate added, and each of its plays is made of runs of
// equal cards (singles to bombs, a triple with a pair), runs of faces (links), one colour's
// faces (straight flushes) or the jokers: only the runs and the colour the candidate joins
// differ from the shared hand's. The shared hand's plays a trial holds are merged once per
// loop; later trials merge only the plays they change.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>

namespace {

constexpr int BigBombCards = 6;
constexpr int MaxBombCards = 8;
constexpr size_t NoLimit = 255;

// The first two runs of at least two cards in the order the equal-card searches list them
// (each size in ascending value), as positions in runs, or -1.
std::array<int, 2> FirstPairs(const CardRuns& runs) {
    std::array<int, 2> pairs{-1, -1};
    size_t found = 0;
    runs.ForEachBySize(2, 0, [&](const CardRun& run) {
        pairs[found++] = static_cast<int>(&run - &runs[0]);
        return found < pairs.size();
    });
    return pairs;
}

// Moves the card at position i of a list sorted by logic value (then by the whole tagged
// value, both descending) but for that card to its place in the order.
void PlaceInOrder(CCardList& cards, int i, const CCardAnalyse::LogicOf& logic) {
    const auto keyOf = [&logic](int card) {
        return (static_cast<std::uint64_t>(logic(card)) << 32) | static_cast<std::uint32_t>(card);
    };
    const std::uint64_t key = keyOf(cards[i]);
    for (; i > 0 && keyOf(cards[i - 1]) < key; --i)
        std::swap(cards[i - 1], cards[i]);
    for (; i + 1 < cards.size() && keyOf(cards[i + 1]) > key; ++i)
        std::swap(cards[i], cards[i + 1]);
}

}  // namespace

CMorveltCardAnalyse::SharedMerges::SharedMerges(CMorveltCardAnalyse& engine,
                                                const TrialBase& base,
                                                const CCardList& turn,
                                                CardType turnType) {
    // The stages the trials' searches run (see SearchStages and the searchers of the types).
    const CCardList& table = engine.m_hintTurn;
    const int lastValue = table.empty() ? 0 : engine.GetCardLogicValue(table.back());
    switch (turnType) {
        case CardType_Single:
        case CardType_Double:
        case CardType_Triple:
            type = Type::Runs;
            typeCards = turnType == CardType_Single ? 1 : turnType == CardType_Double ? 2 : 3;
            minLogic = lastValue;
            cutAtMax = true;
            break;
        case CardType_Bomb:
            type = Type::Runs;
            bombType = true;
            typeCards = table.empty() ? 4 : table.size();
            minLogic = lastValue;
            cutAtMax = true;
            break;
        case CardType_TriplePlus2: {
            // The plays start above the table's first run of three, in its order; without one
            // nothing is proposed.
            type = Type::MainWithPair;
            typeCards = 3;
            cutAtMax = true;
            noTypePlays = true;
            for (int i = 0; i < table.size();) {
                const int value = engine.GetCardLogicValue(table[i]);
                int j = i + 1;
                while (j < table.size() && engine.GetCardLogicValue(table[j]) == value)
                    ++j;
                if (j - i == 3) {
                    minLogic = value;
                    noTypePlays = false;
                    break;
                }
                i = j;
            }
            break;
        }
        case CardType_SingleLink:
        case CardType_DoubleLink:
        case CardType_TripleLink: {
            // As the link search: the level at its face, the ace high, from the table's start.
            const int groupSize = turnType == CardType_SingleLink   ? 1
                                  : turnType == CardType_DoubleLink ? 2
                                                                    : 3;
            if (!base.links || !base.links->Read())
                break;
            const auto promotion = engine.PromotionOff();
            linkStart = engine.LinkStartAbove(table, static_cast<BYTE>(groupSize));
            links = table.size() / groupSize;
            if (linkStart < 0 || links > 0)
                type = Type::Faces;
            noTypePlays = linkStart < 0;
            break;
        }
        case CardType_Quarte:
            // As the straight-flush search reading the colours' faces.
            if (base.facesOk && base.plain) {
                const auto promotion = engine.PromotionOff();
                linkStart = engine.LinkStartAbove(table, 1);
                links = table.size();
                type = Type::Colours;
                noTypePlays = linkStart < 0 || links <= 0;
            }
            break;
        default:
            break;
    }
    bombCards = bombType ? MaxBombCards + 1 : turnType == CardType_Quarte ? BigBombCards : 4;
    searchStraights = bombType ? turn.size() < BigBombCards : turnType != CardType_Quarte;

    runAt.fill(-1);
    const std::array<int, 2> pairs = FirstPairs(base.runs);
    for (size_t k = 0; k < pairs.size(); ++k) {
        basePairs[k] = pairs[k] < 0 ? -1 : base.runs[pairs[k]].value;
        basePairSizes[k] = pairs[k] < 0 ? 0 : base.runs[pairs[k]].size;
    }
    for (int i = 0; i < base.runs.Count(); ++i) {
        const CardRun& run = base.runs[i];
        runAt[static_cast<size_t>(run.value)] = i;
        // A main group gives a play only with a pair of another value to go with it.
        if (TakesType(run.size, run.value) && (type == Type::Runs || basePairs[1] >= 0)) {
            typePending.Add(run.value);
            ++baseTypePlays;
        }
        if (TakesBomb(run.size)) {
            bombPending.Add(run.value);
            ++baseStagePlays;
        }
    }
    if (type == Type::Faces && !noTypePlays) {
        for (int v = 2; v + links - 1 <= 14; ++v) {
            if (v > linkStart && base.links->HoldsRun(v, links)) {
                typePending.Add(v);
                ++baseTypePlays;
            }
        }
    }
    if (type == Type::Colours && !noTypePlays) {
        for (int color = 0; color <= 3; ++color) {
            CCardListArray& plays = colourTypePlays[static_cast<size_t>(color)];
            base.faces.AppendRunsAbove(color, links, linkStart, plays);
            baseTypePlays += plays.size();
            if (!plays.empty())
                typePending.Add(color);
        }
    }
    if (searchStraights && base.facesOk) {
        for (int color = 0; color <= 3; ++color) {
            CCardListArray& plays = colourPlays[static_cast<size_t>(color)];
            base.faces.AppendStraightsOf(color, plays, NoLimit);
            baseStagePlays += plays.size();
            if (!plays.empty())
                coloursPending |= 1u << color;
        }
    }
}

bool CMorveltCardAnalyse::SharedMerges::TakesType(int size, int value) const {
    switch (type) {
        case Type::Runs:
            if (size < typeCards)
                return false;
            if (!bombType)
                return value > minLogic;
            return size != typeCards || minLogic == 0 || value > minLogic;
        case Type::MainWithPair:
            return !noTypePlays && size >= typeCards && value > minLogic;
        case Type::Faces:
        case Type::Colours:
        case Type::None:
            break;
    }
    return false;
}

bool CMorveltCardAnalyse::SharedMerges::TakesBomb(int size) const {
    return size >= bombCards && size <= MaxBombCards;
}

// Adds a trial's plays to the list: each shows the wild card where the candidate stood,
// sorted by logic value, and is listed unless it is.
class CMorveltCardAnalyse::TrialMerger {
public:
    TrialMerger(const CMorveltCardAnalyse& engine,
                const LogicOf& logic,
                const LocalTrial& trial,
                PlayIndex& listed,
                CCardListArray& out,
                CCardList& shown)
        : m_engine(engine),
          m_logic(logic),
          m_trial(trial),
          m_listed(listed),
          m_out(out),
          m_shown(shown) {}

    // The list the next play is built in.
    CCardList& Shown() { return m_shown; }
    // Merges the play built in Shown().
    void MergeShown() {
        m_shown.ReplaceFirst(m_trial.candidate, m_trial.wild);
        m_engine.SortByLogicValue(m_shown);
        List();
    }
    void Merge(const CCardList& play) {
        m_shown = play;
        MergeShown();
    }
    void Merge(const CCardListArray& plays) {
        for (const CCardList& play : plays)
            Merge(play);
    }
    // Merges cards of the trial from first on. Cards of one run stand in order already: only
    // the wild card needs its place.
    void MergeCards(int first, int cards) {
        const CCardList& hand = *m_trial.cards;
        m_shown.AssignRange(hand.begin() + first, hand.end(), cards);
        const auto at = std::find(m_shown.begin(), m_shown.end(), m_trial.candidate);
        if (at != m_shown.end()) {
            *at = m_trial.wild;
            PlaceInOrder(m_shown, static_cast<int>(at - m_shown.begin()), m_logic);
        }
        List();
    }

private:
    void List() {
        if (!m_listed.Contains(m_shown)) {
            m_out.push_back(m_shown);
            m_listed.Add(m_out.size() - 1);
        }
    }

    const CMorveltCardAnalyse& m_engine;
    const LogicOf& m_logic;
    const LocalTrial& m_trial;
    PlayIndex& m_listed;
    CCardListArray& m_out;
    CCardList& m_shown;
};

bool CMorveltCardAnalyse::MergeLocalTrial(SharedMerges& shared,
                                          const TrialBase& base,
                                          const CCardList& trial,
                                          int candidate,
                                          int wild,
                                          BYTE max,
                                          CCardListArray& out) {
    PlayIndex* const listed = m_openIndex;
    if (listed == nullptr || shared.type == SharedMerges::Type::None)
        return false;
    LocalTrial local;
    local.cards = &trial;
    local.candidate = candidate;
    local.wild = wild;
    const LogicOf logic = LogicValues();
    if (!ReadLocalTrial(shared, base, logic, local))
        return false;

    // Near max, the trial's search into the list would stop: the plays of the table's type
    // that take max stop once the list holds max, and each later stage runs only while the
    // list holds at most max. The searches that stop at 255 plays are not reached.
    const size_t before = out.size();
    const size_t count = local.typeCount + local.stageCount + shared.kings.size();
    local.typeTaken = local.typeCount;
    if (before + count >= max) {
        if (before + count > NoLimit)
            return false;
        if (shared.cutAtMax)
            local.typeTaken = before >= max ? 0 : std::min<size_t>(local.typeCount, max - before);
        local.stagesRun = before + local.typeTaken <= max;
        local.kingsRun = local.stagesRun && before + local.typeTaken + local.stageCount <= max;
    }

    TrialMerger merger(*this, logic, local, *listed, out, shared.shown);
    MergeLocalTypePlays(shared, base, local, merger);
    if (local.stagesRun)
        MergeLocalStagePlays(shared, base, local, merger);
    return true;
}

bool CMorveltCardAnalyse::ReadLocalTrial(SharedMerges& shared,
                                         const TrialBase& base,
                                         const LogicOf& logic,
                                         LocalTrial& local) {
    using Type = SharedMerges::Type;
    const CCardList& trial = *local.cards;
    const int candidate = local.candidate;
    const int value = logic(candidate);
    local.value = value;

    // The trial's run holding the candidate: the base's run of its value with the candidate
    // in it (the cards above stand as in the base), or the candidate alone.
    const int baseRun = shared.runAt[static_cast<size_t>(value)];
    if (baseRun >= 0) {
        local.start = base.runs[baseRun].start;
        local.size = base.runs[baseRun].size + 1;
    } else {
        local.start =
            static_cast<int>(std::find(trial.begin(), trial.end(), candidate) - trial.begin());
        local.size = 1;
    }
    const int size = local.size;
    // A stage's plays with the candidate's run as the trial holds it, less the base's.
    const auto runPlays = [&](auto takes) -> size_t {
        return (takes(size) ? 1 : 0) - (baseRun >= 0 && takes(size - 1) ? 1 : 0);
    };
    const auto typePlays = [&] {
        return shared.baseTypePlays +
               runPlays([&](int runSize) { return shared.TakesType(runSize, value); });
    };

    // The straight flushes of the candidate's colour; the other colours keep the base's.
    shared.changedStraights.clear();
    local.color = GetCardColor(candidate) >> 4;
    if (shared.searchStraights) {
        if (!base.facesOk)
            return false;
        const ColorFaces::Change change = base.faces.AppendStraightsWith(
            candidate, TrialBase::Rank(candidate, value), shared.changedStraights, NoLimit);
        if (change == ColorFaces::Change::Refused)
            return false;
        local.colourChanges = change == ColorFaces::Change::Runs;
    }
    shared.kings.clear();
    FindKingBomb(trial, shared.kings);

    // How many plays each stage of the trial's search finds. The trial's runs of equal cards
    // and of faces are made only when they are read.
    shared.runs.reset();
    shared.faceRuns.reset();
    size_t& typeCount = local.typeCount;
    switch (shared.type) {
        case Type::Runs:
            typeCount = typePlays();
            break;
        case Type::MainWithPair: {
            // The candidate's run leaves the base's first two pairs first when it is neither
            // of them and, as a pair, comes after them: then every main group but the
            // candidate's keeps its play.
            const int second = shared.basePairs[1];
            local.pairsKept = second >= 0 && shared.basePairs[0] != value && second != value &&
                              (size < 2 || size > shared.basePairSizes[1] ||
                               (size == shared.basePairSizes[1] && value > second));
            if (shared.noTypePlays)
                break;
            if (local.pairsKept) {
                typeCount = typePlays();
                break;
            }
            const CardRuns& runs = shared.runs.emplace(base.runs, local.start, value);
            local.pairs = FirstPairs(runs);
            if (local.pairs[1] >= 0)
                runs.ForEachBySize(shared.typeCards, shared.minLogic,
                                   [&](const CardRun&) { return ++typeCount, true; });
            break;
        }
        case Type::Faces: {
            if (shared.noTypePlays)
                break;
            // The runs of faces through the candidate's face may change; the others are the
            // base's.
            typeCount = shared.baseTypePlays;
            if (!base.links->Changes(candidate))
                break;
            FaceRuns& links = shared.faceRuns.emplace(*base.links);
            if (!links.Add(candidate))
                return false;
            const int face = GetCardValue(candidate) == 1 ? 14 : GetCardValue(candidate);
            local.firstChanged = std::max(2, face - shared.links + 1);
            local.lastChanged = std::min(face, 15 - shared.links);
            for (int v = std::max(local.firstChanged, shared.linkStart + 1); v <= local.lastChanged;
                 ++v)
                typeCount += (links.HoldsRun(v, shared.links) ? 1 : 0) -
                             (base.links->HoldsRun(v, shared.links) ? 1 : 0);
            break;
        }
        case Type::Colours: {
            if (shared.noTypePlays)
                break;
            // The candidate's colour may change; the others are the base's. (The search reads
            // no hand with a card outside the four colours but the jokers.)
            if (local.color > 3)
                return false;
            shared.changedTypePlays.clear();
            const ColorFaces::Change change = base.faces.AppendRunsAboveWith(
                candidate, TrialBase::Rank(candidate, value), shared.links, shared.linkStart,
                shared.changedTypePlays);
            if (change == ColorFaces::Change::Refused)
                return false;
            local.typeColourChanges = change == ColorFaces::Change::Runs;
            typeCount = shared.baseTypePlays + shared.changedTypePlays.size();
            if (local.typeColourChanges)
                typeCount -= shared.colourTypePlays[local.color].size();
            break;
        }
        case Type::None:
            break;
    }
    local.stageCount = shared.baseStagePlays +
                       runPlays([&](int runSize) { return shared.TakesBomb(runSize); }) +
                       shared.changedStraights.size();
    if (local.colourChanges)
        local.stageCount -= shared.colourPlays[local.color].size();
    return true;
}

const CardRuns& CMorveltCardAnalyse::LocalTrialRuns(SharedMerges& shared,
                                                    const TrialBase& base,
                                                    const LocalTrial& local) {
    if (!shared.runs)
        shared.runs.emplace(base.runs, local.start, local.value);
    return *shared.runs;
}

void CMorveltCardAnalyse::MergeLocalTypePlays(SharedMerges& shared,
                                              const TrialBase& base,
                                              LocalTrial& local,
                                              TrialMerger& merger) {
    // The plays of the table's type in the search's order, each of the base's merged once: a
    // play is the base's when the runs it is made of are.
    using Type = SharedMerges::Type;
    const CCardList& trial = *local.cards;
    const int value = local.value;
    const int start = local.start;
    const int size = local.size;
    const auto unmerged = [](bool basePlay, int key, KeySet& pending) {
        return !basePlay || pending.Take(key);
    };
    const bool allTaken = local.typeTaken == local.typeCount;
    size_t typeIndex = 0;
    switch (shared.type) {
        case Type::Runs:
            if (allTaken && shared.typePending.OnlyWithin(value, value)) {
                // Every other play of the base is listed: only the candidate's run may add one.
                if (shared.TakesType(size, value))
                    merger.MergeCards(start, shared.bombType ? size : shared.typeCards);
                break;
            }
            LocalTrialRuns(shared, base, local)
                .ForEachBySize(shared.typeCards, 0, [&](const CardRun& run) {
                    if (!shared.TakesType(run.size, run.value))
                        return true;
                    if (typeIndex++ >= local.typeTaken)
                        return false;
                    if (unmerged(run.value != value, run.value, shared.typePending))
                        merger.MergeCards(run.start, shared.bombType ? run.size : shared.typeCards);
                    return true;
                });
            break;
        case Type::MainWithPair: {
            if (shared.noTypePlays)
                break;
            if (local.pairsKept && allTaken && shared.typePending.OnlyWithin(value, value)) {
                // Only the candidate's main group may add a play, with the base's first pair
                // (which stands one place later when it is below the candidate's value).
                if (shared.TakesType(size, value)) {
                    const CardRun& pair =
                        base.runs[shared.runAt[static_cast<size_t>(shared.basePairs[0])]];
                    const int pairAt = pair.start + (pair.value < value ? 1 : 0);
                    CCardList& shown = merger.Shown();
                    shown.AssignRange(trial.begin() + start, trial.end(), shared.typeCards);
                    shown.AppendRange(trial.begin() + pairAt, trial.end(), 2);
                    merger.MergeShown();
                }
                break;
            }
            if (!shared.runs)
                local.pairs = FirstPairs(LocalTrialRuns(shared, base, local));
            const std::array<int, 2> pairs = local.pairs;
            if (pairs[1] < 0)
                break;
            const CardRuns& runs = *shared.runs;
            runs.ForEachBySize(shared.typeCards, shared.minLogic, [&](const CardRun& run) {
                if (typeIndex++ >= local.typeTaken)
                    return false;
                // The first pair of another value goes with the main group.
                const CardRun& pair = runs[runs[pairs[0]].value != run.value ? pairs[0] : pairs[1]];
                const int basePair =
                    shared.basePairs[0] != run.value ? shared.basePairs[0] : shared.basePairs[1];
                const bool basePlay = run.value != value && pair.value != value &&
                                      shared.basePairs[1] >= 0 && pair.value == basePair;
                if (!unmerged(basePlay, run.value, shared.typePending))
                    return true;
                CCardList& shown = merger.Shown();
                shown.clear();
                CardRuns::AppendFirst(trial, run, shared.typeCards, shown);
                CardRuns::AppendFirst(trial, pair, 2, shown);
                merger.MergeShown();
                return true;
            });
            break;
        }
        case Type::Faces: {
            if (shared.noTypePlays)
                break;
            const int first = local.firstChanged;
            const int last = local.lastChanged;
            const bool onlyChanged = shared.typePending.OnlyWithin(first, last);
            for (int v = onlyChanged ? first : shared.linkStart + 1;
                 v + shared.links - 1 <= 14 && (!onlyChanged || v <= last); ++v) {
                if (v <= shared.linkStart)
                    continue;
                const bool changed = v >= first && v <= last;
                if (changed ? !shared.faceRuns->HoldsRun(v, shared.links)
                            : !unmerged(true, v, shared.typePending))
                    continue;
                CCardList& shown = merger.Shown();
                shown.clear();
                (changed ? *shared.faceRuns : *base.links).AppendRun(v, shared.links, shown);
                merger.MergeShown();
            }
            break;
        }
        case Type::Colours: {
            if (shared.noTypePlays)
                break;
            const int changedColour = local.typeColourChanges ? static_cast<int>(local.color) : -1;
            if (shared.typePending.OnlyWithin(changedColour, changedColour)) {
                merger.Merge(shared.changedTypePlays);
                break;
            }
            ColorFaces faces = base.faces;
            faces.Add(local.candidate, TrialBase::Rank(local.candidate, value));
            std::array<int, 4> colours{};
            const int colourCount = faces.HeldColours(colours);
            for (int i = 0; i < colourCount; ++i) {
                const int c = colours[static_cast<size_t>(i)];
                if (c == changedColour)
                    merger.Merge(shared.changedTypePlays);
                else if (shared.typePending.Take(c))
                    merger.Merge(shared.colourTypePlays[static_cast<size_t>(c)]);
            }
            break;
        }
        case Type::None:
            break;
    }
}

void CMorveltCardAnalyse::MergeLocalStagePlays(SharedMerges& shared,
                                               const TrialBase& base,
                                               const LocalTrial& local,
                                               TrialMerger& merger) {
    // The bombs, straight flushes and jokers, each of the base's merged once.
    const int value = local.value;
    const unsigned color = local.color;
    const auto mergeKings = [&] {
        if (local.kingsRun && (!shared.kingsMerged || shared.kings != shared.mergedKings)) {
            merger.Merge(shared.kings);
            shared.mergedKings = shared.kings;
            shared.kingsMerged = true;
        }
    };
    const unsigned otherColours = local.colourChanges ? ~(1u << color) : ~0u;
    if (shared.bombPending.OnlyWithin(value, value) &&
        (shared.coloursPending & otherColours) == 0) {
        // Every other play of the base is listed: only the candidate's run and colour may add.
        if (shared.TakesBomb(local.size))
            merger.MergeCards(local.start, local.size);
        merger.Merge(shared.changedStraights);
        mergeKings();
        return;
    }
    const CardRuns& runs = LocalTrialRuns(shared, base, local);
    for (int runSize = shared.bombCards; runSize <= MaxBombCards; ++runSize)
        for (int i = 0; i < runs.Count(); ++i) {
            const CardRun& run = runs[i];
            if (run.size == runSize && (run.value == value || shared.bombPending.Take(run.value)))
                merger.MergeCards(run.start, runSize);
        }
    if (shared.searchStraights) {
        ColorFaces faces = base.faces;
        faces.Add(local.candidate, TrialBase::Rank(local.candidate, value));
        std::array<int, 4> colours{};
        const int colourCount = faces.StraightColours(colours);
        for (int i = 0; i < colourCount; ++i) {
            const auto c = static_cast<unsigned>(colours[static_cast<size_t>(i)]);
            if (local.colourChanges && c == color) {
                merger.Merge(shared.changedStraights);
            } else if ((shared.coloursPending & (1u << c)) != 0) {
                merger.Merge(shared.colourPlays[c]);
                shared.coloursPending &= ~(1u << c);
            }
        }
    }
    mergeKings();
}
