#pragma once
// CMorveltCardControl: the hand control of every card place on the table. It draws a small mark
// over chosen cards (the tribute candidates of the local hand). The mark picture is one for the
// whole process.

#include <string>

#include "rules/CardList.h"
#include "view/CardControl.h"

class CMorveltCardControl : public CCardControl {
public:
    CMorveltCardControl() = default;
    ~CMorveltCardControl() override = default;

    // Loads the shared mark picture; a second load is refused while one is held.
    static bool LoadMarkImage(const std::string& path);
    static CPngImage& GetMarkImage();

    // Cards whose whole tagged value is listed carry the mark (the other copy does not).
    void SetMarkedCards(const CCardList& cards);
    const CCardList& GetMarkedCards() const { return m_MarkedCards; }

    void Draw(CDC* pDC) override;

private:
    CCardList m_MarkedCards;
};
