#include "platform/system/TextCut.h"

#include <gtest/gtest.h>

using platform::CutAtCharBoundary;

TEST(TextCutTest, NeverSplitsACharacter) {
    const struct {
        const char* text;
        std::size_t max;
        const char* cut;
    } cases[] = {
        {"alice", 3, "ali"},
        {"alice", 10, "alice"},
        {"张三丰", 7, "张三"},  // three bytes each: the third would be split
        {"张三丰", 9, "张三丰"},
        {"a张", 3, "a"},
        {"\xC4\xE3\xBA\xC3", 3, "\xC4\xE3\xBA"},  // not UTF-8: byte by byte
        {"ab\xE5\xBC", 3, "ab\xE5"},              // a cut-off sequence counts bytewise
        {"", 5, ""},
        {"x", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutAtCharBoundary(c.text, c.max), c.cut) << c.text;
}
