/*
 * Keeps the newest log lines in memory and shows them to the driver beside the values and the
 * user's fields.
 */
#include "Platform/Kits/LocalCrashReporter.h"

namespace
{
constexpr std::size_t kLinesKept = 200;
} // namespace

LocalCrashReporter::LocalCrashReporter()
    : LocalKit("crashReporter")
{
}

void LocalCrashReporter::Log(const std::string& line)
{
    const std::lock_guard lock(logMutex);
    log.push_back(line);
    // One line comes in per call, so one drop is enough: the 201st line pushes out the first.
    if (log.size() > kLinesKept)
    {
        log.pop_front();
    }
}

std::vector<std::string> LocalCrashReporter::GetLog() const
{
    const std::lock_guard lock(logMutex);
    return {log.begin(), log.end()};
}

Pelma::Json::Members LocalCrashReporter::DescribeState() const
{
    return {{"values", values}, {"user", user}, {"log", GetLog()}};
}
