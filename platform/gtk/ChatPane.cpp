/*
 * Shows a game frame's chat lines in a read-only GTK text view, placed in the side strip of the
 * table's window. Construction reserves the strip, puts the scroller there, copies the history and
 * then listens for later lines, so both ways in go through Append. The container's size-allocate
 * signal calls Place, which follows the strip when the window changes. The listener and the signal
 * handler hold a bare pointer to the pane, so the destructor detaches them before it lets the
 * widgets go.
 */
#include "platform/gtk/ChatPane.h"

#include <gtk/gtk.h>

#include <cstdio>

namespace platform {

namespace {

// A text tag for a COLORREF (0x00BBGGRR), made once per colour.
GtkTextTag* ColorTag(GtkTextBuffer* buffer, COLORREF color) {
    char name[16];
    // The top byte is masked off, so colours that differ only there share a tag. COLORREF keeps
    // red lowest: 0x000000FF gives the name c0000ff and the foreground #ff0000.
    std::snprintf(name, sizeof(name), "c%06x", static_cast<unsigned>(color & 0xFFFFFF));
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    if (GtkTextTag* tag = gtk_text_tag_table_lookup(table, name)) {
        return tag;
    }
    char rgb[8];
    std::snprintf(rgb, sizeof(rgb), "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return gtk_text_buffer_create_tag(buffer, name, "foreground", rgb, nullptr);
}

void OnContainerAllocated(GtkWidget*, GdkRectangle*, gpointer pane) {
    static_cast<GtkChatPane*>(pane)->Place();
}

}  // namespace

GtkChatPane::GtkChatPane(GtkHost& host, CGameFrameDlg& dialog, GameFrame& frame, int width)
    : m_dialog(dialog), m_frame(frame) {
    m_container = host.Container(dialog);
    m_text = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(m_text), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(m_text), FALSE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(m_text), GTK_WRAP_WORD_CHAR);
    m_buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(m_text));
    m_scroller = gtk_scrolled_window_new(nullptr, nullptr);
    // Sinks the floating reference: the pane owns the scroller itself, so it outlives its removal
    // from the container, and the destructor's unref is the matching one.
    g_object_ref_sink(m_scroller);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(m_scroller), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(m_scroller), m_text);

    dialog.SetSidePaneWidth(width);
    if (m_container != nullptr) {
        const CRect side = dialog.GetSidePaneRect();
        gtk_fixed_put(GTK_FIXED(m_container), m_scroller, side.left, side.top);
        m_allocateHandler =
            g_signal_connect(m_container, "size-allocate", G_CALLBACK(OnContainerAllocated), this);
        Place();
        gtk_widget_show_all(m_scroller);
    }
    // The history goes in before the listener is set, so old lines stay ahead of new ones.
    for (const ChatLine& line : frame.Chat()) {
        Append(line);
    }
    frame.SetChatListener([this](const ChatLine& line) { Append(line); });
}

GtkChatPane::~GtkChatPane() {
    m_frame.SetChatListener({});
    if (m_container != nullptr && m_allocateHandler != 0 && GTK_IS_WIDGET(m_container)) {
        g_signal_handler_disconnect(m_container, m_allocateHandler);
    }
    if (GtkWidget* parent = gtk_widget_get_parent(m_scroller)) {
        gtk_container_remove(GTK_CONTAINER(parent), m_scroller);
    }
    g_object_unref(m_scroller);
}

void GtkChatPane::Place() {
    if (m_container == nullptr) {
        return;
    }
    const CRect side = m_dialog.GetSidePaneRect();
    // Setting the size request below queues another allocation, which calls this again; the
    // unchanged strip ends the round here.
    if (side == m_placed) {
        return;
    }
    m_placed = side;
    gtk_fixed_move(GTK_FIXED(m_container), m_scroller, side.left, side.top);
    gtk_widget_set_size_request(m_scroller, side.Width(), side.Height());
}

void GtkChatPane::Append(const ChatLine& line) {
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(m_buffer, &end);
    // GTK refuses text that is not UTF-8 and drops the whole line: a server's text or a user's
    // name could be anything, so broken bytes become replacement characters instead.
    std::string text = line.text;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        text = valid;
        g_free(valid);
    }
    // Without newLine the next append goes on in the same line.
    if (line.newLine) {
        text += '\n';
    }
    if (line.kind == ChatLine::Kind::General) {
        gtk_text_buffer_insert_with_tags(m_buffer, &end, text.c_str(), -1,
                                         ColorTag(m_buffer, line.color), nullptr);
    } else {
        gtk_text_buffer_insert(m_buffer, &end, text.c_str(), -1);
    }
    // The pane keeps as many lines as the frame's history, the oldest going first.
    const int extra =
        gtk_text_buffer_get_line_count(m_buffer) - 1 - static_cast<int>(GameFrame::kMaxChatLines);
    // The line count includes the one after the last newline, hence the -1 above: with the limit
    // at N, N + 1 finished lines count as N + 2, extra is 1 and the first line is deleted.
    if (extra > 0) {
        GtkTextIter start, cut;
        gtk_text_buffer_get_start_iter(m_buffer, &start);
        gtk_text_buffer_get_iter_at_line(m_buffer, &cut, extra);
        gtk_text_buffer_delete(m_buffer, &start, &cut);
    }
    // Deleting text makes older iterators invalid, so the end is fetched again.
    gtk_text_buffer_get_end_iter(m_buffer, &end);
    GtkTextMark* mark = gtk_text_buffer_get_insert(m_buffer);
    gtk_text_buffer_place_cursor(m_buffer, &end);
    gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(m_text), mark);
}

std::string GtkChatPane::Text() const {
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(m_buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(m_buffer, &start, &end, FALSE);
    std::string out = text != nullptr ? text : "";
    g_free(text);
    return out;
}

}  // namespace platform
