#pragma once

#include "Engine/Core/Math/Rect.h"

#include <string>

namespace Pelma
{
class UIControl;
}

class PropertyList;

/// (0, 0, virtual width, virtual height): where the developer dialogs lie.
Pelma::Rect WholeVirtualScreen();

/// Puts a property list in the place of the layout's placeholder, with its rectangle and name. Null without one.
PropertyList* ReplaceWithPropertyList(Pelma::UIControl* root, const std::string& placeholderName);
