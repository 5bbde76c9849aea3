/*
 * Walks the layout XML forwards once and turns its offsets into absolute positions, which go into
 * the LayoutPoints record or straight to a LayoutTarget that moves controls, sprites and panels.
 * Apply opens the optional View element, checks its KindID and gives the Normal and ShakeSet
 * sections to a LayoutPass made for that call. The pass derives the table's edges and centre from
 * the context, and its readers add the file's values to them. Some readers use points set by
 * earlier ones, so the order in ApplyNormal matters.
 */
#include "view/LayoutReader.h"

#include <algorithm>
#include <utility>

#include "platform/system/Markup.h"

namespace {

// Control ids the layout places.
constexpr UINT kHandCards = 50;
// Adding seats 0 to 3 gives ids 51 to 54 here and 56 to 59 for kOutCards, so the two ranges do not
// meet.
constexpr UINT kUserCards = 51;  // + view seat
constexpr UINT kOutCards = 56;   // + view seat
constexpr UINT kChooseCards = 63;
constexpr UINT kChooseMode = 31;
constexpr UINT kStart = 100;
constexpr UINT kOutCard = 101;
constexpr UINT kPass = 102;
constexpr UINT kPay = 103;
constexpr UINT kReturn = 104;
constexpr UINT kReSort = 105;
constexpr UINT kSort = 106;
constexpr UINT kTrust = 108;
constexpr UINT kScore = 112;
constexpr UINT kLastTurn = 113;
constexpr UINT kAutoOut = 117;
constexpr UINT kChangeMode = 119;
constexpr UINT kQuarte = 121;
constexpr UINT kThreeLine = 122;
constexpr UINT kThree2 = 123;
constexpr UINT kBomb = 124;
constexpr UINT kSingleLine = 125;
constexpr UINT kDoubleLine = 126;
constexpr UINT kUnTrust = 130;
constexpr UINT kGetMoney = 137;
constexpr UINT kChouseCardImage = 139;

// File values are clamped so that no sum of them and the frame can overflow.
constexpr int kMaxValue = 32767;

// Decides both which file is read and whether the start button is measured from the centre or from
// the bottom.
bool IsPelmoMode(DWORD mode) {
    return mode >= 4 && mode <= 7;
}

// Keeps references to the document, context, points and target and owns none of them, so they must
// outlive the pass.
class LayoutPass {
public:
    LayoutPass(CMarkup& xml,
               const view::LayoutContext& ctx,
               view::LayoutPoints& pts,
               view::LayoutTarget& target)
        : m_xml(xml), m_ctx(ctx), m_pts(pts), m_target(target) {
        const int w = ctx.nWidth;
        const int h = ctx.nHeight;
        // The frame is shifted by 6 on both axes. A width of 800 gives left 6, right 806 and
        // centre 406, so offsets in the file count from these values and not from 0, 800 and 400.
        m_left = 6;
        m_top = 6;
        m_right = w + 6;
        m_bottom = h + 6;
        m_cx = (w + 12) / 2;
        m_cy = (h + 12) / 2;
        // The right-hand and left-hand occurrences go to these view seats.
        m_seatR = ctx.nSeatDirection < 1 ? 3 : 1;
        m_seatL = ctx.nSeatDirection < 1 ? 1 : 3;
    }

    void ApplyNormal();
    void ApplyShakeSet();

private:
    // The parts of the normal set, in file order.
    void ReadCentre();
    void ReadSeatTexts();
    void ReadSeatMarks();
    void ReadClocks();
    void ReadCardControls();
    void ReadPanels();
    void ReadButtons();
    void ReadLivePoints();
    void ReadSpritePoints();
    void ReadChangeSeatPoints();
    void ReadColumns();

    // The clamp is symmetric, so a value and its negative have the same limit.
    int Attrib(const char* name) const {
        return std::clamp(m_xml.GetAttribInt(name), -kMaxValue, kMaxValue);
    }
    CPoint XY() const { return {Attrib("x"), Attrib("y")}; }
    bool Find(const char* name) { return m_xml.FindElem(name); }

    // The view seat of the k-th occurrence of a per-seat element.
    int SeatOf(int k) const {
        // With seat direction 0, occurrences 0, 1, 2, 3 go to seats 0, 3, 2, 1; with direction 1
        // they go to 0, 1, 2, 3. The file can thus list top, right, bottom, left whichever way the
        // seats run.
        switch (k) {
            case 0:
                return 0;
            case 1:
                return m_seatR;
            case 2:
                return 2;
            default:
                return m_seatL;
        }
    }

    // Adds the offsets of up to four occurrences, by seat.
    void AddBySeat(const char* name, CPoint (&pts)[GAME_PLAYER]) {
        // Adds to what the array holds, so the defaults must be assigned first in the same pass;
        // otherwise a second Apply on the same record would add the offsets twice. The loop stops
        // at the first missing occurrence, and the remaining seats keep their defaults. The count
        // is tested before Find, so no surplus element is consumed.
        for (int k = 0; k < GAME_PLAYER && Find(name); ++k)
            pts[SeatOf(k)] += XY();
    }
    // Sets the defaults of top, right, bottom and left by seat.
    void SetBySeat(CPoint (&pts)[GAME_PLAYER],
                   CPoint top,
                   CPoint right,
                   CPoint bottom,
                   CPoint left) {
        pts[0] = top;
        pts[m_seatR] = right;
        pts[2] = bottom;
        pts[m_seatL] = left;
    }
    void SetEdgeDefaults(CPoint (&pts)[GAME_PLAYER]) {
        SetBySeat(pts, {m_cx, m_top}, {m_right, m_cy}, {m_cx, m_bottom}, {m_left, m_cy});
    }
    // Four points by side, each relative to its edge of the table.
    void ReadLive(const char* name, CPoint (&pts)[GAME_PLAYER]) {
        // The index is the side itself and is not mapped through SeatOf. Sides without an
        // occurrence keep the value they had before the pass, as no default is set here.
        for (int k = 0; k < GAME_PLAYER && Find(name); ++k) {
            const CPoint v = XY();
            const CPoint base[GAME_PLAYER] = {
                {m_cx, m_top}, {m_right, m_cy}, {m_cx, m_bottom}, {m_left, m_cy}};
            pts[k] = base[k] + v;
        }
    }
    // Sprite seat points, by occurrence, then turned into seats.
    void ReadSpriteSeats(const char* name, CPoint (&pts)[GAME_PLAYER], int w, int h) {
        int found = 0;
        for (; found < GAME_PLAYER && Find(name); ++found) {
            const CPoint v = XY();
            // These bases start at 0 and carry no 6-pixel shift of their own; the caller chooses
            // the area through w and h.
            const CPoint base[GAME_PLAYER] = {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
            pts[found] = base[found] + v;
        }
        // Occurrence 1 is the right side, which belongs to seat 3 when the direction is 0. Without
        // the found test, a file lacking the element would exchange the old points again on each
        // pass.
        if (found > 0 && m_ctx.nSeatDirection == 0)
            std::swap(pts[1], pts[3]);
    }
    void ReadSpriteSeats(const char* name, CPoint (&pts)[GAME_PLAYER]) {
        // Adding 12 takes in the 6 on both sides: for a width of 800 the middle is 406, equal to
        // m_cx, while the right base is 812, not m_right.
        ReadSpriteSeats(name, pts, m_ctx.nWidth + 12, m_ctx.nHeight + 12);
    }
    // A sprite element that places one or more sprites at (cx + x, cy + y).
    void ReadSprites(const char* name, int firstID, int count) {
        // One element serves a run of consecutive ids, which all get the same position; a count of
        // 4 from id 44 sets 44 to 47.
        if (!Find(name))
            return;
        const CPoint v = XY();
        for (int id = firstID; id < firstID + count; ++id)
            m_target.SetSpritePos(id, m_cx + v.x, m_cy + v.y);
    }
    void ReadSpriteRow(const char* prefix, const char* suffix, int firstID) {
        for (int i = 0; i < 4; ++i) {
            // The number goes in the middle of the name: CartPlaneShadow_Before_0_Keldra sets id
            // 40 and the one with 3 sets id 43. The file must list them in rising order.
            const std::string name = std::string(prefix) + std::to_string(i) + suffix;
            ReadSprites(name.c_str(), firstID + i, 1);
        }
    }
    // A button moved relative to (cx, bottom).
    void ReadBottomButton(const char* name, UINT id) {
        if (!Find(name))
            return;
        const CPoint v = XY();
        m_target.MoveControl(id, m_cx + v.x, m_bottom + v.y);
    }
    // A button of the action row: only x is read, y is the base height.
    void ReadActionButton(const char* name, UINT id, UINT second = 0) {
        if (!Find(name))
            return;
        // Needs m_nBaseHeight from ReadPanels. A non-zero second id puts another button on the
        // same spot, as for kPay and kReturn.
        const int x = m_cx + Attrib("x");
        m_target.MoveControl(id, x, m_pts.m_nBaseHeight);
        if (second != 0)
            m_target.MoveControl(second, x, m_pts.m_nBaseHeight);
    }
    void ReadOutCardControl();
    void ReadColumnSpacing(const char* name, std::initializer_list<UINT> ids);

    CMarkup& m_xml;
    const view::LayoutContext& m_ctx;
    view::LayoutPoints& m_pts;
    view::LayoutTarget& m_target;
    // The frame in back-buffer coordinates, fixed by the constructor.
    int m_left, m_top, m_right, m_bottom, m_cx, m_cy;
    int m_seatR, m_seatL;
};

// An occurrence places up to three things: the played cards at the file's offset, that seat's user
// cards at a fixed distance from the edge, and the tribute point. Controls go by view seat but
// tribute points by side, so case 1 uses m_seatR for the ids and plain 1 for the array.
void LayoutPass::ReadOutCardControl() {
    for (int k = 0; k < GAME_PLAYER && Find("OutCardControl"); ++k) {
        const CPoint v = XY();
        switch (k) {
            case 0:
                m_target.AnchorCards(kOutCards + 0, m_cx + v.x, m_top + v.y, 1, 0, true);
                m_target.AnchorCards(kUserCards + 0, m_cx, m_top + 100, 1, 0, true);
                m_pts.m_ptTributeCard[0] = {m_cx + v.x - 32, m_top + v.y};
                break;
            case 1:
                m_target.AnchorCards(kOutCards + m_seatR, m_right + v.x, m_cy + v.y, 2, 1, true);
                m_target.AnchorCards(kUserCards + m_seatR, m_right - 80, m_cy - 20, 2, 1, true);
                m_pts.m_ptTributeCard[1] = {m_right + v.x - 63, m_cy + v.y - 40};
                break;
            case 2:
                // The user cards of seat 2 are left alone here because ReadCardControls has
                // already anchored them together with the own hand.
                m_target.AnchorCards(kOutCards + 2, m_cx + v.x, m_bottom + v.y, 1, 2, true);
                m_pts.m_ptTributeCard[2] = {m_cx + v.x - 32, m_bottom + v.y - 80};
                break;
            default:
                m_target.AnchorCards(kOutCards + m_seatL, m_left + v.x, m_cy + v.y, 0, 1, true);
                m_target.AnchorCards(kUserCards + m_seatL, m_left + 80, m_cy - 20, 0, 1, true);
                m_pts.m_ptTributeCard[3] = {m_left + v.x, m_cy + v.y - 40};
                break;
        }
    }
}

void LayoutPass::ReadColumnSpacing(const char* name, std::initializer_list<UINT> ids) {
    if (!Find(name))
        return;
    // The strings must match the file's spelling exactly, including the small c in mincardSpace,
    // since XML names are case-sensitive.
    const int maxSpace = Attrib("maxCardSpace");
    const int minSpace = Attrib("mincardSpace");
    const int shoot = Attrib("ShootAltitude");
    const int blank = Attrib("blankSpace");
    // The target takes the values as shoot, min, max, blank, which differs from the order they are
    // read in.
    for (UINT id : ids)
        m_target.SetColumnSpacing(id, shoot, minSpace, maxSpace, blank);
}

// The normal set, read in file order: the forward search needs each part after the one before.
void LayoutPass::ApplyNormal() {
    // Besides the file order, two data dependencies hold: ReadSeatMarks builds on m_ptShow from
    // ReadSeatTexts, and ReadButtons uses the base height from ReadPanels.
    ReadCentre();
    ReadSeatTexts();
    ReadSeatMarks();
    ReadClocks();
    ReadCardControls();
    ReadPanels();
    ReadButtons();
    ReadLivePoints();
    ReadSpritePoints();
    ReadChangeSeatPoints();
    ReadColumns();
}

// The logo and the Pelmo start picture, centred on the table.
void LayoutPass::ReadCentre() {
    view::LayoutPoints& p = m_pts;
    const int logoW = m_ctx.logoSize.cx;
    const int logoH = m_ctx.logoSize.cy;

    // Half the picture is subtracted so that the offset moves a centred logo: centre 506 and logo
    // width 200 give x 406 before the file's x is added.
    p.m_ptLogo = {m_cx - logoW / 2, m_cy - logoH / 2};
    if (Find("logo"))
        p.m_ptLogo += XY();
    // Uses the logo's size as well, so both pictures start from the same default.
    p.m_ptPelmoBegin = {m_cx - logoW / 2, m_cy - logoH / 2};
    if (Find("PelmoBegin"))
        p.m_ptPelmoBegin += XY();
}

// The level board, the seat views and the three name lines of each seat.
void LayoutPass::ReadSeatTexts() {
    view::LayoutPoints& p = m_pts;
    // No element adjusts this point; it stays at the frame's upper left corner.
    p.m_ptLevelBoard = {m_left, m_top};
    // The defaults leave room for 72 by 90: half of it when centring, the whole at the right and
    // bottom edges. The bottom seat sits in the left corner and not in the middle.
    SetBySeat(p.m_ptShow, {m_cx - 36, m_top}, {m_right - 72, m_cy - 45}, {m_left, m_bottom - 90},
              {m_left, m_cy - 45});
    AddBySeat("Show", p.m_ptShow);

    const CPoint& showR = p.m_ptShow[m_seatR];
    const CPoint& showL = p.m_ptShow[m_seatL];
    // Runs after the Show offsets are added, so the name lines follow a seat view that the file
    // has moved. On the left x is fixed at 5, and only y follows.
    SetBySeat(p.m_ptNickName, p.m_ptShow[0] + CPoint(75, 5), showR + CPoint(0, 95),
              p.m_ptShow[2] + CPoint(75, 50), {5, showL.y + 95});
    // These points have no element of their own and change only through Show.
    SetBySeat(p.m_ptThirdLine, p.m_ptShow[0] + CPoint(-80, 5), showR + CPoint(0, -15),
              p.m_ptShow[2] + CPoint(0, -15), {5, showL.y - 15});
    AddBySeat("NickName", p.m_ptNickName);

    // Lies 13 below the nickname's default at each seat, for example 18 against 5 at the top. It
    // is based on the seat view, so an offset for NickName does not carry over to Name.
    SetBySeat(p.m_ptName, p.m_ptShow[0] + CPoint(75, 18), showR + CPoint(0, 108),
              p.m_ptShow[2] + CPoint(75, 63), {5, showL.y + 108});
    AddBySeat("Name", p.m_ptName);
}

// The ready, pass, tribute and trustee marks of each seat.
void LayoutPass::ReadSeatMarks() {
    view::LayoutPoints& p = m_pts;
    // The default is assigned before the offsets are added, as AddBySeat requires. The elements
    // must follow in the order Ready, pass, EntiTribute, Trust.
    SetEdgeDefaults(p.m_ptReady);
    AddBySeat("Ready", p.m_ptReady);
    SetEdgeDefaults(p.m_ptPass);
    AddBySeat("pass", p.m_ptPass);
    SetEdgeDefaults(p.m_ptEntiTribute);
    AddBySeat("EntiTribute", p.m_ptEntiTribute);

    const CPoint& showR = p.m_ptShow[m_seatR];
    const CPoint& showL = p.m_ptShow[m_seatL];
    // Starts from the seat views already adjusted by the file, except on the left, where x goes
    // back to the frame's edge.
    SetBySeat(p.m_ptTrust, p.m_ptShow[0], showR, p.m_ptShow[2], {m_left, showL.y});
    AddBySeat("Trust", p.m_ptTrust);
}

// The clocks and the points they count down at.
void LayoutPass::ReadClocks() {
    view::LayoutPoints& p = m_pts;
    // Indexed by side and without a default: a clock missing from the file keeps its earlier
    // point.
    for (int k = 0; k < GAME_PLAYER && Find("Clock"); ++k) {
        const CPoint v = XY();
        p.m_ptClock[k] = {m_cx + v.x, m_cy + v.y};
    }
    // Returns the points to the centre before offsets are added, so repeated passes give the same
    // result.
    for (CPoint& pt : p.m_ptClockPoint)
        pt = {m_cx, m_cy};
    for (int k = 0; k < GAME_PLAYER && Find("ClockPoint"); ++k)
        p.m_ptClockPoint[k] += XY();
}

// The own hand, the played-card controls and the Pelmo choice.
void LayoutPass::ReadCardControls() {
    view::LayoutPoints& p = m_pts;
    if (Find("HandCardControl")) {
        const CPoint v = XY();
        m_target.AnchorCards(kHandCards, m_cx + v.x, m_bottom + v.y, 1, 2, true);
        // The own hand and the user cards of seat 2 share one anchor, so a single element moves
        // both.
        m_target.AnchorCards(kUserCards + 2, m_cx + v.x, m_bottom + v.y, 1, 2, true);
    }
    ReadOutCardControl();
    // Called after the hand and played-card anchors are set, even if the file had neither element.
    m_target.ReleaseCardCaches();

    if (Find("PelmoChouseCardoffset")) {
        const CPoint v = XY();
        m_target.MoveControl(kChouseCardImage, m_cx + v.x, m_cy + v.y);
        // The cards sit 17 to the right of and 42 below the position given to the image. The point
        // is stored and then used for the anchor, so the two agree.
        p.m_ptChouseCard = {m_cx + v.x + 17, m_cy + v.y + 42};
        m_target.AnchorCards(kChooseCards, p.m_ptChouseCard.x, p.m_ptChouseCard.y, 0, 0, false);
    }
}

// The mode choice, the Pelmo money button, the end panels, title and base height.
void LayoutPass::ReadPanels() {
    view::LayoutPoints& p = m_pts;
    if (Find("ChooseMode")) {
        const CPoint v = XY();
        m_target.MoveControl(kChooseMode, m_cx + v.x, m_cy + v.y);
    }
    if (Find("GetMoney")) {
        const CPoint v = XY();
        // Here x counts from the plain width, 6 less than m_right.
        m_target.MoveControl(kGetMoney, m_ctx.nWidth + v.x, m_bottom + v.y);
    }
    // One element controls seven panels. Three take its offset, and the other four have fixed
    // places around the centre; if it is missing, none of the seven is moved.
    if (Find("EndInfo")) {
        const CPoint v = XY();
        m_target.MoveEndPanel(view::EndPanel::EndInfo, m_cx + v.x, m_cy + v.y);
        m_target.MoveEndPanel(view::EndPanel::PelmoEndInfo, m_cx + v.x, m_cy + v.y);
        m_target.MoveEndPanel(view::EndPanel::HistoryInfo, m_cx - 232, m_cy - 220);
        m_target.MoveEndPanel(view::EndPanel::MatchEnd, m_cx - 163, m_cy - 130);
        m_target.MoveEndPanel(view::EndPanel::OstrelMatchEnd, m_cx - 163, m_cy - 130);
        m_target.MoveEndPanel(view::EndPanel::TreasureEnd, m_cx - 160, m_cy - 120);
        m_target.MoveEndPanel(view::EndPanel::FalmoEnd, m_cx + v.x, m_cy + v.y);
    }
    if (Find("Title")) {
        const CPoint v = XY();
        // The x is taken as it stands, without a frame edge; only y is relative to the bottom.
        p.m_ptTitle = {v.x, m_bottom + v.y};
    }
    // With a height of 700 the bottom is 706, so a y of -200 puts the action row at 506. It must
    // be set before ReadButtons runs.
    if (Find("BaseHeight"))
        p.m_nBaseHeight = m_bottom + Attrib("y");
}

// The table buttons, the action row and the quick-type row.
void LayoutPass::ReadButtons() {
    view::LayoutPoints& p = m_pts;
    if (Find("Button_Change")) {
        const CPoint v = XY();
        m_target.MoveControl(kChangeMode, m_right + v.x, m_bottom + v.y);
    }
    if (Find("Button_Start")) {
        const CPoint v = XY();
        // In modes 4 to 7 the offset counts from the centre, so the same y means a different place
        // than in the other modes.
        const int y = IsPelmoMode(m_ctx.dwTableMode) ? m_cy + v.y : m_bottom + v.y;
        m_target.MoveControl(kStart, m_cx + v.x, y);
    }
    const DWORD mode = m_ctx.dwTableMode;
    // In these modes two buttons share one element: the first moves up 70 and the second takes the
    // file's position.
    const bool stacked = mode == 0 || mode == 4 || mode == 5;
    if (Find("Button_Sort")) {
        const CPoint v = XY();
        const int x = m_right + v.x;
        const int y = m_bottom + v.y;
        // With a bottom of 706 and y -40, a stacked table has sort at 596 and trust at 666;
        // otherwise sort is at 666 and trust is not moved here. Both sort buttons get the same
        // place.
        m_target.MoveControl(kSort, x, stacked ? y - 70 : y);
        m_target.MoveControl(kReSort, x, stacked ? y - 70 : y);
        if (stacked)
            m_target.MoveControl(kTrust, x, y);
    }
    if (Find("Button_LastTurn")) {
        const CPoint v = XY();
        const int x = m_right + v.x;
        const int y = m_bottom + v.y;
        // Follows the same scheme, with the score button in the lower place.
        m_target.MoveControl(kLastTurn, x, stacked ? y - 70 : y);
        if (stacked)
            m_target.MoveControl(kScore, x, y);
    }
    // These calls follow the order of the elements in the file, so a new button must be added
    // where its element stands.
    ReadActionButton("Button_Pass", kPass);
    ReadActionButton("Button_AutoOut", kAutoOut);
    ReadActionButton("Button_OutCard", kOutCard);
    ReadActionButton("Button_Pay", kPay, kReturn);
    ReadBottomButton("Button_Quarte", kQuarte);
    ReadBottomButton("Button_Bomb", kBomb);
    ReadBottomButton("Button_ThreeLine", kThreeLine);
    ReadBottomButton("Button_DoubleLine", kDoubleLine);
    ReadBottomButton("Button_SingleLine", kSingleLine);
    ReadBottomButton("Button_Three2", kThree2);
    ReadBottomButton("Button_UnTrust", kUnTrust);
    if (Find("Tips_Trust")) {
        const CPoint v = XY();
        p.m_ptTipsTrust = {m_cx + v.x, m_bottom + v.y};
    }
}

// The TV tables' live points and the partner's shown hand.
void LayoutPass::ReadLivePoints() {
    view::LayoutPoints& p = m_pts;
    // Both arrays are by side, unlike the friend cards below, which go by view seat.
    ReadLive("OutCardControlLive", p.m_ptOutCardLive);
    ReadLive("OutleaveControlLive", p.m_ptOutLeaveLive);
    SetEdgeDefaults(p.m_ptFriendCard);
    AddBySeat("firendCardPos", p.m_ptFriendCard);
}

// The sprites' seat points and source points.
void LayoutPass::ReadSpritePoints() {
    view::LayoutPoints& p = m_pts;
    ReadSpriteSeats("CartBomb", p.m_ptCartBomb);
    ReadSpriteSeats("CartBombKing", p.m_ptCartBombKing);
    ReadSpriteSeats("CartTonghuashun", p.m_ptCartTonghuashun);
    // The arrows count from the upper left corner of the frame and keep their old points if the
    // element is missing.
    if (Find("CartLevelArrowSelf"))
        p.m_ptLevelArrowSelf = CPoint(m_left, m_top) + XY();
    if (Find("CartLevelArrowOther"))
        p.m_ptLevelArrowOther = CPoint(m_left, m_top) + XY();
    ReadSpriteSeats("CartRank1", p.m_ptCartRank1);
    ReadSpriteSeats("CartRank2", p.m_ptCartRank2);
    ReadSpriteSeats("CartRank3", p.m_ptCartRank3);

    if (Find("CartShuffercard")) {
        const CPoint v = XY();
        // Ids 38 and 69 are not consecutive, so ReadSprites, which fills a run, does not fit here.
        m_target.SetSpritePos(38, m_cx + v.x, m_cy + v.y);
        m_target.SetSpritePos(69, m_cx + v.x, m_cy + v.y);
    }
    ReadSprites("CartDispatchcard", 39, 1);
    // From here to id 68 the calls cover the ids without a gap: 40 to 43, 44 to 47, 48 to 51, 52,
    // 53, 54, 55 to 58, 59 to 64 and 65 to 68. Changing a count would run into the next group.
    ReadSpriteRow("CartPlaneShadow_Before_", "_Keldra", 40);
    ReadSprites("CartPlane_Keldra", 44, 4);
    ReadSpriteRow("CartPlaneShadow_After_", "_Keldra", 48);
    ReadSprites("CartBomb_Keldra", 52, 1);
    ReadSprites("CartBombKing_Keldra", 53, 1);
    ReadSprites("CartTonghuashun_Keldra", 54, 1);
    ReadSpriteRow("CartMissileShadow_Before_", "_Keldra", 55);
    ReadSprites("CartMissile_Keldra", 59, 6);
    ReadSpriteRow("CartMissileShadow_After_", "_Keldra", 65);

    // Passes the plain size, so for a width of 800 the middle is 400 and not 406 as for the other
    // seat sprites.
    ReadSpriteSeats("CartCardAlarm_View", p.m_ptCartCardAlarm, m_ctx.nWidth, m_ctx.nHeight);
}

// The seat change's twelve sprite points and the up-times text.
void LayoutPass::ReadChangeSeatPoints() {
    view::LayoutPoints& p = m_pts;
    // A sixth of the size spreads the points with the table: 1200 by 600 gives shifts of 200 and
    // 100.
    const int dx = m_ctx.nWidth / 6;
    const int dy = m_ctx.nHeight / 6;
    for (int k = 0; k < view::LayoutPoints::kChangeSeatPoints && Find("CartCardChangeSeatNew");
         ++k) {
        // The file's offset counts from the centre, and the switch then adds the shift: 1 and 5 go
        // up right, 3 and 7 down right, 8 and 10 down left, 9 and 11 up left. Points 0, 2, 4 and 6
        // get no shift.
        CPoint pt = CPoint(m_cx, m_cy) + XY();
        switch (k) {
            case 1:
            case 5:
                pt.Offset(dx, -dy);
                break;
            case 3:
            case 7:
                pt.Offset(dx, dy);
                break;
            case 8:
            case 10:
                pt.Offset(-dx, dy);
                break;
            case 9:
            case 11:
                pt.Offset(-dx, -dy);
                break;
            default:
                break;
        }
        p.m_ptChangeSeat[k] = pt;
    }
    if (Find("CartCardUpTimes"))
        p.m_ptUpTimesText = CPoint(m_cx + 70, m_cy + 80) + XY();
}

// The column spacing of the hands.
void LayoutPass::ReadColumns() {
    // Seats 0 and 2 share their spacing with the own hand, and the side seats 1 and 3 have their
    // own. V must come before H in the file.
    ReadColumnSpacing("NewCardTypeV", {kHandCards, kUserCards + 0, kUserCards + 2});
    ReadColumnSpacing("NewCardTypeH", {kUserCards + 1, kUserCards + 3});
}

// Both values are passed on as read (after the clamp), with no frame edge added.
void LayoutPass::ApplyShakeSet() {
    if (Find("ShakeSpace"))
        m_target.SetShakeSpace(Attrib("Value"));
    if (Find("SrcPos"))
        m_target.SetShakeSource(XY());
}

}  // namespace

const char* view::LayoutReader::FileName(DWORD dwTableMode, bool bTVMode) {
    // Mode 3 lies outside the 4 to 7 range, so this test and the next cannot both hold. Without TV
    // mode, mode 3 uses the general file.
    if (dwTableMode == 3 && bTVMode)
        return "viewConfig_varlo.xml";
    if (IsPelmoMode(dwTableMode))
        return "viewConfig_Pelmo.xml";
    return "viewConfig.xml";
}

view::LayoutResult view::LayoutReader::Apply(const std::string& path,
                                             const view::LayoutContext& ctx,
                                             view::LayoutPoints& points,
                                             view::LayoutTarget& target) {
    CMarkup xml;
    // A file that does not load leaves points and target untouched.
    if (!xml.Load(path))
        return view::LayoutResult::NotLoaded;
    return Apply(xml, ctx, points, target);
}

view::LayoutResult view::LayoutReader::Apply(CMarkup& xml,
                                             const view::LayoutContext& ctx,
                                             view::LayoutPoints& points,
                                             view::LayoutTarget& target) {
    // Searches run forwards from the current position, so a document that was read before must
    // start from the top again.
    xml.ResetPos();
    LayoutPass pass(xml, ctx, points, target);
    const bool hasView = xml.FindElem("View");
    if (hasView) {
        // Checked before the pass writes anything, so a refused file changes no point. Without a
        // View element there is no such check, and the sections are looked for at the top level.
        if (xml.GetAttribInt("KindID") != kKindID)
            return view::LayoutResult::Refused;
        xml.IntoElem();
    }
    // Normal must stand before ShakeSet. Either may be missing, and the result is still Applied.
    if (xml.FindElem("Normal")) {
        xml.IntoElem();
        pass.ApplyNormal();
        // Steps back to the level of the sections, so that the next search finds ShakeSet beside
        // Normal and not inside it.
        xml.OutOfElem();
    }
    if (xml.FindElem("ShakeSet")) {
        xml.IntoElem();
        pass.ApplyShakeSet();
        xml.OutOfElem();
    }
    if (hasView)
        xml.OutOfElem();
    return view::LayoutResult::Applied;
}
