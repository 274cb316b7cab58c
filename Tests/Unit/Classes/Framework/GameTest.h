/*
 * Runs the game core frame by frame under a hand-set clock. Construction starts the clock at 1000
 * ms and gives the core a 1024 by 768 screen, Launch then starts the game through the delegate,
 * and RunFrames moves it on.
 */
#pragma once

#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/PreLogin/PreLoginFlow.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Platform/iPhoneProjectDelegate.h"
#include "Tests/Support/EngineTest.h"

/// The whole game on a fresh tablet, with no window and no server. The clock moves only with the frames.
class GameTest : public Testing::EngineTest
{
protected:
    GameTest()
    {
        Pelma::SystemTimer::SetAbsoluteMS(1000);
        core->SetScreenMetrics(1024, 768, 132, 1.0f);
    }

    // Members are destroyed in reverse order, so without this reset the delegate would go before
    // the core.
    ~GameTest() override { core.reset(); }

    void Launch() { delegate.Launch({}); }

    // The clock moves ahead of each frame, so 25 frames cover 400 ms of game time.
    void RunFrames(int count = 1)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            Pelma::SystemTimer::AdvanceMS(16);
            core->ProcessFrame(false);
        }
    }

    static ScreensFlow& Flow() { return *ScreensFlow::Instance(); }

    std::unique_ptr<Pelma::Core> core = std::make_unique<Pelma::Core>();
    iPhoneProjectDelegate delegate;
};
