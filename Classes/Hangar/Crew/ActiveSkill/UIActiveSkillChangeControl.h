#pragma once

#include "Engine/UI/UIControl.h"

class ConfiguredSkill;

class UActiveSkillChangeControlDelegate
{
public:
    virtual ~UActiveSkillChangeControlDelegate() = default;

    virtual void ConvertButtonPressed() = 0;
};

/// Shows how the crew experience collected for the skill in training would move to another skill.
class UIActiveSkillChangeControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UActiveSkillChangeControlDelegate* newDelegate) { delegate = newDelegate; }
    /// The new skill takes what its next level needs of the collected experience; the current one keeps the rest.
    void SetSkills(const ConfiguredSkill& current, const ConfiguredSkill& newSkill);

    void LoadFromYamlNodeCompleted() override;

    struct Move
    {
        int32_t collected = 0; ///< what the current skill holds now
        int32_t left = 0;      ///< what it keeps
        int32_t moved = 0;     ///< what the new skill takes
    };
    static Move PreviewMove(int32_t collected, int32_t newSkillCost);

private:
    void OnConvert();

    UActiveSkillChangeControlDelegate* delegate = nullptr;
};
