/*
 * Writes a log and a small dump when the process crashes, then starts a report program.
 * PrepareCrashReport runs beforehand in ordinary context and gathers paths, names and system facts
 * into g_prepared; RecordCrashReport later reads them from there. The crash half formats into
 * fixed buffers, reads /proc with plain system calls and looks at foreign addresses through
 * ReadOwnMemory, because the heap or its locks may be unusable at that moment. Only the first
 * crash is recorded, which g_reported decides. The log is closed before the dump is begun, and
 * both come before the reporter.
 */
#include "client/CrashReport.h"

#include <elf.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/system/CrashText.h"
#include "platform/system/Paths.h"

// Handed to execve, so the report program gets the same environment as this process.
extern char** environ;

using platform::CrashSignal;
using platform::CrashText;
using platform::ReadOwnMemory;

namespace {

// The capacities count the closing zero: a path may have 1023 characters and a name 255.
constexpr std::size_t kPathCapacity = 1024;
constexpr std::size_t kNameCapacity = 256;
// The user's name is "Unknown" when it is longer than this.
constexpr std::size_t kUserNameLimit = 197;
// The stack dump ends this far above the stack pointer at most.
constexpr std::uintptr_t kStackDumpBytes = 12288;
// Read one by one from the instruction pointer onwards.
constexpr std::size_t kCodeBytes = 16;
// x86-64 user space ends at 128 TiB; the address space when no limit is set.
constexpr std::uint64_t kUserAddressSpace = 0x800000000000ULL;

// Everything the report needs that a signal handler can't find out, gathered at start-up.
struct PreparedReport {
    // Fixed arrays instead of strings, so that reading them in a signal handler needs no heap.
    char executablePath[kPathCapacity] = {};
    char executableBase[kNameCapacity] = {};
    char executableFile[kNameCapacity] = {};
    char folder[kPathCapacity] = {};
    char logPath[kPathCapacity] = {};
    char reporterPath[kPathCapacity] = {};
    char reporterArgument[kNameCapacity] = {};
    char user[kNameCapacity] = {};
    char systemName[kNameCapacity] = {};
    char systemNumber[64] = {};
    char machine[64] = {};
    long processors = 0;
    // Taken once at preparation, because localtime_r may take locks and is not allowed in a signal
    // handler.
    long timeZoneOffset = 0;  // seconds east of UTC
    std::uint64_t addressSpace = kUserAddressSpace;
    // Set last, after all other fields. While it is false RecordCrashReport writes nothing.
    bool ready = false;
};

PreparedReport g_prepared;
// Atomic, since two threads can crash at the same time; exchange lets exactly one of them through.
std::atomic<bool> g_reported{false};

// Refuses a text that does not fit instead of cutting it, since a cut path would name another
// file. The closing zero needs a place too: a field of 64 takes 63 characters, and 64 are refused
// with the field left as it was.
bool CopyText(char* field, std::size_t capacity, std::string_view text) {
    if (text.size() >= capacity) {
        return false;
    }
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return true;
}

// Goes on after a partial write and after an interrupted one. Any other failure ends it silently,
// as a crash handler has nowhere to report it.
void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The report's text, gathered in a fixed buffer and written in few pieces.
class ReportWriter {
public:
    explicit ReportWriter(int fd) : m_fd(fd) {}

    // Flushes first when the buffer is past the mark or the text would not fit. With 7000 bytes
    // held, a text of 1000 is still added, giving 8000; the next call then flushes, because 8000
    // is above 7168. The text must live only for the duration of the call.
    void Emit(std::string_view text) {
        if (m_size > kFlushAt || m_size + text.size() > sizeof(m_buffer)) {
            Flush();
        }
        // Larger than the whole buffer: written directly. The flush above has already sent what
        // came before, so the order is kept.
        if (text.size() > sizeof(m_buffer)) {
            WriteAll(m_fd, text);
            return;
        }
        std::memcpy(m_buffer + m_size, text.data(), text.size());
        m_size += text.size();
    }
    // There is no destructor that does this, so whoever owns the writer must call it at the end or
    // the last piece is lost.
    void Flush() {
        WriteAll(m_fd, std::string_view(m_buffer, m_size));
        m_size = 0;
    }

private:
    static constexpr std::size_t kFlushAt = 7168;
    int m_fd;
    char m_buffer[8192];
    std::size_t m_size = 0;
};

// One line of the report, at most 1024 characters.
struct Line {
    // One more than the longest line, for the closing zero. It is declared before text, which is
    // built on it.
    char buffer[1025];
    CrashText text{buffer};
};

// Replaces an older file of the same name. A symbolic link as the last part of the path makes the
// open fail, and the descriptor is not passed on to the report program. Negative on failure.
int CreateReportFile(const char* path) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // An older file keeps its mode through O_TRUNC.
        fchmod(fd, 0600);
    }
    return fd;
}

// Reads a /proc file line by line with read(2) only.
class ProcLines {
public:
    // A failed open is not reported here; Next then returns false at once, so callers see an empty
    // file.
    explicit ProcLines(const char* path) : m_fd(open(path, O_RDONLY | O_CLOEXEC)) {}
    ~ProcLines() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    ProcLines(const ProcLines&) = delete;
    ProcLines& operator=(const ProcLines&) = delete;

    // The next line without its newline; false at the end. A line longer than the buffer is cut.
    bool Next(std::string_view& line) {
        // The view handed out points into m_line, so it and everything cut from it hold only until
        // the next call.
        std::size_t n = 0;
        // Tells an empty line, which counts, from the end of the file, which does not. A last line
        // without a newline is still returned.
        bool any = false;
        while (true) {
            if (m_pos == m_len) {
                if (m_fd < 0) {
                    break;
                }
                const ssize_t got = read(m_fd, m_chunk, sizeof(m_chunk));
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got <= 0) {
                    break;
                }
                m_pos = 0;
                m_len = static_cast<std::size_t>(got);
            }
            any = true;
            const char c = m_chunk[m_pos++];
            if (c == '\n') {
                break;
            }
            // Past the end of the buffer characters are read and dropped, so the next call begins
            // at a true line start.
            if (n < sizeof(m_line)) {
                m_line[n++] = c;
            }
        }
        line = std::string_view(m_line, n);
        return any;
    }

private:
    int m_fd;
    char m_chunk[4096];
    // Room for the longest path kept here plus the address, permission and inode columns before it
    // in a maps line.
    char m_line[kPathCapacity + 128];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
};

// Takes the hex digits off the front of text and leaves the rest to the caller: "7f00-8000 r"
// returns 0x7f00 and leaves "-8000 r". Without a digit it returns 0 and text is unchanged.
std::uint64_t ParseHex(std::string_view& text) {
    std::uint64_t value = 0;
    while (!text.empty()) {
        const char c = text.front();
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            break;
        }
        value = value << 4 | static_cast<unsigned>(digit);
        text.remove_prefix(1);
    }
    return value;
}

// Skips blanks, then reads digits up to the first other character, so "   5120 kB" gives 5120 and
// a text without digits gives 0.
std::uint64_t ParseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = value * 10 + static_cast<unsigned>(text.front() - '0');
        text.remove_prefix(1);
    }
    return value;
}

// Takes the next field between spaces off the front of text. The space after it stays, and the
// following call skips it; at the end of the line the field is empty.
std::string_view NextField(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const std::size_t end = text.find(' ');
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return field;
}

// One line of /proc/self/maps.
struct Mapping {
    // The range is half open: end is the first address behind the mapping.
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t offset = 0;
    // Both views point into the line that was parsed and die with it.
    std::string_view permissions;
    std::string_view path;
};

// Splits a line such as "1000-3000 r-xp 00001000 08:01 42   /usr/lib/a.so" from left to right;
// each step relies on the one before having consumed its part. False only when the dash after the
// start address is missing.
bool ParseMapping(std::string_view line, Mapping& mapping) {
    mapping.start = ParseHex(line);
    if (line.empty() || line.front() != '-') {
        return false;
    }
    line.remove_prefix(1);
    mapping.end = ParseHex(line);
    mapping.permissions = NextField(line);
    std::string_view offset = NextField(line);
    mapping.offset = ParseHex(offset);
    NextField(line);  // device
    NextField(line);  // inode
    // The rest of the line is the path as a whole, not a field, because a path may contain spaces.
    // It is empty for anonymous memory.
    while (!line.empty() && line.front() == ' ') {
        line.remove_prefix(1);
    }
    mapping.path = line;
    return true;
}

// The mapping that holds address: its end and the file part of its path ("Unknown" when the
// address lies in no mapping or in one without a file).
struct Region {
    // Stays 0 when no mapping holds the address; WriteStack tests for that.
    std::uint64_t end = 0;
    char file[kNameCapacity] = "Unknown";
};

Region FindRegion(std::uintptr_t address) {
    Region region;
    ProcLines maps("/proc/self/maps");
    std::string_view line;
    Mapping mapping;
    while (maps.Next(line)) {
        if (!ParseMapping(line, mapping) || address < mapping.start || address >= mapping.end) {
            continue;
        }
        // Set for mappings without a file as well, such as the stack, whose end limits the stack
        // dump.
        region.end = mapping.end;
        // Names in brackets, such as [stack] or [vdso], are not files and leave "Unknown" in
        // place.
        if (!mapping.path.empty() && mapping.path.front() == '/') {
            CrashText file(region.file);
            file.Append(platform::GetFilePart(mapping.path));
        }
        break;
    }
    return region;
}

// A value of a "Key:   value" line of /proc/self/status.
std::uint64_t StatusValue(std::string_view key) {
    ProcLines status("/proc/self/status");
    std::string_view line;
    while (status.Next(line)) {
        // The colon must follow directly, so that a key does not match a longer one that starts
        // with it. A missing key gives 0, the same as a value of 0.
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            return ParseDecimal(line.substr(key.size() + 1));
        }
    }
    return 0;
}

// The kernel shows the id of the tracing process here, and 0 when there is none.
bool DebuggerAttached() {
    return StatusValue("TracerPid") != 0;
}

// Local time as seconds: the UTC clock moved by the prepared offset. Two hours east of UTC adds
// 7200. The result is formatted as it is, without another zone conversion.
std::int64_t LocalNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) + g_prepared.timeZoneOffset;
}

#if defined(__x86_64__)
std::uint64_t Register(const ucontext_t* context, int reg) {
    return static_cast<std::uint64_t>(context->uc_mcontext.gregs[reg]);
}
#endif

// 0 when there is no context or on another processor; the module lookup then usually ends at
// "Unknown".
std::uintptr_t InstructionPointer(const CrashSignal& crash) {
#if defined(__x86_64__)
    return crash.context != nullptr ? Register(crash.context, REG_RIP) : 0;
#else
    return 0;
#endif
}

// 0 means unknown, and WriteStack then prints no rows.
std::uintptr_t StackPointer(const CrashSignal& crash) {
#if defined(__x86_64__)
    return crash.context != nullptr ? Register(crash.context, REG_RSP) : 0;
#else
    return 0;
#endif
}

// The segment registers packed into one register: CS in bits 0-15, SS in bits 48-63.
unsigned Segment(const CrashSignal& crash, int shift) {
#if defined(__x86_64__)
    if (crash.context != nullptr) {
        // The shift binds before the mask. From 0x002B000000000033, shift 0 gives 0x0033 for CS
        // and shift 48 gives 0x002B for SS.
        return static_cast<unsigned>(Register(crash.context, REG_CSGSFS) >> shift & 0xFFFF);
    }
#endif
    (void)crash;
    (void)shift;
    return 0;
}

// The module is the file that holds the instruction pointer, while location is the caller's own
// text and may be null.
void WriteHeader(ReportWriter& out,
                 const CrashSignal& crash,
                 const char* module,
                 const char* location) {
    Line line;
    line.text.Append(g_prepared.executableBase);
    line.text.Append(" caused ");
    line.text.Append(platform::GetExceptionName(crash.exceptionCode));
    line.text.Append(" (0x");
    line.text.AppendHex(crash.exceptionCode, 8);
    line.text.Append(") \r\nin module ");
    line.text.Append(module);
    line.text.Append(" at ");
    line.text.AppendHex(Segment(crash, 0), 4);
    line.text.Append(':');
    line.text.AppendHex(InstructionPointer(crash), 16);
    line.text.Append(".\r\n\r\n");
    out.Emit(line.text.View());
    // The line is reused, so it must be emptied after each Emit; Emit has already copied or
    // written the text.
    line.text.Clear();
    line.text.Append("Exception handler called in ");
    line.text.Append(location != nullptr ? location : "");
    line.text.Append(".\r\n");
    out.Emit(line.text.View());
}

void EmitMebibytes(ReportWriter& out, std::uint64_t bytes, const char* what) {
    Line line;
    line.text.AppendDecimal(static_cast<long long>(platform::MebibytesRoundedUp(bytes)));
    line.text.Append(" MBytes ");
    line.text.Append(what);
    line.text.Append(".\r\n");
    out.Emit(line.text.View());
}

void WriteSystemInfo(ReportWriter& out) {
    Line line;
    line.text.Append("Error occurred at ");
    platform::FormatCrashTime(line.text, LocalNow());
    line.text.Append(".\r\n");
    out.Emit(line.text.View());

    line.text.Clear();
    line.text.Append(g_prepared.executablePath);
    line.text.Append(", run by ");
    line.text.Append(g_prepared.user);
    line.text.Append(".\r\n");
    out.Emit(line.text.View());

    line.text.Clear();
    line.text.Append("Operating system:  ");
    line.text.Append(g_prepared.systemName);
    line.text.Append(" (");
    line.text.Append(g_prepared.systemNumber);
    line.text.Append(").\r\n");
    out.Emit(line.text.View());

    line.text.Clear();
    line.text.AppendDecimal(g_prepared.processors);
    line.text.Append(" processor(s), type ");
    line.text.Append(g_prepared.machine);
    line.text.Append(".\r\n");
    out.Emit(line.text.View());

    struct sysinfo memory {};
    if (sysinfo(&memory) != 0) {
        // After a failed call all figures become zero instead of undefined, and the lines below
        // are still printed.
        memory = {};
    }
    // The memory fields count in units of mem_unit bytes. Zero is taken as one byte.
    const std::uint64_t unit = memory.mem_unit != 0 ? memory.mem_unit : 1;
    const std::uint64_t total = memory.totalram * unit;
    // Buffers count as free because the kernel can give them back.
    const std::uint64_t free = (memory.freeram + memory.bufferram) * unit;
    line.text.Clear();
    // With 16 GiB in total and 4 GiB free this prints 75. A total of 0 prints 0 instead of
    // dividing by it.
    line.text.AppendDecimal(total != 0 ? static_cast<long long>((total - free) * 100 / total) : 0);
    line.text.Append("% memory in use.\r\n");
    out.Emit(line.text.View());

    // The kernel gives VmSize in kB. It is address space reserved, not memory in use, so it is
    // compared with the address space limit.
    const std::uint64_t used = StatusValue("VmSize") * 1024;
    const std::uint64_t space = g_prepared.addressSpace;
    EmitMebibytes(out, total, "physical memory");
    EmitMebibytes(out, free, "physical memory free");
    EmitMebibytes(out, memory.totalswap * unit, "paging file");
    EmitMebibytes(out, memory.freeswap * unit, "paging file free");
    EmitMebibytes(out, space, "user address space");
    // Both are unsigned, so the test keeps the difference from wrapping to a huge number when used
    // is above the limit.
    EmitMebibytes(out, space > used ? space - used : 0, "user address space free");
}

// Other exceptions add no line. The address printed is the one the access went to, not that of the
// instruction, which the header shows.
void WriteAccess(ReportWriter& out, const CrashSignal& crash) {
    if (crash.exceptionCode != platform::EXCEPTION_ACCESS_VIOLATION || crash.context == nullptr) {
        return;
    }
    bool write = false;
#if defined(__x86_64__)
    // Bit 1 of the page-fault error code is set for a write.
    write = (Register(crash.context, REG_ERR) & 2) != 0;
#endif
    Line line;
    line.text.Append(write ? "Write to" : "Read from");
    line.text.Append(" location ");
    line.text.AppendHex(crash.faultAddress, 16);
    line.text.Append(" caused an access violation.\r\n");
    out.Emit(line.text.View());
}

void WriteRegisters(ReportWriter& out, const CrashSignal& crash) {
    out.Emit("\r\nContext:\r\n");
#if defined(__x86_64__)
    if (crash.context == nullptr) {
        return;
    }
    struct Entry {
        const char* label;
        int reg;
    };
    // Rows of three, labels padded as the rows line up; -1 marks the segment registers.
    static constexpr Entry kRows[][3] = {
        {{"RDI:    0x", REG_RDI}, {"  RSI: 0x", REG_RSI}, {"  RAX:   0x", REG_RAX}},
        {{"RBX:    0x", REG_RBX}, {"  RCX: 0x", REG_RCX}, {"  RDX:   0x", REG_RDX}},
        {{"RIP:    0x", REG_RIP}, {"  RBP: 0x", REG_RBP}, {"  SegCs: 0x", -1}},
        {{"EFlags: 0x", REG_EFL}, {"  RSP: 0x", REG_RSP}, {"  SegSs: 0x", -2}},
        {{"R8:     0x", REG_R8}, {"  R9:  0x", REG_R9}, {"  R10:   0x", REG_R10}},
        {{"R11:    0x", REG_R11}, {"  R12: 0x", REG_R12}, {"  R13:   0x", REG_R13}},
        {{"R14:    0x", REG_R14}, {"  R15: 0x", REG_R15}, {nullptr, 0}},
    };
    for (const auto& row : kRows) {
        Line line;
        for (const Entry& entry : row) {
            // The last row has two registers; its third place is a filler without a label.
            if (entry.label == nullptr) {
                continue;
            }
            line.text.Append(entry.label);
            if (entry.reg == -1) {
                // CS and SS share one saved register, so they can't be read by index like the
                // others.
                line.text.AppendHex(Segment(crash, 0), 4);
            } else if (entry.reg == -2) {
                line.text.AppendHex(Segment(crash, 48), 4);
            } else if (entry.reg == REG_EFL) {
                line.text.AppendHex(Register(crash.context, entry.reg), 8);
            } else {
                line.text.AppendHex(Register(crash.context, entry.reg), 16);
            }
        }
        line.text.Append("\r\n");
        out.Emit(line.text.View());
    }
#else
    (void)crash;
    out.Emit("Not available on this processor.\r\n");
#endif
}

void WriteCodeBytes(ReportWriter& out, const CrashSignal& crash) {
    out.Emit("\r\nBytes at CS:RIP:\r\n");
    const std::uintptr_t ip = InstructionPointer(crash);
    Line line;
    for (std::size_t i = 0; i < kCodeBytes; ++i) {
        unsigned char byte = 0;
        if (ReadOwnMemory(ip + i, &byte, 1) == 1) {
            line.text.AppendHex(byte, 2);
            line.text.Append(' ');
        } else {
            line.text.Append("?? ");
        }
    }
    line.text.Append("\r\n");
    out.Emit(line.text.View());
}

void WriteStack(ReportWriter& out, const CrashSignal& crash) {
    out.Emit("\r\n\r\nStack:\r\n");
    const std::uintptr_t sp = StackPointer(crash);
    const Region region = FindRegion(sp);
    std::uintptr_t end = sp + kStackDumpBytes;
    // Stops at the end of the stack's mapping, since reading beyond it would fail. When 4096 bytes
    // remain above the stack pointer, these are dumped and not 12288.
    if (region.end != 0 && region.end < end) {
        end = region.end;
    }
    constexpr std::size_t kWord = platform::kStackWordBytes;
    for (std::uintptr_t at = sp; sp != 0 && at + kWord <= end;) {
        std::size_t words = 0;
        // Counts the whole words left for this row. The loop condition assures at least one, so
        // the outer loop always moves on; the last row may be shorter.
        while (words < platform::kStackWordsPerRow && at + (words + 1) * kWord <= end) {
            ++words;
        }
        unsigned char bytes[platform::kStackWordsPerRow * kWord];
        // A short read ends the whole dump with a message; the report goes on with the module
        // list.
        if (ReadOwnMemory(at, bytes, words * kWord) != words * kWord) {
            out.Emit("Exception encountered during stack dump.\r\n");
            return;
        }
        Line line;
        platform::FormatStackRow(line.text, at, bytes, words);
        out.Emit(line.text.View());
        at += words * kWord;
    }
    out.Emit("\r\n");
}

// The GNU build id from the module's notes, found through its program headers in memory.
void AppendBuildId(CrashText& text, std::uintptr_t base) {
    Elf64_Ehdr header{};
    // The program headers are stepped through by sizeof(Elf64_Phdr), so a module of another class
    // or entry size is left without an id.
    if (ReadOwnMemory(base, &header, sizeof(header)) != sizeof(header) ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
        return;
    }
    // A limit on the work, in case the header in memory is damaged.
    const int count = header.e_phnum < 64 ? header.e_phnum : 64;
    std::uintptr_t bias = 0;
    // Needed beside bias, because 0 is a valid bias: a program linked for 0x400000 and loaded
    // there has it.
    bool haveBias = false;
    // The first pass finds the load bias and the second reads the notes, since the address of a
    // note is known only with the bias and its header may stand before the load segment.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            Elf64_Phdr program{};
            if (ReadOwnMemory(base + header.e_phoff + i * sizeof(Elf64_Phdr), &program,
                              sizeof(program)) != sizeof(program)) {
                return;
            }
            if (pass == 0 && program.p_type == PT_LOAD && program.p_offset == 0 && !haveBias) {
                // The segment with file offset 0 is the one mapped at base. Linked at 0 and loaded
                // at 0x7f0000000000, a library has that address as its bias.
                bias = base - program.p_vaddr;
                haveBias = true;
            }
            if (pass == 1 && program.p_type == PT_NOTE && haveBias) {
                unsigned char notes[1024];
                const std::size_t size =
                    program.p_memsz < sizeof(notes) ? program.p_memsz : sizeof(notes);
                if (ReadOwnMemory(bias + program.p_vaddr, notes, size) != size) {
                    continue;
                }
                std::size_t at = 0;
                // Walks the notes, whose name and description are each padded to four bytes. For
                // "GNU" with its zero and an id of 20 bytes at offset 0, name is 12, desc 16 and
                // next 36.
                while (at + sizeof(Elf64_Nhdr) <= size) {
                    Elf64_Nhdr note;
                    std::memcpy(&note, notes + at, sizeof(note));
                    const std::size_t name = at + sizeof(note);
                    const std::size_t desc = name + ((note.n_namesz + 3) & ~3U);
                    const std::size_t next = desc + ((note.n_descsz + 3) & ~3U);
                    // A note that reaches past the bytes read, as when the segment was cut to
                    // 1024, ends the walk through this segment.
                    if (next > size) {
                        break;
                    }
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(notes + name, "GNU", 4) == 0) {
                        for (std::size_t b = 0; b < note.n_descsz && b < 64; ++b) {
                            text.AppendHex(notes[desc + b], 2);
                        }
                        return;
                    }
                    at = next;
                }
            }
        }
    }
}

struct Module {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    // A copy, because the path in Mapping is overwritten when the next line is read.
    char path[kPathCapacity] = {};
    bool open = false;
};

void WriteModuleEntry(ReportWriter& out, const Module& module, int number) {
    Line line;
    line.text.Append("Module ");
    line.text.AppendDecimal(number);
    line.text.Append("\r\n");
    line.text.Append(module.path);
    line.text.Append("\r\n");
    out.Emit(line.text.View());

    // If the read fails the header stays zero, and type and machine are printed as 0000.
    Elf64_Ehdr header{};
    ReadOwnMemory(module.start, &header, sizeof(header));
    line.text.Clear();
    line.text.Append("Image Base: 0x");
    line.text.AppendHex(module.start, 16);
    line.text.Append("  Image Size: 0x");
    // The span from the first mapping to the end of the last, including gaps between them.
    line.text.AppendHex(module.end - module.start, 8);
    line.text.Append("\r\nELF Type:   0x");
    line.text.AppendHex(header.e_type, 4);
    line.text.Append("  Machine:    0x");
    line.text.AppendHex(header.e_machine, 4);
    line.text.Append("\r\n");
    out.Emit(line.text.View());

    long long fileSize = 0;
    std::int64_t fileTime = 0;
    // A module whose file is gone or can't be opened gets size 0 and an empty time, but keeps its
    // entry.
    bool haveTime = false;
    const int fd = open(module.path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) == 0) {
            fileSize = static_cast<long long>(info.st_size);
            fileTime = static_cast<std::int64_t>(info.st_mtime) + g_prepared.timeZoneOffset;
            haveTime = true;
        }
        close(fd);
    }
    line.text.Clear();
    line.text.Append("File Size:  ");
    line.text.AppendDecimal(fileSize, 10, true);
    line.text.Append("  File Time:  ");
    if (haveTime) {
        platform::FormatCrashTime(line.text, fileTime);
    }
    line.text.Append("\r\nVersion Information:\r\n   Build ID:   ");
    AppendBuildId(line.text, module.start);
    line.text.Append("\r\n\r\n");
    out.Emit(line.text.View());
}

// Each ELF file mapped from its start, once, in address order; its size runs over the mappings
// of the same file that follow.
void WriteModuleList(ReportWriter& out) {
    ProcLines maps("/proc/self/maps");
    std::string_view line;
    Mapping mapping;
    Module module;
    int number = 1;
    while (maps.Next(line)) {
        if (!ParseMapping(line, mapping)) {
            continue;
        }
        // Further mappings of the open module only extend it. This relies on the kernel listing
        // the mappings by address.
        if (module.open && mapping.path == std::string_view(module.path)) {
            module.end = mapping.end;
            continue;
        }
        // Another path ends the module, so its entry is written before this mapping is looked at
        // as a possible new start.
        if (module.open) {
            WriteModuleEntry(out, module, number++);
            module.open = false;
        }
        unsigned char magic[SELFMAG];
        // The cheap tests on the line come first; memory is read only for a file mapped from
        // offset 0. The four magic bytes then keep out data files such as fonts or locale
        // archives.
        if (mapping.offset != 0 || mapping.path.empty() || mapping.path.front() != '/' ||
            mapping.path.size() >= sizeof(module.path) ||
            ReadOwnMemory(mapping.start, magic, SELFMAG) != SELFMAG ||
            std::memcmp(magic, ELFMAG, SELFMAG) != 0) {
            continue;
        }
        module.start = mapping.start;
        module.end = mapping.end;
        std::memcpy(module.path, mapping.path.data(), mapping.path.size());
        module.path[mapping.path.size()] = '\0';
        module.open = true;
    }
    // No further line closes the last module, so it is written here.
    if (module.open) {
        WriteModuleEntry(out, module, number);
    }
}

void WriteLog(int fd, const CrashSignal& crash, const char* module, const char* location) {
    // The writer holds its 8 KB buffer on the stack of the crashing thread.
    ReportWriter out(fd);
    WriteHeader(out, crash, module, location);
    WriteSystemInfo(out);
    WriteAccess(out, crash);
    WriteRegisters(out, crash);
    WriteCodeBytes(out, crash);
    WriteStack(out, crash);
    WriteModuleList(out);
    out.Emit("\r\n===== [end of ");
    out.Emit(kCrashLogName);
    out.Emit("] =====\r\n");
    out.Flush();
}

// The ids of the process's threads, one a line, from the entries of /proc/self/task.
void WriteThreads(ReportWriter& out) {
    const int fd = open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    alignas(8) char entries[4096];
    while (true) {
        // The system call is used directly because opendir allocates memory. Both the end of the
        // folder and an error stop the loop.
        const long n = syscall(SYS_getdents64, fd, entries, sizeof(entries));
        if (n <= 0) {
            break;
        }
        // Each entry: inode (8), offset (8), record length (2), type (1), then the name.
        for (long at = 0; at + 19 < n;) {
            unsigned short length = 0;
            std::memcpy(&length, entries + at + 16, sizeof(length));
            // A record of length 0 would keep the loop at the same place for ever.
            if (length == 0) {
                break;
            }
            const char* name = entries + at + 19;
            // Skips "." and ".."; the other entries are thread ids.
            if (name[0] != '.') {
                Line line;
                // Records are padded with zeros, so the name ends at the first one. For id 1234
                // the record has 24 bytes, 5 remain after the fixed part, and 4 are printed.
                line.text.Append(
                    std::string_view(name, strnlen(name, static_cast<std::size_t>(length) - 19)));
                line.text.Append("\r\n");
                out.Emit(line.text.View());
            }
            at += length;
        }
    }
    close(fd);
}

// The small dump: the fault, the threads and the memory map; no memory contents.
void WriteDump(int fd, const CrashSignal& crash) {
    ReportWriter out(fd);
    Line line;
    line.text.Append("Signal ");
    line.text.AppendDecimal(crash.signo);
    line.text.Append(" code ");
    line.text.AppendDecimal(crash.code);
    line.text.Append(" address 0x");
    line.text.AppendHex(crash.faultAddress, 16);
    line.text.Append(" thread ");
    // The id of the calling thread, which can be looked up in the thread list below.
    line.text.AppendDecimal(static_cast<long long>(syscall(SYS_gettid)));
    line.text.Append("\r\n");
    out.Emit(line.text.View());
    WriteRegisters(out, crash);
    out.Emit("\r\nThreads:\r\n");
    WriteThreads(out);
    out.Emit("\r\nMemory map:\r\n");
    ProcLines maps("/proc/self/maps");
    std::string_view mapLine;
    while (maps.Next(mapLine)) {
        out.Emit(mapLine);
        out.Emit("\r\n");
    }
    out.Flush();
}

// Starts the report program; true when it runs. A pipe closed by exec tells success from a
// failed exec.
bool StartReporter() {
    // Spares the fork when the program is missing or not executable.
    if (access(g_prepared.reporterPath, X_OK) != 0) {
        return false;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    // A successful exec closes the child's write end by this flag, and that is what the parent
    // sees as success.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    fcntl(pipeFds[1], F_SETFD, FD_CLOEXEC);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // Built from prepared fields, so the child allocates nothing between fork and exec.
        char* argv[] = {g_prepared.reporterPath, g_prepared.reporterArgument, nullptr};
        execve(g_prepared.reporterPath, argv, environ);
        // Reached only when exec failed. The number sent makes the parent's read return data.
        const int error = errno;
        WriteAll(pipeFds[1],
                 std::string_view(reinterpret_cast<const char*>(&error), sizeof(error)));
        // Leaves without exit handlers or flushing of stdio buffers, which belong to the parent.
        _exit(127);
    }
    // Must come before the read: while the parent holds a write end itself, the pipe never reaches
    // its end and the read would hang.
    close(pipeFds[1]);
    bool started = false;
    if (child > 0) {
        int error = 0;
        ssize_t n;
        do {
            n = read(pipeFds[0], &error, sizeof(error));
        } while (n < 0 && errno == EINTR);
        // An end without data means exec took place; an error number or a failed read means it did
        // not. The report program itself is not waited for.
        started = n == 0;
    }
    close(pipeFds[0]);
    return started;
}

}  // namespace

// Must run in ordinary context before a crash, as it uses strings, the user database and the time
// zone. Empty setup paths are replaced by defaults, but an empty report folder or a text too long
// for its field gives false.
bool PrepareCrashReport(const CrashReportSetup& setup) {
    PreparedReport& p = g_prepared;
    // Cleared first, so that a failed second preparation does not leave a half-changed record in
    // use.
    p.ready = false;
    const std::string exe =
        setup.executablePath.empty() ? platform::ExecutablePath() : setup.executablePath;
    const std::string exePath = exe.empty() ? "Unknown" : exe;
    const std::string reporter =
        setup.reporterPath.empty()
            ? platform::JoinPath(platform::ExecutableFolder(), kCrashReporterName)
            : setup.reporterPath;
    std::string folder = platform::NormalizePath(setup.reportFolder);
    // Drops a closing slash, since one is added when the file names are joined on. The root folder
    // "/" is kept.
    if (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    // Without a folder the report would land in whatever the current folder is.
    if (folder.empty()) {
        return false;
    }
    const std::string exeFile(platform::GetFilePart(exePath));
    if (!CopyText(p.executablePath, sizeof(p.executablePath), exePath) ||
        !CopyText(p.executableBase, sizeof(p.executableBase),
                  platform::ExecutableBaseName(exePath)) ||
        !CopyText(p.executableFile, sizeof(p.executableFile), exeFile) ||
        !CopyText(p.folder, sizeof(p.folder), folder) ||
        !CopyText(p.logPath, sizeof(p.logPath), platform::JoinPath(folder, kCrashLogName)) ||
        !CopyText(p.reporterPath, sizeof(p.reporterPath), reporter) ||
        !CopyText(p.reporterArgument, sizeof(p.reporterArgument), "/f:" + exeFile)) {
        return false;
    }

    passwd entry{};
    passwd* found = nullptr;
    char names[4096];
    // Any failure here, or a name too long, only changes the name shown; the preparation goes on.
    const bool haveUser = getpwuid_r(getuid(), &entry, names, sizeof(names), &found) == 0 &&
                          found != nullptr && std::strlen(entry.pw_name) <= kUserNameLimit;
    CopyText(p.user, sizeof(p.user), haveUser ? entry.pw_name : "Unknown");

    utsname system{};
    const bool haveSystem = uname(&system) == 0;
    CrashText name(p.systemName);
    CrashText number(p.systemNumber);
    platform::FormatSystemVersion(name, number, haveSystem ? system.sysname : "",
                                  haveSystem ? system.release : "");
    CopyText(p.machine, sizeof(p.machine), haveSystem ? system.machine : "unknown");
    p.processors = sysconf(_SC_NPROCESSORS_ONLN);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    p.timeZoneOffset = localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
    rlimit limit{};
    // The current limit of the process if one is set, otherwise the whole user range.
    p.addressSpace = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                         ? static_cast<std::uint64_t>(limit.rlim_cur)
                         : kUserAddressSpace;
    p.ready = true;
    return true;
}

// Returns 1 only when the report program was started. 0 does not mean that nothing was written:
// log and dump may exist when a debugger is attached or the program did not start.
int RecordCrashReport(const CrashSignal& crash, const char* location) {
    // The flag is set by the first call even if nothing was prepared. A fault while the report is
    // being written ends here too, instead of starting another report.
    if (g_reported.exchange(true) || !g_prepared.ready) {
        return 0;
    }
    const int log = CreateReportFile(g_prepared.logPath);
    if (log < 0) {
        WriteAll(STDERR_FILENO, "Error creating exception report\r\n");
        return 0;
    }
    // Looked up once and used twice, for the log's header and for the name of the dump.
    const Region module = FindRegion(InstructionPointer(crash));
    WriteLog(log, crash, module.file, location);
    // The log is complete on disk before the dump begins, so trouble there can't cost it.
    fsync(log);
    close(log);

    // Enough for the longest parts: 1023 for the folder, 7 and 4 for the fixed texts, 255 for the
    // module and the closing zero make 1290 of 1296.
    char dumpPath[kPathCapacity + kNameCapacity + 16];
    CrashText path(dumpPath);
    path.Append(g_prepared.folder);
    path.Append("/CRASH-");
    path.Append(module.file);
    path.Append(".DMP");
    // A cut name would be another file, so no dump is written then. A missing dump does not hold
    // back the report program.
    if (!path.Cut()) {
        const int dump = CreateReportFile(dumpPath);
        if (dump >= 0) {
            WriteDump(dump, crash);
            fsync(dump);
            close(dump);
        }
    }
    // Under a debugger the files are written, but no report program comes up.
    if (DebuggerAttached()) {
        return 0;
    }
    return StartReporter() ? 1 : 0;
}
