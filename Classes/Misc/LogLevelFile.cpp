/*
 * Stores the log level as the raw bytes of one integer and brings whatever is read back into the
 * range of known levels.
 */
#include "Classes/Misc/LogLevelFile.h"

#include "Engine/Core/Files/FileSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kPath[] = "~doc:/loglevel";
}

Logger::eLogLevel LogLevelFile::Read()
{
    int32 level = Logger::LEVEL_ERROR;
    // A missing or empty file copies no bytes, which leaves the errors-only default standing.
    FileSystem::ReadFile(kPath).value_or("").copy(reinterpret_cast<char*>(&level), sizeof(level));
    return static_cast<Logger::eLogLevel>(std::clamp<int32>(level, Logger::LEVEL_FRAMEWORK, Logger::LEVEL_ERROR));
}

void LogLevelFile::Write(Logger::eLogLevel level)
{
    FileSystem::WriteFile(kPath, {reinterpret_cast<const char*>(&level), sizeof(level)});
}

void LogLevelFile::Delete()
{
    FileSystem::DeleteFile(kPath);
}
