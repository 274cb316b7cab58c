#pragma once

#include "Classes/Common/Items/Effects/Effect.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Scene/Entity.h"

#include <array>

class GameScene;

/// What a vehicle's tracks throw up (dust or mud): for each kind of ground four clones of the group's effect, for the
/// left and the right track driving forwards and backwards. One runs per track, as strong as the track is fast. The
/// owner hangs the clones at the tracks. Main thread only.
class ChassisEffectPool
{
public:
    static constexpr int kMaterialCount = MaterialIndex::Default + 1;
    /// Left forwards, right forwards, left backwards, right backwards.
    static constexpr int kColumnCount = 4;

    ChassisEffectPool(const Effect& group, GameScene* scene);
    virtual ~ChassisEffectPool() = default;

    /// Null where the group has no effect; water and the default ground never have one.
    Pelma::Entity* GetEffect(MaterialIndex::MaterialEnum material, int track, int reverse) const;
    /// The clone that the track runs now, or would run: null while it is on ground without an effect.
    Pelma::Entity* GetActiveEffect(int track) const;
    /// Whether the running clone of the track is the backwards one.
    int GetActiveReverse(int track) const { return tracks[Track(track)].reverse; }
    /// The track's effect follows the ground and the direction: a negative velocity is backwards, and the strength is
    /// its size.
    void UpdateChassisEffect(MaterialIndex::MaterialEnum material, float velocity, int track);

private:
    struct TrackState
    {
        MaterialIndex::MaterialEnum material = MaterialIndex::Default;
        int reverse = 0;
    };

    static int Track(int track) { return track == 0 ? 0 : 1; }

    std::array<std::array<Pelma::RefPtr<Pelma::Entity>, kColumnCount>, kMaterialCount> effects;
    std::array<TrackState, 2> tracks;
};
