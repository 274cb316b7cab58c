#pragma once

#include "Engine/Application/Driver/Json.h"
#include "Engine/Core/Base/Logger.h"

#include <mutex>
#include <optional>

namespace Pelma
{
/// The lines between a test and the game, on standard input and output. While it lives, warnings and errors are sent
/// along as they are logged, and whatever else the program prints goes to standard error.
class DriverChannel final : private LoggerOutput
{
public:
    DriverChannel();
    /// Its last line lists the content problems.
    ~DriverChannel() override;

    /// The next request; nothing when none arrives in that time or the input has ended.
    std::optional<std::string> Receive(int timeoutMilliseconds);
    bool HasEnded() const { return ended; }
    /// From any thread.
    void Send(const Json& message);

private:
    void Output(Logger::eLogLevel level, const char* text) override;

    std::mutex outputMutex;
    int output;
    std::string received;
    bool ended = false;
};
} // namespace Pelma
