#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/InputController.h"

#include <limits>
#include <set>
#include <vector>

/// After the player's death, lets the player watch living allies one after another: "next" and "previous" cycle from
/// the own vehicle through the allies in the team panel's order and back. The avatar is bound to the watched vehicle
/// and the listeners are told; the battle screen gives the camera that vehicle.
class PostMortemSwitcher : public Pelma::BaseObject,
                           public ClientArenaDelegate,
                           public GameLogicAware,
                           public InputController::OnPlayerSwitchInPostMortemListener
{
public:
    /// On the player's death; stays off without a living ally.
    void Enable();
    /// The same over a given arena, which must outlive the switching.
    void Enable(ClientArena* arena);
    /// At the battle's end.
    void Disable();
    /// Battle events 2 and 1.
    void OnPlayerDeath() { Enable(); }
    void OnBattleFinish() { Disable(); }
    /// `stay` is always false; `next` chooses the direction.
    void SwitchToVehicle(bool stay, bool next);

    void OnVehicleAdded(const ArenaVehicleInfo* info, bool live) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnPlayerSwitchToNextInPostMortem() override { SwitchToVehicle(false, true); }
    void OnPlayerSwitchToPreviousInPostMortem() override { SwitchToVehicle(false, false); }

    void AddPostMortemListener(PostMortemListener* listener) { listeners.insert(listener); }
    void RemovePostMortemListener(PostMortemListener* listener) { listeners.erase(listener); }

    bool IsEnabled() const { return isEnabled; }
    const ArenaVehicleInfo* GetSpectated() const { return spectated; }
    const std::vector<const ArenaVehicleInfo*>& GetAllies() const { return allies; }

private:
    void BindAvatar(const ArenaVehicleInfo* target);

    ClientArena* enabledArena = nullptr;
    std::int32_t playerVehicleId = std::numeric_limits<std::int32_t>::max();
    const ArenaVehicleInfo* playerInfo = nullptr;
    bool isEnabled = false;
    std::vector<const ArenaVehicleInfo*> allies; // sorted as the team panel
    const ArenaVehicleInfo* spectated = nullptr;
    std::set<PostMortemListener*> listeners;
};
