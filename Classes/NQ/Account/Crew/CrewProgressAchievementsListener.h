/*
 * Tells implementers of trained skills, which they must handle, and of mastered vehicles, which
 * they may ignore.
 */
#pragma once

class CrewProgressAchievements;

class CrewProgressAchievementsListener
{
public:
    virtual void OnTrainedSkillsChanged(CrewProgressAchievements* achievements) = 0;
    virtual void OnTopMasteryVehiclesChanged(CrewProgressAchievements* /*achievements*/) {}

protected:
    ~CrewProgressAchievementsListener() = default;
};
