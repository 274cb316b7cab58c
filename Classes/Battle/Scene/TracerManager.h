#pragma once

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Color.h"

#include <list>
#include <map>
#include <string>

class GameScene;
class Terrain;
class TracerNode;

namespace Pelma
{
class KeyedArchive;
class Landscape;
class SoundEvent;
} // namespace Pelma

/// Hears of every tracer the post-mortem camera may want to draw again.
class TracerManagerListener
{
public:
    virtual void OnTracerCreated(TracerNode* node) = 0;

protected:
    ~TracerManagerListener() = default;
};

/// The shells in flight that the server tells the player of: a fixed set of tracers in the battle scene, each started
/// with the width, colour and fade of its shell kind and a flight sound by calibre, and the burst where a shell lands,
/// chosen by what it met. Main thread only.
class TracerManager final : public Pelma::BaseObject, public GameLogicAware, public TracerExplosionListener
{
public:
    static constexpr int kNodeCount = 10;
    static constexpr int kShellKindCount = 18;
    /// Widths and colours by shell kind.
    static constexpr char kOptionsPath[] = "~res:/optionsTracer.yaml";

    explicit TracerManager(GameScene* scene);

    /// Ten fresh tracers for the level, in place of any before.
    void OnLevelLoaded(const Pelma::Landscape* landscape, const Terrain* terrain);

    void AddTracerManagerListener(TracerManagerListener* newListener) { listener = newListener; }
    /// Clears the listener, whichever is passed.
    void RemoveTracerManagerListener(TracerManagerListener* /*listener*/) { listener = nullptr; }
    /// Up to `count` live tracers of the shooter, in order of their start; the number written.
    int GetTracerNodesByShooter(int32_t shooterId, int count, TracerNode** nodes) const;
    /// Oldest start first.
    const std::list<Pelma::RefPtr<TracerNode>>& GetNodes() const { return nodes; }

    /// The shell kind that an effects index names; empty beyond the table.
    static std::string_view GetShellKind(uint8_t effectsIndex);

    void OnShowTracer(const std::int32_t& shooterId, const std::int32_t& shotId, const std::uint8_t& effectsIndex,
                      const NQ::Vector3& start, const NQ::Vector3& velocity, const float& gravity) override;
    void OnStopTracer(const std::int32_t& shotId, const NQ::Vector3& endPoint) override;
    void OnExplodeProjectile(const std::int32_t& shotId, const std::uint8_t& effectsIndex,
                             const std::uint8_t& materialIndex, const NQ::Vector3& endPoint,
                             const NQ::Vector3& velocity, const std::uint8_t& unused) override;

protected:
    ~TracerManager() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void AllocateTracerNodes();
    void ReleaseNodes();
    TracerNode* FindNode(int32_t shotId) const;
    Pelma::SoundEvent* ChooseSound(int32_t shooterId, float calibre) const;

    std::list<Pelma::RefPtr<TracerNode>> nodes; ///< by last start, the newest last
    TracerManagerListener* listener = nullptr;
    GameScene* scene;
    Pelma::RefPtr<Pelma::SoundEvent> hardSound;
    Pelma::RefPtr<Pelma::SoundEvent> mediumSound;
    Pelma::RefPtr<Pelma::SoundEvent> lightSound;
    Pelma::RefPtr<Pelma::KeyedArchive> options;
    const Pelma::Landscape* landscape = nullptr;
    const Terrain* terrain = nullptr;
    std::map<std::string, float, std::less<>> fadeFactors;
};
