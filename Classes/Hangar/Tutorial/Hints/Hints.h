#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Tutorial/HangarLesson.h"

// The one-shot hints that follow the tutorial, each built as its step tree.

/// Hints that point at one control with a dialog, and give up when the player leaves where they make sense.
class HintSingleControl : public HangarLesson
{
protected:
    struct Shape
    {
        const char* control;
        float inset;
        const char* textKey;
        HangarAction leaving;
    };

    HintSingleControl(HangarTutorial* tutorial, TutorialIds::Enum lesson, const char* label, const Shape& shape);
};

class HintBuyPremium final : public HintSingleControl
{
public:
    explicit HintBuyPremium(HangarTutorial* tutorial);
};

class HintShareBattleResults final : public HintSingleControl
{
public:
    explicit HintShareBattleResults(HangarTutorial* tutorial);
};

class HintChat final : public HintSingleControl
{
public:
    explicit HintChat(HangarTutorial* tutorial);
};

class HintVehicleInfo final : public HintSingleControl
{
public:
    explicit HintVehicleInfo(HangarTutorial* tutorial);
};

class HintShop final : public HintSingleControl
{
public:
    explicit HintShop(HangarTutorial* tutorial);
};

/// The carousel's vehicles, and why one may not go to battle.
class HintTankInBattle final : public HangarLesson
{
public:
    explicit HintTankInBattle(HangarTutorial* tutorial);
};

/// Free experience, on the battle results (22) or where a research needs it (23).
class HintFreeXp final : public HangarLesson
{
public:
    HintFreeXp(HangarTutorial* tutorial, TutorialIds::Enum lesson);
};

/// The skill that the crew is learning, and how to choose another.
class HintSelectSkill final : public HangarLesson
{
public:
    explicit HintSelectSkill(HangarTutorial* tutorial);
    /// The control of the skill that crews of light tanks are learning.
    static std::string GenerateActiveSkillControlName(HangarTutorial* tutorial);
};

/// Experience of the crews that is still to be given to their skills, and how.
class HintUndistributedXp final : public HangarLesson
{
public:
    explicit HintUndistributedXp(HangarTutorial* tutorial);
    /// Also raises the layer above the dialogs that the crew screen adds.
    void HandleAction(HangarAction action) override;
};

/// Which skill the fully trained crews of a class are learning.
class HintSkillProgress final : public HangarLesson
{
public:
    HintSkillProgress(HangarTutorial* tutorial, Tank::eTankClass tankClass);
};

/// A level of a skill just trained.
class HintSkillTrained final : public HangarLesson
{
public:
    HintSkillTrained(HangarTutorial* tutorial, const SkillID& skill);
};
