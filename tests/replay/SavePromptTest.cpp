// The save prompt's count-down and placement, without a window.

#include "replay/SavePrompt.h"

#include <gtest/gtest.h>

namespace {

TEST(SavePromptTest, TheTickThatShowsOneCancelsFourteenSecondsAfterTheFirst) {
    replay::PromptCountDown countDown;
    countDown.Restart();
    const replay::PromptCountDown::Tick shown = countDown.Next();  // the tick at show time
    EXPECT_EQ(shown.text, "不保存(15)");
    EXPECT_FALSE(shown.expired);
    int seconds = 0;
    replay::PromptCountDown::Tick tick;
    do {
        tick = countDown.Next();
        ++seconds;
    } while (!tick.expired);
    EXPECT_EQ(tick.text, "不保存(1)");
    EXPECT_EQ(seconds, 14);

    countDown.Restart();  // shown again: from 15
    EXPECT_EQ(countDown.Next().text, "不保存(15)");
}

TEST(SavePromptTest, AStoredPlaceIsKeptWhileTheCentreIsOnTheScreen) {
    const CRect centred(300, 200, 640, 436);  // 340 x 236, centred over its parent
    const CSize screen(1024, 768);
    struct Case {
        int x, y;
        CPoint at;
    };
    const Case cases[] = {
        {-1, -1, {300, 30}},     // nothing stored
        {50, -1, {300, 30}},     // half stored
        {0, 0, {0, 0}},          // the corner
        {100, 120, {100, 120}},  // where the player left it
        {854, 650, {854, 650}},  // the centre exactly on the right and bottom edges
        {855, 100, {300, 30}},   // the centre off to the right
        {100, 651, {300, 30}},   // the centre below the screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replay::PromptPosition(c.x, c.y, centred, screen), c.at) << c.x << "," << c.y;
    }
}

}  // namespace
