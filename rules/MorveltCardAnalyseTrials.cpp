// The innermost trials of a hint search merged without searching them. Such a trial is the
// hand its wild loop shares with one candidate added, and against a single, pair, triple or
// bomb each of its plays is made of one run of equal cards, one colour's faces or the jokers:
// only the run and the colour the candidate joins differ from the shared hand's. Once an
// earlier trial merged the shared hand's other plays, a trial merges only those two.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>

namespace {

constexpr int BigBombCards = 6;
constexpr int MaxBombCards = 8;
constexpr size_t NoLimit = 255;

}  // namespace

CMorveltCardAnalyse::SharedMerges::SharedMerges(const CMorveltCardAnalyse& engine,
                                                const TrialBase& base,
                                                const CCardList& turn,
                                                CardType turnType) {
    // The stages the trials' searches run (see SearchStages and the equal-card searchers).
    const CCardList& table = engine.m_hintTurn;
    bombType = turnType == CardType_Bomb;
    typeCards = bombType                      ? (table.empty() ? 4 : table.size())
                : turnType == CardType_Single ? 1
                : turnType == CardType_Double ? 2
                                              : 3;
    minLogic = table.empty() ? 0 : engine.GetCardLogicValue(table.back());
    bombCards = bombType ? MaxBombCards + 1 : 4;
    searchStraights = !bombType || turn.size() < BigBombCards;

    runAt.fill(-1);
    for (int i = 0; i < base.runs.Count(); ++i) {
        const CardRun& run = base.runs[i];
        runAt[static_cast<size_t>(run.value)] = i;
        basePlays += RunPlays(run.size, run.value);
        if (TakesType(run.size, run.value))
            typePending.set(static_cast<size_t>(run.value));
        if (TakesBomb(run.size))
            bombPending.set(static_cast<size_t>(run.value));
    }
    if (searchStraights && base.facesOk) {
        for (int color = 0; color <= 3; ++color) {
            CCardListArray& plays = colourPlays[static_cast<size_t>(color)];
            base.faces.AppendStraightsOf(color, plays, NoLimit);
            basePlays += plays.size();
            if (!plays.empty())
                coloursPending |= 1u << color;
        }
    }
}

bool CMorveltCardAnalyse::SharedMerges::TakesType(int size, int value) const {
    if (size < typeCards)
        return false;
    if (!bombType)
        return value > minLogic;
    return size != typeCards || minLogic == 0 || value > minLogic;
}

bool CMorveltCardAnalyse::SharedMerges::TakesBomb(int size) const {
    return size >= bombCards && size <= MaxBombCards;
}

size_t CMorveltCardAnalyse::SharedMerges::RunPlays(int size, int value) const {
    return (TakesType(size, value) ? 1 : 0) + (TakesBomb(size) ? 1 : 0);
}

bool CMorveltCardAnalyse::MergesLocally(CardType turnType) {
    return turnType == CardType_Single || turnType == CardType_Double ||
           turnType == CardType_Triple || turnType == CardType_Bomb;
}

bool CMorveltCardAnalyse::MergeLocalTrial(SharedMerges& shared,
                                          const TrialBase& base,
                                          const CCardList& trial,
                                          int candidate,
                                          int wild,
                                          BYTE max,
                                          CCardListArray& out) {
    PlayIndex* const listed = m_openIndex;
    if (listed == nullptr)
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

    // The straight flushes of the candidate's colour; the other colours keep the base's.
    shared.changedStraights.clear();
    const unsigned color = GetCardColor(candidate) >> 4;
    const bool colourChanges = shared.searchStraights && color <= 3;
    if (shared.searchStraights) {
        if (!base.facesOk ||
            !base.faces.AppendStraightsWith(candidate, TrialBase::Rank(candidate, value),
                                            shared.changedStraights, NoLimit))
            return false;
    }

    // The trial's own search would stop at max: then it is searched.
    size_t count = shared.basePlays + shared.RunPlays(size, value) + shared.changedStraights.size();
    if (baseRun >= 0)
        count -= shared.RunPlays(size - 1, value);
    if (colourChanges)
        count -= shared.colourPlays[color].size();
    shared.kings.clear();
    FindKingBomb(trial, shared.kings);
    count += shared.kings.size();
    if (out.size() + count >= max)
        return false;

    // Each play shows the wild card where the candidate stood and is listed unless it is.
    const auto merge = [&](const CCardList& play) {
        shared.shown = play;
        shared.shown.ReplaceFirst(candidate, wild);
        SortByLogicValue(shared.shown);
        if (!listed->Contains(shared.shown)) {
            out.push_back(shared.shown);
            listed->Add(out.size() - 1);
        }
    };
    const auto mergeCards = [&](int first, int cards) {
        shared.play.AssignRange(trial.begin() + first, trial.end(), cards);
        merge(shared.play);
    };
    std::bitset<256> others;
    others.set(static_cast<size_t>(value));
    others.flip();
    const unsigned otherColours = colourChanges ? ~(1u << color) : ~0u;
    if ((shared.typePending & others).none() && (shared.bombPending & others).none() &&
        (shared.coloursPending & otherColours) == 0 && shared.kingsMerged &&
        shared.kings == shared.mergedKings) {
        // Every play of the base this trial holds is listed: only the candidate's run and
        // colour give new ones, in the order of the stages.
        if (shared.TakesType(size, value))
            mergeCards(start, shared.bombType ? size : shared.typeCards);
        if (shared.TakesBomb(size))
            mergeCards(start, size);
        for (const CCardList& play : shared.changedStraights)
            merge(play);
        return true;
    }

    // Some play of the base is not merged yet: the trial's plays are merged in its search's
    // order, each of the base's once.
    const CardRuns runs(base.runs, start, value);
    std::array<int, 4> colours{};
    int colourCount = 0;
    if (shared.searchStraights) {
        ColorFaces faces = base.faces;
        faces.Add(candidate, TrialBase::Rank(candidate, value));
        colourCount = faces.StraightColours(colours);
    }
    const auto mergeRun = [&](const CardRun& run, int cards, std::bitset<256>& pending) {
        if (run.value != value) {
            if (!pending.test(static_cast<size_t>(run.value)))
                return;
            pending.reset(static_cast<size_t>(run.value));
        }
        mergeCards(run.start, cards);
    };
    for (int runSize = shared.typeCards; runSize <= runs.MaxSize(); ++runSize)
        for (int i = 0; i < runs.Count(); ++i)
            if (runs[i].size == runSize && shared.TakesType(runSize, runs[i].value))
                mergeRun(runs[i], shared.bombType ? runSize : shared.typeCards, shared.typePending);
    for (int runSize = shared.bombCards; runSize <= MaxBombCards; ++runSize)
        for (int i = 0; i < runs.Count(); ++i)
            if (runs[i].size == runSize)
                mergeRun(runs[i], runSize, shared.bombPending);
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
    if (!shared.kingsMerged || shared.kings != shared.mergedKings) {
        for (const CCardList& play : shared.kings)
            merge(play);
        shared.mergedKings = shared.kings;
        shared.kingsMerged = true;
    }
    return true;
}
