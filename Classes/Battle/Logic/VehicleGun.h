#pragma once

#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Engine/Core/Animation/AnimatedObject.h"

#include <vector>

class VehicleGunEventsDelegate
{
public:
    virtual void ReloadingStart() {}
    virtual void ReloadingDone() = 0;
    virtual void OnAmmoSpent() {}

protected:
    ~VehicleGunEventsDelegate() = default;
};

/// The reload of the player's gun, as the server reports it, run on the real frame time.
class VehicleGun final : public Pelma::BaseObject, public CooldownInfoInterface
{
public:
    static constexpr float PROGRESS_UNKNOWN = -1.0f;

    /// Below -1: out of shells. From -1 to 0: reloading, time unknown. 0: loaded. Above 0: seconds to go.
    void SetReloadTime(float seconds);
    bool IsReloading() const;

    float GetCooldownProgress() const override { return progress; }
    float GetCooldownTime() const override;

    /// Duplicates are not looked for.
    void AddDelegate(VehicleGunEventsDelegate* delegate) { delegates.push_back(delegate); }
    /// Removes the first equal entry.
    void RemoveDelegate(VehicleGunEventsDelegate* delegate);

private:
    ~VehicleGun() override = default;

    template <class Call>
    void Notify(Call call);

    std::vector<VehicleGunEventsDelegate*> delegates;
    float progress = PROGRESS_UNKNOWN;
    float reloadTime = 0.0f;
    float startProgress = 0.0f;
    Pelma::RefPtr<Pelma::AnimatedObject> animator = Pelma::MakeRef<Pelma::AnimatedObject>();
};
