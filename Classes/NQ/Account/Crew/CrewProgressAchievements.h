#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <vector>

class CrewProgressAchievementsListener;

namespace OC
{
class Val;
}

/// Collects the server's news of skills trained and of vehicles fully mastered. The listeners hear of them only once
/// the inventory has caught up, so that what they then read of the crew is current.
class CrewProgressAchievements final : public Pelma::BaseObject, public TimerListener
{
public:
    /// A new listener is told at once of what there is.
    void AddListener(CrewProgressAchievementsListener* listener);
    void RemoveListener(CrewProgressAchievementsListener* listener);

    /// The latest of each vehicle class, in the order they came.
    const std::vector<SkillID>& GetTrainedSkills() const { return trainedSkills; }
    const std::vector<ItemCompactDescr>& GetTopMasteryVehicles() const { return topMasteryVehicles; }

    // Whoever shows the entries notes here how far it has come; -1 before the first.
    int GetIndexOfLastTrainedSkillShownInNotification() const { return lastSkillShown; }
    int GetIndexOfLastTopMasteryVehicleShownInNotification() const { return lastVehicleShown; }
    void SetIndexOfLastTrainedSkillShownInNotification(int index) { lastSkillShown = index; }
    void SetIndexOfLastTopMasteryVehicleShownInNotification(int index) { lastVehicleShown = index; }

    void OnAccountBecomeNonPlayer();
    /// Takes any system message, and keeps those about the crew.
    void OnSysMessage(std::int32_t type, const OC::Val& message);
    void OnAvatarUpdated();
    void OnTimer(Timer* timer) override;

private:
    bool ExtractSkills(const OC::Val& data);
    bool ExtractVehicle(const OC::Val& data);
    void Tell(CrewProgressAchievementsListener* listener);

    std::vector<SkillID> trainedSkills;
    std::vector<ItemCompactDescr> topMasteryVehicles;
    Pelma::ListenerSet<CrewProgressAchievementsListener> listeners;
    bool pending = false;
    Timer timer{this};
    int lastSkillShown = -1;
    int lastVehicleShown = -1;
};
