#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Strings/FastName.h"

namespace Pelma
{
class SoundEvent;
}

/// One sound of a vehicle in its two versions: as the player hears his own vehicle, and as he hears every other. Only
/// the current one is triggered and stopped; a parameter goes to both. Main thread only.
class TankSound final : public Pelma::BaseObject
{
public:
    /// Either may be null: a vehicle without that version stays silent while it should play it.
    TankSound(Pelma::SoundEvent* playerEvent, Pelma::SoundEvent* otherEvent);

    /// Makes the version current; the one that played until now is stopped. Nothing is triggered.
    void UsePlayerVersion(bool playerVersion);
    /// Null until a version has been chosen, and while the chosen one does not exist.
    Pelma::SoundEvent* GetCurrent() const { return current; }
    Pelma::SoundEvent* GetPlayerEvent() const { return playerEvent.Get(); }
    Pelma::SoundEvent* GetOtherEvent() const { return otherEvent.Get(); }
    bool IsPlayingPlayerVersion() const;

    /// On each version that has the parameter.
    void SetParameter(const Pelma::FastName& name, float value) const;
    void TriggerCurrent() const;
    /// Lets the current version fade out.
    void StopCurrent() const;
    bool IsCurrentActive() const;

protected:
    ~TankSound() override;

private:
    Pelma::RefPtr<Pelma::SoundEvent> playerEvent;
    Pelma::RefPtr<Pelma::SoundEvent> otherEvent;
    Pelma::SoundEvent* current = nullptr; ///< one of the two
};
