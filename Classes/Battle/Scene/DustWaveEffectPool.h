#pragma once

#include "Classes/Common/Items/Effects/Effect.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Scene/Entity.h"

#include <array>

class GameScene;

/// The ring of dust or spray that a vehicle's shot throws up around it, cloned once for every kind of ground; a new
/// wave stops the last. The owner hangs the clones under the vehicle. Main thread only.
class DustWaveEffectPool
{
public:
    static constexpr int kMaterialCount = MaterialIndex::Default + 1;

    /// `amount` is the graphics level's strength of the wave, given to every clone.
    DustWaveEffectPool(const Effect& group, GameScene* scene, float amount);
    virtual ~DustWaveEffectPool() = default;

    /// Null for a kind of ground that has no effect, and outside 0 to 5.
    Pelma::Entity* GetEffect(MaterialIndex::MaterialEnum material) const;
    /// Stops the wave last shown and starts the one of the ground, turned about the vertical by `angle` radians.
    void ShowWave(MaterialIndex::MaterialEnum material, float angle);

private:
    std::array<Pelma::RefPtr<Pelma::Entity>, kMaterialCount> effects;
    MaterialIndex::MaterialEnum lastShown = MaterialIndex::Default;
};
