// The view's layout: the points and controls from the layout file, then the placements that
// follow from them.

#include <algorithm>

#include "platform/frame/GameFrameApp.h"
#include "platform/graphics/TextEngine.h"
#include "platform/system/Paths.h"
#include "view/GameClientView.h"
#include "view/ViewIds.h"

std::string CGameClientView::GetConfigFolder() const {
    if (!m_strConfigFolder.empty())
        return platform::JoinPath(m_strConfigFolder, "");
    return platform::JoinPath(platform::JoinPath(CGameFrameApp::GetWorkDirectory(), "Morvelt"), "");
}

void CGameClientView::UpdateLayout() {
    const CRect rc = GetClientRect();
    LayoutTableView(rc.Width(), rc.Height());
}

void CGameClientView::LayoutTableView(int nWidth, int nHeight) {
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    CDWidget::SetSize(nWidth, nHeight);
    m_rcView = CRect(0, 0, nWidth, nHeight);

    if (m_bFirstLayout) {
        m_bFirstLayout = false;
        // Decoded on a thread of their own while the window comes up, ready for the first frame.
        m_firstFramePictures = platform::PicturePrefetch(FirstFramePictures());
        // Read when a sprite is first wanted: none plays before the first frame.
        m_CartManager.LoadConfigOnFirstUse(
            GetConfigFolder(), dynamic_cast<ICartEventNoticy*>(AfxGetMainWnd()), m_rcView);
        // The sprite tick runs only while an animation plays (see OnTimer).
        m_CartManager.SetStartHandler([this] {
            if (!HasTimer(IDT_CART))
                SetTimer(IDT_CART, 20);
        });
    }
    // The buffer follows the window even when the file below is refused, so a paint never
    // copies from a buffer of the old size. One of the right size is kept; the cached
    // background is built again at the next paint only if it would show something else.
    m_bLaidOutSincePaint = true;
    if (m_imgBackBuffer.IsNull() || m_imgBackBuffer.GetWidth() != nWidth + kBufferMargin ||
        m_imgBackBuffer.GetHeight() != nHeight + kBufferMargin) {
        m_imgBackBuffer.Create(nWidth + kBufferMargin, nHeight + kBufferMargin);
        // The cached background takes the buffer's size: both are had now and their pages
        // mapped in on a thread of their own, which the first paint would otherwise do.
        m_imgBackground.Create(nWidth + kBufferMargin, nHeight + kBufferMargin);
        m_backgroundKey.reset();
        m_bufferPrefault = platform::SurfacePrefault(
            {&m_imgBackBuffer.GetSurface(), &m_imgBackground.GetSurface()});
    }

    const view::LayoutContext ctx{nWidth, nHeight, m_dwTableMode, m_nSeatDirection,
                                  CSize(m_ImageLogo.GetWidth(), m_ImageLogo.GetHeight())};
    const std::string path =
        GetConfigFolder() + view::LayoutReader::FileName(m_dwTableMode, m_bTVMode != 0);
    view::LayoutResult result = view::LayoutResult::NotLoaded;
    if (m_xmlLayout.Load(path))
        result = view::LayoutReader::Apply(m_xmlLayout, ctx, *this, *this);
    if (result == view::LayoutResult::Refused)
        return;

    // Sprite source points, id base + view seat.
    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_CartManager.SetPos(0 + s, m_ptPass[s].x, m_ptPass[s].y);
        m_CartManager.SetPos(4 + s, m_ptCartBomb[s].x, m_ptCartBomb[s].y);
        m_CartManager.SetPos(8 + s, m_ptCartBombKing[s].x, m_ptCartBombKing[s].y);
        m_CartManager.SetPos(20 + s, m_ptCartTonghuashun[s].x, m_ptCartTonghuashun[s].y);
        m_CartManager.SetPos(26 + s, m_ptCartRank1[s].x, m_ptCartRank1[s].y);
        m_CartManager.SetPos(30 + s, m_ptCartRank2[s].x, m_ptCartRank2[s].y);
        m_CartManager.SetPos(34 + s, m_ptCartRank3[s].x, m_ptCartRank3[s].y);
        m_CartManager.SetPos(70 + s, m_ptCartRank1[s].x, m_ptCartRank1[s].y);
        m_CartManager.SetPos(74 + s, m_ptCartRank2[s].x, m_ptCartRank2[s].y);
        m_CartManager.SetPos(78 + s, m_ptCartRank3[s].x, m_ptCartRank3[s].y);
        m_CartManager.SetPos(82 + s, m_ptCartCardAlarm[s].x, m_ptCartCardAlarm[s].y);
    }
    m_CartManager.SetPos(24, m_ptLevelArrowSelf.x, m_ptLevelArrowSelf.y);
    m_CartManager.SetPos(25, m_ptLevelArrowOther.x, m_ptLevelArrowOther.y);

    // The replay buttons sit above the layout switch.
    const int t = m_btChangeMode.GetRect().top;
    const int h = m_btThree2.GetRect().Height();
    m_btReReplay.MoveTo(nWidth - 180, t - h - 70);
    m_btReplay.MoveTo(nWidth - 180, t - h - 35);
    m_btReStop.MoveTo(nWidth - 180, t - h - 35);
    m_btRePrev.MoveTo(nWidth - 80, t - h - 70);
    m_btReNext.MoveTo(nWidth - 80, t - h - 35);
    m_btReOpen.MoveTo(nWidth - 80, t - h - 3);

    const int cx = (nWidth + kBufferMargin) / 2;
    const int cy = (nHeight + kBufferMargin) / 2;
    m_TVScoreInfo.SetCenter(cx, m_dwTableMode == 3 ? cy - 230 : cy);

    PlaceShowViews();
    m_imgStartShadow.SetRect(m_rcView, true);
    m_HandCardControl.RaiseCards(CCardList(), false);
    m_btMoveL.SetVisible(false);
    m_btMoveR.SetVisible(false);
    m_wTipFlags = 0;
    SetActionButtonsY(m_HandCardControl.GetCardsRect().top - 50);
    SetTrusteeMode(m_dwTrusteeMode);
    UpdateGameView(nullptr);
}

// The seat plate frames the seat's three name lines at the widest they are drawn: names are
// cut at 12, 10 and 14 half-width characters (see view/LegacyText.h).
CRect CGameClientView::SeatPlate(int s) const {
    static const char* const kWidest[3] = {"一二三四五六", "[一二三四..]", "一二三四五六七"};
    static const CSize kSizes[3] = {
        platform::TextEngine::Instance().Measure(kWidest[0], NameFont()),
        platform::TextEngine::Instance().Measure(kWidest[1], NameFont()),
        platform::TextEngine::Instance().Measure(kWidest[2], NameFont())};
    const CPoint anchors[3] = {m_ptNickName[s], m_ptName[s], m_ptThirdLine[s]};
    CRect plate;
    for (int line = 0; line < 3; ++line) {
        const CPoint pt = NameAnchorOnFelt(anchors[line], kSizes[line]);
        plate.UnionRect(plate, CRect(pt, CSize(kSizes[line].cx, kSizes[line].cy)));
    }
    plate.InflateRect(5, 3);
    plate.IntersectRect(plate, GetFeltRect());
    return plate;
}

void CGameClientView::PlaceShowViews() {
    for (int c = 0; c < GAME_PLAYER; ++c) {
        m_ShowView[c].SetViewPos(m_ptShow[c].x, m_ptShow[c].y);
        for (int s = 0; s < GAME_PLAYER; ++s)
            if (m_wViewChair[s] == c)
                m_ShowView[c].SetViewPos(m_ptShow[s].x, m_ptShow[s].y);
    }
    PlacePlates();
}

// A show view draws its plate where the names of its user stand, which follows the seat map
// (the dialog rewrites it after a seat change): the plates are placed again at every paint.
void CGameClientView::PlacePlates() {
    const bool plates = !IsMatchSeatLayout();
    for (int c = 0; c < GAME_PLAYER; ++c) {
        int seat = c;
        for (int s = 0; s < GAME_PLAYER; ++s)
            if (m_wViewChair[s] == c)
                seat = s;
        m_ShowView[c].SetPlate(plates ? SeatPlate(seat) : CRect());
    }
}

CRect CGameClientView::GetFeltRect() const {
    return {kRailWidth, kRailWidth, m_rcView.Width() + kBufferMargin - kRailWidth,
            m_rcView.Height() + kBufferMargin - kRailWidth};
}

CPoint CGameClientView::NameAnchorOnFelt(CPoint pt, const std::string& strText) const {
    return NameAnchorOnFelt(pt, platform::TextEngine::Instance().Measure(strText, NameFont()));
}

CPoint CGameClientView::NameAnchorOnFelt(CPoint pt, CSize size) const {
    // The text keeps room for its plate's border between it and the rails.
    constexpr int kRoom = 6;
    const CRect felt = GetFeltRect();
    const auto fit = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
    return {fit(pt.x, felt.left + kRoom, felt.right - size.cx - kRoom),
            fit(pt.y, felt.top + kRoom, felt.bottom - size.cy - kRoom)};
}

CMorveltCardControl* CGameClientView::CardControlByID(UINT nID) {
    if (nID == IDC_HAND_CARD)
        return &m_HandCardControl;
    if (nID == IDC_CHOOSE_CARD)
        return &m_ChooseCardControl;
    if (nID == IDC_SHOW_CARD)
        return &m_ShowCardControl;
    if (nID >= IDC_USER_CARD && nID < IDC_USER_CARD + GAME_PLAYER)
        return &m_UserCardControl[nID - IDC_USER_CARD];
    if (nID >= IDC_OUT_CARD_CONTROL && nID < IDC_OUT_CARD_CONTROL + GAME_PLAYER)
        return &m_OutCardControl[nID - IDC_OUT_CARD_CONTROL];
    return nullptr;
}

void CGameClientView::MoveControl(UINT nID, int x, int y) {
    CControlBase* pControl = nullptr;
    if (nID == IDC_CHOOSE_MODE)
        pControl = &m_ChooseMode;
    else if (nID == IDC_CHOUSE_CARD_IMAGE)
        pControl = &m_imgChouseCard;
    else
        pControl = m_ButtonManager.FindControl(nID);
    if (pControl)
        pControl->MoveTo(x, y);
}

void CGameClientView::AnchorCards(UINT nID,
                                  int x,
                                  int y,
                                  int hAlign,
                                  int vAlign,
                                  bool bLayoutColumns) {
    CMorveltCardControl* pCards = CardControlByID(nID);
    if (!pCards)
        return;
    if (bLayoutColumns)
        pCards->SetAnchorXY(x, y, hAlign, vAlign);
    else
        pCards->SetAnchor(CPoint(x, y), hAlign, vAlign);
}

void CGameClientView::ReleaseCardCaches() {
    m_HandCardControl.ReleaseCache();
    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_OutCardControl[s].ReleaseCache();
        m_UserCardControl[s].ReleaseCache();
    }
}

void CGameClientView::SetColumnSpacing(UINT nID,
                                       int shootAltitude,
                                       int minCardSpace,
                                       int maxCardSpace,
                                       int blankSpace) {
    if (CMorveltCardControl* pCards = CardControlByID(nID))
        pCards->SetColumnSpacing(shootAltitude, minCardSpace, maxCardSpace, blankSpace);
}

void CGameClientView::MoveEndPanel(view::EndPanel panel, int x, int y) {
    auto place = [x, y](auto& p) {
        p.MoveTo(x, y);
        p.Layout();
    };
    switch (panel) {
        case view::EndPanel::EndInfo:
            return place(m_EndInfo);
        case view::EndPanel::PelmoEndInfo:
            return place(m_PelmoEndInfo);
        case view::EndPanel::HistoryInfo:
            return place(m_HistoryInfo);
        case view::EndPanel::MatchEnd:
            return place(m_MatchEnd);
        case view::EndPanel::OstrelMatchEnd:
            return place(m_OstrelMatchEnd);
        case view::EndPanel::TreasureEnd:
            return place(m_TreasureEndInfo);
        case view::EndPanel::FalmoEnd:
            return place(m_FalmoEndDlg);
    }
}

void CGameClientView::SetSpritePos(int nCartID, int x, int y) {
    m_CartManager.SetPos(nCartID, x, y);
}
