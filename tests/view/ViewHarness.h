#pragma once
// A table view in a test: a headless host, a main window that records what the view sends it
// (the game dialog's place), a fake frame with four players, and the view as a child window.
// Pictures come from a resource folder the test chooses: the built one, or a temporary one with
// a few plain pictures of the sizes the table uses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/RecordingDC.h"
#include "platform/graphics/Surface.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/RecordingWnd.h"
#include "support/TempFolder.h"
#include "view/GameClientView.h"

// A resource folder with plain pictures: every button strip a player clicks, the card sheets
// and the marks drawn by cells, so that hit tests and cell arithmetic can be checked.
class PlainResources {
public:
    PlainResources() {
        for (const char* dir : {"image", "button", "PelmoImg", "Pay_Return", "ChooseMode"})
            std::filesystem::create_directories(m_folder / dir);
        for (const char* name :
             {"button/bt_Start.png", "button/bt_OutCard.png", "button/bt_Pass.png",
              "button/bt_AutoOut.png", "button/bt_Pay.png", "button/bt_Return.png",
              "button/bt_Three2.png", "button/bt_Bomb.png", "button/bt_Sort.png",
              "button/Trust_OFF.png", "button/bt_ChangeMode.png"})
            Write(name, 400, 40);
        Write("button/bt_MoveL.png", 120, 60);
        Write("image/Card_H.png", 13 * 71, 5 * 96);
        Write("image/RemainNum.png", 290, 36);
        Write("image/ClockNum.png", 210, 30);
        Write("image/ClockArrow.png", 464, 97);
        Write("image/clock.png", 96, 80);
        Write("image/pass.png", 1050, 150);
        Write("image/CountNum.png", 130, 17);
        Write("image/GameCount.png", 60, 55);
        Write("image/LevelCard.png", 150, 75);
        Write("image/level_Y.png", 650, 43);
        Write("image/level_YL.png", 650, 43);
        Write("image/level_B.png", 650, 43);
        Write("image/level_BL.png", 650, 43);
        Write("image/block.png", 64, 64);
        Write("image/logo.png", 300, 120);
        Write("image/Trust.png", 40, 40);
        Write("image/OffLine.png", 40, 40);
        Write("image/ready.png", 90, 44);
        Write("PelmoImg/CardTypeTime.png", 560, 28);
        Write("Pay_Return/P_01.png", 72, 72);
        Write("Pay_Return/P_02.png", 72, 72);
        Write("Pay_Return/R_20.png", 72, 72);
    }
    void Write(const std::string& name, int w, int h) const {
        platform::Surface s(w, h);
        s.Fill(0xFF808080u);
        EXPECT_TRUE(s.SavePng(m_folder / name)) << name;
    }
    const std::string& Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
};

// The game dialog's place: records what it is sent and keeps itself open on WM_CLOSE.
class DialogStandIn : public RecordingWnd {
public:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg != WM_CLOSE)
            return RecordingWnd::WindowProc(msg, wParam, lParam);
        received.push_back({msg, wParam, lParam});
        return 0;
    }
};

class ViewHarness {
public:
    // resources: the folder GetResourcePath uses; config: the folder of the layout files.
    explicit ViewHarness(const std::string& resources,
                         CSize size = {1024, 768},
                         const std::string& config = MORVELT_RESOURCE_DIR)
        : m_size(size) {
        ::setenv("MORVELT_RESOURCES", resources.c_str(), 1);
        main.CreateTopLevel("table", CRect(0, 0, size.cx, size.cy));
        platform::SetMainWindow(&main);
        frame.SeatFourPlayers(0);
        view = std::make_unique<CGameClientView>();
        view->AttachFrame(&frame);
        view->SetConfigFolder(config);
        EXPECT_TRUE(view->CreateChild(&main, CRect(0, 0, size.cx, size.cy)));
        main.received.clear();
    }
    ~ViewHarness() {
        view.reset();
        platform::SetMainWindow(nullptr);
        ::unsetenv("MORVELT_RESOURCES");
    }

    // The private messages (and WM_CLOSE) the main window was sent, in order.
    std::vector<ReceivedMessage> Sent() const {
        std::vector<ReceivedMessage> out;
        for (const ReceivedMessage& m : main.received)
            if (m.msg >= WM_USER || m.msg == WM_CLOSE)
                out.push_back(m);
        return out;
    }
    void ClearSent() { main.received.clear(); }

    // Mouse input at a back-buffer point, the way the player sees it: the client point is the
    // back-buffer point less the shake origin.
    CPoint ClientOf(CPoint buffer) const { return buffer - view->GetShakeOrigin(); }
    void Click(CPoint buffer, platform::MouseButton b = platform::MouseButton::Left) {
        host.MouseMove(*view, ClientOf(buffer));
        host.MousePress(*view, b, ClientOf(buffer));
        host.MouseRelease(*view, b, ClientOf(buffer));
    }

    // One recomposition into a recording canvas of the client size.
    std::vector<platform::DrawOp> Record() {
        platform::RecordingDC dc(m_size);
        view->DrawTableView(&dc, m_size.cx, m_size.cy);
        return dc.Ops();
    }

    platform::HeadlessHost host;
    DialogStandIn main;
    platform::FakeGameFrame frame;
    std::unique_ptr<CGameClientView> view;

private:
    CSize m_size;
};

// The blends of a picture whose file name ends in name.
inline std::vector<platform::DrawOp> BlendsOf(const std::vector<platform::DrawOp>& ops,
                                              const std::string& name) {
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : ops) {
        const std::string& p = op.picture;
        if (op.kind == platform::DrawOp::Kind::Blend && p.size() >= name.size() &&
            p.compare(p.size() - name.size(), name.size(), name) == 0)
            out.push_back(op);
    }
    return out;
}
