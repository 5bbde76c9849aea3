/*
 * Turns fatal signals and std::terminate into one call of a registered report function, then ends
 * the process with the signal's default action. InstallCrashGuard stores the function before it
 * installs the handlers, so a fault arriving in between already finds it. Both entry points fill a
 * CrashSignal, pass it through Report, which lets only the first fault in, and finish in
 * EndWithSignal. The handlers run on the alternate stack of CrashAltStack, since a thread that has
 * overrun its own stack has no room left for them.
 */
#include "platform/system/CrashGuard.h"

#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "platform/system/CrashText.h"

namespace platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Room above the system's minimum for the report's own frames and line buffers.
constexpr std::size_t kReportStackMargin = 64 * 1024;
// How far from the stack pointer a fault still counts as running off the stack.
constexpr std::uintptr_t kOverflowReach = 64 * 1024;

std::atomic<CrashReportFunction> g_report{nullptr};
// The signal of the first fault; 0 until one happens.
std::atomic<int> g_firstSignal{0};

// Ends the process with signo's default action (the crash's status); _exit only if that fails.
[[noreturn]] void EndWithSignal(int signo) {
    // The default action must be back before raise, or OnFatalSignal would be entered again. The
    // signal is unblocked because it is blocked while its own handler runs, and raise would then
    // only leave it pending.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signo, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signo);
    pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signo);
    _exit(128 + signo);
}

void Report(const CrashSignal& crash) {
    // A failed exchange puts the first signal into expected. A fault inside the report function,
    // or in another thread, therefore ends the process with the first signal instead of reporting
    // again.
    int expected = 0;
    if (!g_firstSignal.compare_exchange_strong(expected, crash.signo)) {
        EndWithSignal(expected);
    }
    if (CrashReportFunction report = g_report.load()) {
        report(crash);
    }
}

std::uintptr_t StackPointer(const ucontext_t* context) {
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.sp);
#else
    (void)context;
    // Zero means unknown, and IsStackOverflowFault then answers false.
    return 0;
#endif
}

void OnFatalSignal(int signo, siginfo_t* info, void* context) {
    CrashSignal crash;
    crash.signo = signo;
    crash.code = info != nullptr ? info->si_code : 0;
    crash.faultAddress = info != nullptr ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0;
    crash.context = static_cast<const ucontext_t*>(context);
    const bool overflow = signo == SIGSEGV && crash.context != nullptr &&
                          IsStackOverflowFault(crash.faultAddress, StackPointer(crash.context));
    crash.exceptionCode = ExceptionCodeFromSignal(signo, crash.code, overflow);
    Report(crash);
    EndWithSignal(signo);
}

[[noreturn]] void OnTerminate() {
    // No signal frame exists here, so the context is captured in place and must outlive the Report
    // call.
    ucontext_t context;
    CrashSignal crash;
    crash.signo = SIGABRT;
    crash.exceptionCode = EXCEPTION_CPP_TERMINATE;
    if (getcontext(&context) == 0) {
        crash.context = &context;
    }
    Report(crash);
    EndWithSignal(SIGABRT);
}

}  // namespace

bool IsStackOverflowFault(std::uintptr_t faultAddress, std::uintptr_t stackPointer) {
    if (stackPointer == 0) {
        return false;
    }
    // Clamped at 0 to avoid wrapping. With the stack pointer at 0x50000, low is 0x40000 and faults
    // from 0x40000 to 0x60000 count, both ends included.
    const std::uintptr_t low = stackPointer > kOverflowReach ? stackPointer - kOverflowReach : 0;
    return faultAddress >= low && faultAddress - low <= 2 * kOverflowReach;
}

std::size_t CrashAltStack::StackSize() {
    const long minimum = sysconf(_SC_SIGSTKSZ);
    const std::size_t system = minimum > 0 ? static_cast<std::size_t>(minimum) : 16384;
    return system + kReportStackMargin;
}

CrashAltStack::CrashAltStack() {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounded up to whole pages: with 4096-byte pages, 81921 bytes become 86016.
    const std::size_t size = (StackSize() + page - 1) / page * page;
    // One guard page below the stack, so running off it faults instead of writing elsewhere.
    m_mappingSize = size + page;
    void* mapping =
        mmap(nullptr, m_mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        m_mappingSize = 0;
        return;
    }
    m_mapping = mapping;
    mprotect(m_mapping, page, PROT_NONE);
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(m_mapping) + page;
    stack.ss_size = size;
    m_installed = sigaltstack(&stack, nullptr) == 0;
}

CrashAltStack::~CrashAltStack() {
    if (m_installed) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    if (m_mapping != nullptr) {
        munmap(m_mapping, m_mappingSize);
    }
}

bool InstallCrashGuard(CrashReportFunction report) {
    g_report.store(report);
    // The main thread's stack lives as long as the process.
    static CrashAltStack mainStack;
    bool installed = mainStack.Installed();
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signo : kFatalSignals) {
        // sigaction comes first in the condition, so one failure doesn't keep the remaining
        // handlers from being installed.
        installed = sigaction(signo, &action, nullptr) == 0 && installed;
    }
    std::set_terminate(&OnTerminate);
    return installed;
}

std::size_t ReadOwnMemory(std::uintptr_t address, void* out, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    iovec local{out, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    // The kernel does the copy, so an unmapped address yields an error, returned as 0, instead of
    // another fault. The count can be below size.
    const ssize_t n = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace platform
