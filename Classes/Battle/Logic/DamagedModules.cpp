/*
 * Turns damage codes for the player's vehicle into entries for broken devices, entries for
 * contused crew and one burning flag. A report enters through SetModuleEvent, which changes or
 * creates the entry, tells the delegates, and then brings the notification queue in line with the
 * entry's previous and current state. Healing takes the entry out of its list, so an extra without
 * an entry counts as working. The table of notifications is filled once in the constructor and
 * only read afterwards.
 */
#include "Classes/Battle/Logic/DamagedModules.h"

#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <algorithm>

using Notification = NotificationQueue::eNotificationId;
using State = DamagedModule::eModuleState;

namespace
{
// The one fire code that ends a fire; SetModuleEvent takes each other fire code as burning.
constexpr DAMAGE_INFO_CODES FIRE_EXTINGUISHED_CODE = 35;

bool IsDeviceKind(eExtrasTypes kind)
{
    // The range test relies on the order of the enumerators: a device kind added outside these two
    // ends would get no entry.
    return kind >= EXTRA_ENGINE && kind <= EXTRA_SURVEYING_DEVICE;
}

bool IsCrewKind(eExtrasTypes kind)
{
    return kind >= EXTRA_COMMANDER && kind <= EXTRA_LOADER_2;
}

bool OneRecoveryMessage()
{
    // Without options the separate recovery messages are used.
    const GameOptions* options = GameOptions::Instance();
    return options != nullptr && options->damagedModules.oneRecoveryMessage;
}
} // namespace

// The queue is called without a null check later on, so it must exist here; the RefPtr member
// holds it for as long as this object lives.
DamagedModules::DamagedModules(NotificationQueue* queue)
    : queue(queue)
{
    InitNotificationsForModules();
}

void DamagedModules::InitNotificationsForModules()
{
    const auto device = [this](eExtrasTypes kind, Notification damaged, Notification destroyed) {
        notifications[kind][DamagedModule::MODULE_STATE_DAMAGED] = damaged;
        // A device without a destroyed message gets no table row for that state, and
        // NotificationFor then answers NO_NOTIFICATION for it.
        if (destroyed != NotificationQueue::NO_NOTIFICATION)
        {
            notifications[kind][DamagedModule::MODULE_STATE_DESTROYED] = destroyed;
        }
    };
    device(EXTRA_ENGINE, NotificationQueue::ENGINE_DAMAGED, NotificationQueue::ENGINE_DESTROYED);
    device(EXTRA_AMMO_BAY, NotificationQueue::AMMO_BAY_DAMAGED, NotificationQueue::NO_NOTIFICATION);
    device(EXTRA_FUEL_TANK, NotificationQueue::FUEL_TANK_DAMAGED, NotificationQueue::NO_NOTIFICATION);
    device(EXTRA_LEFT_TRACK, NotificationQueue::TRACK_DAMAGED, NotificationQueue::TRACK_DESTROYED);
    device(EXTRA_RIGHT_TRACK, NotificationQueue::TRACK_DAMAGED, NotificationQueue::TRACK_DESTROYED);
    device(EXTRA_GUN, NotificationQueue::GUN_DAMAGED, NotificationQueue::GUN_DESTROYED);
    device(EXTRA_TURRET_ROTATOR, NotificationQueue::TURRET_DAMAGED, NotificationQueue::TURRET_DESTROYED);
    device(EXTRA_SURVEYING_DEVICE, NotificationQueue::SURVEYING_DAMAGED, NotificationQueue::SURVEYING_DESTROYED);

    // Crew have a row for the destroyed state only, which stands for contused; a lookup of any
    // other state yields NO_NOTIFICATION.
    const auto crew = [this](eExtrasTypes kind, Notification contused) {
        notifications[kind][DamagedModule::MODULE_STATE_DESTROYED] = contused;
    };
    crew(EXTRA_COMMANDER, NotificationQueue::COMMANDER_CONTUSED);
    crew(EXTRA_DRIVER, NotificationQueue::DRIVER_CONTUSED);
    crew(EXTRA_GUNNER_1, NotificationQueue::GUNNER_CONTUSED);
    crew(EXTRA_GUNNER_2, NotificationQueue::GUNNER_CONTUSED);
    crew(EXTRA_LOADER_1, NotificationQueue::LOADER_CONTUSED);
    crew(EXTRA_LOADER_2, NotificationQueue::LOADER_CONTUSED);
}

template <class Call, class... Arguments>
void DamagedModules::NotifyDelegates(Call call, const Arguments&... arguments)
{
    // The loop walks a copy, so a callback may add or remove delegates without breaking the
    // iteration; such a change shows from the next notification on.
    for (DamagedModulesDelegate* delegate : std::vector(delegates))
    {
        (delegate->*call)(arguments...);
    }
}

void DamagedModules::SetModuleEvent(const EntityExtra* extra, DAMAGE_INFO_CODES code)
{
    // A fire is the vehicle's, whatever extra the report names.
    if (EntityExtra::IsDamageInfoFire(code))
    {
        // Fire is handled before the null check on the extra, so a fire report may come without
        // one. Code 35 clears the flag, and any other fire code sets it.
        burning = code != FIRE_EXTINGUISHED_CODE;
        if (burning)
        {
            // The recovery message of an earlier fire is withdrawn first, so that it does not
            // stand beside the new fire warning.
            queue->RemoveNotification(FireRecoveryNotification());
            queue->AddNotification(NotificationQueue::VEHICLE_ON_FIRE);
        }
        else
        {
            queue->RemoveNotification(NotificationQueue::VEHICLE_ON_FIRE);
            queue->AddNotification(FireRecoveryNotification());
        }
        NotifyDelegates(&DamagedModulesDelegate::BurningUpdated, burning);
        return;
    }

    if (extra == nullptr)
    {
        return;
    }
    // A counted reference is needed because healing erases the entry from its list, yet the queue
    // is still synchronised from it at the end.
    Pelma::RefPtr<DamagedModule> entry;
    if (EntityExtra::IsDamageInfoCriticals(code) || EntityExtra::IsDamageInfoDestructions(code))
    {
        entry = AddModule(extra);
        if (entry)
        {
            // The critical class is tested first: a critical code gives DAMAGED, and a code that
            // got here only as a destruction gives DESTROYED.
            entry->SetModuleState(EntityExtra::IsDamageInfoCriticals(code) ? DamagedModule::MODULE_STATE_DAMAGED
                                                                           : DamagedModule::MODULE_STATE_DESTROYED);
            NotifyDelegates(&DamagedModulesDelegate::DamagedModulesUpdated,
                            static_cast<const DamagedModule*>(entry.Get()));
        }
    }
    else if (EntityExtra::IsDamageInfoHealings(code))
    {
        entry = MarkModuleAsRepair(extra);
    }
    // A code marked as silent still changes the entry and reaches the delegates; only the queue is
    // left alone. The entry is null when an extra was healed that had none, or is neither device
    // nor crew.
    if (entry && !EntityExtra::IsDamageInfoNoNotification(code))
    {
        SyncDamagedModulesWithNotificationQueue(entry.Get());
    }
}

std::vector<Pelma::RefPtr<DamagedModule>>* DamagedModules::ListFor(const EntityExtra* extra)
{
    if (IsDeviceKind(extra->type))
    {
        return &damagedModules;
    }
    return IsCrewKind(extra->type) ? &contusedCrews : nullptr;
}

DamagedModule* DamagedModules::AddModule(const EntityExtra* extra)
{
    auto* list = ListFor(extra);
    if (list == nullptr)
    {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(*list, [extra](const auto& entry) { return entry->GetEntityExtra() == extra; });
    // Each extra has at most one entry, matched by address. Reusing it keeps its present state,
    // which SetModuleState then records as the previous one.
    if (found != list->end())
    {
        return found->Get();
    }
    list->push_back(Pelma::MakeRef<DamagedModule>(extra));
    return list->back().Get();
}

Pelma::RefPtr<DamagedModule> DamagedModules::MarkModuleAsRepair(const EntityExtra* extra)
{
    auto* list = ListFor(extra);
    if (list == nullptr)
    {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(*list, [extra](const auto& entry) { return entry->GetEntityExtra() == extra; });
    if (found == list->end())
    {
        return nullptr;
    }
    // This reference keeps the entry alive after the erase below, for the caller to read.
    Pelma::RefPtr<DamagedModule> entry = *found;
    entry->SetModuleState(DamagedModule::MODULE_STATE_NORMAL);
    // Delegates are told while the entry is still listed, already in the NORMAL state. The erase
    // then goes by value, not through the iterator found earlier, because a callback that changes
    // the list could have invalidated it.
    NotifyDelegates(&DamagedModulesDelegate::DamagedModulesUpdated, static_cast<const DamagedModule*>(entry.Get()));
    std::erase(*list, entry);
    return entry;
}

Notification DamagedModules::NotificationFor(eExtrasTypes kind, State state) const
{
    // Uses find because operator[] would insert missing rows and cannot be called in a const
    // method.
    const auto ofKind = notifications.find(kind);
    if (ofKind == notifications.end())
    {
        return NotificationQueue::NO_NOTIFICATION;
    }
    const auto ofState = ofKind->second.find(state);
    return ofState == ofKind->second.end() ? NotificationQueue::NO_NOTIFICATION : ofState->second;
}

Notification DamagedModules::RecoveryNotificationFor(eExtrasTypes kind) const
{
    if (OneRecoveryMessage())
    {
        return NotificationQueue::ALL_RECOVERED;
    }
    return GameplayUtils::IsCrewExtra(kind) ? NotificationQueue::CREW_HEALED : NotificationQueue::MODULES_REPAIRED;
}

Notification DamagedModules::FireRecoveryNotification() const
{
    return OneRecoveryMessage() ? NotificationQueue::ALL_RECOVERED : NotificationQueue::FIRE_EXTINGUISHED;
}

// Reads the two states the entry remembers, so it must run after SetModuleState and before the
// next change of state.
void DamagedModules::SyncDamagedModulesWithNotificationQueue(const DamagedModule* entry)
{
    const eExtrasTypes kind = entry->GetEntityExtra()->type;
    const State previous = entry->GetModulePrevState();
    const State state = entry->GetModuleState();
    queue->RemoveNotification(NotificationFor(kind, previous));
    // States are ordered by severity, and only a worsening announces the new state. From DAMAGED
    // (1) to DESTROYED (2) the damaged message goes and the destroyed one comes; from DESTROYED
    // (2) to NORMAL (0) the destroyed message goes and NO_NOTIFICATION is passed here.
    queue->AddNotification(previous < state ? NotificationFor(kind, state) : NotificationQueue::NO_NOTIFICATION);
    if (state == DamagedModule::MODULE_STATE_NORMAL)
    {
        queue->AddNotification(RecoveryNotificationFor(kind));
    }
    else
    {
        // A new hit makes an earlier recovery message untrue, so it is withdrawn.
        queue->RemoveNotification(RecoveryNotificationFor(kind));
    }
}

void DamagedModules::UpdateModuleRepair(const EntityExtra* extra, int percentDone, float secondsLeft)
{
    // Progress is only passed on: even at 100 percent the entry stays until a healing code arrives
    // through SetModuleEvent.
    NotifyDelegates(&DamagedModulesDelegate::UpdateModuleRepair, extra, percentDone, secondsLeft);
}

const DamagedModule* DamagedModules::GetModuleByType(eExtrasTypes kind) const
{
    // Without the player's descriptor there is nothing to look the kind up in.
    if (!vehicleDescr)
    {
        return nullptr;
    }
    // The kind serves as the index into the descriptor's extras. The search below compares
    // addresses, so it finds an entry only if the damage report named the very object the
    // descriptor returns.
    const EntityExtra* extra = vehicleDescr->GetExtraByIndex(static_cast<std::uint32_t>(kind));
    if (extra == nullptr)
    {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(damagedModules, [extra](const auto& entry) { return entry->GetEntityExtra() == extra; });
    return found == damagedModules.end() ? nullptr : found->Get();
}

DamagedModule::eModuleState DamagedModules::GetModuleStateByType(eExtrasTypes kind) const
{
    const DamagedModule* entry = GetModuleByType(kind);
    return entry == nullptr ? DamagedModule::MODULE_STATE_NORMAL : entry->GetModuleState();
}

void DamagedModules::AddDelegate(DamagedModulesDelegate* delegate)
{
    // Both lists are copied because a callback may change them. The delegate is registered after
    // this replay, so it is not told twice of the same entry; the fire state is not replayed and
    // can be read from IsBurning.
    for (const auto& entry : std::vector(damagedModules))
    {
        delegate->DamagedModulesUpdated(entry.Get());
    }
    for (const auto& entry : std::vector(contusedCrews))
    {
        delegate->DamagedModulesUpdated(entry.Get());
    }
    delegates.push_back(delegate);
}

void DamagedModules::RemoveDelegate(DamagedModulesDelegate* delegate)
{
    // Removes one registration, so a delegate added twice needs two calls; an unknown delegate is
    // ignored.
    const auto found = std::ranges::find(delegates, delegate);
    if (found != delegates.end())
    {
        delegates.erase(found);
    }
}

void DamagedModules::SetVehicleDescriptor(VehicleDescr* descriptor)
{
    // Existing entries are kept when the descriptor changes.
    vehicleDescr = descriptor;
}
