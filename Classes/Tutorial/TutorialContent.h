#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <string_view>

namespace Pelma
{
class UIControl;
struct Rect;
} // namespace Pelma

/// The pages that the tutorial's steps show in its panel.
namespace TutorialContent
{
/// The control of that name from the layout file, taken out of the rest; null when either is missing.
Pelma::RefPtr<Pelma::UIControl> Load(std::string_view layout, std::string_view name);
/// Each of the place and the size, `share` of the way from one rectangle to the other.
Pelma::Rect MixRects(const Pelma::Rect& from, const Pelma::Rect& to, float share);
} // namespace TutorialContent
