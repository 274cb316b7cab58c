/*
 * Joins the logger for its lifetime, stores each line with its level and answers queries by
 * filtering on a range of levels. One mutex guards adding, reading and clearing, and queries
 * return copies, which stay valid while other threads go on logging.
 */
#include "Tests/Support/CapturedLog.h"

#include <algorithm>

using Pelma::Logger;

namespace Testing
{
CapturedLog::CapturedLog()
    : levelBefore(Logger::GetLogLevel())
{
    Logger::SetLogLevel(Logger::LEVEL_FRAMEWORK);
    Logger::AddCustomOutput(this);
}

CapturedLog::~CapturedLog()
{
    // Undoes the constructor in reverse, so the old level returns only after this output has left.
    Logger::RemoveCustomOutput(this);
    Logger::SetLogLevel(levelBefore);
}

CapturedLog::Lines CapturedLog::All() const
{
    return Between(Logger::LEVEL_FRAMEWORK, Logger::LEVEL_ERROR);
}

CapturedLog::Lines CapturedLog::Warnings() const
{
    return Between(Logger::LEVEL_WARNING, Logger::LEVEL_WARNING);
}

CapturedLog::Lines CapturedLog::Errors() const
{
    return Between(Logger::LEVEL_ERROR, Logger::LEVEL_ERROR);
}

bool CapturedLog::Contains(std::string_view text) const
{
    // All takes the lock itself; holding it here as well would lock a non-recursive mutex twice.
    return std::ranges::any_of(All(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

void CapturedLog::Clear()
{
    const std::lock_guard lock(mutex);
    lines.clear();
}

void CapturedLog::Output(Logger::eLogLevel level, const char* text)
{
    const std::lock_guard lock(mutex);
    lines.emplace_back(level, text);
}

CapturedLog::Lines CapturedLog::Between(Logger::eLogLevel lowest, Logger::eLogLevel highest) const
{
    const std::lock_guard lock(mutex);
    Lines result;
    for (const auto& [level, text] : lines)
    {
        // Both ends are included, so passing one level twice selects just that level.
        if (level >= lowest && level <= highest)
        {
            result.push_back(text);
        }
    }
    return result;
}
} // namespace Testing
