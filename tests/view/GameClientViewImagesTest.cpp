// The table's pictures are decoded when first drawn: the end panels' not until a panel is shown.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/PictureCache.h"
#include "view/TableScene.h"
#include "view/ViewHarness.h"

namespace {

// A panel's file as the view names it: its folder in the resource folder, a backslash, the file.
std::string PanelFile(const char* folder, const char* file) {
    return CGameClientView::GetResourcePath(folder) + "\\" + file;
}

// What a recomposition drew, one line per operation.
std::vector<std::string> Described(const std::vector<platform::DrawOp>& ops) {
    std::vector<std::string> out;
    for (const platform::DrawOp& op : ops) {
        std::ostringstream line;
        line << static_cast<int>(op.kind) << ' ' << op.target << ' ' << op.picture << ' '
             << op.src.left << ',' << op.src.top << ',' << op.src.right << ',' << op.src.bottom
             << ' ' << op.dst.left << ',' << op.dst.top << ',' << op.dst.right << ','
             << op.dst.bottom << ' ' << op.text << ' ' << op.drawn;
        out.push_back(line.str());
    }
    return out;
}

TEST(GameClientViewImagesTest, EndPanelPicturesAreDecodedWhenThePanelIsFirstShown) {
    platform::PictureCache& cache = platform::PictureCache::Process();
    cache.Clear();
    const std::pair<const char*, const char*> hidden[] = {
        {"EndDlg", "back.png"},      {"EndDlg", "win.png"},
        {"EndDlg", "num.png"},       {"EndDlg", "GoOn.png"},
        {"EndDlg", "PelmoBack.png"}, {"EndDlg", "back1.png"},
        {"HistoryDlg", "BG.png"},    {"ScoreInfo_TV", "title.png"},
        {"MatchEnd", "BG.png"},      {"OstrelMatchEnd", "BG.png"},
        {"FalmoEndDlg", "back.png"}, {"FalmoEndDlg", "continue.png"},
    };
    std::vector<std::string> shownFirst;
    {
        ViewHarness h(MORVELT_RESOURCE_DIR);
        ASSERT_GT(h.view->m_EndInfo.GetRect().Width(), 0) << "sized from the header";
        h.Record();  // the first frame
        EXPECT_TRUE(cache.IsDecoded(CGameClientView::GetResourcePath("image\\block.png")));
        for (const auto& [folder, file] : hidden)
            EXPECT_FALSE(cache.IsDecoded(PanelFile(folder, file))) << folder << '/' << file;

        tablescene::EndPanel(*h.view);
        shownFirst = Described(h.Record());
        EXPECT_TRUE(cache.IsDecoded(PanelFile("EndDlg", "back.png")));
        EXPECT_TRUE(cache.IsDecoded(PanelFile("EndDlg", "win.png")));
        EXPECT_FALSE(cache.IsDecoded(PanelFile("HistoryDlg", "BG.png")));
    }
    // The same panel in a table whose panel pictures were decoded before it was laid out.
    ViewHarness h(MORVELT_RESOURCE_DIR);
    ASSERT_TRUE(cache.IsDecoded(PanelFile("EndDlg", "back.png")));
    h.Record();
    tablescene::EndPanel(*h.view);
    const std::vector<std::string> decodedBefore = Described(h.Record());
    ASSERT_FALSE(decodedBefore.empty());
    EXPECT_EQ(shownFirst, decodedBefore);
}

// Laid out but not drawn yet, the table decodes the first frame's pictures (background and
// the buttons shown) on a thread of its own; the end panels' stay undecoded.
TEST(GameClientViewImagesTest, TheFirstFramesPicturesAreDecodedAheadOfIt) {
    platform::PictureCache& cache = platform::PictureCache::Process();
    cache.Clear();
    ViewHarness h(MORVELT_RESOURCE_DIR);
    const std::string ahead[] = {
        CGameClientView::GetResourcePath("image\\block.png"),
        CGameClientView::GetResourcePath("image\\corner4.png"),
        CGameClientView::GetResourcePath("button\\BT_Bomb.png"),
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto decoded = [&] {
        for (const std::string& file : ahead)
            if (!cache.IsDecoded(file))
                return false;
        return true;
    };
    while (!decoded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(decoded());
    EXPECT_FALSE(cache.IsDecoded(PanelFile("EndDlg", "back.png")));
}

}  // namespace
