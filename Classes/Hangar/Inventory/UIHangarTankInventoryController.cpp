/*
 * Drives the panel that shows the selected vehicle's shells, equipment and devices in the hangar.
 * RefreshInterfaceForTank sets the vehicle, and RefreshInterface then fills the three sections,
 * locks them if need be and settles which are visible. Visibility also follows the tutorial, to
 * which the controller listens for as long as it lives. A tap on a section goes out through
 * inventoryPressedMessage with the section's tag, and a glow behind the shells keeps itself going
 * until it is stopped.
 */
#include "Classes/Hangar/Inventory/UIHangarTankInventoryController.h"

#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/UIHangarTankInventoryPanel.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <span>

using namespace Pelma;

namespace
{
constexpr char kIconFolder[] = "~res:/Gfx/UI/InventoryIcons/Big/";
/// One sprite for every kind of shell, at the kind's frame.
constexpr char kShellIcon[] = "~res:/Gfx/UI/InventoryIcons/Big/ammo";
constexpr char kNoShellIcon[] = "~res:/Gfx/UI/InventoryIcons/Big/ammo_no";
constexpr int kEmptySlotFrame = 0;
constexpr int kFilledSlotFrame = 1;
constexpr float kCountPadding = 2;

constexpr float kGlowFadeSeconds = 0.3f;
constexpr float kGlowPauseSeconds = 0.8f;

// Shows the icon again, since the callers hide it before they know whether the slot has something
// to show.
void ShowIcon(UIControl* slot, const std::string& sprite, int frame)
{
    UIControl* icon = ControlBinder(slot).Get("icon");
    icon->SetVisible(true);
    icon->SetSprite(sprite, frame);
}

/// Equipment or devices; null for an empty slot.
template <class Artefacts>
void ShowArtefacts(std::span<UIControl* const> slots, const Artefacts& artefacts)
{
    for (std::size_t index = 0; index < slots.size(); ++index)
    {
        // The vehicle may offer fewer entries than there are slots; the rest are drawn as empty.
        const Artefact* artefact = index < artefacts.size() ? artefacts[index] : nullptr;
        slots[index]->SetSpriteFrame(artefact ? kFilledSlotFrame : kEmptySlotFrame);
        ControlBinder(slots[index]).SetVisible("icon", false);
        if (artefact)
        {
            ShowIcon(slots[index], kIconFolder + artefact->iconName, 0);
        }
    }
}

/// Null for a slot that the gun has no shell for.
void ShowShells(UIControl* slot, const ShellInfo* loaded)
{
    const ControlBinder ui(slot);
    // Null also when the cache does not know the shell, in which case the slot is drawn without an
    // icon.
    const Shell* shell = loaded ? VehicleCache::Instance()->FindShell(loaded->shell) : nullptr;
    const bool hasAny = shell && loaded->count > 0;

    slot->SetSpriteFrame(kFilledSlotFrame);
    ui.SetVisible("icon", false);
    if (shell)
    {
        // A shell that has run out keeps its frame but takes it from the other sprite, so the
        // player still sees which kind is missing.
        ShowIcon(slot, hasAny ? kShellIcon : kNoShellIcon, shell->iconFrame);
    }

    UIControl* count = ui.Get("count");
    count->SetVisible(hasAny);
    if (hasAny)
    {
        auto* text = ui.Get<UIStaticText>("countText");
        text->SetText(Format(L"%d", loaded->count), {-1, 0});
        // The plate is fitted to the number: text 30 wide gives 32. The layout is updated after
        // that, as it depends on the new size.
        count->SetSize({text->GetTextSize().x + kCountPadding, count->GetSize().y});
        slot->UpdateChildrenLayout();
    }
}
} // namespace

// The glow and the sections are looked up inside the panel, so the class has to declare panel
// ahead of them; members are initialized in the order of their declaration.
UIHangarTankInventoryController::UIHangarTankInventoryController(UIControl* root, HangarContext* hangarContext)
    : hangarContext(hangarContext)
    , panel(ControlBinder(root).Get("tankInventory"))
    , glow(ControlBinder(panel.Get()).Get("ammoGlowBg"))
    , ammoSection(BindSection("tankAmmo", SECTION_AMMO))
    , equipmentSection(BindSection("tankEquipment", SECTION_EQUIPMENT))
    , devicesSection(BindSection("tankDevices", SECTION_DEVICES))
{
    hangarContext->GetHangarTutorial()->AddListener(this);
}

UIHangarTankInventoryController::~UIHangarTankInventoryController()
{
    // The tutorial must not be left with a pointer to a destroyed listener. The context is still
    // held here, since members go after the destructor's body.
    hangarContext->GetHangarTutorial()->RemoveListener(this);
}

UIHangarTankInventoryController::Section UIHangarTankInventoryController::BindSection(const char* name, eSection tag)
{
    Section section;
    // The tap is bound to the section as a whole, so a touch tells which section was meant but not
    // which slot.
    section.control =
        ControlBinder(panel.Get())
            .OnTap(name, {this, &UIHangarTankInventoryController::OnSlotTouchUpInside}, SOUND_BUTTON_OPEN);
    section.control->SetTag(tag);
    for (int index = 0; index < kSlotCount; ++index)
    {
        // The slots are named slot0, slot1 and so on in each section's layout.
        section.slots[index] = ControlBinder(section.control).Get(Format("slot%d", index));
    }
    return section;
}

void UIHangarTankInventoryController::RefreshInterfaceForTank(HangarTank* newTank)
{
    // A vehicle without a descriptor is treated as none, which lets RefreshDevices use the
    // descriptor without a test.
    hangarTank = newTank && newTank->GetDescriptor() ? newTank : nullptr;
    RefreshInterface();
}

void UIHangarTankInventoryController::RefreshInterface()
{
    // With no vehicle the sections keep their old content, which is not seen because
    // RefreshVisibility hides the panel.
    if (hangarTank)
    {
        const InventoryData* inventory = hangarContext->GetAccountRepository()->GetInventoryData();
        const VehicleProperties* properties =
            inventory->GetVehiclePropertyByInvId(static_cast<int32>(hangarTank->GetVehicleInventoryID()));
        // Any lock on the vehicle, or its being broken, disables all three sections. If the
        // inventory has no record of it, only the damage counts.
        const bool disabled = (properties && properties->lock != 0) || hangarTank->IsBroken();

        using Panel = UIHangarTankInventoryPanel;
        UIControl* backdrop = ControlBinder(panel.Get()).Get("bg");
        backdrop->GetBackground()->SetColor(disabled ? Panel::DISABLED_BG_COLOR : Panel::NORMAL_BG_COLOR);
        RefreshEquipments(disabled);
        RefreshDevices(disabled);
        RefreshAmmo(disabled);
    }
    RefreshVisibility();
}

void UIHangarTankInventoryController::OnCompletedTutorialsChanged(HangarTutorial*)
{
    RefreshVisibility();
}

void UIHangarTankInventoryController::RefreshEquipments(bool disabled)
{
    ShowArtefacts(equipmentSection.slots, hangarTank->GetEquipments());
    equipmentSection.control->SetDisabled(disabled);
}

void UIHangarTankInventoryController::RefreshDevices(bool disabled)
{
    ShowArtefacts(devicesSection.slots, hangarTank->GetDescriptor()->optionalDevices);
    devicesSection.control->SetDisabled(disabled);
}

void UIHangarTankInventoryController::RefreshAmmo(bool disabled)
{
    const std::vector<ShellInfo>& shells = hangarTank->GetShells();
    for (std::size_t index = 0; index < ammoSection.slots.size(); ++index)
    {
        // A slot past the end of the list gets null, and ShowShells then leaves it without icon
        // and count.
        ShowShells(ammoSection.slots[index], index < shells.size() ? &shells[index] : nullptr);
    }
    ammoSection.control->SetDisabled(disabled);
    RefreshGlow();
}

/// The glow tells that the automatic resupply has left out shells that cost gold.
void UIHangarTankInventoryController::RefreshGlow()
{
    // Required by the call but not used here; only the answer matters.
    Price missing;
    if ((hangarTank->GetSettings() & VehicleProperties::AUTO_LOAD) != 0 &&
        !hangarTank->HasFullAmmoLayout(true, missing))
    {
        glow->SetVisible(true);
        AnimateFadeUpDown();
    }
    else
    {
        StopGlow();
    }
}

// A section is shown once the lesson before its own is completed, so this runs both on a refresh
// and when the tutorial moves on.
void UIHangarTankInventoryController::RefreshVisibility()
{
    // Listed from left to right, because the width is taken from the last visible entry and not
    // from the widest reach.
    const std::pair<UIControl*, TutorialIds::Enum> lessons[] = {
        {ammoSection.control, TutorialIds::LESSON_AMMO},
        {equipmentSection.control, TutorialIds::LESSON_EQUIPMENT},
        {devicesSection.control, TutorialIds::LESSON_OPTIONAL_DEVICES}};
    float width = 0;
    for (const auto& [section, lesson] : lessons)
    {
        section->SetVisible(
            hangarContext->GetHangarTutorial()->IsLessonCompleted(HangarTutorial::GetPreviousLesson(lesson)));
        // Sections ending at 120, 250 and 380 with the third one hidden give 250. If none is
        // visible the width stays 0 and the panel is hidden.
        width = section->GetVisible() ? section->GetPosition().x + section->GetSize().x : width;
    }
    // The plate ends with the last section that has been introduced.
    panel->SetSize({width, panel->GetSize().y});
    panel->UpdateLayout();
    panel->SetVisible(hangarTank && width > 0);
}

// One cycle fades in for 0.3 s, out for 0.3 s and rests for 0.8 s, about 1.4 s in all. The end of
// the pause starts the next cycle.
void UIHangarTankInventoryController::AnimateFadeUpDown()
{
    // RefreshGlow can come here while a cycle is running, so the old one is stopped to keep two
    // from overlapping.
    glow->StopAnimations();
    glow->GetBackground()->SetColor(Color::Transparent);
    glow->ColorAnimation(Color::White, kGlowFadeSeconds);
    glow->ColorAnimation(Color::Transparent, kGlowFadeSeconds);
    glow->WaitAnimation(kGlowPauseSeconds)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIHangarTankInventoryController::OnAnimateFadeUpDownEnd});
}

void UIHangarTankInventoryController::OnAnimateFadeUpDownEnd()
{
    AnimateFadeUpDown();
}

void UIHangarTankInventoryController::StopGlow()
{
    glow->StopAnimations();
    glow->SetVisible(false);
}

void UIHangarTankInventoryController::OnSlotTouchUpInside(BaseObject* caller)
{
    // The hint has done its work once a section is opened. It comes back with the next RefreshAmmo
    // if shells are still missing.
    StopGlow();
    // The caller is the section's control, so its tag is the eSection given in BindSection.
    inventoryPressedMessage(caller, ToMessageData(static_cast<UIControl*>(caller)->GetTag()));
}
