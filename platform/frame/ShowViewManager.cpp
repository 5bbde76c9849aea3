/*
 * Paints a framed plate for each seat that has a show view, a user and a non-empty plate
 * rectangle. OnEventRender looks the user up at every render, so a plate comes and goes with its
 * user. Nothing is drawn until InitViewManager has supplied a view.
 */
#include "platform/frame/ShowViewManager.h"

#include "platform/frame/GameFrameView.h"
#include "platform/frame/ShowView.h"
#include "platform/graphics/Font.h"

void CShowViewManager::InitViewManager(CGameFrameView* view, int /*mode*/) {
    m_view = view;
}

bool CShowViewManager::SetShowView(WORD index, CShowView* showView) {
    if (index >= GAME_PLAYER) {
        return false;
    }
    // Only the pointer is kept and nothing here deletes it, so the show view must outlive its use;
    // null empties the seat.
    m_showViews[index] = showView;
    return true;
}

CShowView* CShowViewManager::GetShowView(WORD index) const {
    return index < GAME_PLAYER ? m_showViews[index] : nullptr;
}

void CShowViewManager::OnEventRender(CDC* dc) const {
    if (dc == nullptr || m_view == nullptr) {
        return;
    }
    // A dark translucent box with a thin gold rim: the felt shows through a little and the
    // names on it read at a glance.
    const platform::Color fill(170, 6, 24, 14);
    const platform::Color rim(220, 214, 170, 74);
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        const tagUserData* user = m_view->GetUserInfo(i);
        if (m_showViews[i] == nullptr || user == nullptr) {
            continue;
        }
        const CRect& rc = m_showViews[i]->GetPlate();
        if (rc.IsRectEmpty()) {
            continue;
        }
        // The five pieces do not overlap, since translucent colours blended twice would change
        // shade. For a plate from 0,0 to 10,10 the fill spans 1 to 9 both ways, and the four
        // corner pixels stay untouched.
        dc->BlendRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), fill);
        dc->BlendRect(CRect(rc.left + 1, rc.top, rc.right - 1, rc.top + 1), rim);
        dc->BlendRect(CRect(rc.left + 1, rc.bottom - 1, rc.right - 1, rc.bottom), rim);
        dc->BlendRect(CRect(rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1), rim);
        dc->BlendRect(CRect(rc.right - 1, rc.top + 1, rc.right, rc.bottom - 1), rim);
    }
}
