#pragma once
// CCardAnalyse: a generic rules engine for climbing card games. It orders card lists, tells
// which play type a list forms, compares two plays of one type and lists the plays of a hand
// that beat a given play. It knows a whole catalogue of play types but only uses those a
// concrete game registers in its Init: the deck, an ordered classifier list and two maps from
// type code to comparer and to searcher. The registered pointers are bound to the virtual
// members, so a call through them runs the derived override.
//
// Conventions: plays and hands are tagged cards sorted by logic value, highest first. Searchers
// append to the list they are given and never clear it; they stop once it holds max plays.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "rules/CardList.h"
#include "rules/CardType.h"

// Runs of equal logic value keyed by run length, ascending; each entry keeps its runs in list
// order (descending logic value for a sorted list).
using CCardCountMap = std::map<BYTE, CCardListArray>;

class CCardAnalyse {
public:
    using Classifier = CardType (CCardAnalyse::*)(const CCardList& cards);
    using Comparer = bool (CCardAnalyse::*)(const CCardList& first, const CCardList& next);
    using Searcher = void (CCardAnalyse::*)(const CCardList& hand,
                                            CCardListArray& out,
                                            const CCardList& turn,
                                            BYTE max);

    CCardAnalyse() = default;
    // Virtual, as the class has virtual functions: an engine may be held by a base pointer.
    virtual ~CCardAnalyse() = default;

    // Card functions that use no engine state.
    static BYTE GetCardColor(int card) { return ::GetCardColor(card); }
    static BYTE GetCardValue(int card) { return ::GetCardValue(card); }
    // out cleared, then the card byte of every card (the ids dropped).
    static void StripCardIds(const CCardList& cards, CCardList& out);
    static std::string GetValueName(BYTE card) { return ::GetValueName(card); }
    static std::string GetLevelName(int level) { return ::GetLevelName(level); }

    // ---- Frame -------------------------------------------------------------------------
    // Fills the deck, the classifier list and both maps; empty in the base.
    virtual void Init() {}
    // The card as chat words: colour word and face ("红桃K"), or "小王" / "大王".
    virtual std::string GetCardName(BYTE card) const;
    // Ordering value of a card (its low byte is read).
    virtual BYTE GetCardLogicValue(int card) const;
    // The logic value as a function object for the searches' inner loops: read from the
    // engine's table when it keeps one (LogicTable), else through GetCardLogicValue.
    class LogicOf {
    public:
        LogicOf(const CCardAnalyse& engine, const BYTE* table) : m_engine(engine), m_table(table) {}
        BYTE operator()(int card) const {
            return m_table != nullptr ? m_table[card & 0xFF] : m_engine.GetCardLogicValue(card);
        }
        // The engine's table of logic values by card byte, or nullptr when it keeps none.
        const BYTE* Table() const { return m_table; }

    private:
        const CCardAnalyse& m_engine;
        const BYTE* m_table;
    };
    LogicOf LogicValues() const { return LogicOf(*this, LogicTable()); }
    // 0 by logic value, 1 by count, 2 by colour; any other mode leaves the list alone.
    virtual void SortCardList(CCardList& cards, BYTE mode) const;
    // Orders a recognised play for display; nothing in the base.
    virtual void SortPlayForDisplay(CCardList& cards, CardType type);
    // True when next beats first under the comparer registered for type.
    virtual bool CompareCard(const CCardList& first, const CCardList& next, CardType type);
    // Appends the plays of type in hand that beat turn, through the registered searcher.
    virtual void SearchPlays(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             CardType type,
                             BYTE max);
    // The deck holds this exact tagged value.
    virtual bool IsDeckCard(int card) const;

    // ---- Classifiers: card bytes (ids stripped), sorted by logic value -> code or 0 -------
    virtual CardType ClassifyDouble(const CCardList& cards);
    virtual CardType ClassifyTriple(const CCardList& cards);
    virtual CardType ClassifySame4(const CCardList& cards);
    virtual CardType ClassifySame5(const CCardList& cards);
    virtual CardType ClassifySame6(const CCardList& cards);
    virtual CardType ClassifySame7(const CCardList& cards);
    virtual CardType ClassifySame8(const CCardList& cards);
    virtual CardType ClassifySame9(const CCardList& cards);
    virtual CardType ClassifySame10(const CCardList& cards);
    virtual CardType ClassifySame11(const CCardList& cards);
    virtual CardType ClassifySame12(const CCardList& cards);
    virtual CardType ClassifySame13(const CCardList& cards);
    virtual CardType ClassifySame14(const CCardList& cards);
    virtual CardType ClassifySame15(const CCardList& cards);
    virtual CardType ClassifySame16(const CCardList& cards);
    virtual CardType ClassifyTriplePlus1(const CCardList& cards);
    virtual CardType ClassifyTriplePlus2(const CCardList& cards);
    virtual CardType ClassifyFourPlus2(const CCardList& cards);
    virtual CardType ClassifyFourPlus3(const CCardList& cards);
    virtual CardType ClassifyFourPlus4(const CCardList& cards);
    virtual CardType ClassifySingleLink(const CCardList& cards);
    virtual CardType ClassifyDoubleLink(const CCardList& cards);
    virtual CardType ClassifyTripleLink(const CCardList& cards);
    virtual CardType ClassifyFourLink(const CCardList& cards);
    virtual CardType ClassifyTripleLinkPlus1(const CCardList& cards);
    virtual CardType ClassifyTripleLinkPlus2(const CCardList& cards);
    virtual CardType ClassifyFourLinkPlus2(const CCardList& cards);
    virtual CardType ClassifyFourLinkPlus4(const CCardList& cards);
    virtual CardType ClassifyWild(const CCardList& cards);
    virtual CardType ClassifyBigJokerLead(const CCardList& cards);
    virtual CardType ClassifySmallJokerLead(const CCardList& cards);
    virtual CardType ClassifyTwoLead(const CCardList& cards);
    virtual CardType ClassifyBomb(const CCardList& cards);
    virtual CardType ClassifyKingBomb(const CCardList& cards);
    virtual CardType ClassifyReserved(const CCardList& cards);
    virtual CardType ClassifyAnyDoubleLink(const CCardList& cards);
    virtual CardType ClassifyAnyTripleLink(const CCardList& cards);
    virtual CardType ClassifyQuarte(const CCardList& cards);

    // ---- Comparers: (first, next) of one type -> next beats first ------------------------
    virtual bool CompareSingle(const CCardList& first, const CCardList& next);
    virtual bool CompareDouble(const CCardList& first, const CCardList& next);
    virtual bool CompareTriple(const CCardList& first, const CCardList& next);
    virtual bool CompareSame4(const CCardList& first, const CCardList& next);
    virtual bool CompareSame5(const CCardList& first, const CCardList& next);
    virtual bool CompareSame6(const CCardList& first, const CCardList& next);
    virtual bool CompareSame7(const CCardList& first, const CCardList& next);
    virtual bool CompareSame8(const CCardList& first, const CCardList& next);
    virtual bool CompareSame9(const CCardList& first, const CCardList& next);
    virtual bool CompareSame10(const CCardList& first, const CCardList& next);
    virtual bool CompareSame11(const CCardList& first, const CCardList& next);
    virtual bool CompareSame12(const CCardList& first, const CCardList& next);
    virtual bool CompareSame13(const CCardList& first, const CCardList& next);
    virtual bool CompareSame14(const CCardList& first, const CCardList& next);
    virtual bool CompareSame15(const CCardList& first, const CCardList& next);
    virtual bool CompareSame16(const CCardList& first, const CCardList& next);
    virtual bool CompareTriplePlus1(const CCardList& first, const CCardList& next);
    virtual bool CompareTriplePlus2(const CCardList& first, const CCardList& next);
    virtual bool CompareFourPlus2(const CCardList& first, const CCardList& next);
    virtual bool CompareFourPlus3(const CCardList& first, const CCardList& next);
    virtual bool CompareFourPlus4(const CCardList& first, const CCardList& next);
    virtual bool CompareSingleLink(const CCardList& first, const CCardList& next);
    virtual bool CompareDoubleLink(const CCardList& first, const CCardList& next);
    virtual bool CompareTripleLink(const CCardList& first, const CCardList& next);
    virtual bool CompareFourLink(const CCardList& first, const CCardList& next);
    virtual bool CompareTripleLinkPlus1(const CCardList& first, const CCardList& next);
    virtual bool CompareTripleLinkPlus2(const CCardList& first, const CCardList& next);
    virtual bool CompareFourLinkPlus2(const CCardList& first, const CCardList& next);
    virtual bool CompareFourLinkPlus4(const CCardList& first, const CCardList& next);
    virtual bool CompareWild(const CCardList& first, const CCardList& next);
    virtual bool CompareBigJokerLead(const CCardList& first, const CCardList& next);
    virtual bool CompareSmallJokerLead(const CCardList& first, const CCardList& next);
    virtual bool CompareTwoLead(const CCardList& first, const CCardList& next);
    virtual bool CompareBomb(const CCardList& first, const CCardList& next);
    virtual bool CompareReserved(const CCardList& first, const CCardList& next);
    virtual bool CompareAnyDoubleLink(const CCardList& first, const CCardList& next);
    virtual bool CompareAnyTripleLink(const CCardList& first, const CCardList& next);
    virtual bool CompareQuarte(const CCardList& first, const CCardList& next);

    // ---- Searchers: (hand, out, turn, max) -> appends the plays that beat turn -----------
    virtual void SearchSingle(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchDouble(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchTriple(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame4(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame5(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame6(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame7(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame8(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame9(const CCardList& hand,
                             CCardListArray& out,
                             const CCardList& turn,
                             BYTE max);
    virtual void SearchSame10(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame11(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame12(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame13(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame14(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame15(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchSame16(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);
    virtual void SearchTriplePlus1(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE max);
    virtual void SearchTriplePlus2(const CCardList& hand,
                                   CCardListArray& out,
                                   const CCardList& turn,
                                   BYTE max);
    virtual void SearchFourPlus2(const CCardList& hand,
                                 CCardListArray& out,
                                 const CCardList& turn,
                                 BYTE max);
    virtual void SearchFourPlus4(const CCardList& hand,
                                 CCardListArray& out,
                                 const CCardList& turn,
                                 BYTE max);
    virtual void SearchFourPlus3(const CCardList& hand,
                                 CCardListArray& out,
                                 const CCardList& turn,
                                 BYTE max);
    virtual void SearchSingleLink(const CCardList& hand,
                                  CCardListArray& out,
                                  const CCardList& turn,
                                  BYTE max);
    virtual void SearchDoubleLink(const CCardList& hand,
                                  CCardListArray& out,
                                  const CCardList& turn,
                                  BYTE max);
    virtual void SearchTripleLink(const CCardList& hand,
                                  CCardListArray& out,
                                  const CCardList& turn,
                                  BYTE max);
    virtual void SearchFourLink(const CCardList& hand,
                                CCardListArray& out,
                                const CCardList& turn,
                                BYTE max);
    virtual void SearchTripleLinkPlus1(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       BYTE max);
    virtual void SearchTripleLinkPlus2(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       BYTE max);
    virtual void SearchFourLinkPlus2(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max);
    virtual void SearchFourLinkPlus4(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max);
    virtual void SearchWild(const CCardList& hand,
                            CCardListArray& out,
                            const CCardList& turn,
                            BYTE max);
    virtual void SearchBigJokerLead(const CCardList& hand,
                                    CCardListArray& out,
                                    const CCardList& turn,
                                    BYTE max);
    virtual void SearchSmallJokerLead(const CCardList& hand,
                                      CCardListArray& out,
                                      const CCardList& turn,
                                      BYTE max);
    virtual void SearchTwoLead(const CCardList& hand,
                               CCardListArray& out,
                               const CCardList& turn,
                               BYTE max);
    virtual void SearchBomb(const CCardList& hand,
                            CCardListArray& out,
                            const CCardList& turn,
                            BYTE max);
    virtual void SearchReserved(const CCardList& hand,
                                CCardListArray& out,
                                const CCardList& turn,
                                BYTE max);
    virtual void SearchAnyDoubleLink(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max);
    virtual void SearchAnyTripleLink(const CCardList& hand,
                                     CCardListArray& out,
                                     const CCardList& turn,
                                     BYTE max);
    virtual void SearchQuarte(const CCardList& hand,
                              CCardListArray& out,
                              const CCardList& turn,
                              BYTE max);

    // ---- Pattern tests and search cores -------------------------------------------------
    // Exactly n cards, all of the first card's face.
    virtual bool IsSameValue(const CCardList& cards, BYTE n) const;
    // A run of exactly main equal cards plus attachCount runs of attachSize equal cards (a run
    // of k * attachSize counts k).
    virtual bool IsMainPlusAttach(const CCardList& cards,
                                  BYTE main,
                                  BYTE attachCount,
                                  BYTE attachSize) const;
    // At least minLinks consecutive groups of exactly groupSize, values in [minLogic, maxLogic].
    virtual bool IsLink(const CCardList& cards,
                        BYTE minLinks,
                        BYTE groupSize,
                        BYTE minLogic,
                        BYTE maxLogic) const;
    // Consecutive groups of main cards, each unit completed by attachments of other values.
    virtual bool IsLinkPlusAttach(const CCardList& cards,
                                  BYTE main,
                                  BYTE attachCount,
                                  BYTE attachSize,
                                  BYTE minLinks,
                                  BYTE minLogic,
                                  BYTE maxLogic);
    // First card one of heads; what is left after removing the pool cards is nothing or a play.
    virtual bool IsHeadedPlay(const CCardList& cards,
                              const CCardList& heads,
                              const CCardList& pool);
    // Same size; the last card of the last group of the largest group size decides.
    virtual bool CompareMainPlusAttach(const CCardList& first, const CCardList& next) const;
    // The value of the first run of links groups of main cards in each play decides.
    virtual bool CompareLinkPlusAttach(const CCardList& first,
                                       const CCardList& next,
                                       BYTE main,
                                       BYTE links);
    // The first n cards of every group of at least n cards with logic value above minLogic:
    // exact groups first, each group size in ascending logic value.
    virtual void SearchSameValueCore(const CCardList& hand,
                                     BYTE minLogic,
                                     CCardListArray& out,
                                     BYTE n,
                                     BYTE max);
    virtual void SearchSameValue(const CCardList& hand,
                                 CCardListArray& out,
                                 const CCardList& turn,
                                 BYTE n,
                                 BYTE max);
    // Every main group above minLogic with the lowest attachments of other values.
    virtual void SearchMainPlusAttachCore(const CCardList& hand,
                                          BYTE minLogic,
                                          CCardListArray& out,
                                          BYTE main,
                                          BYTE attachCount,
                                          BYTE attachSize,
                                          BYTE max);
    virtual void SearchMainPlusAttach(const CCardList& hand,
                                      CCardListArray& out,
                                      const CCardList& turn,
                                      BYTE main,
                                      BYTE attachCount,
                                      BYTE attachSize,
                                      BYTE max);
    // Every run of links consecutive groups (groupSize cards each) whose lowest value is above
    // startAbove, in ascending order; the play lists the highest group first.
    virtual void SearchLinkCore(const CCardList& hand,
                                BYTE startAbove,
                                BYTE links,
                                BYTE groupSize,
                                CCardListArray& out,
                                BYTE max,
                                BYTE minLogic,
                                BYTE maxLogic);
    // The value the turn's run starts above, as SearchLink reads it (the turn in its order);
    // -1 when the turn gives no start.
    int LinkStartAbove(const CCardList& turn, BYTE groupSize) const;
    // Works out the start of the turn's run, then SearchLinkCore.
    virtual void SearchLink(const CCardList& hand,
                            const CCardList& turn,
                            BYTE groupSize,
                            CCardListArray& out,
                            BYTE max,
                            BYTE minLogic,
                            BYTE maxLogic);
    // Runs of links groups of main cards, each completed with attachCount * links groups of
    // attachSize cards of other values from the rest of the hand, lowest first.
    virtual void SearchLinkPlusAttachCore(const CCardList& hand,
                                          BYTE startAbove,
                                          BYTE links,
                                          BYTE main,
                                          BYTE attachCount,
                                          BYTE attachSize,
                                          CCardListArray& out,
                                          BYTE max,
                                          BYTE minLogic,
                                          BYTE maxLogic);
    virtual void SearchLinkPlusAttach(const CCardList& hand,
                                      CCardListArray& out,
                                      const CCardList& turn,
                                      BYTE main,
                                      BYTE attachCount,
                                      BYTE attachSize,
                                      BYTE max,
                                      BYTE minLogic,
                                      BYTE maxLogic);
    // Removes n cards from the end of the first group holding at least n.
    virtual bool TakeFromGroups(CCardListArray& groups, BYTE n) const;

    // ---- Non-virtual operations ----------------------------------------------------------
    // The first non-zero answer of the classifier list; does not sort (pass sorted lists).
    CardType GetCardType(const CCardList& cards);
    void SortByFaceValue(CCardList& cards) const;
    void SortByLogicValue(CCardList& cards) const;
    void SortByCount(CCardList& cards) const;
    void SortByColor(CCardList& cards) const;
    void AnalyseByCount(const CCardList& sorted, CCardCountMap& out) const;
    // Runs of equal logic value appended to out, from the front (reverse 0) or the back.
    void SplitByValue(const CCardList& sorted, CCardListArray& out, BYTE reverse) const;
    // Clears out, sorts cards by logic value and appends one group per run.
    void SplitIntoGroups(CCardListArray& out, CCardList& cards) const;
    // Clears out, appends every group, sorts by logic value.
    void JoinGroups(CCardList& out, const CCardListArray& groups) const;
    // Each listed card erases the first equal element; emptied groups are dropped. True when
    // every card was found.
    bool RemoveCardsFromGroups(CCardListArray& groups, const CCardList& cards) const;
    // Erases the first blank card found, then the first empty group.
    void RemoveBlankFromGroups(CCardListArray& groups) const;
    void RemoveBlankCard(CCardList& cards) const;
    // Appends one group per colour, in the order the colours first appear.
    void GroupByColor(const CCardList& cards, CCardListArray& out) const;

protected:
    // The logic value of every card byte under the engine's current state, when the engine
    // keeps such a table; it must agree with GetCardLogicValue. None in the base.
    virtual const BYTE* LogicTable() const { return nullptr; }

    void RegisterClassifier(Classifier classify) { m_ClassifyList.push_back(classify); }
    void RegisterComparer(CardType type, Comparer compare);
    void RegisterSearcher(CardType type, Searcher search);

    CCardList m_DeckCards;
    std::vector<Classifier> m_ClassifyList;
    std::array<Comparer, CardTypeCount> m_CompareMap{};
    std::array<Searcher, CardTypeCount> m_SearchMap{};
};
