#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace Pelma
{
/// Whether the address names this machine, which no proxy can reach.
bool IsLoopbackUrl(const String& url);
} // namespace Pelma
