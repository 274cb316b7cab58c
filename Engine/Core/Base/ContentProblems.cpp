/*
 * Keeps one process-wide list of distinct problem texts behind a mutex, and logs a text only when
 * it is new to the list.
 */
#include "Engine/Core/Base/ContentProblems.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>
#include <mutex>

namespace Pelma
{
namespace
{
struct Reports
{
    std::mutex mutex;
    Vector<String> problems;
};
} // namespace

void ContentProblems::Report(std::string_view kind, std::string_view name)
{
    const String problem = Format("%s: %s", kind, name);
    {
        Reports& reports = Immortal<Reports>();
        const std::lock_guard lock(reports.mutex);
        // A linear search, because the list has to stay in the order of the reports.
        if (std::find(reports.problems.begin(), reports.problems.end(), problem) != reports.problems.end())
        {
            return;
        }
        reports.problems.push_back(problem);
    }
    // Logged after the lock is released: the mutex is not recursive, and a log output may call
    // back into this class.
    Logger::Warning("Content problem, %s", problem);
}

Vector<String> ContentProblems::GetAll()
{
    Reports& reports = Immortal<Reports>();
    const std::lock_guard lock(reports.mutex);
    return reports.problems;
}

void ContentProblems::Clear()
{
    Reports& reports = Immortal<Reports>();
    const std::lock_guard lock(reports.mutex);
    reports.problems.clear();
}
} // namespace Pelma
