/*
 * Shared base for pages that show the skill grid: it handles loading, selection and refreshing,
 * and leaves the training actions to derived classes through empty virtual methods.
 */
#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Hangar/Crew/CrewController.h"
#include "Classes/Hangar/Crew/Skills/UICrewSkillsControl.h"

#include <map>
#include <string>

class ConfiguredSkill;
class Crew;
class Skill;
class UISkillControl;

/// The skills of every class on a grid, with the selected one described. The skills page and the distribution page
/// are built on it; each says what training means.
class CrewBaseSkillsController : public CrewController, public UICrewSkillsControlDelegate
{
public:
    explicit CrewBaseSkillsController(CrewScreen* screen);
    ~CrewBaseSkillsController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;
    void OnAvatarDescrUpdated() override;

    void TankClassSelected(Tank::eTankClass tankClass) override;
    void SkillSelected(const std::string& name, bool byUser) override;
    // The delegate declares these as pure virtual; the empty bodies let a derived page override
    // just the actions it offers.
    void TrainSkillPressed() override {}
    void ResetSkillsPressed() override {}
    void ForceTrainSkillPressed() override {}
    void SkillDescriptionViewToggled() override {}
    // Called from RefreshDescription whenever the selected skill has a configured object, so it
    // also runs when the avatar changes.
    virtual void UpdateTrainButtons() {}
    virtual Pelma::RefPtr<ConfiguredSkill> CreateConfiguredSkill(const Skill* skill, const AvatarDescr* avatar);

    ConfiguredSkill* GetConfiguredSkillById(SkillID id) const;
    SkillID GetSelectedSkill() const { return selectedSkill; }
    UICrewSkillsControl* GetSkillsControl() const { return control.Get(); }

protected:
    const Crew* GetCrew() const { return crew; }
    void RebuildConfiguredSkills();
    void RefreshCells();
    void RefreshDescription();

private:
    void BuildCells();
    void SelectInitialSkill();

    Pelma::RefPtr<UICrewSkillsControl> control;
    // Borrowed from Items and not owned; null when Items is not there.
    const Crew* crew = nullptr;
    // INVALID_ID until the page first reports a selection.
    SkillID selectedSkill = SkillID::INVALID_ID;
    // By skill name; refilled on each activation.
    std::map<std::string, Pelma::RefPtr<ConfiguredSkill>> skills;
    Pelma::RefPtr<UISkillControl> cellPrototype;
};
