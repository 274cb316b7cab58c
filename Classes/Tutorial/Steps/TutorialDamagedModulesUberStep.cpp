/*
 * Teaches the use of the kit that cures the crew or the modules. Start shows the tip, picks the
 * picture for the vehicle's nation and queues the kit's entry on animations, whose last call
 * queues the flight; the flight only changes flightProgress, and Update moves the icon by it.
 * IsDone watches for the cure, and on first seeing it starts the healed picture and sets
 * finishing, after which Update counts remaining down. Finish brings the bottom block back and
 * removes what was added to the tip.
 */
#include "Classes/Tutorial/Steps/TutorialDamagedModulesUberStep.h"

#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/Equipment/UIEquipmentItemControl.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UIBottomHud.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Common/Items/Nations.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Tutorial/Steps/TutorialDamagedParts.h"
#include "Classes/Tutorial/TutorialContent.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;
using namespace TutorialDamagedParts;

namespace
{
// The pulse of the damaged part, and its healing: out, back healed, and away.
constexpr float kPulseDim = 0.4f;
constexpr float kPulseOut = 0.7f;
constexpr float kPulseIn = 1.1f;
// The three healing times make 0.15 + 0.95 + 0.7 = 1.8 seconds, just inside the 2 seconds of
// HEALED_SECONDS; much longer ones would be cut off by the end of the step. kHealShown is an
// opacity, not a time.
constexpr float kHealOut = 0.15f;
constexpr float kHealIn = 0.95f;
constexpr float kHealShown = 0.9f;
constexpr float kHealAway = 0.7f;
constexpr int kHealedFrameOffset = 2;
/// The tip's layout speaks of broken modules; a tip of the crew speaks of the hurt.
constexpr char kCrewTitle[] = "#battle_tutorial:damaged_crew/comment";

EquipmentSlot::eEquipmentAbilityFlag Ability(std::int32_t kind)
{
    // A plain cast, so it holds only while the part kinds have the same values as the matching
    // ability flags: crew with ABILITY_HEAL, modules with ABILITY_REPAIR.
    return static_cast<EquipmentSlot::eEquipmentAbilityFlag>(kind);
}

} // namespace

TutorialDamagedModulesUberStep::TutorialDamagedModulesUberStep(TutorialController* controller,
                                                               const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , tip(TutorialContent::Load(LAYOUT, "tutorialDamagedModules"))
    , kind(Parse(archive->GetString("part type"), false))
    , animations(MakeRef<AnimatedObject>())
{
    if (auto* title = tip && kind == KIND_CREW ? tip->FindByPath<UIStaticText>("title") : nullptr)
    {
        title->SetText(LocalizationSystem::GetLocalizedString(std::string_view(kCrewTitle)));
    }
}

TutorialDamagedModulesUberStep::~TutorialDamagedModulesUberStep()
{
    // The queue holds a call with this object in it and writes to flightProgress, so it goes
    // before anything else does.
    animations = nullptr;
}

float TutorialDamagedModulesUberStep::FlightShare(float progress)
{
    return Interpolation::Evaluate(Interpolation::EaseOut, progress);
}

UIEquipmentItemControl* TutorialDamagedModulesUberStep::GetSlot() const
{
    const UIEquipmentControl* bar = GetBar(GetHUD());
    return bar != nullptr ? bar->GetEquipmentItemControl(Ability(kind)) : nullptr;
}

RefPtr<UIControl> TutorialDamagedModulesUberStep::CreateItemSlotControl() const
{
    auto slot = MakeRef<UIControl>(Rect());
    slot->SetSize({SLOT_SIZE, SLOT_SIZE});
    slot->SetSprite(FilePath(SLOT_SPRITE), SLOT_FRAME);
    slot->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    return slot;
}

RefPtr<UIControl> TutorialDamagedModulesUberStep::CreateItemControl(const UIEquipmentItemControl* slot) const
{
    const UIControl* slotIcon = slot != nullptr ? slot->FindByName("icon") : nullptr;
    RefPtr<UIControl> picture = CreateItemSlotControl();
    picture->SetSpriteFrame(ICON_SLOT_FRAME);
    picture->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    auto icon = MakeRef<UIControl>(Rect(0.0f, 0.0f, ICON_SIZE, ICON_SIZE));
    icon->SetName("icon");
    icon->SetInputEnabled(false, true);
    icon->SetPivotPoint({ICON_SIZE * 0.5f, ICON_SIZE * 0.5f});
    icon->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    if (slotIcon != nullptr && slotIcon->GetSprite() != nullptr)
    {
        icon->SetSprite(slotIcon->GetSprite(), slotIcon->GetBackground()->GetFrame());
    }
    picture->AddControl(icon.Get());
    // Centres the icon by an equal margin: without a sprite the width is 63 and the margin (63 -
    // 48) * 0.5 = 7.5.
    const float spriteWidth = picture->GetSprite() != nullptr ? picture->GetSprite()->GetSize().x : SLOT_SIZE;
    AlignControlToFillParent(icon.Get(), (spriteWidth - ICON_SIZE) * 0.5f);
    return picture;
}

void TutorialDamagedModulesUberStep::Start()
{
    finishing = false;
    remaining = HEALED_SECONDS;
    HUDLayer* hud = GetHUD();
    TutorialDialog* dialog = GetTutorialDialog();
    if (dialog != nullptr && tip)
    {
        dialog->ShowCustomContent(tip.Get());
    }
    if (hud != nullptr)
    {
        hud->EnableEquipmentForTutorialAbility(Ability(kind));
    }
    ShowPanels(hud, kind);
    UIEquipmentControl* bar = GetBar(hud);
    if (bar != nullptr && bar->GetParent() != nullptr)
    {
        bar->GetParent()->BringChildFront(bar);
    }
    UIBottomHud* bottom = hud != nullptr ? hud->GetBottomHud() : nullptr;
    if (bottom != nullptr && bottom->GetParent() != nullptr)
    {
        bottom->GetParent()->BringChildFront(bottom);
    }
    // Without a tip there are no pictures and no flight, but the panels and the bar are already
    // set up and IsDone still waits for the cure.
    if (!tip)
    {
        return;
    }
    // The picture of the player's own nation.
    const BattleContext* context = GetBattleContext();
    const VehicleGameLogic* own = context != nullptr ? context->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    const VehicleDescr* descr = own != nullptr ? own->GetVehicleDescr() : nullptr;
    if (UIControl* layer = tip->FindByName("layer1"))
    {
        // All the children are hidden first, so an unknown nation or a missing vehicle shows none
        // of them and leaves no part to pulse.
        for (const RefPtr<UIControl>& child : layer->GetChildren())
        {
            child->SetVisible(false);
        }
        UIControl* nation = descr != nullptr && descr->type != nullptr
                                ? layer->FindByName(Nations::IdToName(descr->type->nation), false)
                                : nullptr;
        if (nation != nullptr)
        {
            nation->SetVisible(true);
            UIControl* crew = nation->FindByName("crew");
            UIControl* modules = nation->FindByName("modules");
            for (UIControl* picture : {crew, modules})
            {
                if (picture != nullptr)
                {
                    picture->SetVisible(false);
                }
            }
            partPicture = kind == KIND_CREW ? crew : (kind == KIND_MODULES ? modules : nullptr);
            if (partPicture != nullptr)
            {
                partPicture->SetVisible(true);
            }
        }
    }
    if (bar != nullptr)
    {
        bar->SetAbilityEnabled(EquipmentSlot::ABILITY_HEAL, kind == KIND_CREW);
        bar->SetAbilityEnabled(EquipmentSlot::ABILITY_REPAIR, kind == KIND_MODULES);
    }
    if (partPicture != nullptr)
    {
        StartPartAnimation(partPicture);
    }
    UIEquipmentItemControl* slot = GetSlot();
    // Without the kit there is nothing to fly: the step sees that and ends on its own.
    if (slot != nullptr)
    {
        slotFrame = CreateItemSlotControl();
        tip->AddControl(slotFrame.Get());
        flyingIcon = CreateItemControl(slot);
        flyingIcon->SetName(FLYING_ICON_NAME);
        flyingIcon->GetBackground()->SetColor(Color::Transparent);
        tip->AddControl(flyingIcon.Get());
        glow = MakeRef<UIControl>(Rect());
        glow->SetSprite(FilePath(GLOW_SPRITE), 0);
        glow->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
        tip->AddControl(glow.Get());

        // The real slot is hidden until the flight lands; slotFrame fills its place on the screen
        // meanwhile.
        slot->SetVisible(false);
        slotRect = slot->GetRect(true);
        const UIControl* marker = tip->FindByName("marker");
        const Vector2 centre = marker != nullptr ? marker->GetRect(true).GetCenter() : slotRect.GetCenter();
        // A 64 by 64 slot gives a start of 80 by 80, and a centre of (200, 100) puts its corner at
        // (160, 60). Without a marker the kit starts over its own slot.
        const Vector2 size = slotRect.GetSize() * START_ENLARGEMENT;
        startRect = Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
        // Placed only after the three were added to the tip, since these rectangles are absolute,
        // like the slot's, and an absolute place depends on the parent.
        slotFrame->SetRect(slotRect, true);
        flyingIcon->SetRect(startRect, true);
        glow->SetRect(startRect, true);
        for (UIControl* control : {slotFrame.Get(), flyingIcon.Get(), glow.Get()})
        {
            control->SetInputEnabled(false, true);
        }
        UIControl* icon = flyingIcon.Get();
        animations->CallAnimation([icon] { icon->ColorAnimation(Color::White, ICON_FADE_IN); });
        // Colour animations run on the icon, so the queue waits as long on its own. The kit is
        // fully visible at 0.2 seconds, rests until 0.9, loses its glow until 1.1 and lands at
        // 1.6.
        animations->WaitAnimation(ICON_FADE_IN);
        animations->WaitAnimation(ICON_REST);
        animations->CallAnimation([this] { ScheduleControlAnimation(); });
    }
    if (hud != nullptr && hud->GetBottomHud() != nullptr)
    {
        hud->GetBottomHud()->HideAllExceptDamagedModules(true);
    }
}

void TutorialDamagedModulesUberStep::ScheduleControlAnimation()
{
    if (glow)
    {
        glow->ColorAnimation(Color::Transparent, GLOW_FADE_OUT);
    }
    // Called from inside the queue, so what is added here follows the rest; the flight waits until
    // the glow is gone.
    animations->WaitAnimation(GLOW_FADE_OUT);
    Animation* flight = animations->Animate(&flightProgress, 1.0f, FLIGHT_SECONDS);
    flight->AddEvent(Animation::EVENT_ANIMATION_END,
                     {this, &TutorialDamagedModulesUberStep::OnControlAnimationFinished});
}

void TutorialDamagedModulesUberStep::OnControlAnimationFinished()
{
    // Off the tip, the icon fails the parent test in Update, which ends its movement; the
    // reference is kept until Finish.
    for (UIControl* control : {slotFrame.Get(), flyingIcon.Get()})
    {
        if (control != nullptr)
        {
            control->RemoveFromParent();
        }
    }
    if (flyingIcon)
    {
        flyingIcon->SetRect(slotRect, true);
    }
    if (UIEquipmentItemControl* slot = GetSlot())
    {
        slot->SetVisible(true);
    }
    if (HUDLayer* hud = GetHUD())
    {
        hud->EnableEquipmentForTutorialAbility(Ability(kind));
    }
}

void TutorialDamagedModulesUberStep::StartPartAnimation(UIControl* picture)
{
    picture->ColorAnimation(Color(1.0f, 1.0f, 1.0f, kPulseDim), kPulseOut);
    picture->ColorAnimation(Color::White, kPulseIn);
    // Starts itself again after a round of 0.7 + 1.1 = 1.8 seconds, on the picture's own queue and
    // not on animations, so ShowHealed has to stop it there.
    picture->CallAnimation([picture] { StartPartAnimation(picture); });
}

void TutorialDamagedModulesUberStep::Update(float timeElapsed)
{
    if (flyingIcon && flyingIcon->GetParent() != nullptr)
    {
        flyingIcon->SetRect(TutorialContent::MixRects(startRect, slotRect, FlightShare(flightProgress)), true);
    }
    if (finishing)
    {
        remaining -= timeElapsed;
    }
}

void TutorialDamagedModulesUberStep::SwitchPartFrameToHealed(UIControl* picture)
{
    picture->SetSpriteFrame(picture->GetBackground()->GetFrame() + kHealedFrameOffset);
}

void TutorialDamagedModulesUberStep::ShowHealed()
{
    if (partPicture == nullptr)
    {
        return;
    }
    UIControl* picture = partPicture;
    // The pulse renews itself without end, so it has to be stopped before the healing is queued.
    picture->StopAnimations();
    picture->ColorAnimation(Color(1.0f, 1.0f, 1.0f, 0.0f), kHealOut);
    // The frame changes when the picture is fully transparent, so the swap is not seen: damaged
    // frame 4 becomes 6. The step is relative, so a second call would go on to 8; IsDone makes
    // this call only once in a run.
    picture->CallAnimation(
        [picture] { picture->SetSpriteFrame(picture->GetBackground()->GetFrame() + kHealedFrameOffset); });
    picture->ColorAnimation(Color(1.0f, 1.0f, 1.0f, kHealShown), kHealIn);
    picture->ColorAnimation(Color(1.0f, 1.0f, 1.0f, 0.0f), kHealAway);
}

bool TutorialDamagedModulesUberStep::IsDone()
{
    // Once finishing is set the cure is not checked again, so new damage during the countdown
    // changes nothing.
    if (finishing)
    {
        return remaining < 0.0f;
    }
    const UIEquipmentControl* bar = GetBar(GetHUD());
    // A missing bar or kit ends the step as a cure does, since the player would have no means left
    // here to cure the part.
    finishing = IsCured(GetBattleContext(), static_cast<eKind>(kind)) || bar == nullptr ||
                !bar->HasSlotWithAbility(Ability(kind));
    if (finishing)
    {
        ShowHealed();
    }
    // On the call that first sees the cure, remaining is still 2, so this is false: the end needs
    // updates that add up to more than 2 seconds.
    return remaining < 0.0f;
}

void TutorialDamagedModulesUberStep::Finish()
{
    HUDLayer* hud = GetHUD();
    if (hud != nullptr && hud->GetBottomHud() != nullptr)
    {
        hud->GetBottomHud()->ShowAllControls(true);
    }
    if (TutorialDialog* dialog = GetTutorialDialog(); dialog && tip)
    {
        dialog->HideCustomContent(tip.Get());
    }
    // After a full flight the slot frame and the icon are already off the tip, but the glow is
    // merely transparent and still there.
    for (RefPtr<UIControl>* control : {&slotFrame, &flyingIcon, &glow})
    {
        if (*control)
        {
            (*control)->RemoveFromParent();
            *control = nullptr;
        }
    }
}
