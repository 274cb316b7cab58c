#pragma once

#include "Engine/Core/Animation/Animation.h"

namespace Pelma
{
class SoundEvent;
}

/// Fades a sound event from one volume to another, and then stops it.
class VolumeAnimation final : public Pelma::Animation
{
public:
    VolumeAnimation(Pelma::AnimatedObject* owner, Pelma::RefPtr<Pelma::SoundEvent> event, float startVolume,
                    float endVolume, float seconds);

    void Update(float timeElapsed) override;
    void OnStart() override;
    void OnStop() override;

private:
    Pelma::RefPtr<Pelma::SoundEvent> event;
    float startVolume;
    float endVolume;
};
