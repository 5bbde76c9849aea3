/*
 * Packs a discard into one text of two-character cards for Write and unpacks it in Read, using the
 * base class for the XML attributes.
 */
#include "replay/ActionDiscard.h"

#include "replay/ActionText.h"

using namespace action_text;

// Discard: the cards, then the next seat written as a card ("D" and its value character).

void CActionDiscard::Init(WORD seat, const CCardList& cards, BYTE nextSeat) {
    CAction::Init(g_strActionDiscard, seat);
    m_Cards = cards;
    m_cbNextSeat = nextSeat;
}

void CActionDiscard::Write(CMarkup& xml) const {
    std::string data = CardsText(m_Cards);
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
    if (data.empty())
        return true;
    // The last two characters are the next seat, so eight characters hold three cards and a seat,
    // and two hold a seat alone.
    AppendCards(data, data.size() - 2, m_Cards);
    m_cbNextSeat = TextToCard(data.substr(data.size() - 2));
    return true;
}
