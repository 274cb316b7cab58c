/*
 * Turns the server's records of a consumable into the states its button shows. CreateSlot picks a
 * slot type by the definition's kind, and InitSlot hands it the descriptor and listener before its
 * own set-up runs. After that, UpdateState notes whether charges are left and passes the stage to
 * SetState, which in most slot types maps it to a listener state and reports it through Tell. The
 * timed slots also run an animation on `progress`, which the listener reads through
 * CooldownInfoInterface. Creation does not apply the record's count or stage, so a slot has no
 * charges until its first UpdateState.
 */
#include "Classes/Battle/Logic/EquipmentSlot.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/RealTimeLinearAnimation.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cstdio>

using State = EquipmentSlotListener::eEquipmentSlotState;

namespace
{
constexpr char ICONS_FOLDER[] = "~res:/Gfx/UI/BattleScreenHUD/";
constexpr float READOUT_SIZE = 40.0f;
constexpr float READOUT_FONT_SIZE = 20.0f;

// An unset duration becomes 0, which the StageLength methods then turn into -1, a stage that is
// over at once.
float Given(float seconds)
{
    return IsSet(seconds) ? seconds : 0.0f;
}
} // namespace

std::unique_ptr<EquipmentSlot> EquipmentSlotBulder::CreateSlot(const SlotSettings& settings)
{
    // A record whose item was not found in the vehicle cache has no definition, and it gets no
    // slot either.
    const Equipment* definition = settings.record == nullptr ? nullptr : settings.record->GetDefinition();
    if (definition == nullptr)
    {
        return nullptr;
    }
    std::unique_ptr<EquipmentSlot> slot;
    const int kind = definition->GetEquipmentID();
    switch (kind)
    {
    case 0:
    case 1:
        slot = std::make_unique<BasicKitSlot>(EquipmentSlot::ABILITY_EXTINGUISH);
        break;
    case 2:
    case 3:
        slot = std::make_unique<BasicKitSlot>(EquipmentSlot::ABILITY_HEAL);
        break;
    case 4:
    case 5:
        slot = std::make_unique<BasicKitSlot>(EquipmentSlot::ABILITY_REPAIR);
        break;
    case 14:
        slot = std::make_unique<AfterburnSlot>();
        break;
    case 18:
        slot = std::make_unique<BerserkAbilitySlot>();
        break;
    case 19:
    case 20:
        slot = std::make_unique<RecoverKitSlot>();
        break;
    default:
        // Kind 14 lies inside this range but was already taken by its own case above. Kind 10, and
        // a number outside both tests such as 21, leaves the slot null.
        if ((kind >= 6 && kind <= 17 && kind != 10) || kind == 100)
        {
            slot = std::make_unique<PassiveSlot>();
        }
        break;
    }
    if (slot)
    {
        slot->InitSlot(definition, settings);
    }
    return slot;
}

void EquipmentSlot::InitSlot(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings)
{
    // The descriptor and listener must be set before InitSelf, because the overrides already
    // report to the listener under this descriptor.
    descriptor = settings.record->descriptor;
    listener = settings.listener;
    if (listener != nullptr)
    {
        listener->OnEqipmentIconSpriteChanged(descriptor, Pelma::FilePath(ICONS_FOLDER + definition->iconName), 0);
    }
    price = definition->price;
    InitSelf(definition, settings);
}

void EquipmentSlot::UpdateState(const EquipmentType& record)
{
    // Set before SetState, whose overrides read it to choose between empty and the other states.
    hasCharges = record.count != 0;
    SetState(record.stage);
}

// A slot without ability flags needs only charges and no cool-down. One with flags also needs at
// least one usable ability.
bool EquipmentSlot::CanBeUsed() const
{
    return hasCharges && (abilityFlags == ABILITY_NONE || usableAbilities != 0) && state != EQUIPMENT_STAGES::COOLDOWN;
}

// Keeps the usable abilities as a bit mask: with heal (1) set, adding repair (2) gives 3, and
// clearing heal then leaves 2. SetState runs again with the unchanged stage only to report the new
// result.
void EquipmentSlot::SetAbilityUsable(eEquipmentAbilityFlag flag, bool usable)
{
    usableAbilities = usable ? (usableAbilities | flag) : (usableAbilities & ~flag);
    SetState(state);
}

void EquipmentSlot::Tell(State shown) const
{
    if (listener != nullptr)
    {
        listener->OnEqipmentStateChanged(descriptor, shown);
    }
}

// Missing charges win over usable abilities, so an empty slot shows empty even when there is
// damage to treat.
State EquipmentSlot::ReadyOrIdle() const
{
    if (!hasCharges)
    {
        return EquipmentSlotListener::STATE_EMPTY;
    }
    return usableAbilities != 0 ? EquipmentSlotListener::STATE_READY : EquipmentSlotListener::STATE_NOTHING_TO_DO;
}

void BasicKitSlot::SetState(EQUIPMENT_STAGES::Enum stage)
{
    state = stage;
    Tell(ReadyOrIdle());
}

// The button's state is reported once, here. This slot's UpdateState stores the stage without
// telling the listener and leaves hasCharges false, so CanBeUsed answers false.
void PassiveSlot::InitSelf(const Equipment* /*definition*/, const EquipmentSlotBulder::SlotSettings& /*settings*/)
{
    Tell(EquipmentSlotListener::STATE_PASSIVE);
}

// The animation was given the address of `progress`, so it has to stop before the slot's memory
// goes.
TimedSlot::~TimedSlot()
{
    animator->StopAnimations();
}

// Restarts the progress only when the record brings a new timing or stage, so a repeated record
// does not disturb a running animation. A stage of length 0 is not timed and leaves `progress` and
// `lastTiming` as they were.
void TimedSlot::UpdateState(const EquipmentType& record)
{
    hasCharges = record.count != 0;
    const float total = StageLength(record.stage);
    // `state` still holds the previous stage here, because SetState comes last; moving that call
    // up would hide a change of stage.
    if (total != 0.0f && (record.timing != lastTiming || record.stage != state))
    {
        animator->StopAnimations();
        if (total <= 0.0f)
        {
            // A negative length marks a timed stage without a duration, so it shows as complete
            // and nothing is divided by it.
            progress = 1.0f;
        }
        else
        {
            // Starts from the part already elapsed: with 30 of 90 seconds left, progress begins at
            // 1 - 30 / 90, about 0.67, and runs to 1 in the remaining 30 seconds.
            progress = 1.0f - static_cast<float>(record.timing) / total;
            animator->StartAnimation(Pelma::MakeRef<RealTimeLinearAnimation<float>>(animator.Get(), &progress, 1.0f,
                                                                                    static_cast<float>(record.timing)));
        }
        lastTiming = record.timing;
    }
    SetState(record.stage);
}

void RecoverKitSlot::InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& /*settings*/)
{
    if (listener != nullptr)
    {
        // The listener gets the slot itself as its source of progress and length; `cooldownTime`
        // is filled in just below.
        listener->OnSetSlotWithCooldown(descriptor, this, true);
    }
    abilityFlags = ABILITY_ALL;
    cooldownTime = definition->cooldownTime;
}

float RecoverKitSlot::StageLength(EQUIPMENT_STAGES::Enum stage) const
{
    // A stage that is timed but has no length counts as over at once.
    return stage == EQUIPMENT_STAGES::COOLDOWN ? (cooldownTime > 0.0f ? cooldownTime : -1.0f) : 0.0f;
}

// Charges are checked first, so a kit that used its last one shows empty even during the
// cool-down. The active and decelerated stages report nothing, and the button keeps what it showed
// before.
void RecoverKitSlot::SetState(EQUIPMENT_STAGES::Enum stage)
{
    state = stage;
    if (!hasCharges)
    {
        Tell(EquipmentSlotListener::STATE_EMPTY);
    }
    else if (stage == EQUIPMENT_STAGES::READY || stage == EQUIPMENT_STAGES::NOT_RUNNING)
    {
        Tell(ReadyOrIdle());
    }
    else if (stage == EQUIPMENT_STAGES::COOLDOWN)
    {
        Tell(EquipmentSlotListener::STATE_COOLDOWN);
    }
}

void AfterburnSlot::InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& /*settings*/)
{
    if (listener != nullptr)
    {
        listener->OnSetSlotWithCooldown(descriptor, this, false);
    }
    activeDuration = Given(definition->durationSeconds);
}

float AfterburnSlot::StageLength(EQUIPMENT_STAGES::Enum stage) const
{
    // Only the active stage is timed: a duration of 15 gives 15, a duration of 0 gives -1, and any
    // other stage gives 0.
    return stage == EQUIPMENT_STAGES::ACTIVE ? (activeDuration > 0.0f ? activeDuration : -1.0f) : 0.0f;
}

void AfterburnSlot::SetState(EQUIPMENT_STAGES::Enum stage)
{
    state = stage;
    if (!hasCharges)
    {
        Tell(EquipmentSlotListener::STATE_EMPTY);
        return;
    }
    // With charges left, every stage but the active one shows as ready, whatever the usable
    // abilities are.
    Tell(stage == EQUIPMENT_STAGES::ACTIVE ? EquipmentSlotListener::STATE_ACTIVE : EquipmentSlotListener::STATE_READY);
}

float AfterburnSlot::GetCooldownTime() const
{
    // Unlike StageLength, this also gives the duration while the slot is not running, so the full
    // length is known before the start.
    return state == EQUIPMENT_STAGES::NOT_RUNNING || state == EQUIPMENT_STAGES::ACTIVE ? activeDuration : 0.0f;
}

BerserkAbilitySlot::BerserkAbilitySlot()
    : readout(Pelma::MakeRef<DebugInfoBerserkReloadsControl>())
{
}

void BerserkAbilitySlot::InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& /*settings*/)
{
    if (listener != nullptr)
    {
        listener->OnSetSlotWithCooldown(descriptor, this, false);
    }
    acceleratedDuration = Given(definition->accelerated.duration);
    deceleratedDuration = Given(definition->decelerated.duration);
    cooldownTime = definition->cooldownTime;
}

// Times three stages, each by its own length, so the progress starts anew when the server moves
// from one to the next.
float BerserkAbilitySlot::StageLength(EQUIPMENT_STAGES::Enum stage) const
{
    float length = 0.0f;
    switch (stage)
    {
    case EQUIPMENT_STAGES::ACTIVE:
        length = acceleratedDuration;
        break;
    case EQUIPMENT_STAGES::DECELERATED:
        length = deceleratedDuration;
        break;
    case EQUIPMENT_STAGES::COOLDOWN:
        length = cooldownTime;
        break;
    default:
        return 0.0f;
    }
    return length > 0.0f ? length : -1.0f;
}

float BerserkAbilitySlot::GetCooldownTime() const
{
    // The stored lengths, not the stage lengths: those mark a phase without a length as over with a negative one.
    switch (state)
    {
    case EQUIPMENT_STAGES::ACTIVE:
        return acceleratedDuration;
    case EQUIPMENT_STAGES::DECELERATED:
        return deceleratedDuration;
    case EQUIPMENT_STAGES::COOLDOWN:
        return cooldownTime;
    default:
        return 0.0f;
    }
}

void BerserkAbilitySlot::SetState(EQUIPMENT_STAGES::Enum stage)
{
    state = stage;
    if (!hasCharges)
    {
        Tell(EquipmentSlotListener::STATE_EMPTY);
        return;
    }
    switch (stage)
    {
    case EQUIPMENT_STAGES::ACTIVE:
        Tell(EquipmentSlotListener::STATE_ACTIVE);
        break;
    case EQUIPMENT_STAGES::COOLDOWN:
        Tell(EquipmentSlotListener::STATE_COOLDOWN);
        break;
    case EQUIPMENT_STAGES::DECELERATED:
        Tell(EquipmentSlotListener::STATE_DECELERATED);
        break;
    default:
        // READY and NOT_RUNNING both end here. No ability is asked for, since this slot has no
        // ability flags.
        Tell(EquipmentSlotListener::STATE_READY);
        break;
    }
}

void BerserkAbilitySlot::SetGameLogicFacade(GameLogicFacade* facade)
{
    // The gun is fetched once per call, so a later change of gun needs another call. A null
    // facade, or one without a player avatar, detaches the readout.
    readout->SetVehicleGun(facade == nullptr ? nullptr : facade->GetVehicleGun());
}

DebugInfoBerserkReloadsControl::DebugInfoBerserkReloadsControl()
    : text(Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, 0.0f, READOUT_SIZE, READOUT_SIZE)))
{
    SetName("DebugInfoBerserkReloadsControl");
    SetVisible(false);
    text->SetPivotPoint({READOUT_SIZE * 0.5f, READOUT_SIZE * 0.5f});
    text->SetFont(CloneFontFromMostSuitablePreset(READOUT_FONT_SIZE, true, 1).Get());
    text->SetShadowColor(Pelma::Color(0.0f, 0.0f, 0.0f, 1.0f));
    text->SetShadowOffset({1.0f, 1.0f});
    AddControl(text.Get());
}

DebugInfoBerserkReloadsControl::~DebugInfoBerserkReloadsControl()
{
    // Takes the control off the gun's delegates, so that the gun does not call a control that is
    // gone.
    SetVehicleGun(nullptr);
}

// Keeps the control registered with one gun at a time. The gun is borrowed and must live until
// another gun or null is set, because RemoveDelegate is called on it then.
void DebugInfoBerserkReloadsControl::SetVehicleGun(VehicleGun* gun)
{
    // Setting the same gun again must not add the delegate twice.
    if (gun == vehicleGun)
    {
        return;
    }
    if (vehicleGun != nullptr)
    {
        vehicleGun->RemoveDelegate(this);
    }
    vehicleGun = gun;
    if (vehicleGun != nullptr)
    {
        vehicleGun->AddDelegate(this);
    }
}

void DebugInfoBerserkReloadsControl::ReloadingDone()
{
    // The count goes on while the readout is disabled; only the text is left alone.
    --reloadsLeft;
    if (enabled)
    {
        // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
        char count[16];
        std::snprintf(count, sizeof(count), "%d", reloadsLeft);
        text->SetText(std::wstring(count, count + std::char_traits<char>::length(count)));
    }
}
