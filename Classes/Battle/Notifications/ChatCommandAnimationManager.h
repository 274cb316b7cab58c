#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Math/Vector2.h"

#include <map>
#include <memory>
#include <string>

class ChatCommandAnimatedControlProvider;
class UIChatCommandAnimation;
namespace Pelma
{
class BaseObject;
class Sprite;
} // namespace Pelma

/// Plays the battle chat commands that players send as short animations over their vehicles' marks, and over the
/// mark of a vehicle that a command names. Animations come from a pool that only grows; a sender's new command, a
/// command that names him, or his death ends what he showed.
class ChatCommandAnimationManager final : public GameLogicAware,
                                          public ClientArenaDelegate,
                                          public VehiclePresenceDelegate
{
public:
    ChatCommandAnimationManager(ChatCommandAnimatedControlProvider* provider, const std::string& spritePath,
                                bool reloadBacking);
    ~ChatCommandAnimationManager();
    ChatCommandAnimationManager(const ChatCommandAnimationManager&) = delete;
    ChatCommandAnimationManager& operator=(const ChatCommandAnimationManager&) = delete;

    void ConfigureAnimations(float minAlpha, float glowMaxAlpha, float blastMaxScale);
    /// The size of one picture; the marker hosts are sized from it.
    Pelma::Vector2 GetControlSize() const;

    void OnVehicleAdded(const ArenaVehicleInfo* info, bool live) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnVehicleEnterWorld(VehicleGameLogic* /*vehicle*/) override {}
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    /// A user chat command; its caller data is the command's response.
    void OnUserChatCommand(Pelma::BaseObject* caller, void* userData, void* callerData);

    /// The animation playing for a vehicle; null when none plays.
    const UIChatCommandAnimation* GetPlaying(int vehicleId) const;
    std::size_t GetPoolSize() const { return animations.size(); }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    struct AnimationWithEnemyId
    {
        std::unique_ptr<UIChatCommandAnimation> animation;
        int enemyId = 0;
    };

    AnimationWithEnemyId& TakeFromPool(int vehicleId);
    void StopAnimation(int vehicleId, AnimationWithEnemyId& entry);
    void AnimationInterrupted(int vehicleId, int team);
    void OnAnimationWithEnemyEnd(int sender);
    bool IsPlayerVehicle(int vehicleId) const;
    void StopEntry(int vehicleId);

    std::map<std::int64_t, std::int32_t> vehicleOfAccount;
    ChatCommandAnimatedControlProvider* provider;
    std::map<int, AnimationWithEnemyId> animations;
    std::multimap<int, int> targets;
    float minAlpha = 0.0f;
    float glowMaxAlpha = 0.0f;
    float blastMaxScale = 2.0f;
    Pelma::RefPtr<Pelma::Sprite> sprite;
    bool reloadBacking;
    /// Kept, since a handler message equals only its own copies.
    Pelma::Message commandHandler;
};
