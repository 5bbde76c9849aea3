// The trustee through the fake frame: the request and the cancel with their bytes and limits,
// the server's confirmation with the cover, the count and its tip picture, another chair's mark,
// and the refused records.

#include <gtest/gtest.h>

#include <filesystem>

#include "client/ProtocolRecords.h"
#include "platform/graphics/Surface.h"
#include "tests/client/DialogHarness.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;

const std::vector<BYTE> kTrustOn = {1, 0, 0, 0, 1, 0, 0, 0};
const std::vector<BYTE> kTrustOff = {0, 0, 0, 0, 0, 0, 0, 0};

// A table in play at platform and game chair 1, the local player's turn.
class TrusteeTable : public ::testing::Test {
protected:
    void SetUp() override {
        t.OpenGate();
        Access::SetMeChair(d, 1);
        Access::SetCurrentUser(d, 1);
        d.SetGameStatus(GS_PLAY);
        t.frame.ClearRecords();
        t.ClearLog();
    }
    void PressTrust() { Access::Send(d, WM_TRUST); }
    bool Confirm(WORD chair, DWORD count, DWORD on) {
        return t.Message(SUB_S_TRUST, records::Trust(chair, count, on));
    }
    std::vector<platform::FakeGameFrame::Sent> Sent() const { return t.frame.SentData(); }
    // The tip pictures Trust<n>.png, n pixels wide, so that the one loaded can be told.
    void WriteTrustPictures() const {
        std::filesystem::create_directories(t.folder / std::string("image"));
        for (int n = 1; n <= 4; ++n) {
            platform::Surface picture(n, 1);
            ASSERT_TRUE(picture.SavePng(t.folder / ("image/Trust" + std::to_string(n) + ".png")));
        }
    }

    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

TEST_F(TrusteeTable, ARequestAndItsCancelSendTheirBytesAndMoveTheCover) {
    view.m_btOutCard.SetVisible(true);
    view.m_btPass.SetVisible(true);
    PressTrust();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].sub, SUB_C_TRUST);
    EXPECT_EQ(Sent()[0].data, kTrustOn);
    // The turn is hidden at once; the mark waits for the server.
    EXPECT_FALSE(view.m_btOutCard.IsVisible());
    EXPECT_FALSE(view.m_btPass.IsVisible());
    EXPECT_EQ(view.GetTrustRequest(2), 1u);
    EXPECT_EQ(view.IsMeTrustee(), 0u);

    ASSERT_TRUE(Confirm(1, 1, 1));
    EXPECT_EQ(view.IsMeTrustee(), 1u);
    EXPECT_EQ(view.GetTrusteeMode(), 1u);
    EXPECT_EQ(Access::TrustCount(d), 1);
    EXPECT_TRUE(view.m_btUnTrust.IsEnabled());

    // The cancel readies the turn's buttons but shows them only when the server confirms.
    t.frame.ClearRecords();
    PressTrust();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].data, kTrustOff);
    EXPECT_TRUE(view.m_btAutoOut.IsEnabled());
    EXPECT_FALSE(view.m_btAutoOut.IsVisible());
    ASSERT_TRUE(Confirm(1, 1, 0));
    EXPECT_EQ(view.IsMeTrustee(), 0u);
    EXPECT_EQ(view.GetTrusteeMode(), 0u);
    EXPECT_TRUE(view.m_btTrust.IsEnabled());
    EXPECT_TRUE(view.m_btOutCard.IsVisible());
    EXPECT_TRUE(view.m_btAutoOut.IsVisible());
    ASSERT_FALSE(t.frame.Chat().empty());
    EXPECT_EQ(t.frame.Chat().back().text, "您已取消托管");
}

TEST_F(TrusteeTable, AFreeTableTakesACancelButNoRequest) {
    d.SetGameStatus(GS_FREE);
    PressTrust();
    EXPECT_TRUE(Sent().empty());
    // Under trustee (the mark is set while playing) the cancel still goes out.
    d.SetGameStatus(GS_PLAY);
    ASSERT_TRUE(Confirm(1, 1, 1));
    d.SetGameStatus(GS_FREE);
    PressTrust();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].data, kTrustOff);
}

TEST_F(TrusteeTable, TheCountSetsTheUntrustButtonTheTipPictureAndTheCancelLimit) {
    WriteTrustPictures();
    struct Case {
        DWORD count;
        bool untrustEnabled;
        int pictureWidth;  // the n of Trust<n>.png
        bool cancelSent;
    };
    for (const Case c : {Case{2, true, 2, true}, Case{3, false, 3, true}, Case{4, false, 4, false},
                         Case{9, false, 4, false}}) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(Confirm(1, c.count, 1));
        EXPECT_EQ(view.m_btUnTrust.IsEnabled(), c.untrustEnabled);
        EXPECT_EQ(view.m_ImageTipsTrust.GetWidth(), c.pictureWidth);
        t.frame.ClearRecords();
        view.ShowTipMessage("");
        PressTrust();
        EXPECT_EQ(Sent().size(), c.cancelSent ? 1u : 0u);
        EXPECT_EQ(view.m_strTipMessage,
                  c.cancelSent ? "" : "你本轮托管次数超过三次，不再允许取消托管！");
    }
}

TEST_F(TrusteeTable, TheTributeKeepsTheTrusteeAndAWatcherNeverAsks) {
    ASSERT_TRUE(Confirm(1, 1, 1));
    for (const BYTE status : {GS_JINGONG, GS_HUANGONG}) {
        d.SetGameStatus(status);
        PressTrust();
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(view.m_strTipMessage.empty());

    DialogHarness w(1, true);
    w.OpenGate();
    CGameClientDlg& watcher = *w.dialog;
    Access::SetMeChair(watcher, 1);
    watcher.SetGameStatus(GS_PLAY);
    Access::Send(watcher, WM_TRUST);
    EXPECT_TRUE(w.frame.SentData().empty());
}

TEST_F(TrusteeTable, AnotherChairsStateChangesOnlyItsMark) {
    view.m_btOutCard.SetVisible(true);
    // Platform chair 3 is the local player's partner, at the top.
    ASSERT_TRUE(Confirm(3, 2, 1));
    EXPECT_EQ(view.m_dwTrustee[0], 1u);
    for (const WORD seat : {1, 2, 3})
        EXPECT_EQ(view.m_dwTrustee[seat], 0u) << seat;
    EXPECT_EQ(view.GetTrusteeMode(), 0u);
    EXPECT_EQ(Access::TrustCount(d), 0);
    EXPECT_TRUE(view.m_btOutCard.IsVisible());
    // A chair the frame does not know marks nothing.
    ASSERT_TRUE(Confirm(9, 0, 1));
    EXPECT_EQ(view.m_dwTrustee[0] + view.m_dwTrustee[1] + view.m_dwTrustee[2] + view.m_dwTrustee[3],
              1u);
    ASSERT_TRUE(Confirm(3, 0, 7));  // anything but 1 is off
    EXPECT_EQ(view.m_dwTrustee[0], 0u);
}

TEST_F(TrusteeTable, AWrongSizeIsRefusedWithItsLogLine) {
    for (const std::size_t size : {11u, 13u}) {
        EXPECT_FALSE(t.Message(SUB_S_TRUST, records::Trust(1, 1, 1).Resize(size)));
    }
    EXPECT_EQ(t.LogLines(),
              std::vector<std::string>(
                  2, "CGameClientDlg::OnSubTrust\twDataSize != sizeof(CMD_S_Strustee)"));
    EXPECT_EQ(view.IsMeTrustee(), 0u);
}

}  // namespace
