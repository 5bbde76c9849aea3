/*
 * Checks how program arguments become the single command line that the game parses, and how values
 * are read back from it. CommandLine quotes or drops arguments while it builds the line, and Value
 * looks up a key only at the start of an argument. The free functions ParseGameAttribute and
 * ParseDecimal32 turn text into numbers, with different rules for trailing characters and
 * overflow.
 */
#include "platform/frame/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using platform::CommandLine;

TEST(CommandLineTest, RebuildsTheLineTheGameParses) {
    struct Case {
        std::vector<std::string> args;
        const char* arguments;
    };
    // Values after replay= are put in quotes even without a space, and quotes already around the
    // value are not doubled. The /Key:value arguments here stay bare. An argument without a key is
    // quoted as a whole when it holds a space.
    const Case cases[] = {
        {{}, ""},
        {{"/Attribute:512"}, "/Attribute:512"},
        {{"replay=/path/a.rep"}, "replay=\"/path/a.rep\""},
        {{"replay=/path/with space/a.rep"}, "replay=\"/path/with space/a.rep\""},
        {{"replay=\"/already quoted/a.rep\""}, "replay=\"/already quoted/a.rep\""},
        {{"/Attribute:4", "replay=/p q/a.rep", "/UserID:7"},
         "/Attribute:4 replay=\"/p q/a.rep\" /UserID:7"},
        {{"two words"}, "\"two words\""},
        // Quotes the line cannot carry: the argument is left out, the others stay.
        {{"say \"hi\" there", "/UserID:7"}, "/UserID:7"},
        {{"replay=/home/u/a\"b.rep"}, ""},
        {{"replay=\"/a\"b.rep\""}, ""},
        {{"a\"b"}, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line("/opt/morvelt/bin/morvelt", c.args);
        EXPECT_EQ(line.Arguments(), c.arguments);
        // With no arguments left, the full line is the program path alone, with no trailing space.
        const std::string full = line.Arguments().empty()
                                     ? std::string("/opt/morvelt/bin/morvelt")
                                     : "/opt/morvelt/bin/morvelt " + line.Arguments();
        EXPECT_EQ(line.FullLine(), full);
    }
    const CommandLine refused("/bin/morvelt", {"replay=/home/u/a\"b.rep"});
    // A dropped argument is not lost silently: it is kept in the refused list with its text, while
    // Value acts as if it had not been given.
    ASSERT_EQ(refused.Refused().size(), 1u);
    EXPECT_NE(refused.Refused()[0].find("/home/u/a\"b.rep"), std::string::npos);
    EXPECT_EQ(refused.Value("replay="), std::nullopt);
}

TEST(CommandLineTest, FromMainSkipsTheProgramName) {
    const char* argv[] = {"morvelt", "replay=/tmp/x y.rep", nullptr};
    // The path passed in replaces argv[0], so only one of the two entries becomes an argument.
    const CommandLine line = CommandLine::FromMain(2, argv, "/bin/morvelt");
    EXPECT_EQ(line.ExePath(), "/bin/morvelt");
    EXPECT_EQ(line.FullLine(), "/bin/morvelt replay=\"/tmp/x y.rep\"");
}

TEST(CommandLineTest, KeyValues) {
    const CommandLine line("/bin/morvelt", {"/Server:127.0.0.1:7000", "/UserID:42", "/Empty:"});
    // The value runs to the end of the argument, so the second colon belongs to it.
    EXPECT_EQ(line.Value("/Server:"), "127.0.0.1:7000");
    EXPECT_EQ(line.Value("/UserID:"), "42");
    // A key with nothing behind it gives an empty text, which differs from the nullopt of a
    // missing key.
    EXPECT_EQ(line.Value("/Empty:"), "");
    EXPECT_EQ(line.Value("/Missing:"), std::nullopt);

    // A key inside another argument's value is no key.
    const CommandLine forged("/bin/morvelt", {"replay=/home/u/Server:10.9.8.7:7000 a.rep",
                                              "x/UserID:9", "name=/UserID:8"});
    EXPECT_EQ(forged.Value("/Server:"), std::nullopt);
    EXPECT_EQ(forged.Value("Server:"), std::nullopt);
    EXPECT_EQ(forged.Value("/UserID:"), std::nullopt);
    EXPECT_EQ(forged.Value("replay="), "/home/u/Server:10.9.8.7:7000 a.rep");
}

TEST(CommandLineTest, GameAttribute) {
    struct Case {
        const char* line;
        WORD value;
    };
    // Digits are read up to the first other character, so 12x gives 12 and x12 gives 0. The result
    // must fit 16 bits: 65535 passes, while 65536 gives 0 instead of wrapping round.
    const Case cases[] = {
        {"/Attribute:512", 512},
        {"replay=\"a\" /Attribute:631 /UserID:5", 631},
        {"/Attribute:", 0},
        {"/Attribute:x12", 0},
        {"/Attribute:12x", 12},
        {"/Attribute:65535", 65535},
        {"/Attribute:65536", 0},
        {"/Attribute:99999999999999999999", 0},
        // Only at the start of an argument, never inside a quoted value.
        {"replay=\"/x /Attribute:77.rep\"", 0},
        {"replay=\"/x/Attribute:77.rep\"", 0},
        {"x/Attribute:77", 0},
        {"replay=\"/x /Attribute:77.rep\" /Attribute:5", 5},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ParseGameAttribute(c.line, "/Attribute:"), c.value) << c.line;
    }
}

// Here the whole text must be digits: 12a is refused, where the attribute parser would read 12.
// The largest value is 2^32 - 1.
TEST(CommandLineTest, Decimal32) {
    EXPECT_EQ(platform::ParseDecimal32("4294967295"), 4294967295u);
    EXPECT_EQ(platform::ParseDecimal32("4294967296"), std::nullopt);
    EXPECT_EQ(platform::ParseDecimal32("12a"), std::nullopt);
    EXPECT_EQ(platform::ParseDecimal32(""), std::nullopt);
}

}  // namespace
