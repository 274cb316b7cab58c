/*
 * Moves the spectator's view between the player's own vehicle and living allies. Enabling
 * registers with the arena, whose replay fills `allies` through OnVehicleAdded; SwitchToVehicle
 * then moves `spectated` along that list, binds the avatar and tells the listeners, and Disable
 * goes back to the own vehicle. Listeners are called from a copy of the set, so a callback may add
 * or remove listeners without breaking the loop.
 */
#include "Classes/Battle/Camera/PostMortemSwitcher.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <algorithm>

void PostMortemSwitcher::Enable()
{
    Enable(gameLogic ? gameLogic->GetClientArena() : nullptr);
}

void PostMortemSwitcher::Enable(ClientArena* arena)
{
    if (!arena || isEnabled)
    {
        return;
    }
    // The player's id and info have to be in place before AddDelegate, because the replay calls
    // OnVehicleAdded, which compares team and id with them.
    playerVehicleId = arena->GetPlayerVehicleId();
    playerInfo = arena->GetVehicleInfo(playerVehicleId);
    spectated = playerInfo;
    allies.clear();
    // The arena replays every vehicle it knows at once.
    arena->AddDelegate(this);
    if (allies.empty())
    {
        arena->RemoveDelegate(this);
        return;
    }
    isEnabled = true;
    enabledArena = arena;
    for (PostMortemListener* listener : std::set(listeners))
    {
        listener->OnPostMortem(true);
    }
}

void PostMortemSwitcher::Disable()
{
    if (!isEnabled)
    {
        return;
    }
    // The old `spectated` is kept for the listeners, who hear of the return to the own vehicle
    // before they hear that spectating has ended. `playerInfo` must therefore stay set until the
    // first loop is done.
    const ArenaVehicleInfo* previous = spectated;
    spectated = playerInfo;
    BindAvatar(spectated);
    const int own = playerInfo ? playerInfo->vehicleId : playerVehicleId;
    for (PostMortemListener* listener : std::set(listeners))
    {
        listener->OnChoosenInPostMortem(own, previous ? previous->vehicleId : own);
    }
    isEnabled = false;
    enabledArena->RemoveDelegate(this);
    enabledArena = nullptr;
    playerVehicleId = std::numeric_limits<std::int32_t>::max();
    playerInfo = nullptr;
    for (PostMortemListener* listener : std::set(listeners))
    {
        listener->OnPostMortem(false);
    }
}

void PostMortemSwitcher::OnVehicleAdded(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (!playerInfo || info->team != playerInfo->team || !info->isAlive || info->vehicleId == playerVehicleId)
    {
        return;
    }
    allies.push_back(info);
    std::stable_sort(allies.begin(), allies.end(), GameplayUtils::CompareVehicle);
}

void PostMortemSwitcher::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* /*killer*/,
                                         std::uint8_t /*reason*/, bool live)
{
    if (live)
    {
        // `spectated` may still point to the dead ally. The next switch no longer finds it in the
        // list and goes to the own vehicle.
        std::erase(allies, victim);
    }
}

void PostMortemSwitcher::SwitchToVehicle(bool /*stay*/, bool next)
{
    const ArenaVehicleInfo* previous = spectated;
    const ArenaVehicleInfo* target = playerInfo;
    // With allies A and B, "next" goes own, A, B, own and "previous" goes own, B, A, own. An empty
    // list leaves the own vehicle as the target.
    if (!allies.empty())
    {
        if (spectated == playerInfo)
        {
            target = next ? allies.front() : allies.back();
        }
        else if (const auto found = std::find(allies.begin(), allies.end(), spectated); found != allies.end())
        {
            // Past either end, the own vehicle again.
            if (next && std::next(found) != allies.end())
            {
                target = *std::next(found);
            }
            else if (!next && found != allies.begin())
            {
                target = *std::prev(found);
            }
        }
    }
    spectated = target;
    BindAvatar(target);
    const int chosen = target ? target->vehicleId : playerVehicleId;
    const int before = previous ? previous->vehicleId : playerVehicleId;
    for (PostMortemListener* listener : std::set(listeners))
    {
        listener->OnChoosenInPostMortem(chosen, before);
    }
}

void PostMortemSwitcher::BindAvatar(const ArenaVehicleInfo* target)
{
    AvatarGameLogic* avatar = gameLogic ? gameLogic->GetPlayerAvatar() : nullptr;
    if (avatar && target)
    {
        avatar->BindToVehicle(target->vehicleId);
    }
}
