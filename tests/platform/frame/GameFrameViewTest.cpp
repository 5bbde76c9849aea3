#include "platform/frame/GameFrameView.h"

#include <gtest/gtest.h>

#include "platform/windowing/HeadlessHost.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/frame/ShowView.h"
#include "platform/frame/ShowViewManager.h"
#include "platform/testing/FakeGameFrame.h"

namespace {

using namespace platform;

class FailingView : public CGameFrameView {
public:
    int OnCreate() override { return -1; }
};

TEST(GameFrameViewTest, AFailedOnCreateFailsTheWindow) {
    HeadlessHost host;
    CWnd parent;
    ASSERT_TRUE(parent.CreateTopLevel("t", CRect(0, 0, 100, 100)));
    FailingView view;
    EXPECT_FALSE(view.CreateChild(&parent, CRect(0, 0, 50, 50)));
    EXPECT_FALSE(view.IsWindow());
}

TEST(GameFrameViewTest, GameAttributeIsTheDecimalAfterTheKey) {
    EXPECT_EQ(CGameFrameView::GetGameAttribute("/Attribute:600 x", "/Attribute:"), 600);
    EXPECT_EQ(CGameFrameView::GetGameAttribute("replay=\"a\"", "/Attribute:"), 0);
    EXPECT_EQ(CGameFrameView::GetGameAttribute(nullptr, "/Attribute:"), 0);
}

// Show views are indexed by view chair and draw the name of the user seated there.
TEST(GameFrameViewTest, ShowViewsDrawTheSeatedUsersNames) {
    HeadlessHost host;
    CGameFrameView view;
    FakeGameFrame frame;
    view.AttachFrame(&frame);
    frame.SeatFourPlayers(3);
    frame.RemoveUserAt(1);

    CShowView seats[4];
    CShowViewManager manager;
    manager.InitViewManager(&view, 1);
    for (WORD i = 0; i < 4; ++i) {
        seats[i].SetViewPos(100 * i, 10);
        EXPECT_TRUE(manager.SetShowView(i, &seats[i]));
    }
    EXPECT_FALSE(manager.SetShowView(4, &seats[0]));
    RecordingDC dc(400, 100);
    manager.OnEventRender(&dc);
    std::vector<std::pair<std::string, int>> drawn;
    for (const DrawOp& op : dc.Ops()) {
        if (op.kind == DrawOp::Kind::Text) {
            drawn.emplace_back(op.text, op.dst.left);
        }
    }
    // Me at chair 3: view chair 2 is chair 3, view chair 0 chair 1 (empty), 1 chair 2, 3 chair 0.
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, int>>{
                         {"player2", 100}, {"player3", 200}, {"player0", 300}}));
}

}  // namespace
