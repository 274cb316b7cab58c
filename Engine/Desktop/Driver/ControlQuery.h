#pragma once

#include "Engine/Application/Driver/Json.h"
#include "Engine/Core/Math/Vector2.h"

#include <string_view>

namespace Pelma
{
class UIControl;

/// Finds and describes the controls that are shown, for the driver.
///
/// A path is steps joined by "/", each of which looks anywhere below the one before. A step is a control's name,
/// ":" and its class, or "@" and its text (which takes the rest of the path). "[n]" after a name or a class keeps the
/// n-th visible match, counted from 0 in drawing order.
namespace ControlQuery
{
/// In drawing order, hidden ones included.
std::vector<UIControl*> FindAll(std::string_view path);
/// The topmost visible match. Throws `DriverError` when there is none.
UIControl& FindVisible(std::string_view path);

/// The screen and the parent of the popups.
std::vector<UIControl*> GetRoots();
std::string GetClassName(const UIControl& control);
Vector2 GetCentre(const UIControl& control);
Json Describe(const UIControl& control, bool withChildren);
} // namespace ControlQuery
} // namespace Pelma
