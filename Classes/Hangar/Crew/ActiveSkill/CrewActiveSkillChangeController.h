#pragma once

#include "Classes/Hangar/Crew/ActiveSkill/UIActiveSkillChangeControl.h"
#include "Classes/Hangar/Crew/CrewController.h"

struct CommandResponse;

/// Asks before another skill goes into training while the one in training has crew experience collected.
class CrewActiveSkillChangeController final : public CrewController, public UActiveSkillChangeControlDelegate
{
public:
    explicit CrewActiveSkillChangeController(CrewScreen* screen);
    ~CrewActiveSkillChangeController() override;

    /// The class's skill in training and the one to take its place.
    void SetSkills(ConfiguredSkill* current, ConfiguredSkill* newSkill);

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;
    void ConvertButtonPressed() override;

private:
    void OnActiveSkillSet(const CommandResponse* response);

    Pelma::RefPtr<UIActiveSkillChangeControl> control;
    Pelma::RefPtr<ConfiguredSkill> current;
    Pelma::RefPtr<ConfiguredSkill> newSkill;
};
