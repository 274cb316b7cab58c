#pragma once

#include <vector>

namespace Pelma
{
class LayoutNode;
class LayoutValue;
class UIControl;

/// The keys that layouts may give to the engine's controls.
namespace LayoutProperties
{
/// Applies those of the node's keys that the control's engine class knows, and returns the others.
std::vector<const LayoutValue*> Apply(UIControl& control, const LayoutNode& node);

/// Makes everything below the control fade with it.
void FadeChildren(UIControl& control);
} // namespace LayoutProperties
} // namespace Pelma
