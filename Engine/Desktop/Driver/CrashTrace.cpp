/*
 * Prints a stack trace to standard error when a fatal signal arrives, through a handler that
 * TraceCrashes installs where the default action was in place.
 */
#include "Engine/Desktop/Driver/CrashTrace.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>

namespace Pelma
{
namespace
{
constexpr int kMaxFrames = 40;

void WriteTrace(int signalNumber)
{
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), STDERR_FILENO);
    // SA_RESETHAND has restored the default action, so raising the signal again ends the process
    // as the crash would have done.
    std::raise(signalNumber);
}
} // namespace

void TraceCrashes()
{
    // The first call loads the unwinder, which a signal handler cannot safely do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP})
    {
        struct sigaction action{};
        if (sigaction(signalNumber, nullptr, &action) == 0 && action.sa_handler == SIG_DFL)
        {
            action.sa_handler = WriteTrace;
            action.sa_flags = SA_RESETHAND;
            sigaction(signalNumber, &action, nullptr);
        }
    }
}
} // namespace Pelma
