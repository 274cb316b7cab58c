#pragma once

#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
/// "tarvo/" under the desktop's folder for the user's application data.
FilePath GetUserDataFolder();
} // namespace Pelma
