// Timers, posted and sent messages and the paint scheduler, driven through the headless host.

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/RecordingWnd.h"

namespace {

// Two independent top-level windows on one headless host. Nothing here waits for real time: timers
// fire inside Advance, posted messages run in DrainPosted or Advance, and paints run in PaintNow.
class EventLoopTest : public ::testing::Test {
protected:
    // The host must exist before the windows are created; as the first member it is also destroyed
    // after them.
    platform::HeadlessHost host;
    RecordingWnd top;
    RecordingWnd other;

    void SetUp() override {
        ASSERT_TRUE(top.CreateTopLevel("top", {0, 0, 200, 100}));
        ASSERT_TRUE(other.CreateTopLevel("other", {0, 0, 50, 50}));
        // Creation itself sends messages, which would otherwise show up in what a test counts.
        top.received.clear();
        other.received.clear();
    }

    // The virtual time of each WM_TIMER of wnd, recorded as they arrive.
    void RecordTickTimes(RecordingWnd& wnd, std::vector<std::pair<UINT, std::uint64_t>>& out) {
        // The handler keeps a reference to out, so the caller's vector must live for as long as
        // timers can still fire.
        wnd.onMessage = [this, &out](UINT msg, WPARAM w, LPARAM) {
            if (msg == WM_TIMER)
                out.push_back({static_cast<UINT>(w), host.NowMs()});
        };
    }
};

TEST_F(EventLoopTest, PeriodicTimerTicksAtEachPeriodUntilKilled) {
    std::vector<std::pair<UINT, std::uint64_t>> ticks;
    RecordTickTimes(top, ticks);
    EXPECT_EQ(top.SetTimer(1002, 20), 1002u);
    // The end of the interval is included: 100 ms at a period of 20 ms gives five ticks, the last
    // exactly at 100.
    host.Advance(100);
    EXPECT_EQ(ticks, (std::vector<std::pair<UINT, std::uint64_t>>{
                         {1002, 20}, {1002, 40}, {1002, 60}, {1002, 80}, {1002, 100}}));
    EXPECT_TRUE(top.KillTimer(1002));
    host.Advance(100);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(GetTickCount(), 200u);  // the tick count follows virtual time
}

TEST_F(EventLoopTest, SettingARunningTimerRestartsIt) {
    std::vector<std::pair<UINT, std::uint64_t>> ticks;
    RecordTickTimes(top, ticks);
    top.SetTimer(3001, 100);
    host.Advance(60);
    // Setting the same id again at 60 ms moves the deadline from 100 to 160. Advancing 99 ms
    // reaches 159 without a tick, and one more millisecond brings the only one.
    top.SetTimer(3001, 100);
    host.Advance(99);
    EXPECT_TRUE(ticks.empty());
    host.Advance(1);
    EXPECT_EQ(ticks, (std::vector<std::pair<UINT, std::uint64_t>>{{3001, 160}}));
}

TEST_F(EventLoopTest, KillingAnIdleTimerIsHarmless) {
    std::vector<std::pair<UINT, std::uint64_t>> ticks;
    RecordTickTimes(top, ticks);
    top.SetTimer(1, 50);
    // KillTimer returns false when that window has no such timer. The second call uses an id that
    // runs on top, but a timer belongs to its window, so top's timer still fires.
    EXPECT_FALSE(top.KillTimer(2));
    EXPECT_FALSE(other.KillTimer(1));
    host.Advance(50);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(EventLoopTest, SameTimerIdOnTwoWindowsStaysApart) {
    std::vector<std::pair<UINT, std::uint64_t>> topTicks, otherTicks;
    RecordTickTimes(top, topTicks);
    RecordTickTimes(other, otherTicks);
    top.SetTimer(1, 30);
    other.SetTimer(1, 20);
    // In 60 ms top ticks at 30 and 60, other at 20, 40 and 60. After other's timer is killed, the
    // next 60 ms add two ticks to top alone.
    host.Advance(60);
    EXPECT_EQ(topTicks.size(), 2u);
    EXPECT_EQ(otherTicks.size(), 3u);
    other.KillTimer(1);
    host.Advance(60);
    EXPECT_EQ(topTicks.size(), 4u);
    EXPECT_EQ(otherTicks.size(), 3u);
}

TEST_F(EventLoopTest, TimersOfSeveralWindowsFireInTimeOrder) {
    std::vector<std::string> order;
    top.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg == WM_TIMER)
            order.push_back("top@" + std::to_string(host.NowMs()));
    };
    other.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg == WM_TIMER)
            order.push_back("other@" + std::to_string(host.NowMs()));
    };
    top.SetTimer(7, 30);
    other.SetTimer(7, 20);
    // Up to 45 ms, other is due at 20 and 40 and top at 30. One Advance has to interleave the
    // windows by due time instead of finishing one window's timers first, and NowMs must read the
    // due time inside each handler.
    host.Advance(45);
    EXPECT_EQ(order, (std::vector<std::string>{"other@20", "top@30", "other@40"}));
}

TEST_F(EventLoopTest, TimerKilledByItsOwnHandlerFiresOnce) {
    int ticks = 0;
    top.onMessage = [&](UINT msg, WPARAM w, LPARAM) {
        if (msg == WM_TIMER) {
            ++ticks;
            // Kills the timer while its own tick is being handled. Without this, 10,000 ms at a
            // period of 3,000 would give three ticks; the loop must not rearm a timer that
            // vanished during the call.
            top.KillTimer(static_cast<UINT>(w));
        }
    };
    top.SetTimer(214, 3000);
    host.Advance(10'000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(EventLoopTest, DestroyedWindowGetsNoTimerOrPostedMessage) {
    top.SetTimer(1, 10);
    EXPECT_TRUE(top.PostMessage(WM_USER + 1));
    // Both a timer and a posted message are pending at this point, and destroying the window must
    // drop the two of them.
    top.DestroyWindow();
    // Clears what the destruction itself sent, so anything received from here on would be a stale
    // delivery.
    top.received.clear();
    host.Advance(100);
    EXPECT_TRUE(top.received.empty());
    EXPECT_FALSE(top.PostMessage(WM_USER + 2));
    // A new window of the same object does not inherit the old queue entries.
    ASSERT_TRUE(top.CreateTopLevel("again", {0, 0, 10, 10}));
    top.received.clear();
    host.Advance(100);
    EXPECT_TRUE(top.received.empty());
}

TEST_F(EventLoopTest, SendRunsAtOnceWhilePostRunsLaterInOrder) {
    std::vector<UINT> log;
    top.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        // Window messages such as WM_DESTROY also pass through this handler; the log holds just
        // the user messages, as offsets from WM_USER.
        if (msg < WM_USER)
            return;
        log.push_back(msg - WM_USER);
        if (msg == WM_USER + 1) {
            // 10 and 11 are posted before 2 is sent, yet 2 is handled first: a send calls the
            // handler directly and returns afterwards, while posts wait in the queue until
            // DrainPosted.
            top.PostMessage(WM_USER + 10);
            top.PostMessage(WM_USER + 11);
            top.SendMessage(WM_USER + 2);
            log.push_back(99);  // the caller goes on after the sent message was handled
        }
    };
    top.SendMessage(WM_USER + 1);
    EXPECT_EQ(log, (std::vector<UINT>{1, 2, 99}));
    // The return value is the number of messages handled, here the two posted from inside the
    // handler.
    EXPECT_EQ(host.DrainPosted(), 2u);
    EXPECT_EQ(log, (std::vector<UINT>{1, 2, 99, 10, 11}));
}

TEST_F(EventLoopTest, PostFromAnotherThreadArrivesOnTheUiThreadInOrder) {
    const auto uiThread = std::this_thread::get_id();
    bool allOnUiThread = true;
    std::vector<LPARAM> values;
    top.onMessage = [&](UINT msg, WPARAM, LPARAM l) {
        if (msg != WM_USER + 5)
            return;
        // Needs no lock: the worker only posts, and this handler runs while the UI thread drains
        // the queue.
        allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
        values.push_back(l);
    };
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i)
            top.PostMessage(WM_USER + 5, 0, i);
    });
    worker.join();
    // Even with all 200 posts finished, nothing has been handled yet, since posting doesn't call
    // the window on the worker's thread.
    EXPECT_TRUE(values.empty());
    host.DrainPosted();
    ASSERT_EQ(values.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(values[i], i);
    EXPECT_TRUE(allOnUiThread);
}

TEST_F(EventLoopTest, InvalidateCoalescesIntoOnePaintRunLater) {
    top.Invalidate();
    top.Invalidate();
    top.InvalidateRect(nullptr);
    EXPECT_TRUE(top.Only(WM_PAINT).empty());
    // The return value counts the windows painted. Three requests merge into one paint, and the
    // next call finds nothing left to do.
    EXPECT_EQ(host.PaintNow(), 1u);
    EXPECT_EQ(top.Only(WM_PAINT).size(), 1u);
    EXPECT_EQ(host.PaintNow(), 0u);
    EXPECT_EQ(top.Only(WM_PAINT).size(), 1u);
}

TEST_F(EventLoopTest, InvalidateWhilePaintingSchedulesTheNextPaint) {
    int paints = 0;
    top.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        // The counter is raised for WM_PAINT alone, and just the first paint asks for another.
        if (msg == WM_PAINT && ++paints == 1)
            top.Invalidate();
    };
    top.Invalidate();
    // A request made during a paint is left for the next pass. Were it served in the same pass, a
    // window that invalidates itself on every paint would keep PaintNow from returning.
    EXPECT_EQ(host.PaintNow(), 1u);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(host.PaintNow(), 1u);
    EXPECT_EQ(paints, 2);
}

}  // namespace

namespace {

// Paints its client area red, with one blue pixel at (3, 2).
class PaintingWnd : public CWnd {
public:
    // Stays (0, 0) until a paint arrives with a canvas, which the plain window test relies on.
    CSize canvasSize;
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_PAINT) {
            CDC* dc = platform::PaintDC(w);
            // A window with a plain background gets WM_PAINT without a canvas, so there may be
            // nothing to draw into.
            if (dc == nullptr)
                return 0;
            canvasSize = dc->GetSize();
            dc->FillSolidRect({0, 0, canvasSize.cx, canvasSize.cy}, RGB(255, 0, 0));
            // Right and bottom edges are exclusive, so {3, 2, 4, 3} covers one pixel.
            dc->FillSolidRect({3, 2, 4, 3}, RGB(0, 0, 255));
            return 0;
        }
        return CWnd::WindowProc(msg, w, l);
    }
};

TEST(WindowSurfaceTest, PaintDrawsIntoTheWindowSurfaceWhichSavesAsPng) {
    platform::HeadlessHost host;
    PaintingWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("paint", {0, 0, 40, 30}));
    EXPECT_FALSE(host.SaveSurfacePng(wnd, "/nonexistent/never-painted.png"));
    host.PaintNow(wnd);
    EXPECT_EQ(wnd.canvasSize, CSize(40, 30));
    // MakePixel takes alpha first: this is opaque red.
    EXPECT_EQ(wnd.GetSurface().At(0, 0), platform::MakePixel(255, 255, 0, 0));

    const std::string path = testing::TempDir() + "window-surface.png";
    ASSERT_TRUE(host.SaveSurfacePng(wnd, path));
    platform::Surface back;
    ASSERT_TRUE(back.LoadPng(path));
    EXPECT_EQ(back.Size(), CSize(40, 30));
    EXPECT_EQ(back.At(3, 2), platform::MakePixel(255, 0, 0, 255));
    // The right-hand neighbour must still be red, which pins the blue mark to one pixel after the
    // trip through the PNG file.
    EXPECT_EQ(back.At(4, 2), platform::MakePixel(255, 255, 0, 0));

    // A resize gives the next paint a canvas of the new size.
    wnd.MoveWindow(0, 0, 60, 10);
    // Nothing invalidates the window here; the resize alone has to make a paint due.
    host.PaintNow();
    EXPECT_EQ(wnd.GetSurface().Size(), CSize(60, 10));
}

// A host that hands out the window surfaces itself (the desktop's shared with the display).
class SurfaceHost : public platform::HeadlessHost {
public:
    // Notes each request, then supplies an ordinary cairo image, so a test can count how often the
    // paint code asks for a new surface.
    bool CreateWindowSurface(const CWnd& wnd, CSize size, platform::Surface& surface) override {
        asked.push_back({&wnd, size});
        return surface.CreateFrom(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy));
    }
    std::vector<std::pair<const CWnd*, CSize>> asked;
};

TEST(WindowSurfaceTest, APaintAsksTheHostForASurfaceOfEachNewSize) {
    SurfaceHost host;
    PaintingWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("paint", {0, 0, 40, 30}));
    host.PaintNow(wnd);
    // A second paint at an unchanged size reuses the surface, so the host has been asked just
    // once.
    host.PaintNow(wnd);
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].first, &wnd);
    EXPECT_EQ(host.asked[0].second, CSize(40, 30));
    EXPECT_EQ(wnd.GetSurface().At(0, 0), platform::MakePixel(255, 255, 0, 0));

    wnd.MoveWindow(0, 0, 60, 10);
    host.PaintNow();
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[1].second, CSize(60, 10));
    EXPECT_EQ(wnd.GetSurface().Size(), CSize(60, 10));
}

TEST(WindowSurfaceTest, APlainWindowPaintsWithoutASurface) {
    platform::HeadlessHost host;
    PaintingWnd wnd;
    // Set before creation. The window is then recorded as painted over its whole client area, yet
    // holds no surface, and a resize doesn't give it one.
    wnd.SetPlainBackground(RGB(0, 0, 0));
    ASSERT_TRUE(wnd.CreateTopLevel("plain", {0, 0, 40, 30}));
    host.PaintNow(wnd);
    EXPECT_EQ(wnd.canvasSize, CSize()) << "its WM_PAINT carries no canvas";
    EXPECT_TRUE(wnd.GetSurface().IsNull());
    EXPECT_EQ(wnd.GetPaintedArea(), std::vector<CRect>{CRect(0, 0, 40, 30)});
    wnd.MoveWindow(0, 0, 60, 10);
    host.PaintNow();
    EXPECT_TRUE(wnd.GetSurface().IsNull());
}

}  // namespace
