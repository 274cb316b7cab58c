#pragma once

#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <vector>

class EntityExtra;
class VehicleDescr;

/// One device or crew member of the player's vehicle that the server has reported as hit.
class DamagedModule final : public Pelma::BaseObject
{
public:
    /// For a crew member, destroyed means contused.
    enum eModuleState : std::int32_t
    {
        MODULE_STATE_NORMAL = 0,
        MODULE_STATE_DAMAGED = 1,
        MODULE_STATE_DESTROYED = 2
    };

    explicit DamagedModule(const EntityExtra* extra)
        : extra(extra)
    {
    }

    const EntityExtra* GetEntityExtra() const { return extra; }
    eModuleState GetModuleState() const { return state; }
    eModuleState GetModulePrevState() const { return prevState; }
    void SetModuleState(eModuleState newState)
    {
        prevState = state;
        state = newState;
    }

private:
    ~DamagedModule() override = default;

    const EntityExtra* extra;
    eModuleState state = MODULE_STATE_NORMAL;
    eModuleState prevState = MODULE_STATE_NORMAL;
};

class DamagedModulesDelegate
{
public:
    /// Also once for each entry that exists when the delegate comes.
    virtual void DamagedModulesUpdated(const DamagedModule* /*entry*/) {}
    virtual void BurningUpdated(bool /*burning*/) {}
    /// `percentDone` 0 to 100.
    virtual void UpdateModuleRepair(const EntityExtra* /*extra*/, int /*percentDone*/, float /*secondsLeft*/) {}

protected:
    ~DamagedModulesDelegate() = default;
};

/// What is broken in the player's vehicle: damaged and destroyed devices, contused crew, fire. It turns the server's
/// damage reports into entries, raises and withdraws the matching battle notifications, and tells its delegates.
class DamagedModules final : public Pelma::BaseObject
{
public:
    explicit DamagedModules(NotificationQueue* queue);

    /// Codes outside every class, and extras that are neither device nor crew, change nothing.
    void SetModuleEvent(const EntityExtra* extra, DAMAGE_INFO_CODES code);
    /// Null for an extra that is neither device nor crew.
    DamagedModule* AddModule(const EntityExtra* extra);
    /// The entry, now working and out of its list; null when it had none.
    Pelma::RefPtr<DamagedModule> MarkModuleAsRepair(const EntityExtra* extra);
    void SyncDamagedModulesWithNotificationQueue(const DamagedModule* entry);
    void UpdateModuleRepair(const EntityExtra* extra, int percentDone, float secondsLeft);

    const std::vector<Pelma::RefPtr<DamagedModule>>& GetDamagedModules() const { return damagedModules; }
    const std::vector<Pelma::RefPtr<DamagedModule>>& GetContusedCrews() const { return contusedCrews; }
    bool IsBurning() const { return burning; }

    /// The device entry of the player's vehicle of that kind; null for a crew kind, and while no vehicle is known.
    const DamagedModule* GetModuleByType(eExtrasTypes kind) const;
    /// The state of the device of that kind; working when it has no entry.
    DamagedModule::eModuleState GetModuleStateByType(eExtrasTypes kind) const;

    /// The player's vehicle, kept while the battle lasts.
    void SetVehicleDescriptor(VehicleDescr* descriptor);

    /// The same delegate may be added twice.
    void AddDelegate(DamagedModulesDelegate* delegate);
    void RemoveDelegate(DamagedModulesDelegate* delegate);

private:
    ~DamagedModules() override = default;

    std::vector<Pelma::RefPtr<DamagedModule>>* ListFor(const EntityExtra* extra);
    /// What each device or crew member tells when it is damaged, destroyed or contused.
    void InitNotificationsForModules();
    NotificationQueue::eNotificationId NotificationFor(eExtrasTypes kind, DamagedModule::eModuleState state) const;
    NotificationQueue::eNotificationId RecoveryNotificationFor(eExtrasTypes kind) const;
    NotificationQueue::eNotificationId FireRecoveryNotification() const;
    template <class Call, class... Arguments>
    void NotifyDelegates(Call call, const Arguments&... arguments);

    std::vector<Pelma::RefPtr<DamagedModule>> damagedModules;
    std::vector<Pelma::RefPtr<DamagedModule>> contusedCrews;
    bool burning = false;
    std::vector<DamagedModulesDelegate*> delegates;
    std::map<eExtrasTypes, std::map<DamagedModule::eModuleState, NotificationQueue::eNotificationId>> notifications;
    Pelma::RefPtr<NotificationQueue> queue;
    Pelma::RefPtr<VehicleDescr> vehicleDescr;
};
