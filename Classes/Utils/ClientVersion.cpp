/*
 * Reads the build line from a resource into a fixed buffer.
 */
#include "Classes/Utils/ClientVersion.h"

#include "Engine/Core/Files/File.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

std::wstring ReadBuildLine()
{
    // Zeroed, so it is an empty string if the file doesn't open.
    char line[1024] = {};
    if (const auto file = File::Create("~res:/version.txt", File::OPEN | File::READ))
    {
        file->ReadLine(line, sizeof(line));
    }
    return StringToWString(line);
}
