/*
 * Carries a seat's dealt cards to and from the step's data text, two characters a card; Read
 * refuses an odd length before the old cards are cleared, while AddCards appends to what is there.
 */
#include "replay/ActionDispatch.h"

#include "replay/ActionText.h"

using namespace action_text;

// dispatch: the dealt hand's cards.

void CActionDispatch::Init(WORD seat) {
    CAction::Init(g_strActionDispatch, seat);
}

void CActionDispatch::Write(CMarkup& xml) const {
    WriteAttributes(CardsText(m_Cards), xml);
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
