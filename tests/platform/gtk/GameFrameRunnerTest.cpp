// The table run on the desktop loop from start to close (run under xvfb-run).

#include "platform/gtk/GameFrameRunner.h"

#include <gtest/gtest.h>

#include "platform/frame/GameFrameApp.h"
#include "platform/frame/GameFrameView.h"
#include "platform/gtk/GtkHost.h"

namespace {

class ClosingDialog : public CGameFrameDlg {
public:
    explicit ClosingDialog(std::vector<std::string>* log) : CGameFrameDlg(&view), m_log(log) {}
    bool InitGameFrame() override {
        m_log->push_back("init");
        InsertSystemString("hello");
        PostMessage(WM_CLOSE);  // the table closes as soon as the loop runs
        return true;
    }
    ~ClosingDialog() override { m_log->push_back("dialog gone"); }
    bool CanLeaveWithoutFlee() override {
        m_log->push_back("asked");
        return true;
    }
    CGameFrameView view;

private:
    std::vector<std::string>* m_log;
};

class ClosingApp : public CGameFrameApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return new ClosingDialog(&log); }
    std::vector<std::string> log;
};

TEST(GameFrameRunnerTest, RunsTheTableUntilItClosesThenExits) {
    if (!platform::GtkHost::InitDisplay(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    ClosingApp app;
    char arg0[] = "morvelt";
    char arg1[] = "replay=/tmp/a b.rep";
    char* argv[] = {arg0, arg1, nullptr};
    EXPECT_EQ(platform::RunGameFrameApp(app, 2, argv), 0);
    EXPECT_EQ(app.log, (std::vector<std::string>{"init", "asked", "dialog gone"}));
    EXPECT_EQ(app.GetMainDialog(), nullptr);
    EXPECT_NE(app.GetFullCommandLine().find(" replay=\"/tmp/a b.rep\""), std::string::npos);
}

}  // namespace
