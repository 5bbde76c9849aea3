/*
 * Pins the exact output of the helpers that build crash report text. A CrashText is laid over a
 * char array owned by the caller, the formatters append to it, and the tests compare View() with
 * the wanted string. When the array is full the text is cut and Cut() tells so. The helpers for
 * names, paths and sizes need no buffer and are compared directly.
 */
#include "platform/system/CrashText.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace platform {
namespace {

TEST(CrashTextTest, AppendsNumbersAndKeepsWhatFitsWhenFull) {
    char buffer[64];
    CrashText text(buffer);
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 does not
    // fit a long long before the minus applies. Its magnitude has no positive counterpart, so
    // plain negation before printing would overflow.
    text.AppendDecimal(-9223372036854775807LL - 1);
    text.Append('|');
    text.AppendDecimal(42, 5);
    text.Append('|');
    // A negative width adds no padding, so this gives a bare 7. The next call pads on the right to
    // three columns, which makes "77" and two spaces together.
    text.AppendDecimal(7, -3, true);
    text.AppendDecimal(7, 3, true);
    text.Append('|');
    text.AppendHex(0xAB, 4);
    text.Append('|');
    // The width is a minimum: 16 digits come out although 8 were asked for.
    text.AppendHex(0xFFFFFFFFFFFFFFFFULL, 8);
    EXPECT_EQ(text.View(), "-9223372036854775808|   42|77  |00ab|ffffffffffffffff");
    EXPECT_FALSE(text.Cut());

    // Six bytes hold five characters and the terminator that CStr() needs.
    char small[6];
    CrashText cut(small);
    cut.Append("abcdefgh");
    EXPECT_EQ(cut.View(), "abcde");
    EXPECT_EQ(std::string(cut.CStr()), "abcde");
    EXPECT_TRUE(cut.Cut());
    cut.AppendDecimal(12345);
    EXPECT_EQ(cut.View(), "abcde");
}

TEST(CrashTextTest, ExceptionNamesComeFromSignalsAndCodes) {
    struct Case {
        int signo;
        int code;
        bool overflow;
        const char* name;
    };
    // The overflow mark outranks the signal code for SIGSEGV: SEGV_ACCERR would otherwise be an
    // access violation. SIGFPE with code 0 has no name of its own, while SIGTRAP with code 0 is
    // still a breakpoint.
    const Case cases[] = {
        {SIGSEGV, SEGV_MAPERR, false, "an Access Violation"},
        {SIGSEGV, SEGV_ACCERR, true, "a Stack Overflow"},
        {SIGBUS, BUS_ADRALN, false, "a Datatype Misalignment"},
        {SIGBUS, BUS_ADRERR, false, "an In Page Error"},
        {SIGILL, ILL_PRVOPC, false, "a Privileged Instruction"},
        {SIGILL, ILL_ILLOPC, false, "an Illegal Instruction"},
        {SIGFPE, FPE_INTDIV, false, "an Integer Divide by Zero"},
        {SIGFPE, FPE_INTOVF, false, "an Integer Overflow"},
        {SIGFPE, FPE_FLTDIV, false, "a Float Divide by Zero"},
        {SIGFPE, FPE_FLTSUB, false, "a Array Bounds Exceeded"},
        {SIGFPE, 0, false, "an Unknown exception type"},
        {SIGTRAP, 0, false, "a Breakpoint"},
        {SIGABRT, SI_TKILL, false, "an Abort"},
        {SIGUSR1, 0, false, "an Unknown exception type"},
        // The overflow mark means nothing for other signals.
        {SIGBUS, BUS_ADRERR, true, "an In Page Error"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetExceptionName(ExceptionCodeFromSignal(c.signo, c.code, c.overflow)), c.name)
            << c.signo << "/" << c.code;
    }
    EXPECT_STREQ(GetExceptionName(EXCEPTION_CPP_TERMINATE), "a Microsoft C++ Exception");
    EXPECT_STREQ(GetExceptionName(0xC0000142), "a DLL Initialization Failed");
    EXPECT_STREQ(GetExceptionName(0x12345678), "an Unknown exception type");
}

TEST(CrashTextTest, FileAndBaseNames) {
    EXPECT_EQ(GetFilePart("/opt/morvelt/bin/morvelt"), "morvelt");
    EXPECT_EQ(GetFilePart("morvelt"), "morvelt");
    // A path that ends in a slash has an empty last part.
    EXPECT_EQ(GetFilePart("/opt/bin/"), "");
    EXPECT_EQ(ExecutableBaseName("/opt/bin/game"), "game");
    // Just the last extension goes, so a.b.exe gives a.b; in the next case the dot belongs to a
    // folder and must not cut the path there.
    EXPECT_EQ(ExecutableBaseName("/opt/bin/a.b.exe"), "a.b");
    EXPECT_EQ(ExecutableBaseName("/opt/x.d/game"), "game");
}

TEST(CrashTextTest, MebibytesRoundUp) {
    EXPECT_EQ(MebibytesRoundedUp(0), 0U);
    EXPECT_EQ(MebibytesRoundedUp(1), 1U);
    EXPECT_EQ(MebibytesRoundedUp(1048576), 1U);
    EXPECT_EQ(MebibytesRoundedUp(1048577), 2U);
    EXPECT_EQ(MebibytesRoundedUp(4294967295ULL), 4096U);
    // Adding 1048575 before dividing would wrap around here; the right result is 2^44.
    EXPECT_EQ(MebibytesRoundedUp(0xFFFFFFFFFFFFFFFFULL), 17592186044416ULL);
}

TEST(CrashTextTest, CrashTimeIsMonthDayYearWithEvenSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Times are in UTC, with no leading zero on month and day. Seconds outside the years 1980 to
    // 2107 leave the text empty.
    const Case cases[] = {
        {1766174709, "12/19/2025 20:05:08"},  // 20:05:09 rounds down to an even second
        {1766174710, "12/19/2025 20:05:10"},
        {951782400, "2/29/2000 00:00:00"},
        {315532800, "1/1/1980 00:00:00"},
        {315532799, ""},   // before 1980
        {4354819200, ""},  // 2108
        {-86400, ""},
    };
    for (const Case& c : cases) {
        char buffer[32];
        CrashText text(buffer);
        FormatCrashTime(text, c.seconds);
        EXPECT_EQ(text.View(), c.text) << c.seconds;
    }
}

TEST(CrashTextTest, SystemVersionFromUname) {
    struct Case {
        const char* sysname;
        const char* release;
        const char* name;
        const char* number;
    };
    // At most three numbers are kept, missing ones become 0, and reading stops at the first
    // character that fits no number: "6" gives 6.0.0 and "x.y" gives 0.0.0.
    const Case cases[] = {
        {"Linux", "6.1.0-18-amd64", "Linux", "6.1.0"},
        {"Linux", "5.15.153.1-microsoft-standard-WSL2", "Linux", "5.15.153"},
        {"Linux", "6", "Linux", "6.0.0"},
        {"", "", "unknown system version", "0.0.0"},
        {"Linux", "x.y", "Linux", "0.0.0"},
    };
    for (const Case& c : cases) {
        char nameBuffer[64];
        char numberBuffer[64];
        CrashText name(nameBuffer);
        CrashText number(numberBuffer);
        FormatSystemVersion(name, number, c.sysname, c.release);
        EXPECT_EQ(name.View(), c.name);
        EXPECT_EQ(number.View(), c.number) << c.release;
    }
}

TEST(CrashTextTest, StackRowsShowWordsThenCharacters) {
    unsigned char bytes[32];
    for (int i = 0; i < 32; ++i) {
        bytes[i] = static_cast<unsigned char>(0x41 + i);
    }
    // The first three bytes are not printable ASCII and must show as dots; 0x20 is the lowest one
    // shown as itself, a space.
    bytes[0] = 0x7F;
    bytes[1] = 0x80;
    bytes[2] = 0x1F;
    bytes[3] = 0x20;
    char buffer[256];
    CrashText full(buffer);
    FormatStackRow(full, 0x7ffd12345670ULL, bytes, 4);
    EXPECT_EQ(full.View(),
              "0x00007ffd12345670: 48474645201f807f 504f4e4d4c4b4a49 5857565554535251 "
              "605f5e5d5c5b5a59 ... EFGHIJKLMNOPQRSTUVWXYZ[\\]^_`\r\n");

    char shortBuffer[256];
    CrashText partial(shortBuffer);
    // One word of four is given. The three absent ones are filled with 17 blanks each, 16 digits
    // and a space, so the character column stays aligned.
    FormatStackRow(partial, 0x10, bytes + 8, 1);
    EXPECT_EQ(partial.View(), std::string("0x0000000000000010: 504f4e4d4c4b4a49 ") +
                                  std::string(3 * 17, ' ') + "IJKLMNOP\r\n");
}

}  // namespace
}  // namespace platform
