#include "Classes/Framework/Sound/VolumeAnimation.h"

#include "Engine/Sound/SoundEvent.h"

#include <cmath>

VolumeAnimation::VolumeAnimation(Pelma::AnimatedObject* owner, Pelma::RefPtr<Pelma::SoundEvent> event,
                                 float startVolume, float endVolume, float seconds)
    : Animation(owner, seconds)
    , event(std::move(event))
    , startVolume(startVolume)
    , endVolume(endVolume)
{
}

void VolumeAnimation::Update(float timeElapsed)
{
    Animation::Update(timeElapsed);
    event->SetVolume(std::lerp(startVolume, endVolume, normalizedTime));
}

void VolumeAnimation::OnStart()
{
    event->SetVolume(startVolume);
}

void VolumeAnimation::OnStop()
{
    event->Stop(false);
}
