#pragma once
// The crash guard: signal handlers, installed at start-up on an alternate stack, that call one
// report function (an escaping exception ends in abort and so reaches it too). The report writes
// one line to stderr and the signal is raised again with its default action, so the process still
// ends as it would have.

namespace app {

// Installs the handlers; where names the guarded routine in the report.
void InstallCrashGuard(const char* where);

// The report of a fatal signal (async-signal-safe: fixed buffers and write only).
void RecordCrashReport(int signal, const char* where);

}  // namespace app
