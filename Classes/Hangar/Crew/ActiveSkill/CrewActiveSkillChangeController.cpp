/*
 * Lets the player confirm a switch from one skill to another and asks the account's inventory to
 * make the new one active. `SetSkills` passes both skills to the control that the constructor
 * loads, while `Activate` and `Deactivate` put that control on the page and take it off again. A
 * press on its button comes back through the delegate interface, and the page closes once the
 * response reports success.
 */
#include "Classes/Hangar/Crew/ActiveSkill/CrewActiveSkillChangeController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

CrewActiveSkillChangeController::CrewActiveSkillChangeController(CrewScreen* screen)
    : CrewController(screen)
{
    // A package that fails to load leaves `control` null, so every later use tests it first.
    if (const RefPtr<UIPackage> package = LoadPackage("~res:/UI/Screens/Hangar/Crew/ActiveSkillChangeScreen.yaml"))
    {
        control = package->GetControl<UIActiveSkillChangeControl>("Screen");
    }
    if (control)
    {
        control->SetDelegate(this);
    }
}

CrewActiveSkillChangeController::~CrewActiveSkillChangeController()
{
    // The control holds a plain pointer to this object and lives on if something else still refers
    // to it, so the link is cut here.
    if (control)
    {
        control->SetDelegate(nullptr);
    }
}

void CrewActiveSkillChangeController::SetSkills(ConfiguredSkill* currentSkill, ConfiguredSkill* skill)
{
    current = currentSkill;
    newSkill = skill;
    if (current && newSkill && control)
    {
        control->SetSkills(*current, *newSkill);
    }
}

void CrewActiveSkillChangeController::Activate(UIControl* contentControl)
{
    SetHeaderTitleLocalizeKey("#crew:mastery/header");
    if (control && contentControl)
    {
        contentControl->AddControl(control.Get());
        control->UpdateLayout();
    }
}

void CrewActiveSkillChangeController::Deactivate()
{
    if (control)
    {
        control->RemoveFromParent();
    }
}

void CrewActiveSkillChangeController::ConvertButtonPressed()
{
    // Leaving before the loading control is shown matters, because only the response handler hides
    // it.
    if (!newSkill)
    {
        return;
    }
    ShowLoadingControl();
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->SetActiveCrewSkill(
        newSkill->GetID(), {this, &CrewActiveSkillChangeController::OnActiveSkillSet});
}

void CrewActiveSkillChangeController::OnActiveSkillSet(const CommandResponse* response)
{
    // Popping drops the stack's reference, and this handler still runs.
    const RefPtr<CrewActiveSkillChangeController> keepAlive(this);
    HideLoadingControl();
    // After a failed command the page stays open with the loading control gone, so the button can
    // be pressed again.
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        AnalyticsBridge::Instance()->LogCrewActiveSkillChanged();
        PopController();
    }
}
