#pragma once

#include "Classes/Hangar/Crew/Skills/CrewBaseSkillsController.h"

struct CommandResponse;

/// The skills page: puts a skill into training, and buys crew experience for the one in training.
class CrewSkillsController final : public CrewBaseSkillsController
{
public:
    explicit CrewSkillsController(CrewScreen* screen);

    void Activate(Pelma::UIControl* contentControl) override;
    void SkillSelected(const std::string& name, bool byUser) override;
    void TrainSkillPressed() override;
    void ForceTrainSkillPressed() override;
    void SkillDescriptionViewToggled() override {}
    void UpdateTrainButtons() override;

private:
    void OnActiveSkillSet(const CommandResponse* response);
};
