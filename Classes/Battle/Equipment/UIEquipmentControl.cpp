/*
 * Binds the player's consumables to a column of buttons and decides which of them can act and
 * which pulse. UpdateEquipment ties each new record to a button and a slot, both looked up by
 * descriptor from then on, and the slot reports back through the listener callbacks, which restyle
 * the button. Damage and fire reports are gathered into sets and a trouble mask, and EvaluateSlot
 * turns these into usable abilities and a highlight. A press travels the other way, to the input
 * controller. The records are borrowed from the battle, so the maps and touch handlers are dropped
 * when the game logic leaves.
 */
#include "Classes/Battle/Equipment/UIEquipmentControl.h"

#include "Classes/Battle/Equipment/UIEquipmentIcon.h"
#include "Classes/Battle/Equipment/UIEquipmentItemControl.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr char kPlateSprite[] = "~res:/Gfx/UI/BattleScreenHUD/AmmoPlashka";
constexpr float kDisabledIconAlpha = 0.5f;
/// The buttons stand in one column, from 22 % to 78 % of the bar's height.
constexpr float kFirstButtonAt = 0.22f;
// Measured between the centres of the first and last button. With three buttons the middle one
// lands at 0.22 + 0.56 / 2 = 0.50, half the bar's height.
constexpr float kButtonSpan = 0.56f;

using Frame = UIEquipmentItemControl::eFrame;

/// The sound of a successful press, by the consumable's kind.
constexpr std::pair<Equipment::EquipmentID, std::uint32_t> kUseSounds[] = {
    {Equipment::HandExtinguisher, SOUND_EQUIPMENT_EXTINGUISHER},
    {Equipment::LargeMedkit, SOUND_EQUIPMENT_MEDIKIT},
    {Equipment::LargeRepairKit, SOUND_EQUIPMENT_REPAIRKIT},
    {Equipment::Afterburning, SOUND_EQUIPMENT_AFTERBURNER},
    {Equipment::Berserk, SOUND_EQUIPMENT_ADRENALIN},
    {Equipment::SmallRecoverKit, SOUND_EQUIPMENT_RECOVERKIT},
};

/// Crew members whose contusion makes a first-aid kit worth a pulse.
bool CrewWorthAPulse(eExtrasTypes kind)
{
    // A crew member of another kind still enters contusedCrew, so a healing slot becomes usable
    // for them without calling attention to itself.
    return kind == EXTRA_COMMANDER || kind == EXTRA_DRIVER || kind == EXTRA_GUNNER_1 || kind == EXTRA_GUNNER_2 ||
           kind == EXTRA_LOADER_1 || kind == EXTRA_LOADER_2;
}

/// Modules whose damage makes a repair kit worth a pulse; a track only once it is destroyed.
bool ModuleWorthAPulse(eExtrasTypes kind, DamagedModule::eModuleState state)
{
    // A track that is merely damaged still counts in damagedModules: it can be repaired, but the
    // slot does not pulse for it.
    if (kind == EXTRA_LEFT_TRACK || kind == EXTRA_RIGHT_TRACK)
    {
        return state == DamagedModule::MODULE_STATE_DESTROYED;
    }
    return kind == EXTRA_ENGINE || kind == EXTRA_AMMO_BAY || kind == EXTRA_GUN || kind == EXTRA_TURRET_ROTATOR;
}

// The look a slot state gives its button. OnEqipmentStateChanged compares it with what the button
// already shows, so that a repeated state does not restart anything.
struct Shown
{
    // Also decides whether the button takes touches at all, besides the icon's alpha and greying.
    bool enabled;
    // Shows the overlay with the seconds; while it is on, a press gives no sound or animation.
    bool cooldown;
    int frame;        ///< negative: keep the current one
    int overlayFrame; ///< negative: unchanged
};

/// The cheaper slot first, so that it is the one offered for a trouble.
struct SlotPriceComparator
{
    // std::stable_sort needs a strict order, so equal prices must compare false both ways; such
    // slots then keep the order in which slotByDescriptor yields them.
    bool operator()(const EquipmentSlot* left, const EquipmentSlot* right) const
    {
        return GameplayUtils::ComparePrice(left->GetPrice(), right->GetPrice());
    }
};

// The two flags are independent: a cooling slot is dimmed and untouchable under its overlay, while
// an active one keeps a bright icon under the overlay. A state without a case of its own leaves
// the button enabled and its frame unchanged.
Shown ShownFor(EquipmentSlotListener::eEquipmentSlotState state)
{
    switch (state)
    {
    case EquipmentSlotListener::STATE_EMPTY:
        return {false, false, Frame::FRAME_NOT_USABLE, -1};
    // A slot with nothing to do looks ready and stays pressable, so that the press can reach the
    // avatar and be answered with a notification.
    case EquipmentSlotListener::STATE_READY:
    case EquipmentSlotListener::STATE_NOTHING_TO_DO:
        return {true, false, Frame::FRAME_READY, -1};
    case EquipmentSlotListener::STATE_COOLDOWN:
        return {false, true, Frame::FRAME_NOT_USABLE, Frame::FRAME_OVERLAY_COOLDOWN};
    case EquipmentSlotListener::STATE_PASSIVE:
        return {true, false, Frame::FRAME_PASSIVE, -1};
    case EquipmentSlotListener::STATE_ACTIVE:
    case EquipmentSlotListener::STATE_DECELERATED:
        return {true, true, Frame::FRAME_NOT_USABLE, Frame::FRAME_OVERLAY_ACTIVE};
    }
    return {true, false, -1, -1};
}
} // namespace

UIEquipmentControl::UIEquipmentControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetInputEnabled(false, false);
    plate = AddControl(Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(Pelma::Vector2(), GetSize())));
    plate->SetName("plate");
    plate->SetInputEnabled(false);
    plate->SetSprite(Pelma::FilePath(kPlateSprite), 0);
    plate->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // Zero distance on all four sides ties the plate to the bar's edges, so UpdateLayout in
    // SetRect is enough to stretch it to a new size.
    plate->SetAnchor(Anchor::Left, 0.0f);
    plate->SetAnchor(Anchor::Right, 0.0f);
    plate->SetAnchor(Anchor::Top, 0.0f);
    plate->SetAnchor(Anchor::Bottom, 0.0f);
    plate->UpdateLayout();

    const float side = UIEquipmentItemControl::ITEM_SIZE;
    for (std::size_t position = 0; position < BUTTON_COUNT; ++position)
    {
        UIEquipmentItemControl* button =
            AddControl(Pelma::MakeRef<UIEquipmentItemControl>(Pelma::Rect(0.0f, 0.0f, side, side)));
        // With the pivot in the middle, LayoutButtons can place centres, and a change of scale
        // grows a button evenly around its place instead of shifting it.
        button->SetPivotPoint(Pelma::Vector2(side, side) * 0.5f);
        char name[16];
        std::snprintf(name, sizeof(name), "equipment%d", static_cast<int>(position));
        button->SetName(name);
        buttons[position] = button;
    }
    // Has to come after the loop: it sets the font and colour on each button without a null check,
    // and it also does the first layout.
    OnOptionsChanged();
}

UIEquipmentControl::~UIEquipmentControl()
{
    // Letting go of the logic belongs in this destructor: once it has finished, a virtual call
    // such as OnGameLogicLeaves no longer reaches this class.
    SetGameLogic(nullptr);
}

void UIEquipmentControl::SetDirection(eDirection newDirection)
{
    if (newDirection == direction)
    {
        return;
    }
    direction = newDirection;
    // Only the plate's picture is flipped. The buttons stand on the bar's vertical middle line, so
    // mirroring does not move them.
    plate->GetBackground()->SetModification(direction == DIRECTION_MIRRORED ? Pelma::ESM_HFLIP : Pelma::ESM_NONE);
}

void UIEquipmentControl::SetControlScale(float scale)
{
    controlScale = scale;
    LayoutButtons();
}

void UIEquipmentControl::SetRect(const Pelma::Rect& rect, bool absolute)
{
    UIControl::SetRect(rect, absolute);
    // Until the constructor has made the plate there is nothing to lay out; its closing
    // OnOptionsChanged places the buttons for the size set by then.
    if (plate)
    {
        plate->UpdateLayout();
        LayoutButtons();
    }
}

// Positions come from the bar's size alone, and the scale changes just the buttons. In a bar 200
// high the centres lie at 44, 100 and 156. BUTTON_COUNT must stay above one, because the step
// divides by BUTTON_COUNT - 1.
void UIEquipmentControl::LayoutButtons()
{
    const Pelma::Vector2 size = GetSize();
    for (std::size_t position = 0; position < BUTTON_COUNT; ++position)
    {
        UIEquipmentItemControl* button = buttons[position];
        if (button == nullptr)
        {
            continue;
        }
        button->baseScale = controlScale;
        button->SetScale(Pelma::Vector2(controlScale, controlScale));
        button->SetPosition(Pelma::Vector2(size.x * 0.5f, size.y * kFirstButtonAt +
                                                              static_cast<float>(position) * size.y * kButtonSpan /
                                                                  static_cast<float>(BUTTON_COUNT - 1)));
    }
}

void UIEquipmentControl::OnOptionsChanged()
{
    if (GameOptions* options = GameOptions::Instance())
    {
        const OptionCatalogue::EquipmentControl& settings = options->equipmentControl;
        // One cloned font is shared by the buttons. If none is found they keep the font they had,
        // but still take the new colour.
        const Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(settings.textSize, true, 1);
        for (UIEquipmentItemControl* button : buttons)
        {
            if (font)
            {
                button->GetSecondsText()->SetFont(font.Get());
            }
            button->GetSecondsText()->SetTextColor(settings.textColor);
        }
    }
    LayoutButtons();
}

// Null for a descriptor that UpdateEquipment has not placed, and for all of them after
// OnGameLogicLeaves; the callbacks rely on this to ignore consumables without a button.
UIEquipmentItemControl* UIEquipmentControl::ButtonOf(ItemCompactDescr descriptor) const
{
    const auto found = buttonByDescriptor.find(descriptor);
    return found == buttonByDescriptor.end() ? nullptr : found->second;
}

// Null for an unknown descriptor, but also for a known one whose slot has not been created, as
// with a record that has no definition. Such an entry still has its button.
EquipmentSlot* UIEquipmentControl::SlotOf(ItemCompactDescr descriptor) const
{
    const auto found = slotByDescriptor.find(descriptor);
    return found == slotByDescriptor.end() ? nullptr : found->second.slot.get();
}

void UIEquipmentControl::UpdateEquipment(const EquipmentType& record)
{
    // A known descriptor only refreshes its slot: the button, the stored record and the touch
    // handler stay those set up by the first record.
    if (const auto known = slotByDescriptor.find(record.descriptor); known != slotByDescriptor.end())
    {
        if (EquipmentSlot* slot = known->second.slot.get())
        {
            slot->UpdateState(record);
            UpdateSlot(slot);
        }
        return;
    }
    // The first equipment slot index maps to button 0 and the one two above it to button 2. A
    // lower index gives a negative position, which the next check rejects before it can be used as
    // an array index.
    const int position = record.slotIndex - GameplayUtils::_START_EQUIPMENT_SLOT_IDX;
    if (position < 0 || position >= static_cast<int>(BUTTON_COUNT))
    {
        // The bar has three buttons; a record for any other slot has nowhere to go.
        if (!badSlotLogged)
        {
            Pelma::Logger::Warning("UIEquipmentControl: no button for the consumable %d in slot %d",
                                   record.descriptor.GetValue(), record.slotIndex);
            // One warning per bar is enough, since the same record may be reported again and
            // again.
            badSlotLogged = true;
        }
        return;
    }
    UIEquipmentItemControl* button = buttons[position];
    // The button may still carry the handler of a consumable placed here before; with both
    // attached, one touch would request two items.
    button->RemoveAllEvents();
    // The button must be registered before the first state is shown, because
    // OnEqipmentStateChanged finds it through this map.
    buttonByDescriptor[record.descriptor] = button;
    SlotEntry& entry = slotByDescriptor[record.descriptor];
    // Kept as a pointer, here and in the touch handler, so the record must outlive both;
    // OnGameLogicLeaves drops them.
    entry.record = &record;
    // A first look that does not depend on a slot: a record without a definition gets none and
    // keeps this one.
    OnEqipmentStateChanged(record.descriptor, record.count != 0 ? STATE_READY : STATE_EMPTY);
    // The cast only fits the record into the event's untyped user data; OnEquipmentSlotPressed
    // reads it back as const.
    button->AddEvent(
        Pelma::UIControl::EVENT_TOUCH_UP_INSIDE,
        Pelma::Message(this, &UIEquipmentControl::OnEquipmentSlotPressed, const_cast<EquipmentType*>(&record)));
    if (record.GetDefinition() != nullptr)
    {
        entry.slot = EquipmentSlotBulder::CreateSlot({&record, record.descriptor, this});
        if (entry.slot)
        {
            // The slot takes the record's state first and is then weighed against the troubles
            // already known, so a consumable that arrives during a fire is usable without waiting
            // for the next report.
            entry.slot->UpdateState(record);
            UpdateSlot(entry.slot.get());
        }
    }
}

void UIEquipmentControl::OnEqipmentStateChanged(ItemCompactDescr descriptor, eEquipmentSlotState state)
{
    UIEquipmentItemControl* button = ButtonOf(descriptor);
    if (button == nullptr)
    {
        return;
    }
    // One shared flag is enough: a slot that both heals and repairs is shown as empty while
    // healing alone is disabled.
    if (const EquipmentSlot* slot = SlotOf(descriptor); slot && (slot->GetAbilityFlags() & disabledAbilities) != 0)
    {
        state = STATE_EMPTY;
    }
    const Shown shown = ShownFor(state);
    if (shown.enabled != button->enabled)
    {
        button->enabled = shown.enabled;
        button->GetIcon()->GetBackground()->SetColor(
            shown.enabled ? Pelma::Color::White : Pelma::Color(1.0f, 1.0f, 1.0f, kDisabledIconAlpha));
        button->GetIcon()->grey = !shown.enabled;
        button->nextFrame = shown.enabled ? Frame::FRAME_READY : Frame::FRAME_NOT_USABLE;
        button->ResetBackgroung();
        button->SetInputEnabled(shown.enabled, false);
    }
    if (shown.cooldown != button->cooldownShown)
    {
        button->cooldownShown = shown.cooldown;
        // Cleared both when the overlay appears and when it goes, so that the seconds of an
        // earlier cooldown never flash up in the next one.
        button->GetSecondsText()->SetText(L"");
        button->GetCooldownOverlay()->SetVisible(shown.cooldown);
    }
    if (shown.overlayFrame >= 0)
    {
        button->GetCooldownOverlay()->SetSpriteFrame(shown.overlayFrame);
    }
    const int frame = shown.frame >= 0 ? shown.frame : button->currentFrame;
    // Catches states whose frame differs from the one chosen by the enabled flag above. Going from
    // ready to cooldown, nextFrame is already FRAME_NOT_USABLE and nothing more happens; going
    // from cooldown to active, it was just set to FRAME_READY and is corrected here.
    if (frame != button->nextFrame)
    {
        button->nextFrame = frame;
        button->ResetBackgroung();
    }
}

void UIEquipmentControl::OnEqipmentIconSpriteChanged(ItemCompactDescr descriptor, const Pelma::FilePath& sprite,
                                                     int frame)
{
    if (UIEquipmentItemControl* button = ButtonOf(descriptor))
    {
        button->GetIcon()->SetSprite(sprite, frame);
    }
}

void UIEquipmentControl::OnSetSlotWithCooldown(ItemCompactDescr descriptor, const CooldownInfoInterface* info,
                                               bool reversed)
{
    if (UIEquipmentItemControl* button = ButtonOf(descriptor))
    {
        button->cooldownSource = info;
        button->reversed = reversed;
    }
}

void UIEquipmentControl::DamagedModulesUpdated(const DamagedModule* entry)
{
    const eExtrasTypes kind = entry->GetEntityExtra()->type;
    const DamagedModule::eModuleState state = entry->GetModuleState();
    const bool hit = state != DamagedModule::MODULE_STATE_NORMAL;
    const bool crew = GameplayUtils::IsCrewExtra(kind);
    // Two sets are kept for crew and two for modules: the affected one makes a slot usable, the
    // other makes it pulse. Being sets, they absorb repeated reports of the same kind.
    std::set<eExtrasTypes>& affected = crew ? contusedCrew : damagedModules;
    std::set<eExtrasTypes>& worthPulse = crew ? crewWorthPulse : modulesWorthPulse;
    if (hit)
    {
        affected.insert(kind);
    }
    else
    {
        affected.erase(kind);
    }
    // Tested anew on each report, so a destroyed track that is now only damaged leaves the pulse
    // set while it stays in damagedModules.
    if (hit && (crew ? CrewWorthAPulse(kind) : ModuleWorthAPulse(kind, state)))
    {
        worthPulse.insert(kind);
    }
    else
    {
        worthPulse.erase(kind);
    }
    // Fire has not changed; the call is made to rebuild the trouble mask and re-evaluate the
    // slots.
    BurningUpdated(burning);
}

void UIEquipmentControl::BurningUpdated(bool isBurning)
{
    burning = isBurning;
    // Built from the affected sets, not the pulse sets. A fire with one contused gunner gives
    // ABILITY_EXTINGUISH | ABILITY_HEAL.
    troubles = (burning ? EquipmentSlot::ABILITY_EXTINGUISH : 0) |
               (contusedCrew.empty() ? 0 : EquipmentSlot::ABILITY_HEAL) |
               (damagedModules.empty() ? 0 : EquipmentSlot::ABILITY_REPAIR);
    UpdateAllSlots();
}

// The block is a mask kept apart from the damage sets, which go on filling meanwhile, so an
// ability switched back on at once meets the current troubles.
void UIEquipmentControl::SetAbilityEnabled(EquipmentSlot::eEquipmentAbilityFlag flag, bool enabled)
{
    if (enabled)
    {
        disabledAbilities &= ~flag;
    }
    else
    {
        disabledAbilities |= flag;
    }
    UpdateAllSlots();
}

bool UIEquipmentControl::HasSlotWithAbility(EquipmentSlot::eEquipmentAbilityFlag flag) const
{
    return GetEquipmentItemControl(flag) != nullptr;
}

// The first match wins, whether or not that slot can be used at the moment; a slot with several
// abilities is found by any of them.
UIEquipmentItemControl* UIEquipmentControl::GetEquipmentItemControl(EquipmentSlot::eEquipmentAbilityFlag flag) const
{
    for (const auto& [descriptor, entry] : slotByDescriptor)
    {
        if (entry.slot && (entry.slot->GetAbilityFlags() & flag) != 0)
        {
            return ButtonOf(descriptor);
        }
    }
    return nullptr;
}

void UIEquipmentControl::EnableSlotAnimation(ItemCompactDescr descriptor, bool on)
{
    UIEquipmentItemControl* button = ButtonOf(descriptor);
    // An unchanged value returns early, so the frequent re-evaluations do not touch a highlight
    // that is already right.
    if (button == nullptr || button->pulse == on)
    {
        return;
    }
    button->pulse = on;
    if (on)
    {
        button->GetHighlightOverlay()->SetSpriteFrame(Frame::FRAME_HIGHLIGHT);
    }
    button->GetHighlightOverlay()->SetVisible(on);
}

std::vector<EquipmentSlot*> UIEquipmentControl::SlotsInOrder() const
{
    // Borrowed pointers, good only until slotByDescriptor changes.
    std::vector<EquipmentSlot*> slots;
    for (const auto& [descriptor, entry] : slotByDescriptor)
    {
        if (entry.slot)
        {
            slots.push_back(entry.slot.get());
        }
    }
    if (GameOptions::Instance()->equipmentControl.openCheapestSlotOnly)
    {
        std::stable_sort(slots.begin(), slots.end(), SlotPriceComparator());
    }
    return slots;
}

void UIEquipmentControl::UpdateAllSlots()
{
    UpdateSlot(nullptr);
}

void UIEquipmentControl::UpdateSlot(EquipmentSlot* only)
{
    const bool cheapestOnly = GameOptions::Instance()->equipmentControl.openCheapestSlotOnly;
    std::int32_t remaining = troubles;
    // With the cheapest slot only, a slot that can act covers its troubles for the dearer ones after it.
    for (EquipmentSlot* slot : SlotsInOrder())
    {
        // Even when a single slot is updated the walk covers them all, since the cheaper ones
        // before it decide what is left for it.
        if (only == nullptr || slot == only)
        {
            EvaluateSlot(*slot, remaining);
        }
        if (slot->CanBeUsed() && cheapestOnly)
        {
            // With two extinguishers and a fire alone, the cheaper one pulses and clears the flag,
            // so the dearer sees 0 and stays still. If the cheaper cannot be used, the flag
            // remains and the dearer one pulses.
            remaining &= ~slot->GetAbilityFlags();
        }
    }
}

// Settles two questions separately: what the slot may do, from the affected sets, and whether it
// pulses, from the narrower ones. A damaged but not destroyed track makes a repair slot usable
// without a pulse.
void UIEquipmentControl::EvaluateSlot(EquipmentSlot& slot, std::int32_t remaining)
{
    bool pulse = false;
    const std::int32_t abilities = slot.GetAbilityFlags();
    if (abilities & EquipmentSlot::ABILITY_EXTINGUISH)
    {
        slot.SetAbilityUsable(EquipmentSlot::ABILITY_EXTINGUISH, burning);
        pulse = burning;
    }
    if (abilities & EquipmentSlot::ABILITY_HEAL)
    {
        pulse = pulse || !crewWorthPulse.empty();
        slot.SetAbilityUsable(EquipmentSlot::ABILITY_HEAL,
                              !contusedCrew.empty() && (disabledAbilities & EquipmentSlot::ABILITY_HEAL) == 0);
    }
    if (abilities & EquipmentSlot::ABILITY_REPAIR)
    {
        pulse = pulse || !modulesWorthPulse.empty();
        slot.SetAbilityUsable(EquipmentSlot::ABILITY_REPAIR,
                              !damagedModules.empty() && (disabledAbilities & EquipmentSlot::ABILITY_REPAIR) == 0);
    }
    // Asked only after the SetAbilityUsable calls above, so that the answer reflects the current
    // troubles.
    if (!slot.CanBeUsed())
    {
        pulse = false;
    }
    else if (GameOptions::Instance()->equipmentControl.openCheapestSlotOnly)
    {
        pulse = pulse && remaining != 0;
    }
    EnableSlotAnimation(slot.GetDescriptor(), pulse);
}

void UIEquipmentControl::OnEquipmentSlotPressed(Pelma::BaseObject* /*caller*/, void* userData, void* /*callerData*/)
{
    if (pressesBlocked)
    {
        return;
    }
    const EquipmentType& record = *static_cast<const EquipmentType*>(userData);
    UIEquipmentItemControl* button = ButtonOf(record.descriptor);
    EquipmentSlot* slot = SlotOf(record.descriptor);
    // This condition guards the feedback alone. The request below is sent even when it fails.
    if (button && slot && slot->CanBeUsed() && !button->cooldownShown)
    {
        button->currentFrame = Frame::FRAME_PRESSED;
        button->SetSpriteFrame(Frame::FRAME_PRESSED);
        // The highlight goes out at once, without waiting for the damage to be mended; a later
        // evaluation may light it again.
        if (button->pulse)
        {
            button->pulse = false;
            button->GetHighlightOverlay()->SetVisible(false);
        }
        button->PlayOpenAnimation();
        if (const Equipment* definition = record.GetDefinition())
        {
            // Each kind appears once in the table, so at most one sound starts; a kind that is not
            // listed is used silently.
            for (const auto& [kind, sound] : kUseSounds)
            {
                if (kind == definition->GetEquipmentID())
                {
                    UISounds::TriggerSound(sound, false);
                }
            }
        }
    }
    // The avatar decides, and explains a refusal with a battle notification.
    if (inputController)
    {
        // Sends the record's own slot index, not the button's position in the bar.
        inputController->PlayerUseEquipment(record.slotIndex, EXTRA_NONE);
    }
}

void UIEquipmentControl::OnGameLogicComes()
{
    gameLogic->AddEquipmentChangeListener(this);
    if (DamagedModules* model = gameLogic->GetDamagedModules())
    {
        model->AddDelegate(this);
        // The model replays no fire.
        BurningUpdated(model->IsBurning());
    }
    if (gameLogic->battleEvents)
    {
        // OnGameLogicLeaves removes this with a message built from the same object and method; the
        // two must be changed together.
        gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_PLAYER_DEATH,
                                          Pelma::Message(this, &UIEquipmentControl::OnPlayerDeath));
    }
}

void UIEquipmentControl::OnGameLogicLeaves()
{
    // The records and the slots made of them belong to the avatar, which may go before the bar does: a press must not
    // reach them once the battle has gone.
    for (UIEquipmentItemControl* button : buttons)
    {
        if (button)
        {
            button->RemoveAllEvents();
        }
    }
    // With the slots gone, a damage or fire report that still arrives before RemoveDelegate finds
    // nothing to update.
    slotByDescriptor.clear();
    buttonByDescriptor.clear();
    // gameLogic is still needed here to unsubscribe, so this method must run before the pointer is
    // dropped.
    if (DamagedModules* model = gameLogic->GetDamagedModules())
    {
        model->RemoveDelegate(this);
    }
    gameLogic->RemoveEquipmentChangeListener(this);
    if (gameLogic->battleEvents)
    {
        gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH,
                                             Pelma::Message(this, &UIEquipmentControl::OnPlayerDeath));
    }
}

void UIEquipmentControl::OnPlayerDeath()
{
    // Of the sounds in kUseSounds just these two are cut short by death; another that should end
    // with the player has to be added here.
    UISounds::StopSound(SOUND_EQUIPMENT_AFTERBURNER);
    UISounds::StopSound(SOUND_EQUIPMENT_ADRENALIN);
}
