// Drawing the table: every layer composed into the back buffer in a fixed order, then copied to
// the window from the shake origin. Frame after frame only what changed is touched: the layers
// are listed first, and where the list differs from the last frame's the background comes back,
// the layers are drawn again there alone, and only that is copied to the window.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/graphics/DrawListDC.h"
#include "platform/graphics/RasterDC.h"
#include "rules/CardType.h"
#include "view/GameClientView.h"
#include "view/LegacyText.h"

namespace {

using platform::Color;

constexpr Color kWhite(255, 255, 255, 255);
constexpr Color kBlack(255, 0, 0, 0);
constexpr const char* kNameFace = "宋体";
constexpr const char* kTipFace = "微软雅黑";

constexpr BYTE kStatusReady = 3;
constexpr BYTE kStatusOffline = 6;

// Modes 6 and 7 also pass IsPelmoMode(), whose range is 4 to 7, so a table can count as both and
// takes the branches of each.
bool IsMatchTableMode(DWORD mode) {
    return mode == 2 || mode == 6 || mode == 7;
}

// Draws cell k of a strip of w x h cells at (x, y); a cell outside the strip draws nothing.
void DrawCell(CDC* pDC, const CSkinImage& strip, int w, int h, std::int64_t k, int x, int y) {
    // k is 64 bits wide so that a caller's unsigned value minus an offset turns negative and is
    // refused here instead of wrapping. With 50-pixel cells in a strip 650 wide, cell 12 ends
    // exactly at 650 and is drawn, while cell 13 would need 700 and is skipped.
    if (k < 0 || (k + 1) * w > strip.GetWidth())
        return;
    strip.Draw(pDC, x, y, w, h, static_cast<int>(k * w), 0);
}

// A text field of a user record, read no further than the field even without its terminator.
template <std::size_t N>
std::string_view Field(const char (&text)[N]) {
    return {text, strnlen(text, N)};
}

// Tiles a picture from `from` while below `to` along one axis; a picture without size is
// skipped, since it would never advance.
void TileRow(CDC* pDC, const CSkinImage& tile, int x, int xEnd, int y) {
    if (tile.GetWidth() <= 0 || tile.GetHeight() <= 0)
        return;
    // The last tile is not cut at xEnd. From 60 to 752 with tiles 100 wide, the last one starts at
    // 660 and ends at 760.
    for (; x < xEnd; x += tile.GetWidth())
        tile.Draw(pDC, x, y);
}
void TileColumn(CDC* pDC, const CSkinImage& tile, int x, int y, int yEnd) {
    if (tile.GetWidth() <= 0 || tile.GetHeight() <= 0)
        return;
    for (; y < yEnd; y += tile.GetHeight())
        tile.Draw(pDC, x, y);
}

}  // namespace

void DrawOutlineText(CDC* pDC,
                     const std::string& text,
                     Color crText,
                     Color crOutline,
                     int x,
                     int y,
                     const char* pszFace,
                     int nSize,
                     int nStyle,
                     int nAlign,
                     bool bOutline) {
    platform::TextStyle style;
    // Just the value 1 gives bold; every other nStyle is drawn regular.
    style.font = platform::Font{pszFace, nSize, nStyle == 1};
    style.color = crText;
    style.outlined = bOutline;
    style.outline = crOutline;
    // The cast relies on platform::TextAlign numbering left, centre and right as 0, 1 and 2. The
    // clamp keeps an out-of-range nAlign from becoming an invalid enum value.
    style.align = static_cast<platform::TextAlign>(std::clamp(nAlign, 0, 2));
    pDC->DrawText(text, style, x, y);
}

platform::Font CGameClientView::NameFont() {
    return platform::Font{kNameFace, 12, false};
}

bool CGameClientView::IsMatchSeatLayout() const {
    // This is wider than IsMatchTableMode(): the four attributes bring in seat numbers, but the
    // logo and the name plates still follow the table mode alone.
    return IsMatchTableMode(m_dwTableMode) || m_wMatchAttribute == 525 ||
           m_wMatchAttribute == 526 || m_wMatchAttribute == 631 || m_wMatchAttribute == 634;
}

// A name line, moved onto the felt where its anchor would put it over the rails.
void CGameClientView::DrawNameText(CDC* pDC, const std::string& strText, CPoint pt) const {
    const CPoint at = NameAnchorOnFelt(pt, strText);
    DrawOutlineText(pDC, strText, kWhite, kBlack, at.x, at.y, kNameFace, 12, 0, 0, true);
}

int CGameClientView::SwapSeat(int s) const {
    // With direction 0 the odd seats trade places, 1 becoming 3 and 3 becoming (3 + 2) % 4 = 1,
    // while 0 and 2 stay. The result is a side for picking screen points; per-seat data such as
    // cards and states is still indexed by the unswapped seat.
    return (m_nSeatDirection == 0 && (s & 1)) ? (s + 2) % 4 : s;
}

void CGameClientView::DrawCentred(CDC* pDC, const CSkinImage& image, int bw) {
    // m_ptTitle.x is a shift from the centred position, whereas m_ptTitle.y is the absolute top.
    image.Draw(pDC, (bw - image.GetWidth()) / 2 + m_ptTitle.x, m_ptTitle.y);
}

void CGameClientView::DrawTableView(CDC* pDC, int nWidth, int nHeight) {
    // Returning here or just below leaves m_bLaidOutSincePaint set, so the first paint that does
    // go through still redraws whole and checks the background.
    if (!pDC || m_imgBackBuffer.IsNull())
        return;
    std::unique_ptr<CDC> buffer = m_imgBackBuffer.GetDC(pDC);
    if (!buffer)
        return;
    const int bw = m_imgBackBuffer.GetWidth();
    const int bh = m_imgBackBuffer.GetHeight();

    // The back buffer still holds the last frame when it is the same raster surface over the
    // same background. Then the layers are first only listed, and redrawn (over the background
    // put back) only where the list differs from the last frame's. A recording canvas changes
    // no pixels, so after it the buffer holds nothing.
    platform::Surface& backSurface = m_imgBackBuffer.GetSurface();
    const bool raster = buffer->TargetSurface() == &backSurface;
    // All of these must hold for the old pixels to be reused. The generation is compared with the
    // one noted at the end of the last paint, and a recorded 0 stands for a buffer without a
    // frame.
    const bool known =
        raster && !m_bLaidOutSincePaint && !m_imgBackground.IsNull() &&
        m_lastFrame.buffer == backSurface.Generation() &&
        m_lastFrame.background == std::as_const(m_imgBackground).GetSurface().Stamp();
    if (!known)
        DrawBackground(buffer.get(), bw, bh);
    // When the old frame is not known, this is the one pass that draws the layers, so the list
    // also passes the operations on to the buffer. Otherwise it just collects them for the
    // comparison below.
    platform::DrawListDC list(*buffer, !known);
    DrawLayers(&list, bw, bh);
    std::vector<CRect> changed;
    // In this branch DrawLayers() runs a second time within the same paint, so a layer must
    // produce the same result on both passes. A layer that advanced a counter with each call would
    // redraw something other than what was listed and compared.
    if (known) {
        changed = platform::ChangedArea(m_lastFrame.ops, list.Ops());
        if (!changed.empty()) {
            // The background has to come back first: it wipes what has moved or vanished, and
            // keeps translucent pixels from being blended over their own earlier copy.
            DrawBackground(buffer.get(), bw, bh, &changed);
            platform::RasterDC redraw(backSurface);
            // The layers are issued in full again; the clip confines them to the changed areas, so
            // the untouched pixels around them are not blended twice.
            redraw.SetClip(changed);
            DrawLayers(&redraw, bw, bh);
        }
    }

    // The window still shows the last frame when it is the same surface, seen from the same
    // shake origin: then only what changed in the buffer is copied.
    const platform::Surface* window = pDC->TargetSurface();
    // A target without a surface, a moved shake origin or a new size leads to a full copy. When
    // this holds and nothing changed, the list is empty and CopyToWindow() copies nothing.
    const bool copyPart = known && window != nullptr && window == m_lastFrame.window &&
                          window->Generation() == m_lastFrame.windowGeneration &&
                          m_ptShakeOrigin == m_lastFrame.shake &&
                          CSize(nWidth, nHeight) == m_lastFrame.size;
    CopyToWindow(pDC, nWidth, nHeight, copyPart ? &changed : nullptr);
    // The areas are in buffer coordinates up to here. With a shake origin of (6, 6), a change
    // starting at buffer x 100 is reported at window x 94. This must follow CopyToWindow(), which
    // needs the buffer coordinates.
    if (copyPart) {
        // The window shows the buffer from the shake origin: so much is new on the screen.
        for (CRect& r : changed)
            r.OffsetRect(-m_ptShakeOrigin.x, -m_ptShakeOrigin.y);
        SetPaintedArea(std::move(changed));
    }

    // Cleared after DrawBackground() has run, because that method reads the flag to decide whether
    // the cached background must be checked.
    m_bLaidOutSincePaint = false;
    // The generations are taken after all drawing and copying, so that this paint's own writes do
    // not look like foreign changes to the next one.
    m_lastFrame.buffer = raster ? backSurface.Generation() : 0;
    m_lastFrame.background =
        m_imgBackground.IsNull() ? 0 : std::as_const(m_imgBackground).GetSurface().Stamp();
    // These come from the listing pass even if the layers were then redrawn in part, so they
    // describe the whole frame and not just the changed areas.
    m_lastFrame.ops = list.TakeOps();
    m_lastFrame.window = window;
    m_lastFrame.windowGeneration = window != nullptr ? window->Generation() : 0;
    m_lastFrame.shake = m_ptShakeOrigin;
    m_lastFrame.size = CSize(nWidth, nHeight);
}

// The order of the calls is the stacking order, later layers covering earlier ones. Some steps
// also place controls or stop sprites for steps that follow, so moving one can change more than
// what covers what.
void CGameClientView::DrawLayers(CDC* pDC, int bw, int bh) {
    if (!IsMatchTableMode(m_dwTableMode)) {
        PlacePlates();
        m_ShowViewManager.OnEventRender(pDC);
    }
    if (IsPelmoMode())
        DrawPelmoLevelBoard(pDC);
    else
        DrawLevelBoard(pDC, bw, bh);

    if (m_bPelmoBegin) {
        m_imgStartShadow.Draw(pDC);
        m_ImagePelmoBegin.Draw(pDC, m_ptPelmoBegin.x, m_ptPelmoBegin.y);
    }

    // With TV or replay on, all four seat hands are drawn from m_UserCardControl. Otherwise seat 2
    // is the player's own, shown by m_HandCardControl, and its seat control is left out.
    if (m_bTVMode || m_bReplayMode) {
        for (int s = 0; s < GAME_PLAYER; ++s) {
            m_UserCardControl[s].Draw(pDC);
            m_OutCardControl[s].Draw(pDC);
        }
    } else {
        m_HandCardControl.Draw(pDC);
        for (int s = 0; s < GAME_PLAYER; ++s) {
            if (s != 2)
                m_UserCardControl[s].Draw(pDC);
            m_OutCardControl[s].Draw(pDC);
        }
    }
    DrawCardTypeLabel(pDC);
    // The seats must come before m_CartManager.Draw(): DrawSeat() stops the rank sprites of a
    // ready seat, and in the other order they would still appear in this frame.
    for (int s = 0; s < GAME_PLAYER; ++s)
        DrawSeat(pDC, s);
    DrawShowCards(pDC);
    m_CartManager.Draw(pDC);

    // The index is checked because it selects an entry of m_ptChangeSeat, which has
    // kChangeSeatPoints entries.
    if (m_CartManager.IsPlaying(CARTID_CHANGE_SEAT) && m_cbChangeSeatIndex < kChangeSeatPoints) {
        const CPoint& pt = m_ptChangeSeat[m_cbChangeSeatIndex];
        m_ImageChangeSeat.Draw(pDC, pt.x + 89, pt.y + 105);
    }

    m_ButtonManager.DrawControls(pDC);

    // The visibility of m_imgChouseCard switches the chosen card on. While the card is moving, its
    // anchor is set first, so the draw after it uses this tick's position.
    if (m_imgChouseCard.IsVisible()) {
        if (m_bChooseCardMove)
            DrawChooseCardMove(pDC);
        m_ChooseCardControl.Draw(pDC);
    }
    if (m_bShowTimes) {
        m_ImageTimesSign.Draw(pDC, m_ptUpTimesText.x, m_ptUpTimesText.y);
        m_DigitTimes[1].Draw(pDC, m_ptUpTimesText.x + 20, m_ptUpTimesText.y, m_cbTimes);
    }
    if (m_bShowTip) {
        DrawCentred(pDC, m_ImageFirstOutTitle, bw);
        DrawOutlineText(pDC, m_strTipMessage, kWhite, Color(254, 0, 0, 0), bw / 2, m_ptTitle.y + 28,
                        kTipFace, 16, 0, 1, true);
    }
    // A seat whose tribute state equals the phase is one still to act, as the clock arrows also
    // take it. The waiting picture therefore shows when seat 2 is not among them.
    if (m_cbTributePhase == 1 && m_cbTributeState[2] != 1)
        DrawCentred(pDC, m_ImageWaitPay, bw);
    if (m_cbTributePhase == 2 && m_cbTributeState[2] != 2)
        DrawCentred(pDC, m_ImageWaitReturn, bw);

    // The two pairs are independent, and 0xFFFF in either half skips that pair. In phase 2 the
    // seats are passed in reverse, so the card travels back and is looked up under the seat that
    // returns it.
    for (int pair = 0; pair < 2; ++pair) {
        const WORD first = m_wTributePair[2 * pair];
        const WORD second = m_wTributePair[2 * pair + 1];
        if (first == 0xFFFF || second == 0xFFFF)
            continue;
        if (m_cbTributePhase == 1)
            DrawTributeArrow(pDC, first, second);
        if (m_cbTributePhase == 2)
            DrawTributeArrow(pDC, second, first);
    }

    // One hint shows at a time, bit 2 before bit 1 before bit 4: flags of 3 give the max-card
    // picture and flags of 5 the mouse-wheel one.
    if (m_wTipFlags & 2)
        m_ImageMaxCard.Draw(pDC, m_ptTip.x, m_ptTip.y);
    else if (m_wTipFlags & 1)
        m_ImageMouseWheel.Draw(pDC, m_ptTip.x, m_ptTip.y);
    else if (m_wTipFlags & 4)
        DrawCentred(pDC, m_ImageTipsChangeChair, bw);

    if (m_dwTrusteeMode == 1)
        m_ImageTipsTrust.Draw(pDC, m_ptTipsTrust.x, m_ptTipsTrust.y);
    // The notice shares m_strTipMessage with the tip above, so setting the text for one changes
    // the other as well.
    if (IsPelmoMode() && m_bShowNotice)
        DrawOutlineText(pDC, m_strTipMessage, kWhite, kBlack, bw / 2, m_ptNotice.y, kNameFace, 22,
                        1, 1, true);
    // Panels come last so that a shown one covers the table, the buttons and the hints.
    m_PanelManager.DrawControls(pDC);
}

void CGameClientView::CopyToWindow(CDC* pDC,
                                   int nWidth,
                                   int nHeight,
                                   const std::vector<CRect>* areas) const {
    const int bw = m_imgBackBuffer.GetWidth();
    const int bh = m_imgBackBuffer.GetHeight();
    // The window's part of the buffer, from the shake origin, clipped to the buffer.
    const CRect visible(std::clamp(m_ptShakeOrigin.x, 0, bw), std::clamp(m_ptShakeOrigin.y, 0, bh),
                        std::clamp(m_ptShakeOrigin.x + nWidth, 0, bw),
                        std::clamp(m_ptShakeOrigin.y + nHeight, 0, bh));
    // Cuts one area to the visible part and shifts it by the shake origin. For a window 800 wide
    // over a buffer of 812 and an origin x of 6, buffer columns 6 to 806 land on window columns 0
    // to 800. Areas wholly outside are dropped by the size check.
    auto copy = [&](const CRect& part) {
        const CRect r(std::max(part.left, visible.left), std::max(part.top, visible.top),
                      std::min(part.right, visible.right), std::min(part.bottom, visible.bottom));
        if (r.right > r.left && r.bottom > r.top)
            pDC->BitBlt(r.left - m_ptShakeOrigin.x, r.top - m_ptShakeOrigin.y, r.Width(),
                        r.Height(), std::as_const(m_imgBackBuffer).GetSurface(), r.left, r.top);
    };
    if (areas == nullptr) {
        copy(visible);
        return;
    }
    for (const CRect& part : *areas)
        copy(part);
}

std::array<const CSkinImage*, 10> CGameClientView::BackgroundParts() const {
    const CSkinImage& logo = IsMatchTableMode(m_dwTableMode) ? m_ImageMatchLogo : m_ImageLogo;
    // BackgroundNow() compares stamps position by position, so the order must stay fixed. The
    // pointers refer to members of the view and are valid no longer than it is.
    return {&m_ImageBlock,     &logo,       &m_ImageCorner[0], &m_ImageCorner[1], &m_ImageCorner[2],
            &m_ImageCorner[3], &m_ImageTop, &m_ImageBottom,    &m_ImageLeft,      &m_ImageRight};
}

CGameClientView::BackgroundKey CGameClientView::BackgroundNow(int cx, int cy) const {
    const std::array<const CSkinImage*, 10> parts = BackgroundParts();
    BackgroundKey key{CSize(cx, cy), m_ptLogo, {}};
    // Ties the key's array to the list of parts: a picture added to one and not the other stops
    // the build instead of being left out of the comparison.
    static_assert(std::tuple_size_v<decltype(parts)> == std::tuple_size_v<decltype(key.pictures)>);
    // A picture that is not loaded counts as 0, so its later arrival changes the key and has the
    // background rebuilt at the check after the next layout.
    for (std::size_t i = 0; i < parts.size(); ++i)
        key.pictures[i] = parts[i]->IsNull() ? 0 : parts[i]->GetSurface().Stamp();
    return key;
}

std::vector<std::shared_ptr<platform::PictureFile>> CGameClientView::FirstFramePictures() const {
    std::vector<std::shared_ptr<platform::PictureFile>> files;
    for (const CSkinImage* part : BackgroundParts())
        files.push_back(part->File());
    // The manager holds controls of several kinds; the cast picks out the CUIButton ones, and
    // hidden buttons are left out because the first frame does not draw them.
    for (const CControlBase* control : m_ButtonManager.GetControls()) {
        if (const auto* button = dynamic_cast<const CUIButton*>(control);
            button != nullptr && button->IsVisible())
            files.push_back(button->GetImage().File());
    }
    return files;
}

void CGameClientView::DrawBackground(CDC* pDC, int cx, int cy, const std::vector<CRect>* areas) {
    // Between layouts the cache stays as built (a reloaded skin shows after the next layout).
    // A background of the same size is cleared and drawn again in place.
    std::optional<BackgroundKey> key;
    // Without a key the cache is used as it stands. That is the case on every partial restore,
    // since DrawTableView() asks for one just when the cache exists and no layout has happened
    // since.
    if (m_imgBackground.IsNull() || m_bLaidOutSincePaint)
        key = BackgroundNow(cx, cy);
    // Create() stands last so that the cache is cleared only once it is known to need rebuilding,
    // and the new key is stored only after it succeeds.
    if (key && (key != m_backgroundKey || m_imgBackground.IsNull()) &&
        m_imgBackground.Create(cx, cy)) {
        m_backgroundKey = key;
        std::unique_ptr<CDC> cache = m_imgBackground.GetDC(pDC);
        CDC* dc = cache.get();
        // A block picture of zero width would never advance x and the loop would not end.
        if (m_ImageBlock.GetWidth() > 0 && m_ImageBlock.GetHeight() > 0)
            for (int x = 0; x < cx; x += m_ImageBlock.GetWidth())
                TileColumn(dc, m_ImageBlock, x, 0, cy);
        const CSkinImage& logo = IsMatchTableMode(m_dwTableMode) ? m_ImageMatchLogo : m_ImageLogo;
        logo.Draw(dc, m_ptLogo.x, m_ptLogo.y);
        const CSkinImage* c = m_ImageCorner;
        c[0].Draw(dc, 0, 0);
        c[1].Draw(dc, cx - c[1].GetWidth(), 0);
        c[2].Draw(dc, 0, cy - c[2].GetHeight());
        c[3].Draw(dc, cx - c[3].GetWidth(), cy - c[3].GetHeight());
        // The rails fill the gaps between the corners, each starting and ending by the size of its
        // own two corners, so corner pictures of different sizes still fit.
        TileRow(dc, m_ImageTop, c[0].GetWidth(), cx - c[1].GetWidth(), 0);
        TileRow(dc, m_ImageBottom, c[2].GetWidth(), cx - c[3].GetWidth(),
                cy - m_ImageBottom.GetHeight());
        TileColumn(dc, m_ImageLeft, 0, c[0].GetHeight(), cy - c[2].GetHeight());
        TileColumn(dc, m_ImageRight, cx - m_ImageRight.GetWidth(), c[1].GetHeight(),
                   cy - c[3].GetHeight());
    }
    if (areas == nullptr) {
        m_imgBackground.BitBlt(pDC, 0, 0);
        return;
    }
    for (const CRect& r : *areas)
        m_imgBackground.BitBlt(pDC, r.left, r.top, r.Width(), r.Height(), r.left, r.top);
}

void CGameClientView::DrawLevelBoard(CDC* pDC, int /*cx*/, int /*cy*/) {
    const tagLevelInfo& info = m_LevelInfo;
    // A light card of 0 hides the whole board, levels and game count included.
    if (info.dwLightCard == 0)
        return;
    const CPoint p = m_ptLevelBoard;
    m_ImageLevelCard.Draw(pDC, p.x, p.y);
    // The banker team's level is taken from the L strip, the other team's from the plain one. A
    // dwBankerTeam other than 0 or 1 leaves both plain.
    const CSkinImage& first = info.dwBankerTeam == 0 ? m_ImageLevelYL : m_ImageLevelY;
    const CSkinImage& second = info.dwBankerTeam == 1 ? m_ImageLevelBL : m_ImageLevelB;
    // Level 2 is the first cell, so level 10 is cell 8 at x 400 of the strip. Widening to 64 bits
    // before subtracting makes levels 0 and 1 negative, which DrawCell() skips.
    DrawCell(pDC, first, 50, 43, std::int64_t{info.dwTeamLevel[0]} - 2, p.x + 13, p.y + 25);
    DrawCell(pDC, second, 50, 43, std::int64_t{info.dwTeamLevel[1]} - 2, p.x + 83, p.y + 25);
    if (m_dwTableMode == 0)
        return;
    m_ImageGameCount.Draw(pDC, p.x + 145, p.y);
    // The stored count starts at 0 and is shown from 1. A count of 11 gives n = 12, drawn as 1 and
    // 2 side by side; a single digit goes between those two places.
    const std::int64_t n = std::int64_t{info.dwRoundCount} + 1;
    if (n / 10 > 0) {
        DrawCell(pDC, m_ImageCountNum, 13, 17, n / 10, p.x + 173, p.y + 31);
        DrawCell(pDC, m_ImageCountNum, 13, 17, n % 10, p.x + 181, p.y + 31);
    } else {
        DrawCell(pDC, m_ImageCountNum, 13, 17, n % 10, p.x + 178, p.y + 31);
    }
}

void CGameClientView::DrawPelmoLevelBoard(CDC* pDC) {
    m_ImagePelmoLevelInfo.Draw(pDC, 0, 0);
    if (m_LevelInfo.wTimes == 0)
        return;
    // The low four bits of the card select the cell: 0x1D gives 13 and so cell 12. Low bits of 0
    // give -1, which draws nothing.
    DrawCell(pDC, m_ImagePelmoLevelCard, 30, 35, std::int64_t{m_LevelInfo.dwLightCard & 0x0F} - 1,
             118, 19);
    m_DigitTimes[0].Draw(pDC, 110, 70, m_LevelInfo.wTimes);
}

void CGameClientView::DrawSeat(CDC* pDC, int s) {
    const tagUserData* user = GetUserInfo(m_wViewChair[s]);
    WORD seconds = GetUserTimer(static_cast<WORD>(s));
    // In a replay both the user and the seconds come from the replay's own arrays, which are
    // indexed by view seat.
    if (m_bReplayMode) {
        user = m_pReplayUser[s];
        seconds = m_cbReplayClock[s];
    }
    // A seat without a user shows nothing at all, not even a clock, a card count or a pass mark.
    if (!user)
        return;

    if (IsMatchSeatLayout()) {
        m_ImageMatchShow.Draw(pDC, m_ptShow[s].x, m_ptShow[s].y);
        // Chairs count from 0 and players from 1, so chair 0 reads as number 1.
        DrawNameText(pDC, "[" + std::to_string(user->wChairID + 1) + "号选手]", m_ptNickName[s]);
    } else {
        DrawNameText(pDC, LegacyShorten(Field(user->szNickName), 12, 10), m_ptNickName[s]);
        const std::string name(Field(user->szName));
        // Up to 10 wide, the name stays whole. ABCDEFGHIJKL is 12 wide and becomes [ABCDEFGH..],
        // so the text with its brackets is at most 12 wide.
        DrawNameText(
            pDC,
            LegacyTextWidth(name) > 10 ? "[" + LegacyTextPrefix(name, 8) + "..]" : "[" + name + "]",
            m_ptName[s]);
        if (!m_bReplayMode && user->szDescribe[0] != '\0')
            DrawNameText(pDC, LegacyShorten(Field(user->szDescribe), 14, 12), m_ptThirdLine[s]);
    }

    const BYTE count = m_cbCardCount[s];
    // The badge covers 1 to 10 cards, count 10 being cell 9. It is left out for the player's own
    // seat and for hands lying face up, where the cards can be counted.
    if (!m_bHideCardCount && s != 2 && count >= 1 && count <= 10 &&
        !m_UserCardControl[s].IsShowFaces()) {
        const CPoint p = m_UserCardControl[s].GetLastCardPos();
        DrawCell(pDC, m_ImageRemainNum, 29, 36, count - 1, p.x + 17, p.y + 23);
    }
    if (seconds != 0)
        DrawUserClock(pDC, static_cast<WORD>(s), seconds);

    // Being ready also ends this seat's rank sprites. Each base is the first of four consecutive
    // ids, one per seat, and the restore sprites have three such groups: seat 1 stops offsets 1, 5
    // and 9 from CARTID_RANK_RESTORE.
    if (user->cbUserStatus == kStatusReady) {
        m_ImageReady.Draw(pDC, m_ptReady[s].x, m_ptReady[s].y);
        for (int base :
             {int{CARTID_RANK1}, int{CARTID_RANK2}, int{CARTID_RANK3}, int{CARTID_RANK_RESTORE},
              CARTID_RANK_RESTORE + 4, CARTID_RANK_RESTORE + 8})
            m_CartManager.Stop(base + s);
    }
    if (m_bPass[s] == 1)
        DrawCell(pDC, m_ImagePass, 150, 150, 6, m_ptPass[s].x, m_ptPass[s].y);
    if (m_cbTributeState[s] == 3)
        m_ImageTribute.Draw(pDC, m_ptEntiTribute[s].x, m_ptEntiTribute[s].y);
    // Both marks use the same point, so offline takes precedence over trustee.
    if (user->cbUserStatus == kStatusOffline)
        m_ImageOffLine.Draw(pDC, m_ptTrust[s].x, m_ptTrust[s].y);
    else if (m_dwTrustee[s] == 1)
        m_ImageTrust.Draw(pDC, m_ptTrust[s].x, m_ptTrust[s].y);
}

void CGameClientView::DrawUserClock(CDC* pDC, WORD wSeat, WORD wSeconds) {
    if (wSeat >= GAME_PLAYER)
        return;
    // On the begin picture the seconds go into the picture itself, without clock face or arrows.
    // The 27 and 35 are the digit offsets used in the ordinary clock below, added to a spot at
    // (198, 300) in the picture.
    if (m_bPelmoBegin) {
        const int x = m_ptPelmoBegin.x + 198 + 27;
        const int y = m_ptPelmoBegin.y + 300 + 35;
        DrawCell(pDC, m_ImageClockNum, 21, 30, wSeconds / 10, x, y);
        DrawCell(pDC, m_ImageClockNum, 21, 30, wSeconds % 10, x + 22, y);
        return;
    }
    const bool endShown =
        m_EndInfo.IsVisible() || m_TVScoreInfo.IsVisible() || m_PelmoEndInfo.IsVisible();
    const bool countdownShown = m_TreasureEndInfo.IsVisible() || m_FalmoEndDlg.IsVisible();
    // The first three end panels hide the clock, unless the treasure or Falmo panel is up, which
    // keeps it visible even alongside them.
    if (endShown && !countdownShown)
        return;

    const int side = SwapSeat(wSeat);
    const CPoint& pt = m_ptClock[side];
    m_ImageClock.Draw(pDC, pt.x, pt.y);
    DrawCell(pDC, m_ImageClockNum, 21, 30, wSeconds / 10, pt.x + 27, pt.y + 35);
    DrawCell(pDC, m_ImageClockNum, 21, 30, wSeconds % 10, pt.x + 49, pt.y + 35);

    auto arrow = [&](int k) {
        DrawCell(pDC, m_ImageClockArrow, 116, 97, k, m_ptClockPoint[k].x, m_ptClockPoint[k].y);
    };
    // Outside the tribute exchange the arrow points at the seat being timed. In phases 1 and 2 it
    // points at every seat whose state equals the phase, so several arrows can show around one
    // clock.
    if (m_cbTributePhase == 0 || m_cbTributePhase == 3) {
        arrow(side);
    } else if (m_cbTributePhase == 1 || m_cbTributePhase == 2) {
        for (int i = 0; i < GAME_PLAYER; ++i)
            if (m_cbTributeState[i] == m_cbTributePhase)
                arrow(SwapSeat(i));
    }
}

void CGameClientView::DrawTributeArrow(CDC* pDC, WORD wGiver, WORD wTaker) {
    if (wGiver >= GAME_PLAYER || wTaker >= GAME_PLAYER)
        return;
    const int g = SwapSeat(wGiver);
    const int t = SwapSeat(wTaker);
    const CPoint from = m_ptTributeCard[g];
    const CPoint to = m_ptTributeCard[t];
    const int k = m_cbTributeTick;
    CPoint pos = from;
    // The card rests up to tick 9, moves from tick 10 and sits on the target from tick 41. The
    // division drops fractions: over 100 pixels the step is 3, giving 45 at tick 24, and taking
    // the target itself at the end makes up the remainder.
    if (k >= 41) {
        pos = to;
    } else if (k >= 10) {
        pos.x += (k - 9) * ((to.x - from.x) / 30);
        pos.y += (k - 9) * ((to.y - from.y) / 30);
    }
    // The card belongs to the unswapped seat, unlike the points above. With no card set, the arrow
    // is left out too.
    const DWORD card = m_dwTributeCard[wGiver];
    if (card == 0)
        return;
    const int value = static_cast<int>(card);
    // m_ShowCardControl is shared with DrawShowCards(), so value, anchor and draw must be done
    // together for each card; nothing set here lasts beyond the next use.
    m_ShowCardControl.SetCardArray(&value, 1);
    m_ShowCardControl.SetAnchor(pos, 0, 0);
    m_ShowCardControl.Draw(pDC);
    const CSkinImage* grid = m_cbTributePhase == 2 ? m_imgTributeArrowReturn : m_imgTributeArrowPay;
    // The 16 pictures form a 4 by 4 grid, a row per starting side and a column per target: from
    // side 1 to side 3 is picture 7.
    grid[g * 4 + t].Draw(pDC, pos.x - 36, pos.y - 16);
}

// Only places the chosen card; the control draws itself right after.
void CGameClientView::DrawChooseCardMove(CDC* /*pDC*/) {
    const CPoint from = m_imgChouseCard.GetRect().TopLeft();
    // The same point at which DrawPelmoLevelBoard() draws the level card, so the chosen card ends
    // its flight there.
    const CPoint to(118, 19);
    const int k = m_cbTributeTick;
    // The path takes 50 ticks: from x 618 to 118 the step is -10, so tick 25 puts the card at 368.
    // The tick counter is the one the tribute animation uses.
    const CPoint pos(from.x + k * ((to.x - from.x) / 50), from.y + k * ((to.y - from.y) / 50));
    m_ChooseCardControl.SetAnchor(pos, 0, 0);
}

void CGameClientView::DrawShowCards(CDC* pDC) {
    for (int s = 0; s < GAME_PLAYER; ++s) {
        // 0xFFFFFFFF marks an empty slot. The slots fill from the first, so an empty first one
        // skips the seat and an empty second one ends its row.
        if (m_dwShowCard[0][s] == 0xFFFFFFFF)
            continue;
        for (int k = 0; k < 2; ++k) {
            if (m_dwShowCard[k][s] == 0xFFFFFFFF)
                break;
            const int value = static_cast<int>(m_dwShowCard[k][s]);
            m_ShowCardControl.SetCardArray(&value, 1);
            m_ShowCardControl.SetAnchor(m_ptFriendCard[s] + CPoint(50 * k, 0), 1, 1);
            m_ShowCardControl.Draw(pDC);
        }
    }
}

void CGameClientView::DrawCardTypeLabel(CDC* pDC) {
    if (!IsPelmoMode() || m_bShowLastTurn)
        return;
    // The strip holds seven labels of equal width. A strip without size gives 0 here and ends the
    // drawing.
    const int cw = m_ImageCardTypeTime.GetWidth() / 7;
    const int ch = m_ImageCardTypeTime.GetHeight();
    if (cw <= 0 || ch <= 0)
        return;
    for (int s = 0; s < GAME_PLAYER; ++s) {
        const int n = m_OutCardControl[s].GetCardCount();
        const int type = m_cbOutCardType[s];
        // Label 0 means none. Bombs of 6 to 10 cards take labels 2 to 6, so one of 8 cards gets
        // label 4, which is cell 3. Bombs of any other size and a king bomb without exactly four
        // cards stay unlabelled.
        int label = 0;
        if (type == CardType_Quarte)
            label = 1;
        else if (type == CardType_Bomb && n >= 6 && n <= 10)
            label = n - 4;
        else if (type == CardType_KingBomb && n == 4)
            label = 7;
        if (label == 0)
            continue;
        // The label sits on the bottom right corner of the played cards and reaches 5 pixels past
        // them both ways.
        const CRect r = m_OutCardControl[s].GetCardsRect();
        DrawCell(pDC, m_ImageCardTypeTime, cw, ch, label - 1, r.right - cw + 5, r.bottom - ch + 5);
    }
}
