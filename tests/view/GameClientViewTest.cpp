/*
 * Drives the table view with commands, clicks and setter calls, then reads the messages the
 * harness collected or the view's own fields. Most tests make a resource folder first and then a
 * ViewHarness on it, so no view state passes from one test to the next. Collected messages pile up
 * until ClearSent, which is why a test clears them before an action whose whole list it compares,
 * or looks only at the last one. The name-cutting tests at the end need no view, as those
 * functions are static.
 */
#include "view/GameClientView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ViewHarness.h"
#include "rules/CardType.h"
#include "view/GameMessages.h"
#include "view/ViewIds.h"
#include "view/panels/PanelIds.h"

namespace {

using platform::MouseButton;

// The view is built with no harness around it, so the values come from the constructor alone.
// 0xFFFF stands for no tribute pair, the same value ResetTableView puts back.
TEST(GameClientViewTest, ConstructionSetsTheTableAtRest) {
    CGameClientView view;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(view.m_wTributePair[s], 0xFFFF);
        EXPECT_EQ(view.m_wViewChair[s], s);
        EXPECT_EQ(view.m_dwShowCard[0][s], 0xFFFFFFFFu);
        EXPECT_EQ(view.m_dwShowCard[1][s], 0xFFFFFFFFu);
    }
    EXPECT_EQ(view.m_cbTimes, 1);
    EXPECT_FALSE(view.m_bShowTimes);
    // The first eight frames rise in steps of 9 from 0 to 63; the last four repeat the entries at
    // places 1, 3, 5 and 7.
    const BYTE frames[12] = {0, 9, 18, 27, 36, 45, 54, 63, 9, 27, 45, 63};
    EXPECT_TRUE(std::equal(frames, frames + 12, view.m_cbChangeSeatFrame));
    // Without the ranking library the view is built all the same.
    EXPECT_EQ(view.m_LevelManager.GetInterface(), nullptr);
    EXPECT_FALSE(view.HasBackBuffer());
}

TEST(GameClientViewTest, CreationRegistersTheControlsInTheirOrder) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    for (CUIButton* bt : {&v.m_btThree2, &v.m_btThreeLine, &v.m_btDoubleLine, &v.m_btBomb,
                          &v.m_btSingleLine, &v.m_btQuarte}) {
        EXPECT_TRUE(bt->IsVisible());
        EXPECT_FALSE(bt->IsEnabled());
    }
    for (CUIButton* bt : {&v.m_btSort, &v.m_btReSort}) {
        EXPECT_FALSE(bt->IsVisible());
        EXPECT_FALSE(bt->IsEnabled());
    }
    EXPECT_TRUE(v.m_HandCardControl.IsVisible());

    const auto& buttons = v.m_ButtonManager.GetControls();
    // A control that is not in the container gets the container's size as its place, so it
    // compares as later than the registered ones.
    auto at = [&](const CControlBase* c) {
        return std::find(buttons.begin(), buttons.end(), c) - buttons.begin();
    };
    EXPECT_EQ(at(&v.m_imgStartShadow), 0);  // below every button
    // A later place lies higher, so the cover comes after the playing buttons and before those
    // that stay above it, such as m_btUnTrust, which SetTrusteeMode(1) shows. Moving a
    // registration across the cover moves the button to its other side.
    EXPECT_GT(at(&v.m_imgTrustShadow), at(&v.m_btMoveR));
    EXPECT_GT(at(&v.m_imgTrustShadow), at(&v.m_btOutCard));
    EXPECT_LT(at(&v.m_imgTrustShadow), at(&v.m_btUnTrust));
    EXPECT_LT(at(&v.m_imgTrustShadow), at(&v.m_btGetMoney));
    EXPECT_LT(at(&v.m_imgTrustShadow), at(&v.m_btReplay));
    // Panels come first in their container, each followed by its own buttons.
    const auto& panels = v.m_PanelManager.GetControls();
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.front(), &v.m_ChooseMode);
    EXPECT_EQ(v.m_CardControlManager.GetControls().front(), &v.m_HandCardControl);
}

TEST(GameClientViewTest, ResetHidesTheEndPanelsWithTheirButtonsAndKeepsTheHistoryAndMatchPanels) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    v.m_HistoryInfo.SetVisible(true);
    v.m_MatchEnd.SetVisible(true);
    v.m_EndInfo.Show(true);
    v.m_TreasureEndInfo.Show(true);
    v.m_btStart.SetVisible(true);
    // Seat 1 gets 2 and view chair 0 gets 3, so the checks after the reset find 0xFFFF and 0 only
    // if the reset wrote them.
    const WORD pairs[4] = {0, 2, 1, 3};
    v.SetTributePairs(pairs);
    v.m_wViewChair[0] = 3;
    v.ResetTableView();
    EXPECT_TRUE(v.m_HistoryInfo.IsVisible());
    EXPECT_TRUE(v.m_MatchEnd.IsVisible());
    EXPECT_FALSE(v.m_EndInfo.IsVisible());
    // A hidden panel leaves no buttons behind on the table.
    EXPECT_FALSE(v.m_EndInfo.m_btGoOn.IsVisible());
    EXPECT_FALSE(v.m_EndInfo.m_btQuit.IsVisible());
    EXPECT_FALSE(v.m_TreasureEndInfo.m_btGoOn.IsVisible());
    EXPECT_FALSE(v.m_btStart.IsVisible());
    EXPECT_FALSE(v.m_btOutCard.IsEnabled());
    EXPECT_EQ(v.m_wTributePair[1], 0xFFFF);
    EXPECT_EQ(v.m_wViewChair[0], 0);
}

TEST(GameClientViewTest, EveryControlIdSendsItsMessage) {
    PlainResources res;
    ViewHarness h(res.Folder());
    struct Case {
        UINT id;
        UINT msg;
        WPARAM w;
        LPARAM l;
    };
    // The rows run on one view, so what a command changes stays for the rows after it. Some
    // controls share a message: IDC_TRUST and IDC_UNTRUST both send WM_TRUST with zeros, and the
    // receiver cannot tell them apart by it. The layout switch sends 1 here; the next test gets 0
    // from it after SetCardLayoutMode(1).
    const Case cases[] = {
        {IDC_START, WM_START, 0, 0},
        {IDC_END_GOON, WM_START, 0, 0},
        {IDC_OUT_CARD, WM_OUT_CARD, 1, 1},
        {IDC_PASS, WM_PASS_CARD, 1, 1},
        {IDC_PAY, WM_PAY_TRIBUTE, 0, 0},
        {IDC_RETURN, WM_PAY_TRIBUTE, 0, 0},
        {IDC_RESORT, WM_SORT_CARD, 0, 0},
        {IDC_SORT, WM_SORT_CARD, 0, 0},
        {IDC_TRUST, WM_TRUST, 0, 0},
        {IDC_UNTRUST, WM_TRUST, 0, 0},
        {IDC_LAST_TURN, WM_LAST_TURN, 0, 0},
        {IDC_AUTO_OUT, WM_AUTO_OUT, 0, 0},
        {IDC_CHANGE_MODE, WM_CHANGE_MODE, 1, 0},
        {IDC_QUARTE, WM_SELECT_TYPE, CardType_Quarte, CardType_Quarte},
        {IDC_THREE_LINE, WM_SELECT_TYPE, CardType_TripleLink, CardType_TripleLink},
        {IDC_THREE2, WM_SELECT_TYPE, CardType_TriplePlus2, CardType_TriplePlus2},
        {IDC_BOMB, WM_SELECT_TYPE, CardType_Bomb, CardType_Bomb},
        {IDC_SINGLE_LINE, WM_SELECT_TYPE, CardType_SingleLink, CardType_SingleLink},
        {IDC_DOUBLE_LINE, WM_SELECT_TYPE, CardType_DoubleLink, CardType_DoubleLink},
        {IDC_MOVE_L, WM_MOVE_CARD, 1, 0},
        {IDC_MOVE_R, WM_MOVE_CARD, 2, 255},
        {IDC_REREPLAY, WM_REPLAY_RESTART, 0, 0},
        {IDC_RESTOP, WM_REPLAY_PAUSE, 0, 0},
        {IDC_REPREV, WM_REPLAY_PREV, 0, 0},
        {IDC_RENEXT, WM_REPLAY_NEXT, 0, 0},
        {IDC_REOPEN, WM_REPLAY_OPEN, 0, 0},
        {IDC_REPLAY, WM_REPLAY_PLAY, 0, 0},
        {IDC_END_QUIT, WM_CLOSE, 0, 0},
        {IDC_CONTINUE, WM_CONTINUE_GAME, 1, 0},
        {IDC_LEAVE, WM_CONTINUE_GAME, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        h.ClearSent();
        // OnCommand returns true for ids that send nothing as well, so the list of messages is the
        // check that tells.
        EXPECT_TRUE(h.view->OnCommand(c.id, 0));
        EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{c.msg, c.w, c.l}}));
    }
    // Unknown ids, the press reports of the move buttons and the covers do nothing.
    h.ClearSent();
    for (UINT id : {107u, 109u, 114u, 118u, 120u, 129u, 138u, 139u, 502u, 9999u})
        EXPECT_TRUE(h.view->OnCommand(id, 0));
    // The second argument tells a press from a click: the same id with 0 sends WM_MOVE_CARD in the
    // table above.
    EXPECT_TRUE(h.view->OnCommand(IDC_MOVE_L, WM_LBUTTONDOWN));
    EXPECT_TRUE(h.Sent().empty());
}

TEST(GameClientViewTest, LayoutSwitchAndChoicePanelFollowTheModeAndTheRememberBox) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    // In mode 1 the switch asks for mode 0. It also turns the re-sort button off, which is enabled
    // here so that the change shows.
    v.SetCardLayoutMode(1);
    v.m_btReSort.Enable(true);
    v.OnCommand(IDC_CHANGE_MODE, 0);
    EXPECT_EQ(h.Sent().back(), (ReceivedMessage{WM_CHANGE_MODE, 0, 0}));
    EXPECT_FALSE(v.m_btReSort.IsEnabled());

    v.m_ChooseMode.SetVisible(true);
    // Disabled first, so that the check below proves that making a choice enables it again.
    v.m_btChangeMode.Enable(false);
    v.m_ChooseMode.m_chkRemember.SetCheck(true);
    v.OnCommand(IDC_CHOOSE_MODE_V, 0);
    // The first parameter is the chosen mode, 1 for the V button and 0 for the H button. The
    // second carries the remember box: 2 when it is ticked, 3 when it is not.
    EXPECT_EQ(h.Sent().back(), (ReceivedMessage{WM_CHANGE_MODE, 1, 2}));
    EXPECT_FALSE(v.m_ChooseMode.IsVisible());
    EXPECT_TRUE(v.m_btChangeMode.IsEnabled());
    v.m_ChooseMode.m_chkRemember.SetCheck(false);
    v.OnCommand(IDC_CHOOSE_MODE_H, 0);
    EXPECT_EQ(h.Sent().back(), (ReceivedMessage{WM_CHANGE_MODE, 0, 3}));

    // The score button shows and hides the history panel.
    v.OnCommand(IDC_SCORE, 0);
    EXPECT_TRUE(v.m_HistoryInfo.IsVisible());
    v.OnCommand(IDC_SCORE, 0);
    EXPECT_FALSE(v.m_HistoryInfo.IsVisible());
}

// The choice panel lies over the action buttons and an end panel over the middle of the
// table: while either shows, the buttons under it take no click.
TEST(GameClientViewTest, AShownPanelTakesTheClicksOfTheButtonsItCovers) {
    ViewHarness h(MORVELT_RESOURCE_DIR);
    CGameClientView& v = *h.view;
    v.UpdateLayout();
    v.m_btOutCard.SetVisible(true);
    v.m_btOutCard.Enable(true);
    for (CControlBase* panel :
         {static_cast<CControlBase*>(&v.m_ChooseMode), static_cast<CControlBase*>(&v.m_EndInfo)}) {
        SCOPED_TRACE(panel->GetID());
        const CRect bt = v.m_btOutCard.GetRect();
        // The panel's corner goes 20 pixels up and left of the button's, to bring the button's
        // centre under the panel. The ASSERT stops the test if it does not get there, since the
        // click would then prove nothing.
        panel->MoveTo(bt.left - 20, bt.top - 20);
        panel->SetVisible(true);
        ASSERT_TRUE(v.PanelCovers(bt.CenterPoint()));
        h.ClearSent();
        h.Click(bt.CenterPoint());
        // The click is swallowed whole: it does not even count as one on the empty table, which
        // would send WM_SELECT_CHANGE.
        EXPECT_TRUE(h.Sent().empty());
        panel->SetVisible(false);
        h.Click(bt.CenterPoint());
        EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_OUT_CARD, 1, 1}}));
    }
}

TEST(GameClientViewTest, TheMouseOnTheEmptyTableSelectsPlaysAndShifts) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    // Hidden yet enabled, so that the left click must be what disables it. The right click further
    // down still plays, although the button is by then both hidden and disabled.
    v.m_btOutCard.SetVisible(false);
    v.m_btOutCard.Enable(true);
    const CPoint empty(200, 300);

    h.Click(empty);
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_SELECT_CHANGE, 0, 0}}));
    EXPECT_FALSE(v.m_btOutCard.IsEnabled());

    h.ClearSent();
    h.Click(empty, MouseButton::Right);
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_OUT_CARD, 1, 1}}));

    h.ClearSent();
    h.host.MouseWheel(v, -WHEEL_DELTA, h.ClientOf(empty));
    ASSERT_EQ(h.Sent().size(), 1u);
    EXPECT_EQ(h.Sent()[0].msg, WM_SHIFT_CARD);
    // WPARAM is unsigned, so a wheel turn of -120 arrives as a very large number; the cast to a
    // signed type restores it.
    EXPECT_EQ(static_cast<LPARAM>(h.Sent()[0].wParam), -WHEEL_DELTA);
}

TEST(GameClientViewTest, ButtonsTakeTheirClicksWhereTheyAreDrawn) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    v.m_btStart.SetVisible(true);
    const CRect start = v.m_btStart.GetRect();
    ASSERT_EQ(start.Width(), 100);
    // The drawn frame: the last blend of the start strip's picture.
    const auto blends = BlendsOf(h.Record(), "bt_Start.png");
    ASSERT_FALSE(blends.empty());
    EXPECT_EQ(blends.back().dst, start);

    h.Click(start.TopLeft());
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_START, 0, 0}}));
    h.ClearSent();
    h.Click(start.BottomRight());  // outside: the right and bottom edges are not the button's
    // A click that misses the button by one pixel lands on the empty table and sends the selection
    // change instead.
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_SELECT_CHANGE, 0, 0}}));

    // The move button reports its press too; only the click moves.
    h.ClearSent();
    v.m_btMoveL.MoveTo(300, 300);
    v.m_btMoveL.SetVisible(true);
    h.Click(CPoint(310, 310));
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_MOVE_CARD, 1, 0}}));
}

TEST(GameClientViewTest, ACardTakesItsClickWhereItIsDrawn) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    CCardList cards;
    for (int c : {0x01, 0x02, 0x03, 0x04, 0x05, 0x06})
        cards.push_back(c);
    v.m_HandCardControl.SetCards(cards);
    const CRect r = v.m_HandCardControl.GetCardsRect();
    ASSERT_FALSE(r.IsRectEmpty());
    // Card 3 starts three steps of 20 pixels from the left; its lower part shows below the
    // raise height.
    h.Click(CPoint(r.left + 3 * 20 + 5, r.bottom - 10));
    // The click fell 65 pixels into the fan, and 65 / 20 gives index 3, the card 0x04. The array
    // has room for all six cards, so a count of 1 shows that no other card went up.
    int raised[6] = {};
    ASSERT_EQ(v.m_HandCardControl.GetRaisedCardArray(raised, 6), 1);
    EXPECT_EQ(raised[0], 0x04);
    // The hand posts its own message; the view adds nothing.
    h.host.DrainPosted();
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_CARD_LBUTTONUP, 0, 0}}));
}

TEST(GameClientViewTest, PaymentButtonOpensThePageOfTheConfiguredSite) {
    // Stands in for the system's browser: it notes the address and reports success, so the test
    // opens no real page.
    struct Opener : platform::WebPageOpener {
        std::vector<std::string> opened;
        bool Open(const std::string& address) override {
            opened.push_back(address);
            return true;
        }
    } opener;
    PlainResources res;
    TempFolder config;
    ViewHarness h(res.Folder(), {1024, 768}, config.Path());
    h.view->SetUrlOpener(&opener);
    h.view->OnCommand(IDC_GET_MONEY, 0);
    EXPECT_TRUE(opener.opened.empty());  // no site, no page

    // The file is written after the view was built and after a first command, so the site has to
    // be looked up at the command itself. The temporary stream closes at the end of the statement,
    // before the next command needs the file.
    std::ofstream(config / "Morvelt.ini") << "[Payment]\nSite=https://pay.example.test/\n";
    h.view->OnCommand(IDC_GET_MONEY, 0);
    // This site is not a web address and opens nothing, so the three commands leave one address in
    // the list.
    h.view->SetPaymentSite("javascript:alert(1)//");
    h.view->OnCommand(IDC_GET_MONEY, 0);
    EXPECT_EQ(
        opener.opened,
        (std::vector<std::string>{"https://pay.example.test/passport/payment/payindex.aspx"}));
    EXPECT_TRUE(h.Sent().empty());
}

TEST(GameClientViewTest, TrusteeCoverTakesNoClicksAndLowersTheHand) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    v.m_btOutCard.SetVisible(true);
    v.m_btOutCard.Enable(true);
    // In mode 2 the cover shows but stays disabled, so the click below passes through it to the
    // play button.
    v.SetTrusteeMode(2);
    EXPECT_TRUE(v.m_imgTrustShadow.IsVisible());
    EXPECT_FALSE(v.m_imgTrustShadow.IsEnabled());
    EXPECT_FALSE(v.m_btTrust.IsEnabled());
    h.Click(v.m_btOutCard.GetRect().TopLeft());
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_OUT_CARD, 1, 1}}));

    // Mode 1 also shows the button that ends it and makes the hand unclickable; mode 0 must undo
    // both and hide the cover.
    v.SetTrusteeMode(1);
    EXPECT_TRUE(v.m_btUnTrust.IsVisible());
    EXPECT_FALSE(v.m_HandCardControl.IsClickable());
    EXPECT_EQ(v.GetTrusteeMode(), 1u);
    v.SetTrusteeMode(0);
    EXPECT_FALSE(v.m_imgTrustShadow.IsVisible());
    EXPECT_FALSE(v.m_btUnTrust.IsVisible());
    EXPECT_TRUE(v.m_HandCardControl.IsClickable());
}

TEST(GameClientViewTest, TableModeLayoutModeAndTVHandsSetTheirControls) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;
    const DWORD tv[2] = {1, 0};
    v.SetTableMode(tv);
    EXPECT_FALSE(v.m_EndInfo.m_btQuit.IsEnabled());  // no quitting a TV table's hand

    v.SetCardLayoutMode(1);
    EXPECT_EQ(v.m_btChangeMode.GetSelectedOverlay(), 1);
    v.SetCardLayoutMode(0);
    EXPECT_EQ(v.m_btChangeMode.GetSelectedOverlay(), 0);

    // The TV hands take the Live points of the side their seat sits on.
    const CPoint live[4] = {{500, 100}, {900, 400}, {500, 600}, {100, 400}};
    // Index 0 is the top, 1 the right, 2 the bottom and 3 the left. The points must be in place
    // before SetTVMode, which passes them on to the card controls.
    std::copy(live, live + 4, v.m_ptOutCardLive);
    const int card = 0x21;
    auto centre = [&](int s) {
        // With a single card the centre of the rectangle lies on the point's x, whatever the step
        // between cards is.
        v.m_OutCardControl[s].SetCardArray(&card, 1);
        return v.m_OutCardControl[s].GetCardsRect().CenterPoint();
    };
    v.SetTVMode(true);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(v.m_UserCardControl[s].IsShowFaces());
        EXPECT_TRUE(v.m_UserCardControl[s].IsColumnMode());
    }
    // Seats and points run in opposite turns here: seat 1 takes live[3] and seat 3 takes live[1].
    // With direction 1 both take the point of their own index.
    EXPECT_EQ(centre(1).x, 100);  // seat direction 0: seat 1 sits on the left
    EXPECT_EQ(centre(3).x, 900);
    EXPECT_EQ(centre(0).x, 500);
    v.SetSeatDirection(1);
    v.SetTVMode(true);
    EXPECT_EQ(centre(1).x, 900);
    EXPECT_EQ(centre(3).x, 100);
}

TEST(GameClientViewTest, SettersKeepTheirSpecialValuesAndIgnoreStraySeats) {
    PlainResources res;
    ViewHarness h(res.Folder());
    CGameClientView& v = *h.view;

    // 0xFFFF as the seat means every seat. Seat 1 then loses 5 from its 3 and ends at 0, and
    // reading seat 4, which does not exist, gives 0 too.
    v.SetCardCount(0xFFFF, 3);
    v.DecreaseCardCount(1, 5);
    EXPECT_EQ(v.GetCardCount(1), 0);  // stops at zero, never wraps
    EXPECT_EQ(v.GetCardCount(0), 3);
    EXPECT_EQ(v.GetCardCount(4), 0);
    v.SetCardCount(7, 9);
    // Unlike SetCardCount, the decrease does not take 0xFFFF as all seats: seat 2 keeps its 3.
    v.DecreaseCardCount(0xFFFF, 1);
    EXPECT_EQ(v.GetCardCount(2), 3);

    v.SetPassFlag(0xFFFF, true);
    EXPECT_EQ(v.m_bPass[3], 1);
    v.SetPassFlag(9, false);
    v.SetPassFlag(3, false);
    EXPECT_EQ(v.m_bPass[3], 0);
    EXPECT_EQ(v.m_bPass[2], 1);

    v.SetTributeState(1, 2);
    // For this setter 0xFFFF clears: seat 1 goes from 2 to 0, not to the 1 that was passed.
    v.SetTributeState(0xFFFF, 1);
    EXPECT_EQ(v.m_cbTributeState[1], 0);
    const WORD pairs[4] = {2, 0, 1, 3};
    v.SetTributePairs(pairs);
    v.SetTributeCard(2, 0x21);
    v.SetTributeState(2, 1);
    // Seat 4 is not ignored by this setter: it wipes the cards, the pairs and the states together.
    v.SetTributeCard(4, 0);
    EXPECT_EQ(v.m_dwTributeCard[2], 0u);
    EXPECT_EQ(v.m_wTributePair[0], 0xFFFF);
    EXPECT_EQ(v.m_cbTributeState[2], 0);

    // Seat 2 is the player's own, the one IsMeTrustee reads.
    v.SetUserTrustee(2, 1);
    v.SetUserTrustee(5, 1);
    EXPECT_EQ(v.IsMeTrustee(), 1u);
    // True as the last argument clears the other clocks: clock 1 gets 7 from the call with false,
    // then falls to 0 when clock 2 is set to 5.
    v.SetReplayClock(4, 9, true);
    v.SetReplayClock(1, 7, false);
    v.SetReplayClock(2, 5, true);
    EXPECT_EQ(v.m_cbReplayClock[1], 0);
    EXPECT_EQ(v.m_cbReplayClock[2], 5);
    // The check is that the call returns: a stray seat must be turned away before the null pointer
    // is read.
    v.SetReplayUser(4, nullptr);

    // The base height is the lowest place the buttons may take: 600 is held at 500, while 450 is
    // higher up and is used as it is.
    v.m_nBaseHeight = 500;
    v.SetActionButtonsY(600);
    EXPECT_EQ(v.m_btPass.GetRect().top, 500);
    v.SetActionButtonsY(450);
    EXPECT_EQ(v.m_btOutCard.GetRect().top, 450);

    // The tip and the notice share one text.
    v.ShowNotice("换座");
    // The later call wins the text, but the notice's own flag stays up.
    v.ShowTipMessage("请出牌");
    EXPECT_EQ(v.m_strTipMessage, "请出牌");
    EXPECT_EQ(v.m_bShowNotice, 1);
    EXPECT_EQ(v.m_ptNotice, CPoint(v.m_ptTitle.x, v.m_ptTitle.y - 100));
}

// The limit covers the dots: nine characters with a limit of 8 keep six and gain two dots. The
// brackets are not counted, so the bracketed result is 10 wide.
TEST(GameClientViewNames, LongNamesAreCutWithTwoDots) {
    std::string out = "old";
    CGameClientView::TruncateName("", &out, 8);
    EXPECT_EQ(out, "old") << "an empty name leaves the target alone";
    CGameClientView::TruncateName("abcdefgh", &out, 8);
    EXPECT_EQ(out, "abcdefgh");
    CGameClientView::TruncateName("abcdefghi", &out, 8);
    EXPECT_EQ(out, "abcdef..");
    CGameClientView::TruncateNameBracket("abcdefghijkl", &out, 8);
    EXPECT_EQ(out, "[abcdef..]");
    CGameClientView::TruncateNameBracket("abc", &out, 8);
    EXPECT_EQ(out, "[abc]");
}

// A Chinese character counts 2 and a Latin letter 1. A name over the limit keeps what fits in the
// limit less 2 for the dots: a limit of 7 leaves 5, enough for two characters (4) but not for
// three (6).
TEST(GameClientViewNames, CutsCountCharactersAsTheLegacyEncoding) {
    std::string out;
    CGameClientView::TruncateName("玩家名字", &out, 8);
    EXPECT_EQ(out, "玩家名字") << "four characters of width 2 fit in 8";
    CGameClientView::TruncateName("玩家名字", &out, 7);
    EXPECT_EQ(out, "玩家..");
    CGameClientView::TruncateName("a玩家名字", &out, 8);
    EXPECT_EQ(out, "a玩家..") << "a cut never splits a character";
    // The name is 8 + 3 = 11 wide, over 10, and the 8 left beside the dots hold exactly the four
    // characters.
    CGameClientView::TruncateNameBracket("玩家名字abc", &out, 10);
    EXPECT_EQ(out, "[玩家名字..]");
    CGameClientView::TruncateName("张三李四王五", &out, 10);
    EXPECT_EQ(out, "张三李四..");
    // The dots are written even where they do not fit, so this result is wider than its limit.
    CGameClientView::TruncateName("玩家", &out, 1);
    EXPECT_EQ(out, "..");
}

}  // namespace
