#include "platform/frame/TcpServerLink.h"

#include <gtest/gtest.h>

namespace {

using platform::ParseServerAddress;

TEST(TcpServerLinkTest, ServerAddresses) {
    struct Case {
        const char* text;
        const char* host;  // null: refused
        std::uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:7000", "127.0.0.1", 7000},
        {"localhost:80", "127.0.0.1", 80},
        {"[::1]:65535", "::1", 65535},
        {"10.0.0.2:0", nullptr, 0},
        {"10.0.0.2:65536", nullptr, 0},
        {"10.0.0.2:", nullptr, 0},
        {"10.0.0.2", nullptr, 0},
        {"table.example.test:7000", nullptr, 0},  // no name lookups
        {"::1:7000", nullptr, 0},                 // IPv6 needs its brackets
        {"[::1:7000", nullptr, 0},
        {":7000", nullptr, 0},
        {"1.2.3.4:7x", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto got = ParseServerAddress(c.text);
        if (c.host == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.text;
        } else {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(got->host, c.host);
            EXPECT_EQ(got->port, c.port);
        }
    }
}

TEST(TcpServerLinkTest, SendingBeforeConnectingOrAfterClosingFails) {
    platform::TcpServerLink link({"127.0.0.1", 1});
    EXPECT_FALSE(link.Send({platform::FK_HELLO, 0, {}}));
    link.Close("done");
    EXPECT_FALSE(link.Connect());
    EXPECT_EQ(link.CloseReason(), "done");
}

}  // namespace
