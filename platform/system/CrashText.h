#pragma once
// Text formatting for the crash report. Everything here works in caller-given fixed buffers and
// never allocates, locks or reads the locale, so it may run inside a signal handler; the pure
// formatters are also what the tests check.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/system/Types.h"

namespace platform {

// A text in a fixed buffer. Appending past the capacity keeps what fits and marks the text cut;
// the buffer always holds a terminating zero.
class CrashText {
public:
    CrashText(char* buffer, std::size_t capacity);
    template <std::size_t N>
    explicit CrashText(char (&buffer)[N]) : CrashText(buffer, N) {}

    void Append(std::string_view text);
    void Append(char c);
    // Decimal, right-aligned in width (or left-aligned with leftAlign), no padding by default.
    void AppendDecimal(long long value, int width = 0, bool leftAlign = false);
    // Lowercase hexadecimal with at least `digits` digits, zero-padded.
    void AppendHex(std::uint64_t value, int digits);
    void Clear();

    std::string_view View() const { return {m_buffer, m_size}; }
    std::size_t Size() const { return m_size; }
    std::size_t Room() const { return m_capacity - 1 - m_size; }
    bool Cut() const { return m_cut; }
    const char* CStr() const { return m_buffer; }

private:
    char* m_buffer;
    std::size_t m_capacity;
    std::size_t m_size = 0;
    bool m_cut = false;
};

// Exception codes the report names a fault by; signals are mapped onto them.
inline constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
inline constexpr DWORD EXCEPTION_STACK_OVERFLOW = 0xC00000FD;
inline constexpr DWORD EXCEPTION_CPP_TERMINATE = 0xE06D7363;
// abort(): the code the desktop runtime's abort raises.
inline constexpr DWORD EXCEPTION_ABORT = 0x40000015;

// The name of an exception code; "an Unknown exception type" for any code not in the table.
const char* GetExceptionName(DWORD code);

// The exception code of a signal with its si_code; stackOverflow marks a SIGSEGV on the stack's
// guard. A signal the table lacks gives 0, which is named as unknown.
DWORD ExceptionCodeFromSignal(int signo, int code, bool stackOverflow);

// The text after the last '/' (the whole path when there is none).
std::string_view GetFilePart(std::string_view path);
// The file part with everything from its last dot cut off ("a.b.exe" gives "a.b").
std::string_view ExecutableBaseName(std::string_view path);

// Bytes in mebibytes, rounded up to the next whole one.
std::uint64_t MebibytesRoundedUp(std::uint64_t bytes);

// A calendar date and time.
struct CivilTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};
// Seconds since 1970-01-01 00:00 (already moved into local time) as a date and time.
CivilTime CivilFromSeconds(std::int64_t seconds);
// "M/D/YYYY HH:MM:SS" with the seconds rounded down to an even count, as file times are kept
// in two-second steps; nothing for a time before 1980 or after 2107, which that form can't hold.
void FormatCrashTime(CrashText& out, std::int64_t localSeconds);

// The system's name and its "major.minor.patch" number from uname's sysname and release;
// "unknown system version" for an empty name, missing numbers read 0.
void FormatSystemVersion(CrashText& name,
                         CrashText& number,
                         std::string_view sysname,
                         std::string_view release);

// Stack rows show four 64-bit words each.
inline constexpr std::size_t kStackWordsPerRow = 4;
inline constexpr std::size_t kStackWordBytes = 8;
// One stack row: "0x<address>: ", each word as 16 hexadecimal digits and a blank, a blank run for
// each missing word of a short row, then the row's bytes as characters (0x20-0x7E as themselves,
// any other byte as '.'), then CR LF. `bytes` holds wordCount * 8 bytes in memory order.
void FormatStackRow(CrashText& out,
                    std::uint64_t address,
                    const unsigned char* bytes,
                    std::size_t wordCount);

}  // namespace platform
