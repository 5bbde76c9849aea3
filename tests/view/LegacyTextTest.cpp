#include "view/LegacyText.h"

#include <gtest/gtest.h>

TEST(LegacyTextTest, ChineseCountsTwoAndCutsNeverSplitACharacter) {
    EXPECT_EQ(LegacyTextWidth("abc"), 3);
    EXPECT_EQ(LegacyTextWidth("张三a"), 5);
    EXPECT_EQ(LegacyTextWidth(""), 0);
    EXPECT_EQ(LegacyTextWidth("\xE5"), 1);  // a cut-off character

    struct Case {
        const char* text;
        int limit, keep;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdefghijkl", 12, 10, "abcdefghijkl"},    // 12 bytes: whole
        {"abcdefghijklm", 12, 10, "abcdefghij.."},   // 13 bytes: 10 and ".."
        {"一二三四五六", 12, 10, "一二三四五六"},    // width 12: whole
        {"一二三四五六七", 12, 10, "一二三四五.."},  // width 14: five characters
        {"a一二三四五六", 12, 10, "a一二三四.."},    // 9 wide: the sixth would make 11
        {"abc", 1, -1, ".."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegacyShorten(c.text, c.limit, c.keep), c.expected) << c.text;
}
