/*
 * Follows a logged line to where it ends up: the innermost live LogCapture if there is one,
 * otherwise the file named by SetLogFile. Captures work by scope, so the nested blocks in the
 * tests decide which sink is active at each call.
 */
#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, CapturesNestAndTheOuterSinkComesBack) {
    const platform::LogCapture outer;
    platform::Log("one");
    {
        const platform::LogCapture inner;
        platform::Log("two");
        EXPECT_EQ(inner.Lines(), std::vector<std::string>{"two"});
    }
    platform::Log("three");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"one", "three"}));
}

TEST(LogTest, TheLogFileGetsEachLineAndACaptureKeepsLinesOutOfIt) {
    const TempFolder dir;
    const std::filesystem::path path = dir / "log.txt";
    platform::SetLogFile(path);
    platform::Log("first");
    // "first" disappears with the removed file, so the final content starts at "second".
    std::filesystem::remove(path);  // opened for each line: a removed file starts again
    platform::Log("second");
    {
        const platform::LogCapture capture;
        platform::Log("captured");
    }
    platform::Log("third");
    // An empty path switches the file off, which is why "after" is not in it.
    platform::SetLogFile({});
    platform::Log("after");
    EXPECT_EQ(ReadAll(path), "second\nthird\n");
}

TEST(LogTest, LinesFromTwoThreadsAreAllKept) {
    const platform::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                platform::Log("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // Both writers must be finished before the lines are counted and walked.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(capture.Lines().size(), 1000u);
    // rfind with position 0 is a prefix test; a line whose start was mixed up with another would
    // fail it.
    for (const std::string& line : capture.Lines())
        EXPECT_EQ(line.rfind("worker ", 0), 0u) << line;
}

}  // namespace
