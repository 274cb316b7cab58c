/*
 * Filters a line by level, formats it, writes it to the console and then hands it to the
 * registered outputs. The level and the console switch are atomics read without a lock; the list
 * of outputs is guarded by a recursive mutex that stays held during delivery, so that an output
 * can log or change the list from within its own call.
 */
#include "Engine/Core/Base/Logger.h"

#include "Engine/Core/Base/Immortal.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Pelma
{
namespace
{
struct Outputs
{
    std::recursive_mutex mutex;
    Vector<LoggerOutput*> list;
    bool delivering = false;
};

std::atomic<Logger::eLogLevel> logLevel = Logger::LEVEL_INFO;
std::atomic<bool> consoleEnabled = true;

void WriteToConsole(const char* label, std::string_view text)
{
    if (consoleEnabled)
    {
        const String line = Format("[%s] %s\n", label, text);
        // One write for the whole line keeps lines from different threads from mixing.
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}
} // namespace

Logger::eLogLevel Logger::GetLogLevel()
{
    return logLevel;
}

void Logger::SetLogLevel(eLogLevel level)
{
    logLevel = level;
}

const char* Logger::GetLogLevelString(eLogLevel level)
{
    // Indexed by the level's value: 2 gives "info".
    constexpr const char* kNames[] = {"framework", "debug", "info", "warning", "error"};
    return level >= LEVEL_FRAMEWORK && level <= LEVEL_ERROR ? kNames[level] : "unknown";
}

void Logger::AddCustomOutput(LoggerOutput* output)
{
    Outputs& outputs = Immortal<Outputs>();
    const std::lock_guard lock(outputs.mutex);
    outputs.list.push_back(output);
}

void Logger::RemoveCustomOutput(LoggerOutput* output)
{
    Outputs& outputs = Immortal<Outputs>();
    // Waits for a delivery on another thread, so no other thread is still calling the output after
    // the return.
    const std::lock_guard lock(outputs.mutex);
    std::erase(outputs.list, output);
}

void Logger::SetConsoleEnabled(bool enabled)
{
    consoleEnabled = enabled;
}

void Logger::PlatformLog(std::string_view text)
{
    WriteToConsole("platform", text);
}

void Logger::Write(eLogLevel level, std::string_view format, FormatArguments arguments)
{
    // Checked before formatting, so a dropped line costs little.
    if (level < logLevel)
    {
        return;
    }

    String text = FormatVL(format, arguments);
    while (text.ends_with('\n'))
    {
        text.pop_back();
    }
    WriteToConsole(GetLogLevelString(level), text);

    Outputs& outputs = Immortal<Outputs>();
    const std::lock_guard lock(outputs.mutex);
    // Already true only when an output logs from within `Output` on this thread; skipping delivery
    // then prevents endless recursion.
    if (!std::exchange(outputs.delivering, true))
    {
        // By index, because an output may add another and make the vector reallocate.
        for (std::size_t i = 0; i < outputs.list.size(); ++i)
        {
            outputs.list[i]->Output(level, text.c_str());
        }
        outputs.delivering = false;
    }
}
} // namespace Pelma
