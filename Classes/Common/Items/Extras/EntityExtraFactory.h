#pragma once

#include "Classes/Common/Items/Extras/EntityExtra.h"

#include <memory>
#include <string_view>

namespace EntityExtraFactory
{
/// An unknown class name gives a plain extra.
std::unique_ptr<EntityExtra> CreateEntityExtra(std::string_view className, int32_t index, ExtraSrc source = {});
} // namespace EntityExtraFactory
