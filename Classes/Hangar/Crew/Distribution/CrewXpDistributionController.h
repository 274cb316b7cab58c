#pragma once

#include "Classes/Hangar/Crew/Distribution/UIXpDistributionControl.h"
#include "Classes/Hangar/Crew/Skills/CrewBaseSkillsController.h"

#include <array>
#include <vector>

class DistributionConfiguredSkill;
struct CommandResponse;

/// Hands the crew experience that each class has collected to its skills, a level at a time, and once nothing more can
/// go anywhere sends the result class by class. Nothing reaches the server before that.
class CrewXpDistributionController final : public CrewBaseSkillsController, public UIXpDistributionControlDelegate
{
public:
    /// Of a class's skills, given as (level, experience held) in list order, the one to train next: the last that
    /// holds experience, else the first of the lowest level below the top, else the first.
    static int32_t ChooseSkillInTraining(const std::vector<std::pair<int32_t, int32_t>>& skills);

    CrewXpDistributionController(CrewScreen* screen, bool showIntro);
    ~CrewXpDistributionController() override;

    bool IsAllXpDistributed() const;
    bool IsAllXpDistributed(Tank::eTankClass tankClass) const;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;
    void HandleBack() override;
    /// While the hand-out is shown, the header's button shows the way back, and takes it.
    void HandleMenu() override;
    void SkillSelected(const std::string& name, bool byUser) override;
    void TrainSkillPressed() override;
    void ResetSkillsPressed() override { ShowResetInfo(); }
    void UpdateTrainButtons() override;
    Pelma::RefPtr<ConfiguredSkill> CreateConfiguredSkill(const Skill* skill, const AvatarDescr* avatar) override;
    void OnDistributeXp() override;

    void ResetDistributedXp();
    void UpdateUndistributedXp(bool byUser);
    void ShowIntro();
    void ShowResetInfo();
    void ShowFinishInfo();
    void SelectNextSkillToDistribution();
    void UpdateAllState();
    void SendVehicleClassSkillsToServer(Tank::eTankClass tankClass);
    void SendSkillsToServerIfAllDistributed();

private:
    void OnActivateSkillResponse(const CommandResponse* response);
    void OnIntroOkPressed();
    void OnIntroBackPressed();
    void OnResetOkPressed();
    void OnResetBackPressed();
    void OnFinishOkPressed();
    void OnFinishBackPressed();

    DistributionConfiguredSkill* Distributed(const Skill& skill) const;
    /// The first of the class's skills below the top level, if any.
    const Skill* FirstUnfinishedSkill(Tank::eTankClass tankClass) const;
    int32_t TotalUndistributed() const;
    void ShowDialog(UIXpDistributionDialog* dialog);
    void ShowSkillsPage();
    void UpdateClassIndicators();

    Pelma::UIControl* contentControl = nullptr;
    Pelma::RefPtr<UIXpDistributionControl> distribution;
    std::array<int32_t, Tank::CLASS_COUNT> remaining = {};
    int sendingClass = 0;
    bool handedOut = false;
    Pelma::RefPtr<UIXpDistributionDialog> introDialog;
    Pelma::RefPtr<UIXpDistributionDialog> finishDialog;
    Pelma::RefPtr<UIXpDistributionDialog> resetDialog;
    bool showIntro;
};
