/*
 * Gathers crew news from system messages into two lists and tells listeners of them in two steps.
 * `OnSysMessage` stores what it can read and sets `pending`; `OnAvatarUpdated` then turns that
 * flag into one timer shot, and `OnTimer` tells the listeners. Several messages before an update
 * thus lead to a single round of calls.
 */
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"

#include "Classes/NQ/Account/Crew/CrewProgressAchievementsListener.h"
#include "Libs/pickle/Val.h"

#include <algorithm>

namespace
{
// The types of system message.
constexpr int kSkillTrained = 28;
constexpr int kTopMasteryReached = 29;
} // namespace

void CrewProgressAchievements::AddListener(CrewProgressAchievementsListener* listener)
{
    if (listener && listeners.Add(listener))
    {
        Tell(listener);
    }
}

void CrewProgressAchievements::RemoveListener(CrewProgressAchievementsListener* listener)
{
    listeners.Remove(listener);
}

void CrewProgressAchievements::OnAccountBecomeNonPlayer()
{
    pending = false;
    lastSkillShown = -1;
    lastVehicleShown = -1;
    trainedSkills.clear();
    topMasteryVehicles.clear();
}

void CrewProgressAchievements::OnSysMessage(std::int32_t type, const OC::Val& message)
{
    const OC::Val* data = message.find("data");
    if (data && type == kSkillTrained)
    {
        // Or-ed in, because a message with nothing usable must not cancel the news of an earlier
        // one.
        pending |= ExtractSkills(*data);
    }
    else if (data && type == kTopMasteryReached)
    {
        pending |= ExtractVehicle(*data);
    }
}

bool CrewProgressAchievements::ExtractSkills(const OC::Val& data)
{
    bool found = false;
    for (std::int32_t index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const OC::Val* skill = data.find(index);
        if (!skill || !skill->isInteger())
        {
            continue;
        }
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        if (const auto old = std::ranges::find(trainedSkills, tankClass, &SkillID::tankClass);
            old != trainedSkills.end())
        {
            // Erasing an entry at or before the last shown one moves the later entries down, so
            // the index follows. With 1 as the last shown, replacing entry 0 makes it 0, still the
            // same skill; replacing entry 2 leaves it at 1. The new skill goes to the end, where
            // it counts as not yet shown.
            lastSkillShown -= old - trainedSkills.begin() <= lastSkillShown ? 1 : 0;
            trainedSkills.erase(old);
        }
        trainedSkills.push_back({tankClass, skill->as<std::int32_t>()});
        found = true;
    }
    return found;
}

bool CrewProgressAchievements::ExtractVehicle(const OC::Val& data)
{
    const ItemCompactDescr vehicle(data.isInteger() ? data.as<std::int32_t>() : 0);
    if (vehicle == ItemCompactDescr::INVALID_VALUE)
    {
        return false;
    }
    topMasteryVehicles.push_back(vehicle);
    return true;
}

void CrewProgressAchievements::OnAvatarUpdated()
{
    // The rest of the inventory's change is announced after this call, so the listeners wait for the next frame.
    if (std::exchange(pending, false))
    {
        timer.Start(0.0f, false);
    }
}

void CrewProgressAchievements::OnTimer(Timer* /*timer*/)
{
    listeners.Notify([this](CrewProgressAchievementsListener* listener) { Tell(listener); });
}

void CrewProgressAchievements::Tell(CrewProgressAchievementsListener* listener)
{
    // Both calls are made whichever list changed, so a listener has to compare the lists with the
    // last shown indices.
    listener->OnTrainedSkillsChanged(this);
    listener->OnTopMasteryVehiclesChanged(this);
}
