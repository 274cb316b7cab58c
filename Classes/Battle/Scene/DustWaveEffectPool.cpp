/*
 * Makes one stopped clone per kind of ground up front, so that a shot only has to turn and start
 * one. The ground last shown is remembered in order to stop its wave before the next.
 */
#include "Classes/Battle/Scene/DustWaveEffectPool.h"

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"

using namespace Pelma;

DustWaveEffectPool::DustWaveEffectPool(const Effect& group, GameScene* scene, float amount)
{
    for (const auto& [material, path] : group)
    {
        // The range is checked before the ground is used as an index; without a scene nothing is
        // loaded and every slot stays null.
        Entity* prototype = scene && material >= 0 && material < kMaterialCount
                                ? GameplayUtils::LoadEffectEntity(*scene, path)
                                : nullptr;
        if (!prototype)
        {
            continue;
        }
        RefPtr<Entity>& slot = effects[material] = prototype->Clone();
        if (auto* particles = slot->GetComponent<ParticleEffectComponent>())
        {
            particles->Stop(true);
            particles->SetExtertnalValue("amount", amount);
        }
    }
}

Entity* DustWaveEffectPool::GetEffect(MaterialIndex::MaterialEnum material) const
{
    return material >= 0 && material < kMaterialCount ? effects[material].Get() : nullptr;
}

void DustWaveEffectPool::ShowWave(MaterialIndex::MaterialEnum material, float angle)
{
    // Stopped even when the new ground has no effect. On the same ground twice, the one clone is
    // stopped, turned and started again.
    GameplayUtils::StopEffectInternal(GetEffect(lastShown), false);
    Entity* wave = GetEffect(material);
    if (!wave)
    {
        return;
    }
    wave->SetLocalTransform(Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, angle));
    GameplayUtils::StartEffectInternal(wave, 1);
    // Reached only when a wave has started, so the remembered ground is that of the last wave
    // started.
    lastShown = material;
}
