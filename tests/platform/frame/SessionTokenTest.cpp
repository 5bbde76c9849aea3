/*
 * Checks that a session token is taken once, from an environment variable or from an inherited
 * descriptor named in another, and that its source is gone afterwards. Oversized tokens and
 * unusable descriptors must give no token, and the error must not repeat the secret.
 */
#include "platform/frame/SessionToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/frame/FrameProtocol.h"

namespace {

using platform::kSessionTokenFdVariable;
using platform::kSessionTokenVariable;
using platform::TakeSessionToken;

// A pipe holding text, its read end named in the descriptor variable.
int PipeWith(const std::string& text) {
    // The write comes before any reader exists, so text must fit in the pipe's buffer. Closing the
    // write end lets the reader reach end of file, and the read end is left for TakeSessionToken
    // to close.
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    ::setenv(kSessionTokenFdVariable, std::to_string(fds[0]).c_str(), 1);
    return fds[0];
}

TEST(SessionTokenTest, FromTheVariableOrAnInheritedDescriptorAndThenGone) {
    ::unsetenv(kSessionTokenFdVariable);
    ::setenv(kSessionTokenVariable, "abc", 1);
    EXPECT_EQ(TakeSessionToken().token, "abc");
    EXPECT_EQ(std::getenv(kSessionTokenVariable), nullptr);
    EXPECT_EQ(TakeSessionToken().token, std::nullopt);  // read once

    const int fd = PipeWith("from-a-pipe\n");
    const auto piped = TakeSessionToken();
    // The trailing newline is not part of the token.
    EXPECT_EQ(piped.token, "from-a-pipe");
    EXPECT_TRUE(piped.error.empty());
    EXPECT_EQ(std::getenv(kSessionTokenFdVariable), nullptr);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "the descriptor is closed once read";
}

TEST(SessionTokenTest, BadTokensAreRefusedWithoutShowingThem) {
    // One character over the limit: the leading S plus kMaxSessionToken times x.
    const std::string secret = "S" + std::string(platform::kMaxSessionToken, 'x');
    ::setenv(kSessionTokenVariable, secret.c_str(), 1);
    auto tooLong = TakeSessionToken();
    EXPECT_EQ(tooLong.token, std::nullopt);
    EXPECT_NE(tooLong.error.find("longer than"), std::string::npos);
    EXPECT_EQ(tooLong.error.find("Sxxx"), std::string::npos);

    PipeWith(secret);
    EXPECT_EQ(TakeSessionToken().token, std::nullopt);

    // Covers standard streams, a negative number, trailing text, and a number expected not to be
    // open.
    for (const char* fd : {"0", "2", "-1", "12x", "999"}) {
        ::setenv(kSessionTokenFdVariable, fd, 1);
        const auto bad = TakeSessionToken();
        EXPECT_EQ(bad.token, std::nullopt) << fd;
        EXPECT_FALSE(bad.error.empty()) << fd;
    }
}

}  // namespace
