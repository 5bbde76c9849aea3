// The view's window timers: sprites, shake, tribute animation, tip, notice and replay clocks.

#include <cstdio>

#include "view/GameClientView.h"
#include "view/GameMessages.h"
#include "view/ViewIds.h"

// Resets neither step nor origin: the last tick and StopShake both leave them at their starting
// values.
void CGameClientView::StartShake() {
    m_strDebugText = "开始震动\n";
    std::fputs(m_strDebugText.c_str(), stderr);
    SetTimer(IDT_SHAKE, 40);
}

// Can end a shake halfway, so the origin is put back here; otherwise the picture would stay
// shifted.
void CGameClientView::StopShake() {
    KillTimer(IDT_SHAKE);
    m_ptShakeOrigin = m_ptShakeSrc;
    m_nShakeStep = 0;
    UpdateGameView(nullptr);
}

void CGameClientView::StartTributeAnimation() {
    SetTimer(IDT_TRIBUTE_ANIMATE, 40);
    UpdateGameView(nullptr);
}

// Ends the animation early without sending WM_TRIBUTE_FINISH, which goes out only when the ticks
// run their full count.
void CGameClientView::StopTributeAnimation() {
    m_cbTributeTick = 0;
    KillTimer(IDT_TRIBUTE_ANIMATE);
}

void CGameClientView::OnTimer(UINT nIDEvent) {
    switch (nIDEvent) {
        case IDT_CART:
            if (m_CartManager.OnTimer(false))
                UpdateGameView(nullptr);
            // Stops the tick once nothing plays; the start handler set in LayoutTableView arms it
            // again for the next sprite.
            if (!m_CartManager.IsPlaying())
                KillTimer(IDT_CART);
            return;
        case IDT_SHAKE: {
            // Right, back, down, back on screen: the origin is the copy's source point.
            switch (m_nShakeStep % 4) {
                case 0:
                    m_ptShakeOrigin.x -= m_nShakeSpace;
                    break;
                case 1:
                    m_ptShakeOrigin.x += m_nShakeSpace;
                    break;
                case 2:
                    m_ptShakeOrigin.y -= m_nShakeSpace;
                    break;
                default:
                    m_ptShakeOrigin.y += m_nShakeSpace;
                    break;
            }
            for (int c = 0; c < GAME_PLAYER; ++c)
                for (int s = 0; s < GAME_PLAYER; ++s)
                    if (m_wViewChair[s] == c)
                        m_ShowView[c].SetViewPos(m_ptShow[s].x, m_ptShow[s].y);
            UpdateGameView(nullptr);
            // Steps 0 to 3 shift and return on both axes. Step 4 shifts right once more, and the
            // reset undoes it, so a shake lasts five ticks of 40 ms, 200 ms in all.
            if (m_nShakeStep == 4) {
                m_ptShakeOrigin = m_ptShakeSrc;
                m_nShakeStep = 0;
                KillTimer(IDT_SHAKE);
                UpdateGameView(nullptr);
            } else {
                ++m_nShakeStep;
            }
            return;
        }
        case IDT_TRIBUTE_ANIMATE:
            // 50 ticks of 40 ms make 2 seconds. The count is reset and the timer stopped before
            // the main window hears of it, so a new animation can start from 0.
            if (++m_cbTributeTick >= 50) {
                m_cbTributeTick = 0;
                KillTimer(IDT_TRIBUTE_ANIMATE);
                SendToMain(WM_TRIBUTE_FINISH, m_cbTributePhase, 0);
            }
            UpdateGameView(nullptr);
            return;
        case IDT_TRIBUTE_OVER:
            // Makes the timer fire once for each phase 3.
            KillTimer(IDT_TRIBUTE_OVER);
            SetTributePhase(0);
            return;
        case IDT_TIP_MESSAGE:
            // No repaint of its own: the tip goes with the next paint.
            m_bShowTip = 0;
            KillTimer(IDT_TIP_MESSAGE);
            return;
        case IDT_NOTICE:
            // 30 ticks of 100 ms show the notice for 3 seconds.
            if (++m_cbNoticeTick >= 30) {
                m_bShowNotice = 0;
                KillTimer(IDT_NOTICE);
            }
            UpdateGameView(nullptr);
            return;
        case IDT_REPLAY_CLOCK:
            if (!m_bReplayPause) {
                for (BYTE& clock : m_cbReplayClock) {
                    // A clock at 0 is skipped, since a BYTE would wrap to 255.
                    if (clock > 0) {
                        --clock;
                        UpdateGameView(nullptr);
                    }
                }
            }
            // Stops the tick when the last clock has just reached 0.
            UpdateReplayClockTimer();
            return;
        default:
            CGameFrameView::WindowProc(WM_TIMER, nIDEvent, 0);
            return;
    }
}
