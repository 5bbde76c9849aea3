/*
 * Keeps the opening facts of a hand as eleven characters of text and, apart from that text, a map
 * of hands per seat. Init or Read sets the facts, and Write lays them out at fixed places. The
 * hands are filled by AddHandCards and RemoveHandCards, which the document calls while it walks a
 * finished recording backwards.
 */
#include "replay/ActionGameStart.h"

// GameStart: "f,o:t,s,p,q", one value character each.

void CActionGameStart::Init(bool bOurLevel,
                            BYTE ourLevel,
                            BYTE theirLevel,
                            BYTE firstSeat,
                            BYTE payer1,
                            BYTE payer2) {
    CAction::Init(g_strActionGameStart, ActionNoSeat);
    m_bOurLevel = bOurLevel;
    m_cbOurLevel = ourLevel;
    m_cbTheirLevel = theirLevel;
    m_cbFirstSeat = firstSeat;
    m_cbPayer[0] = payer1;
    m_cbPayer[1] = payer2;
}

void CActionGameStart::Write(CMarkup& xml) const {
    std::string data;
    data += m_bOurLevel ? '1' : '0';
    data += ',';
    data += CardValueToChar(m_cbOurLevel);
    data += ':';
    data += CardValueToChar(m_cbTheirLevel);
    data += ',';
    data += CardValueToChar(m_cbFirstSeat);
    data += ',';
    data += CardValueToChar(m_cbPayer[0]);
    data += ',';
    data += CardValueToChar(m_cbPayer[1]);
    WriteAttributes(data, xml);
}

bool CActionGameStart::Read(CMarkup& xml) {
    std::string data;
    // Six values and five separators make 11, so the values sit at the even indexes 0 to 10; a
    // refused text leaves the fields below as they were.
    if (!ReadAttributes(xml, data) || data.size() != 11)
        return false;
    m_bOurLevel = CharToCardValue(data[0]) != 0;
    m_cbOurLevel = CharToCardValue(data[2]);
    m_cbTheirLevel = CharToCardValue(data[4]);
    m_cbFirstSeat = CharToCardValue(data[6]);
    m_cbPayer[0] = CharToCardValue(data[8]);
    m_cbPayer[1] = CharToCardValue(data[10]);
    return true;
}

void CActionGameStart::AddHandCards(BYTE seat, const CCardList& cards) {
    CCardList& hand = m_mapHands[seat];
    for (int card : cards)
        hand.push_back(card);
}

void CActionGameStart::RemoveHandCards(BYTE seat, const CCardList& cards) {
    m_mapHands[seat].RemoveCards(cards, -1);
}
