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

bool CMorveltCardAnalyse::MergeLocalTrial(SharedMerges& shared,
                                          const TrialBase& base,
                                          const CCardList& trial,
                                          int candidate,
                                          int wild,
                                          BYTE max,
                                          CCardListArray& out) {
    using Type = SharedMerges::Type;
    PlayIndex* const listed = m_openIndex;
    if (listed == nullptr || shared.type == Type::None)
        return false;
    const LogicOf logic = LogicValues();
    const int value = logic(candidate);

    // The trial's run holding the candidate: the base's run of its value with the candidate
    // in it (the cards above stand as in the base), or the candidate alone.
    const int baseRun = shared.runAt[static_cast<size_t>(value)];
    int start = 0;
    int size = 1;
    if (baseRun >= 0) {
        start = base.runs[baseRun].start;
        size = base.runs[baseRun].size + 1;
    } else {
        start = static_cast<int>(std::find(trial.begin(), trial.end(), candidate) - trial.begin());
    }
    const auto unlessBase = [&](bool takes) { return baseRun >= 0 && takes ? 1 : 0; };

    // The straight flushes of the candidate's colour; the other colours keep the base's.
    shared.changedStraights.clear();
    const unsigned color = GetCardColor(candidate) >> 4;
    bool colourChanges = false;
    if (shared.searchStraights) {
        if (!base.facesOk)
            return false;
        const ColorFaces::Change change = base.faces.AppendStraightsWith(
            candidate, TrialBase::Rank(candidate, value), shared.changedStraights, NoLimit);
        if (change == ColorFaces::Change::Refused)
            return false;
        colourChanges = change == ColorFaces::Change::Runs;
    }
    shared.kings.clear();
    FindKingBomb(trial, shared.kings);

    // How many plays each stage of the trial's search finds.
    // The trial's runs of equal cards and of faces, made only when they are read.
    std::optional<CardRuns>& runs = shared.runs;
    runs.reset();
    std::optional<FaceRuns>& trialLinks = shared.faceRuns;
    trialLinks.reset();
    std::array<int, 2> pairs{-1, -1};
    bool pairsKept = false;
    bool typeColourChanges = false;
    int linkFace = 0;  // the runs of faces from firstChanged to lastChanged hold it
    int firstChanged = 0;
    int lastChanged = -1;
    size_t typeCount = 0;
    switch (shared.type) {
        case Type::Runs:
            typeCount = shared.baseTypePlays + (shared.TakesType(size, value) ? 1 : 0) -
                        unlessBase(shared.TakesType(size - 1, value));
            break;
        case Type::MainWithPair: {
            // The candidate's run leaves the base's first two pairs first when it is neither
            // of them and, as a pair, comes after them: then every main group but the
            // candidate's keeps its play.
            const int second = shared.basePairs[1];
            pairsKept = second >= 0 && shared.basePairs[0] != value && second != value &&
                        (size < 2 || size > shared.basePairSizes[1] ||
                         (size == shared.basePairSizes[1] && value > second));
            if (shared.noTypePlays)
                break;
            if (pairsKept) {
                typeCount = shared.baseTypePlays + (shared.TakesType(size, value) ? 1 : 0) -
                            unlessBase(shared.TakesType(size - 1, value));
                break;
            }
            runs.emplace(base.runs, start, value);
            pairs = FirstPairs(*runs);
            if (pairs[1] >= 0)
                runs->ForEachBySize(shared.typeCards, shared.minLogic,
                                    [&](const CardRun&) { return ++typeCount, true; });
            break;
        }
        case Type::Faces:
            if (shared.noTypePlays)
                break;
            // The runs of faces through the candidate's face may change; the others are the
            // base's.
            typeCount = shared.baseTypePlays;
            if (!base.links->Changes(candidate))
                break;
            trialLinks.emplace(*base.links);
            if (!trialLinks->Add(candidate))
                return false;
            linkFace = GetCardValue(candidate) == 1 ? 14 : GetCardValue(candidate);
            firstChanged = std::max(2, linkFace - shared.links + 1);
            lastChanged = std::min(linkFace, 15 - shared.links);
            for (int v = std::max(firstChanged, shared.linkStart + 1); v <= lastChanged; ++v)
                typeCount += (trialLinks->HoldsRun(v, shared.links) ? 1 : 0) -
                             (base.links->HoldsRun(v, shared.links) ? 1 : 0);
            break;
        case Type::Colours: {
            if (shared.noTypePlays)
                break;
            // The candidate's colour may change; the others are the base's. (The search reads
            // no hand with a card outside the four colours but the jokers.)
            if (color > 3)
                return false;
            shared.changedTypePlays.clear();
            const ColorFaces::Change change = base.faces.AppendRunsAboveWith(
                candidate, TrialBase::Rank(candidate, value), shared.links, shared.linkStart,
                shared.changedTypePlays);
            if (change == ColorFaces::Change::Refused)
                return false;
            typeColourChanges = change == ColorFaces::Change::Runs;
            typeCount = shared.baseTypePlays + shared.changedTypePlays.size();
            if (typeColourChanges)
                typeCount -= shared.colourTypePlays[color].size();
            break;
        }
        case Type::None:
            break;
    }
    size_t stageCount = shared.baseStagePlays + (shared.TakesBomb(size) ? 1 : 0) -
                        unlessBase(shared.TakesBomb(size - 1)) + shared.changedStraights.size();
    if (colourChanges)
        stageCount -= shared.colourPlays[color].size();
    const size_t count = typeCount + stageCount + shared.kings.size();

    // Near max, the trial's search into the list would stop: the plays of the table's type
    // that take max stop once the list holds max, and each later stage runs only while the
    // list holds at most max. The searches that stop at 255 plays are not reached.
    const size_t before = out.size();
    size_t typeTaken = typeCount;
    bool stagesRun = true;
    bool kingsRun = true;
    if (before + count >= max) {
        if (before + count > NoLimit)
            return false;
        if (shared.cutAtMax)
            typeTaken = before >= max ? 0 : std::min<size_t>(typeCount, max - before);
        stagesRun = before + typeTaken <= max;
        kingsRun = stagesRun && before + typeTaken + stageCount <= max;
    }

    // Each play shows the wild card where the candidate stood, sorted by logic value, and is
    // listed unless it is.
    CCardList& shown = shared.shown;
    const auto list = [&] {
        if (!listed->Contains(shown)) {
            out.push_back(shown);
            listed->Add(out.size() - 1);
        }
    };
    const auto mergeShown = [&] {
        shown.ReplaceFirst(candidate, wild);
        SortByLogicValue(shown);
        list();
    };
    const auto merge = [&](const CCardList& play) {
        shown = play;
        mergeShown();
    };
    // Cards of one run stand in order already: only the wild card needs its place.
    const auto mergeCards = [&](int first, int cards) {
        shown.AssignRange(trial.begin() + first, trial.end(), cards);
        const auto at = std::find(shown.begin(), shown.end(), candidate);
        if (at != shown.end()) {
            *at = wild;
            PlaceInOrder(shown, static_cast<int>(at - shown.begin()), logic);
        }
        list();
    };

    // The plays of the table's type in the search's order, each of the base's merged once: a
    // play is the base's when the runs it is made of are.
    const auto unmerged = [](bool basePlay, int key, SharedMerges::KeySet& pending) {
        return !basePlay || pending.Take(key);
    };
    const auto trialRuns = [&]() -> const CardRuns& {
        if (!runs)
            runs.emplace(base.runs, start, value);
        return *runs;
    };
    size_t typeIndex = 0;
    switch (shared.type) {
        case Type::Runs:
            if (typeTaken == typeCount && shared.typePending.OnlyWithin(value, value)) {
                // Every other play of the base is listed: only the candidate's run may add one.
                if (shared.TakesType(size, value))
                    mergeCards(start, shared.bombType ? size : shared.typeCards);
                break;
            }
            trialRuns().ForEachBySize(shared.typeCards, 0, [&](const CardRun& run) {
                if (!shared.TakesType(run.size, run.value))
                    return true;
                if (typeIndex++ >= typeTaken)
                    return false;
                if (unmerged(run.value != value, run.value, shared.typePending))
                    mergeCards(run.start, shared.bombType ? run.size : shared.typeCards);
                return true;
            });
            break;
        case Type::MainWithPair:
            if (shared.noTypePlays)
                break;
            if (pairsKept && typeTaken == typeCount &&
                shared.typePending.OnlyWithin(value, value)) {
                // Only the candidate's main group may add a play, with the base's first pair
                // (which stands one place later when it is below the candidate's value).
                if (shared.TakesType(size, value)) {
                    const CardRun& pair =
                        base.runs[shared.runAt[static_cast<size_t>(shared.basePairs[0])]];
                    const int pairAt = pair.start + (pair.value < value ? 1 : 0);
                    shown.AssignRange(trial.begin() + start, trial.end(), shared.typeCards);
                    shown.AppendRange(trial.begin() + pairAt, trial.end(), 2);
                    mergeShown();
                }
                break;
            }
            if (!runs) {
                runs.emplace(base.runs, start, value);
                pairs = FirstPairs(*runs);
            }
            if (pairs[1] < 0)
                break;
            runs->ForEachBySize(shared.typeCards, shared.minLogic, [&](const CardRun& run) {
                if (typeIndex++ >= typeTaken)
                    return false;
                // The first pair of another value goes with the main group.
                const CardRun& pair =
                    (*runs)[(*runs)[pairs[0]].value != run.value ? pairs[0] : pairs[1]];
                const int basePair =
                    shared.basePairs[0] != run.value ? shared.basePairs[0] : shared.basePairs[1];
                const bool basePlay = run.value != value && pair.value != value &&
                                      shared.basePairs[1] >= 0 && pair.value == basePair;
                if (!unmerged(basePlay, run.value, shared.typePending))
                    return true;
                shown.clear();
                CardRuns::AppendFirst(trial, run, shared.typeCards, shown);
                CardRuns::AppendFirst(trial, pair, 2, shown);
                mergeShown();
                return true;
            });
            break;
        case Type::Faces: {
            if (shared.noTypePlays)
                break;
            const bool onlyChanged = shared.typePending.OnlyWithin(firstChanged, lastChanged);
            for (int v = onlyChanged ? firstChanged : shared.linkStart + 1;
                 v + shared.links - 1 <= 14 && (!onlyChanged || v <= lastChanged); ++v) {
                if (v <= shared.linkStart)
                    continue;
                const bool changed = v >= firstChanged && v <= lastChanged;
                if (changed ? !trialLinks->HoldsRun(v, shared.links)
                            : !unmerged(true, v, shared.typePending))
                    continue;
                shown.clear();
                (changed ? *trialLinks : *base.links).AppendRun(v, shared.links, shown);
                mergeShown();
            }
            break;
        }
        case Type::Colours: {
            if (shared.noTypePlays)
                break;
            const int changedColour = typeColourChanges ? static_cast<int>(color) : -1;
            if (shared.typePending.OnlyWithin(changedColour, changedColour)) {
                for (const CCardList& play : shared.changedTypePlays)
                    merge(play);
                break;
            }
            ColorFaces faces = base.faces;
            faces.Add(candidate, TrialBase::Rank(candidate, value));
            std::array<int, 4> colours{};
            const int colourCount = faces.HeldColours(colours);
            for (int i = 0; i < colourCount; ++i) {
                const int c = colours[static_cast<size_t>(i)];
                if (c == changedColour) {
                    for (const CCardList& play : shared.changedTypePlays)
                        merge(play);
                } else if (shared.typePending.Take(c)) {
                    for (const CCardList& play : shared.colourTypePlays[static_cast<size_t>(c)])
                        merge(play);
                }
            }
            break;
        }
        case Type::None:
            break;
    }
    if (!stagesRun)
        return true;

    // The bombs, straight flushes and jokers likewise.
    const unsigned otherColours = colourChanges ? ~(1u << color) : ~0u;
    const auto mergeKings = [&] {
        if (kingsRun && (!shared.kingsMerged || shared.kings != shared.mergedKings)) {
            for (const CCardList& play : shared.kings)
                merge(play);
            shared.mergedKings = shared.kings;
            shared.kingsMerged = true;
        }
    };
    if (shared.bombPending.OnlyWithin(value, value) &&
        (shared.coloursPending & otherColours) == 0) {
        if (shared.TakesBomb(size))
            mergeCards(start, size);
        for (const CCardList& play : shared.changedStraights)
            merge(play);
        mergeKings();
        return true;
    }
    for (int runSize = shared.bombCards; runSize <= MaxBombCards; ++runSize)
        for (int i = 0; i < trialRuns().Count(); ++i) {
            const CardRun& run = (*runs)[i];
            if (run.size == runSize && unmerged(run.value != value, run.value, shared.bombPending))
                mergeCards(run.start, runSize);
        }
    if (shared.searchStraights) {
        ColorFaces faces = base.faces;
        faces.Add(candidate, TrialBase::Rank(candidate, value));
        std::array<int, 4> colours{};
        const int colourCount = faces.StraightColours(colours);
        for (int i = 0; i < colourCount; ++i) {
            const auto c = static_cast<unsigned>(colours[static_cast<size_t>(i)]);
            if (colourChanges && c == color) {
                for (const CCardList& play : shared.changedStraights)
                    merge(play);
            } else if ((shared.coloursPending & (1u << c)) != 0) {
                for (const CCardList& play : shared.colourPlays[c])
                    merge(play);
                shared.coloursPending &= ~(1u << c);
            }
        }
    }
    mergeKings();
    return true;
}
