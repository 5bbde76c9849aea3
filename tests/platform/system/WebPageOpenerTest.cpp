/*
 * Checks which strings count as web addresses, then has SpawnWebPageOpener start a real child
 * program to see which arguments arrive. The child is a small shell script that reports through a
 * file and runs independently of the test. The test therefore polls for that file before
 * comparing.
 */
#include "platform/system/WebPageOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(WebPageOpenerTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.test/passport/payment/payindex.aspx", true},
        {"http://example.test/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"", false},
        {"https://example.test/\nline", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsWebAddress(c.address), c.ok) << c.address;
    }
}

// The address reaches the program as one argument, untouched: no shell splits or expands it.
TEST(WebPageOpenerTest, AddressReachesTheProgramAsOneArgument) {
    const fs::path dir = fs::temp_directory_path() / "morvelt_opener_test";
    fs::create_directories(dir);
    const fs::path script = dir / "fake-open";
    const fs::path out = dir / "args.txt";
    // A result left by an earlier run would end the polling loop at once.
    fs::remove(out);
    {
        std::ofstream s(script);
        // The script writes to a .tmp name and renames it, so the polling test can't read a
        // half-written result.
        s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
          << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    chmod(script.c_str(), 0755);

    const std::string address = "https://example.test/pay?a=1&b=$(touch pwned);x 'y'";
    platform::SpawnWebPageOpener opener(script.string());
    ASSERT_TRUE(opener.Open(address));
    // Waits at most 500 x 10 ms = 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + address);
    // A shell expanding $(touch pwned) would leave this file in its working directory.
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));

    platform::SpawnWebPageOpener missing("/nonexistent/xdg-open");
    EXPECT_FALSE(missing.Open("https://example.test/"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    fs::remove_all(dir);
}

}  // namespace
