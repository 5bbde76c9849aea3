#pragma once
// The session token the launcher hands the program for the server's hello. It never comes on
// the command line (which every user of the machine can read): the launcher puts it in the
// environment variable kSessionTokenVariable, or writes it to a pipe or file whose descriptor
// the program inherits and names in kSessionTokenFdVariable. Both variables are removed once
// read, so no program started later inherits them. The token is never logged.

#include <optional>
#include <string>

namespace platform {

constexpr const char* kSessionTokenVariable = "MORVELT_SESSION_TOKEN";
constexpr const char* kSessionTokenFdVariable = "MORVELT_SESSION_TOKEN_FD";

struct SessionTokenResult {
    std::optional<std::string> token;  // nothing when the launcher gave none
    std::string error;                 // why a token that was given could not be read
};

// Reads the token once (the variable first, else the descriptor, which is then closed); a
// final line break is dropped. A token longer than the hello carries is refused.
SessionTokenResult TakeSessionToken();

}  // namespace platform
