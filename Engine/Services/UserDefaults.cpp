/*
 * Ties the settings in memory to one archive file, read on construction and rewritten by `Save`.
 */
#include "Engine/Services/UserDefaults.h"

namespace Pelma
{
namespace
{
constexpr char kPath[] = "~doc:/defaults.archive";
} // namespace

UserDefaults::UserDefaults()
{
    values.Load(FilePath(kPath));
}

bool UserDefaults::Save() const
{
    return values.Save(FilePath(kPath));
}
} // namespace Pelma
