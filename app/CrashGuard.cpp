/*
 * Turns five fatal signals into one line on stderr before the process ends. InstallCrashGuard
 * stores the routine's name and registers the alternate stack before it installs the handlers,
 * since a handler may run at once and needs both. OnFatalSignal then reports, restores the default
 * action and raises the signal again.
 */
#include "app/CrashGuard.h"

#include <signal.h>
#include <unistd.h>

#include <array>

#include "platform/system/CrashText.h"

namespace app {

namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Only the pointer is kept, so the caller's text must outlive the handlers.
const char* g_where = "";
// The handlers' own stack, so that a stack overflow can still be reported.
alignas(16) char g_alternateStack[64 * 1024];

void OnFatalSignal(int signal) {
    RecordCrashReport(signal, g_where);
    // The default action ends the process with the signal's status.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void RecordCrashReport(int signal, const char* where) {
    char buffer[256];
    platform::CrashText text(buffer);
    text.Append("morvelt: fatal signal ");
    text.AppendDecimal(signal);
    text.Append(" in ");
    text.Append(where != nullptr ? where : "");
    text.Append('\n');
    const std::string_view line = text.View();
    static_cast<void>(::write(STDERR_FILENO, line.data(), line.size()));
}

void InstallCrashGuard(const char* where) {
    g_where = where;
    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    // Even with an empty mask the signal being handled stays blocked, so the raised one takes
    // effect when OnFatalSignal returns.
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace app
