#pragma once
// The chat pane of the desktop host: a read-only text view at the right of the table window,
// showing the frame's chat lines (system lines and the game's coloured lines) as they come.

#include <string>

#include "platform/frame/GameFrame.h"
#include "platform/frame/GameFrameDlg.h"
#include "platform/gtk/GtkHost.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkTextBuffer GtkTextBuffer;

namespace platform {

class GtkChatPane {
public:
    static constexpr int kDefaultWidth = 240;

    // Places the pane in the dialog's window (which must exist), narrows the view to make room,
    // and shows the lines the frame already has and every later one.
    GtkChatPane(GtkHost& host, CGameFrameDlg& dialog, GameFrame& frame, int width = kDefaultWidth);
    ~GtkChatPane();
    GtkChatPane(const GtkChatPane&) = delete;
    GtkChatPane& operator=(const GtkChatPane&) = delete;

    void Append(const ChatLine& line);
    // The pane's whole text, for tests.
    std::string Text() const;
    GtkWidget* Widget() const { return m_scroller; }
    // Moves the pane to the dialog's side strip (after a resize).
    void Place();

private:
    CGameFrameDlg& m_dialog;
    GameFrame& m_frame;
    GtkWidget* m_container = nullptr;
    GtkWidget* m_scroller = nullptr;
    GtkWidget* m_text = nullptr;
    GtkTextBuffer* m_buffer = nullptr;
    unsigned long m_allocateHandler = 0;
    CRect m_placed;
};

}  // namespace platform
