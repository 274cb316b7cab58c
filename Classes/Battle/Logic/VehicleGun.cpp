/*
 * Turns reported reload times into a progress value and tells the delegates of each change of
 * state. SetReloadTime stops the running animation first, because that animation writes straight
 * into progress, then sets a fixed value or starts a new run towards 1.
 */
#include "Classes/Battle/Logic/VehicleGun.h"

#include "Classes/Battle/Logic/RealTimeLinearAnimation.h"

#include <algorithm>

template <class Call>
void VehicleGun::Notify(Call call)
{
    // Goes over a copy, so a delegate may add or remove entries while it is told.
    for (VehicleGunEventsDelegate* delegate : std::vector(delegates))
    {
        (delegate->*call)();
    }
}

void VehicleGun::SetReloadTime(float seconds)
{
    animator->StopAnimations();
    if (seconds < -1.0f)
    {
        progress = 1.0f;
        Notify(&VehicleGunEventsDelegate::OnAmmoSpent);
        return;
    }
    if (seconds < 0.0f)
    {
        progress = 0.0f;
        Notify(&VehicleGunEventsDelegate::ReloadingStart);
        return;
    }
    if (seconds == 0.0f)
    {
        progress = 1.0f;
        Notify(&VehicleGunEventsDelegate::ReloadingDone);
        return;
    }
    if (!IsReloading())
    {
        progress = 0.0f;
        Notify(&VehicleGunEventsDelegate::ReloadingStart);
    }
    reloadTime = seconds;
    startProgress = progress;
    animator->StartAnimation(Pelma::MakeRef<RealTimeLinearAnimation<float>>(animator.Get(), &progress, 1.0f, seconds));
}

bool VehicleGun::IsReloading() const
{
    return progress != 1.0f && progress >= 0.0f;
}

float VehicleGun::GetCooldownTime() const
{
    // Scales the time left up to a whole reload: 4 seconds set at progress 0.5 give 4 / (1 - 0.5)
    // = 8.
    return startProgress < 1.0f ? reloadTime / (1.0f - startProgress) : reloadTime;
}

void VehicleGun::RemoveDelegate(VehicleGunEventsDelegate* delegate)
{
    const auto found = std::ranges::find(delegates, delegate);
    if (found != delegates.end())
    {
        delegates.erase(found);
    }
}
