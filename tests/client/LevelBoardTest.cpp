/*
 * Checks the level board's arithmetic and texts: which level is being played, how the board looks
 * from a given chair, and the lines for the level rule and for tributes. Each case passes plain
 * values in and compares the result, with no state shared between tests.
 */
#include "client/LevelBoard.h"

#include <gtest/gtest.h>

#include "client/TributeLines.h"

namespace {

tagLevelInfo Board(DWORD team0, DWORD team1, DWORD banker) {
    tagLevelInfo info;
    info.dwTeamLevel = {team0, team1};
    info.dwBankerTeam = banker;
    return info;
}

TEST(LevelBoard, PlayedLevelIsTheBankerTeamsWithTheAceAsOne) {
    EXPECT_EQ(PlayedLevel(Board(5, 9, 0)), 5);
    EXPECT_EQ(PlayedLevel(Board(5, 9, 1)), 9);
    EXPECT_EQ(PlayedLevel(Board(5, 9, 7)), 9) << "any banker but 0 plays team 1";
    EXPECT_EQ(PlayedLevel(Board(14, 9, 0)), 1);
    // A level whose low 16 bits are zero also gives 1, not 0.
    EXPECT_EQ(PlayedLevel(Board(0x10000, 9, 0)), 1);
}

TEST(LevelBoard, AnOddChairSeesItsOwnTeamFirst) {
    const tagLevelInfo odd = LocalLevelInfo(Board(5, 9, 0), 1);
    EXPECT_EQ(odd.dwTeamLevel[0], 9u);
    EXPECT_EQ(odd.dwTeamLevel[1], 5u);
    // The banker flips along with the levels, so the same team still plays: level 5 is now at
    // index 1. A banker other than 0 or 1 is left as it is.
    EXPECT_EQ(odd.dwBankerTeam, 1u);
    EXPECT_EQ(LocalLevelInfo(Board(5, 9, 1), 3).dwBankerTeam, 0u);
    EXPECT_EQ(LocalLevelInfo(Board(5, 9, 2), 3).dwBankerTeam, 2u);
    EXPECT_EQ(LocalLevelInfo(Board(5, 9, 0), 2), Board(5, 9, 0));
}

TEST(LevelBoard, RuleLine) {
    tagLevelRule rule;
    rule.dwStartLevel = 2;
    rule.dwEndLevel = 14;
    // The rule starts out disabled, so setting the levels alone gives no line.
    EXPECT_FALSE(LevelRuleLine(rule, true));
    rule.bEnabled = 2;
    EXPECT_FALSE(LevelRuleLine(rule, true)) << "only 1 turns the line on";
    rule.bEnabled = 1;
    EXPECT_EQ(LevelRuleLine(rule, true),
              "在本房间内游戏必须从 2 打过 A, 中途如强行退出游戏, 则作逃跑处理!");
    EXPECT_EQ(LevelRuleLine(rule, false),
              "在本房间内游戏必须打过A, 中途如强行退出游戏, 则作逃跑处理!");
}

TEST(TributeLines, NamesByNumberAtMatchTablesAndCutsAtACharacter) {
    const TributeParty payer{0, "阿明", "ming"};
    const TributeParty receiver{3, "小红", "hong"};
    EXPECT_EQ(FormatTributeLine(true, false, payer, receiver, "红桃K"),
              "[1号玩家] 进贡给 [4号玩家] 一张红桃K");
    // The giver comes first, so a returned card swaps the two parties.
    EXPECT_EQ(FormatTributeLine(false, true, receiver, payer, "方块3"),
              "小红[hong] 还贡给 阿明[ming] 一张方块3");

    // 20 bytes come before the receiver's nickname of 40 three-byte characters: the cut falls
    // among them, after the 35th.
    const TributeParty shortName{1, "n", "名字"};
    std::string nickname;
    for (int i = 0; i < 40; ++i)
        nickname += "长";
    const TributeParty longName{2, nickname, "x"};
    const std::string full = "n[名字] 进贡给 " + longName.nickname + "[x] 一张大王";
    const std::string line = FormatTributeLine(false, false, shortName, longName, "大王");
    // That is 125 bytes; a 36th character would make 128. The assertion also guards the index into
    // full below.
    ASSERT_EQ(line.size(), 20u + 3 * 35);
    EXPECT_EQ(line, full.substr(0, line.size()));
    // UTF-8 continuation bytes have 10 as their top bits, so the first byte dropped must start a
    // character.
    EXPECT_NE(static_cast<unsigned char>(full[line.size()]) & 0xC0, 0x80u)
        << "the cut falls between two characters";
}

}  // namespace
