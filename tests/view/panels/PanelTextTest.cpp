/*
 * Checks the number-to-text helpers against fixed tables of inputs and expected results, with no
 * panel or drawing involved.
 */
#include "view/panels/PanelText.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelText, NumberForms) {
    EXPECT_EQ(FormatScore(-9000000000LL), "-9000000000");
    EXPECT_EQ(FormatScore(12), "12");
    EXPECT_EQ(FormatScoreCell(0), "0");
    EXPECT_EQ(FormatScoreCell(5), "+5");
    EXPECT_EQ(FormatScoreCell(-5), "-5");
    EXPECT_EQ(FormatBeans(-20), "-20豆");

    // From 100000 in size a total is cut to whole 万, toward zero: -129999 / 10000 gives -12万,
    // while -99999 stays in full.
    const std::pair<LONGLONG, const char*> totals[] = {
        {99999, "99999"}, {100000, "10万"},   {-100000, "-10万"}, {-99999, "-99999"},
        {123456, "12万"}, {-129999, "-12万"}, {0, "0"},           {50000000000LL, "5000000万"},
    };
    for (const auto& [value, text] : totals)
        EXPECT_EQ(FormatScoreTotal(value), text) << value;
}

TEST(PanelText, CountTimes) {
    // The result is the largest exponent whose power of base still fits: 7 with base 2 gives 2,
    // since 4 <= 7 < 8. Bases 0 and 1 give 0.
    const struct {
        WORD value;
        BYTE base;
        WORD times;
    } cases[] = {{8, 2, 3}, {9, 3, 2}, {7, 2, 2}, {1, 8, 0}, {5, 1, 0}, {5, 0, 0}, {65535, 2, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(CountTimes(c.value, c.base), c.times) << c.value << " " << int(c.base);
}

}  // namespace
