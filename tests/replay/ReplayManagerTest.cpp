/*
 * Drives a replay manager through creating documents and saving them to disk, with the clock and
 * time zone fixed so that file names can be predicted. Tests add documents with NewReplay, call
 * SaveAll, then read the files back through PlayerIn to learn which document landed in which file.
 * The fixture's m_now is the current time for the manager, and a test can move it between
 * documents.
 */
#include "replay/ReplayManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/system/Files.h"
#include "replay/ReplayClock.h"
#include "support/ScopedTimeZone.h"
#include "support/TempFolder.h"

namespace {

class ReplayManagerTest : public ::testing::Test {
protected:
    ScopedTimeZone m_zone{"UTC"};
    std::uint32_t m_now = 1237061109;  // 2009-03-14 20:05:09 UTC
    // The second lambda reads m_now on each call, so a later change to the member moves the clock.
    ScopedReplayClock m_clock{{[] { return DWORD{0}; }, [this] { return m_now; }}};
    TempFolder m_dir;
    // Each test gets a new manager, so documents do not carry over as they would in the shared
    // instance.
    CReplayManager m_manager;

    std::string Folder() const { return m_dir / "alice_2009-03-14_21_00_00_"; }
    std::string FileAt(const char* stamp) const { return Folder() + "/_" + stamp + ".rep"; }
};

// The "player" attribute of the replay file at path.
std::string PlayerIn(const std::string& path) {
    // A file that cannot be opened reads as empty text, so the result is "" just as when the
    // attribute is absent.
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find("player=\"");
    // 8 is the length of player=" including the quote; the count runs up to the closing quote.
    return at == std::string::npos ? "" : text.substr(at + 8, text.find('"', at + 8) - at - 8);
}

}  // namespace

TEST_F(ReplayManagerTest, TheProcessHasOneInstance) {
    EXPECT_EQ(CReplayManager::GetInstance(), CReplayManager::GetInstance());
}

TEST_F(ReplayManagerTest, NewReplayStartsAndKeepsEachDocument) {
    CReplayDocument* first = m_manager.NewReplay(7, "Morvelt", "alice", "");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_dwPlayerID, 7u);
    EXPECT_EQ(first->m_strPlayer, "alice");
    EXPECT_EQ(first->m_tmStart, m_now);
    CReplayDocument* second = m_manager.NewReplay(7, "Morvelt", "alice", "");
    ASSERT_EQ(m_manager.GetDocuments().size(), 2u);
    EXPECT_EQ(m_manager.GetDocuments()[0].get(), first);
    EXPECT_EQ(m_manager.GetDocuments()[1].get(), second);
}

TEST_F(ReplayManagerTest, AnEmptyListCreatesNothing) {
    EXPECT_TRUE(m_manager.SaveAll(Folder(), ""));
    EXPECT_FALSE(platform::FolderExists(Folder()));
}

TEST_F(ReplayManagerTest, DocumentsOfOneSecondKeepAFileEachWithCopyNumbers) {
    m_manager.NewReplay(1, "Morvelt", "first", "");
    m_manager.NewReplay(1, "Morvelt", "second", "");
    m_manager.NewReplay(1, "Morvelt", "third", "");
    ASSERT_TRUE(m_manager.SaveAll(Folder(), ""));
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_05_09")), "first");
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_05_09_2")), "second");
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_05_09_3")), "third");

    // Saved again, each document rewrites its own file.
    ASSERT_TRUE(m_manager.SaveAll(Folder(), ""));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Folder()))
        ++files;
    EXPECT_EQ(files, 3);
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_05_09_2")), "second");
}

TEST_F(ReplayManagerTest, ASecondSaveRewritesEveryFileAndAddsTheNewOnes) {
    m_manager.NewReplay(1, "Morvelt", "first", "");
    ASSERT_TRUE(m_manager.SaveAll(Folder(), ""));
    // The temporary stream closes at the end of the statement, so the bad content is on disk
    // before the next save.
    std::ofstream(FileAt("2009-03-14_20_05_09")) << "spoiled";

    // 61 seconds carry 20:05:09 over the minute to 20:06:10.
    m_now += 61;
    m_manager.NewReplay(1, "Morvelt", "third", "");
    ASSERT_TRUE(m_manager.SaveAll(Folder(), ""));
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_05_09")), "first");
    EXPECT_EQ(PlayerIn(FileAt("2009-03-14_20_06_10")), "third");
}

TEST_F(ReplayManagerTest, SaveAllReportsAFailure) {
    m_manager.NewReplay(1, "Morvelt", "first", "");
    // The parent "no" does not exist either.
    EXPECT_FALSE(m_manager.SaveAll(m_dir / "no/such", ""));
}
