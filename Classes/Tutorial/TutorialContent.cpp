/*
 * Cuts one named control out of a layout file and blends rectangles.
 */
#include "Classes/Tutorial/TutorialContent.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControl.h"

#include <string>

using namespace Pelma;

namespace TutorialContent
{
RefPtr<UIControl> Load(std::string_view layout, std::string_view name)
{
    const auto holder = MakeRef<UIControl>();
    UIYamlLoader::Load(holder.Get(), GetPathToUIYaml(std::string(layout)));
    RefPtr<UIControl> content(holder->FindByName(name));
    if (content)
    {
        // The counted reference above keeps the control alive when its parent, and then the local
        // holder, let go of it.
        content->RemoveFromParent();
    }
    return content;
}

// A share of 0.25 takes x from 0 to 100 to 25.
Rect MixRects(const Rect& from, const Rect& to, float share)
{
    const auto mix = [share](float a, float b) { return a * (1.0f - share) + b * share; };
    return {mix(from.x, to.x), mix(from.y, to.y), mix(from.dx, to.dx), mix(from.dy, to.dy)};
}
} // namespace TutorialContent
