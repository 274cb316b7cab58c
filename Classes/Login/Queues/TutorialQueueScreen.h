#pragma once

#include "Classes/Login/Queues/QueueInfoListener.h"
#include "Classes/Login/Screens/KeyArtScreen.h"
#include "Classes/Utils/Timers/Timer.h"

/// The wait for the tutorial battle. Once that gets long, the player may skip the battle.
class TutorialQueueScreen final : public KeyArtScreen, public QueueInfoListener
{
public:
    void LoadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;

    void QueueInfoUpdated(const QueueInfo& info) override;
    void WaitTimeUpdated(unsigned secondsWaited) override;

private:
    void OfferSkip();
    void OnSkipTutorial();

    Timer skipTimer;
    unsigned waitedSecondsShown = 0;
};
