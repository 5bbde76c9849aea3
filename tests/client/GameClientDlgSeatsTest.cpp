// The seat numberings, the swap codes, the seat change's three branches on the headless clock,
// light cards, the multiple and the sprite events.

#include <gtest/gtest.h>

#include "client/ProtocolRecords.h"
#include "platform/frame/SeatNumbering.h"
#include "tests/client/DialogHarness.h"
#include "widgets/CartData.h"

namespace {

using Access = GameClientDlgTestAccess;

TEST(GameClientDlgSeatsTest, SwitchViewChairForEveryLocalChairIncludingUnset) {
    DialogHarness t(1);
    CGameClientDlg& d = *t.dialog;
    for (WORD me = 0; me < 4; ++me) {
        Access::SetMeChair(d, me);
        for (WORD chair = 0; chair < 4; ++chair)
            EXPECT_EQ(d.SwitchViewChair(chair), (chair + 6 - me) % 4) << me << " " << chair;
    }
    // Unset: the seats stand where the frame puts them (the frame's local chair is 1).
    Access::SetMeChair(d, INVALID_CHAIR);
    for (WORD chair = 0; chair < 4; ++chair)
        EXPECT_EQ(d.SwitchViewChair(chair), platform::SwitchViewChairID(chair, 1));
    // Values the map does not hold.
    EXPECT_EQ(d.SwitchViewChair(4), 0);
    EXPECT_EQ(d.SwitchViewChair(INVALID_CHAIR), 0);
    EXPECT_EQ(d.GetSeatIndex(4), 4);
    EXPECT_EQ(d.FindChairByUserChair(7), 4);

    // A frame that knows no local user: every answer is still a seat.
    DialogHarness nobody(INVALID_CHAIR);
    for (WORD chair = 0; chair < 4; ++chair)
        EXPECT_LT(nobody.dialog->SwitchViewChair(chair), 4);
}

TEST(GameClientDlgSeatsTest, TheClockOfAChairShowsAtItsSeatForEveryLocalChair) {
    // The clock started for game chair c sits where SwitchViewChair(m_wSeatMap[c]) draws it,
    // with the identity and with a swapped map, the local chair unset included.
    const std::array<std::array<WORD, 4>, 2> maps = {{{0, 1, 2, 3}, {2, 1, 0, 3}}};
    for (const auto& map : maps) {
        for (WORD me = 0; me < 4; ++me) {
            DialogHarness t(me);
            CGameClientDlg& d = *t.dialog;
            Access::SetSeatMap(d, map);
            Access::SetTimerElapse(d, GT_OUT_CARD, 20000);
            for (const WORD local : {me, INVALID_CHAIR}) {
                // With the seats moved the local game chair is where the frame's chair sits.
                const WORD game = local == INVALID_CHAIR ? local : d.GetSeatIndex(me);
                Access::SetMeChair(d, game);
                for (WORD c = 0; c < 4; ++c) {
                    SCOPED_TRACE(testing::Message() << "me " << me << " local " << local
                                                    << " chair " << c << " map " << map[0]);
                    d.StartGameTimer(GT_OUT_CARD, d.SwitchFrameChair(map[c]), 0);
                    const WORD seat = d.SwitchViewChair(map[c]);
                    EXPECT_EQ(d.GetGameFrameView()->GetUserTimer(seat), 20);
                    d.KillGameTimers(GT_OUT_CARD);
                }
            }
        }
    }
}

TEST(GameClientDlgSeatsTest, SwapCodeTable) {
    const BYTE clockwise[4][4] = {{12, 5, 6, 11}, {1, 12, 7, 0}, {2, 3, 12, 8}, {9, 4, 10, 12}};
    for (WORD a = 0; a < 4; ++a) {
        for (WORD b = 0; b < 4; ++b) {
            EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(a, b, 1), clockwise[a][b]);
            // Counter-clockwise the sides 1 and 3 change places first.
            const WORD a2 = a % 2 ? (a + 2) % 4 : a;
            const WORD b2 = b % 2 ? (b + 2) % 4 : b;
            EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(a, b, 0), clockwise[a2][b2]);
        }
    }
    EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(0, 2, 1), 6);
    EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(2, 0, 1), 2);
    EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(0, 1, 0), 11);
    EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(4, 0, 1), 12);
    EXPECT_EQ(CGameClientDlg::GetSwapAnimationCode(0, INVALID_CHAIR, 0), 12);
}

class SeatChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.OpenGate();
        Access::SetTableMode(*t.dialog, TABLE_MODE_PELMO);
        Access::SetMeChair(*t.dialog, 1);
        Access::SetTimerElapse(*t.dialog, GT_FIRST_OUT_CARD, 15000);
        t.dialog->GetView().m_dwLightCard = 0x25;  // heart 5
    }
    CGameClientDlg& d() { return *t.dialog; }
    std::vector<WORD> Finishes() const {
        std::vector<WORD> out;
        for (const WORD sub : t.frame.SentSubs())
            if (sub == SUB_C_CHANGE_SEAT_FINISH)
                out.push_back(sub);
        return out;
    }
    DialogHarness t{1};
};

TEST_F(SeatChangeTest, SilentChangeMovesTheSeatsAtOnce) {
    ASSERT_TRUE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(2, {0, 3, 2, 1}, 0)));
    EXPECT_EQ(d().GetSeatMap(), (std::array<WORD, 4>{0, 3, 2, 1}));
    EXPECT_EQ(d().GetMeChairIDOfGame(), 3);  // the frame's chair 1 now holds game chair 3
    EXPECT_EQ(d().GetCurrentUser(), 2);
    EXPECT_TRUE(t.frame.SentData().empty());
    EXPECT_TRUE(t.frame.Chat().empty());
    t.host.Advance(5000);
    EXPECT_TRUE(t.frame.SentData().empty());
    EXPECT_TRUE(t.frame.TimerEvents().empty());
    // The show views follow the seats: every seat names the chair of the user sitting there.
    for (WORD seat = 0; seat < 4; ++seat)
        EXPECT_LT(d().GetView().m_wViewChair[seat], 4);
}

TEST_F(SeatChangeTest, AnnouncedWithoutChangeFinishesAtOnceWithANotice) {
    ASSERT_TRUE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(3, {0, 1, 2, 3}, 1)));
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(d().GetSeatMap(), (std::array<WORD, 4>{0, 1, 2, 3}));
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_EQ(t.frame.Chat()[0].text, "本局打 5 player3[player3]拿到了2张亮牌,四人无需交换座位 ");
    EXPECT_EQ(t.frame.Chat()[0].color, 0xCCu);
    EXPECT_EQ(d().GetView().m_bShowNotice, 1);

    // At a numbered match table the texts name the player by number.
    t.frame.ClearRecords();
    Access::SetTableMode(d(), TABLE_MODE_PELMO_MATCH);
    ASSERT_TRUE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(3, {0, 1, 2, 3}, 1)));
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_EQ(t.frame.Chat()[0].text, "本局打 5 [4号选手] 拿到了2张亮牌,四人无需交换座位 ");

    // A current user that is no chair finishes without a line.
    t.frame.ClearRecords();
    ASSERT_TRUE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(9, {0, 1, 2, 3}, 1)));
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_TRUE(t.frame.Chat().empty());
}

TEST_F(SeatChangeTest, AnnouncedChangeRunsTheSwapOnVirtualTime) {
    // Game chairs 0 and 2 change platform chairs: view seats 1 and 3 of a local chair 1.
    ASSERT_TRUE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(0, {2, 1, 0, 3}, 1)));
    CGameClientView& view = d().GetView();
    EXPECT_EQ(d().GetSeatMap(), (std::array<WORD, 4>{2, 1, 0, 3}));
    EXPECT_EQ(d().GetChangedSeat(), (std::array<WORD, 4>{0, 2, INVALID_CHAIR, INVALID_CHAIR}));
    EXPECT_EQ(view.m_wTipFlags, 4);
    const BYTE code = CGameClientDlg::GetSwapAnimationCode(1, 3, view.GetSeatDirection());
    EXPECT_EQ(view.m_cbChangeSeatIndex, code);
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_EQ(t.frame.Chat()[0].text, "本局打 5 player2[player2] player0[player0]两人交换座位");
    EXPECT_TRUE(Finishes().empty());

    CCartData* sprite = view.m_CartManager.Find(CARTID_CHANGE_SEAT);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->m_ptSrc, view.m_ptChangeSeat[code]);
    t.host.Advance(999);
    EXPECT_NE(sprite->m_nState, CART_STATE_PLAYING);
    t.host.Advance(1);
    EXPECT_EQ(sprite->m_nState, CART_STATE_PLAYING);

    // 37 frames of the sprite (60 engine units, two 20 ms ticks each), its last frame, then one
    // more second: the finish and the clock.
    t.host.Advance(37 * 40);
    EXPECT_TRUE(Finishes().empty());
    t.host.Advance(1200);
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(sprite->m_nState, CART_STATE_HELD);
    EXPECT_EQ(view.m_wTipFlags, 0);
    const WORD frameChair = d().SwitchFrameChair(d().GetSeatMap()[0]);
    const auto& timers = t.frame.TimerEvents();
    ASSERT_FALSE(timers.empty());
    EXPECT_EQ(timers.back(),
              (platform::FakeGameFrame::TimerEvent{platform::FakeGameFrame::TimerEvent::Kind::Set,
                                                   frameChair, GT_FIRST_OUT_CARD, 15}));
    EXPECT_EQ(Access::SeatHasPlayed(d())[frameChair], 1);
    t.host.Advance(5000);
    EXPECT_EQ(Finishes().size(), 1u);
}

TEST_F(SeatChangeTest, AMapThatIsNoSeatOrderIsRefused) {
    for (const auto& map : {std::initializer_list<WORD>{0, 0, 2, 3}, {0, 1, 2, 4}}) {
        t.ClearLog();
        EXPECT_FALSE(t.Message(SUB_S_CHANGE_SEAT, records::ChangeSeat(0, map, 0)));
        EXPECT_EQ(t.LogLines(),
                  (std::vector<std::string>{
                      "CGameClientDlg::OnSubChangeSeat\twSeatMap is not a seat order"}));
        EXPECT_EQ(d().GetSeatMap(), (std::array<WORD, 4>{0, 1, 2, 3}));
    }
}

TEST_F(SeatChangeTest, LightCardsFillTwoSlotsPerSeatAndTheMultipleGoesToTheView) {
    CGameClientView& view = d().GetView();
    ASSERT_TRUE(t.Message(SUB_S_LIGHT_CARD, records::Word(2)));
    ASSERT_TRUE(t.Message(SUB_S_LIGHT_CARD, records::Word(2)));
    const WORD seat = d().SwitchViewChair(2);
    EXPECT_EQ(view.m_dwShowCard[0][seat], 0x25u);
    EXPECT_EQ(view.m_dwShowCard[1][seat], 0x25u);
    EXPECT_TRUE(t.Message(SUB_S_LIGHT_CARD, records::Word(4)));  // no chair: ignored

    ASSERT_TRUE(t.Message(SUB_S_UP_TIMES, records::UpTimes(7, 4, 8)));
    EXPECT_EQ(view.m_LevelInfo.dwUpValue, 7u);
    EXPECT_EQ(view.m_LevelInfo.wTimes, 4);
    EXPECT_EQ(view.m_cbTimes, 8);
}

TEST_F(SeatChangeTest, SpriteEvents) {
    CGameClientView& view = d().GetView();
    CCartManager& carts = view.m_CartManager;
    CCartData* sprite = carts.Find(CARTID_CHANGE_SEAT);
    ASSERT_NE(sprite, nullptr);

    // HOLD of the seat swap clears the shown light cards; of the multiple, its display.
    view.m_dwShowCard[0][1] = 0x25;
    d().OnCartEvent(CART_EVT_HOLD, sprite);
    EXPECT_EQ(view.m_dwShowCard[0][1], 0xFFFFFFFFu);
    view.m_bShowTimes = true;
    CCartData* times = carts.Find(89);
    ASSERT_NE(times, nullptr);
    d().OnCartEvent(CART_EVT_HOLD, times);
    EXPECT_FALSE(view.m_bShowTimes);

    // A chain to an id the sprite list does not know only stops the record.
    CCartData* pass = carts.Find(0);
    ASSERT_NE(pass, nullptr);
    carts.Play(0);
    pass->m_nNextCartID = 5000;
    d().OnCartEvent(CART_EVT_CHAIN, pass);
    EXPECT_EQ(pass->m_nState, CART_STATE_STOPPED);
    d().OnCartEvent(CART_EVT_END, nullptr);  // no record: nothing
}

TEST(GameClientDlgSeatsTest, ThePelmoIntroductionShowsOncePerDialog) {
    DialogHarness t;
    t.dialog->ShowPelmoIntroduction();  // not a Pelmo table: nothing
    EXPECT_TRUE(t.frame.Chat().empty());
    Access::SetTableMode(*t.dialog, TABLE_MODE_PELMO_2);
    t.dialog->ShowPelmoIntroduction();
    t.dialog->ShowPelmoIntroduction();
    ASSERT_EQ(t.frame.Chat().size(), 2u);
    EXPECT_EQ(t.frame.Chat()[0].text, "MorveltPelmo游戏简介:");
    EXPECT_EQ(t.frame.Chat()[1].color, 0u);
}

}  // namespace
