#pragma once
// The nine kinds of recorded step, each a direct subclass of CAction with its own data text.
// Values read from a file are kept as read: a reader checks seats, levels and cards before they
// index anything.

#include <map>
#include <string>

#include "replay/Action.h"
#include "rules/CardList.h"

// Action names, compared exactly and case-sensitively ("dispatch" is lower case).
inline const std::string g_strActionGameStart = "GameStart";
inline const std::string g_strActionJinGong = "JinGong";
inline const std::string g_strActionHuanGong = "HuanGong";
inline const std::string g_strActionDiscard = "Discard";
inline const std::string g_strActionDispatch = "dispatch";
inline const std::string g_strActionPass = "Pass";
inline const std::string g_strActionGameEnd = "GameEnd";
inline const std::string g_strActionNewTurn = "NewTurn";
inline const std::string g_strActionRank = "Rank";

inline const std::string g_strResultWin = "WIN";
inline const std::string g_strResultLost = "LOST";

// Seat of an empty tribute entry (a hand with one tribute) and the "no payer" value.
constexpr BYTE TributeNoSeat = 5;
constexpr BYTE GameStartNoPayer = 100;

using SeatHands = std::map<BYTE, CCardList>;

// The start of a hand: levels, the leading seat, the tribute payers. The dealt hands are
// rebuilt at the end of the hand and are never written.
class CActionGameStart : public CAction {
public:
    void Init(bool bOurLevel,
              BYTE ourLevel,
              BYTE theirLevel,
              BYTE firstSeat,
              BYTE payer1,
              BYTE payer2);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    // Appends the cards to the seat's hand (created empty when absent).
    void AddHandCards(BYTE seat, const CCardList& cards);
    // Removes the listed cards from the seat's hand, whole tagged values; missing ones skipped.
    void RemoveHandCards(BYTE seat, const CCardList& cards);
    SeatHands& GetHands() { return m_mapHands; }
    const SeatHands& GetHands() const { return m_mapHands; }

    bool m_bOurLevel = false;  // the recording player's team plays its level
    BYTE m_cbOurLevel = 0;
    BYTE m_cbTheirLevel = 0;
    BYTE m_cbFirstSeat = 0;
    BYTE m_cbPayer[2] = {0, 0};

private:
    SeatHands m_mapHands;
};

// Tribute paid: up to two givers, the seat each paid to and the card each paid.
class CActionJinGong : public CAction {
public:
    void Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbGiver[2] = {0, 0};
    BYTE m_cbReceiver[2] = {0, 0};
    DWORD m_dwCard[2] = {0, 0};  // the card byte in the low byte
};

// Tribute returned: the seats that returned a card, the seats they returned to, the cards.
class CActionHuanGong : public CAction {
public:
    void Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbGiver[2] = {0, 0};
    BYTE m_cbReceiver[2] = {0, 0};
    DWORD m_dwCard[2] = {0, 0};
};

// Cards played by a seat, and the seat whose turn follows.
class CActionDiscard : public CAction {
public:
    void Init(WORD seat, const CCardList& cards, BYTE nextSeat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    CCardList& GetCards() { return m_Cards; }
    const CCardList& GetCards() const { return m_Cards; }

    BYTE m_cbNextSeat = 0;  // as read: the whole card byte of the last piece

private:
    CCardList m_Cards;
};

// A seat's dealt hand, empty until the hand is finished.
class CActionDispatch : public CAction {
public:
    void Init(WORD seat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    // Appends the card byte of each element, in order (the card ids are dropped).
    void AddCards(CCardList cards);
    CCardList& GetCards() { return m_Cards; }
    const CCardList& GetCards() const { return m_Cards; }

private:
    CCardList m_Cards;
};

// A seat passed; the seat whose turn follows.
class CActionPass : public CAction {
public:
    void Init(WORD seat, BYTE nextSeat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    BYTE m_cbNextSeat = 0;
};

// The end of the hand. The result is written but not read back; the hands left are never
// written.
class CActionGameEnd : public CAction {
public:
    void Init(const std::string& result, SeatHands hands);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    SeatHands& GetHands() { return m_mapHands; }
    const SeatHands& GetHands() const { return m_mapHands; }

    std::string m_strResult;

private:
    SeatHands m_mapHands;
};

// A new trick, led by the seat.
class CActionNewTurn : public CAction {
public:
    void Init(WORD seat);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;
};

// A seat finished in the place the server announced (counted from 1).
class CActionRank : public CAction {
public:
    void Init(WORD seat, WORD place);
    void Write(CMarkup& xml) const override;
    bool Read(CMarkup& xml) override;

    WORD m_wPlace = 0;
};
