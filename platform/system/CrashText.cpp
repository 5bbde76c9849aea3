/*
 * Turns the raw facts of a crash (signals, exception codes, times, memory words) into report text.
 * The formatters write through CrashText, whose appends all end in the string_view overload, so
 * the cut at the buffer's end and the terminating zero are handled in one place. The two code
 * lookups scan constant tables from the top. The path helpers return views into the caller's text,
 * which must outlive them.
 */
#include "platform/system/CrashText.h"

#include <csignal>

namespace platform {

CrashText::CrashText(char* buffer, std::size_t capacity) : m_buffer(buffer), m_capacity(capacity) {
    if (m_capacity > 0) {
        m_buffer[0] = '\0';
    }
}

void CrashText::Append(std::string_view text) {
    // Without capacity there is no place even for the terminator, and Room() would wrap around to
    // a huge count, so this case leaves before Room() is used.
    if (m_capacity == 0) {
        m_cut = m_cut || !text.empty();
        return;
    }
    std::size_t n = text.size();
    // Room() already holds back one byte for the zero: a buffer of 8 holding 5 characters takes 2
    // more, so "abcd" adds only "ab" and marks the cut. The buffer is then full, so later text
    // can't land behind the gap.
    if (n > Room()) {
        n = Room();
        m_cut = true;
    }
    for (std::size_t i = 0; i < n; ++i) {
        m_buffer[m_size + i] = text[i];
    }
    m_size += n;
    m_buffer[m_size] = '\0';
}

void CrashText::Append(char c) {
    Append(std::string_view(&c, 1));
}

void CrashText::AppendDecimal(long long value, int width, bool leftAlign) {
    // Enough for the 19 digits of the largest magnitude and a minus sign.
    char digits[24];
    int n = 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    // The digits come out lowest first and are written backwards below. The loop runs at least
    // once, so 0 gives "0".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        digits[n++] = '-';
    }
    // The sign counts towards the width: -42 in width 6 has n = 3 and gets 3 blanks. A number
    // wider than the width is written whole.
    const int pad = width > n ? width - n : 0;
    if (!leftAlign) {
        for (int i = 0; i < pad; ++i) {
            Append(' ');
        }
    }
    while (n > 0) {
        Append(digits[--n]);
    }
    if (leftAlign) {
        for (int i = 0; i < pad; ++i) {
            Append(' ');
        }
    }
}

void CrashText::AppendHex(std::uint64_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    char text[16];
    int n = 0;
    do {
        text[n++] = kHex[value & 0xF];
        value >>= 4;
    } while (value != 0);
    // 0x1f with digits = 4 has n = 2 and gets two zeros in front, "001f". More than 16 digits are
    // treated as 16, and a value longer than asked keeps all its digits.
    for (int i = n; i < digits && i < 16; ++i) {
        Append('0');
    }
    while (n > 0) {
        Append(text[--n]);
    }
}

// Forgets the cut mark as well, so the same buffer can be filled afresh.
void CrashText::Clear() {
    m_size = 0;
    m_cut = false;
    if (m_capacity > 0) {
        m_buffer[0] = '\0';
    }
}

namespace {

struct ExceptionName {
    DWORD code;
    const char* name;
};

// The codes are all different, so the order of these rows has no effect, unlike that of
// kSignalCodes.
constexpr ExceptionName kExceptionNames[] = {
    {0x40010005, "a Control-C"},
    {0x40010008, "a Control-Break"},
    {0x80000002, "a Datatype Misalignment"},
    {0x80000003, "a Breakpoint"},
    {0xC0000005, "an Access Violation"},
    {0xC0000006, "an In Page Error"},
    {0xC0000017, "a No Memory"},
    {0xC000001D, "an Illegal Instruction"},
    {0xC0000025, "a Noncontinuable Exception"},
    {0xC0000026, "an Invalid Disposition"},
    {0xC000008C, "a Array Bounds Exceeded"},
    {0xC000008D, "a Float Denormal Operand"},
    {0xC000008E, "a Float Divide by Zero"},
    {0xC000008F, "a Float Inexact Result"},
    {0xC0000090, "a Float Invalid Operation"},
    {0xC0000091, "a Float Overflow"},
    {0xC0000092, "a Float Stack Check"},
    {0xC0000093, "a Float Underflow"},
    {0xC0000094, "an Integer Divide by Zero"},
    {0xC0000095, "an Integer Overflow"},
    {0xC0000096, "a Privileged Instruction"},
    {0xC00000FD, "a Stack Overflow"},
    {0xC0000142, "a DLL Initialization Failed"},
    {0xE06D7363, "a Microsoft C++ Exception"},
    {EXCEPTION_ABORT, "an Abort"},
};

struct SignalCode {
    int signo;
    int code;  // si_code, or 0 for any code of the signal
    DWORD exception;
};

// Specific si_codes first: the first entry that matches wins.
constexpr SignalCode kSignalCodes[] = {
    {SIGBUS, BUS_ADRALN, 0x80000002}, {SIGBUS, 0, 0xC0000006},
    {SIGILL, ILL_PRVOPC, 0xC0000096}, {SIGILL, 0, 0xC000001D},
    {SIGFPE, FPE_INTDIV, 0xC0000094}, {SIGFPE, FPE_INTOVF, 0xC0000095},
    {SIGFPE, FPE_FLTDIV, 0xC000008E}, {SIGFPE, FPE_FLTOVF, 0xC0000091},
    {SIGFPE, FPE_FLTUND, 0xC0000093}, {SIGFPE, FPE_FLTRES, 0xC000008F},
    {SIGFPE, FPE_FLTINV, 0xC0000090}, {SIGFPE, FPE_FLTSUB, 0xC000008C},
    {SIGTRAP, 0, 0x80000003},         {SIGINT, 0, 0x40010005},
    {SIGABRT, 0, EXCEPTION_ABORT},    {SIGSEGV, 0, EXCEPTION_ACCESS_VIOLATION},
};

}  // namespace

const char* GetExceptionName(DWORD code) {
    for (const ExceptionName& entry : kExceptionNames) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return "an Unknown exception type";
}

DWORD ExceptionCodeFromSignal(int signo, int code, bool stackOverflow) {
    // Tested before the table, whose SIGSEGV row takes any code and would name the fault an access
    // violation.
    if (signo == SIGSEGV && stackOverflow) {
        return EXCEPTION_STACK_OVERFLOW;
    }
    // SIGBUS with a code other than BUS_ADRALN falls through to the row with code 0 and gives
    // 0xC0000006. SIGFPE has no such row, so an unlisted code of it ends in 0.
    for (const SignalCode& entry : kSignalCodes) {
        if (entry.signo == signo && (entry.code == 0 || entry.code == code)) {
            return entry.exception;
        }
    }
    return 0;
}

std::string_view GetFilePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A path that ends in '/' gives an empty view.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ExecutableBaseName(std::string_view path) {
    const std::string_view file = GetFilePart(path);
    // Searching only the file part keeps dots in folder names out of it: "/opt/v1.2/game" gives
    // "game". A name whose only dot comes first, like ".profile", gives an empty view.
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

std::uint64_t MebibytesRoundedUp(std::uint64_t bytes) {
    constexpr std::uint64_t kMebibyte = 1048576;
    // Dividing before rounding can't overflow, as adding kMebibyte - 1 first could near the top of
    // the range. 1048577 gives 2, and 0 stays 0.
    return bytes / kMebibyte + (bytes % kMebibyte != 0 ? 1 : 0);
}

CivilTime CivilFromSeconds(std::int64_t seconds) {
    // Days since the epoch to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates towards zero, so times before 1970 leave a negative rest. For -1 this
    // turns day 0, rest -1 into day -1, rest 86399, which is 23:59:59 of the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Moves day 0 from 1970-01-01 to 0000-03-01. With years starting in March, the leap day is the
    // last day of a year and shifts no other month.
    days += 719468;
    // An era is 400 years or 146097 days. The subtraction makes negative days round down, so
    // dayOfEra stays within 0 to 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. For 2000-02-29, days is 730484, era 4 and
    // dayOfEra 146096, so this is 145999 / 365 = 399 and dayOfYear becomes 365.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counts months from March = 0 to February = 11; five months from March span 153 days. Day 365
    // gives 1827 / 153 = 11, and the day of the month is 365 - 337 + 1 = 29.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    t.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February belong to the March-based year before, hence the extra one: 399 + 1600
    // + 1 = 2000.
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

void FormatCrashTime(CrashText& out, std::int64_t localSeconds) {
    const CivilTime t = CivilFromSeconds(localSeconds);
    if (t.year < 1980 || t.year > 2107) {
        return;
    }
    out.AppendDecimal(t.month);
    out.Append('/');
    out.AppendDecimal(t.day);
    out.Append('/');
    out.AppendDecimal(t.year);
    out.Append(' ');
    // Unlike month and day, these are padded to two digits: 5:06:07 on March 4, 1999 reads
    // "3/4/1999 05:06:06".
    const int fields[] = {t.hour, t.minute, t.second - t.second % 2};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            out.Append(':');
        }
        if (fields[i] < 10) {
            out.Append('0');
        }
        out.AppendDecimal(fields[i]);
    }
}

void FormatSystemVersion(CrashText& name,
                         CrashText& number,
                         std::string_view sysname,
                         std::string_view release) {
    name.Append(sysname.empty() ? std::string_view("unknown system version") : sysname);
    // Carried across the three parts, so each goes on where the last stopped. A release that ends
    // early still fills all three: "5.15" gives "5.15.0".
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        unsigned long long value = 0;
        bool any = false;
        while (at < release.size() && release[at] >= '0' && release[at] <= '9') {
            // Further digits are skipped once nine significant ones are in, so the value stays
            // below 1000000000 and can't overflow.
            if (value < 100000000ULL) {
                value = value * 10 + static_cast<unsigned>(release[at] - '0');
            }
            any = true;
            ++at;
        }
        if (part > 0) {
            number.Append('.');
        }
        number.AppendDecimal(static_cast<long long>(any ? value : 0));
        // Only a dot goes on to the next number; "6.1.0-18" stops at the dash.
        if (at < release.size() && release[at] == '.') {
            ++at;
        } else {
            // Moving to the end makes the remaining parts read 0: "6-rc1.2" gives "6.0.0".
            at = release.size();
        }
    }
}

void FormatStackRow(CrashText& out,
                    std::uint64_t address,
                    const unsigned char* bytes,
                    std::size_t wordCount) {
    out.Append("0x");
    out.AppendHex(address, 16);
    out.Append(": ");
    for (std::size_t w = 0; w < kStackWordsPerRow; ++w) {
        if (w < wordCount) {
            std::uint64_t word = 0;
            // Goes from the highest byte down, so the word reads as a little-endian value: the
            // bytes 78 56 34 12 00 00 00 00 give 0000000012345678.
            for (std::size_t b = kStackWordBytes; b > 0; --b) {
                word = word << 8 | bytes[w * kStackWordBytes + b - 1];
            }
            out.AppendHex(word, 16);
            out.Append(' ');
        } else {
            // Keeps the character column of a short row in line with the full rows.
            out.Append("                 ");  // a word's 16 digits and its blank
        }
    }
    for (std::size_t i = 0; i < wordCount * kStackWordBytes; ++i) {
        const unsigned char c = bytes[i];
        out.Append(c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '.');
    }
    out.Append("\r\n");
}

}  // namespace platform
