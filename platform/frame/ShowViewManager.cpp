#include "platform/frame/ShowViewManager.h"

#include "platform/graphics/Font.h"
#include "platform/frame/GameFrameView.h"
#include "platform/frame/ShowView.h"

void CShowViewManager::InitViewManager(CGameFrameView* view, int /*mode*/) {
    m_view = view;
}

bool CShowViewManager::SetShowView(WORD index, CShowView* showView) {
    if (index >= kSeats) {
        return false;
    }
    m_showViews[index] = showView;
    return true;
}

CShowView* CShowViewManager::GetShowView(WORD index) const {
    return index < kSeats ? m_showViews[index] : nullptr;
}

void CShowViewManager::OnEventRender(CDC* dc) const {
    if (dc == nullptr || m_view == nullptr) {
        return;
    }
    platform::TextStyle style;
    style.font = platform::Font{"宋体", 12, false};
    style.color = platform::Color(255, 255, 255, 255);
    style.align = platform::TextAlign::Center;
    for (WORD i = 0; i < kSeats; ++i) {
        const tagUserData* user = m_view->GetUserInfo(i);
        if (m_showViews[i] == nullptr || user == nullptr) {
            continue;
        }
        const CPoint pos = m_showViews[i]->GetViewPos();
        dc->DrawText(user->szName, style, pos.x, pos.y);
    }
}
