#pragma once

#include "Classes/Login/Queues/QueueInfoListener.h"
#include "Classes/Login/Screens/KeyArtScreen.h"
#include "Classes/Utils/Timers/Timer.h"

namespace Pelma
{
class UIStaticText;
} // namespace Pelma

/// The wait for the tutorial battle. Once that gets long, the player may skip the battle.
class TutorialQueueScreen final : public KeyArtScreen, public QueueInfoListener
{
public:
    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;

    void QueueInfoUpdated(const QueueInfo& info) override;
    void WaitTimeUpdated(unsigned secondsWaited) override;

private:
    void OfferSkip();
    void OnSkipTutorial();

    // In the layout, which the screen holds.
    Pelma::UIStaticText* waitedValue = nullptr;
    Pelma::UIStaticText* expectedValue = nullptr;
    Pelma::UIStaticText* countValue = nullptr;
    /// Out of the screen until it is offered.
    Pelma::RefPtr<Pelma::UIControl> skipPanel;
    Pelma::UIControl* skipPanelParent = nullptr;
    Timer skipTimer;
    unsigned waitedSecondsShown = 0;
};
