#pragma once
// CMorveltCardAnalyse: the rules engine of this game. Two packs and four jokers; the cards of
// the level rank above the ace, the 2 at the bottom; a level card and an ace take their natural
// places inside straights; the two hearts of the level are wild.
//
// One instance serves one thread: the straight tests switch m_bLevelPromoted and m_bAceLow for
// their duration (through ScopedFlag, which always restores them). The abort flag is the only
// field another thread writes.
//
// The members are defined by topic:
//   MorveltCardAnalyse.cpp         Init, logic value, display order, tribute, colour split
//   MorveltCardAnalyseLinks.cpp    straight classifiers, low values, link comparers/searchers
//   MorveltCardAnalyseWild.cpp     wild cards           MorveltCardAnalyseBeat.cpp   CanBeat
//   MorveltCardAnalyseFind.cpp     quick-type finders   MorveltCardAnalyseHints.cpp  hints
//   MorveltCardAnalyseTrials.cpp   the hint search's innermost wild trials merged from tables

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "rules/CardAnalyse.h"
#include "rules/CardRuns.h"
#include "rules/ColorFaces.h"
#include "rules/FaceRuns.h"
#include "rules/HintLeafMemo.h"
#include "rules/KeySet.h"
#include "rules/OneWildRunsMemo.h"
#include "rules/PlayIndex.h"

class CMorveltCardAnalyse : public CCardAnalyse {
public:
    CMorveltCardAnalyse() = default;
    CMorveltCardAnalyse(const CMorveltCardAnalyse&) = delete;
    CMorveltCardAnalyse& operator=(const CMorveltCardAnalyse&) = delete;

    // ---- Frame overrides ----------------------------------------------------------------
    void Init() override;
    // 0 blank; 15 a level card while promoted; jokers 16/17; ace 1 while ace-low, else 14;
    // any other card its face (2 is 2).
    BYTE GetCardLogicValue(int card) const override;
    void SortPlayForDisplay(CCardList& cards, CardType type) override;

    CardType ClassifySingleLink(const CCardList& cards) override;
    CardType ClassifyDoubleLink(const CCardList& cards) override;
    CardType ClassifyTripleLink(const CCardList& cards) override;
    // 29 when the play needs a wild card to be valid, else 0.
    CardType ClassifyWild(const CCardList& cards) override;
    CardType ClassifyKingBomb(const CCardList& cards) override;
    CardType ClassifyQuarte(const CCardList& cards) override;

    bool CompareSingleLink(const CCardList& first, const CCardList& next) override;
    bool CompareDoubleLink(const CCardList& first, const CCardList& next) override;
    bool CompareTripleLink(const CCardList& first, const CCardList& next) override;
    bool CompareQuarte(const CCardList& first, const CCardList& next) override;

    void SearchSingleLink(const CCardList& hand,
                          CCardListArray& out,
                          const CCardList& turn,
                          BYTE max) override;
    void SearchDoubleLink(const CCardList& hand,
                          CCardListArray& out,
                          const CCardList& turn,
                          BYTE max) override;
    void SearchTripleLink(const CCardList& hand,
                          CCardListArray& out,
                          const CCardList& turn,
                          BYTE max) override;
    void SearchQuarte(const CCardList& hand,
                      CCardListArray& out,
                      const CCardList& turn,
                      BYTE max) override;

    // ---- The game's own virtual operations --------------------------------------------------
    // Works out what a play holding wild cards stands for; out receives the resolved play.
    virtual CardType ResolveWildCards(const CCardList& cards,
                                      CCardList& out,
                                      const CCardList& wildIds,
                                      CCardList& extra,
                                      CardType wanted);
    // May play be played on turn (recorded as turnType)? Owns the bomb order.
    virtual bool CanBeat(const CCardList& turn,
                         const CCardList& play,
                         CardType turnType,
                         BYTE useWild);
    // Quick-type finders: every play of the type in a hand sorted by logic value, appended.
    virtual void FindKingBomb(const CCardList& hand, CCardListArray& out);
    virtual void FindQuarte(const CCardList& hand, CCardListArray& out, BYTE flag = 1);
    virtual void FindTripleLink(const CCardList& hand, CCardListArray& out, BYTE useWild);
    virtual void FindBomb(const CCardList& hand, CCardListArray& out, BYTE minCards, BYTE useWild);
    virtual void FindDoubleLink(const CCardList& hand, CCardListArray& out, BYTE useWild);
    virtual void FindTriplePlus2(const CCardList& hand, CCardListArray& out, BYTE useWild);
    virtual void FindSingleLink(const CCardList& hand, CCardListArray& out, BYTE useWild);
    // The plays the hint button steps through, appended.
    virtual void SearchHints(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             CardType turnType,
                             BYTE max = 96,
                             BYTE all = 1,
                             BYTE useWild = 1);

    // ---- Display order, lists, abort ----------------------------------------------------
    // Orders any play for display, wild or not.
    void ArrangePlay(CCardList& cards);
    // Same size and equal elements position by position.
    bool IsSameList(const CCardList& a, const CCardList& b) const { return a == b; }
    void SetAbortSearch(BYTE flag) { m_bAbortSearch.store(flag); }
    bool IsSearchAborted() const { return m_bAbortSearch.load() != 0; }

    // Face of the lowest card of the link (level card at its face, ace high then low); 0 when
    // the list is no such link.
    BYTE GetSingleLinkLowValue(const CCardList& cards);
    BYTE GetDoubleLinkLowValue(const CCardList& cards);
    BYTE GetTripleLinkLowValue(const CCardList& cards);
    BYTE GetQuarteLowValue(const CCardList& cards);

    // One list per colour in order of first appearance; every wild card also joins each list
    // whose first card is not a heart.
    void SplitByColor(const CCardList& hand, CCardListArray& out) const;

    // Every non-wild card of the hand's highest logic value, appended.
    void GetTributeCandidates(const CCardList& hand, CCardList& out) const;

    // ---- Wild cards ---------------------------------------------------------------------
    // The wild byte: the heart of the level.
    BYTE GetWildCard() const { return static_cast<BYTE>(m_bLevelValue | CardColor_Heart); }
    bool IsWildCard(int card) const { return GetCardByte(card) == GetWildCard(); }
    bool HasWildCard(const CCardList& cards) const;
    void GetWildCardIds(CCardList& out) const;
    void AddWildReplacement(CCardList& list, int card) const;
    void GetWildReplacements(const CCardList& cards, CCardList& out) const;
    // Adds to a list of GetWildReplacements the candidates card adds, the list kept in order:
    // the candidates of a list with one card more.
    void AddWildReplacementsOf(int card, CCardList& candidates) const;
    // The position of the first wild card, or the list's size.
    int FirstWildAt(const CCardList& cards) const;
    CardType GetBestWildType(const CCardList& cards, CardType wanted);
    // False when no replacement of the wild cards can make cards (any order) a play of type:
    // the size and the other cards rule it out under the game's classifiers. True when unsure.
    bool MayResolveAs(const CCardList& cards, CardType type) const;
    void ArrangeWildPlay(CCardList& cards, CardType type);
    void ResolveWildPlay(CCardList& cards, CardType type);
    // Removes later plays equal (position by position) to an earlier one.
    void RemoveDuplicatePlays(CCardListArray& out) const;

    // Working flags, for checks; outside a straight test they are 1 and 0.
    BYTE IsLevelPromoted() const { return m_bLevelPromoted; }
    BYTE IsAceLow() const { return m_bAceLow; }

    // The face of the level being played: 2..13, 1 for an ace level. Written by the dialog.
    BYTE m_bLevelValue = 2;

protected:
    const BYTE* LogicTable() const override;

private:
    // The logic value of a card byte at a level, with the two working flags given.
    static BYTE LogicValueAt(BYTE byte, BYTE level, bool promoted, bool aceLow);

    // Sets a working flag for one scope and puts the previous value back on every exit.
    class ScopedFlag {
    public:
        ScopedFlag(BYTE& flag, BYTE value) : m_flag(flag), m_saved(flag) { m_flag = value; }
        ~ScopedFlag() { m_flag = m_saved; }
        ScopedFlag(const ScopedFlag&) = delete;
        ScopedFlag& operator=(const ScopedFlag&) = delete;

    private:
        BYTE& m_flag;
        BYTE m_saved;
    };
    [[nodiscard]] ScopedFlag PromotionOff() { return ScopedFlag(m_bLevelPromoted, 0); }
    [[nodiscard]] ScopedFlag AceLowOn() { return ScopedFlag(m_bAceLow, 1); }

    // The low value shared by the link classifiers and comparers: the face of the last card
    // when IsLink passes ace high, else ace low; 0 otherwise.
    BYTE GetLinkLowValue(const CCardList& cards, BYTE minLinks, BYTE groupSize);
    // False when the cards cannot form a link of groupSize in any order.
    bool MayBeLink(const CCardList& cards, BYTE groupSize) const;
    // The game's straight test: IsLink with the level at its face, ace high then ace low.
    bool IsGameLink(const CCardList& cards, BYTE minLinks, BYTE groupSize);
    // The game's link search: level at its face, ace high, caller's max not used.
    void SearchGameLink(const CCardList& hand,
                        CCardListArray& out,
                        const CCardList& turn,
                        BYTE groupSize);
    // SearchQuarte for a hand whose cards are all jokers or faces of the four colours, read
    // from a table of faces per colour; false (nothing done) for any other hand.
    bool SearchQuarteByFaces(const CCardList& hand, CCardListArray& out, const CCardList& turn);
    // Orders a link for display: face order, or logic order with the level at its face when
    // the run ends with the ace (or, for a straight flush, when its last card is wild).
    void SortLinkForDisplay(CCardList& cards, bool wildLastTurns);

    // What the game's classifiers can see of a list whatever its wild cards stand for: its
    // size and its other cards.
    // A set of the types the game's classifiers give, one bit per type code.
    using TypeSet = std::uint64_t;
    struct WildShape {
        int size = 0;
        int faces = 0;        // distinct faces of the cards that are not wild
        int mostOfAFace = 0;  // the most of them sharing one face
        int jokers = 0;
        // Every card that is not wild has a deck card's byte. Such cards share a face exactly
        // when they share a logic value, so what the shape rules out no classifier accepts.
        bool plain = true;
        unsigned colors = 0;    // one bit per colour of the cards that are not wild
        unsigned faceBits = 0;  // one bit per face of those cards
        std::array<BYTE, 16> perFace{};
        bool Joker() const { return jokers != 0; }
        bool OneColor() const { return (colors & (colors - 1)) == 0; }
        // False when no list of this shape is a play of type (see MayResolveAs).
        bool Allows(CardType type) const;
        // False when no list of this shape is a play of any type the classifiers give.
        bool AllowsAnyType() const;
        // False when no list of this shape is a play of a type in types.
        bool AllowsAnyOf(TypeSet types) const;
        // As AllowsAnyOf, and for a plain shape also false when the faces leave no such play:
        // a link's faces lie within as many faces in a row as it has links, and neither a
        // triple with a pair nor a link of triples holds four of a face.
        bool AdmitsAnyOf(TypeSet types) const;
        // The faces fit within links faces in a row, the ace at either end.
        bool FitsRun(int links) const;
    };
    WildShape ShapeOf(const CCardList& cards, bool wildAsCard = false) const;
    // The shape of the list with card added.
    void AddToShape(WildShape& shape, int card, bool wildAsCard = false) const;
    // What a resolution learnt on the way besides its answer.
    struct WildFindings {
        // The answer is 0 and the play at face value, classified on the way, is no type the
        // wanted filter takes.
        bool faceRefused = false;
        // The answer is the type the classifiers give out as it stands.
        bool outTyped = false;
    };
    // ResolveWildCards, with its findings. ordered, when given, holds the play's candidates in
    // the order they are tried.
    CardType ResolveWildList(const CCardList& cards,
                             CCardList& out,
                             const CCardList& wildIds,
                             CCardList& extra,
                             CardType wanted,
                             WildFindings& findings,
                             const CCardList* ordered = nullptr);
    // ResolveWildCards with the level's wild ids and no extra cards.
    CardType ResolveWild(const CCardList& cards, CCardList& resolved, CardType wanted);
    // CanBeat's two sides: a play holding a wild card against a resolved turn (resolved is
    // set when some resolution of the play succeeded, whatever the answer), and a play taken
    // at face value.
    bool WildPlayBeats(const CCardList& turn,
                       const CCardList& play,
                       CardType turnType,
                       bool& resolved);
    bool CanBeatAtFace(const CCardList& turn, const CCardList& play, CardType turnType);
    // The list's size after the plays of the table's type and after the bomb stage.
    struct StageEnds {
        size_t type = 0;
        size_t bombs = 0;
    };
    // The tables the searches of an innermost hint trial read, derived from those of the hand
    // the trials of one wild loop share (the hand but its wild card) by adding the trial's
    // candidate. faces is nullptr when the trial's straight flushes are searched from its
    // cards.
    // links, when given, holds the runs of faces the link search of the table's type reads.
    struct TrialTables {
        const CardRuns* runs = nullptr;
        const ColorFaces* faces = nullptr;
        const FaceRuns* links = nullptr;
    };
    struct TrialBase {
        // linkGroup: the group size of the table's link type, or 0.
        TrialBase(const CCardList& cards,
                  const LogicOf& logic,
                  const CMorveltCardAnalyse& engine,
                  int linkGroup);
        // Where a card stands in the order of SortByLogicValue, for the colour table.
        static std::uint64_t Rank(int card, BYTE logic) {
            return (static_cast<std::uint64_t>(logic) << 32) | static_cast<std::uint32_t>(card);
        }
        CardRuns runs;
        ColorFaces faces;
        bool facesOk = false;  // faces reads the hand as the straight-flush finder does
        bool plain = true;     // every card is a joker or a face of the four colours
        std::optional<FaceRuns> links;
    };
    // What the innermost trials of one wild loop share (see MergeLocalTrial): the stages of
    // their searches, the plays of the hand the loop's trials are made from (its runs of equal
    // cards, its colours' straight flushes and the four jokers), and which of those plays an
    // earlier trial of the loop merged.
    struct SharedMerges {
        SharedMerges(CMorveltCardAnalyse& engine,
                     const TrialBase& base,
                     const CCardList& turn,
                     CardType turnType);
        // Does a run of equal cards give a play of the table's type (one to three of a value
        // or a bomb), a main group of a triple with a pair, or a natural bomb?
        bool TakesType(int size, int value) const;
        bool TakesBomb(int size) const;

        // How the plays of the table's type are found: read from the runs (one to three of a
        // value or a bomb on the table), as a run of three with the first pair of another
        // value (a triple with a pair), as runs of faces from the table of faces (links) or
        // from the colour table (straight flushes); None when the tables do not read them
        // (the trials are searched).
        enum class Type { Runs, MainWithPair, Faces, Colours, None } type = Type::None;
        bool noTypePlays = false;  // none at all (no start above the table's play)
        int linkStart = 0;         // links: the runs start above this face ...
        int links = 0;             // ... and are this long
        bool cutAtMax = false;     // the table's type search stops at max
        bool bombType = false;     // the table's type is a bomb
        int typeCards = 1;  // cards per play of the table's type read from the runs (at least,
                            // for a bomb)
        int minLogic = 0;   // the value the plays of the table's type must pass
        int bombCards = 4;  // the smallest natural bomb searched (9: none)
        bool searchStraights = true;   // the straight flushes are searched
        std::array<int, 256> runAt{};  // the base's run of each value, or -1
        // The base's first two pairs (or larger runs) in the order of the equal-card search.
        std::array<int, 2> basePairs{-1, -1};  // their values, or -1
        std::array<int, 2> basePairSizes{};
        size_t baseTypePlays = 0;                   // for runs read as plays of the table's type
        size_t baseStagePlays = 0;                  // bombs and straight flushes
        std::array<CCardListArray, 4> colourPlays;  // the base's straight flushes by colour
        std::array<CCardListArray, 4> colourTypePlays;  // against a straight flush, by colour
        // The base's plays no trial merged yet: by run value (of the main group), first face
        // (of a link) or colour (against a straight flush), and colour by colour.
        KeySet typePending;
        KeySet bombPending;
        unsigned coloursPending = 0;
        bool kingsMerged = false;
        CCardListArray mergedKings;  // the four jokers the trials hold, once merged
        // Work lists, kept from trial to trial.
        std::optional<CardRuns> runs;
        std::optional<FaceRuns> faceRuns;
        CCardList shown;
        CCardListArray changedStraights;  // those of the candidate's colour
        CCardListArray changedTypePlays;
        CCardListArray kings;
    };
    // Merges an innermost trial (base's cards with candidate added, sorted as trial) into out
    // as its search merged into the list would, the candidate shown as wild, without searching
    // it: its plays are those of base but for the runs of equal cards or faces and the colour
    // the candidate joins, and the plays of base met in an earlier trial of the loop are
    // listed. False (nothing done) when the tables do not read the trial or near 255 plays.
    bool MergeLocalTrial(SharedMerges& shared,
                         const TrialBase& base,
                         const CCardList& trial,
                         int candidate,
                         int wild,
                         BYTE max,
                         CCardListArray& out);
    // One innermost trial as MergeLocalTrial reads it: the candidate's run of equal cards,
    // what it changes of the base's tables, and the plays each stage of its search finds.
    struct LocalTrial {
        const CCardList* cards = nullptr;  // the trial, sorted by logic value
        int candidate = 0;
        int wild = 0;
        int value = 0;  // the candidate's logic value
        int start = 0;  // the candidate's run in the trial
        int size = 1;
        unsigned color = 0;
        bool colourChanges = false;      // its colour's straight flushes change
        bool typeColourChanges = false;  // against a straight flush, its colour's plays
        bool pairsKept = false;          // against a triple with a pair: the first two pairs
        std::array<int, 2> pairs{-1, -1};
        int firstChanged = 0;  // against a link: the runs from these faces hold its face
        int lastChanged = -1;
        size_t typeCount = 0;   // plays of the table's type
        size_t stageCount = 0;  // bombs and straight flushes
        // What the search into the list would take near max.
        size_t typeTaken = 0;
        bool stagesRun = true;
        bool kingsRun = true;
    };
    class TrialMerger;
    // The parts of MergeLocalTrial: reading the trial (false when the tables do not read it),
    // its runs of equal cards, and merging the plays of the table's type and of the later
    // stages.
    bool ReadLocalTrial(SharedMerges& shared,
                        const TrialBase& base,
                        const LogicOf& logic,
                        LocalTrial& local);
    static const CardRuns& LocalTrialRuns(SharedMerges& shared,
                                          const TrialBase& base,
                                          const LocalTrial& local);
    void MergeLocalTypePlays(SharedMerges& shared,
                             const TrialBase& base,
                             LocalTrial& local,
                             TrialMerger& merger);
    void MergeLocalStagePlays(SharedMerges& shared,
                              const TrialBase& base,
                              const LocalTrial& local,
                              TrialMerger& merger);
    // Adds the stored plays of a trial to out as SubstituteFirstWild's loop merges them, the
    // candidate shown as wild; epoch is the loop's mark in the memo (0 before its first merge).
    void MergeStoredPlays(const HintLeafMemo::Leaf& found,
                          int candidate,
                          int wild,
                          CCardListArray& out,
                          PlayIndex& listed,
                          std::uint32_t& epoch);
    // While it lives, the link search reads runs for hand instead of reading the hand.
    class KnownLinkRuns {
    public:
        KnownLinkRuns(CMorveltCardAnalyse& engine, const CCardList& hand, const FaceRuns* runs)
            : m_engine(engine), m_hand(engine.m_knownLinkHand), m_runs(engine.m_knownLinkRuns) {
            engine.m_knownLinkHand = runs != nullptr ? &hand : nullptr;
            engine.m_knownLinkRuns = runs;
        }
        ~KnownLinkRuns() {
            m_engine.m_knownLinkHand = m_hand;
            m_engine.m_knownLinkRuns = m_runs;
        }
        KnownLinkRuns(const KnownLinkRuns&) = delete;
        KnownLinkRuns& operator=(const KnownLinkRuns&) = delete;

    private:
        CMorveltCardAnalyse& m_engine;
        const CCardList* m_hand;
        const FaceRuns* m_runs;
    };
    // The whole groups of equal cards of size minCards to 8, each size in ascending value.
    void AppendNaturalBombs(const CCardList& hand,
                            const CardRuns& runs,
                            CCardListArray& out,
                            BYTE minCards) const;
    // The hint stages against a table play: its type, bombs and straight flushes, the four
    // jokers, then the wild cards standing in. ends, when given, receives where the first two
    // stages ended.
    void SearchStages(const CCardList& hand,
                      CCardListArray& out,
                      const CCardList& turn,
                      CardType turnType,
                      BYTE max,
                      BYTE all,
                      BYTE useWild,
                      StageEnds* ends = nullptr,
                      const TrialTables* tables = nullptr);
    // Removes the hints from first on that hold a wild card and that CanBeat refuses.
    void DropRefusedWildHints(CCardListArray& out,
                              size_t first,
                              const CCardList& turn,
                              CardType turnType);
    // The hints on an empty table: the groups of equal cards, or the finder of the type.
    void SearchFreeLead(const CCardList& hand,
                        CCardListArray& out,
                        CardType type,
                        BYTE max,
                        BYTE all);
    // The natural part of the link finders: every run ace high, then every run ace low, with
    // the level at its face.
    void FindNaturalLinks(const CCardList& hand, CCardListArray& out, BYTE links, BYTE groupSize);
    // False when the hand lacks links consecutive faces of groupSize cards each, the level at
    // its face and the ace at either end: then no link search can find a run.
    bool MayHoldLink(const CCardList& hand, BYTE links, BYTE groupSize) const;
    // Searches a wild trial (the candidate standing for the wild card): appends its plays to
    // the list and answers nullptr, or answers the plays found for it earlier, which are as
    // valid for the list as it stands.
    using WildTrialSearch =
        std::function<const HintLeafMemo::Leaf*(const CCardList& trial, int candidate)>;
    // The wild part of a finder: for each candidate, the hand's first wild card is replaced by
    // it and find runs on the sorted trial; the plays it finds get the wild card back.
    void SubstituteFirstWild(const CCardList& hand,
                             const CCardList& candidates,
                             CCardListArray& out,
                             const WildTrialSearch& find);
    // The plays of the hint stages for a nested trial without wild cards, searched once per
    // hint search (key tells the trial apart, see HintLeafMemo); near max, only those the
    // search into the list would append. nullptr when that is not known (then the trial is
    // searched into the list itself).
    const HintLeafMemo::Leaf* SearchTrialHints(std::uint64_t key,
                                               const CCardList& trial,
                                               int candidate,
                                               const TrialBase* base,
                                               size_t listed,
                                               const CCardList& turn,
                                               CardType turnType,
                                               BYTE max,
                                               BYTE all);
    // The wild part of the straight finder for a reduced hand holding one wild card, the
    // same plays as SubstituteFirstWild with the straight finder; false (nothing done) when
    // the hand holds a card outside the four colours' faces.
    bool SubstituteLastWildInStraights(const CCardList& reduced,
                                       const CCardList& candidates,
                                       CCardListArray& out);
    // The straight finder's plays for a hand holding one wild card, and the straight-flush
    // finder's for a hand holding one wild card whose colours straights marks may hold one,
    // read from tables of faces (OneWildRuns); false (nothing done) when the tables do not
    // read the hand or the list is near the finders' limit.
    bool AppendOneWildStraights(const CCardList& hand, CCardListArray& out);
    bool AppendOneWildStraightFlushes(const CCardList& hand,
                                      CCardListArray& out,
                                      unsigned straights);
    // True when the tables may read a hand with this wild card.
    bool ReadsOneWildRuns(int wild) const;
    // Merges the plays the tables found (ranges of m_straights) into out as the finders'
    // searches would; false (nothing done) near the finders' limit.
    bool MergeStraights(CCardListArray& out, std::span<const OneWildRunsMemo::Range> ranges);
    // The double and triple link finders: natural runs, then one wild card standing in.
    void FindLinkWithOneWild(const CCardList& hand,
                             CCardListArray& out,
                             BYTE useWild,
                             BYTE links,
                             BYTE groupSize);

    // The index of the innermost wild loop while its trial is searched; nested wild loops and
    // duplicate removals over the same list start from it.
    PlayIndex* m_openIndex = nullptr;
    int m_hintDepth = 0;  // nesting of SearchHints: the outermost call checks its hints
    // Worked out once by the outermost hint search for all its nested searches: the play they
    // search against (the turn, or what a wild turn stands for; none when it stands for no
    // play of its type) and the plays of the trials without wild cards.
    bool m_hintTurnSearchable = false;
    CCardList m_hintTurn;
    // The candidates standing for the hand's wild cards replaced on the way to the trial being
    // searched, outermost first.
    CCardList m_hintSubstitutes;
    // The candidates of the outermost hand's cards but its first wild card.
    CCardList m_hintOuterCandidates;
    // The runs of faces of the innermost trial being searched (see KnownLinkRuns).
    const CCardList* m_knownLinkHand = nullptr;
    const FaceRuns* m_knownLinkRuns = nullptr;
    HintLeafMemo m_hintLeaves;
    // The plays the one-wild straight tables found: for one call, or in a hint search for
    // the whole search.
    OneWildRunsMemo m_straights;
    bool m_taggedDeck = false;        // the deck is the tagged deck Init builds
    CCardListArray m_hintTrialPlays;  // the plays of the trial being searched for the memo
    // The logic values of every byte for the level m_logicLevel, by the two working flags.
    mutable std::array<std::array<std::array<BYTE, 256>, 2>, 2> m_logicTables{};
    mutable int m_logicLevel = -1;
    BYTE m_bLevelPromoted = 1;
    BYTE m_bAceLow = 0;
    std::atomic<BYTE> m_bAbortSearch{0};
};
