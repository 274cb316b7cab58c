#include "Classes/Misc/ResidentMemory.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

uint64 GetResidentMemory()
{
    const auto [resident, virtualSize] = DeviceInfo::GetMemoryUsage();
    Logger::PlatformLog(Format("Memory in use (in bytes): resident %zu, virtual %zu", resident, virtualSize));
    return resident;
}
