/*
 * Connects to the test server, enters the hangar and watches the ping light turn from good to bad
 * once the server stops answering.
 */
#include "Classes/Lobby/Hangar/HangarDevInfo.h"

#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/UICommon/Indicators/UIPingIndicator.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;

using HangarDevInfoTest = Testing::AccountTest;

TEST_F(HangarDevInfoTest, AFastConnectionShowsAsGoodUntilTheServerFallsSilent)
{
    ASSERT_TRUE(EnterHangar());
    const auto controls = MakeRef<UIControl>();
    UIPingIndicator* light = controls->AddControl(MakeRef<UIPingIndicator>());
    light->SetName("pingCircle");
    // HangarDevInfo takes this counter along with the controls; starting it at 100 makes the later
    // reset to 0 visible.
    int frames = 100;
    HangarDevInfo info(controls.Get(), frames);
    info.Activate();

    // The estimate takes a while to come down to the real round trip.
    ASSERT_TRUE(RunUntil([] { return NQWrapper::GetServerConnectionLatency() < 0.05f; }));
    Advance(2.1f);
    EXPECT_TRUE(light->GetBackground()->GetColor() == UIHangarHelpers::PING_TIMER_COLOR_GOOD);
    EXPECT_EQ(frames, 0);

    // Only the client's frames run here, so no answers arrive. After about 1.7 seconds of this the
    // light has to be bad, although the last measured latency was good.
    for (float silence = 0; silence < 1.7f; silence += kFrameSeconds)
    {
        RunClientFrame();
    }
    EXPECT_TRUE(light->GetBackground()->GetColor() == UIHangarHelpers::PING_TIMER_COLOR_BAD);
}
