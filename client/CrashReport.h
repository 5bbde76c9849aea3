#pragma once
// The crash report. After a fault the report writes ERRORLOG.TXT into the report folder: what
// failed and where, the system, the registers, the code bytes, the stack and the loaded modules.
// It writes a small CRASH-<module>.DMP beside it (the threads and the memory map, no memory
// contents) and then starts the report program, unless a debugger is attached. Both files are
// created with mode 0600.
//
// RecordCrashReport runs inside the crash guard's signal handler, so it uses async-signal-safe
// calls only and reads memory through ReadOwnMemory; everything that needs more (paths, the
// user's name, the system's name, the time zone) is gathered by PrepareCrashReport at start-up.

#include <string>

#include "platform/system/CrashGuard.h"

struct CrashReportSetup {
    std::string reportFolder;    // where the report files go (the configuration folder)
    std::string executablePath;  // empty: the running executable
    std::string reporterPath;    // empty: crashLib beside the executable
};

// Gathers what the report needs. False when the folder or a path is too long to be used; the
// report then writes nothing.
[[nodiscard]] bool PrepareCrashReport(const CrashReportSetup& setup);

// Reports one fault; only the first call in a process does anything. 1 when the report program
// was started; 0 when this is a later call, no report could be written, a debugger is attached
// or the program could not be started.
int RecordCrashReport(const platform::CrashSignal& crash, const char* location);

// The report's file name inside the report folder.
inline constexpr const char* kCrashLogName = "ERRORLOG.TXT";
// The report program's file name beside the executable.
inline constexpr const char* kCrashReporterName = "crashLib";
