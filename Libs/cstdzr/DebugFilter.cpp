/*
 * Holds the process-wide filter, which compares priorities as plain numbers, and the prefixes that
 * are indexed by them.
 */
#include "Libs/cstdzr/DebugFilter.h"

#include <algorithm>
#include <iterator>

const char* messagePrefix(int priority)
{
    // In the order of DebugMessagePriority. MESSAGE_PRIORITY_SCRIPT is 8, one past the last entry,
    // and so gets the empty string.
    static constexpr const char* PREFIXES[] = {
        "TRACE: ", "DEBUG: ", "INFO: ", "NOTICE: ", "WARNING: ", "ERROR: ", "CRITICAL: ", "HACK: "};
    return priority >= 0 && priority < std::ssize(PREFIXES) ? PREFIXES[priority] : "";
}

DebugFilter& DebugFilter::instance()
{
    // Never destroyed: destructors of other statics may still assert.
    static DebugFilter* const filter = new DebugFilter;
    return *filter;
}

bool DebugFilter::shouldAccept(int componentPriority, int messagePriority)
{
    // The stricter limit wins: with a threshold of 4 and a component priority of 0, a message of
    // priority 2 is rejected.
    return messagePriority >= std::max(instance().filterThreshold(), componentPriority);
}
