#pragma once
// CUIOstrelMatchEnd: the match result of the regional match rooms (room attribute 516): result
// and hands played, and a win or lost picture by the score or by how a player fled. Buttons 203
// continue and 204 leave.

#include "view/panels/MatchEndPanel.h"

class CUIOstrelMatchEnd : public view::MatchEndPanel {
public:
    CUIOstrelMatchEnd() : view::MatchEndPanel(183) {}
    ~CUIOstrelMatchEnd() override = default;

    void Draw(CDC* pDC) override;
};
