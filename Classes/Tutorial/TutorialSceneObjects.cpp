/*
 * Finds the map's objects by name and shows, hides, locates or animates them. Find may return null
 * and the other functions accept null, so its result can be passed on without a check.
 */
#include "Classes/Tutorial/TutorialSceneObjects.h"

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Scene/Geometry/RenderObject.h"

using namespace Pelma;

namespace TutorialSceneObjects
{
Entity* Find(GameScene* scene, std::string_view name)
{
    return scene != nullptr && !name.empty() ? scene->FindByName(name) : nullptr;
}

void SetVisible(Entity* object, bool visible)
{
    if (object == nullptr)
    {
        return;
    }
    // Not through the level of detail, which the scene chooses again every few frames.
    if (RenderObject* mesh = object->GetRenderObject())
    {
        mesh->SetHidden(!visible);
    }
    // The whole subtree gets the same state, so a child hidden on its own appears again when its
    // parent is shown.
    for (const RefPtr<Entity>& child : object->GetChildren())
    {
        SetVisible(child.Get(), visible);
    }
}

Vector3 GetPosition(const Entity* object)
{
    // Null gives a default vector; a caller that must tell this from a real position has to test
    // the pointer.
    return object != nullptr ? object->GetWorldTransform().GetTranslationVector() : Vector3();
}

void StartEffect(Entity* object)
{
    if (object != nullptr)
    {
        GameplayUtils::StartEffectInternal(GameplayUtils::GetEffectComponentEntity(object), 0);
    }
}

void StopEffect(Entity* object)
{
    if (object != nullptr)
    {
        GameplayUtils::StopEffectInternal(GameplayUtils::GetEffectComponentEntity(object), true);
    }
}
} // namespace TutorialSceneObjects
