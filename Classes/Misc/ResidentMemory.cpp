/*
 * Asks the platform for the process's memory use, logs both figures or the error, and returns the
 * resident bytes; 0 stands for a query that failed.
 */
#include "Classes/Misc/ResidentMemory.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

uint64 GetResidentMemory()
{
    const DeviceInfo::MemoryUsage usage = DeviceInfo::GetMemoryUsage();
    if (!usage.error.empty())
    {
        Logger::PlatformLog(Format("Error with task_info(): %s", usage.error));
        return 0;
    }
    Logger::PlatformLog(
        Format("Memory in use (in bytes): resident %zu, virtual %zu", usage.residentBytes, usage.virtualBytes));
    return usage.residentBytes;
}
