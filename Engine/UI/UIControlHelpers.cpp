/*
 * Climbs from a control through its parents to build its slash-separated path.
 */
#include "Engine/UI/UIControlHelpers.h"

#include "Engine/UI/UIControl.h"

namespace Pelma
{
std::string UIControlHelpers::GetControlPath(const UIControl* control, const UIControl* root)
{
    std::string path;
    // The top of the tree has no parent, so its name is left out.
    for (const UIControl* step = control; step && step != root && step->GetParent(); step = step->GetParent())
    {
        path = step == control ? step->GetName() : step->GetName() + '/' + path;
    }
    return path;
}
} // namespace Pelma
