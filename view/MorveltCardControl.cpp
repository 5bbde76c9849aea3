/*
 * Paints the hand through the base control, then lays the mark picture over the cards found in the
 * marked list. The list belongs to each control, while the picture is a function-local static that
 * all of them share. No mark appears until both are set and a card sheet is current.
 */
#include "view/MorveltCardControl.h"

CPngImage& CMorveltCardControl::GetMarkImage() {
    static CPngImage mark;
    return mark;
}

bool CMorveltCardControl::LoadMarkImage(const std::string& path) {
    return GetMarkImage().LoadFromFile(path);
}

void CMorveltCardControl::SetMarkedCards(const CCardList& cards) {
    m_MarkedCards = cards;
    ReleaseCache();
    OnCardsChanged(0);
    Invalidate();
}

void CMorveltCardControl::Draw(CDC* pDC) {
    CCardControl::Draw(pDC);
    CPngImage& mark = GetMarkImage();
    const CCardSheet* sheet = CurrentSheet();
    if (m_MarkedCards.empty() || mark.IsNull() || sheet == nullptr)
        return;
    const CRect r = GetCardsRect();
    // The sheet stacks its cards in CardSheetRows rows, so this is the height of one card.
    const int h = sheet->image.GetHeight() / CardSheetRows;
    if (!IsColumnMode()) {
        const auto& cards = GetFanCards();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            if (!m_MarkedCards.Contains(cards[i].nValue))
                continue;
            // The mark follows its card: a lowered card sits lower by the raise height.
            const int y = r.top + h / 3 + (cards[i].bRaised ? 0 : GetRaiseHeight());
            mark.Draw(pDC, r.left + i * GetHStep() + sheet->left, y);
        }
        return;
    }
    // Card rectangles here are relative to the cards area, so its corner is added. Each column is
    // walked from its last entry to its first.
    for (const HandColumn& column : GetColumns())
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            if (m_MarkedCards.Contains(it->nValue))
                mark.Draw(pDC, r.left + it->rcItem.left + 20, r.top + it->rcItem.top);
}
