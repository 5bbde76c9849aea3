#pragma once
// The command line as the game reads it: the arguments as one line (what the application's
// command-line string holds) and the whole line with the executable's path first.
//
// The shell has already split what the user typed, so the frame joins the arguments again. An
// argument of the form key=value has its value put in double quotes (replay=/a b.rep becomes
// replay="/a b.rep"), which is the form the game searches for; a value already in quotes stays
// as it is, and any other argument holding a blank is quoted whole. An argument the line cannot
// carry as it stands (a quote anywhere but around a whole value, which would end the value
// early and open another file) is left out and reported in Refused().
//
// Keys match only at the start of an argument, so a value can never forge one: Value looks
// through the arguments, ParseGameAttribute through the line outside quoted values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Types.h"

namespace platform {

class CommandLine {
public:
    CommandLine() = default;
    // args are the arguments after the program name.
    CommandLine(std::string exePath, const std::vector<std::string>& args);
    static CommandLine FromMain(int argc, const char* const* argv, std::string exePath);

    const std::string& ExePath() const { return m_exePath; }
    const std::string& Arguments() const { return m_arguments; }
    // The executable's path, a blank and the arguments; the path alone without arguments.
    const std::string& FullLine() const { return m_fullLine; }

    // The rest of the first argument that starts with key (empty when the key is all of it);
    // nothing when no argument starts with it.
    std::optional<std::string> Value(std::string_view key) const;

    // One message per argument left out of the line.
    const std::vector<std::string>& Refused() const { return m_refused; }

private:
    std::vector<std::string> m_args;
    std::vector<std::string> m_refused;
    std::string m_exePath;
    std::string m_arguments;
    std::string m_fullLine;
};

// Quotes one argument as described above.
std::string QuoteArgument(const std::string& arg);
// The argument as the rebuilt line carries it; nothing when its quotes make that impossible.
std::optional<std::string> CarryableArgument(const std::string& arg);
// Where key starts an argument of line outside quoted values; npos when it never does.
std::size_t FindKeyAtArgumentStart(std::string_view line, std::string_view key);

// The decimal number that follows key where it starts an argument of line ("/Attribute:512"
// gives 512). 0 when no argument starts with key, no digit follows it, or the number does not
// fit in 16 bits.
WORD ParseGameAttribute(std::string_view line, std::string_view key);

// A whole decimal number of up to 32 bits; nothing for anything else.
std::optional<DWORD> ParseDecimal32(std::string_view text);

}  // namespace platform
