/*
 * Fills a page with one cell per skill of every vehicle class and keeps the cells, the description
 * and the selection in step with the avatar. The constructor loads the page and clones the cells;
 * Activate then attaches the page, makes the ConfiguredSkill objects and selects a skill.
 * Selection makes a round trip: the page's SelectSkill calls back SkillSelected, which stores the
 * id and redraws the description. Skills are matched by name between the crew, the cells and the
 * configured objects, while the selection is held as an id.
 */
#include "Classes/Hangar/Crew/Skills/CrewBaseSkillsController.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/Hangar/Crew/Vehicles/CrewVehiclesController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

namespace
{
constexpr char kPage[] = "~res:/UI/Screens/Hangar/Crew/SkillsScreen.yaml";
constexpr char kCell[] = "~res:/UI/Screens/Hangar/Crew/SkillControl.yaml";
} // namespace

CrewBaseSkillsController::CrewBaseSkillsController(CrewScreen* screen)
    : CrewController(screen)
{
    if (const RefPtr<UIPackage> package = LoadPackage(kPage))
    {
        control = package->GetControl<UICrewSkillsControl>("Screen");
    }
    if (const RefPtr<UIPackage> package = LoadPackage(kCell))
    {
        cellPrototype = package->GetControl<UISkillControl>("SkillControl");
    }
    // Must be set before BuildCells, which takes the list of skills from it. It may stay null, and
    // the methods below then skip their work.
    crew = Items::Instance() ? Items::Instance()->GetCrew() : nullptr;
    BuildCells();
    if (control)
    {
        control->SetDelegate(this);
    }
}

CrewBaseSkillsController::~CrewBaseSkillsController()
{
    // The page is reference-counted and may outlive this controller in its parent, so the raw
    // delegate pointer is cleared.
    if (control)
    {
        control->SetDelegate(nullptr);
    }
}

void CrewBaseSkillsController::BuildCells()
{
    if (!control || !cellPrototype || !crew)
    {
        return;
    }
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        for (const auto& skill : crew->GetVehicleClassSkills(tankClass))
        {
            const RefPtr<UISkillControl> cell = cellPrototype->CloneAs<UISkillControl>();
            control->AddSkillControl(tankClass, skill->name, cell.Get());
        }
    }
}

RefPtr<ConfiguredSkill> CrewBaseSkillsController::CreateConfiguredSkill(const Skill* skill, const AvatarDescr* avatar)
{
    return MakeRef<ConfiguredSkill>(skill, avatar);
}

// The result is owned by the map and null for an unknown skill. Don't hold it without a reference
// across RebuildConfiguredSkills, which empties the map.
ConfiguredSkill* CrewBaseSkillsController::GetConfiguredSkillById(SkillID id) const
{
    if (!crew)
    {
        return nullptr;
    }
    const auto found = skills.find(crew->GetSkillNameByID(id));
    return found == skills.end() ? nullptr : found->second.Get();
}

// Called from Activate rather than the constructor, so the virtual CreateConfiguredSkill reaches a
// derived class's version.
void CrewBaseSkillsController::RebuildConfiguredSkills()
{
    skills.clear();
    if (!crew)
    {
        return;
    }
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        for (const auto& skill : crew->GetVehicleClassSkills(static_cast<Tank::eTankClass>(index)))
        {
            // Keyed by name alone: if two classes listed the same name, the later class would
            // replace the earlier entry.
            skills[skill->name] = CreateConfiguredSkill(skill.Get(), &GetAvatarDescr());
        }
    }
}

void CrewBaseSkillsController::RefreshCells()
{
    if (!control || !crew)
    {
        return;
    }
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        for (const auto& skill : crew->GetVehicleClassSkills(static_cast<Tank::eTankClass>(index)))
        {
            UISkillControl* cell = control->GetSkillControl(skill->name);
            const auto found = skills.find(skill->name);
            if (cell && found != skills.end() && found->second)
            {
                cell->SetStaticInfo(*found->second);
                cell->SetDynamicInfo(*found->second);
            }
        }
    }
}

void CrewBaseSkillsController::RefreshDescription()
{
    if (selectedSkill == SkillID::INVALID_ID || !control)
    {
        return;
    }
    UISkillDescriptionControl* description = control->GetSkillDescriptionControl();
    ConfiguredSkill* skill = GetConfiguredSkillById(selectedSkill);
    if (description)
    {
        // A selected id with no configured skill hides the description, and the train buttons are
        // then left as they were.
        description->SetVisible(skill != nullptr);
        if (skill)
        {
            description->SetDescription(skill);
        }
    }
    if (skill)
    {
        UpdateTrainButtons();
    }
}

// Prefers the earlier selection, then the active skill for the class of the tank in the hangar,
// then the first light tank skill. The field is not written here; it changes when the page calls
// back SkillSelected.
void CrewBaseSkillsController::SelectInitialSkill()
{
    if (!control || !crew)
    {
        return;
    }
    if (selectedSkill == SkillID::INVALID_ID)
    {
        const HangarTank* tank = GetHangarContext() ? GetHangarContext()->GetHangarTank() : nullptr;
        SkillID initial = tank ? GetAvatarDescr().GetActiveSkill(tank->GetClass()) : SkillID::INVALID_ID;
        if (initial == SkillID::INVALID_ID)
        {
            initial = SkillID{Tank::LightTank, 0};
        }
        control->SelectSkill(crew->GetSkillNameByID(initial), false);
        return;
    }
    control->SelectSkill(crew->GetSkillNameByID(selectedSkill), false);
}

void CrewBaseSkillsController::Activate(UIControl* contentControl)
{
    if (control && contentControl)
    {
        contentControl->AddControl(control.Get());
        control->UpdateLayout();
    }
    // The order matters: the cells and the description both read the configured skills, and
    // selecting a skill draws the description at once.
    RebuildConfiguredSkills();
    RefreshCells();
    SelectInitialSkill();
}

// Only detaches the page. The controller's reference keeps it with its cells, and the selection
// survives to the next Activate.
void CrewBaseSkillsController::Deactivate()
{
    if (control)
    {
        control->RemoveFromParent();
    }
}

void CrewBaseSkillsController::OnAvatarDescrUpdated()
{
    // A detached page is skipped, as Activate refreshes everything when it is shown again. The
    // ConfiguredSkill objects are reused here, not remade.
    if (control && control->GetParent())
    {
        RefreshCells();
        RefreshDescription();
    }
}

void CrewBaseSkillsController::SkillSelected(const std::string& name, bool /*byUser*/)
{
    selectedSkill = crew ? crew->GetSkillIDByName(name) : SkillID::INVALID_ID;
    RefreshDescription();
}

void CrewBaseSkillsController::TankClassSelected(Tank::eTankClass tankClass)
{
    PushController(MakeRef<CrewVehiclesController>(GetCrewScreen(), tankClass).Get());
}
