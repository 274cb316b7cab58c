/*
 * Picks the tutorial's next lesson and builds it. GetNextLesson walks the ids in numeric order,
 * asks HangarTutorial which are completed and checks the active screen; GetLesson turns an id into
 * the object for it. Nothing is remembered between calls, so each call judges afresh and a lesson
 * handed out is a new object.
 */
#include "Classes/Hangar/Tutorial/LessonsContainer.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Lessons/SequentialLessons.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"

using namespace Pelma;
using namespace TutorialIds;

LessonsContainer::LessonsContainer(HangarTutorial* tutorial)
    : tutorial(tutorial)
{
}

RefPtr<HangarLesson> LessonsContainer::GetNextLesson() const
{
    for (int id = LESSON_TURRET_UNLOCK; id <= LESSON_CONGRATULATIONS; ++id)
    {
        const auto lesson = static_cast<Enum>(id);
        // The optional devices id is passed over whatever its state; GetLesson has no case for it
        // and would give null.
        if (lesson == LESSON_OPTIONAL_DEVICES || tutorial->IsLessonCompleted(lesson))
        {
            continue;
        }
        // The results of a battle are read where they are shown; every other lesson begins in the garage.
        const bool canBegin =
            TutorialUtils::IsScreenActive(SCREEN_GARAGE) ||
            (lesson == LESSON_EXCELLENT_BATTLE && TutorialUtils::IsScreenActive(SCREEN_BATTLE_RESULTS));
        // The first open lesson settles the answer even when it cannot begin: a later one is not
        // offered instead, so the order holds. On any screen but the garage and the battle results
        // this is null.
        return canBegin ? GetLesson(lesson) : nullptr;
    }
    return nullptr;
}

RefPtr<HangarLesson> LessonsContainer::GetLesson(Enum lesson) const
{
    switch (lesson)
    {
    case LESSON_TURRET_UNLOCK:
        return MakeRef<LessonTurretUnlock>(tutorial);
    case LESSON_EXCELLENT_BATTLE:
        return MakeRef<LessonExcellentBattle>(tutorial);
    case LESSON_GUN_UNLOCK:
        return MakeRef<LessonGunUnlock>(tutorial);
    case LESSON_NEW_TANK_2:
        return MakeRef<LessonVehicleUnlockPart2>(tutorial);
    // The battles share one class, which gets the id to tell them apart; the rewards below do the
    // same.
    case LESSON_BATTLE_1:
    case LESSON_BATTLE_2:
    case LESSON_BATTLE_3:
    case LESSON_BATTLE_4:
        return MakeRef<LessonBattle>(tutorial, lesson);
    case LESSON_AMMO:
        return MakeRef<LessonAmmo>(tutorial);
    case LESSON_BATTLE_2_REWARD:
    case LESSON_BATTLE_4_REWARD:
        return MakeRef<LessonBattleReward>(tutorial, lesson);
    case LESSON_EQUIPMENT:
        return MakeRef<LessonEquipment>(tutorial);
    case LESSON_NEW_TANK_1:
        return MakeRef<LessonVehicleUnlockPart1>(tutorial);
    case LESSON_MASTERY:
        return MakeRef<LessonMastery>(tutorial);
    case LESSON_NEW_NATION:
        return MakeRef<LessonNewNation>(tutorial);
    case LESSON_CONGRATULATIONS:
        return MakeRef<LessonCongratulations>(tutorial);
    default:
        return nullptr;
    }
}
