// The chat pane beside the table in the desktop host (run under xvfb-run).

#include "platform/gtk/ChatPane.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "platform/frame/GameFrameView.h"

namespace {

using namespace platform;

class PaneDialog : public CGameFrameDlg {
public:
    // The view is constructed after the base class, so the base receives just its address here and
    // must not use the object yet.
    PaneDialog() : CGameFrameDlg(&view) {}
    CGameFrameView view;
};

TEST(ChatPaneTest, ShowsTheFramesChatBesideTheNarrowedView) {
    if (!GtkHost::InitDisplay(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    GtkHost host;
    PaneDialog dialog;
    GameFrame frame(nullptr, std::nullopt);
    frame.Bind(&dialog);
    ASSERT_TRUE(dialog.CreateFrameWindow("Morvelt", CRect(0, 0, 800, 600)));
    dialog.ShowWindow(SW_SHOWNORMAL);
    // Inserted before the pane exists: the pane has to take over the frame's earlier lines.
    dialog.InsertSystemString("欢迎");

    {
        // The pane's 200 pixels come off the 800 wide client area, leaving the view 600.
        GtkChatPane pane(host, dialog, frame, 200);
        dialog.InsertGeneralString("本局打 2", 0xBB, true);
        dialog.InsertSystemString("bad \xE5\xBC name");  // not UTF-8: shown, not dropped
        // GTK lays out and draws from its loop, so the sizes below need some turns first.
        for (int i = 0; i < 20; ++i) {
            host.Iterate();
        }
        EXPECT_EQ(pane.Text(), "欢迎\n本局打 2\nbad \uFFFD\uFFFD name\n");
        EXPECT_EQ(dialog.view.GetClientRect().Width(), 600);
        EXPECT_EQ(dialog.GetSidePaneRect(), CRect(600, 0, 800, 600));
        EXPECT_EQ(gtk_widget_get_parent(pane.Widget()), host.Container(dialog));
        GtkTextTagTable* tags = gtk_text_buffer_get_tag_table(
            gtk_text_view_get_buffer(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(pane.Widget())))));
        // The colour 0xBB becomes a tag named by its six hex digits.
        EXPECT_NE(gtk_text_tag_table_lookup(tags, "c0000bb"), nullptr);
    }
    dialog.InsertSystemString("after");  // the pane is gone: no listener left behind
    // Three earlier lines and this one: the frame keeps its chat without the pane.
    EXPECT_EQ(frame.Chat().size(), 4u);
    dialog.DestroyWindow();
}

}  // namespace
