/*
 * Translates nine kinds of recorded step between their fields and one data text each. Init stores
 * the values and hands the name and seat to CAction, Write builds the text and passes it to
 * WriteAttributes, and Read takes it back through ReadAttributes and then checks it. The card and
 * tribute helpers at the top keep both directions on the same layout. Reads that refuse a text for
 * its length or number do so before changing the fields parsed from it. GameEnd and NewTurn ignore
 * the data text that comes back.
 */
#include "replay/ActionKinds.h"

#include "replay/ReplayNumbers.h"

namespace {

std::string CardText(DWORD card) {
    std::string text;
    CardToText(GetCardByte(static_cast<int>(card)), text);
    return text;
}

// Two characters from pos; a piece cut short by the end of the text reads as card 0.
BYTE CardAt(const std::string& text, size_t pos) {
    // The test covers a position at or past the end, where substr would return nothing or throw.
    return pos < text.size() ? TextToCard(text.substr(pos, 2)) : 0;
}

// Every two-character piece of text from first up to end, appended as a card byte.
void AppendCards(const std::string& text, size_t end, CCardList& cards) {
    // Written as pos + 2 <= end because end - 2 would wrap for an end of 0 or 1; with end 5 the
    // pieces start at 0 and 2 and the last character is left out.
    for (size_t pos = 0; pos + 2 <= end; pos += 2)
        cards.push_back(TextToCard(text.substr(pos, 2)));
}

// The tribute text shared by both tribute kinds: "g1,g2:r1,r2" and the two card texts.
std::string TributeText(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
    std::string text;
    text += CardValueToChar(givers[0]);
    text += ',';
    text += CardValueToChar(givers[1]);
    text += ':';
    text += CardValueToChar(receivers[0]);
    text += ',';
    text += CardValueToChar(receivers[1]);
    // The seat part is 7 characters long, which puts the cards at 7 and 9.
    return text + CardText(cards[0]) + CardText(cards[1]);
}

bool ReadTribute(const std::string& text, BYTE givers[2], BYTE receivers[2], DWORD cards[2]) {
    // Nine characters hold the seats and the first card. With exactly 9 the second card would
    // start at the end, so CardAt gives 0 for it.
    if (text.size() < 9)
        return false;
    givers[0] = CharToCardValue(text[0]);
    givers[1] = CharToCardValue(text[2]);
    receivers[0] = CharToCardValue(text[4]);
    receivers[1] = CharToCardValue(text[6]);
    cards[0] = CardAt(text, 7);
    cards[1] = CardAt(text, 9);
    return true;
}

void CopyTribute(const BYTE src[2], BYTE dst[2]) {
    dst[0] = src[0], dst[1] = src[1];
}

}  // namespace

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
    // The layout has six values at the even indexes 0 to 10 with separators between them, hence
    // exactly 11 characters.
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

// JinGong and HuanGong: one and the same text.

void CActionJinGong::Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
    // The step has one seat of its own, so the first giver stands for both entries.
    CAction::Init(g_strActionJinGong, givers[0]);
    CopyTribute(givers, m_cbGiver);
    CopyTribute(receivers, m_cbReceiver);
    m_dwCard[0] = cards[0];
    m_dwCard[1] = cards[1];
}

void CActionJinGong::Write(CMarkup& xml) const {
    WriteAttributes(TributeText(m_cbGiver, m_cbReceiver, m_dwCard), xml);
}

bool CActionJinGong::Read(CMarkup& xml) {
    std::string data;
    return ReadAttributes(xml, data) && ReadTribute(data, m_cbGiver, m_cbReceiver, m_dwCard);
}

void CActionHuanGong::Init(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
    CAction::Init(g_strActionHuanGong, givers[0]);
    CopyTribute(givers, m_cbGiver);
    CopyTribute(receivers, m_cbReceiver);
    m_dwCard[0] = cards[0];
    m_dwCard[1] = cards[1];
}

void CActionHuanGong::Write(CMarkup& xml) const {
    WriteAttributes(TributeText(m_cbGiver, m_cbReceiver, m_dwCard), xml);
}

bool CActionHuanGong::Read(CMarkup& xml) {
    std::string data;
    return ReadAttributes(xml, data) && ReadTribute(data, m_cbGiver, m_cbReceiver, m_dwCard);
}

// Discard: the cards, then the next seat written as a card ("D" and its value character).

void CActionDiscard::Init(WORD seat, const CCardList& cards, BYTE nextSeat) {
    CAction::Init(g_strActionDiscard, seat);
    m_Cards = cards;
    m_cbNextSeat = nextSeat;
}

void CActionDiscard::Write(CMarkup& xml) const {
    std::string data;
    for (int card : m_Cards)
        CardToText(GetCardByte(card), data);
    // The next seat takes the same two-character width as a card, so the whole text stays even in
    // length and Read can cut the seat off the end.
    data += 'D';
    data += CardValueToChar(m_cbNextSeat);
    WriteAttributes(data, xml);
}

bool CActionDiscard::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data) || data.size() % 2 != 0)
        return false;
    m_Cards.clear();
    m_cbNextSeat = 0;
    // Without this return data.size() - 2 would wrap around; an empty text means no cards and next
    // seat 0.
    if (data.empty())
        return true;
    // Two cards and the seat make 6 characters: the cards are read from 0 and 2, the seat from 4.
    AppendCards(data, data.size() - 2, m_Cards);
    m_cbNextSeat = TextToCard(data.substr(data.size() - 2));
    return true;
}

// dispatch: the dealt hand's cards.

void CActionDispatch::Init(WORD seat) {
    CAction::Init(g_strActionDispatch, seat);
}

void CActionDispatch::Write(CMarkup& xml) const {
    std::string data;
    for (int card : m_Cards)
        CardToText(GetCardByte(card), data);
    WriteAttributes(data, xml);
}

bool CActionDispatch::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data) || data.size() % 2 != 0)
        return false;
    m_Cards.clear();
    AppendCards(data, data.size(), m_Cards);
    return true;
}

void CActionDispatch::AddCards(CCardList cards) {
    for (int card : cards)
        m_Cards.push_back(GetCardByte(card));
}

// Pass: the next seat as a decimal number.

void CActionPass::Init(WORD seat, BYTE nextSeat) {
    CAction::Init(g_strActionPass, seat);
    m_cbNextSeat = nextSeat;
}

void CActionPass::Write(CMarkup& xml) const {
    // The BYTE is promoted to int here, so seat 3 becomes the text "3" and not the character with
    // code 3.
    WriteAttributes(std::to_string(m_cbNextSeat), xml);
}

bool CActionPass::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data))
        return false;
    // 0xFF is the largest value m_cbNextSeat can hold, and the field is assigned only once a
    // number was found.
    std::optional<std::uint32_t> next = ParseFirstNumber(data, 0xFF);
    if (!next)
        return false;
    m_cbNextSeat = static_cast<BYTE>(*next);
    return true;
}

// GameEnd: the result word; only the common attributes are read back.

void CActionGameEnd::Init(const std::string& result, SeatHands hands) {
    CAction::Init(g_strActionGameEnd, ActionNoSeat);
    m_strResult = result;
    // The map arrives by value and is moved, so a caller that moves its own map in pays for no
    // copy.
    m_mapHands = std::move(hands);
}

void CActionGameEnd::Write(CMarkup& xml) const {
    WriteAttributes(m_strResult, xml);
}

bool CActionGameEnd::Read(CMarkup& xml) {
    // ReadAttributes needs somewhere to put the data text; m_strResult keeps its old value.
    std::string ignored;
    return ReadAttributes(xml, ignored);
}

// NewTurn: no data of its own.

void CActionNewTurn::Init(WORD seat) {
    CAction::Init(g_strActionNewTurn, seat);
}

void CActionNewTurn::Write(CMarkup& xml) const {
    // The data text is passed empty; the common attributes carry the whole step.
    WriteAttributes({}, xml);
}

bool CActionNewTurn::Read(CMarkup& xml) {
    std::string ignored;
    return ReadAttributes(xml, ignored);
}

// Rank: the place as a decimal number.

void CActionRank::Init(WORD seat, WORD place) {
    CAction::Init(g_strActionRank, seat);
    m_wPlace = place;
}

void CActionRank::Write(CMarkup& xml) const {
    WriteAttributes(std::to_string(m_wPlace), xml);
}

bool CActionRank::Read(CMarkup& xml) {
    std::string data;
    if (!ReadAttributes(xml, data))
        return false;
    // The bound passed is 65535, the largest value the WORD field holds.
    std::optional<std::uint32_t> place = ParseFirstNumber(data, 0xFFFF);
    if (!place)
        return false;
    m_wPlace = static_cast<WORD>(*place);
    return true;
}
