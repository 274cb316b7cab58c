#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Libs/connection/LogOnStatus.h"

namespace LoginConstants
{
/// The localised text of a status; that of an unknown error for a status that has none.
void GetStatusText(const LogOnStatus& status, Pelma::WideString& text);
} // namespace LoginConstants
