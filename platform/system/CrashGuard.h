#pragma once
// The crash guard: handlers for the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) that
// run on an alternate stack, so a stack overflow is caught too, and a terminate handler for a C++
// exception nobody catches. The first fault calls the one report function; then the signal is
// raised again with its default action, so the process ends with the crash's own status. A fault
// while the report runs (or a second thread's) ends the process at once with the first crash's
// status, so the guard never recurses.
//
// The report function runs inside a signal handler: it may use only async-signal-safe calls and
// ReadOwnMemory.

#include <cstddef>
#include <cstdint>

#include <ucontext.h>

#include "platform/system/Types.h"

namespace platform {

// What the guard knows about a fault.
struct CrashSignal {
    int signo = 0;
    int code = 0;                         // si_code
    std::uintptr_t faultAddress = 0;      // si_addr
    const ucontext_t* context = nullptr;  // the faulting thread's registers
    DWORD exceptionCode = 0;              // ExceptionCodeFromSignal, or EXCEPTION_CPP_TERMINATE
};

using CrashReportFunction = void (*)(const CrashSignal& crash);

// Installs the handlers and the terminate handler and gives the calling thread its alternate
// stack. False when a handler or the stack could not be installed.
[[nodiscard]] bool InstallCrashGuard(CrashReportFunction report);

// The alternate signal stack of one thread: every thread that may crash makes one first and
// keeps it while it runs; it is removed (and freed) when it goes out of scope.
class CrashAltStack {
public:
    CrashAltStack();
    ~CrashAltStack();
    CrashAltStack(const CrashAltStack&) = delete;
    CrashAltStack& operator=(const CrashAltStack&) = delete;

    bool Installed() const { return m_installed; }
    // The size of each alternate stack: the system's minimum with room for the report.
    static std::size_t StackSize();

private:
    void* m_mapping = nullptr;
    std::size_t m_mappingSize = 0;
    bool m_installed = false;
};

// Copies size bytes of this process's memory from address without ever faulting. The count of
// bytes copied: size, or 0 when any of them can't be read.
std::size_t ReadOwnMemory(std::uintptr_t address, void* out, std::size_t size);

// Whether a SIGSEGV at faultAddress with the stack pointer at stackPointer is a stack overflow:
// the fault lies within the reach of a frame around the stack pointer.
bool IsStackOverflowFault(std::uintptr_t faultAddress, std::uintptr_t stackPointer);

}  // namespace platform
