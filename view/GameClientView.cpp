/*
 * Builds the game table's window contents and routes its messages. The constructor sets plain
 * state, and OnCreate then loads the card sheets and registers card controls, panels and buttons
 * with three managers. Each message goes first through OnWndMsg, which offers it to the panels,
 * then the buttons, then the cards; WindowProc handles what is left through the widget base, its
 * own handlers or the frame view. ResetTableView brings a used table back to its empty state
 * without creating anything again.
 */
#include "view/GameClientView.h"

#include <initializer_list>

#include "view/GameMessages.h"
#include "view/ViewIds.h"
#include "view/panels/PanelIds.h"

CGameClientView::CGameClientView() : CGameFrameView(true, 24, nullptr), CDWidget(nullptr) {
    ResetRoundData();
    m_bReplayMode = 0;

    // The ranking component is optional: without it the view works the same.
    m_LevelManager.CreateInstance();
    if (IGameLevelManager* pRank = m_LevelManager.GetInterface())
        pRank->LoadRankConfig(GetResourcePath("GameRank.xml").c_str());

    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_pReplayUser[s] = nullptr;
        m_cbReplayClock[s] = 0;
        m_dwTrustee[s] = 0;
        // ResetTableView writes the same two start values again, so a change here has to be made
        // there as well.
        m_wTributePair[s] = 0xFFFF;
        m_dwTributeCard[s] = 0;
    }
    m_cbTimes = 1;
    m_cbCardLayoutMode = 0;
    m_bShowTip = 0;
    m_bChooseCardMove = 0;
    m_LevelInfo = tagLevelInfo{};
    m_nSeatDirection = 0;
    m_ptShakeOrigin = {0, 0};
    m_ptShakeSrc = {0, 0};
    m_nShakeSpace = 0;
    m_nShakeStep = 0;
    m_dwTableMode = 0;
    m_dwTableMode2 = 0;
    m_dwTrusteeMode = 0;
    m_bPelmoBegin = 0;
    m_wMatchAttribute = 0;
    m_cbTributeTick = 0;
    // Start frame of the seat-change sprite per swap code: nine frames per code, and the
    // codes 8 to 11 replay the odd codes 1, 3, 5 and 7.
    for (int i = 0; i < 8; ++i)
        m_cbChangeSeatFrame[i] = static_cast<BYTE>(9 * i);
    // For i = 2, entry 10 takes entry 5, which is 9 * 5 = 45. The loop above must run first, as
    // this one copies its results. The largest start frame is 63, which fits a BYTE.
    for (int i = 0; i < 4; ++i)
        m_cbChangeSeatFrame[8 + i] = m_cbChangeSeatFrame[2 * i + 1];
}

CGameClientView::~CGameClientView() {
    // The sheets are shared by the whole class, so this takes them from every card control, not
    // just this view's. The member controls are destroyed after this body, which is fine because
    // they hold a key and no sheet pointer.
    CCardControl::FreeCardImages();
}

// Called by the constructor before any window or control exists, so it may touch plain fields
// only. View chairs go back to the identity mapping, seat 2 to chair 2.
void CGameClientView::ResetRoundData() {
    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_bPass[s] = 0;
        m_cbCardCount[s] = 0;
        m_wViewChair[s] = static_cast<WORD>(s);
        m_cbTributeState[s] = 0;
        m_dwShowCard[0][s] = 0xFFFFFFFF;
        m_dwShowCard[1][s] = 0xFFFFFFFF;
    }
    m_bShowLastTurn = 0;
    m_bTVMode = 0;
    m_bHideCardCount = 0;
    m_cbTributePhase = 0;
}

void CGameClientView::ResetTableView() {
    ResetRoundData();
    for (CUIButton* bt : {&m_btStart, &m_btOutCard, &m_btAutoOut, &m_btPass, &m_btPay, &m_btReturn})
        bt->SetVisible(false);
    m_btOutCard.Enable(false);
    m_btPass.Enable(false);
    m_btAutoOut.Enable(false);

    // Null with a count of 0 is an accepted way to empty a fan, and the raised flags go with the
    // cards.
    m_HandCardControl.SetCardArray(nullptr, 0);
    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_OutCardControl[s].SetCardArray(nullptr, 0);
        m_UserCardControl[s].SetCardArray(nullptr, 0);
    }

    // Each panel goes with its buttons, so none stays clickable over the empty table.
    m_EndInfo.Show(false);
    m_PelmoEndInfo.Show(false);
    m_TVScoreInfo.Show(false);
    m_TreasureEndInfo.Show(false);
    m_FalmoEndDlg.Show(false);

    for (int i = 0; i < GAME_PLAYER; ++i) {
        m_wTributePair[i] = 0xFFFF;
        m_dwTributeCard[i] = 0;
    }
}

int CGameClientView::OnCreate() {
    // The base class creates its part first; its -1 is passed on before any control is registered.
    if (CGameFrameView::OnCreate() == -1)
        return -1;

    // The sheets come before every SetCardImage call below, which measures the picture at once:
    // with no sheet under the key, cell sizes would be 0.
    CCardControl::LoadCardImage(0, GetResourcePath("image\\Card_H.png"), 0, 0, 0, 0);
    CCardControl::LoadCardImage(1, GetResourcePath("image\\Card_V.png"), 0, 0, 0, 0);
    CCardControl::LoadCardImage(2, GetResourcePath("image\\Min_Card.png"), 0, 0, 0, 0);

    // Creation only registers a control with its manager, so this empty rectangle serves them all
    // and their places are set separately.
    const CRect none;
    const std::string shadow = GetResourcePath("image\\Shadow.png");
    m_CardControlManager.SetHwnd(this);
    m_HandCardControl.Create(&m_CardControlManager, nullptr, none, false, IDC_HAND_CARD);
    m_HandCardControl.LoadShadowImage(shadow);
    // The hand posts its left and right release messages to this window. If there is no main
    // window yet, the pointer is null and the control skips the posts.
    m_HandCardControl.SetNotifyWindow(AfxGetMainWnd());
    m_HandCardControl.SetCardImage(0);
    m_HandCardControl.ShowFaces(true);
    // Cards start 20 apart and lowered ones sit 25 below raised ones. A press becomes a drag once
    // the mouse moves more than 10 in either direction.
    m_HandCardControl.SetSpacing(20, 20, 25);
    m_HandCardControl.SetClickable(true);
    m_HandCardControl.SetVisible(true);

    for (int s = 0; s < GAME_PLAYER; ++s) {
        CMorveltCardControl& seat = m_UserCardControl[s];
        seat.SetCardImage(0);
        // Seats 0 and 2 lie side by side and use the first step; the others are stacked and use
        // the second. At seat 2, 13 cards put the last one 12 * 5 = 60 from the first. A raise of
        // 0 keeps all of them level.
        if (s == 0)
            seat.SetSpacing(10, 0, 0);
        else if (s == 2)
            seat.SetSpacing(5, 0, 0);
        else
            seat.SetSpacing(0, 6, 0);
        seat.ShowFaces(false);
        seat.SetHorizontal(s == 0 || s == 2);
        // The seats take consecutive ids from the base, so the GAME_PLAYER ids from IDC_USER_CARD
        // on must stay free. The same holds for IDC_OUT_CARD_CONTROL below.
        seat.Create(&m_CardControlManager, nullptr, none, false, IDC_USER_CARD + s);
        seat.LoadShadowImage(shadow);
    }
    for (int s = 0; s < GAME_PLAYER; ++s) {
        CMorveltCardControl& out = m_OutCardControl[s];
        out.SetHorizontal(true);
        out.ShowFaces(true);
        out.Create(&m_CardControlManager, nullptr, none, false, IDC_OUT_CARD_CONTROL + s);
        out.SetSpacing(16, 0, 0);
        out.SetCardImage(0);
    }
    m_ShowCardControl.SetCardImage(0);
    CMorveltCardControl::LoadMarkImage(GetResourcePath("\\image\\Mark.png"));
    m_ShowCardControl.SetHorizontal(true);
    m_ShowCardControl.ShowFaces(true);
    // With auto size off, SetAnchor no longer fits the control's rectangle to its cards, though
    // SetCards and SetColumns still do.
    m_ShowCardControl.SetAutoSize(false);
    m_ShowCardControl.Create(&m_CardControlManager, nullptr, none, false, IDC_SHOW_CARD);

    m_ChooseCardControl.Create(&m_CardControlManager, nullptr, none, false, IDC_CHOOSE_CARD);
    m_ChooseCardControl.SetCardImage(0);
    m_ChooseCardControl.ShowFaces(true);
    m_ChooseCardControl.SetVisible(true);
    m_ChooseCardControl.SetAutoSize(false);

    m_ButtonManager.SetHwnd(this);
    m_PanelManager.SetHwnd(this);

    // Panels, each registering its own buttons right after itself.
    m_ChooseMode.Create(&m_PanelManager, nullptr, none, false, IDC_CHOOSE_MODE);
    m_EndInfo.Create(&m_PanelManager, nullptr, none, false, IDC_END_INFO);
    m_PelmoEndInfo.Create(&m_PanelManager, nullptr, none, false, IDC_PELMO_END_INFO, m_dwTableMode);
    m_HistoryInfo.Create(&m_PanelManager, nullptr, none, false, IDC_HISTORY_INFO);
    m_TVScoreInfo.Create(&m_PanelManager, nullptr, none, false, IDC_TV_SCORE_INFO);
    m_MatchEnd.Create(&m_PanelManager, nullptr, none, false, IDC_MATCH_END);
    m_OstrelMatchEnd.Create(&m_PanelManager, nullptr, none, false, IDC_PELMO_END_INFO);
    m_TreasureEndInfo.Create(&m_PanelManager, nullptr, none, false, IDC_TREASURE_END_INFO);
    m_FalmoEndDlg.Create(&m_PanelManager, nullptr, none, false, IDC_FALMO_END);

    // Buttons and pictures in registration order: the start cover lies below everything, the
    // trustee cover above the buttons it blocks and below those that stay usable under it.
    CControlManager* bm = &m_ButtonManager;
    // Buttons by (control, shown at once, id), registered in the order listed.
    struct ButtonSlot {
        CUIButton* button;
        bool visible;
        UINT id;
    };
    // The lambda uses bm and none by reference, so it works only inside this method. The order of
    // a list is the order of registration, so moving an entry changes the stacking.
    const auto createButtons = [&](std::initializer_list<ButtonSlot> slots) {
        for (const ButtonSlot& slot : slots)
            slot.button->Create(bm, nullptr, none, slot.visible, slot.id);
    };
    m_imgStartShadow.Create(bm, nullptr, none, 0, IDC_SHADOW);
    createButtons({
        {&m_btSort, false, IDC_SORT},
        {&m_btReSort, false, IDC_RESORT},
        {&m_btTrust, false, IDC_TRUST},
        {&m_btLastTurn, false, IDC_LAST_TURN},
        {&m_btScore, false, IDC_SCORE},
        {&m_btChangeMode, false, IDC_CHANGE_MODE},
        {&m_btOutCard, false, IDC_OUT_CARD},
        {&m_btPass, false, IDC_PASS},
        {&m_btAutoOut, false, IDC_AUTO_OUT},
        {&m_btStart, false, IDC_START},
        {&m_btPay, false, IDC_PAY},
        {&m_btReturn, false, IDC_RETURN},
        {&m_btThree2, true, IDC_THREE2},
        {&m_btThreeLine, true, IDC_THREE_LINE},
        {&m_btDoubleLine, true, IDC_DOUBLE_LINE},
        {&m_btBomb, true, IDC_BOMB},
        {&m_btSingleLine, true, IDC_SINGLE_LINE},
        {&m_btQuarte, true, IDC_QUARTE},
        {&m_btMoveL, false, IDC_MOVE_L},
        {&m_btMoveR, false, IDC_MOVE_R},
    });
    m_imgTrustShadow.Create(bm, nullptr, none, 0, IDC_SHADOW);
    createButtons({
        {&m_btUnTrust, false, IDC_UNTRUST},
        {&m_btGetMoney, false, IDC_GET_MONEY},
    });
    m_imgChouseCard.Create(bm, nullptr, none, 0, IDC_CHOUSE_CARD_IMAGE);
    DisableTypeButtons();
    m_btSort.Enable(false);
    m_btReSort.Enable(false);
    createButtons({
        {&m_btReplay, false, IDC_REPLAY},
        {&m_btReStop, false, IDC_RESTOP},
        {&m_btReReplay, false, IDC_REREPLAY},
        {&m_btReNext, false, IDC_RENEXT},
        {&m_btRePrev, false, IDC_REPREV},
        {&m_btReOpen, false, IDC_REOPEN},
    });

    LoadImages();

    m_ShowViewManager.InitViewManager(this, 1);
    // The manager receives pointers into a member array, so the views live exactly as long as this
    // object.
    for (int c = 0; c < GAME_PLAYER; ++c)
        m_ShowViewManager.SetShowView(c, &m_ShowView[c]);
    return 0;
}

// Waits until the main window has handled the message; with no main window it does nothing.
void CGameClientView::SendToMain(UINT msg, WPARAM wParam, LPARAM lParam) const {
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(msg, wParam, lParam);
}

LRESULT CGameClientView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The controls come first. Once one of them has handled a message, none of the cases below run
    // for it.
    if (OnWndMsg(msg, wParam, lParam, &result))
        return result;
    switch (msg) {
        case WM_TIMER:
            OnTimer(static_cast<UINT>(wParam));
            return 0;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_MOUSEMOVE:
            CDWidget::OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            CDWidget::OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // Taking the focus on a press brings later key input to this view. Unlike a move or
            // release, the press also goes on to the frame view.
            SetFocus();
            return CGameFrameView::WindowProc(msg, wParam, lParam);
        case WM_LBUTTONUP: {
            const int x = GET_X_LPARAM(lParam);
            const int y = GET_Y_LPARAM(lParam);
            // A release that no widget takes runs the double-click handler, so one click on the
            // free table is enough. The real WM_LBUTTONDBLCLK is swallowed below and does not run
            // it a second time.
            if (!CDWidget::OnLButtonUp(x, y))
                OnLButtonDblClk(x, y);
            return 0;
        }
        case WM_RBUTTONUP:
            // A right release that no widget takes sends the same message as a right press on a
            // card control.
            if (!CDWidget::OnRButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
                SendToMain(WM_OUT_CARD, 1, 1);
            return 0;
        case WM_MOUSEWHEEL:
            OnMouseWheel(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                         static_cast<short>(GET_WHEEL_DELTA_WPARAM(wParam)));
            return 0;
        case WM_LBUTTONDBLCLK:
        case WM_KEYUP:
            return 0;
        default:
            return CGameFrameView::WindowProc(msg, wParam, lParam);
    }
}

bool CGameClientView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (m_PanelManager.HandleMessage(message, wParam, lParam, pResult))
        return true;
    // A shown panel is opaque to the mouse too: what it covers takes no click or hover.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL &&
        PanelCovers(ControlHitPoint(lParam))) {
        // While a panel covers the pointer the buttons get no more moves, so they are told that it
        // has left; otherwise a button could stay highlighted beneath the panel.
        m_ButtonManager.HandleMessage(WM_MOUSELEAVE, 0, 0, nullptr);
        if (pResult)
            *pResult = 0;
        return true;
    }
    // Buttons are asked before cards, so a button lying over the cards takes the click.
    for (CControlManager* pManager : {&m_ButtonManager, &m_CardControlManager})
        if (pManager->HandleMessage(message, wParam, lParam, pResult))
            return true;
    return false;
}

// A new panel has to be added to this list as well, or clicks will pass through it to the buttons
// and cards below. The point must be in the coordinates ControlHitPoint gives, as the panels'
// rectangles are.
bool CGameClientView::PanelCovers(CPoint pt) const {
    const CControlBase* panels[] = {&m_ChooseMode,     &m_EndInfo,         &m_PelmoEndInfo,
                                    &m_HistoryInfo,    &m_TVScoreInfo,     &m_MatchEnd,
                                    &m_OstrelMatchEnd, &m_TreasureEndInfo, &m_FalmoEndDlg};
    for (const CControlBase* panel : panels)
        if (panel->IsVisible() && panel->GetRect().PtInRect(pt))
            return true;
    return false;
}

void CGameClientView::SendCommand(UINT id, LPARAM lParam) {
    // The command goes through WindowProc and has been handled when this returns.
    SendMessage(WM_COMMAND, id, lParam);
}

void CGameClientView::RequestRepaint() {
    UpdateGameView(nullptr);
}

CPoint CGameClientView::CursorClientPos() const {
    return GetCursorClientPos();
}

void CGameClientView::TakeFocus() {
    // There may be no window yet, or none any more, and then the focus is left alone.
    if (IsWindow())
        SetFocus();
}

void CGameClientView::SetPointerGrab(bool grab) {
    if (!IsWindow())
        return;
    if (grab)
        SetCapture();
    else if (GetCapture() == this)
        ReleaseCapture();
}

bool CGameClientView::HoldsPointerGrab() const {
    // Asking the system instead of keeping a flag stays right even when another window has taken
    // the capture in the meantime.
    return GetCapture() == this;
}
