/*
 * Clones each ground's effect for both tracks and both directions, and keeps one clone per track
 * running. Each track remembers its last ground and direction; an update compares them with the
 * new ones, changes clones only when they differ, and passes the speed on every time.
 */
#include "Classes/Battle/Scene/ChassisEffectPool.h"

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"

#include <cmath>

using namespace Pelma;

ChassisEffectPool::ChassisEffectPool(const Effect& group, GameScene* scene)
{
    for (const auto& [material, path] : group)
    {
        // Tracks throw nothing up in water, which has trails of its own, nor on ground of no known kind.
        if (!scene || material < 0 || material >= MaterialIndex::Water)
        {
            continue;
        }
        Entity* prototype = GameplayUtils::LoadEffectEntity(*scene, path);
        if (!prototype)
        {
            continue;
        }
        for (RefPtr<Entity>& slot : effects[material])
        {
            slot = prototype->Clone();
            // A clone stays idle until its track first needs it.
            GameplayUtils::StopEffectInternal(slot.Get(), true);
        }
    }
}

Entity* ChassisEffectPool::GetEffect(MaterialIndex::MaterialEnum material, int track, int reverse) const
{
    if (material < 0 || material >= kMaterialCount)
    {
        return nullptr;
    }
    // The column is the track plus 2 for backwards: the right track in reverse is 1 + 2 = 3.
    return effects[material][Track(track) + 2 * (reverse != 0 ? 1 : 0)].Get();
}

Entity* ChassisEffectPool::GetActiveEffect(int track) const
{
    const TrackState& state = tracks[Track(track)];
    return GetEffect(state.material, track, state.reverse);
}

void ChassisEffectPool::UpdateChassisEffect(MaterialIndex::MaterialEnum material, float velocity, int track)
{
    TrackState& state = tracks[Track(track)];
    const int reverse = velocity < 0.0f ? 1 : 0;
    if (material != state.material || reverse != state.reverse)
    {
        // The old clone is found through the remembered state, so it must be stopped before that
        // state is overwritten. Standing still counts as forwards.
        GameplayUtils::StopEffectInternal(GetActiveEffect(track), false);
        state = {material, reverse};
        GameplayUtils::StartEffectInternal(GetActiveEffect(track), 0);
    }
    Entity* active = GetActiveEffect(track);
    if (auto* particles = active ? active->GetComponent<ParticleEffectComponent>() : nullptr)
    {
        // Sent on every call, since the speed changes while ground and direction stay the same;
        // -3.5 runs the backwards clone at strength 3.5.
        particles->SetExtertnalValue("Velosity", std::abs(velocity));
    }
}
