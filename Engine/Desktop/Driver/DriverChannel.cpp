/*
 * Carries newline-ended JSON messages over the process's standard streams. The constructor keeps a
 * private duplicate of standard output for them, and `Receive` cuts incoming bytes into lines
 * through the `received` buffer. Log output arrives through `Output` and leaves by the same `Send`
 * as the answers, whose mutex keeps two threads' lines from mixing.
 */
#include "Engine/Desktop/Driver/DriverChannel.h"

#include "Engine/Core/Base/ContentProblems.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace Pelma
{
DriverChannel::DriverChannel()
    : output(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0))
{
    // The duplicate in `output` has to exist before this, which makes descriptor 1 another name
    // for standard error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Logger::AddCustomOutput(this);
}

DriverChannel::~DriverChannel()
{
    Logger::RemoveCustomOutput(this);
    Send(Json::Object({{"problems", ContentProblems::GetAll()}}));
    close(output);
}

std::optional<std::string> DriverChannel::Receive(int timeoutMilliseconds)
{
    size_t lineEnd = 0;
    // Bytes past the newline stay buffered: if one read brings "a\nb\n", the next call returns "b"
    // without polling. The timeout applies to each poll, not to the whole line.
    while ((lineEnd = received.find('\n')) == received.npos)
    {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (ended || poll(&input, 1, timeoutMilliseconds) <= 0)
        {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof(buffer));
        ended = count == 0 || (count < 0 && errno != EINTR);
        received.append(buffer, std::max<ssize_t>(count, 0));
    }
    std::string line = received.substr(0, lineEnd);
    received.erase(0, lineEnd + 1);
    return line;
}

void DriverChannel::Send(const Json& message)
{
    const std::string line = message.GetText() + "\n";
    const std::lock_guard lock(outputMutex);
    for (std::string_view rest = line; !rest.empty();)
    {
        const ssize_t count = write(output, rest.data(), rest.size());
        // A short write goes round again with the rest, and an interrupted one with the same
        // bytes; other errors drop what remains.
        if (count < 0 && errno != EINTR)
        {
            return;
        }
        rest.remove_prefix(std::max<ssize_t>(count, 0));
    }
}

void DriverChannel::Output(Logger::eLogLevel level, const char* text)
{
    if (level >= Logger::LEVEL_WARNING)
    {
        Send(Json::Object({{"log", Logger::GetLogLevelString(level)}, {"text", text}}));
    }
}
} // namespace Pelma
