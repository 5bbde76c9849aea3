// The crash report, written by children that crash for real.

#include "client/CrashReport.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "platform/system/CrashText.h"
#include "platform/system/Paths.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// ExpectWholeReport spells this text out again in its first section, so the two must change
// together.
constexpr const char* kLocation = "ExceptionAttacher - AfxWinMain";

// A file that cannot be opened gives an empty string, so a report that was not written shows up as
// a failed match in the caller.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void OnCrash(const platform::CrashSignal& crash) {
    RecordCrashReport(crash, kLocation);
}

// Recursion that no optimiser can fold into a loop or prove endless.
volatile bool g_deeper = true;
// The volatile frame costs at least 512 bytes a call, so a stack of 8 MiB is used up within 16384
// calls. The addition after the inner call keeps it from being a tail call.
int Recurse(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return g_deeper ? Recurse(depth + 1) + frame[0] : 0;
}

void WriteNull() {
    volatile int* null = nullptr;
    *null = 1;
}

// The pointer itself is volatile, so it must be loaded and the compiler cannot reason from its
// null value. The jump goes to address 0, so the fault is the instruction fetch there, not a data
// access in this function.
void CallNull() {
    using Function = void (*)();
    volatile Function function = nullptr;
    function();
}

void OverflowMain() {
    Recurse(0);
}

void OverflowWorker() {
    std::thread worker([] {
        // An alternate signal stack is set per thread, and a handler cannot run on a stack that is
        // already full. The worker therefore needs its own, in scope for the whole recursion.
        platform::CrashAltStack stack;
        Recurse(0);
    });
    worker.join();
}

class CrashReportTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "the sanitizer owns the fault signals";
#endif
        // The process id and the test name keep parallel runs apart; removing the folder first
        // clears what an earlier process with the same id may have left.
        m_folder = fs::temp_directory_path() /
                   ("morvelt-crash-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_reporter = m_folder / "reporter";
        // The script writes its arguments, one a line, to its own path plus ".args", the file
        // ReporterArguments waits for. The temporary stream closes at the end of the statement, so
        // the script is complete before a child can run it.
        std::ofstream(m_reporter) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";
        fs::permissions(m_reporter, fs::perms::owner_all);
    }
    void TearDown() override {
        fs::remove_all(m_folder);
    }

    // Runs crash in a child with the guard installed; its wait status.
    int CrashChild(const std::function<void()>& crash,
                   platform::CrashReportFunction report = &OnCrash) {
        const pid_t child = fork();
        if (child == 0) {
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            CrashReportSetup setup;
            setup.reportFolder = m_folder.string();
            setup.reporterPath = m_reporter.string();
            if (!PrepareCrashReport(setup) || !platform::InstallCrashGuard(report)) {
                // _exit skips the exit handlers and stdio buffers copied from the test process.
                // Status 3 means the setup failed, 0 below that the crash returned; neither passes
                // the callers' WIFSIGNALED check.
                _exit(3);
            }
            crash();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    std::string Log() const {
        return ReadText(m_folder / kCrashLogName);
    }

    // The reporter runs after the child ends; wait for its note.
    std::string ReporterArguments() const {
        const fs::path args = m_folder / "reporter.args";
        for (int i = 0; i < 200 && !fs::exists(args); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The shell creates the file before printf fills it, so its existence does not mean that
        // it is complete; this pause gives the write time to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ReadText(args);
    }

    static std::string ExecutableName() {
        return std::string(platform::GetFilePart(platform::ExecutablePath()));
    }

    fs::path m_folder;
    fs::path m_reporter;
};

// Every section of a report, in order.
void ExpectWholeReport(const std::string& log, const char* exceptionName) {
    const std::string exe = std::string(platform::GetFilePart(platform::ExecutablePath()));
    // Without a blank line, npos + 4 wraps round to 3, and the three characters left cannot match
    // the pattern.
    const std::string first = log.substr(0, log.find("\r\n\r\n") + 4);
    EXPECT_THAT(first, MatchesRegex(exe + " caused " + exceptionName +
                                    " \\(0x[0-9a-f]{8}\\) \r\nin module [^ ]+ at "
                                    "[0-9a-f]{4}:[0-9a-f]{16}\\.\r\n\r\n"));
    const char* sections[] = {
        "Exception handler called in ExceptionAttacher - AfxWinMain.\r\n",
        "Error occurred at ",
        ", run by ",
        "Operating system:  ",
        " processor(s), type ",
        "% memory in use.\r\n",
        " MBytes physical memory.\r\n",
        " MBytes physical memory free.\r\n",
        " MBytes paging file.\r\n",
        " MBytes paging file free.\r\n",
        " MBytes user address space.\r\n",
        " MBytes user address space free.\r\n",
        "\r\nContext:\r\nRDI:    0x",
        "RIP:    0x",
        "EFlags: 0x",
        "\r\nBytes at CS:RIP:\r\n",
        "\r\n\r\nStack:\r\n",
        "Module 1\r\n",
        "Image Base: 0x",
        "File Size:  ",
        "Version Information:\r\n   Build ID:   ",
        "\r\n===== [end of ERRORLOG.TXT] =====\r\n",
    };
    std::size_t at = 0;
    for (const char* section : sections) {
        // Each search starts where the last section was found, which enforces the order. Starting
        // at its beginning, not its end, lets neighbours share a line break.
        const std::size_t found = log.find(section, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << section;
        at = found;
    }
    // The end line must be the last thing in the log, so a second report appended after it fails
    // here.
    EXPECT_EQ(log.size(), at + std::strlen(sections[std::size(sections) - 1]));
    // MatchesRegex must match the whole log, hence the open pattern on both sides. Only even
    // seconds are accepted: 12:30:08 matches, 12:30:07 does not.
    EXPECT_THAT(log, MatchesRegex("(.|\r|\n)*Error occurred at [0-9]{1,2}/[0-9]{1,2}/[0-9]{4} "
                                  "[0-9]{2}:[0-9]{2}:[0-9][02468]\\.\r\n(.|\r|\n)*"));
    // The test binary itself is among the modules, with its path.
    EXPECT_THAT(log, HasSubstr(platform::ExecutablePath() + "\r\n"));
}

TEST_F(CrashReportTest, NullWriteReportsAWriteAndEndsWithTheSignal) {
    const int status = CrashChild(&WriteNull);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string log = Log();
    ExpectWholeReport(log, "an Access Violation");
    EXPECT_THAT(log, HasSubstr("(0xc0000005) \r\nin module " + ExecutableName() + " at 0033:"));
    EXPECT_THAT(log, HasSubstr("Write to location 0000000000000000 caused an access violation."));
    // The stack rows: an address, four words, then the characters.
    EXPECT_THAT(log, MatchesRegex("(.|\r|\n)*Stack:\r\n0x[0-9a-f]{16}: ([0-9a-f]{16} ){4}[^\r]{32}"
                                  "\r\n(.|\r|\n)*"));

    struct stat info {};
    ASSERT_EQ(stat((m_folder / kCrashLogName).c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone,
    // for the log and the dump alike.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    const fs::path dump = m_folder / ("CRASH-" + ExecutableName() + ".DMP");
    ASSERT_EQ(stat(dump.c_str(), &info), 0) << dump;
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    EXPECT_THAT(ReadText(dump), HasSubstr("Memory map:\r\n"));

    // As the script puts each argument on its own line, equality also shows that nothing else was
    // passed.
    EXPECT_EQ(ReporterArguments(), "/f:" + ExecutableName() + "\n");
}

TEST_F(CrashReportTest, CallThroughNullIsAReadInNoModule) {
    const int status = CrashChild(&CallNull);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string log = Log();
    ExpectWholeReport(log, "an Access Violation");
    EXPECT_THAT(log, HasSubstr("in module Unknown at 0033:0000000000000000."));
    EXPECT_THAT(log, HasSubstr("Read from location 0000000000000000"));
    EXPECT_THAT(log,
                HasSubstr("Bytes at CS:RIP:\r\n?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? "
                          "\r\n"));
    EXPECT_TRUE(fs::exists(m_folder / "CRASH-Unknown.DMP"));
}

TEST_F(CrashReportTest, StackOverflowOnTheMainThreadAndOnAWorker) {
    for (void (*crash)() : {&OverflowMain, &OverflowWorker}) {
        // Without this the worker's round could pass on the log of the main thread's round.
        fs::remove(m_folder / kCrashLogName);
        const int status = CrashChild(crash);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGSEGV);
        const std::string log = Log();
        ExpectWholeReport(log, "a Stack Overflow");
        // The signal is SIGSEGV as for a null write, so only the code and the name in the report
        // tell an overflow apart.
        EXPECT_THAT(log, HasSubstr("(0xc00000fd)"));
        EXPECT_THAT(log, Not(HasSubstr("caused an access violation")));
    }
}

TEST_F(CrashReportTest, AbortIsReportedAndEndsWithSigabrt) {
    const int status = CrashChild([] { std::abort(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string log = Log();
    ExpectWholeReport(log, "an Abort");
    EXPECT_THAT(log, Not(HasSubstr("caused an access violation")));
}

// The report function itself writes through null here. The parent must still see SIGABRT from the
// first crash, not the SIGSEGV of the second.
TEST_F(CrashReportTest, AFaultInsideTheReportEndsAtOnceWithTheFirstCrashStatus) {
    const int status =
        CrashChild([] { std::abort(); }, [](const platform::CrashSignal&) { WriteNull(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
}

// Calls RecordCrashReport directly, with a hand-made signal and no guard. The fork keeps the state
// of the first call out of the test process, from which later tests fork their children.
TEST_F(CrashReportTest, OnlyTheFirstCallReports) {
    // A second report after the first does nothing.
    const pid_t child = fork();
    if (child == 0) {
        CrashReportSetup setup;
        setup.reportFolder = m_folder.string();
        setup.reporterPath = (m_folder / "missing").string();
        if (!PrepareCrashReport(setup)) {
            _exit(3);
        }
        platform::CrashSignal crash;
        crash.signo = SIGSEGV;
        crash.exceptionCode = platform::EXCEPTION_ACCESS_VIOLATION;
        // The reporter is missing, so the first result is 0 too; the file shows which call wrote.
        const int first = RecordCrashReport(crash, "first");
        const int second = RecordCrashReport(crash, "second");
        _exit(first == 0 && second == 0 ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(Log(), HasSubstr("called in first."));
    EXPECT_THAT(Log(), Not(HasSubstr("second")));
}

TEST_F(CrashReportTest, NoReportFolderWritesNothing) {
    CrashReportSetup setup;
    EXPECT_FALSE(PrepareCrashReport(setup));
    // 5000 characters are more than Linux's PATH_MAX of 4096, so such a folder must be refused
    // just as one that was not set.
    setup.reportFolder = std::string(5000, 'x');
    EXPECT_FALSE(PrepareCrashReport(setup));
}

}  // namespace
