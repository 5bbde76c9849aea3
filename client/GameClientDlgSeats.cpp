// The three seat numberings (platform chair, game chair, view seat), the variant's seat change
// with its swap animation, light cards and multiple, the frame's show views, the variant's
// introduction and the sprite events.

#include <algorithm>

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"
#include "client/RecordIo.h"
#include "platform/frame/SeatNumbering.h"
#include "widgets/CartData.h"

namespace {

// Also the diagonal of the table below, where a seat would change places with itself. It must not
// be used as an index into the view's animation arrays.
constexpr BYTE kNoSwapAnimation = 12;
constexpr int kChangeSeatTicks = 37;
// A COLORREF holds red in its lowest byte, so this is a dark red.
constexpr COLORREF kSeatChangeColor = 0xCC;
// Marks a free slot in m_dwShowCard; OnSubLightCard looks for it to choose the row.
constexpr DWORD kNoShownCard = 0xFFFFFFFF;

// The swap animation of two view seats exchanging places.
constexpr BYTE kSwapCodes[4][4] = {
    {12, 5, 6, 11},
    {1, 12, 7, 0},
    {2, 3, 12, 8},
    {9, 4, 10, 12},
};

// Four entries, each in range and none repeated, name every chair exactly once: {0, 2, 1, 3}
// passes, {0, 1, 1, 3} fails at the second 1. The seat lookups rely on this, since a chair absent
// from the map is not found.
bool IsSeatPermutation(const std::array<WORD, 4>& map) {
    std::array<bool, 4> seen{};
    for (const WORD chair : map) {
        if (chair >= GAME_PLAYER || seen[chair])
            return false;
        seen[chair] = true;
    }
    return true;
}

}  // namespace

// Takes a platform chair, finds the game chair it holds and turns the table so that the local
// player sits at view seat 2. An unknown chair gives 0, which is a usable index but cannot be told
// from the real seat 0.
WORD CGameClientDlg::SwitchViewChair(WORD wChairID) const {
    const auto found = std::find(m_wSeatMap.begin(), m_wSeatMap.end(), wChairID);
    if (found == m_wSeatMap.end())
        return 0;
    if (m_wMeChairID >= GAME_PLAYER) {
        // No local game chair yet: the seats stand where the frame puts them.
        const WORD view = platform::SwitchViewChairID(wChairID, GetMeChairID());
        return view < GAME_PLAYER ? view : 0;
    }
    const int g = static_cast<int>(found - m_wSeatMap.begin());
    // Adding 6 is the shift by 2 plus a full turn, which keeps the sum positive. With the map {0,
    // 2, 1, 3} and local game chair 1, platform chair 1 is at index 2 and gets (2 + 6 - 1) % 4 =
    // 3.
    return static_cast<WORD>((g + 6 - m_wMeChairID) % 4);
}

// Answers which platform chair the frame itself would draw at this player's present view seat. The
// frame does not follow the seat change, so its clocks need this chair to appear beside the right
// player.
WORD CGameClientDlg::SwitchFrameChair(WORD wChairID) const {
    const WORD view = SwitchViewChair(wChairID);
    for (WORD p = 0; p < GAME_PLAYER; ++p) {
        if (SwitchViewChairID(p) == view)
            return p;
    }
    return 0;
}

// Gives the game chair of a platform chair, or 4 when the map does not hold it, so callers test
// the result before indexing.
WORD CGameClientDlg::GetSeatIndex(WORD wChairID) const {
    const auto found = std::find(m_wSeatMap.begin(), m_wSeatMap.end(), wChairID);
    return static_cast<WORD>(found - m_wSeatMap.begin());
}

// Looks through the frame's seats for the user with this chair number. The map only sets the order
// of the search. GAME_PLAYER means that there is no view or no such user.
WORD CGameClientDlg::FindChairByUserChair(WORD wUserChair) const {
    const CGameFrameView* view = GetGameFrameView();
    if (view == nullptr)
        return GAME_PLAYER;
    for (const WORD chair : m_wSeatMap) {
        const tagUserData* user = view->GetUserInfo(chair);
        if (user != nullptr && user->wChairID == wUserChair)
            return chair;
    }
    return GAME_PLAYER;
}

// The inverse of the seat map: with {0, 2, 1, 3}, platform chair 2 holds game chair 1.
WORD CGameClientDlg::ChairOfPlatformChair(const std::array<WORD, 4>& map, WORD me) const {
    const auto found = std::find(map.begin(), map.end(), me);
    return found == map.end() ? INVALID_CHAIR : static_cast<WORD>(found - map.begin());
}

BYTE CGameClientDlg::GetSwapAnimationCode(WORD a, WORD b, int nSeatDirection) {
    if (a >= GAME_PLAYER || b >= GAME_PLAYER)
        return kNoSwapAnimation;
    // Only the side seats 1 and 3 change over; 0 and 2 stay. Seats 1 and 2 give code 7 in the
    // usual direction, but in direction 0 seat 1 becomes 3 and the code is 10.
    if (nSeatDirection == 0) {
        // The sides change places in the counter-clockwise direction.
        if (a % 2 == 1)
            a = static_cast<WORD>((a + 2) % 4);
        if (b % 2 == 1)
            b = static_cast<WORD>((b + 2) % 4);
    }
    return kSwapCodes[a][b];
}

void CGameClientDlg::ClearShownLightCards() {
    for (auto& row : m_GameClientView.m_dwShowCard)
        std::fill(std::begin(row), std::end(row), kNoShownCard);
}

// The change ends in one of three ways. Unannounced, the new order is taken at once. Announced
// without a move, a notice is shown and the finish reported immediately. Announced with a move,
// timers and sprite events lead to OnChangeSeatEndTick, which reports the finish.
bool CGameClientDlg::OnSubChangeSeat(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_ChangeSeat> record =
        CMD_S_ChangeSeat::Decode(ReceivedBytes(pData, wDataSize));
    if (!record)
        return false;
    // Tested before any member changes, so a bad order leaves the seats as they were.
    if (!IsSeatPermutation(record->wSeatMap)) {
        WriteLog("CGameClientDlg::OnSubChangeSeat", __LINE__, "wSeatMap is not a seat order");
        return false;
    }
    CGameClientView& view = m_GameClientView;
    const std::array<WORD, 4>& newMap = record->wSeatMap;

    // Filled with none so that an unchanged order leaves the first two entries equal, which is the
    // test for nobody moving. Going from {0, 1, 2, 3} to {0, 2, 1, 3} stores 1 and 2.
    m_wChangedSeat.fill(INVALID_CHAIR);
    const WORD me = GetMeChairID();
    std::size_t changed = 0;
    for (WORD g = 0; g < GAME_PLAYER; ++g) {
        if (newMap[g] != m_wSeatMap[g])
            m_wChangedSeat[changed++] = g;
    }
    m_wCurrentUser = record->wCurrentUser < GAME_PLAYER ? record->wCurrentUser : INVALID_CHAIR;
    StartTypeSearch();

    if (record->bAnnounce == 0) {
        ClearShownLightCards();
        m_wSeatMap = newMap;
        m_wMeChairID = ChairOfPlatformChair(m_wSeatMap, me);
        ResetShowViews();
        return true;
    }

    const std::string valueName =
        CCardAnalyse::GetValueName(static_cast<BYTE>(view.m_dwLightCard & 0xFF));
    const bool numbered = IsNumberedSeatMode(m_dwTableMode);
    const CGameFrameView* frameView = GetGameFrameView();
    // The frame view lists users by the frame's own seats, so the platform chair is converted
    // first. The result is null without a view or a user.
    const auto userOf = [&](WORD platformChair) -> const tagUserData* {
        return frameView != nullptr ? frameView->GetUserInfo(SwitchViewChairID(platformChair))
                                    : nullptr;
    };

    if (m_wChangedSeat[0] == m_wChangedSeat[1]) {
        // Announced, but nobody moves: one player holds both light cards.
        ClearShownLightCards();
        // No animation runs on this path, so OnChangeSeatEndTick will not send the finish; it has
        // to go out here.
        static_cast<void>(SendData(SUB_C_CHANGE_SEAT_FINISH));
        if (m_wCurrentUser >= GAME_PLAYER)
            return true;
        const tagUserData* user = userOf(newMap[m_wCurrentUser]);
        if (user == nullptr)
            return true;
        std::string notice;
        // A numbered table names the player by seat number only, counted from 1, and leaves out
        // both names.
        if (numbered) {
            const std::string number = std::to_string(user->wChairID + 1);
            m_strChatText =
                "本局打 " + valueName + " [" + number + "号选手] 拿到了2张亮牌,四人无需交换座位 ";
            notice = " [" + number + "号选手]拿到了2张换位牌,四人无需交换座位 ";
        } else {
            m_strChatText = "本局打 " + valueName + " " + user->szNickName + "[" + user->szName +
                            "]拿到了2张亮牌,四人无需交换座位 ";
            notice = std::string(" [") + user->szName + "]拿到了2张换位牌,四人无需交换座位 ";
        }
        InsertGeneralString(m_strChatText, kSeatChangeColor, true);
        view.ShowNotice(notice);
        return true;
    }

    SetTimer(IDT_CHANGE_SEAT, kChangeSeatMs);
    view.m_wTipFlags = 4;
    const WORD first = m_wChangedSeat[0];
    const WORD second = m_wChangedSeat[1];
    // Needs the old seat order, because the sprite starts from the places the players are leaving.
    // The new map is therefore stored only further down.
    const BYTE code =
        GetSwapAnimationCode(SwitchViewChair(m_wSeatMap[first]),
                             SwitchViewChair(m_wSeatMap[second]), view.GetSeatDirection());
    view.m_cbChangeSeatIndex = code;
    if (code != kNoSwapAnimation) {
        if (CCartData* sprite = view.m_CartManager.Find(CARTID_CHANGE_SEAT)) {
            sprite->SetTotalTicks(kChangeSeatTicks);
            sprite->SetStartFrame(view.m_cbChangeSeatFrame[code]);
        }
        const CPoint& at = view.m_ptChangeSeat[code];
        view.m_CartManager.SetPos(CARTID_CHANGE_SEAT, at.x, at.y);
    }
    if (first >= GAME_PLAYER || second >= GAME_PLAYER)
        return true;
    const tagUserData* user1 = userOf(newMap[first]);
    const tagUserData* user2 = userOf(newMap[second]);
    m_wSeatMap = newMap;
    m_wMeChairID = ChairOfPlatformChair(m_wSeatMap, me);
    // The seats have already changed at this point; a missing user only drops the chat line.
    if (user1 == nullptr || user2 == nullptr)
        return true;
    if (numbered) {
        m_strChatText = "本局打 " + valueName + " [" + std::to_string(first + 1) + "号选手] [" +
                        std::to_string(second + 1) + "号选手] 交换座位";
    } else {
        m_strChatText = "本局打 " + valueName + " " + user1->szNickName + "[" + user1->szName +
                        "] " + user2->szNickName + "[" + user2->szName + "]两人交换座位";
    }
    InsertGeneralString(m_strChatText, kSeatChangeColor, true);
    return true;
}

// The timer is stopped first so that the animation starts once and not at every period.
void CGameClientDlg::OnChangeSeatTick() {
    KillTimer(IDT_CHANGE_SEAT);
    m_GameClientView.m_CartManager.Play(CARTID_CHANGE_SEAT);
}

// Runs after the animation's last frame and a short pause. It reports the finish, moves the show
// views to the new order and starts the clock of the player who leads.
void CGameClientDlg::OnChangeSeatEndTick() {
    KillTimer(IDT_CHANGE_SEAT_END);
    CGameClientView& view = m_GameClientView;
    view.m_CartManager.Hold(CARTID_CHANGE_SEAT);
    view.m_wTipFlags = 0;
    static_cast<void>(SendData(SUB_C_CHANGE_SEAT_FINISH));
    ResetShowViews();
    if (m_wCurrentUser < GAME_PLAYER) {
        // From game chair through the map to platform chair, then to the frame's chair, which both
        // the clock and m_bSeatHasPlayed use.
        const WORD frameChair = SwitchFrameChair(m_wSeatMap[m_wCurrentUser]);
        StartGameTimer(GT_FIRST_OUT_CARD, frameChair, 0);
        m_bSeatHasPlayed[frameChair] = 1;
    }
    ClearShownLightCards();
    view.UpdateGameView(nullptr);
}

bool CGameClientDlg::OnSubLightCard(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_Word> record = CMD_S_Word::Decode(ReceivedBytes(pData, wDataSize));
    if (!record)
        return false;
    // A chair out of range is ignored, but the message still counts as handled.
    if (record->wValue >= GAME_PLAYER)
        return true;
    CGameClientView& view = m_GameClientView;
    const WORD seat = SwitchViewChair(record->wValue);
    // The first light card of a seat goes to row 0. When that slot is taken, the same player has
    // drawn the second one, and it goes to row 1.
    const std::size_t row = view.m_dwShowCard[0][seat] == kNoShownCard ? 0 : 1;
    view.m_dwShowCard[row][seat] = view.m_dwLightCard;
    view.UpdateGameView(nullptr);
    return true;
}

bool CGameClientDlg::OnSubUpTimes(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_UpTimes> record =
        CMD_S_UpTimes::Decode(ReceivedBytes(pData, wDataSize));
    if (!record)
        return false;
    // Shown at the next repaint; the dialog's own level board is not changed.
    m_GameClientView.m_LevelInfo.dwUpValue = record->dwUpValue;
    m_GameClientView.m_LevelInfo.wTimes = record->wTimes;
    m_GameClientView.m_cbTimes = record->cbTimes;
    return true;
}

// Works in two passes: first which user's chair stands at each view seat, then the position of
// each chair's show view. It reads the seat map and the local game chair, so both must be up to
// date.
void CGameClientDlg::ResetShowViews() {
    CGameClientView& view = m_GameClientView;
    // GAME_PLAYER matches no chair in the second pass, so the show view of an absent user stays
    // where it is.
    std::fill(std::begin(view.m_wViewChair), std::end(view.m_wViewChair), GAME_PLAYER);
    for (WORD seat = 0; seat < GAME_PLAYER; ++seat) {
        for (const WORD chair : m_wSeatMap) {
            if (SwitchViewChair(chair) == seat) {
                view.m_wViewChair[seat] = FindChairByUserChair(chair);
                break;
            }
        }
    }
    for (WORD chair = 0; chair < GAME_PLAYER; ++chair) {
        for (WORD seat = 0; seat < GAME_PLAYER; ++seat) {
            if (view.m_wViewChair[seat] == chair) {
                view.m_ShowView[chair].SetViewPos(view.m_ptShow[seat].x, view.m_ptShow[seat].y);
                break;
            }
        }
    }
}

// Both the free and the playing scene call this; clearing the flag at the end makes the text
// appear once.
void CGameClientDlg::ShowPelmoIntroduction() {
    if (!IsPelmoMode() || m_bShowPelmoIntro == 0)
        return;
    InsertSystemString("MorveltPelmo游戏简介:");
    InsertGeneralString(
        "每盘由系统随机抽出1张亮牌来确定打几。第1个抓到亮牌的人位置不动并且首先出牌。第2个抓到亮牌"
        "的人位置交换到第1个抓到亮牌的人对家；如2人原本就是对家则2人须再交换一次座位；如果1人抓到2"
        "张亮牌则4人无需交换座位。玩家如有托管行为，则该玩家赢时不得豆，输时双倍扣，搭档则赢时双倍"
        "得，输时不扣豆。炸弹翻倍的倍数请注意炸弹的牌面提示。双下翻4倍，单下翻2倍。",
        0, true);
    m_bShowPelmoIntro = 0;
}

void CGameClientDlg::OnCartEvent(int nEvent, CCartData* pData) {
    if (pData == nullptr)
        return;
    CGameClientView& view = m_GameClientView;
    CCartManager& carts = view.m_CartManager;
    const int id = pData->m_nCartID;
    switch (nEvent) {
        case CART_EVT_END:
            // The sprites that start a shake at their key frame are all in this list, so their end
            // also stops the shake.
            if ((id >= 0 && id <= 23) || id == 39 || id == 40 || id == 44 || id == 48 ||
                (id >= 51 && id <= 55) || id == 59 || id == 68) {
                carts.Stop(id);
                view.StopShake();
            } else if (id == CARTID_SHUFFLE || id == CARTID_SHUFFLE2) {
                carts.Stop(id);
                // The dealing sprite is stopped together with either of the shuffle sprites.
                carts.Stop(CARTID_DISPATCH);
            }
            return;
        case CART_EVT_CHAIN: {
            // Read before the finished sprite is stopped. The next one plays at its own source
            // point, not at the place of the one before.
            const int next = pData->m_nNextCartID;
            carts.Stop(pData->GetID());
            // An id the sprite list does not know starts nothing.
            if (const CCartData* nextData = carts.Find(next))
                carts.PlayAt(next, nextData->m_ptSrc.x, nextData->m_ptSrc.y);
            return;
        }
        case CART_EVT_KEY:
            if ((id >= 4 && id <= 11) || id == 52 || id == 53)
                view.StartShake();
            return;
        case CART_EVT_HOLD:
            if (id == 89)
                view.m_bShowTimes = false;
            else if (id == CARTID_CHANGE_SEAT)
                ClearShownLightCards();
            return;
        case CART_EVT_LAST_FRAME:
            // The end is put off by a timer, so the last frame stays in view for a moment before
            // OnChangeSeatEndTick closes the change.
            if (id == CARTID_CHANGE_SEAT)
                SetTimer(IDT_CHANGE_SEAT_END, kChangeSeatEndMs);
            return;
        default:
            return;
    }
}
