/*
 * Loads the pictures common to panels with score rows and picks a row's icon and colour from its
 * score, the icon also from the fled flag.
 */
#include "view/panels/ScoreRowsPanel.h"

#include "view/panels/PanelDraw.h"

void view::ScoreRowsPanel::LoadRowImages(const std::string& folder,
                                         const char* back,
                                         const char* goOn,
                                         const char* quit) {
    LoadPicture(m_imgBack, folder, back);
    LoadPicture(m_imgWin, folder, "win.png");
    LoadPicture(m_imgLost, folder, "lost.png");
    LoadPicture(m_imgRun, folder, "run.png");
    LoadPicture(m_imgNum, folder, "num.png");
    LoadButton(m_btGoOn, folder, goOn);
    LoadButton(m_btQuit, folder, quit);
    // Must follow the loading of the background, whose width and height become the panel's.
    SizeTo(m_imgBack);
}

// With m_bRunIcon set, a score of 0 gets the win icon and -5 the run icon; without it both get the
// lost icon.
const CSkinImage& view::ScoreRowsPanel::ResultIcon(LONGLONG score) const {
    if (score > 0)
        return m_imgWin;
    if (!m_bRunIcon)
        return m_imgLost;
    return score < 0 ? m_imgRun : m_imgWin;
}

platform::Color view::ScoreRowsPanel::ScoreColor(LONGLONG score) {
    return score > 0 ? panel::kYellow : panel::kWhite;
}
