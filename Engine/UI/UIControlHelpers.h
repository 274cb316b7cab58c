#pragma once

#include <string>

namespace Pelma
{
class UIControl;

namespace UIControlHelpers
{
/// The names from below `root` (by default the top of the tree) down to the control, as FindByPath takes them.
std::string GetControlPath(const UIControl* control, const UIControl* root = nullptr);
} // namespace UIControlHelpers
} // namespace Pelma
