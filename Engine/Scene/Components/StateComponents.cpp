/*
 * Hands a switch index on to the entity's render object, and counts the starts of the actions that
 * an object has.
 */
#include "Engine/Scene/Components/StateComponents.h"

#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>

namespace Pelma
{
void SwitchComponent::SetSwitchIndex(int index)
{
    switchIndex = index;
    // Without an entity or a render object the index is only kept.
    if (GetEntity() != nullptr)
    {
        if (RenderObject* object = GetEntity()->GetRenderObject())
        {
            object->SetSwitchIndex(index);
        }
    }
}

void ActionComponent::StartUser(const FastName& name)
{
    if (std::ranges::find(actions, name) != actions.end())
    {
        // A name's first start finds 0 in the map and makes it 1.
        ++started[name];
    }
}

int ActionComponent::GetStartCount(const FastName& name) const
{
    const auto found = started.find(name);
    return found == started.end() ? 0 : found->second;
}
} // namespace Pelma
