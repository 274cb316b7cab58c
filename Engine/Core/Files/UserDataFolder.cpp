/*
 * Chooses the folder from the environment: an absolute `XDG_DATA_HOME` first, then `HOME`, then
 * the current directory. `FilePath` resolves the doubled slashes.
 */
#include "Engine/Core/Files/UserDataFolder.h"

#include <cstdlib>

namespace Pelma
{
FilePath GetUserDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/')
    {
        return FilePath(dataHome) + "/tarvo/";
    }
    const char* home = std::getenv("HOME");
    return FilePath(home != nullptr ? home : ".") + "/.local/share/tarvo/";
}
} // namespace Pelma
