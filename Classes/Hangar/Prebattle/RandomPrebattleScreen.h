#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"
#include "Classes/Hangar/Prebattle/RandomQueueInfoListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"

class HangarContext;
class ScreenTimer;

/// Shown while the player waits for a random battle. It goes only once the server says that the wait is over.
class RandomPrebattleScreen final : public NavigatedScreen, public RandomQueueInfoListener
{
public:
    RandomPrebattleScreen();

    /// The screen flow does this before each showing.
    void SetHangarContext(HangarContext* context);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void WillDisappear() override;

    void OnReceiveQueueInfo(const RandomQueueInfo& info) override;
    void OnTimerUpdated(unsigned seconds) override;

private:
    ~RandomPrebattleScreen() override;

    void FillUserTankIcon();
    void UpdateHangarTutorialBattleWaitTime();
    void OnBackPressed();
    void OnDequeuedRandom();
    void OnButtonPressed() { ShowChatScreen(); }
    void OnShowChatTimerExpire() { ShowChatScreen(); }
    void ShowChatScreen();

    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    ScopedSubscriptions subscriptions;
};
