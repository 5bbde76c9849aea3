// The desktop host on a real X display (run under xvfb-run): a GTK window opened through the
// window layer shows what the window painted, synthesised pointer events arrive as the message
// sequence, the loop runs timers and posts from other threads, dialogs get real widgets.

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <algorithm>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/graphics/DC.h"
#include "platform/graphics/SkinImage.h"
#include "platform/gtk/GtkHost.h"
#include "platform/windowing/SkinDialog.h"
#include "platform/windowing/Wnd.h"

// X11 last: its macros (None, Bool) clash with GoogleTest.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace {

using platform::GtkHost;

bool DisplayReady() {
    static const bool ready = GtkHost::InitDisplay(nullptr, nullptr);
    return ready;
}

// Runs the loop until done() holds or a few seconds pass.
bool IterateUntil(GtkHost& host, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        host.Iterate();
        if (!done())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Runs the loop for long enough that a queued draw runs on the next frames.
void Settle(GtkHost& host) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < until) {
        host.Iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A picture (a half-transparent square over a gradient) and outlined Chinese text over an opaque
// background; records the mouse messages it receives.
class TableWnd : public CWnd {
public:
    std::vector<std::pair<UINT, CPoint>> mouse;
    int paints = 0;
    CSkinImage picture;

    // The picture goes through a PNG file, as the game's pictures do.
    TableWnd() {
        platform::Surface art(60, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const BYTE a = x < 30 ? 255 : 128;
                art.Row(y)[x] = platform::Premultiply(
                    {a, static_cast<BYTE>(x * 4), static_cast<BYTE>(y * 6), 200});
            }
        }
        const std::string path = testing::TempDir() + "desktop-picture.png";
        EXPECT_TRUE(art.SavePng(path));
        picture.LoadFromFile(path);
    }

    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_PAINT) {
            if (CDC* dc = platform::PaintDC(w)) {
                ++paints;
                const CSize size = dc->GetSize();
                dc->FillSolidRect({0, 0, size.cx, size.cy}, RGB(20, 90, 40));
                picture.Draw(dc, 30, 20);
                platform::TextStyle style;
                style.font = {"微软雅黑", 16, false};
                style.color = {255, 255, 255, 255};
                style.outlined = true;
                style.outline = {254, 0, 0, 0};
                dc->DrawText("牌局保存提示", style, 120, 100);
            }
            return 0;
        }
        if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_MOUSELEAVE) {
            mouse.push_back({msg, {GET_X_LPARAM(l), GET_Y_LPARAM(l)}});
        }
        return CWnd::WindowProc(msg, w, l);
    }
};

class GtkHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayReady()) << "no X display: run under xvfb-run";
        host = std::make_unique<GtkHost>();
    }
    void TearDown() override {
        if (host)
            host->Iterate();
        host.reset();
    }
    std::unique_ptr<GtkHost> host;
};

TEST_F(GtkHostTest, WindowShowsItsSurfaceAndClicksArriveAsMessages) {
    TableWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("Morvelt", {0, 0, 320, 200}));
    wnd.ShowWindow(SW_SHOW);
    GtkWidget* area = host->DrawingArea(wnd);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(IterateUntil(*host, [&] {
        return wnd.paints > 0 && gtk_widget_get_mapped(area) &&
               gtk_widget_get_allocated_width(area) == 320;
    }));
    host->Iterate();

    // The window on the screen holds the surface's pixels.
    GdkWindow* gdkWindow = gtk_widget_get_window(area);
    ASSERT_NE(gdkWindow, nullptr);
    const platform::Surface& surface = wnd.GetSurface();
    ASSERT_EQ(surface.Size(), CSize(320, 200));
    GdkPixbuf* shot = nullptr;
    ASSERT_TRUE(IterateUntil(*host, [&] {
        if (shot != nullptr)
            g_object_unref(shot);
        shot = gdk_pixbuf_get_from_window(gdkWindow, 0, 0, 320, 200);
        // Drawn once the text's white fill shows.
        if (shot == nullptr)
            return false;
        const guchar* p = gdk_pixbuf_get_pixels(shot);
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        for (int y = 95; y < 125; ++y) {
            for (int x = 120; x < 220; ++x) {
                const guchar* px = p + y * stride + x * channels;
                if (px[0] == 255 && px[1] == 255 && px[2] == 255)
                    return true;
            }
        }
        return false;
    }));
    ASSERT_NE(shot, nullptr);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    int mismatches = 0;
    int outline = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const platform::Pixel want = surface.At(x, y);
            const guchar* got = pixels + y * stride + x * channels;
            if (got[0] != platform::PixelR(want) || got[1] != platform::PixelG(want) ||
                got[2] != platform::PixelB(want)) {
                ++mismatches;
            }
            if (y >= 95 && y < 125 && platform::PixelR(want) < 40 && platform::PixelG(want) < 40) {
                ++outline;
            }
        }
    }
    g_object_unref(shot);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(outline, 20);  // the black outline around the white text is there
    // The picture: its opaque left half as drawn, its right half blended with the background.
    ASSERT_FALSE(wnd.picture.IsNull());
    EXPECT_EQ(surface.At(30, 20), platform::Premultiply({255, 0, 0, 200}));
    EXPECT_NE(surface.At(80, 30), platform::Premultiply({255, 200, 60, 200}));

    // Real pointer input through the X server (XTest): two clicks at one point give press,
    // release, double-click, release.
    int ox = 0, oy = 0;
    gdk_window_get_origin(gdkWindow, &ox, &oy);
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    auto moveTo = [&](int cx, int cy) {
        XTestFakeMotionEvent(x, -1, ox + cx, oy + cy, CurrentTime);
        XFlush(x);
    };
    auto button = [&](bool down) {
        XTestFakeButtonEvent(x, 1, down ? True : False, CurrentTime);
        XFlush(x);
    };
    auto buttonsOnly = [&] {
        std::vector<UINT> kinds;
        for (const auto& [msg, pt] : wnd.mouse) {
            if (msg != WM_MOUSEMOVE)
                kinds.push_back(msg);
        }
        return kinds;
    };
    moveTo(50, 60);
    ASSERT_TRUE(IterateUntil(*host, [&] { return !wnd.mouse.empty(); }));
    for (int i = 0; i < 2; ++i) {
        button(true);
        button(false);
    }
    ASSERT_TRUE(IterateUntil(*host, [&] { return buttonsOnly().size() >= 4; }));
    EXPECT_EQ(buttonsOnly(),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_EQ(wnd.mouse.back().second, CPoint(50, 60));
    EXPECT_EQ(wnd.GetCursorClientPos(), CPoint(50, 60));

    // Leaving the window gives the leave message.
    wnd.mouse.clear();
    moveTo(600, 500);
    ASSERT_TRUE(IterateUntil(*host, [&] { return !buttonsOnly().empty(); }));
    EXPECT_EQ(buttonsOnly(), (std::vector<UINT>{WM_MOUSELEAVE}));

    // While the window holds the capture the pointer is grabbed: moves outside still arrive,
    // in client coordinates.
    moveTo(50, 60);
    ASSERT_TRUE(IterateUntil(*host, [&] { return wnd.GetCursorClientPos() == CPoint(50, 60); }));
    wnd.SetCapture();
    host->Iterate();
    wnd.mouse.clear();
    moveTo(400, 300);
    ASSERT_TRUE(IterateUntil(
        *host, [&] { return !wnd.mouse.empty() && wnd.mouse.back().second == CPoint(400, 300); }));
    EXPECT_EQ(wnd.mouse.back().first, static_cast<UINT>(WM_MOUSEMOVE));
    ReleaseCapture();
    host->Iterate();
    wnd.mouse.clear();
    moveTo(420, 310);
    host->Iterate();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host->Iterate();
    EXPECT_TRUE(wnd.mouse.empty());
}

// A control that takes the capture on its press and counts a click when the release comes
// inside it, as the game's buttons do.
class PressWnd : public CWnd {
public:
    std::vector<std::pair<UINT, CPoint>> presses;
    int clicks = 0;

    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        const CPoint pt(GET_X_LPARAM(l), GET_Y_LPARAM(l));
        if (msg == WM_LBUTTONDOWN) {
            presses.push_back({msg, pt});
            SetCapture();
            return 0;
        }
        if (msg == WM_LBUTTONUP) {
            presses.push_back({msg, pt});
            if (GetCapture() == this) {
                ReleaseCapture();
                if (GetClientRect().PtInRect(pt))
                    ++clicks;
            }
            return 0;
        }
        return CWnd::WindowProc(msg, w, l);
    }
};

// Another grab breaks ours in the middle of a press: the control sees its release elsewhere at
// once, lets the capture go, and the next click works.
TEST_F(GtkHostTest, AGrabBrokenMidPressEndsThePressAndTheNextClickWorks) {
    PressWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("Morvelt", {0, 0, 240, 160}));
    wnd.ShowWindow(SW_SHOW);
    GtkWidget* area = host->DrawingArea(wnd);
    ASSERT_TRUE(IterateUntil(*host, [&] { return gtk_widget_get_mapped(area); }));
    GdkWindow* gdkWindow = gtk_widget_get_window(area);
    int ox = 0, oy = 0;
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    auto moveTo = [&](int cx, int cy) {
        gdk_window_get_origin(gdkWindow, &ox, &oy);
        XTestFakeMotionEvent(x, -1, ox + cx, oy + cy, CurrentTime);
        XFlush(x);
    };
    auto button = [&](bool down) {
        XTestFakeButtonEvent(x, 1, down ? True : False, CurrentTime);
        XFlush(x);
    };
    moveTo(50, 60);
    host->Iterate();
    button(true);
    ASSERT_TRUE(IterateUntil(*host, [&] { return !wnd.presses.empty(); }));
    ASSERT_EQ(CWnd::GetCapture(), &wnd);

    // A popup of our own takes the pointer: GTK tells the window its grab is broken.
    GtkWidget* popup = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(popup), 600, 400);
    gtk_window_set_default_size(GTK_WINDOW(popup), 40, 40);
    gtk_widget_show(popup);
    ASSERT_TRUE(IterateUntil(*host, [&] { return gtk_widget_get_mapped(popup); }));
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    ASSERT_EQ(gdk_seat_grab(seat, gtk_widget_get_window(popup), GDK_SEAT_CAPABILITY_ALL_POINTING,
                            FALSE, nullptr, nullptr, nullptr, nullptr),
              GDK_GRAB_SUCCESS);
    ASSERT_TRUE(IterateUntil(*host, [&] { return wnd.presses.size() >= 2; }));
    EXPECT_EQ(wnd.presses[1].first, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_FALSE(wnd.GetClientRect().PtInRect(wnd.presses[1].second));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(wnd.clicks, 0);

    // The real release goes to the popup's grab; then the popup lets go and goes away.
    button(false);
    host->Iterate();
    gdk_seat_ungrab(seat);
    gtk_widget_destroy(popup);
    host->Iterate();

    wnd.presses.clear();
    moveTo(60, 70);
    host->Iterate();
    button(true);
    button(false);
    // Under load the X server may still deliver the popup's release after the clear; the new
    // click is the press and the release that follow it.
    const auto newPress = [&] {
        return std::find_if(wnd.presses.begin(), wnd.presses.end(),
                            [](const auto& p) { return p.first == WM_LBUTTONDOWN; });
    };
    ASSERT_TRUE(
        IterateUntil(*host, [&] { return std::distance(newPress(), wnd.presses.end()) >= 2; }));
    EXPECT_EQ(*newPress(), std::make_pair(static_cast<UINT>(WM_LBUTTONDOWN), CPoint(60, 70)));
    EXPECT_EQ(wnd.clicks, 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// Every repaint request reaches the screen as one paint and one present: a paint run inside
// GTK's draw queues no second draw.
TEST_F(GtkHostTest, EachPaintIsPresentedOnce) {
    TableWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("presents", {0, 0, 200, 120}));
    wnd.ShowWindow(SW_SHOW);
    GtkWidget* area = host->DrawingArea(wnd);
    ASSERT_NE(area, nullptr);
    // Counted as GTK emits each draw of the area (the host's handler ends the emission).
    struct Count {
        GtkWidget* area;
        int presents = 0;
    } count{area};
    const guint draw = g_signal_lookup("draw", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(
        draw, 0,
        +[](GSignalInvocationHint*, guint, const GValue* params, gpointer data) -> gboolean {
            auto* c = static_cast<Count*>(data);
            if (g_value_get_object(&params[0]) == c->area)
                ++c->presents;
            return TRUE;
        },
        &count, nullptr);
    const int& presents = count.presents;
    auto settle = [&] { Settle(*host); };
    ASSERT_TRUE(IterateUntil(*host, [&] { return wnd.paints > 0 && presents > 0; }));
    settle();
    for (int frame = 0; frame < 3; ++frame) {
        const int paints = wnd.paints;
        const int shown = presents;
        wnd.Invalidate();
        wnd.Invalidate();  // requests coalesce
        ASSERT_TRUE(IterateUntil(*host, [&] { return wnd.paints > paints; }));
        settle();
        EXPECT_EQ(wnd.paints, paints + 1) << "frame " << frame;
        EXPECT_EQ(presents, shown + 1) << "frame " << frame;
    }
    g_signal_remove_emission_hook(draw, hook);
    wnd.DestroyWindow();
}

// A paint that says it changed only part of the window is presented only there.
TEST_F(GtkHostTest, APaintIsPresentedOnlyWhereItChanged) {
    struct PartWnd : CWnd {
        int paints = 0;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_PAINT) {
                if (CDC* dc = platform::PaintDC(w)) {
                    dc->FillSolidRect({0, 0, 200, 120}, RGB(20, 90, 40 + paints));
                    if (paints > 0)
                        SetPaintedArea({CRect(10, 20, 50, 40)});
                    ++paints;
                }
                return 0;
            }
            return CWnd::WindowProc(msg, w, l);
        }
    } wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("part", {0, 0, 200, 120}));
    wnd.ShowWindow(SW_SHOW);
    GtkWidget* area = host->DrawingArea(wnd);
    ASSERT_NE(area, nullptr);
    struct Clip {
        GtkWidget* area;
        std::vector<CRect> extents;
    } clip{area, {}};
    const guint draw = g_signal_lookup("draw", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(
        draw, 0,
        +[](GSignalInvocationHint*, guint, const GValue* params, gpointer data) -> gboolean {
            auto* c = static_cast<Clip*>(data);
            if (g_value_get_object(&params[0]) == c->area) {
                double x1, y1, x2, y2;
                cairo_clip_extents(static_cast<cairo_t*>(g_value_get_boxed(&params[1])), &x1, &y1,
                                   &x2, &y2);
                c->extents.push_back(CRect(static_cast<int>(x1), static_cast<int>(y1),
                                           static_cast<int>(x2), static_cast<int>(y2)));
            }
            return TRUE;
        },
        &clip, nullptr);
    ASSERT_TRUE(IterateUntil(*host, [&] { return wnd.paints > 0 && !clip.extents.empty(); }));
    Settle(*host);
    clip.extents.clear();
    wnd.Invalidate();
    ASSERT_TRUE(IterateUntil(*host, [&] { return !clip.extents.empty(); }));
    g_signal_remove_emission_hook(draw, hook);
    EXPECT_EQ(wnd.paints, 2);
    ASSERT_EQ(clip.extents.size(), 1u);
    EXPECT_EQ(clip.extents[0], CRect(10, 20, 50, 40));
    wnd.DestroyWindow();
}

// A frame whose child covers most of it keeps no surface: where it shows, the window has its
// plain colour; where the child is, the child's pixels.
TEST_F(GtkHostTest, APlainWindowHasNoSurfaceAndShowsItsColourBesideItsChild) {
    struct FrameWnd : CWnd {
        int paints = 0;
        int canvases = 0;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_PAINT) {
                ++paints;
                if (platform::PaintDC(w) != nullptr)
                    ++canvases;
                return 0;
            }
            return CWnd::WindowProc(msg, w, l);
        }
    } frame;
    struct ChildWnd : CWnd {
        int paints = 0;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_PAINT) {
                if (CDC* dc = platform::PaintDC(w)) {
                    dc->FillSolidRect({0, 0, 150, 120}, RGB(200, 30, 60));
                    ++paints;
                }
                return 0;
            }
            return CWnd::WindowProc(msg, w, l);
        }
    } child;
    frame.SetPlainBackground(RGB(10, 120, 230));
    ASSERT_TRUE(frame.CreateTopLevel("plain", {0, 0, 200, 120}));
    ASSERT_TRUE(child.CreateChild(&frame, {0, 0, 150, 120}));
    frame.ShowWindow(SW_SHOW);
    GtkWidget* area = host->DrawingArea(frame);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(IterateUntil(*host, [&] {
        return frame.paints > 0 && child.paints > 0 && gtk_widget_get_mapped(area);
    }));
    EXPECT_EQ(frame.canvases, 0);
    EXPECT_TRUE(frame.GetSurface().IsNull());

    auto pixel = [&](int x, int y) {
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(area), x, y, 1, 1);
        if (shot == nullptr)
            return std::array<int, 3>{-1, -1, -1};
        const guchar* p = gdk_pixbuf_get_pixels(shot);
        const std::array<int, 3> rgb{p[0], p[1], p[2]};
        g_object_unref(shot);
        return rgb;
    };
    const std::array<int, 3> plain{10, 120, 230};
    const std::array<int, 3> drawn{200, 30, 60};
    EXPECT_TRUE(IterateUntil(*host, [&] { return pixel(180, 60) == plain; }))
        << "the uncovered strip";
    EXPECT_TRUE(IterateUntil(*host, [&] { return pixel(20, 60) == drawn; })) << "the child";
    EXPECT_EQ(pixel(199, 0), plain);
    EXPECT_EQ(pixel(149, 119), drawn);
    frame.DestroyWindow();
}

TEST_F(GtkHostTest, LoopRunsTimersAndPostsFromAnotherThread) {
    struct LoopWnd : CWnd {
        GtkHost* host = nullptr;
        int ticks = 0;
        bool posted = false;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_TIMER)
                ++ticks;
            if (msg == WM_USER + 7)
                posted = true;
            if (ticks >= 3 && posted)
                host->Quit();
            return CWnd::WindowProc(msg, w, l);
        }
    } wnd;
    wnd.host = host.get();
    ASSERT_TRUE(wnd.CreateTopLevel("loop", {0, 0, 50, 50}));
    wnd.SetTimer(1002, 20);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        wnd.PostMessage(WM_USER + 7);
    });
    // Quits from the handler once both arrived; a watchdog ends a hung loop.
    struct Watchdog {
        GtkHost* host;
        bool fired = false;
    } watch{host.get()};
    const guint watchdog = g_timeout_add_seconds(
        5,
        [](gpointer data) -> gboolean {
            auto* w = static_cast<Watchdog*>(data);
            w->fired = true;
            w->host->Quit();
            return G_SOURCE_REMOVE;
        },
        &watch);
    host->Run();
    worker.join();
    EXPECT_FALSE(watch.fired);
    if (!watch.fired)
        g_source_remove(watchdog);
    EXPECT_GE(wnd.ticks, 3);
    EXPECT_TRUE(wnd.posted);
}

TEST_F(GtkHostTest, DialogControlsAreRealGtkWidgetsKeptInStep) {
    CSkinDialog dlg;
    platform::DialogTemplate t;
    t.cx = 227;
    t.cy = 145;
    t.title = "牌局保存提示";
    t.controls = {
        {IDOK, platform::DialogControlKind::DefaultPushButton, "确定", 45, 110, 50, 14},
        {1019, platform::DialogControlKind::RadioButton, "保存此次", 16, 44, 195, 18, 1},
        {1020, platform::DialogControlKind::RadioButton, "提醒我", 15, 62, 176, 27, 1},
        {1004, platform::DialogControlKind::CheckBox, "游戏音效", 25, 20, 48, 10},
        {1006, platform::DialogControlKind::Edit, "", 79, 90, 97, 15},
    };
    dlg.SetTemplate(t);
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    host->Iterate();

    GtkWidget* radio1 = host->DialogWidget(dlg, 1019);
    GtkWidget* radio2 = host->DialogWidget(dlg, 1020);
    GtkWidget* check = host->DialogWidget(dlg, 1004);
    GtkWidget* edit = host->DialogWidget(dlg, 1006);
    ASSERT_TRUE(radio1 && radio2 && check && edit);
    // Neither radio is checked yet, and the widgets show that.
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio1)));
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio2)));

    // The state drives the widgets...
    dlg.CheckRadioButton(1019, 1020, 1020);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio2)));
    dlg.SetDlgItemText(1006, "/home/a/replay/");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(edit)), "/home/a/replay/");
    // ...and the user's clicks drive the state.
    gtk_button_clicked(GTK_BUTTON(radio1));
    EXPECT_EQ(dlg.GetCheckedRadioButton(1019, 1020), 1019);
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio2)));
    gtk_button_clicked(GTK_BUTTON(check));
    EXPECT_EQ(dlg.IsDlgButtonChecked(1004), static_cast<UINT>(BST_CHECKED));
    gtk_entry_set_text(GTK_ENTRY(edit), "/tmp");
    EXPECT_EQ(dlg.GetDlgItemText(1006), "/tmp");
    dlg.ShowDlgItem(1004, false);
    EXPECT_FALSE(gtk_widget_get_visible(check));

    gtk_button_clicked(GTK_BUTTON(host->DialogWidget(dlg, IDOK)));
    EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace
