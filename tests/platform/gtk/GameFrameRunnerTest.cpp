// The table run on the desktop loop from start to close (run under xvfb-run).

#include "platform/gtk/GameFrameRunner.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/frame/GameFrameApp.h"
#include "platform/frame/GameFrameView.h"
#include "platform/gtk/GtkHost.h"
#include "platform/windowing/Host.h"
#include "view/GameClientView.h"

// X11 last: its macros (None, Bool) clash with GoogleTest.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace {

// Notes each stage in a log that the app owns. The log has to outlive the dialog, because the
// destructor writes to it as well.
class ClosingDialog : public CGameFrameDlg {
public:
    explicit ClosingDialog(std::vector<std::string>* log) : CGameFrameDlg(&view), m_log(log) {}
    bool InitGameFrame() override {
        m_log->push_back("init");
        InsertSystemString("hello");
        // Posted rather than sent, so the message waits in the queue while InitGameFrame returns
        // and is handled from the running loop.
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
    // The dialog is allocated here and not deleted by the test; the "dialog gone" entry proves
    // that it was destroyed during the run.
    CGameFrameDlg* CreateGameFrameDlg() override { return new ClosingDialog(&log); }
    std::vector<std::string> log;
};

TEST(GameFrameRunnerTest, RunsTheTableUntilItClosesThenExits) {
    if (!platform::GtkHost::InitDisplay(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    ClosingApp app;
    char arg0[] = "morvelt";
    // The value contains a space. The full command line has to quote it, as replay="/tmp/a b.rep",
    // or it would split into two arguments.
    char arg1[] = "replay=/tmp/a b.rep";
    char* argv[] = {arg0, arg1, nullptr};
    EXPECT_EQ(platform::RunGameFrameApp(app, 2, argv), 0);
    // The exact order matters: the close asks for permission before the dialog is destroyed, and
    // it asks once.
    EXPECT_EQ(app.log, (std::vector<std::string>{"init", "asked", "dialog gone"}));
    EXPECT_EQ(app.GetMainDialog(), nullptr);
    EXPECT_NE(app.GetFullCommandLine().find(" replay=\"/tmp/a b.rep\""), std::string::npos);
}

// The text of the first text view under widget (the chat pane's), empty when there is none.
std::string TextViewText(GtkWidget* widget) {
    // A text view ends the descent, even when empty; the caller then goes on with the siblings,
    // since an empty result counts as not found.
    if (GTK_IS_TEXT_VIEW(widget)) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget));
        GtkTextIter start, end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        // FALSE leaves out invisible text. The returned string belongs to the caller, hence the
        // copy and g_free.
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
        std::string out = text;
        g_free(text);
        return out;
    }
    std::string found;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c != nullptr && found.empty(); c = c->next)
            found = TextViewText(GTK_WIDGET(c->data));
        // The list is a fresh one, but its widgets still belong to the container, so the list
        // alone is freed.
        g_list_free(children);
    }
    return found;
}

// What the screen showed of the table view once it had painted.
struct TableShot {
    // Stays false when no screenshot could be taken before the deadline, which separates that case
    // from a picture with wrong pixels.
    bool taken = false;
    std::string pane;  // the chat pane's text
    CSize viewSize;
    long pixels = 0;
    long black = 0;       // pixels at (0, 0, 0)
    long mismatches = 0;  // pixels other than the view's surface holds
};

// The real table view with the built pictures; once the view has painted and its window is on
// the screen, the dialog reads the screen back and closes the table.
class TableDialog : public CGameFrameDlg {
public:
    explicit TableDialog(TableShot* shot) : CGameFrameDlg(&view), m_shot(shot) {
        view.SetConfigFolder(MORVELT_RESOURCE_DIR);
    }
    bool InitGameFrame() override {
        InsertSystemString("欢迎");  // before the chat pane exists
        // Polling lets the loop paint between attempts; waiting inside InitGameFrame would block
        // the very drawing that is awaited.
        SetTimer(kPoll, 50);
        // The limit makes a table that does not appear fail the test instead of hanging it.
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        return true;
    }
    bool CanLeaveWithoutFlee() override { return true; }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_TIMER && wParam == kPoll) {
            if (TryShot() || std::chrono::steady_clock::now() > m_deadline) {
                // Stopping the timer first keeps a further tick from posting a second close.
                KillTimer(kPoll);
                PostMessage(WM_CLOSE);
            }
            return 0;
        }
        return CGameFrameDlg::WindowProc(msg, wParam, lParam);
    }
    CGameClientView view;

private:
    static constexpr UINT kPoll = 77;

    // Returns false as long as another attempt is worthwhile. A shot that does not match yet is
    // still stored, so after a timeout the test reports the mismatches of the last one.
    bool TryShot() {
        // The cast holds because the runner under test runs the table on the GTK host.
        auto& host = static_cast<platform::GtkHost&>(platform::Host::Current());
        GtkWidget* area = host.DrawingArea(view);
        const platform::Surface& surface = view.GetSurface();
        if (area == nullptr || !gtk_widget_get_mapped(area) || surface.IsNull())
            return false;
        const int w = surface.Width(), h = surface.Height();
        // During a resize the widget and the surface can differ in size, and then equal
        // coordinates would not mean the same pixel.
        if (gtk_widget_get_allocated_width(area) != w || gtk_widget_get_allocated_height(area) != h)
            return false;
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(area), 0, 0, w, h);
        if (shot == nullptr)
            return false;
        TableShot result;
        result.taken = true;
        result.viewSize = CSize(w, h);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        // Rows may be padded and pixels may have 3 or 4 bytes, so addresses are built from the
        // stride and channel count, not from the width.
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const guchar* got = pixels + y * stride + x * channels;
                const platform::Pixel want = surface.At(x, y);
                ++result.pixels;
                // Each comparison gives 0 or 1, so adding it counts the pixels.
                result.black += got[0] == 0 && got[1] == 0 && got[2] == 0;
                result.mismatches += got[0] != platform::PixelR(want) ||
                                     got[1] != platform::PixelG(want) ||
                                     got[2] != platform::PixelB(want);
            }
        }
        g_object_unref(shot);
        // The search starts at the top-level window, because the chat pane lies beside the view's
        // drawing area and not inside it.
        result.pane = TextViewText(host.TopLevel(*this));
        *m_shot = result;
        // A frame still on its way shows partly: wait for the one matching the surface, and
        // for the chat pane, which follows the first frame.
        return result.mismatches == 0 && !result.pane.empty();
    }

    TableShot* m_shot;
    std::chrono::steady_clock::time_point m_deadline;
};

class TableApp : public CGameFrameApp {
public:
    // The dialog writes through this pointer; the app keeps the shot, which can then be read after
    // the dialog is gone.
    CGameFrameDlg* CreateGameFrameDlg() override { return new TableDialog(&shot); }
    TableShot shot;
};

TEST(GameFrameRunnerTest, TheRunnersTableIsOnTheScreen) {
    if (!platform::GtkHost::InitDisplay(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1);
    TableApp app;
    char arg0[] = "morvelt";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(platform::RunGameFrameApp(app, 1, argv), 0);
    ASSERT_TRUE(app.shot.taken) << "the table view never reached the screen";
    // Lower bounds on the size keep a tiny view from passing with zero mismatches.
    EXPECT_GT(app.shot.viewSize.cx, 400);
    EXPECT_GT(app.shot.viewSize.cy, 300);
    EXPECT_EQ(app.shot.mismatches, 0);
    // The felt, not a black window: almost nothing of the table is pure black.
    EXPECT_LT(app.shot.black, app.shot.pixels / 20);
    // One line, although it was inserted before the pane existed: it is neither lost nor shown
    // twice.
    EXPECT_EQ(app.shot.pane, "欢迎\n");
}

// Ctrl+O typed on the table's window (real key events through the X server) reaches the
// dialog's options command.
class OptionsKeyDialog : public CGameFrameDlg {
public:
    explicit OptionsKeyDialog(int* options) : CGameFrameDlg(&view), m_options(options) {}
    bool InitGameFrame() override {
        SetTimer(kPoll, 50);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        return true;
    }
    bool CanLeaveWithoutFlee() override { return true; }
    void OnGameOption() override {
        // Counting before the close is posted records the command, and the close ends the run
        // without waiting for the deadline.
        ++*m_options;
        PostMessage(WM_CLOSE);
    }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_TIMER && wParam == kPoll) {
            // Tries on every tick until the window is ready, then types just once, so that a count
            // above one would point to the handling of the key.
            if (!m_typed)
                m_typed = TypeCtrlO();
            if (std::chrono::steady_clock::now() > m_deadline) {
                KillTimer(kPoll);
                PostMessage(WM_CLOSE);
            }
            return 0;
        }
        return CGameFrameDlg::WindowProc(msg, wParam, lParam);
    }
    CGameFrameView view;

private:
    static constexpr UINT kPoll = 78;

    bool TypeCtrlO() {
        auto& host = static_cast<platform::GtkHost&>(platform::Host::Current());
        GtkWidget* window = host.TopLevel(*this);
        // X refuses the input focus to a window that is not viewable, so an unmapped one has to
        // wait for the next tick.
        if (window == nullptr || !gtk_widget_get_mapped(window))
            return false;
        Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
        // Fake keys go to whichever window has the focus, and a bare X server has no window
        // manager to give it to the table.
        XSetInputFocus(x, GDK_WINDOW_XID(gtk_widget_get_window(window)), RevertToParent,
                       CurrentTime);
        // Key codes depend on the server's keyboard map, so they are looked up from the symbols.
        const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
        const KeyCode o = XKeysymToKeycode(x, XK_o);
        // Control goes down before O and up after it, so it is held for the whole stroke. Left
        // pressed, it would stay down on the server after the test.
        XTestFakeKeyEvent(x, control, True, CurrentTime);
        XTestFakeKeyEvent(x, o, True, CurrentTime);
        XTestFakeKeyEvent(x, o, False, CurrentTime);
        XTestFakeKeyEvent(x, control, False, CurrentTime);
        // Xlib buffers requests; the flush sends them now.
        XFlush(x);
        return true;
    }

    int* m_options;
    bool m_typed = false;
    std::chrono::steady_clock::time_point m_deadline;
};

class OptionsKeyApp : public CGameFrameApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return new OptionsKeyDialog(&options); }
    int options = 0;
};

TEST(GameFrameRunnerTest, CtrlOOpensTheOptions) {
    if (!platform::GtkHost::InitDisplay(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    OptionsKeyApp app;
    char arg0[] = "morvelt";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(platform::RunGameFrameApp(app, 1, argv), 0);
    // Zero would mean the deadline closed the table without the command arriving; two, that one
    // stroke was handled twice.
    EXPECT_EQ(app.options, 1);
}

}  // namespace
