#pragma once
// Draws the four seats' show views. Index i shows the user the frame view gives for view chair i
// (CGameFrameView::GetUserInfo); a seat without a user or without a show view draws nothing.

#include <array>

#include "platform/frame/UserData.h"
#include "platform/graphics/DC.h"
#include "platform/system/Types.h"

class CGameFrameView;
class CShowView;

class CShowViewManager {
public:
    void InitViewManager(CGameFrameView* view, int mode);
    // False for an index outside 0..3.
    bool SetShowView(WORD index, CShowView* showView);
    CShowView* GetShowView(WORD index) const;
    void OnEventRender(CDC* dc) const;

private:
    CGameFrameView* m_view = nullptr;
    std::array<CShowView*, GAME_PLAYER> m_showViews{};
};
