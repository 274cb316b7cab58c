#pragma once

#include "Classes/Hangar/Tutorial/HangarLesson.h"

// The lessons of the tutorial, each built as its step tree. They add nothing but their constructors.

/// Research and mount the better turret that the nation's tree offers.
class LessonTurretUnlock final : public HangarLesson
{
public:
    explicit LessonTurretUnlock(HangarTutorial* tutorial);
    void HighlightTurretsAndImprovements(const std::string& path, const std::string& key);
    void HighlightGunAndImprovements(const std::string& path, const std::string& key);
};

/// Research and mount the better gun.
class LessonGunUnlock final : public HangarLesson
{
public:
    explicit LessonGunUnlock(HangarTutorial* tutorial);
    void HighlightInstalledGun(const std::string& key);
};

/// Research and buy the nation's second-level vehicle.
class LessonVehicleUnlockPart2 final : public HangarLesson
{
public:
    explicit LessonVehicleUnlockPart2(HangarTutorial* tutorial);
};

/// Train the new vehicle's crew in a school.
class LessonMastery final : public HangarLesson
{
public:
    explicit LessonMastery(HangarTutorial* tutorial);
};

/// Go to battle; for the fourth, in the vehicle selected now.
class LessonBattle final : public HangarLesson
{
public:
    LessonBattle(HangarTutorial* tutorial, TutorialIds::Enum lesson);
};

/// What the first battle brought, and what premium would have added.
class LessonExcellentBattle final : public HangarLesson
{
public:
    explicit LessonExcellentBattle(HangarTutorial* tutorial);
};

/// Load the new gun with shells.
class LessonAmmo final : public HangarLesson
{
public:
    explicit LessonAmmo(HangarTutorial* tutorial);
};

/// The reward of a battle lesson, shown once the server has it.
class LessonBattleReward final : public HangarLesson
{
public:
    LessonBattleReward(HangarTutorial* tutorial, TutorialIds::Enum lesson);
};

/// Buy the equipment that the lesson names.
class LessonEquipment final : public HangarLesson
{
public:
    explicit LessonEquipment(HangarTutorial* tutorial);
};

/// Not yet enough experience for the next vehicle.
class LessonVehicleUnlockPart1 final : public HangarLesson
{
public:
    explicit LessonVehicleUnlockPart1(HangarTutorial* tutorial);
};

/// The research tree of another nation, and its first vehicle.
class LessonNewNation final : public HangarLesson
{
public:
    explicit LessonNewNation(HangarTutorial* tutorial);
    void HighlightNations(HangarLessonCompositeStep* sequence, bool allowDrag);

private:
    Nations::eNationId ownNation;
};

/// The end of the tutorial.
class LessonCongratulations final : public HangarLesson
{
public:
    explicit LessonCongratulations(HangarTutorial* tutorial);
};
